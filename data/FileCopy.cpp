/*
 * Joins plain file names to the writable directory or the asset search path and leaves the actual
 * reading and writing to the engine's file classes. The constructor runs one copy from start to
 * end: resolve the path, read everything into buffer_, write it out, then set succeeded_. The
 * static functions touch none of that state, so they work without an object.
 */
#include "data/FileCopy.h"

#include "data/PlistFiles.h"
#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistWriter.h"

#include <cstdio>

FileCopy::FileCopy(const std::string& source, const std::string& destination)
    : source_(source), sourcePath_(engine::FileUtils::shared().fullPathForFilename(source))
{
    std::size_t length = 0;
    buffer_ = getFileDataAndroid(sourcePath_, "rb", &length);
    // An asset of zero bytes ends here too, because getFileDataAndroid gives none for empty data.
    // Nothing has been written yet at this point.
    if (!buffer_) {
        engine::log("DATA: the asset %s cannot be read; %s is not copied", source.c_str(),
                    destination.c_str());
        return;
    }
    std::string error;
    if (!engine::writeFileKeepingPrevious(getSaveFilePath() + destination, *buffer_, &error)) {
        engine::log("DATA: cannot copy %s to %s (%s)", source.c_str(), destination.c_str(), error.c_str());
        return;
    }
    // Both early returns leave the default false. A constructor has no result, so a caller learns
    // of a failure only through succeeded().
    succeeded_ = true;
}

bool FileCopy::isFileExist(const std::string& name)
{
    // Looked at, not opened: opening a named pipe for reading waits for a writer. Whatever is
    // there is read by the loader, which refuses what is not a regular file as damaged.
    return engine::FileUtils::isAnythingAt(getSaveFilePath() + name);
}

std::optional<std::string> FileCopy::getFileDataAndroid(const std::string& fullPath, const char*,
                                                        std::size_t* size)
{
    if (fullPath.empty()) {
        return std::nullopt;
    }
    std::optional<std::string> data = engine::FileUtils::shared().getDataFromFile(fullPath);
    // Empty data counts as unreadable, so a returned string has at least one byte. On this path
    // `size` is not written; the caller must set it beforehand, as the constructor does with 0.
    if (!data || data->empty()) {
        return std::nullopt;
    }
    if (size) {
        *size = data->size();
    }
    return data;
}

bool FileCopy::writeToFile(const engine::ValueDict* dictionary, const std::string& fileName)
{
    std::string error;
    if (!engine::PlistWriter::writeToFile(dictionary, getSaveFilePath() + fileName, &error)) {
        engine::logError("DATA: cannot save %s (%s); it keeps its previous content", fileName.c_str(),
                         error.c_str());
        return false;
    }
    return true;
}

tinyxml2::XMLElement* FileCopy::generateElementForDict(const engine::ValueDict* dictionary,
                                                       tinyxml2::XMLDocument& document)
{
    return engine::PlistWriter::elementForDict(dictionary, document);
}

tinyxml2::XMLElement* FileCopy::generateElementForArray(const engine::ValueArray* array,
                                                        tinyxml2::XMLDocument& document)
{
    return engine::PlistWriter::elementForArray(array, document);
}

tinyxml2::XMLElement* FileCopy::generateElementForObject(const engine::Ref* value,
                                                         tinyxml2::XMLDocument& document)
{
    return engine::PlistWriter::elementForObject(value, document);
}
