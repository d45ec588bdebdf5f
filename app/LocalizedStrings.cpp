#include "app/LocalizedStrings.h"

#include "platform/base/Log.h"
#include "platform/io/PlistReader.h"

engine::ValueString* LocalizedStrings::getStringByKey(const std::string& key)
{
    const engine::PlistResult table = engine::PlistReader::readFile(kTableName);
    if (!table.ok()) {
        engine::log("TEXT: the language table %s cannot be read (%s)", kTableName, table.message.c_str());
        return nullptr;
    }
    const engine::ValueString* text = table.dict->stringForKey(key);
    if (!text) {
        engine::log("TEXT: no text for the key \"%s\" in %s", key.c_str(), kTableName);
        return nullptr;
    }
    // The table goes away with this call; the caller gets its own copy for the frame.
    return engine::ValueString::create(text->getString());
}
