#pragma once
// ScoringRules: the numbers by which a submitted outfit is judged, in one place for the game
// (Scoring, the appraisal scene, the data store) and for the content generator's grading check.
// Every garment of the outfit draws a value from the grade its task's table gives it; the values
// are weighted by category and summed; the sum decides the rank; the rank decides the coins and
// the award-only items. Header only, constants and pure functions, no engine types; any thread.
#include "data/TaskRank.h"

#include <array>
#include <string_view>

namespace scoring {

// The weight of a garment by its category id.
struct CategoryWeight {
    std::string_view category;
    double weight;
};
inline constexpr std::array<CategoryWeight, 8> kCategoryWeights = {{
    {"toufa", 0.5},
    {"lianyiqun", 2},
    {"waitao", 1},
    {"shangyin", 1},
    {"xiazhuang", 1},
    {"wazi", 0.3},
    {"xiezi", 0.4},
    {"shipin", 0.2},
}};

// The value a garment draws by its grade letter, both ends included. Any other letter (or a
// garment the task does not grade) scores 0 without a draw.
struct GradeRange {
    char grade;
    int low;
    int high;
    constexpr double mean() const { return (low + high) / 2.0; }
};
inline constexpr std::array<GradeRange, 4> kGradeRanges = {{
    {'A', 55, 60},
    {'B', 23, 28},
    {'C', -5, 5},
    {'F', -75, -65},
}};
constexpr const GradeRange* gradeRangeOf(std::string_view grade)
{
    if (grade.size() != 1) {
        return nullptr;
    }
    for (const GradeRange& range : kGradeRanges) {
        if (range.grade == grade[0]) {
            return &range;
        }
    }
    return nullptr;
}

// The rank of a total: each threshold is the lowest total of its rank.
inline constexpr double kRankSFrom = 160;
inline constexpr double kRankAFrom = 110;
inline constexpr double kRankBFrom = 50;
constexpr TaskRank rankOfScore(double total)
{
    if (total >= kRankSFrom) {
        return TaskRankS;
    }
    if (total >= kRankAFrom) {
        return TaskRankA;
    }
    if (total >= kRankBFrom) {
        return TaskRankB;
    }
    return TaskRankF;
}

// The letters of the ranks, by rank value; none for TaskRankNone and anything outside.
constexpr const char* letterOfRank(int rank)
{
    switch (rank) {
    case TaskRankS: return "S";
    case TaskRankA: return "A";
    case TaskRankB: return "B";
    case TaskRankF: return "F";
    default: return nullptr;
    }
}
constexpr TaskRank rankOfLetter(std::string_view letter)
{
    for (int rank = TaskRankS; rank <= TaskRankF; ++rank) {
        if (letter == letterOfRank(rank)) {
            return TaskRank(rank);
        }
    }
    return TaskRankNone;
}

// Coins. An F pays a plain draw; the other ranks pay (a fresh total + the base) times a factor
// in percent; a repeated outfit pays a share of that, and the first rank better than F of one
// of the first tasks pays it twice.
inline constexpr int kFCoinsLow = 0;
inline constexpr int kFCoinsHigh = 50;
constexpr int baseCoinsOf(int rank)
{
    switch (rank) {
    case TaskRankS: return 500;
    case TaskRankA: return 250;
    case TaskRankB: return 100;
    default: return 0;
    }
}
inline constexpr int kFactorLow = 98; // percent
inline constexpr int kFactorHigh = 102;
inline constexpr double kRepeatedOutfitShare = 0.3;
inline constexpr int kDoubledUpToTask = 10; // the first-time double applies to tasks 1 ... 10

// Award-only items. A task's own items go to a rank at least as good as each item's letter;
// without any, a rank better than F draws 0 ... kPoolDrawHigh and takes the pool's item at that
// place when there is one, so a pool of p items gives one with probability p / 51.
inline constexpr int kPoolDrawHigh = 50;
inline constexpr int kMaxPool = kPoolDrawHigh + 1;
// The verdict has three places for items (as the diary's award panel); more are left for the
// task's next appraisal.
inline constexpr int kMaxItemsPerVerdict = 3;

// The first share of a task's verdict pays this once.
inline constexpr int kShareBonus = 100;

} // namespace scoring
