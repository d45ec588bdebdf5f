// What the store mends at a start: ownership that an interrupted save left in one of its two
// records, a data file whose first-run copy failed, a damaged file with a previous generation
// beside it, something that is not a file under a data file's name, and the temporary files of
// saves that a crash cut short.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

using Recovery = DataStoreFixture;

namespace {

std::set<std::string> listed(const engine::ValueDict* record)
{
    std::set<std::string> ids;
    if (const auto* list = record ? record->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray) : nullptr) {
        for (const engine::RefPtr<engine::Ref>& id : *list) {
            ids.insert(dynamic_cast<const engine::ValueString*>(id.get())->getString());
        }
    }
    return ids;
}

bool ownedInCatalogue(const engine::ValueDict* catalogue, const std::string& id)
{
    const engine::ValueDict* category = catalogue->dictForKey(ClothesKeys::kCategoryIds[std::size_t(id[0] - '1')]);
    const engine::ValueDict* entry = category ? category->dictForKey(id) : nullptr;
    const engine::ValueString* hasBuy = entry ? entry->stringForKey(ClothesKeys::kHasBuy) : nullptr;
    return hasBuy && hasBuy->getString() == ClothesKeys::kYes;
}

// Fails the calls of the file seam that concern `name`, with `error`, while it lives.
class RefusedFile {
public:
    RefusedFile(std::string name, int error)
    {
        previous_ = engine::setFileCallHookForTesting([name, error](engine::FileCall, const std::string& path) {
            if (path.find("/" + name) == std::string::npos) {
                return true;
            }
            errno = error;
            return false;
        });
    }
    ~RefusedFile() { engine::setFileCallHookForTesting(std::move(previous_)); }

private:
    engine::FileCallHook previous_;
};

} // namespace

TEST_F(Recovery, OwnershipInOneRecordOnlyIsMadeWholeAtTheNextStart)
{
    DicManager* manager = start();
    // What a crash between the two saves of a purchase leaves, each way round: 2001 marked in
    // the catalogue only, 3001 listed only.
    manager->setClotheName("2001", ClothesKeys::kYes, ClothesKeys::kHasBuy);
    engine::ValueDict* record = manager->getHasBuyedDictionary();
    record->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray)
        ->addObject(engine::ValueString::create("3001"));
    writeToFile(record, DataFiles::kClothesBuyed, true);

    engine::LogCapture log;
    manager = restart();
    EXPECT_EQ(log.count("ownership mended"), 1u);
    for (const char* id : {"1055", "4001", "2001", "3001"}) {
        EXPECT_TRUE(ownedInCatalogue(onDisk(DataFiles::kClothes), id)) << id;
        EXPECT_TRUE(manager->hasClotheBuyed(id)) << id;
    }
    EXPECT_EQ(listed(onDisk(DataFiles::kClothesBuyed)), (std::set<std::string>{"1055", "4001", "2001", "3001"}));
    EXPECT_EQ(manager->getBuyedArrayByClothesType(2)->count(), 1u) << "the picker shows 2001";

    // Mended once: the next start finds nothing to do and writes neither record.
    const ino_t catalogue = inodeOf(dataPath(DataFiles::kClothes));
    const ino_t list = inodeOf(dataPath(DataFiles::kClothesBuyed));
    engine::LogCapture later;
    restart();
    EXPECT_FALSE(later.contains("ownership mended"));
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothes)), catalogue);
    EXPECT_EQ(inodeOf(dataPath(DataFiles::kClothesBuyed)), list);
}

TEST_F(Recovery, AFirstRunCopyThatFailsLeavesNothingAndIsMadeAtTheNextStart)
{
    DicManager* manager = nullptr;
    {
        const RefusedFile full(DataFiles::kClothes, ENOSPC);
        engine::LogCapture log;
        manager = start();
        EXPECT_TRUE(log.contains("cannot copy defaultclothes.plist"));
        EXPECT_TRUE(filesStartingWith(DataFiles::kClothes).empty()) << "no file, not even a temporary one";
        // Played from the pristine catalogue in memory: the starting wardrobe is there.
        EXPECT_TRUE(manager->hasClotheBuyed("1055"));
        EXPECT_NE(manager->getFileDicByFileName("2003"), nullptr);
    }
    manager = restart();
    EXPECT_TRUE(ownedInCatalogue(onDisk(DataFiles::kClothes), "1055"));
    EXPECT_EQ(onDisk(DataFiles::kClothes)->count(), 8u);
}

TEST_F(Recovery, ADamagedFileIsReadFromItsPreviousGenerationElseFromThePristineOne)
{
    struct Case {
        const char* what;
        const char* previous; // the bytes of "clothes.plist.bak", or none
        bool fromPrevious;
    };
    const Case cases[] = {
        {"a whole previous generation", nullptr, true},
        {"a damaged previous generation", "<plist><dict>", false},
        {"no previous generation", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : std::filesystem::directory_iterator(data_)) {
            std::filesystem::remove(entry.path());
        }
        DicManager* manager = restart();
        manager->setClotheName("2002", ClothesKeys::kYes, ClothesKeys::kHasBuy); // kept by the .bak
        manager->setClotheName("2001", ClothesKeys::kYes, ClothesKeys::kHasBuy); // the last change, lost
        if (c.previous && *c.previous) {
            writeBytes(dataPath("clothes.plist.bak"), c.previous);
        } else if (c.previous) {
            std::filesystem::remove(dataPath("clothes.plist.bak"));
        }
        writeBytes(dataPath(DataFiles::kClothes), "<plist><dict><key>1");

        engine::LogCapture log;
        manager = restart();
        EXPECT_EQ(filesStartingWith("clothes.plist.corrupt-").size(), 1u) << "the damaged file is kept";
        EXPECT_EQ(log.contains("using its previous generation clothes.plist.bak"), c.fromPrevious);
        EXPECT_EQ(ownedInCatalogue(onDisk(DataFiles::kClothes), "2002"), c.fromPrevious);
        EXPECT_TRUE(manager->hasClotheBuyed("1055"));
    }
}

// A data file gone after it was saved (its damaged copy moved aside when the disk was too full
// to put the previous generation back, or removed by hand) comes back as the player left it.
TEST_F(Recovery, ADataFileGoneAfterItsFirstSaveComesBackFromItsPreviousGeneration)
{
    DicManager* manager = start();
    manager->setClotheName("2002", ClothesKeys::kYes, ClothesKeys::kHasBuy); // kept by the .bak
    manager->setClotheName("2001", ClothesKeys::kYes, ClothesKeys::kHasBuy);
    std::filesystem::remove(dataPath(DataFiles::kClothes));
    {
        engine::LogCapture log;
        EXPECT_TRUE(ownedInCatalogue(manager->loadDataFile(DataFiles::kClothes), "2002")) << "while the game runs";
        EXPECT_TRUE(log.contains("clothes.plist is missing; using its previous generation"));
    }
    engine::LogCapture log;
    manager = restart();
    EXPECT_TRUE(log.contains("clothes.plist is missing; put back from its previous generation clothes.plist.bak"));
    EXPECT_TRUE(ownedInCatalogue(onDisk(DataFiles::kClothes), "2002"));
    EXPECT_TRUE(manager->hasClotheBuyed("2002"));
}

TEST_F(Recovery, SomethingThatIsNotAFileUnderADataFilesNameIsDamagedAndNeverWaitedOn)
{
    start();
    // A named pipe nobody writes to would hold an open for reading until the end of time.
    std::filesystem::remove(dataPath(DataFiles::kTasks));
    ASSERT_EQ(::mkfifo(dataPath(DataFiles::kTasks).c_str(), 0644), 0);
    std::filesystem::remove(dataPath(DataFiles::kGrading));
    std::filesystem::create_directory(dataPath(DataFiles::kGrading));
    ::alarm(20); // a start that waits on the pipe ends the test program instead of hanging it
    engine::LogCapture log;
    DicManager* manager = restart();
    ::alarm(0);
    EXPECT_TRUE(log.contains("tasks.plist is damaged (it is not a regular file)"));
    EXPECT_EQ(manager->taskCount(), 13);
    EXPECT_TRUE(std::filesystem::is_regular_file(dataPath(DataFiles::kTasks)));
    EXPECT_EQ(filesStartingWith("tasks.plist.corrupt-").size(), 1u);
    EXPECT_GT(manager->getAllGradingDictionary()->count(), 0u);
    EXPECT_EQ(filesStartingWith("grading.plist.corrupt-").size(), 1u);
}

TEST_F(Recovery, TemporaryFilesOfInterruptedSavesAreClearedAtTheStart)
{
    const std::string left = dataPath("tasks.plist.tmp-Ab12Cd");
    writeBytes(left, std::string(4096, 'x'));
    const timespec before[2] = {{engine::processStartTime() - 3600, 0}, {engine::processStartTime() - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, left.c_str(), before, 0), 0);
    engine::LogCapture log;
    start();
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(log.contains("removed 1 temporary files left by interrupted saves"));
}
