// What the store does with damaged files and data that breaks its assumptions: damaged files
// are kept aside and replaced by their pristine copies, a save killed half-way leaves a whole
// file, and bad ids or missing keys give none and a log line without writing anything.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "platform/base/Log.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using DamagedData = DataStoreFixture;

namespace {

std::string nestedDicts(int depth)
{
    std::string xml = "<plist version=\"1.0\">";
    for (int i = 0; i < depth; ++i) xml += "<dict><key>k</key>";
    xml += "<string>x</string>";
    for (int i = 0; i < depth; ++i) xml += "</dict>";
    return xml + "</plist>";
}

} // namespace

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
        EXPECT_EQ(manager->taskCount(), 13) << what;   // the pristine table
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

TEST_F(DamagedData, MissingFileAfterTheCopyStartsEmpty)
{
    start();
    std::filesystem::remove(dataPath(DataFiles::kNotSale));
    engine::LogCapture log;
    EXPECT_EQ(store()->loadDataFile(DataFiles::kNotSale)->count(), 0u);
    EXPECT_TRUE(log.contains("notsale.plist is missing"));
}

TEST_F(DamagedData, SaveKilledAtAnyMomentLeavesTheOldOrTheNewTable)
{
    // A child process saves the task table over and over, alternating two contents, and is
    // killed at some moment of it. Whenever that is, the file must read as one of the two.
    DicManager* manager = start();
    engine::ValueDict* tasks = manager->getAllTaskDictionary();
    // A bigger table, so that a kill often lands inside a save.
    for (int i = 200; i < 1200; ++i) {
        tasks->setObject(tasks->dictForKey("task94"), "task" + std::to_string(i));
    }
    writeToFile(tasks, DataFiles::kTasks, true);

    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                manager->setTaskLevel(n % 2, 12);
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 1500));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        engine::PlistResult onFile = engine::PlistReader::readFile(dataPath(DataFiles::kTasks));
        ASSERT_TRUE(onFile.ok()) << "round " << round << ": " << onFile.message;
        EXPECT_EQ(onFile.dict->count(), tasks->count());
        const engine::ValueString* level = onFile.dict->dictForKey("task12")->stringForKey(TaskKeys::kLevel);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->getString() == "0" || level->getString() == "1") << level->getString();
    }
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
        EXPECT_EQ(readBytes(dataPath(DataFiles::kTasks)), c.tasks) << c.what;   // never written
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

    EXPECT_EQ(manager->getTaskings(), 1);   // task02 still counts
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
