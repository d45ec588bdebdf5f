// What the store does with damaged files and data that breaks its assumptions: damaged files
// are kept aside and replaced by their pristine copies, a save killed half-way leaves a whole
// file, and bad ids or missing keys give none and a log line without writing anything.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "support/NestedPlist.h"

#include <cerrno>
#include <functional>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using DamagedData = DataStoreFixture;

using testsupport::nestedDicts;

TEST_F(DamagedData, DamagedTaskTableIsKeptAsideAndThePristineOneUsed)
{
    start();
    const std::string saved = readBytes(dataPath(DataFiles::kTasks));
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"cut off", saved.substr(0, saved.size() / 2)},
        {"not XML", "\x89PNG\r\n\x1a\n garbage"},
        {"empty", ""},
        {"no dict at the root", "<plist version=\"1.0\"><array/></plist>"},
        {"nested 100 levels", nestedDicts(100)},
        {"nested 65 levels", nestedDicts(65)},
    };
    for (const auto& [what, bytes] : damages) {
        forgetEverything();
        for (const std::string& old : filesStartingWith("tasks.plist.corrupt")) {
            std::filesystem::remove(dataPath(old));
        }
        writeBytes(dataPath(DataFiles::kTasks), bytes);
        engine::LogCapture log;

        DicManager* manager = start();

        const std::vector<std::string> aside = filesStartingWith("tasks.plist.corrupt-");
        ASSERT_EQ(aside.size(), 1u) << what;
        EXPECT_EQ(readBytes(dataPath(aside.front())), bytes) << what;
        EXPECT_EQ(log.count("tasks.plist is damaged"), 1u) << what;
        EXPECT_TRUE(log.contains(aside.front())) << what;
        EXPECT_EQ(manager->taskCount(), 13) << what; // the pristine table
        EXPECT_EQ(manager->getNTaskByIndex(2)->getState(), TaskStateTasking) << what;
        EXPECT_EQ(onDisk(DataFiles::kTasks)->count(), 13u) << what;
    }
}

TEST_F(DamagedData, DocumentNestedToTheLimitIsStillRead)
{
    start();
    writeBytes(dataPath(DataFiles::kAchievement), nestedDicts(64));
    engine::LogCapture log;
    engine::ValueDict* achievements = store()->loadDataFile(DataFiles::kAchievement);
    EXPECT_NE(achievements->dictForKey("k"), nullptr);
    EXPECT_TRUE(filesStartingWith("achievement.plist.corrupt").empty());
    EXPECT_FALSE(log.contains("damaged"));
}

TEST_F(DamagedData, MissingFileAfterTheCopyIsReadFromItsPristineAsset)
{
    start();
    std::filesystem::remove(dataPath(DataFiles::kNotSale));
    engine::LogCapture log;
    const auto pristine = engine::PlistReader::readFile(assetPath("defaultnotsale.plist"));
    ASSERT_TRUE(pristine.ok());
    EXPECT_EQ(store()->loadDataFile(DataFiles::kNotSale)->count(), pristine.dict->count());
    EXPECT_TRUE(log.contains("notsale.plist is missing; using the pristine copy in memory"));
    EXPECT_FALSE(std::filesystem::exists(dataPath(DataFiles::kNotSale))) << "copied again only at the next start";
}

// Interrupts the saves of the whole process: the first `limit` bytes of a save go through,
// then `stop` runs (fail the write, or end the process as a crash or power loss would).
class InterruptedSaves {
public:
    InterruptedSaves(std::size_t limit, std::function<ssize_t()> stop)
    {
        previous_ = engine::setDefaultWriteCallForTesting(
            [limit, stop, written = std::size_t(0)](int fd, const char* data, std::size_t size) mutable -> ssize_t {
                if (written >= limit) {
                    return stop();
                }
                const ssize_t n = ::write(fd, data, std::min(size, limit - written));
                written += n > 0 ? static_cast<std::size_t>(n) : 0;
                return n;
            });
    }
    ~InterruptedSaves() { engine::setDefaultWriteCallForTesting(std::move(previous_)); }

private:
    engine::WriteCall previous_;
};

TEST_F(DamagedData, SaveThatFailsAtAnyByteLeavesTheOldTable)
{
    // A change of level moves the key to the end of its record; do it once so that the two
    // contents differ in the level only.
    DicManager* manager = start();
    manager->setTaskLevel(0, 12);
    const std::string before = readBytes(dataPath(DataFiles::kTasks));
    manager->setTaskLevel(1, 12);
    const std::string after = readBytes(dataPath(DataFiles::kTasks));
    manager->setTaskLevel(0, 12);
    ASSERT_TRUE(readBytes(dataPath(DataFiles::kTasks)) == before);

    engine::LogCapture log;
    for (std::size_t offset = 0; offset < after.size(); ++offset) {
        InterruptedSaves failing(offset, [] {
            errno = EIO;
            return ssize_t(-1);
        });
        manager->setTaskLevel(1, 12);
        ASSERT_TRUE(readBytes(dataPath(DataFiles::kTasks)) == before) << "failed at byte " << offset;
        ASSERT_EQ(filesStartingWith("tasks.plist.tmp-").size(), 0u) << "a temporary file stayed, byte " << offset;
        manager->getTaskDictionaryAtIndex(12)->setObject(engine::ValueString::create("0"), TaskKeys::kLevel);
    }
    EXPECT_EQ(log.count("cannot save tasks.plist"), after.size());
    // The tree in memory is whole: the next save that goes through writes all of it.
    manager->setTaskLevel(1, 12);
    EXPECT_TRUE(readBytes(dataPath(DataFiles::kTasks)) == after);
}

TEST_F(DamagedData, ProcessDyingDuringASaveLeavesTheOldTable)
{
    DicManager* manager = start();
    const std::string before = readBytes(dataPath(DataFiles::kTasks));
    // The process ends at a spread of moments inside the write; the one at the full size dies
    // after the last byte, before the file is flushed and renamed into place.
    for (std::size_t offset = 0; offset <= before.size(); offset += before.size() / 40) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InterruptedSaves dying(offset, [] {
                ::_exit(0);
                return ssize_t(-1);
            });
            manager->setTaskLevel(1, 12);
            ::_exit(1); // the save went through: not what this test asks for
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "byte " << offset;
        EXPECT_TRUE(readBytes(dataPath(DataFiles::kTasks)) == before) << "died at byte " << offset;
    }
    // The only trace of the deaths: the unfinished temporary files beside the table.
    EXPECT_FALSE(filesStartingWith("tasks.plist.tmp-").empty());
    EXPECT_EQ(restart()->getTaskDictionaryAtIndex(12)->stringForKey(TaskKeys::kLevel)->getString(), "0");
}

TEST_F(DamagedData, BadIdsGiveNoneALogLineAndNoWrite)
{
    DicManager* manager = start();
    const ino_t clothes = inodeOf(dataPath(DataFiles::kClothes));
    const ino_t owned = inodeOf(dataPath(DataFiles::kClothesBuyed));
    for (const std::string id : {"", "0001", "9001", "abc", "-4201", " 4201"}) {
        engine::LogCapture log;
        EXPECT_EQ(manager->getFilesDicByFileName(id), nullptr) << "[" << id << "]";
        EXPECT_EQ(manager->getFileDicByFileName(id), nullptr) << "[" << id << "]";
        EXPECT_EQ(manager->getPriceByFileName(id), nullptr) << "[" << id << "]";
        EXPECT_FALSE(manager->hasClotheBuyed(id)) << "[" << id << "]";
        manager->setClotheBuyed(id);
        manager->setClotheName(id, "x", "price");
        EXPECT_EQ(log.count("is not a clothes id"), 6u) << "[" << id << "]";
    }
    // An id of a real category that the catalogue does not hold.
    engine::LogCapture log;
    manager->setClotheBuyed("4999");
    EXPECT_TRUE(log.contains("4999"));
    EXPECT_EQ(manager->getBuyedArrayByClothesType(4)->count(), 1u);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothes)), clothes);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothesBuyed)), owned);
    EXPECT_EQ(manager->getFilesDicAtKeyArrayIndex(8), nullptr);
    EXPECT_EQ(manager->getFilesDicAtKeyArrayIndex(-1), nullptr);
    EXPECT_EQ(manager->getFileNamesWithPriceAescAtKeyArrayIndex(8), nullptr);
}

TEST_F(DamagedData, CatalogueWithoutTopsIsNotUpdated)
{
    writeBytes(assetPath("defaultclothes.plist"),
               "<plist version=\"1.0\"><dict><key>toufa</key><dict><key>1055</key><dict>"
               "<key>price</key><string>0</string><key>hasbuy</key><string>YES</string></dict></dict></dict></plist>");
    engine::LogCapture log;
    DicManager* manager = start();
    EXPECT_EQ(log.count("has no \"shangyin\""), 1u);
    EXPECT_EQ(manager->getFileDicByFileName("4201"), nullptr);
    EXPECT_EQ(readBytes(dataPath(DataFiles::kClothes)), readBytes(assetPath("defaultclothes.plist")));
    EXPECT_EQ(manager->getFilesDicByFileName("4001"), nullptr);
    EXPECT_EQ(manager->getFileNamesWithPriceAescAtKeyArrayIndex(3), nullptr);
}

TEST_F(DamagedData, TaskTableWithoutLineNineOfTask94IsNotRewritten)
{
    const std::string pristine = readBytes(assetPath("defaulttasks.plist"));
    struct Case {
        const char* what;
        std::string tasks;
    };
    // Task 94 renamed away, and task 94 with its dialogue cut to eight lines.
    std::string renamed = pristine;
    renamed.replace(renamed.find("<key>task94</key>"), 17, "<key>task95</key>");
    std::string shortDialog = pristine;
    for (int line = 9; line <= 10; ++line) {
        const std::string content = "<string>任务94的第" + std::to_string(line) + "句话。</string>";
        const std::size_t at = shortDialog.find(content);
        const std::size_t open = shortDialog.rfind("<dict>", at);
        const std::size_t close = shortDialog.find("</dict>", at) + 7;
        shortDialog.erase(open, close - open);
    }
    for (const Case& c : {Case{"no task94", renamed}, Case{"eight lines", shortDialog}}) {
        forgetEverything();
        std::filesystem::remove_all(data_);
        writeBytes(assetPath("defaulttasks.plist"), c.tasks);
        engine::LogCapture log;
        start();
        EXPECT_EQ(log.count("task94 has no dialogue line 9"), 1u) << c.what;
        EXPECT_EQ(readBytes(dataPath(DataFiles::kTasks)), c.tasks) << c.what; // never written
    }
}

TEST_F(DamagedData, RecordsWithoutStateAreSkipped)
{
    start();
    engine::ValueDict* tasks = store()->getAllTaskDictionary();
    tasks->dictForKey("task03")->removeObjectForKey(TaskKeys::kState);
    tasks->setObject(engine::ValueString::create("not a record"), "task04");
    writeToFile(tasks, DataFiles::kTasks, true);
    engine::LogCapture log;

    DicManager* manager = restart();

    EXPECT_EQ(manager->getTaskings(), 1); // task02 still counts
    EXPECT_GE(log.count("task03 has no \"state\""), 1u);
    EXPECT_GE(log.count("task04 has no \"state\""), 1u);
    EXPECT_EQ(manager->getNTaskByIndex(3), nullptr);
    EXPECT_EQ(manager->getNTaskByIndex(4), nullptr);
    EXPECT_NE(manager->getNTaskByIndex(2), nullptr);
}

TEST_F(DamagedData, EntryWithoutHasbuyIsNotOwned)
{
    start();
    store()->getFileDicByFileName("4001")->removeObjectForKey(ClothesKeys::kHasBuy);
    engine::LogCapture log;
    EXPECT_FALSE(store()->hasClotheBuyed("4001"));
    EXPECT_EQ(log.count("4001 has no \"hasbuy\""), 1u);
}
