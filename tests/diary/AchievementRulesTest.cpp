// The rules that measure the diary's entries, as a table of small worlds (ranks, owned clothes,
// the F record) and what they make of the entries they touch: the progress pair and whether the
// entry counts as reached.
#include "DiaryFixture.h"

#include <functional>

namespace {

// One entry's expected outcome in a world. Whether it is reached is written out beside the pair
// because progress may run past the goal: {5, 430, 25, true} says that 430 of 25 still counts as
// reached.
struct Expect {
    int entry;
    int progress;
    int goal;
    bool reached;
};

// A world states how it differs from a diary with nothing in it, since make runs on a fresh slate.
// Its expect list names just the entries worth checking there.
struct World {
    const char* name;
    std::function<void()> make;
    std::vector<Expect> expect;
};

} // namespace

class AchievementRules : public diarytest::DiaryFixture {
protected:
    void check(const World& world)
    {
        SCOPED_TRACE(world.name);
        cleanSlate();
        // The F record is a file, which cleanSlate does not touch. Without this line the twenty F
        // tasks of one world would still be counted in the next.
        recordF(0);
        world.make();
        for (const Expect& e : world.expect) {
            const MyIndexPath got = store()->getIndexsWithDiaryIndex(e.entry);
            EXPECT_EQ(got, MyIndexPath::create(e.progress, e.goal))
                << "entry " << e.entry << ": " << got.first << "/" << got.second;
            // The verdict is asked for the measured pair, not the expected one, so a wrong pair
            // can make both checks fail for one entry.
            EXPECT_EQ(DicManager::isAchieveMentReached(got), e.reached) << "entry " << e.entry;
        }
    }
};

TEST_F(AchievementRules, EachEntryMeasuresWhatItsRuleSays)
{
    // Several worlds sit just beside a boundary. With tasks 2 to 6 ranked S, entry 3 reads 4/5
    // because task 6 adds nothing to it, while entry 4 reads 5/10.
    const World worlds[] = {
        {"nothing at all",
         [] {},
         {{1, 0, 12, false},
          {2, 0, 1, false},
          {5, 0, 25, false},
          {16, 0, 20, false},
          {18, 0, 101, false},
          {20, 0, 9, false}}},
        {"task 1 ranked B alone",
         [] { rank(1, TaskRankB); },
         {{2, 1, 1, true}, {3, 1, 5, false}, {6, 0, 10, false}, {19, 0, 90, false}}},
        {"tasks 2 to 6 ranked S, task 1 unranked",
         [] { rankRange(2, 6, TaskRankS); },
         {{2, 0, 1, false}, {3, 4, 5, false}, {4, 5, 10, false}, {6, 5, 10, false}, {19, 5, 90, false}}},
        {"an F is no B", [] { rankRange(1, 10, TaskRankF); }, {{2, 0, 1, false}, {4, 0, 10, false}}},
        {"the first ten ranked A, the rest B up to 90",
         [] {
             // The two bands separate the rules by rank: entry 12 accepts A and B and reads 90/90,
             // entry 17 takes the ten A ranks alone and reads 10/90, and entry 19 finds no S and
             // stays at 0/90.
             rankRange(1, 10, TaskRankA);
             rankRange(11, 90, TaskRankB);
         },
         {{4, 10, 10, true},
          {6, 10, 10, true},
          {9, 50, 50, true},
          {10, 10, 25, false},
          {12, 90, 90, true},
          {17, 10, 90, false},
          {19, 0, 90, false}}},
        {"every task ranked A but the last",
         [] { rankRange(1, 100, TaskRankA); },
         {{11, 50, 50, true}, {17, 90, 90, true}, {18, 100, 101, false}, {19, 0, 90, false}}},
        {"every task ranked S",
         [] { rankRange(1, 101, TaskRankS); },
         {{7, 20, 20, true}, {18, 101, 101, true}, {19, 90, 90, true}}},
        {"ranks that are no ranks count as unranked",
         [] {
             // Stored ranks run from "1" to "4", so zero, a negative, a number past the end and
             // plain text must all be passed over. Task 5 alone counts, which gives 1/5.
             rank(1, "0");
             rank(2, "-1");
             rank(3, "7");
             rank(4, "x");
             rank(5, TaskRankA);
         },
         {{3, 1, 5, false}}},
        {"430 clothes owned",
         [] { ownSome(430); },
         {{5, 430, 25, true},
          {8, 430, 50, true},
          {13, 430, 100, true},
          {14, 430, 200, true},
          {15, 430, 420, true},
          {1, 0, 12, false}}},
        {"419 clothes owned", [] { ownSome(419); }, {{14, 419, 200, true}, {15, 419, 420, false}}},
        {"eleven of the twelve T-shirts",
         [] { own(std::span(DiaryTables::kTshirts).first(11)); },
         {{1, 11, 12, false}, {5, 11, 25, false}}},
        {"all twelve T-shirts", [] { own(DiaryTables::kTshirts); }, {{1, 12, 12, true}}},
        {"the first outfit set but one piece, the second whole",
         [] {
             own(std::span(DiaryTables::kOutfitSet20).first(8));
             own(DiaryTables::kOutfitSet21);
         },
         {{20, 8, 9, false}, {21, 7, 7, true}}},
        {"an F later ranked S still counts as an F",
         [] {
             // The F record and the stored rank are separate, so the later S leaves entry 16 at
             // 1/20 while entry 2 reads the new rank.
             recordF(1);
             rank(1, TaskRankS);
         },
         {{16, 1, 20, false}, {2, 1, 1, true}}},
        {"twenty tasks ever ranked F", [] { recordF(20); }, {{16, 20, 20, true}}},
        {"numbers outside the diary measure nothing",
         [] {
             // Everything is filled first, so a 0/0 comes from the entry number and not from an
             // empty world. It also shows that 0 of 0 is not reached.
             rankRange(1, 101, TaskRankS);
             ownSome(430);
         },
         {{0, 0, 0, false}, {22, 0, 0, false}, {-1, 0, 0, false}}},
    };
    for (const World& world : worlds) {
        check(world);
    }
}

TEST_F(AchievementRules, AShortTaskTableCountsTheTasksItHas)
{
    cleanSlate();
    rankRange(1, 101, TaskRankS);
    // The ranks are set before this loop because rank() needs a task's record to exist. Removing
    // 41 to 101 leaves 40 tasks, so entry 9 reads 40/50: the goal does not shrink with the table.
    for (int task = 41; task <= 101; ++task) {
        store()->getAllTaskDictionary()->removeObjectForKey(store()->getAllTaskKeyNameByIndex(task)->getString());
    }
    EXPECT_EQ(store()->getIndexsWithDiaryIndex(4), MyIndexPath::create(10, 10));
    EXPECT_EQ(store()->getIndexsWithDiaryIndex(9), MyIndexPath::create(40, 50));
    EXPECT_EQ(store()->getIndexsWithDiaryIndex(18), MyIndexPath::create(40, 101));
    EXPECT_EQ(store()->getIndexsReachTaskRank(TaskRankS, 0), MyIndexPath::create(0, 0));
}
