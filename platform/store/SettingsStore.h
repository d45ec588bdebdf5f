#pragma once
// SettingsStore: the player's small settings (booleans, integers and texts by key), kept in one
// file, "settings.plist", in the writable directory. Reads give the type's default (false, 0,
// "") or the caller's when the key is absent or holds another type; a text is also read from a
// number or a flag (its text, logged once), since the coin balance is a text and must survive a
// file that stored it otherwise. Writes change memory; flush() saves them crash-safely, keeping
// the file it replaces as "settings.plist.bak", and only when something changed since the file
// was last read or written: screens flush on every entry, and a save costs a sync of the disk.
// The file is read on first use; a damaged one (not a property list, not UTF-8, not a regular
// file) is moved aside (logged) and the previous generation is read in its place, or nothing
// when that is damaged too, rather than losing it to the next flush. Main thread only.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<bool, int, std::string>;

    static SettingsStore& shared();
    static constexpr const char* kFileName = "settings.plist";

    bool getBool(const std::string& key, bool fallback = false);
    int getInt(const std::string& key, int fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = "");

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    bool flush(); // false when the file could not be written (logged)
    bool hasKey(const std::string& key);
    void forEach(const std::function<void(const std::string& key, const Value& value)>& visit);

    // Forget what is in memory and read the file again on next use (the writable directory
    // may have changed: tests and the desktop program's --data-dir).
    void reload();
    std::string filePath() const;

private:
    void loadIfNeeded();
    bool loadFrom(const std::string& bytes); // false when the bytes are not a settings file
    // The value under `key` when it holds a T, else `fallback`.
    template <class T>
    T read(const std::string& key, const T& fallback);
    void write(const std::string& key, Value value);

    std::map<std::string, Value> values_;
    std::set<std::string> misreadKeys_; // texts read from another type, logged once each
    bool loaded_ = false;
    bool unsaved_ = false; // memory differs from the file, or there is no file yet
};

} // namespace engine
