/*
 * Reads a property list from text or from a file, hands the bytes to PlistParser, and turns a file
 * that gives no bytes into a status and a message beside an empty dictionary.
 */
#include "platform/io/PlistReader.h"

#include "platform/io/FileUtils.h"
#include "platform/io/PlistParser.h"

namespace engine {

namespace {

PlistResult failure(PlistStatus status, std::string message)
{
    PlistResult result;
    result.dict = make<ValueDict>();
    result.status = status;
    result.message = std::move(message);
    return result;
}

} // namespace

PlistResult PlistReader::readText(std::string_view xml)
{
    return PlistParser(xml).parse();
}

PlistResult PlistReader::readFile(const std::string& path)
{
    FileUtils& files = FileUtils::shared();
    const auto bytes = files.getDataFromFile(path);
    if (!bytes) {
        // Only a failure pays for the second look that tells the cases apart.
        if (!path.empty() && path.front() == '/') {
            if (!FileUtils::isAnythingAt(path)) {
                return failure(PlistStatus::Missing, "no such file");
            }
            return FileUtils::isFileExist(path) ? failure(PlistStatus::Damaged, "the file cannot be read")
                                                : failure(PlistStatus::Damaged, "it is not a regular file");
        }
        return files.fullPathForFilename(path).empty()
                   ? failure(PlistStatus::Missing, "no such file")
                   : failure(PlistStatus::Damaged, "the file cannot be read");
    }
    return readText(*bytes);
}

ValueDict* PlistReader::dictionaryWithContentsOfFile(const std::string& path)
{
    PlistResult result = readFile(path);
    ValueDict* dict = result.dict.get();
    // The result drops its own reference on return, so one more is taken first and left to the
    // autorelease; without it the pointer could dangle.
    dict->retain();
    dict->autorelease();
    return dict;
}

} // namespace engine
