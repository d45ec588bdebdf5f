// The scoring rules: the grade values, the totals and their ranks at the thresholds, the coins,
// the award-only items (the task's own by rank, the random pool, at most three, owned before
// they leave the list), the cat's remarks, the share bonus, and what damaged data gives.
#include "TasksFixture.h"

#include "data/SettingsKeys.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/io/FileUtils.h"
#include "tasks/ScoringRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using taskstest::Garment;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// Checks the scoring rules end to end, mostly with exact numbers. A test stores an outfit with
// made-up grades through submit, or sets the rank by hand, then builds a Scoring through
// scoringOf, whose scripted offsets take the place of random draws. getRank comes before the coins
// and the awarded items are read, because it draws the total, sets the verdict and updates the
// store and its files. The store and the writable folder live on through a test, so later rows and
// blocks start from what earlier ones left unless they reset it. Two tests use the seeded random
// source instead, to check ranges and odds.
class ScoringTest : public taskstest::TasksFixture {};

// Checks both ends and the size of what was seen: if the lowest, the highest and the count all
// match, no value in the range is missing. The widest ranges, C and F, hold 11 values, so 400
// draws leave practically no chance of missing one.
TEST_F(ScoringTest, EachGradeDrawsItsWholeRangeAndOtherTextsScoreNothing)
{
    // The fixed seed makes the draws the same on each run, so the test cannot fail by chance.
    engine::seedRandom(7);
    Scoring scoring;
    struct Row {
        const char* grade;
        int low;
        int high;
    };
    const Row rows[] = {{"A", 55, 60}, {"B", 23, 28}, {"C", -5, 5}, {"F", -75, -65},
                        {"D", 0, 0},   {"a", 0, 0},   {"AB", 0, 0}, {"", 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grade);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            seen.insert(scoring.getScoreByRankString(engine::ValueString::create(row.grade)));
        }
        EXPECT_EQ(*seen.begin(), row.low);
        EXPECT_EQ(*seen.rbegin(), row.high);
        // For F this is -65 - (-75) + 1 = 11 values; a text that is no grade gives the single
        // value 0, so the size is 1.
        EXPECT_EQ(seen.size(), std::size_t(row.high - row.low + 1)) << "every value between can be drawn";
    }
    EXPECT_EQ(scoring.getScoreByRankString(nullptr), 0);
}

// The rows show the weight of each category as well as the thresholds. A dress counts double,
// tops, trousers and coats once, hair half and shoes 0.4. So hair A, dress A and shoes B at their
// lowest give 27.5 + 110 + 9.2 = 146.7, an A, and at their highest 30 + 120 + 11.2 = 161.2, an S.
TEST_F(ScoringTest, TotalsRankByTheThresholdsAndTheExampleOutfits)
{
    struct Row {
        const char* what;
        std::vector<Garment> outfit;
        std::vector<std::uint32_t> offsets; // one draw per graded garment, in the outfit's order
        float total;
        TaskRank rank;
    };
    // An offset is added to the low end of the grade's range: B starts at 23, so offsets 1 and 2
    // give 24 + 25 = 49, one short of a B, and 2 and 2 give exactly 50. Each threshold belongs to
    // the better rank.
    const Row rows[] = {
        {"49 is an F", {{"shangyin", "B"}, {"xiazhuang", "B"}}, {1, 2}, 49, TaskRankF},
        {"50 is a B", {{"shangyin", "B"}, {"xiazhuang", "B"}}, {2, 2}, 50, TaskRankB},
        {"109 is a B", {{"shangyin", "A"}, {"xiazhuang", "B"}, {"waitao", "B"}}, {0, 5, 3}, 109, TaskRankB},
        {"110 is an A", {{"lianyiqun", "A"}}, {0}, 110, TaskRankA},
        {"159 is an A", {{"lianyiqun", "A"}, {"waitao", "B"}, {"shangyin", "B"}}, {0, 2, 1}, 159, TaskRankA},
        {"160 is an S", {{"lianyiqun", "A"}, {"waitao", "B"}, {"shangyin", "B"}}, {0, 2, 2}, 160, TaskRankS},
        {"hair, dress and shoes at their lowest",
         {{"toufa", "A"}, {"lianyiqun", "A"}, {"xiezi", "B"}},
         {0, 0, 0},
         146.7f,
         TaskRankA},
        {"hair, dress and shoes at their highest",
         {{"toufa", "A"}, {"lianyiqun", "A"}, {"xiezi", "B"}},
         {5, 5, 5},
         161.2f,
         TaskRankS},
        {"socks, shoes and an accessory at best",
         {{"wazi", "A"}, {"xiezi", "A"}, {"shipin", "A"}},
         {5, 5, 5},
         54,
         TaskRankB},
        {"a dress graded F at its highest", {{"lianyiqun", "F"}}, {10}, -130, TaskRankF},
        {"a garment the task does not grade draws nothing", {{"lianyiqun", "A"}, {"wazi", "-"}}, {0}, 110, TaskRankA},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        submit(4, row.outfit);
        auto scoring = scoringOf(4, row.offsets);
        EXPECT_EQ(scoring->getRank(), row.rank);
        // Nothing left over, and no failure from ScriptedDraws for running out, means exactly one
        // draw for each graded garment.
        EXPECT_EQ(drawsLeft(), 0u);
        // Ranking has used up the draws, and asking for a total draws again, so the total needs a
        // new scoring with the same offsets.
        auto again = scoringOf(4, row.offsets);
        // The tolerance is for the fractional weights of hair, shoes, socks and accessories, which
        // a float cannot hold exactly.
        EXPECT_NEAR(again->getTotalScore(), row.total, 1e-3);
    }
}

// The verdict and the record are kept apart: a bad result is shown for the current outfit, but
// must not overwrite a better rank earned before. The dress gives 110 for an A, then -150 for an
// F.
TEST_F(ScoringTest, RankingKeepsTheBestRankOnDiskAndEntersEveryFOnce)
{
    submit(7, {{"lianyiqun", "A"}});
    scoringOf(7, {0})->getRank();
    submit(7, {{"lianyiqun", "F"}});
    // The second F must leave a single entry for the task in the file.
    for (int i = 0; i < 2; ++i) {
        auto scoring = scoringOf(7, {0});
        EXPECT_EQ(scoring->getRank(), TaskRankF);
        EXPECT_EQ(scoring->getTask()->getRank(), TaskRankF) << "the verdict is this draw's";
    }
    EXPECT_EQ(store()->getNTaskByIndex(7)->getRank(), TaskRankA) << "the record keeps the best";
    EXPECT_THAT(keysOf(onDisk(DataFiles::kFGrading)), ElementsAre("7"));
    EXPECT_EQ(onDisk(DataFiles::kFGrading)->stringForKey("7")->getString(), "F");
    EXPECT_EQ(store()->getfGrading(), MyIndexPath::create(1, 20));
}

// The total is drawn twice, once for the rank and once for the coins, so a row lists the garments'
// offsets twice and then the factor's. The S row has two garments and therefore 2 + 2 + 1 = 5
// offsets. An F needs only one draw after the ranking, and that draw is the payment itself, not
// doubled even on a first try.
TEST_F(ScoringTest, CoinsFollowTheRankTheFirstTimeAndARepeatedOutfit)
{
    // A dress graded A: the ranking draw 110 (A); the coins draw 110 again and a factor.
    struct Row {
        const char* what;
        int task;
        TaskRank before;
        int level;
        std::vector<Garment> outfit;
        std::vector<std::uint32_t> offsets; // ranking draws, then the coins' draws
        int coins;
    };
    const std::vector<Garment> dressA = {{"lianyiqun", "A"}};
    // Doubling holds up to task 10 and only while the recorded rank is none or F. A repeated
    // outfit gets 30 percent of the plain amount, 0.3 * 360 = 108, even where a first time would
    // double it.
    const Row rows[] = {
        {"task 3, first time: doubled", 3, TaskRankNone, 0, dressA, {0, 0, 2}, 2 * 360},
        {"task 3 ranked before: plain", 3, TaskRankA, 0, dressA, {0, 0, 2}, 360},
        {"task 3 after an F: doubled again", 3, TaskRankF, 0, dressA, {0, 0, 2}, 2 * 360},
        {"task 3, the same outfit again: 30 percent", 3, TaskRankNone, 1, dressA, {0, 0, 2}, 108},
        {"task 10, first time: doubled", 10, TaskRankNone, 0, dressA, {0, 0, 2}, 2 * 360},
        {"task 11, first time: plain", 11, TaskRankNone, 0, dressA, {0, 0, 2}, 360},
        {"the factor's low end, fractions dropped", 11, TaskRankNone, 0, dressA, {0, 0, 0}, 352},
        {"an S on task 11", 11, TaskRankNone, 0, {{"lianyiqun", "A"}, {"waitao", "A"}}, {5, 5, 5, 5, 4}, 693},
        {"a B", 11, TaskRankNone, 0, {{"shangyin", "A"}}, {0, 0, 2}, 155},
        {"an F pays its own draw", 11, TaskRankNone, 0, {{"lianyiqun", "F"}}, {0, 37}, 37},
        {"an F, the highest", 3, TaskRankNone, 0, {{"lianyiqun", "F"}}, {0, 50}, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows share tasks, and the ranking of an earlier row has left its rank on record. Writing
        // the rank directly puts back none or F, which setTaskRank would refuse after an A.
        setRecordedRank(row.task, row.before);
        store()->setTaskLevel(row.level, row.task);
        submit(row.task, row.outfit);
        auto scoring = scoringOf(row.task, row.offsets);
        // Ranking stores the new rank before the coins are worked out, yet the doubling must still
        // go by the rank held before it.
        scoring->getRank();
        EXPECT_EQ(scoring->getAward(), row.coins);
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

TEST_F(ScoringTest, ANegativeAmountPaysNothing)
{
    // Never ranked, so no base: a dress graded F leaves the amount below 0.
    submit(12, {{"lianyiqun", "F"}});
    // getRank is left out on purpose: with a verdict of F the coins would be a draw of their own
    // and never negative. Here the total of 2 * -75 = -150 goes through the usual formula and is
    // held at 0.
    auto scoring = scoringOf(12, {0, 4});
    EXPECT_EQ(scoring->getAward(), 0);
}

// Choosing neither removes nor buys items, so all rows can work on the one list written at the
// start. Only getRank hands the items over.
TEST_F(ScoringTest, TaskItemsGoToARankAtLeastAsGoodAsTheirLetterAndThePoolOnlyWithout)
{
    // The index is read as a number from its leading digits, so "05x" belongs to task 5. The
    // letter "-" keeps 8905 from every rank of task 6 tried here, which leaves that task to the
    // pool. Pool items ignore their letter: 8907 is marked S but can go to a B.
    writeAwards({{"8901", "5", "B"},
                 {"8902", "5", "S"},
                 {"8903", "5", "F"},
                 {"8904", "05x", "A"},
                 {"8905", "6", "-"},
                 {"8906", "R", "-"},
                 {"8907", "R", "S"}});
    struct Row {
        int task;
        TaskRank rank;
        std::vector<std::uint32_t> offsets; // the pool's draw, when there is one
        std::vector<std::string> items;
    };
    // The pool's draw covers 51 values, and an offset below the pool's size picks the item at that
    // place. With two items, 0 and 1 give one, while 2 and 50 give nothing. An F does not draw
    // from the pool, nor does a task with a fitting item of its own, so those rows script no draw.
    const Row rows[] = {
        {5, TaskRankS, {}, {"8901", "8902", "8903", "8904"}},
        {5, TaskRankA, {}, {"8901", "8903", "8904"}},
        {5, TaskRankB, {}, {"8901", "8903"}},
        {5, TaskRankF, {}, {"8903"}},
        {6, TaskRankB, {1}, {"8907"}},
        {6, TaskRankS, {0}, {"8906"}},
        {6, TaskRankA, {2}, {}},
        {6, TaskRankA, {50}, {}},
        {6, TaskRankF, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "task " << row.task << " rank " << row.rank);
        auto scoring = scoringOf(row.task, row.offsets);
        scoring->getTask()->setRank(row.rank);
        const std::vector<std::string> chosen = textsOf(scoring->chooseAwardShiPins());
        // The verdict has three places: a fourth item waits for the next verdict.
        const std::size_t shown = std::min<std::size_t>(row.items.size(), 3);
        EXPECT_THAT(chosen, ElementsAreArray(row.items.begin(), row.items.begin() + long(shown)));
        EXPECT_EQ(drawsLeft(), 0u);
    }
}

// Follows the items through three verdicts on one task: three given, then the one left over, then
// none for a repeated outfit.
TEST_F(ScoringTest, AwardedItemsAreOwnedAndLeaveTheListAtMostThreeAtATime)
{
    const std::vector<std::string> ids = unownedAccessories(4);
    // The order of the list decides who is served first. All four items suit the A scored here, so
    // the last one is held back by the limit alone, and the pool item stays because the task has
    // items of its own.
    writeAwards({{ids[0], "8", "B"}, {ids[1], "8", "B"}, {"8999", "R", "-"}, {ids[2], "8", "A"}, {ids[3], "8", "F"}});
    submit(8, {{"lianyiqun", "A"}});
    auto scoring = scoringOf(8, {0});
    scoring->getRank();

    EXPECT_THAT(textsOf(scoring->getAwardShiPins()), ElementsAre(ids[0], ids[1], ids[2]));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(store()->hasClotheBuyed(ids[i])) << ids[i];
    }
    EXPECT_FALSE(store()->hasClotheBuyed(ids[3]));
    EXPECT_THAT(awardsOnDisk(), ElementsAre("8999", ids[3]));
    restart();
    // The made-up grades were put into the dictionary of the store before the restart, so the new
    // store needs them again.
    submit(8, {{"lianyiqun", "A"}});
    // This 8 is the clothes type of accessories, not the task, which happens to have the same
    // number.
    const std::vector<std::string> owned = textsOf(store()->getBuyedArrayByClothesType(8));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(std::find(owned.begin(), owned.end(), ids[i]), owned.end()) << ids[i] << " is in the wardrobe";
    }

    // The next verdict gives the fourth; a repeated outfit gives nothing and writes nothing.
    auto next = scoringOf(8, {0});
    next->getRank();
    EXPECT_THAT(textsOf(next->getAwardShiPins()), ElementsAre(ids[3]));
    // The letter F suits any rank, so the letter is not what keeps this item back; the task level
    // of 1 set next marks the outfit as a repeat.
    writeAwards({{ids[0], "8", "F"}});
    store()->setTaskLevel(1, 8);
    // The time of the last write is taken after the list is written, so even a rewrite with the
    // same content would show.
    const auto before = std::filesystem::last_write_time(writablePath() + DataFiles::kNotSale);
    auto repeated = scoringOf(8, {0});
    repeated->getRank();
    EXPECT_THAT(textsOf(repeated->getAwardShiPins()), IsEmpty());
    EXPECT_THAT(awardsOnDisk(), ElementsAre(ids[0]));
    EXPECT_EQ(std::filesystem::last_write_time(writablePath() + DataFiles::kNotSale), before);
}

// Choosing leaves the list as it is, so the pool keeps its 7 items through all the trials and the
// odds stay the same.
TEST_F(ScoringTest, ThePoolGivesAnItemWithProbabilityItsSizeOver51)
{
    std::vector<Award> pool;
    for (int i = 0; i < 7; ++i) {
        pool.push_back({std::to_string(8901 + i), "R", "-"});
    }
    writeAwards(pool);
    engine::seedRandom(2024);
    auto scoring = seededScoringOf(9);
    // The rank must be better than F, or the pool would not be drawn from at all.
    scoring->getTask()->setRank(TaskRankB);
    const int trials = 10200;
    std::map<std::string, int> drawn;
    int given = 0;
    for (int i = 0; i < trials; ++i) {
        for (const std::string& id : textsOf(scoring->chooseAwardShiPins())) {
            ++drawn[id];
            ++given;
        }
    }
    // 7 / 51 of 10200 is 1400, with a standard deviation of 35: five of them either way.
    EXPECT_NEAR(given, 1400, 175);
    EXPECT_EQ(drawn.size(), 7u) << "every item of the pool can be drawn";
    for (const auto& [id, count] : drawn) {
        // Each item is expected 10200 / 51 = 200 times with a standard deviation of about 14, so
        // 75 is again a little over five of them.
        EXPECT_NEAR(count, 200, 75) << id;
    }
}

// Scripts one offset for each remark, from 0 to the last, and expects each remark back once. A
// draw that stopped one short would miss the last remark. The order is not compared, since the
// table's order need not be the order of the numbers.
TEST_F(ScoringTest, EveryRemarkOfEveryRankCanBeDrawnTheLastToo)
{
    const engine::ValueDict* table = engine::PlistReader::dictionaryWithContentsOfFile(
        engine::FileUtils::shared().fullPathForFilename(DataFiles::kTucao));
    for (int rank = TaskRankS; rank <= TaskRankF; ++rank) {
        const char* letter = scoring::letterOfRank(rank);
        SCOPED_TRACE(letter);
        const engine::ValueDict* remarks = table->dictForKey(letter);
        ASSERT_TRUE(remarks);
        std::vector<std::string> all;
        std::vector<std::uint32_t> offsets;
        for (const engine::ValueDict::Entry& entry : *remarks) {
            all.push_back(static_cast<const engine::ValueString*>(entry.value.get())->getString());
            offsets.push_back(std::uint32_t(offsets.size()));
        }
        EXPECT_EQ(all.size(), 8u);
        auto scoring = scoringOf(1, offsets);
        std::vector<std::string> drawn;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const engine::ValueString* remark = scoring->getTucao(rank);
            ASSERT_TRUE(remark);
            drawn.push_back(remark->getString());
        }
        EXPECT_THAT(drawn, UnorderedElementsAreArray(all));
    }
    EXPECT_FALSE(Scoring().getTucao(TaskRankNone));
}

TEST_F(ScoringTest, AnUnreadableRemarkTableGivesNoRemarkAndOneLogLine)
{
    // The three tables fail one step further each time: the file cannot be read, it has no entry
    // for the rank, or the entry has a remark but not under the number drawn. Remarks are looked
    // up from "1", so offset 0 asks for "1" and does not find "one".
    const std::pair<const char*, const char*> tables[] = {
        {"not a property list", "ERROR,cannot find tucao.plist"},
        {"<plist version=\"1.0\"><dict><key>S</key><dict/></dict></plist>", "has no remarks for A"},
        {"<plist version=\"1.0\"><dict><key>A</key><dict><key>one</key><string>x</string></dict></dict></plist>",
         "has no remark \"1\" for A"},
    };
    for (const auto& [content, line] : tables) {
        SCOPED_TRACE(content);
        writeAsset(DataFiles::kTucao, content);
        // The capture starts after the table is written, so it counts the lines of the lookup
        // alone.
        engine::LogCapture log;
        EXPECT_FALSE(scoringOf(1, {0})->getTucao(TaskRankA));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(line)) << testing::PrintToString(log.lines());
    }
}

TEST_F(ScoringTest, TheFirstShareOfATaskPaysOnce)
{
    const auto task4 = store()->getNTaskByIndex(4);
    const auto task5 = store()->getNTaskByIndex(5);
    const int start = balance();
    EXPECT_TRUE(store()->taskFirstShare(task4));
    // Paying also marks the task as shared, so the second call adds nothing and the balance rises
    // by 100, not 200.
    store()->addMoneyIfFirstShare(task4);
    store()->addMoneyIfFirstShare(task4);
    EXPECT_EQ(balance(), start + 100);
    EXPECT_EQ(statusMessage(), "100金币");
    EXPECT_FALSE(store()->taskFirstShare(task4));
    EXPECT_TRUE(store()->taskFirstShare(task5)) << "each task has its own bonus";
    restart();
    store()->addMoneyIfFirstShare(task4);
    EXPECT_EQ(balance(), start + 100) << "also after a restart";
    // The fallback is true, so a false here can only come from a stored value.
    EXPECT_FALSE(settings().getBool(SettingsKeys::getShareFreeCoinsKey(4), true));
}

// The blocks share one store and run in order. Each damages one source of data, then checks the
// result and the log or the files.
TEST_F(ScoringTest, DamagedOrMissingDataScoresNothingAndLosesNothing)
{
    {
        SCOPED_TRACE("no grading table for the task");
        submit(13, {{"lianyiqun", "A"}});
        // The table goes after submit, which would otherwise put it back. The scoring gets no
        // draws, so any attempt to draw fails the test.
        store()->getAllGradingDictionary()->removeObjectForKey("task13");
        engine::LogCapture log;
        EXPECT_EQ(scoringOf(13, {})->getTotalScore(), 0);
        EXPECT_EQ(log.count("has no table for task 13"), 1u);
    }
    {
        SCOPED_TRACE("garments the catalogue lacks");
        submit(13, {{"lianyiqun", "A"}});
        // Changes the stored outfit in place with three kinds of bad entry: an unknown id, a real
        // item under the wrong category, and a category that does not exist. None of them may use
        // up a draw, since the only one scripted is the dress's, 2 * 55 = 110.
        engine::ValueDict* outfit = store()->getBestMatchAtIndex(13);
        outfit->setObject(engine::ValueString::create("4999"), "shangyin");
        outfit->setObject(engine::ValueString::create(anyItemOf("toufa")), "xiazhuang");
        outfit->setObject(engine::ValueString::create("1"), "wings");
        engine::LogCapture log;
        EXPECT_EQ(scoringOf(13, {0})->getTotalScore(), 110) << "the dress still counts";
        EXPECT_EQ(log.count("which the catalogue lacks"), 3u);
    }
    {
        SCOPED_TRACE("a damaged fgrading.plist");
        // The text breaks off before its end. The damaged file must be kept under a new name, and
        // the new one starts with just the F entered now.
        TempFolder::write(writablePath() + DataFiles::kFGrading, "<plist><dict><key>3</key>");
        submit(14, {{"lianyiqun", "F"}});
        scoringOf(14, {0})->getRank();
        EXPECT_THAT(keysOf(onDisk(DataFiles::kFGrading)), ElementsAre("14"));
        EXPECT_EQ(filesStartingWith(std::string(DataFiles::kFGrading) + ".corrupt-").size(), 1u);
    }
    {
        SCOPED_TRACE("no notsale.plist");
        std::filesystem::remove(writablePath() + DataFiles::kNotSale);
        submit(1, {{"lianyiqun", "A"}});
        // The single draw is spent on the rank, so the item must be the task's own: a draw from
        // the pool would find no offset left.
        auto scoring = scoringOf(1, {0});
        scoring->getRank();
        // Played from the pristine list in memory; what is left of it is saved.
        const std::vector<std::string> awarded = textsOf(scoring->getAwardShiPins());
        // Stops the block here if nothing was awarded, because front() below needs an item.
        ASSERT_EQ(awarded.size(), 1u);
        EXPECT_FALSE(awardsOnDisk().empty());
        EXPECT_THAT(awardsOnDisk(), Not(Contains(awarded.front()))) << "never awarded twice";
    }
    {
        SCOPED_TRACE("a damaged notsale.plist");
        // A damaged list is handled like a missing one, except that the bad file is also set
        // aside, not just overwritten.
        TempFolder::write(writablePath() + DataFiles::kNotSale, "\x01\x02");
        submit(1, {{"lianyiqun", "A"}});
        auto scoring = scoringOf(1, {0});
        scoring->getRank();
        EXPECT_FALSE(textsOf(scoring->getAwardShiPins()).empty()) << "task 1's prize, from the pristine list";
        EXPECT_EQ(filesStartingWith(std::string(DataFiles::kNotSale) + ".corrupt-").size(), 1u);
    }
}
