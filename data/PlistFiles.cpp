/*
 * Thin helpers over FileUtils and FileCopy, plus a dictionary merge that overwrites equal keys.
 */
#include "data/PlistFiles.h"

#include "data/FileCopy.h"
#include "platform/io/FileUtils.h"

std::string getSaveFilePath()
{
    return engine::FileUtils::shared().getWritablePath();
}

void writeToFile(const engine::ValueDict* dictionary, const std::string& fileName, bool)
{
    FileCopy::writeToFile(dictionary, fileName); // logs a failure; callers carry on
}

void addEntriesFromDictionary(const engine::ValueDict* source, engine::ValueDict* target)
{
    // Merging a dictionary into itself must stop here, or the loop would set entries in the
    // container it walks.
    if (!source || !target || source == target) {
        return;
    }
    for (const engine::ValueDict::Entry& entry : *source) {
        target->setObject(entry.value.get(), entry.key);
    }
}
