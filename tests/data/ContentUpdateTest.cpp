// The content update that every start runs: the twelve T-shirts and the refreshed grading
// tables for catalogues that lack them, and the rewritten dialogue line of task 94.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"

#include <cstring>

using ContentUpdate = DataStoreFixture;

namespace {

constexpr const char* kLineNine = "蓝蓝带大喵去了学校。";

// Any missing step on the way to the text gives "(none)", so a broken table shows up as a failed
// comparison and not as a crash. Index 8 is the ninth line.
std::string lineNineOf(const engine::ValueDict& tasks)
{
    const engine::ValueDict* record = tasks.dictForKey("task94");
    const auto* dialog = record ? record->objectForKeyAs<engine::ValueArray>(TaskKeys::kDialog) : nullptr;
    const auto* line = dialog ? dialog->objectAtIndexAs<engine::ValueDict>(8) : nullptr;
    const engine::ValueString* content = line ? line->stringForKey(TaskKeys::kLineContent) : nullptr;
    return content ? content->getString() : "(none)";
}

} // namespace

TEST_F(ContentUpdate, CatalogueWithoutTheTshirtsGainsTwelveAndTheNewGradingTables)
{
    // An earlier player: the own files are there, the grading tables predate the T-shirts.
    for (const char* name : DataFiles::kAll) {
        // The files are put in place before the first start, so the store meets them as a player's
        // own and does not have to create them.
        std::filesystem::copy_file(assetPath(std::string("default") + name), dataPath(name));
    }
    // Replaces the copy just made by a table with a single empty task, so that it differs from the
    // shipped one and a refresh can be noticed.
    writeBytes(dataPath(DataFiles::kGrading), "<plist version=\"1.0\"><dict><key>task01</key><dict/></dict></plist>");

    start();

    // Read from disk to prove that the added items were saved, not just put into the tree in
    // memory.
    engine::RefPtr<engine::ValueDict> catalogue = onDisk(DataFiles::kClothes);
    const engine::ValueDict* tops = catalogue->dictForKey("shangyin");
    ASSERT_NE(tops, nullptr);
    // The exact set of keys, in the order in which they are read back; a missing or an extra key
    // fails.
    const std::vector<std::string> fields = {"desPosition", "description", "hasbuy",      "parts",
                                             "position",    "price",       "requirement", "scale"};
    for (int i = 0; i < 12; ++i) {
        const std::string id = std::to_string(4201 + i);
        const engine::ValueDict* entry = tops->dictForKey(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->allKeys(), fields) << id;
        const auto field = [entry](const char* key) { return entry->stringForKey(key)->getString(); };
        EXPECT_EQ(field("desPosition"), "289,360") << id;
        EXPECT_EQ(field("hasbuy"), "NO") << id;
        EXPECT_EQ(field("parts"), "1") << id;
        EXPECT_EQ(field("position"), "331,229") << id;
        // The first seven, 4201 to 4207, are gifts with the price that stands for not for sale;
        // the last five, 4208 to 4212, cost 50000.
        EXPECT_EQ(field("price"), i < 7 ? "9999999" : "50000") << id;
        EXPECT_EQ(field("requirement"), "") << id;
        EXPECT_EQ(field("scale"), "1.0") << id;
        EXPECT_FALSE(field("description").empty()) << id;
    }
    // Compared byte for byte: the table is replaced by the shipped one, not merged with the old
    // one.
    EXPECT_EQ(readBytes(dataPath(DataFiles::kGrading)), readBytes(assetPath("defaultgrading.plist")));
    // The ownership record was saved with the catalogue; none of the T-shirts is owned.
    EXPECT_EQ(onDisk(DataFiles::kClothesBuyed)->objectForKeyAs<engine::ValueArray>("buyedArray")->count(), 2u);
}

TEST_F(ContentUpdate, TheNextStartAddsNothingAndCopiesNothing)
{
    // The first start makes the files and adds the T-shirts, so the state to compare with is taken
    // after it.
    start();
    const std::string catalogue = readBytes(dataPath(DataFiles::kClothes));
    // A save writes a temporary file and renames it into place, which gives the file a new inode
    // even when the bytes are the same. An unchanged inode therefore shows that nothing was
    // written. The task table is not checked here, because its line nine is rewritten at every
    // start.
    const ino_t clothes = inodeOf(dataPath(DataFiles::kClothes));
    const ino_t grading = inodeOf(dataPath(DataFiles::kGrading));
    const ino_t owned = inodeOf(dataPath(DataFiles::kClothesBuyed));

    restart();

    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothes)), clothes);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kGrading)), grading);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothesBuyed)), owned);
    EXPECT_EQ(readBytes(dataPath(DataFiles::kClothes)), catalogue);
}

TEST_F(ContentUpdate, OnlyTheFirstTshirtIsLookedFor)
{
    start();
    engine::ValueDict* catalogue = store()->getClothesDictionary();
    engine::ValueDict* tops = catalogue->dictForKey("shangyin");
    // Leaves 4201 alone in place. Its presence is taken as the sign that the update has been done,
    // so the other eleven must stay missing.
    for (int id = 4202; id <= 4212; ++id) {
        tops->removeObjectForKey(std::to_string(id));
    }
    // Has to be saved, since the restart reads the catalogue from disk and would otherwise bring
    // the removed items back.
    writeToFile(catalogue, DataFiles::kClothes, true);
    const std::string before = readBytes(dataPath(DataFiles::kClothes));

    DicManager* manager = restart();

    EXPECT_EQ(readBytes(dataPath(DataFiles::kClothes)), before);
    EXPECT_EQ(manager->getFileDicByFileName("4205"), nullptr);
}

TEST_F(ContentUpdate, LineNineOfTask94IsRewrittenAtEveryStart)
{
    DicManager* manager = start();
    // Checked both in memory and on disk, because the rewrite has to reach the running game and
    // the saved file.
    EXPECT_EQ(lineNineOf(*manager->getAllTaskDictionary()), kLineNine);
    EXPECT_EQ(lineNineOf(*onDisk(DataFiles::kTasks)), kLineNine);

    const std::string tasks = readBytes(dataPath(DataFiles::kTasks));
    const std::string::size_type at = tasks.find(kLineNine);
    ASSERT_NE(at, std::string::npos);
    // Puts another sentence in the file behind the store's back. Positions are in bytes, and
    // strlen counts the bytes of the UTF-8 text, so exactly the old sentence is cut out.
    writeBytes(dataPath(DataFiles::kTasks),
               tasks.substr(0, at) + "别的话。" + tasks.substr(at + std::strlen(kLineNine)));

    // The pointer is replaced by the one restart() returns, so the checks look at the newly loaded
    // table.
    manager = restart();
    EXPECT_EQ(lineNineOf(*manager->getAllTaskDictionary()), kLineNine);
    EXPECT_EQ(lineNineOf(*onDisk(DataFiles::kTasks)), kLineNine);
}
