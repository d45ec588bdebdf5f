#pragma once
// FileUtils: where files are. The asset search path (folders tried in order, set by the
// program and by tests), the full path of an asset, whole-file reads, and the writable
// directory that holds the player's data (one per installation; the desktop program's
// --data-dir sets it, tests point it at a temporary folder). Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& shared();

    void setSearchPaths(std::vector<std::string> folders);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The first existing file named `name` in the search path; an absolute name is returned
    // as it is when the file exists. The empty text when nothing is found.
    std::string fullPathForFilename(const std::string& name) const;

    // Whole content of a file: an absolute path is read directly, any other name through the
    // search path. None when the file cannot be read or is not a regular file (a named pipe is
    // refused at once, never waited on).
    std::optional<std::string> getDataFromFile(const std::string& pathOrName) const;

    // A relative folder is made absolute (from the working directory); a trailing "/" is added.
    void setWritablePath(std::string folder);
    const std::string& getWritablePath() const { return writablePath_; } // ends in "/"

    static bool isFileExist(const std::string& path);     // a regular file (or a link to one)
    static bool isAnythingAt(const std::string& path);    // any entry, even a pipe or a broken link
    static bool createDirectory(const std::string& path); // with parents; true if it exists after
    static bool removeFile(const std::string& path);
    static bool renameFile(const std::string& from, const std::string& to);

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

} // namespace engine
