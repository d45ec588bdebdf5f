#pragma once
// The keys of the settings store (engine::SettingsStore), the one place they are spelled.
// Each line says the type, the value a reader gets while the key is absent, and what it holds.
// Keys ending in "%d" exist once per category position or task index; build them with the
// functions at the end. Written keys are flushed at once unless the line says otherwise.
#include <cstdio>
#include <string>

namespace SettingsKeys {

// text, "": the coin balance in decimal; the empty text becomes "200" at every start.
inline constexpr const char* kMoney = "money";
// integer, 0: the number of tasks accepted and in progress; recounted at every start.
inline constexpr const char* kTasking = "tasking";
// integer, 0 (read as 1 when not positive): the task-list page shown last.
inline constexpr const char* kPage = "page";
// boolean, false: the player switched the sound off; effects stay silent while it is true.
inline constexpr const char* kCloseAudio = "closeaudio";
// boolean, false: the exclamation mark on the main screen's change-clothes button.
inline constexpr const char* kGantanhao = "gantanhao";
// boolean, false: the "new" marker of category position %d (0 ... 7) in the clothes picker.
inline constexpr const char* kNewSpriteFormat = "newSprite%d";
// integer, 0: day of the year (0 ... 365) the friends button was last pressed; not flushed.
inline constexpr const char* kTipsDate = "tipsDate";
// integer, 0: day of the year of the last entry to the main screen.
inline constexpr const char* kLogonDate = "logonDate";
// integer, 0: consecutive days with a main-screen entry, for the daily T-shirt.
inline constexpr const char* kTshirtDays = "t-shirtDays";
// boolean, false: all seven daily T-shirts have been given.
inline constexpr const char* kTshirt7Got = "t-shirt7got";
// boolean, false: the main screen's help overlay has been shown.
inline constexpr const char* kIsMainLayerLoaded = "isMainLayerLoaded";
// boolean, false: the task list's help overlay has been shown.
inline constexpr const char* kIsTaskSelectionLoaded = "isTaskSelectionLoaded";
// boolean, false: the task dialogue's help overlay has been shown.
inline constexpr const char* kIsTaskDialogLoaded = "isTaskDialogLoaded";
// boolean, true (the reader passes its own default): the first share of task %d still pays.
inline constexpr const char* kGetShareFreeCoinsFormat = "getShareFreeCoins%d";
inline constexpr bool kGetShareFreeCoinsDefault = true;
// boolean, false: the coins of diary entry %d (1 ... 8) were paid; flushed with the balance.
inline constexpr const char* kAchieveMentPaidFormat = "achieveMentPaid%d";

// integer, 0: the task whose verdict has paid its coins while the task table on disk may still
// hold it appraised; flushed with the balance, back to 0 once the table is saved (DicManager).
inline constexpr const char* kVerdictPaid = "verdictPaid";

// A key of the families above: the format with its number.
inline std::string numberedKey(const char* format, int number)
{
    char key[64];
    std::snprintf(key, sizeof key, format, number);
    return key;
}

inline std::string newSpriteKey(int categoryPosition) // "newSprite" + category position (0 ... 7)
{
    return numberedKey(kNewSpriteFormat, categoryPosition);
}

inline std::string getShareFreeCoinsKey(int taskIndex) // "getShareFreeCoins" + task index
{
    return numberedKey(kGetShareFreeCoinsFormat, taskIndex);
}

inline std::string achieveMentPaidKey(int entry) // "achieveMentPaid" + diary entry
{
    return numberedKey(kAchieveMentPaidFormat, entry);
}

} // namespace SettingsKeys
