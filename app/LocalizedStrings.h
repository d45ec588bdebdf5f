#pragma once
// LocalizedStrings: the interface texts of the language table "zh.plist" (an asset), by key.
// The table is read on every call; the game asks for two labels only, when a page is built.
// Main thread only.
#include "platform/base/ValueString.h"

#include <string>

class LocalizedStrings {
public:
    static constexpr const char* kTableName = "zh.plist";
    // The two labels: an item the player owns, and one that cannot be bought.
    static constexpr const char* kOwnedKey = "hasbuyed";
    static constexpr const char* kNotForSaleKey = "nottosale";

    // The text under `key` (auto-released), or none when the key or the table is missing.
    static engine::ValueString* getStringByKey(const std::string& key);
};
