// Crashes and failed saves at every file call of what the game writes: the first run, a start
// that grants the daily T-shirt, an ownership change paid for with coins, a flush of the
// settings, the content update of an earlier player's files, and a diary award of coins and one
// of clothes. Each call N of the piece of work is, in turn, failed (a full disk) or the end of
// the process (a crash, a power cut); the game is then started again as the player would, and
// nothing the player had or was given may be lost, nothing may be given twice, every file must
// read back, and the two records of ownership must agree, each listing an item once. The work
// runs in a child process, so that each N starts from the same files and the real start-up, main
// screen and data store are what is interrupted.
#include "DressingFixture.h"

#include "data/AchieveMentType.h"
#include "data/DataFileKeys.h"
#include "diary/DiaryLayer.h"
#include "diary/DiaryTables.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace dressingtest;

namespace {

namespace fs = std::filesystem;

enum class Fault { None, Fail, Die };

// Counts the calls of the file seam; the one numbered `at` (from 0) fails or ends the process.
class FaultAtCall {
public:
    FaultAtCall(Fault fault, int at)
    {
        previous_ = engine::setFileCallHookForTesting([this, fault, at](engine::FileCall, const std::string&) {
            if (count_++ != at || fault == Fault::None) {
                return true;
            }
            if (fault == Fault::Die) {
                ::_exit(0);
            }
            errno = ENOSPC;
            return false;
        });
    }
    ~FaultAtCall() { engine::setFileCallHookForTesting(std::move(previous_)); }
    int count() const { return count_; }

private:
    engine::FileCallHook previous_;
    int count_ = 0;
};

// Ownership as the two files on disk record it.
struct Owned {
    std::set<std::string> inCatalogue;
    std::set<std::string> inList;
    std::size_t listed = 0; // the list's length, an item listed twice counted twice
};

} // namespace

class CrashSweep : public DressingFixture {
protected:
    struct Scenario {
        const char* name;
        std::function<void()> prepare; // the files before the work, made without faults
        std::function<void()> work;    // what a fault interrupts, in the child
        std::function<void()> check;   // after the next start
    };

    void SetUp() override
    {
        DressingFixture::SetUp();
        // The small pristine files of the data tests: a start costs less than with the game's.
        for (const auto& entry : fs::directory_iterator(std::string(VESTIRO_TEST_DATA) + "/data")) {
            fs::copy_file(entry.path(), assetPath(entry.path().filename().string()),
                          fs::copy_options::overwrite_existing);
        }
    }

    // Nothing in the writable directory, nothing in memory: a new installation.
    void newInstallation()
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        for (const auto& entry : fs::directory_iterator(writablePath())) {
            fs::remove_all(entry.path());
        }
        settings().reload();
    }

    // A start of the game as the player sees it: the data store's start-up, then the main screen.
    void startGame()
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        settings().reload();
        store()->manageData();
        showMainScreen();
    }

    Owned ownedOnDisk() const
    {
        Owned owned;
        const engine::PlistResult catalogue = engine::PlistReader::readFile(writablePath() + DataFiles::kClothes);
        const engine::PlistResult record = engine::PlistReader::readFile(writablePath() + DataFiles::kClothesBuyed);
        for (const engine::ValueDict::Entry& category : *catalogue.dict) {
            for (const engine::ValueDict::Entry& item : *dynamic_cast<const engine::ValueDict*>(category.value.get())) {
                const auto* entry = dynamic_cast<const engine::ValueDict*>(item.value.get());
                const engine::ValueString* hasBuy = entry ? entry->stringForKey(ClothesKeys::kHasBuy) : nullptr;
                if (hasBuy && hasBuy->getString() == ClothesKeys::kYes) {
                    owned.inCatalogue.insert(item.key);
                }
            }
        }
        if (const auto* list = record.dict->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray)) {
            for (const engine::RefPtr<engine::Ref>& id : *list) {
                owned.inList.insert(dynamic_cast<const engine::ValueString*>(id.get())->getString());
                ++owned.listed;
            }
        }
        return owned;
    }

    static bool owns(const Owned& owned, const std::string& id) { return owned.inCatalogue.count(id) != 0; }

    // The number of file calls the work makes when nothing goes wrong.
    int callsOf(const Scenario& scenario)
    {
        newInstallation();
        scenario.prepare();
        const FaultAtCall counting(Fault::None, -1);
        scenario.work();
        return counting.count();
    }

    void sweep(const Scenario& scenario)
    {
        const int calls = callsOf(scenario);
        ASSERT_GT(calls, 0) << scenario.name << " writes nothing";
        for (const Fault fault : {Fault::Die, Fault::Fail}) {
            for (int at = 0; at < calls; ++at) {
                SCOPED_TRACE(std::string(scenario.name) + (fault == Fault::Die ? ": died" : ": failed") +
                             " at file call " + std::to_string(at) + " of " + std::to_string(calls));
                newInstallation();
                scenario.prepare();
                ownedBefore_ = ownedOnDisk();
                moneyBefore_ = settings().getString(SettingsKeys::kMoney);
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    {
                        const FaultAtCall faulty(fault, at);
                        scenario.work();
                    }
                    // A failed save is followed by the rest of the session: the program flushes the
                    // settings once more when it quits.
                    settings().flush();
                    ::_exit(0);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not end as planned";

                engine::LogCapture log;
                startGame();
                EXPECT_FALSE(log.contains("damaged")) << "a file did not read back";
                EXPECT_FALSE(log.contains("not a settings file"));
                const Owned owned = ownedOnDisk();
                EXPECT_EQ(owned.inCatalogue, owned.inList) << "the two records of ownership disagree";
                EXPECT_EQ(owned.listed, owned.inList.size()) << "an item listed twice";
                for (const std::string& id : ownedBefore_.inCatalogue) {
                    EXPECT_TRUE(owns(owned, id)) << id << " was owned and is lost";
                }
                scenario.check();
                if (HasFailure()) {
                    return; // one broken N says enough; the others would repeat it
                }
            }
        }
    }

    // The daily T-shirt of day `days` is owned, the next one is not, and the streak says `days`.
    void expectStreak(int days, int dayOfYear)
    {
        const Owned owned = ownedOnDisk();
        EXPECT_TRUE(owns(owned, std::to_string(4200 + days))) << "the day's T-shirt";
        EXPECT_FALSE(owns(owned, std::to_string(4201 + days))) << "the next day's T-shirt, given early";
        EXPECT_EQ(settings().getInt(SettingsKeys::kTshirtDays), days);
        EXPECT_EQ(settings().getInt(SettingsKeys::kLogonDate), dayOfYear);
    }

    // The diary as the running screen, turned to the page of `entry`.
    DiaryLayer* showDiaryAt(int entry)
    {
        engine::Scene* scene = DiaryLayer::scene();
        engine::Director::shared().replaceScene(scene);
        runFrames(1);
        DiaryLayer* diary = nullptr;
        for (const auto& child : scene->getChildren()) {
            diary = diary ? diary : dynamic_cast<DiaryLayer*>(child.get());
        }
        EXPECT_TRUE(diary) << "the diary's scene holds no diary";
        for (int page = 1; diary && page <= (entry - 1) / DiaryLayer::kRows; ++page) {
            diary->nextpage();
        }
        return diary;
    }
    // What a tap on the entry's award badge does; the diary shows the entry's page.
    static void takeAward(DiaryLayer* diary, int entry)
    {
        if (diary) {
            diary->getAward(diary->getAwardBadge((entry - 1) % DiaryLayer::kRows));
        }
    }
    // The entry reached and the diary open at its page, the player about to take its award.
    void offerAward(int entry)
    {
        startGame();
        store()->setAchieveMentType(AchieveMentTypeReached, entry);
        diary_ = showDiaryAt(entry);
    }

    Owned ownedBefore_;
    std::string moneyBefore_;
    DiaryLayer* diary_ = nullptr; // held by the running scene
};

TEST_F(CrashSweep, TheFirstRunAndItsDailyTshirt)
{
    setToday("2026-03-10 10:00");
    const int today = engine::LocalClock::shared().dayOfYear();
    sweep({"first run", [] {}, [this] { startGame(); },
           [&] {
               expectStreak(1, today);
               EXPECT_EQ(settings().getString(SettingsKeys::kMoney), "200");
               EXPECT_TRUE(owns(ownedOnDisk(), "1055")) << "the starting wardrobe";
           }});
}

TEST_F(CrashSweep, AStartThatGrantsTheNextDaysTshirt)
{
    sweep({"second day",
           [this] {
               setToday("2026-03-10 10:00");
               startGame();
               store()->addMoney("300");
               setToday("2026-03-11 10:00");
           },
           [this] { startGame(); },
           [&] {
               expectStreak(2, engine::LocalClock::shared().dayOfYear());
               EXPECT_EQ(settings().getString(SettingsKeys::kMoney), "500");
           }});
}

TEST_F(CrashSweep, AnItemPaidForWithCoins)
{
    // What the wardrobe does: the item first, then the coins, so that a crash between the two
    // leaves the player the item and her coins rather than neither.
    const std::string price = "150";
    sweep({"purchase",
           [this] {
               startGame();
               store()->addMoney("800"); // 1000
           },
           [this, price] {
               store()->setClotheBuyed("2001");
               store()->addMoney("-" + price);
           },
           [&] {
               const std::string money = settings().getString(SettingsKeys::kMoney);
               EXPECT_TRUE(money == "1000" || money == "850") << money;
               if (money == "850") {
                   EXPECT_TRUE(owns(ownedOnDisk(), "2001")) << "paid for and not given";
               }
           }});
}

TEST_F(CrashSweep, AFlushOfSeveralSettings)
{
    sweep({"settings flush", [this] { startGame(); },
           [this] {
               settings().setBool(SettingsKeys::kCloseAudio, true);
               settings().setInt(SettingsKeys::kPage, 7);
               settings().setString(SettingsKeys::kMoney, "4321");
               settings().flush();
           },
           [&] {
               // Old or new as a whole: one file, replaced in one rename.
               const bool changed = settings().getString(SettingsKeys::kMoney) == "4321";
               if (!changed) {
                   EXPECT_EQ(settings().getString(SettingsKeys::kMoney), moneyBefore_);
               }
               EXPECT_EQ(settings().getBool(SettingsKeys::kCloseAudio), changed);
               EXPECT_EQ(settings().getInt(SettingsKeys::kPage), changed ? 7 : 0);
           }});
}

TEST_F(CrashSweep, TheContentUpdateOfAnEarlierPlayersFiles)
{
    // An earlier release's files: a catalogue without the T-shirts and older grading tables.
    const std::string oldGrading = "<plist version=\"1.0\"><dict><key>task01</key><dict/></dict></plist>";
    sweep({"content update",
           [this, oldGrading] {
               startGame();
               engine::ValueDict* tops = store()->getClothesDictionary()->dictForKey(ClothesKeys::kTops);
               for (int id = 4201; id <= 4212; ++id) {
                   tops->removeObjectForKey(std::to_string(id));
               }
               engine::ValueDict* record = store()->getHasBuyedDictionary();
               record->setObject(engine::ValueArray::create(), ClothesKeys::kBuyedArray);
               store()->saveDictionary();
               store()->reconcileOwnership();
               TempFolder::write(writablePath() + DataFiles::kGrading, oldGrading);
               DicManager::resetForTesting();
               settings().reload();
           },
           [this] { store()->manageData(); },
           [&] {
               EXPECT_NE(store()->getFileDicByFileName("4212"), nullptr);
               EXPECT_EQ(TempFolder::read(writablePath() + DataFiles::kGrading),
                         TempFolder::read(assetPath("defaultgrading.plist")))
                   << "the grading tables that grade the T-shirts";
           }});
}

// The coins' record ("paid") and the balance go to disk in one flush of the settings: after any
// crash the award is either taken, coins and record together, or still to take; taking what is
// still offered then pays it exactly once.
TEST_F(CrashSweep, ADiaryAwardOfCoins)
{
    constexpr int kEntry = 2;
    const int coins = DiaryTables::award(kEntry).coins;
    const std::string paidKey = SettingsKeys::achieveMentPaidKey(kEntry);
    sweep({"coin award", [this] { offerAward(kEntry); }, [this] { takeAward(diary_, kEntry); },
           [&] {
               const int before = std::stoi(moneyBefore_);
               const bool paid = settings().getBool(paidKey);
               EXPECT_EQ(store()->getMoney()->intValue(), paid ? before + coins : before)
                   << "the coins and their record went to disk apart";
               EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(kEntry),
                         paid ? AchieveMentTypeAwarded : AchieveMentTypeReached);
               takeAward(showDiaryAt(kEntry), kEntry);
               settings().reload(); // what is on disk
               EXPECT_EQ(settings().getString(SettingsKeys::kMoney), std::to_string(before + coins))
                   << "the award is paid once in all";
               EXPECT_TRUE(settings().getBool(paidKey));
               EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(kEntry), AchieveMentTypeAwarded);
           }});
}

// Two items, each saved to both records in turn, then the entry marked: after any crash the
// award can be taken again, which gives both items, each once, in both records.
TEST_F(CrashSweep, ADiaryAwardOfClothes)
{
    constexpr int kEntry = 12;
    const DiaryTables::Award award = DiaryTables::award(kEntry);
    ASSERT_EQ(award.clothesCount(), 2u);
    // The small catalogue of these tests lacks the award's items: they join it, not owned, as
    // copies of the first item of their category.
    const std::string pristine = assetPath("defaultclothes.plist");
    const engine::PlistResult catalogue = engine::PlistReader::readFile(pristine);
    ASSERT_TRUE(catalogue.ok()) << catalogue.message;
    for (std::size_t k = 0; k < award.clothesCount(); ++k) {
        const std::string id = award.clothes[k];
        engine::ValueDict* category = catalogue.dict->dictForKey(ClothesKeys::kCategoryIds[std::size_t(id[0] - '1')]);
        ASSERT_TRUE(category && !category->empty()) << id;
        const auto* model = dynamic_cast<const engine::ValueDict*>(category->begin()->value.get());
        ASSERT_TRUE(model) << id;
        engine::ValueDict* item = engine::ValueDict::create();
        for (const engine::ValueDict::Entry& field : *model) {
            item->setObject(field.value.get(), field.key);
        }
        item->setObject(engine::ValueString::create(ClothesKeys::kNo), ClothesKeys::kHasBuy);
        category->setObject(item, id);
    }
    ASSERT_TRUE(engine::PlistWriter::writeToFile(catalogue.dict.get(), pristine));

    sweep({"clothes award", [this] { offerAward(kEntry); }, [this] { takeAward(diary_, kEntry); },
           [&] {
               takeAward(showDiaryAt(kEntry), kEntry);
               const Owned owned = ownedOnDisk();
               for (std::size_t k = 0; k < award.clothesCount(); ++k) {
                   EXPECT_TRUE(owns(owned, award.clothes[k])) << award.clothes[k] << " in the catalogue";
                   EXPECT_EQ(owned.inList.count(award.clothes[k]), 1u) << award.clothes[k] << " in the list";
               }
               EXPECT_EQ(owned.listed, owned.inList.size()) << "an item listed twice";
               EXPECT_EQ(store()->getAchieveMentTypeWithDiaryIndex(kEntry), AchieveMentTypeAwarded);
           }});
}

// A full or read-only disk at the first run: the game plays from the pristine files in memory
// and says once that progress cannot be saved.
TEST_F(CrashSweep, NothingCanBeSavedAtTheFirstRun)
{
    newInstallation();
    const engine::FileCallHook previous = engine::setFileCallHookForTesting([](engine::FileCall, const std::string&) {
        errno = EROFS;
        return false;
    });
    engine::LogCapture log;
    startGame();
    EXPECT_EQ(statusMessage(), DicManager::kCannotSaveMessage);
    runSeconds(3); // the day's T-shirt and its message, the saves of both failing too
    engine::setFileCallHookForTesting(previous);

    EXPECT_GT(store()->getClothesDic()->count(), 10u) << "the catalogue";
    EXPECT_EQ(store()->taskCount(), 13) << "the tasks";
    EXPECT_EQ(store()->getMoney()->getString(), "200");
    EXPECT_TRUE(store()->hasClotheBuyed("1055")) << "the starting wardrobe";
    EXPECT_TRUE(store()->hasClotheBuyed("4201")) << "the day's T-shirt, in memory";
    EXPECT_EQ(log.count("progress cannot be saved"), 1u) << "told once";
    EXPECT_TRUE(log.contains("Read-only file system")) << "and why";
    EXPECT_TRUE(fs::is_empty(writablePath())) << "nothing half-written left behind";
}
