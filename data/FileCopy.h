#pragma once
// FileCopy: copies a packaged asset into the writable directory (the first-run copy of the
// data files, and the refresh of "grading.plist" by the content update), plus the static file
// services around it: does a data file exist, read a whole file, save a dictionary. A
// temporary: the constructor does the copy and nothing it holds is used afterwards.
// The copy replaces the destination crash-safely (a failed copy leaves nothing behind, and the
// loader then reads the pristine asset in memory) and only once the whole asset was read, so
// an unreadable asset never leaves an empty or cut-off data file. Main thread only.
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class FileCopy {
public:
    // Copies the asset `source` to getSaveFilePath() + `destination`, overwriting it. When the
    // asset cannot be read or the file cannot be written, the destination is left as it was
    // and the failure logged.
    FileCopy(const std::string& source, const std::string& destination);

    bool succeeded() const { return succeeded_; }

    // True when something is at getSaveFilePath() + name (a file, or anything else the loader
    // then refuses as damaged).
    static bool isFileExist(const std::string& name);

    // The whole content of a file: an absolute path (starting with "/") is read directly, any
    // other name through the asset search path. None for an empty name or when nothing could be
    // read; the byte count goes to `size` when given. `mode` is kept for its callers: on this
    // platform text and binary reads are the same.
    static std::optional<std::string> getFileDataAndroid(const std::string& fullPath, const char* mode,
                                                         std::size_t* size);

    // Saves `dictionary` to getSaveFilePath() + fileName; true when the file was replaced.
    static bool writeToFile(const engine::ValueDict* dictionary, const std::string& fileName);

    // The element of one value in `document` (a none dictionary or array gives an empty one;
    // kinds other than text, array and dictionary give none).
    static tinyxml2::XMLElement* generateElementForDict(const engine::ValueDict* dictionary,
                                                        tinyxml2::XMLDocument& document);
    static tinyxml2::XMLElement* generateElementForArray(const engine::ValueArray* array,
                                                         tinyxml2::XMLDocument& document);
    static tinyxml2::XMLElement* generateElementForObject(const engine::Ref* value,
                                                          tinyxml2::XMLDocument& document);

private:
    std::string source_;
    std::string sourcePath_;
    std::optional<std::string> buffer_;
    bool succeeded_ = false;
};
