#pragma once
// GameTables: the ids, places and numbers the game fixes and the content must agree with that
// the game's code does not hold yet, gathered in one place for the generator and its checks: the
// gift T-shirts, the task table's limits and the scoring rules at their mean values. The
// categories, the outfit's stacking, the names of an item's pictures and the diary's entries and
// awards are the game's own headers (dressing/ClothesCategory.h, OutfitRules.h,
// ClothesPictures.h, diary/DiaryTables.h); the diary's are restated here as numbers.
// Header only, constants.
#include "diary/DiaryTables.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace content::tables {

// The diary's clothes awards, by entry (9 .. 21), and its two outfit sets (entries 20 and 21),
// as numbers, from the game's own table (diary/DiaryTables.h); 0 ends a short list.
constexpr int idNumber(const char* id)
{
    int number = 0;
    for (; id && *id; ++id) {
        number = number * 10 + (*id - '0');
    }
    return number;
}
template <std::size_t N>
constexpr std::array<int, N> idNumbers(const std::array<const char*, N>& ids)
{
    std::array<int, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        numbers[i] = idNumber(ids[i]);
    }
    return numbers;
}
struct DiaryAward {
    int entry;
    std::array<int, 3> ids;
};
inline constexpr int kClothesAwards = DiaryTables::kEntryCount - DiaryTables::kFirstClothesAward + 1;
inline constexpr std::array<DiaryAward, kClothesAwards> kDiaryAwards = [] {
    std::array<DiaryAward, kClothesAwards> awards{};
    for (int k = 0; k < kClothesAwards; ++k) {
        const int entry = DiaryTables::kFirstClothesAward + k;
        awards[std::size_t(k)] = {entry, idNumbers(DiaryTables::award(entry).clothes)};
    }
    return awards;
}();
inline constexpr auto kOutfitSet20 = idNumbers(DiaryTables::kOutfitSet20);
inline constexpr auto kOutfitSet21 = idNumbers(DiaryTables::kOutfitSet21);
// The diary entry that asks for the most owned clothes (entry 15).
inline constexpr int kMostClothesGoal = DiaryTables::entry(15).goal;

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
