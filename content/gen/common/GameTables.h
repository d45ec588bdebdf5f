#pragma once
// GameTables: the ids, places and numbers the game fixes and the content must agree with that
// the game's code does not hold yet, gathered in one place for the generator and its checks: the
// diary's awards and outfit sets, the gift T-shirts, the task table's limits and the scoring
// rules at their mean values. The categories, the outfit's stacking and the names of an item's
// pictures are the game's own headers (dressing/ClothesCategory.h, OutfitRules.h,
// ClothesPictures.h). Header only, constants.
#include <array>
#include <string_view>

namespace content::tables {

// The diary's clothes awards, by entry (9 .. 21); 0 ends a short list.
struct DiaryAward {
    int entry;
    std::array<int, 3> ids;
};
inline constexpr std::array<DiaryAward, 13> kDiaryAwards = {{
    {9, {8001, 0, 0}},
    {10, {8007, 0, 0}},
    {11, {8012, 0, 0}},
    {12, {8014, 8047, 0}},
    {13, {8039, 0, 0}},
    {14, {8040, 0, 0}},
    {15, {2101, 8110, 8114}},
    {16, {5107, 0, 0}},
    {17, {8021, 8041, 0}},
    {18, {4109, 8108, 0}},
    {19, {2110, 4122, 5122}},
    {20, {8104, 0, 0}},
    {21, {1109, 5102, 0}},
}};
// The two outfit sets of the diary (entries 20 and 21).
inline constexpr std::array<int, 9> kOutfitSet20 = {1035, 3012, 3013, 4034, 5029, 6007, 7048, 8019, 8046};
inline constexpr std::array<int, 7> kOutfitSet21 = {1037, 2006, 6023, 7056, 8017, 8018, 8044};
// The diary entry that asks for 420 owned clothes.
inline constexpr int kMostClothesGoal = 420;

// The gift T-shirts the game's content update adds at first start: the first seven are the
// daily login gifts (not for sale), the other five cost kGiftTshirtPrice.
inline constexpr int kFirstGiftTshirt = 4201;
inline constexpr int kLastGiftTshirt = 4212;
inline constexpr int kLastUnbuyableGiftTshirt = 4207;
inline constexpr int kGiftTshirtPrice = 50000;
inline constexpr int kGiftTshirtX = 331, kGiftTshirtY = 229;
inline constexpr int kGiftTshirtCardX = 289, kGiftTshirtCardY = 360;

// The task the content update rewrites: its ninth line must exist.
inline constexpr int kRewrittenTask = 94;
inline constexpr int kRewrittenTaskMinLines = 9;
inline constexpr int kTaskCount = 101;
inline constexpr int kMinDialogueLines = 4;
inline constexpr int kMaxDialogueLines = 12;
// The random award pool: a draw of 0 .. 50 picks an item only when it is below the pool size.
inline constexpr int kMaxRandomPool = 51;

// Scoring at its mean values: grade values (a draw of 55..60, 23..28, -5..5, -75..-65) and the
// category weights by tag; the rank thresholds.
inline constexpr double kGradeA = 57.5, kGradeB = 25.5, kGradeC = 0.0, kGradeF = -70.0;
inline constexpr std::array<double, 9> kCategoryWeights = {0, 0.5, 2, 1, 1, 1, 0.3, 0.4, 0.2};
inline constexpr double kRankS = 160, kRankA = 110, kRankB = 50;

inline bool contains(const auto& list, int id)
{
    for (int value : list) {
        if (value == id) {
            return true;
        }
    }
    return false;
}

} // namespace content::tables
