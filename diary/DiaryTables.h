#pragma once
// DiaryTables: the diary's 21 entries as data, the one copy of them. Each entry measures one
// thing towards a goal (clothes of a list owned, the first tasks ranked at least so well, owned
// clothes in all, tasks ever ranked F) and pays one award (coins, or up to three clothes) shown
// by one picture in its row. The data store's rules measure by this table (DicManager, its
// achievements part), the diary shows and pays by it, the content generator draws the entries'
// pictures and checks the catalogue by it. Header only, no engine types; any thread.
#include "data/TaskRank.h"

#include <array>
#include <cstddef>
#include <span>

namespace DiaryTables {

inline constexpr int kEntryCount = 21;
inline constexpr int kFirstClothesAward = 9; // entries 1 ... 8 pay coins, 9 ... 21 clothes

// What an entry counts.
enum class Measure {
    None,          // nothing: an entry number outside the table
    OwnedOfList,   // how many of `ids` are owned, of all of them
    RankedAtLeast, // how many of tasks 1 ... goal are ranked `rank` or better
    OwnedClothes,  // how many clothes are owned, of `goal`
    RankedF,       // how many tasks were ever ranked F, of `goal`
};

// The twelve T-shirts of the content update, and the diary's two outfit sets.
inline constexpr std::array<const char*, 12> kTshirts = {
    "4201", "4202", "4203", "4204", "4205", "4206", "4207", "4208", "4209", "4210", "4211", "4212",
};
inline constexpr std::array<const char*, 9> kOutfitSet20 = {
    "1035", "3012", "3013", "4034", "5029", "6007", "7048", "8019", "8046",
};
inline constexpr std::array<const char*, 7> kOutfitSet21 = {
    "1037", "2006", "6023", "7056", "8017", "8018", "8044",
};

struct Entry {
    Measure measure = Measure::None;
    int goal = 0;                       // unused by OwnedOfList: its goal is the list's length
    TaskRank rank = TaskRankNone;       // RankedAtLeast: the worst rank that counts
    std::span<const char* const> ids{}; // OwnedOfList
};

// The goal of the entry that counts tasks ever ranked F.
inline constexpr int kFGradingGoal = 20;

// Entry n is kEntries[n - 1].
inline constexpr std::array<Entry, kEntryCount> kEntries = {{
    {Measure::OwnedOfList, 0, TaskRankNone, kTshirts},
    {Measure::RankedAtLeast, 1, TaskRankB},
    {Measure::RankedAtLeast, 5, TaskRankB},
    {Measure::RankedAtLeast, 10, TaskRankB},
    {Measure::OwnedClothes, 25},
    {Measure::RankedAtLeast, 10, TaskRankA},
    {Measure::RankedAtLeast, 20, TaskRankB},
    {Measure::OwnedClothes, 50},
    {Measure::RankedAtLeast, 50, TaskRankB},
    {Measure::RankedAtLeast, 25, TaskRankA},
    {Measure::RankedAtLeast, 50, TaskRankA},
    {Measure::RankedAtLeast, 90, TaskRankB},
    {Measure::OwnedClothes, 100},
    {Measure::OwnedClothes, 200},
    {Measure::OwnedClothes, 420},
    {Measure::RankedF, kFGradingGoal},
    {Measure::RankedAtLeast, 90, TaskRankA},
    {Measure::RankedAtLeast, 101, TaskRankA}, // every task of the game
    {Measure::RankedAtLeast, 90, TaskRankS},
    {Measure::OwnedOfList, 0, TaskRankNone, kOutfitSet20},
    {Measure::OwnedOfList, 0, TaskRankNone, kOutfitSet21},
}};

// The entry of a number; an empty one (measures nothing) outside 1 ... 21.
constexpr Entry entry(int number)
{
    return number >= 1 && number <= kEntryCount ? kEntries[std::size_t(number - 1)] : Entry{};
}

// What an entry pays, and the picture of it in the entry's row.
struct Award {
    int coins = 0;                           // entries 1 ... 8
    std::array<const char*, 3> clothes = {}; // entries 9 ... 21, at most three; the rest none
    const char* picture = "";

    constexpr std::size_t clothesCount() const
    {
        std::size_t count = 0;
        while (count < clothes.size() && clothes[count]) {
            ++count;
        }
        return count;
    }
};

inline constexpr std::array<Award, kEntryCount> kAwards = {{
    {500000, {}, "dajinbi-hd.png"},
    {2000, {}, "xiaoxiaojinbi-hd.png"},
    {5000, {}, "xiaojinbi-hd.png"},
    {8000, {}, "xiaojinbi-hd.png"},
    {10000, {}, "jinbi-hd.png"},
    {12000, {}, "jinbi-hd.png"},
    {15000, {}, "dajinbi-hd.png"},
    {18000, {}, "dajinbi-hd.png"},
    {0, {"8001"}, "xiaoyifu-hd.png"},
    {0, {"8007"}, "xiaoyifu-hd.png"},
    {0, {"8012"}, "xiaoyifu-hd.png"},
    {0, {"8014", "8047"}, "zhongyifu-hd.png"},
    {0, {"8039"}, "xiaoyifu-hd.png"},
    {0, {"8040"}, "xiaoyifu-hd.png"},
    {0, {"2101", "8110", "8114"}, "dayifu-hd.png"},
    {0, {"5107"}, "xiaoyifu-hd.png"},
    {0, {"8021", "8041"}, "zhongyifu-hd.png"},
    {0, {"4109", "8108"}, "zhongyifu-hd.png"},
    {0, {"2110", "4122", "5122"}, "dayifu-hd.png"},
    {0, {"8104"}, "xiaoyifu-hd.png"},
    {0, {"1109", "5102"}, "zhongyifu-hd.png"},
}};

// The award of a number; none (no coins, no clothes, no picture) outside 1 ... 21.
constexpr Award award(int number)
{
    return number >= 1 && number <= kEntryCount ? kAwards[std::size_t(number - 1)] : Award{};
}

} // namespace DiaryTables
