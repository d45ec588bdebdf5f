// The start-up sequence: the first-run copy, the later runs, the sweep of pending appraisals,
// the recount of tasks in progress and the default balance.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/SettingsKeys.h"

using engine::SettingsStore;

namespace {

// -1 stands for a missing record or one without a state, so a task lost from the file fails a
// comparison instead of crashing the test.
int stateOnDisk(const engine::ValueDict& tasks, const std::string& key)
{
    const engine::ValueDict* record = tasks.dictForKey(key);
    return record && record->stringForKey(TaskKeys::kState) ? record->stringForKey(TaskKeys::kState)->intValue() : -1;
}

} // namespace

using StartUp = DataStoreFixture;

TEST_F(StartUp, FirstRunCopiesTheSevenFilesAndSetsTheCounters)
{
    DicManager* manager = start();

    for (const char* name : DataFiles::kAll) {
        EXPECT_TRUE(engine::FileUtils::isFileExist(dataPath(name))) << name;
    }
    // Nothing at start-up writes these three: they are the assets byte for byte.
    for (const char* name : {DataFiles::kNotSale, DataFiles::kAchievement, DataFiles::kFGrading}) {
        EXPECT_EQ(readBytes(dataPath(name)), readBytes(assetPath(std::string("default") + name))) << name;
    }
    EXPECT_EQ(manager->getMoney()->getString(), "200");
    EXPECT_EQ(manager->getTaskings(), 1); // the pristine table has one task in progress
    EXPECT_TRUE(manager->isTasking());
    // The counters reached the disk, not only memory.
    SettingsStore::shared().reload();
    EXPECT_EQ(SettingsStore::shared().getString(SettingsKeys::kMoney), "200");
    EXPECT_EQ(SettingsStore::shared().getInt(SettingsKeys::kTasking), 1);
}

TEST_F(StartUp, FirstRunCreatesAMissingWritableDirectory)
{
    // SetUp has already made this directory, so it is taken away again before the store is first
    // used.
    std::filesystem::remove_all(data_);
    start();
    EXPECT_TRUE(engine::FileUtils::isFileExist(dataPath(DataFiles::kTasks)));
}

TEST_F(StartUp, LaterRunCopiesOnlyWhatIsMissing)
{
    // The purchase makes the ownership files differ from the assets, so a fresh copy over them
    // would lose 2001.
    start()->setClotheBuyed("2001");
    std::filesystem::remove(dataPath(DataFiles::kAchievement));
    const std::vector<const char*> untouched = {DataFiles::kClothes, DataFiles::kClothesBuyed, DataFiles::kGrading,
                                                DataFiles::kNotSale, DataFiles::kFGrading};
    std::vector<ino_t> before;
    for (const char* name : untouched) {
        // A rewrite with the same bytes would pass a comparison of contents, but it shows here as
        // a new inode.
        before.push_back(inodeOf(dataPath(name)));
    }

    DicManager* manager = restart();

    EXPECT_EQ(readBytes(dataPath(DataFiles::kAchievement)), readBytes(assetPath("defaultachievement.plist")));
    for (std::size_t i = 0; i < untouched.size(); ++i) {
        EXPECT_EQ(inodeOf(dataPath(untouched[i])), before[i]) << untouched[i] << " was written again";
    }
    EXPECT_TRUE(manager->hasClotheBuyed("2001"));
}

TEST_F(StartUp, PendingAppraisalIsReadyAfterTheNextStart)
{
    DicManager* manager = start();
    // Nothing finishes these two appraisals in this run. The sweep at the next start has to do it,
    // in memory and on disk.
    manager->setTaskState(TaskStateAppraising, 2); // submitted, then the game was closed
    manager->setTaskState(TaskStateAppraising, 3);

    manager = restart();

    EXPECT_EQ(manager->getNTaskByIndex(2)->getState(), TaskStateAppraised);
    EXPECT_EQ(manager->getNTaskByIndex(3)->getState(), TaskStateAppraised);
    engine::RefPtr<engine::ValueDict> tasks = onDisk(DataFiles::kTasks);
    EXPECT_EQ(stateOnDisk(*tasks, "task02"), TaskStateAppraised);
    EXPECT_EQ(stateOnDisk(*tasks, "task03"), TaskStateAppraised);
    EXPECT_EQ(stateOnDisk(*tasks, "task01"), TaskStateComplete); // the others as they were
    // Task 2 is the one the pristine table has in progress. Moving it on leaves none, so the count
    // goes from 1 to 0.
    EXPECT_EQ(manager->getTaskings(), 0);
}

TEST_F(StartUp, TaskingIsRecountedFromTheRecordsWhateverWasStored)
{
    DicManager* manager = start();
    manager->setTaskState(TaskStateTasking, 3);
    manager->setTaskState(TaskStateTasking, 94);
    // The stored number is negative, too low or too high in turn. The pristine task in progress
    // plus tasks 3 and 94 make 3 each time.
    for (const int stored : {-4, 0, 1, 17}) {
        SettingsStore::shared().setInt(SettingsKeys::kTasking, stored);
        // A restart rereads the settings from disk, so without the flush the stored number would
        // be dropped and the case would test nothing.
        SettingsStore::shared().flush();
        EXPECT_EQ(restart()->getTaskings(), 3) << "stored " << stored;
    }
}

TEST_F(StartUp, BalanceIsDefaultedOnlyWhileEmpty)
{
    start()->setMoney("35");
    EXPECT_EQ(restart()->getMoney()->getString(), "35");
    // An empty text counts as no balance and brings back 200, while the 35 above is kept.
    SettingsStore::shared().setString(SettingsKeys::kMoney, "");
    SettingsStore::shared().flush();
    EXPECT_EQ(restart()->getMoney()->getString(), "200");
}

TEST_F(StartUp, LoadersKeepOneObjectForTheLifeOfTheStore)
{
    DicManager* manager = start();
    engine::ValueDict* tasks = manager->getAllTaskDictionary();
    // With the file gone, the refresh must still hand back the object already in memory. Callers
    // can hold the pointer until the store is reset.
    std::filesystem::remove(dataPath(DataFiles::kTasks));
    EXPECT_EQ(manager->refreshAllTaskDic(), tasks);
    EXPECT_EQ(manager->getAllTaskDictionary(), tasks);
    EXPECT_EQ(manager->getClothesDictionary(), manager->getClothesDictionary());
    EXPECT_EQ(DicManager::shareDicManager(), manager);
}
