#pragma once
// The names inside the game's data files, the one place they are spelled: the file set, the
// category ids, and the keys of clothes entries, the ownership record and task records.
#include <array>

namespace DataFiles {

// The writable copies, in the order the first run copies them. Each ships as an asset named
// kPristinePrefix + the same name.
inline constexpr const char* kClothes = "clothes.plist";           // the catalogue, kept in memory
inline constexpr const char* kTasks = "tasks.plist";               // the task table, kept in memory
inline constexpr const char* kGrading = "grading.plist";           // grading tables, kept in memory
inline constexpr const char* kNotSale = "notsale.plist";           // award-only items, read at each use
inline constexpr const char* kClothesBuyed = "clothesbuyed.plist"; // ownership record, kept in memory
inline constexpr const char* kAchievement = "achievement.plist";   // diary states, read at each use
inline constexpr const char* kFGrading = "fgrading.plist";         // tasks ever ranked F, read at each use
inline constexpr std::array<const char*, 7> kAll = {
    kClothes, kTasks, kGrading, kNotSale, kClothesBuyed, kAchievement, kFGrading,
};
inline constexpr const char* kPristinePrefix = "default";

// The remark table and the language table are assets only, never copied.
inline constexpr const char* kTucao = "tucao.plist";

} // namespace DataFiles

namespace ClothesKeys {

// Category ids in category order: position + 1 is the first digit of every id of the category.
inline constexpr std::array<const char*, 8> kCategoryIds = {
    "toufa", "lianyiqun", "waitao", "shangyin", "xiazhuang", "wazi", "xiezi", "shipin",
};
inline constexpr const char* kTops = "shangyin";

// A clothes entry.
inline constexpr const char* kParts = "parts";
inline constexpr const char* kPosition = "position";
inline constexpr const char* kScale = "scale";
inline constexpr const char* kDesPosition = "desPosition";
inline constexpr const char* kDescription = "description";
inline constexpr const char* kPrice = "price";
inline constexpr const char* kHasBuy = "hasbuy";
inline constexpr const char* kRequirement = "requirement";
inline constexpr const char* kYes = "YES";
inline constexpr const char* kNo = "NO";
// The price of an item that cannot be bought; it sorts after every other price.
inline constexpr const char* kNotForSalePrice = "9999999";

// The ownership record's one key: the owned ids in the order they were acquired.
inline constexpr const char* kBuyedArray = "buyedArray";

} // namespace ClothesKeys

namespace TaskKeys {

inline constexpr const char* kIndex = "index";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kDialog = "dialog";
inline constexpr const char* kState = "state";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kGrading = "grading";
inline constexpr const char* kTopScore = "topScore";
inline constexpr const char* kRank = "rank";
inline constexpr const char* kBestMatch = "bestMatch";

// A line of a task's dialogue.
inline constexpr const char* kLineName = "name";
inline constexpr const char* kLineExpression = "expression";
inline constexpr const char* kLineContent = "content";

} // namespace TaskKeys
