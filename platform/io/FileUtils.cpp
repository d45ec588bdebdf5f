#include "platform/io/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::shared()
{
    static FileUtils utils;
    return utils;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders)
{
    searchPaths_ = std::move(folders);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty()) {
        return {};
    }
    if (name.front() == '/') {
        return isFileExist(name) ? name : std::string();
    }
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder;
        if (!candidate.empty() && candidate.back() != '/') {
            candidate += '/';
        }
        candidate += name;
        if (isFileExist(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::optional<std::string> FileUtils::getDataFromFile(const std::string& pathOrName) const
{
    const std::string path = fullPathForFilename(pathOrName);
    if (path.empty()) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return content.str();
}

void FileUtils::setWritablePath(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    writablePath_ = std::move(folder);
}

bool FileUtils::isFileExist(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FileUtils::createDirectory(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool FileUtils::removeFile(const std::string& path)
{
    std::error_code error;
    return fs::remove(path, error);
}

bool FileUtils::renameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace engine
