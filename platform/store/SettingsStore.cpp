/*
 * Keeps typed settings in a map that mirrors a property-list file. Reads and writes go through
 * loadIfNeeded(), which parses the file once with loadFrom() and falls back to the kept previous
 * generation when the file can't be used. Setters meet in write(), which marks the store unsaved
 * only on a real change, and flush() turns the map back into XML when that mark is set. reload()
 * returns the store to its unread state, so the next access loads again.
 */
#include "platform/store/SettingsStore.h"

#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/io/PlistWriter.h"
#include "platform/io/Utf8.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace engine {

// The file is an ordinary property list whose element kinds keep the types:
// <true/>/<false/>, <integer> and <string>.

SettingsStore& SettingsStore::shared()
{
    static SettingsStore store;
    return store;
}

std::string SettingsStore::filePath() const
{
    return FileUtils::shared().getWritablePath() + kFileName;
}

// Drops changes not yet flushed; call flush() first when they must survive.
void SettingsStore::reload()
{
    values_.clear();
    misreadKeys_.clear();
    loaded_ = false;
    unsaved_ = false;
}

// values_ is cleared only once a dict is found, so a false return leaves it as it was. An empty
// dict is valid and returns true with no settings.
bool SettingsStore::loadFrom(const std::string& bytes)
{
    // tinyxml2 takes a NUL for the end and copies any byte into a text: both would be written
    // back by the next flush, so neither is read.
    if (bytes.find('\0') != std::string::npos || !isValidUtf8(bytes)) {
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const tinyxml2::XMLElement* plist = document.FirstChildElement("plist");
    const tinyxml2::XMLElement* dict = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!dict) {
        return false;
    }
    values_.clear();
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        // A key takes the element right after it. With key a, key b and true in a row, a is paired
        // with the element of b, whose kind matches no branch, and is dropped; b then gets true.
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value || !key->GetText()) {
            continue;
        }
        const char* kind = value->Name();
        // GetText() gives null for an empty element: an empty string element is read as "", an
        // empty integer as 0.
        const char* text = value->GetText() ? value->GetText() : "";
        if (std::strcmp(kind, "true") == 0) {
            values_[key->GetText()] = true;
        } else if (std::strcmp(kind, "false") == 0) {
            values_[key->GetText()] = false;
        } else if (std::strcmp(kind, "integer") == 0) {
            values_[key->GetText()] = std::atoi(text);
        } else if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "real") == 0 ||
                   std::strcmp(kind, "date") == 0 || std::strcmp(kind, "data") == 0) {
            // Real, date and data elements are held as texts, so the next save writes them as
            // string elements.
            values_[key->GetText()] = std::string(text);
        }
    }
    return true;
}

void SettingsStore::loadIfNeeded()
{
    if (loaded_) {
        return;
    }
    // Set before the reading, so a failed load is not tried again until reload().
    loaded_ = true;
    const std::string path = filePath();
    if (!FileUtils::isAnythingAt(path)) {
        // Makes the first flush create the file even when nothing was set.
        unsaved_ = true;
        return;
    }
    const auto bytes = FileUtils::shared().getDataFromFile(path); // none for a pipe or a folder
    if (bytes && loadFrom(*bytes)) {
        return;
    }
    const std::string aside = moveFileAside(path);
    const std::string previous = path + kPreviousSuffix;
    const auto kept =
        FileUtils::isFileExist(previous) ? FileUtils::shared().getDataFromFile(previous) : std::nullopt;
    const bool restored = kept && loadFrom(*kept);
    if (!restored) {
        values_.clear();
    }
    log("SETTINGS: %s is not a settings file, moved aside to %s; %s", path.c_str(),
        aside.empty() ? "(could not move it)" : aside.c_str(),
        restored ? "using its previous generation, settings.plist.bak" : "starting with no settings");
    // The path gave no usable settings; the next flush writes a file from what was recovered, even
    // if nothing changes before it.
    unsaved_ = true;
}

template <class T>
T SettingsStore::read(const std::string& key, const T& fallback)
{
    loadIfNeeded();
    const auto found = values_.find(key);
    // A stored true asked for as an int gives the fallback, not 1.
    if (found == values_.end() || !std::holds_alternative<T>(found->second)) {
        return fallback;
    }
    return std::get<T>(found->second);
}

void SettingsStore::write(const std::string& key, Value value)
{
    loadIfNeeded();
    const auto found = values_.find(key);
    // Variants are equal only when type and value both match: writing 1 over a stored true is a
    // change and turns the entry into an integer.
    if (found != values_.end() && found->second == value) {
        return;
    }
    values_.insert_or_assign(key, std::move(value));
    unsaved_ = true;
}

bool SettingsStore::getBool(const std::string& key, bool fallback)
{
    return read(key, fallback);
}

int SettingsStore::getInt(const std::string& key, int fallback)
{
    return read(key, fallback);
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback)
{
    loadIfNeeded();
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return *text;
    }
    // Not a text, so it is an int or a bool: 250 gives "250", true gives "1". The stored value
    // keeps its type until a setter replaces it.
    const int* number = std::get_if<int>(&found->second);
    const std::string text = number ? std::to_string(*number) : std::get<bool>(found->second) ? "1" : "0";
    if (misreadKeys_.insert(key).second) {
        log("SETTINGS: \"%s\" holds %s, not a text; read as \"%s\"", key.c_str(),
            number ? "an integer" : "a flag", text.c_str());
    }
    return text;
}

void SettingsStore::setBool(const std::string& key, bool value)
{
    write(key, value);
}

void SettingsStore::setInt(const std::string& key, int value)
{
    write(key, value);
}

void SettingsStore::setString(const std::string& key, const std::string& value)
{
    write(key, value);
}

bool SettingsStore::hasKey(const std::string& key)
{
    loadIfNeeded();
    return values_.count(key) != 0;
}

void SettingsStore::forEach(const std::function<void(const std::string&, const Value&)>& visit)
{
    loadIfNeeded();
    // Visits in key order. The visitor must not call reload(), which clears the map being walked.
    for (const auto& [key, value] : values_) {
        visit(key, value);
    }
}

bool SettingsStore::flush()
{
    // Loading is what notices a missing or damaged file and sets unsaved_, so a flush with no
    // earlier access still writes one.
    loadIfNeeded();
    if (!unsaved_) {
        return true;
    }
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    document.InsertEndChild(document.NewElement(PlistWriter::kDocType));
    tinyxml2::XMLElement* plist = document.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    tinyxml2::XMLElement* dict = document.NewElement("dict");
    for (const auto& [key, value] : values_) {
        tinyxml2::XMLElement* keyElement = document.NewElement("key");
        keyElement->SetText(key.c_str());
        dict->InsertEndChild(keyElement);
        tinyxml2::XMLElement* valueElement = nullptr;
        if (const bool* flag = std::get_if<bool>(&value)) {
            valueElement = document.NewElement(*flag ? "true" : "false");
        } else if (const int* number = std::get_if<int>(&value)) {
            valueElement = document.NewElement("integer");
            valueElement->SetText(*number);
        } else {
            valueElement = document.NewElement("string");
            valueElement->SetText(std::get<std::string>(value).c_str());
        }
        dict->InsertEndChild(valueElement);
    }
    plist->InsertEndChild(dict);
    document.InsertEndChild(plist);

    std::string error;
    // On failure unsaved_ stays true, so a later flush tries again.
    if (!writeFileKeepingPrevious(filePath(), PlistWriter::print(document), &error)) {
        logError("SETTINGS: cannot save %s (%s)", filePath().c_str(), error.c_str());
        return false;
    }
    unsaved_ = false;
    return true;
}

} // namespace engine
