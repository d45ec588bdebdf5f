// Task records: keys, the setters and what they save, NTask, the stored counters.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "data/SettingsKeys.h"
#include "platform/io/PlistWriter.h"

using TaskRecords = DataStoreFixture;
using engine::SettingsStore;

namespace {

// A missing record and a missing key both give "(none)", which a stored empty text cannot be
// mistaken for.
std::string textOf(const engine::ValueDict* record, const char* key)
{
    const engine::ValueString* value = record ? record->stringForKey(key) : nullptr;
    return value ? value->getString() : "(none)";
}

// A record printed on its own, to compare records as a whole.
std::string printed(const engine::Ref* record)
{
    // The serializer is given a dictionary, so the value is wrapped in one. That lets arrays and
    // plain texts be compared the same way as whole records. The cast is needed because setObject
    // takes a non-const pointer; the value itself is only printed.
    auto wrapper = engine::make<engine::ValueDict>();
    wrapper->setObject(const_cast<engine::Ref*>(record), "record");
    return engine::PlistWriter::serialize(wrapper);
}

} // namespace

TEST_F(TaskRecords, KeyNamesHaveTwoDigitsAtLeast)
{
    // Padding applies to single digits only: 9 becomes task09, while 101 keeps its three digits
    // and is not cut. No start is needed, as the name is made from the index alone.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "task01"}, {9, "task09"}, {10, "task10"}, {94, "task94"}, {101, "task101"},
    };
    for (const auto& [index, key] : cases) {
        EXPECT_EQ(store()->getAllTaskKeyNameByIndex(index)->getString(), key);
    }
}

TEST_F(TaskRecords, RankKeepsTheBestEverReached)
{
    // A smaller number is a better rank: S is 1, A is 2, B is 3. After the first A stores 2, B and
    // F leave it alone, S improves it to 1, and the last A cannot bring it back to 2.
    const std::vector<std::pair<TaskRank, const char*>> steps = {
        {TaskRankA, "2"}, {TaskRankB, "2"}, {TaskRankF, "2"}, {TaskRankA, "2"}, {TaskRankS, "1"}, {TaskRankA, "1"},
    };
    DicManager* manager = start();
    // 0 means no rank yet. It must not be compared as a rank, since it is smaller than the 1 of S
    // and would then never be replaced.
    ASSERT_EQ(textOf(manager->getTaskDictionaryAtIndex(3), TaskKeys::kRank), "0");
    for (const auto& [rank, stored] : steps) {
        manager->setTaskRank(rank, 3);
        EXPECT_EQ(textOf(manager->getTaskDictionaryAtIndex(3), TaskKeys::kRank), stored) << "after " << rank;
    }
    EXPECT_EQ(textOf(onDisk(DataFiles::kTasks)->dictForKey("task03"), TaskKeys::kRank), "1");
}

TEST_F(TaskRecords, EachSetterChangesOneKeyOfOneRecordOnDisk)
{
    struct Case {
        const char* name;
        std::function<void(DicManager*)> change;
        const char* key;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"state", [](DicManager* m) { m->setTaskState(TaskStateAppraised, 12); }, TaskKeys::kState, "4"},
        {"level", [](DicManager* m) { m->setTaskLevel(1, 12); }, TaskKeys::kLevel, "1"},
        {"rank", [](DicManager* m) { m->setTaskRank(TaskRankB, 12); }, TaskKeys::kRank, "3"},
    };
    for (const Case& c : cases) {
        // The files are not reset between cases, so earlier changes to task12 stay. The baseline
        // is read after the restart, which keeps those changes and start-up's own writes out of
        // the comparison.
        DicManager* manager = restart();
        engine::RefPtr<engine::ValueDict> before = onDisk(DataFiles::kTasks);
        c.change(manager);
        engine::RefPtr<engine::ValueDict> after = onDisk(DataFiles::kTasks);

        // The lists are compared in order, so a record moved to the end of the file fails here
        // even if its content is right.
        ASSERT_EQ(after->allKeys(), before->allKeys()) << c.name; // task12 keeps its place
        for (const std::string& key : before->allKeys()) {
            if (key == "task12") {
                continue;
            }
            EXPECT_EQ(printed(after->objectForKey(key)), printed(before->objectForKey(key))) << c.name << " " << key;
        }
        const engine::ValueDict* was = before->dictForKey("task12");
        const engine::ValueDict* now = after->dictForKey("task12");
        EXPECT_EQ(textOf(now, c.key), c.expected) << c.name;
        // The loop below walks the old keys only. An equal count is what rules out a key added by
        // the setter.
        ASSERT_EQ(now->count(), was->count()) << c.name;
        for (const std::string& key : was->allKeys()) {
            if (key != c.key) {
                EXPECT_EQ(printed(now->objectForKey(key)), printed(was->objectForKey(key))) << c.name << " " << key;
            }
        }
    }
}

TEST_F(TaskRecords, SettersOnAMissingTaskWriteNothing)
{
    DicManager* manager = start();
    const ino_t before = inodeOf(dataPath(DataFiles::kTasks));
    engine::LogCapture log;
    // Index 50 falls in a gap of the table, between records such as 12 and 94. Each of the four
    // setters must look the record up first, log once and return before it saves.
    manager->setTaskState(TaskStateOpened, 50);
    manager->setTaskRank(TaskRankS, 50);
    manager->setTaskLevel(1, 50);
    manager->setBestMatch(nullptr, 50);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kTasks)), before);
    EXPECT_EQ(log.count("no task 50"), 4u);
    EXPECT_EQ(manager->getNTaskByIndex(50), nullptr);
}

TEST_F(TaskRecords, PageIsOneUntilAPositivePageIsStored)
{
    // No stored page, 0 and a negative one all read as page 1; 4 and 21 come back as stored.
    const std::vector<std::pair<std::optional<int>, int>> cases = {
        {std::nullopt, 1}, {0, 1}, {-3, 1}, {4, 4}, {21, 21},
    };
    for (const auto& [stored, expected] : cases) {
        forgetEverything();
        std::filesystem::remove(SettingsStore::shared().filePath());
        if (stored) {
            // Left unflushed on purpose of the loop: the value lives in memory only, and the
            // reload in forgetEverything drops it before the next case.
            SettingsStore::shared().setInt(SettingsKeys::kPage, *stored);
        }
        EXPECT_EQ(store()->getPage(), expected);
    }
}

TEST_F(TaskRecords, NTaskIsASnapshotOfTheRecord)
{
    DicManager* manager = start();
    engine::RefPtr<NTask> task = manager->getNTaskByIndex(1);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getIndex()->getValue(), 1);
    EXPECT_EQ(task->getTitle()->getString(), "第1个任务");
    EXPECT_EQ(task->getState(), TaskStateComplete);
    EXPECT_EQ(task->getRank(), TaskRankA);
    EXPECT_EQ(task->getDialog()->count(), 3u);
    EXPECT_EQ(task->getBestMatch()->count(), 2u);
    EXPECT_EQ(task->getGrading()->count(), 1u);
    EXPECT_EQ(manager->getNTaskByIndex(2)->getGrading()->count(), 0u); // a record without "grading"

    // The record changes under the snapshot, which must keep the state and outfit it was made
    // with.
    manager->setTaskState(TaskStateTasking, 1);
    manager->setBestMatch(nullptr, 1);
    EXPECT_EQ(task->getState(), TaskStateComplete);
    EXPECT_EQ(task->getBestMatch()->count(), 2u);
    // Now the other direction: emptying the snapshot's containers must not reach the record. Only
    // the dialogue can show it, because the stored outfit was already emptied by the null above.
    task->getBestMatch()->removeAllObjects();
    task->getDialog()->removeAllObjects();
    EXPECT_EQ(manager->getNTaskByIndex(1)->getDialog()->count(), 3u);
}

TEST_F(TaskRecords, RevertToDictionaryThenInitGivesTheSameTask)
{
    engine::RefPtr<NTask> original = start()->getNTaskByIndex(1);
    ASSERT_NE(original, nullptr);
    engine::ValueDict* payload = original->revertToDictionary();
    // Nine entries, matching the nine getters compared below. A field added to NTask needs both a
    // new count here and a comparison of its own.
    EXPECT_EQ(payload->count(), 9u);
    // The payload carries the state as a number object, whereas the stored records hold it as
    // text.
    EXPECT_NE(payload->objectForKeyAs<engine::ValueInt>(TaskKeys::kState), nullptr);

    auto copy = engine::make<NTask>();
    ASSERT_EQ(copy->initWithDictionary(payload), copy.get());
    EXPECT_EQ(copy->getIndex()->getValue(), original->getIndex()->getValue());
    EXPECT_EQ(copy->getState(), original->getState());
    EXPECT_EQ(copy->getRank(), original->getRank());
    EXPECT_EQ(copy->getLevel()->getValue(), original->getLevel()->getValue());
    EXPECT_EQ(copy->getTopScore()->getValue(), original->getTopScore()->getValue());
    EXPECT_EQ(copy->getTitle()->getString(), original->getTitle()->getString());
    EXPECT_EQ(printed(copy->getDialog()), printed(original->getDialog()));
    EXPECT_EQ(printed(copy->getBestMatch()), printed(original->getBestMatch()));
    EXPECT_EQ(printed(copy->getGrading()), printed(original->getGrading()));
}

TEST_F(TaskRecords, BestMatchIsStoredAsACopyAndEmptyForNone)
{
    DicManager* manager = start();
    auto outfit = engine::make<engine::ValueDict>();
    // Two pieces go in and one is removed after the call. A store that kept the caller's object
    // would show 1 piece instead of 2.
    outfit->setObject(engine::ValueString::create("1055"), "toufa");
    outfit->setObject(engine::ValueString::create("2001"), "lianyiqun");
    manager->setBestMatch(outfit, 3);
    // The main screen goes on changing its own dictionary; the stored outfit must not follow.
    outfit->removeObjectForKey("lianyiqun");
    EXPECT_EQ(manager->getBestMatchAtIndex(3)->allKeys(), (std::vector<std::string>{"toufa", "lianyiqun"}));
    EXPECT_EQ(onDisk(DataFiles::kTasks)->dictForKey("task03")->dictForKey(TaskKeys::kBestMatch)->count(), 2u);

    manager->setBestMatch(nullptr, 3);
    // Null is stored as an empty dictionary, not as a missing key, so readers get an object with a
    // count of 0.
    ASSERT_NE(manager->getBestMatchAtIndex(3), nullptr);
    EXPECT_EQ(manager->getBestMatchAtIndex(3)->count(), 0u);
}

TEST_F(TaskRecords, TaskingCountsAcceptedTasksUntilTheyAreAppraised)
{
    DicManager* manager = start();
    // The start counted the pristine task in progress. Setting 0 gives the sums below a known
    // base: two accepted tasks make 2, and one appraised leaves 1.
    SettingsStore::shared().setInt(SettingsKeys::kTasking, 0);
    for (const int index : {3, 4}) {
        manager->setTaskState(TaskStateTasking, index); // accepted in the dialogue
        // Setting the state does not count the task; whoever accepts it must also make this call.
        manager->addOneTasking();
    }
    manager->setTaskState(TaskStateAppraising, 3); // submitted ...
    manager->setAppraisingTaskToAppraised();       // ... and the delay ran out
    EXPECT_EQ(manager->getTaskings(), 1);
    EXPECT_TRUE(manager->isTasking());

    manager->removeOneTasking();
    manager->removeOneTasking(); // once too often: the counter goes below 0 until the next start
    EXPECT_EQ(manager->getTaskings(), -1);
    // At -1 the answer is still no, so isTasking has to test for a count above 0 and not merely
    // for one that differs from 0.
    EXPECT_FALSE(manager->isTasking());
    SettingsStore::shared().reload();
    EXPECT_EQ(manager->getTaskings(), -1); // each change was flushed
}

TEST_F(TaskRecords, CountsOfTheTable)
{
    DicManager* manager = start();
    // taskCount and getTaskCount are not interchangeable: 13 records exist while the other gives
    // 101. An index below 101 can therefore have no record, as 50 does.
    EXPECT_EQ(manager->taskCount(), 13); // the records of the fixture's table
    EXPECT_EQ(manager->getTaskCount(), 101);
    EXPECT_EQ(manager->getPages(), 21);
}
