// The achievement check and the file of the entries' states: what it marks and announces, what
// it never announces again, and what it makes of a file that is missing, damaged or strange.
#include "DiaryFixture.h"

#include "diary/DiaryLayout.h"
#include "platform/base/Log.h"
#include "platform/scene/Layer.h"

#include <fstream>
#include <iterator>

namespace {

// Reads in binary so that damaged files can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives "(absent)" for a missing file as well as a missing key, so neither can be mistaken for a
// stored empty string.
std::string stateText(const engine::ValueDict* file, int entry)
{
    const engine::ValueString* value = file ? file->stringForKey(std::to_string(entry)) : nullptr;
    return value ? value->getString() : "(absent)";
}

} // namespace

class AchievementCheck : public diarytest::DiaryFixture {
protected:
    void SetUp() override
    {
        DiaryFixture::SetUp();
        cleanSlate();
        recordF(0);
        // Comes last, so that nothing the steps above may have written is left and each test
        // starts without a states file.
        std::filesystem::remove(achievementPath());
    }
    engine::Layer* layer() { return screen_.get(); }

    // Held for the whole test. Pop-ups pile up on it, so the counts in the tests are totals over
    // all checks so far.
    engine::RefPtr<engine::Layer> screen_ = engine::Layer::create();
};

TEST_F(AchievementCheck, EntriesReachedBetweenTwoChecksGiveOnePopUpEachAtTheNext)
{
    store()->checkAchieveMentifReachedWithLayer(layer());
    EXPECT_TRUE(popUpsOn(layer()).empty());

    rank(1, TaskRankB); // entry 2
    recordF(20);        // entry 16
    store()->checkAchieveMentifReachedWithLayer(layer());
    const std::vector<engine::Node*> popUps = popUpsOn(layer());
    ASSERT_EQ(popUps.size(), 2u);
    for (const engine::Node* popUp : popUps) {
        EXPECT_EQ(popUp->getZOrder(), DiaryLayout::kPopUpZ);
    }
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeReached);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(16), AchieveMentTypeReached);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(3), AchieveMentTypeNone);
    // On disk a reached entry is the text "1" under its number; an awarded one is "2".
    EXPECT_EQ(stateText(statesOnDisk().get(), 2), "1");

    // Reached entries are not announced again, nor made open when their condition fails.
    rank(1, TaskRankF);
    store()->checkAchieveMentifReachedWithLayer(layer());
    // The two old pop-ups are still on the layer, so an unchanged total means that nothing new was
    // announced.
    EXPECT_EQ(popUpsOn(layer()).size(), 2u);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeReached);
}

TEST_F(AchievementCheck, WithoutALayerEntriesAreMarkedAndNobodyIsTold)
{
    ownSome(25);
    // Marking uses up the announcement: the entry is no longer open at the second check, so a
    // layer given then gets no pop-up for it.
    store()->checkAchieveMentifReachedWithLayer(nullptr);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(5), AchieveMentTypeReached);
    store()->checkAchieveMentifReachedWithLayer(layer());
    EXPECT_TRUE(popUpsOn(layer()).empty());
}

TEST_F(AchievementCheck, AnAwardedEntryIsNeverAnnouncedAgainNorReopened)
{
    rank(1, TaskRankS);
    writeStates({{2, AchieveMentTypeAwarded}});
    store()->checkAchieveMentifReachedWithLayer(layer());
    EXPECT_TRUE(popUpsOn(layer()).empty());
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeAwarded);

    // Awarded is final. The setter must ignore both steps back, or an entry could be reset to open
    // and then reached and announced anew.
    store()->setAchieveMentType(AchieveMentTypeNone, 2);
    store()->setAchieveMentType(AchieveMentTypeReached, 2);
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeAwarded);
}

TEST_F(AchievementCheck, AMissingFileIsEveryEntryOpenAndTheFirstChangeMakesIt)
{
    for (int entry = 1; entry <= DiaryTables::kEntryCount; ++entry) {
        EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(entry), AchieveMentTypeNone) << entry;
    }
    EXPECT_FALSE(std::filesystem::exists(achievementPath())) << "reading made the file";
    ownSome(50);
    store()->checkAchieveMentifReachedWithLayer(nullptr);
    const engine::RefPtr<engine::ValueDict> file = statesOnDisk();
    ASSERT_TRUE(file);
    // Only entries that changed are written; the open ones stay absent instead of being stored as
    // open.
    EXPECT_EQ(file->allKeys(), (std::vector<std::string>{"5", "8"}));
}

TEST_F(AchievementCheck, ADamagedFileIsKeptAsideAndReadAsItsPristineCopy)
{
    writeStates({{2, AchieveMentTypeAwarded}});
    std::string bytes = bytesOf(achievementPath());
    bytes.resize(bytes.size() / 2);
    {
        // The temporary stream is closed at the end of the statement, so the cut bytes are on disk
        // before the store reads them.
        std::ofstream(achievementPath(), std::ios::binary | std::ios::trunc) << bytes;
    }

    rank(1, TaskRankB);
    store()->checkAchieveMentifReachedWithLayer(layer());
    // Entry 2 was awarded in the damaged file, so a pop-up for it shows that its state was not
    // salvaged from the remaining half.
    EXPECT_EQ(popUpsOn(layer()).size(), 1u) << "the pristine copy has every entry open";
    bool keptAside = false;
    for (const auto& file : std::filesystem::directory_iterator(writablePath())) {
        // Only the start of the name is compared, so anything may follow ".corrupt".
        if (file.path().filename().string().starts_with(std::string(DataFiles::kAchievement) + ".corrupt")) {
            keptAside = bytesOf(file.path()) == bytes;
        }
    }
    EXPECT_TRUE(keptAside) << "the damaged bytes are kept for whoever can mend them";
}

TEST_F(AchievementCheck, KeysAndValuesThatAreNoStatesAreIgnoredWithOneLineAndKept)
{
    engine::ValueDict* file = engine::ValueDict::create();
    // Keys outside the diary (0, 22), a key not in its plain form (01), one that is no number,
    // then entries whose value is out of range, has a trailing space or is empty. Below, entry 8
    // gets a dictionary where a string belongs, and entry 9 a good value as the control.
    const std::pair<const char*, const char*> strange[] = {
        {"0", "1"}, {"22", "1"}, {"01", "2"}, {"abc", "2"}, {"3", "7"}, {"4", "-1"}, {"6", "1 "}, {"7", ""},
    };
    for (const auto& [key, value] : strange) {
        file->setObject(engine::ValueString::create(value), key);
    }
    file->setObject(engine::ValueDict::create(), "8");
    file->setObject(engine::ValueString::create("2"), "9");
    writeToFile(file, DataFiles::kAchievement);

    // Has to exist before the first read, since the complaint is logged just once.
    engine::LogCapture log;
    for (int entry : {3, 4, 6, 7, 8}) {
        EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(entry), AchieveMentTypeNone) << entry;
    }
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(9), AchieveMentTypeAwarded);
    EXPECT_EQ(log.count("ACHIEVEMENTS:"), 1u) << "one line, not one per read";

    rankRange(1, 10, TaskRankB); // entries 2, 3, 4
    store()->checkAchieveMentifReachedWithLayer(layer());
    // Entries 3 and 4 held nonsense, which counts as open, so they are announced along with entry
    // 2.
    EXPECT_EQ(popUpsOn(layer()).size(), 3u);
    const engine::RefPtr<engine::ValueDict> after = statesOnDisk();
    ASSERT_TRUE(after);
    for (const auto& [key, value] : strange) {
        // The check has replaced these two with real states. The other odd values must come
        // through the rewriting of the file unchanged.
        if (std::string(key) != "3" && std::string(key) != "4") {
            ASSERT_TRUE(after->stringForKey(key)) << key << " was thrown away";
            EXPECT_EQ(after->stringForKey(key)->getString(), value) << key;
        }
    }
    EXPECT_EQ(stateText(after.get(), 3), "1");
}

TEST_F(AchievementCheck, StatesOutsideTheDiaryAreNotWritten)
{
    // Pairs of state and entry: the first two have a good state but no such entry, the last two a
    // good entry but no such state.
    const std::pair<int, int> wrong[] = {{AchieveMentTypeReached, 0}, {AchieveMentTypeReached, 22}, {3, 5}, {-1, 5}};
    for (const auto& [type, entry] : wrong) {
        store()->setAchieveMentType(type, entry);
    }
    // The first accepted change would create the file, so its absence shows that all four were
    // refused.
    EXPECT_FALSE(std::filesystem::exists(achievementPath()));
}

TEST_F(AchievementCheck, CoinsPaidBeforeACrashLeaveTheEntryAwardedAtTheNextStart)
{
    rank(1, TaskRankB);
    store()->checkAchieveMentifReachedWithLayer(nullptr);
    const int before = store()->getMoney()->intValue();
    // Pays without marking: the file still says reached when the restart comes. The repeated call
    // must return false, and the balance below shows that 2000 coins were added just once.
    ASSERT_TRUE(store()->payAchieveMentCoins(2));
    EXPECT_FALSE(store()->payAchieveMentCoins(2)) << "paid twice";
    EXPECT_FALSE(store()->payAchieveMentCoins(9)) << "entry 9 pays clothes";
    // The game ends here, before the entry is marked awarded.
    restart();
    EXPECT_EQ(store()->getMoney()->intValue(), before + 2000);
    // The state now comes from the payment having been made, not from the file, which the next
    // check brings into line.
    EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(2), AchieveMentTypeAwarded);
    store()->checkAchieveMentifReachedWithLayer(nullptr);
    EXPECT_EQ(stateText(statesOnDisk().get(), 2), "2") << "the file is mended";
}
