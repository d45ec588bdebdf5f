#include "platform/io/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // An absolute path is opened straight away: the open itself says whether the file is there,
    // and a first look would cost as much again on the small files.
    const std::string path =
        !pathOrName.empty() && pathOrName.front() == '/' ? pathOrName : fullPathForFilename(pathOrName);
    if (path.empty()) {
        return std::nullopt;
    }
    // Never blocking: a named pipe (or a device) under a data file's name would hold the open,
    // or the read, until someone writes to it. Only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One read into a buffer of the file's size: the data files are read whole at start-up. A
    // file that reports no size is read to its end.
    const auto size = static_cast<std::size_t>(info.st_size);
    std::string content(size, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (size > 0 && filled == size) {
            break;
        }
        if (filled == content.size()) {
            content.resize(content.size() + 4096);
        }
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.resize(filled);
    return content;
}

void FileUtils::setWritablePath(std::string folder)
{
    // Paths in the writable directory are told from asset names by their leading "/": a
    // relative folder ("--data-dir d") would send every read of a data file to the assets.
    if (!folder.empty() && folder.front() != '/') {
        std::error_code error;
        const fs::path absolute = fs::absolute(folder, error);
        if (!error) {
            folder = absolute.lexically_normal().string();
        }
    }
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

bool FileUtils::isAnythingAt(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::lstat(path.c_str(), &info) == 0;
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
