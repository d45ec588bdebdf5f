// Crashes and failed saves at every file call of what the game writes: the first run, a start
// that grants the daily T-shirt, an ownership change paid for with coins, a flush of the
// settings, the content update of an earlier player's files, a diary award of coins and one of
// clothes, the steps of a task before its verdict, and the verdict itself. Each call N of the
// piece of work is, in turn, failed (a full disk) or the end of the process (a crash, a power
// cut); the game is then started again as the player would, and nothing the player had or was
// given may be lost, nothing may be given twice, every file must read back, and the two records
// of ownership must agree, each listing an item once. The work runs in a child process, so that
// each N starts from the same files and the real start-up, main screen and data store are what
// is interrupted.
#include "DressingFixture.h"

#include "data/AchieveMentType.h"
#include "data/DataFileKeys.h"
#include "data/NTask.h"
#include "data/PlistFiles.h"
#include "diary/DiaryLayer.h"
#include "diary/DiaryTables.h"
#include "platform/base/FileWorker.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"
#include "support/TempFolder.h"
#include "tasks/AppraisalLayer.h"
#include "tasks/TaskLayer1.h"
#include "tasks/TaskLayer2.h"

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
        // The files before the work, made without faults. Screens over the main screen are opened
        // by the work: left open here, the restart would close them in this process, and a
        // screen that saves as it closes would write this process's settings over the child's.
        std::function<void()> prepare;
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
        main_ = showMainScreen();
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

    // Tasks

    // The record saved with this state and best rank.
    static void setTaskRecord(int index, TaskState state, TaskRank rank)
    {
        store()->getTaskDictionaryAtIndex(index)->setObject(
            engine::ValueString::create(std::to_string(int(rank))), TaskKeys::kRank);
        store()->setTaskState(state, index);
    }
    static TaskState taskState(int index) { return store()->getNTaskByIndex(index)->getState(); }
    static TaskRank taskRank(int index) { return store()->getNTaskByIndex(index)->getRank(); }
    // What the start's recount must have found: the records in progress.
    static int tasksInProgress()
    {
        int count = 0;
        for (int index = 1; index <= store()->taskCount(); ++index) {
            const engine::RefPtr<NTask> task = store()->getNTaskByIndex(index);
            count += task && task->getState() == TaskStateTasking ? 1 : 0;
        }
        return count;
    }
    static void screensSeen()
    {
        helpAlreadySeen();
        settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, true);
        settings().setBool(SettingsKeys::kIsTaskDialogLoaded, true);
        settings().flush();
    }

    void push(engine::Scene* scene)
    {
        engine::Director::shared().pushScene(scene);
        runFrames(1);
    }
    // The task's dialogue over the task list over the main screen, as the player opens it.
    TaskLayer2* showDialogue(int index)
    {
        push(TaskLayer1::scene());
        push(TaskLayer2::sceneWithTask(store()->getNTaskByIndex(index).get(), runningScreen<TaskLayer1>()));
        TaskLayer2* dialogue = runningScreen<TaskLayer2>();
        EXPECT_TRUE(dialogue) << "the dialogue of task " << index;
        return dialogue;
    }
    // The verdict on the task entered over the task list, its picture saved, and every step
    // tapped through to the list.
    void collectVerdict(int index)
    {
        if (!runningScreen<TaskLayer1>()) {
            push(TaskLayer1::scene());
        }
        push(AppraisalLayer::sceneWithTask(store()->getNTaskByIndex(index).get()));
        // The picture is written by the file worker: waited for here, the file calls come in
        // the same order in every run.
        engine::FileWorker::shared().waitFor(writablePath() + "screenshot.jpg");
        for (int tap = 0; tap < 5 && runningScreen<AppraisalLayer>(); ++tap) {
            tapAt({320, 500});
        }
    }

    Owned ownedBefore_;
    std::string moneyBefore_;
    DiaryLayer* diary_ = nullptr; // held by the running scene
    MainLayer* main_ = nullptr;   // held by the running scene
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

// The steps of a task's life before its verdict, each a save of the task table and a flush of
// the count of tasks in progress: after any crash the task is where it was or where the step
// took it (an appraisal pending at the crash is ready after the start), the count agrees with
// the records, and an outfit submitted is the one stored with the task.
TEST_F(CrashSweep, TheStepsOfATaskBeforeItsVerdict)
{
    constexpr int kTask = 3;
    struct Case {
        const char* name;
        TaskState from;
        TaskState untouched; // after the next start, had the step not begun
        TaskState done;      // after the next start, the step done
        std::function<void(TaskLayer2*)> step;
    };
    const auto accept = [](TaskLayer2* dialogue) { dialogue->taskActionYES(); };
    const std::vector<Case> cases = {
        {"accepted when open", TaskStateOpened, TaskStateOpened, TaskStateTasking, accept},
        {"accepted again when complete", TaskStateComplete, TaskStateComplete, TaskStateTasking, accept},
        {"outfit submitted", TaskStateTasking, TaskStateTasking, TaskStateAppraised,
         [](TaskLayer2* dialogue) {
             dialogue->go(nullptr);
             dialogue->goActionYES();
         }},
        {"appraisal made ready", TaskStateAppraising, TaskStateAppraised, TaskStateAppraised,
         [](TaskLayer2*) { store()->setAppraisingTaskToAppraised(); }},
    };
    for (const Case& c : cases) {
        Outfit worn;
        sweep({c.name,
               [&] {
                   startGame();
                   screensSeen();
                   setTaskRecord(kTask, c.from, TaskRankNone);
                   wear(main_, "2001");
                   worn = outfitOf(main_->getMatchDic());
               },
               [&] { c.step(c.from == TaskStateAppraising ? nullptr : showDialogue(kTask)); },
               [&] {
                   const TaskState state = taskState(kTask);
                   EXPECT_TRUE(state == c.untouched || state == c.done) << "state " << int(state);
                   EXPECT_EQ(store()->getTaskings(), tasksInProgress()) << "the count of tasks in progress";
                   if (c.from == TaskStateTasking && state == c.done) {
                       EXPECT_EQ(outfitOf(store()->getBestMatchAtIndex(kTask)), worn) << "submitted without its outfit";
                   }
               }});
    }
}

// The verdict: entered, it ranks the task and opens the next one; its taps pay the coins and
// mark the task complete, then give the award-only items and strike them from their list. After
// any crash the coins are paid once or not at all, as the task's state says; the next task is
// open exactly when a rank better than F is on record; each item is owned, in both records, or
// still to be won: the verdict still to be seen gives it, or, the task being complete, the task
// played again in an outfit not submitted before (a repeated outfit earns no items).
TEST_F(CrashSweep, TheVerdictsCoinsRankAndItems)
{
    constexpr int kTask = 11; // past the tasks whose first verdict pays double
    // Hair, dress and coat graded A: 0.5, 2 and 1 times 55 ... 60, rank S; the coins are the
    // whole part of (192.5 ... 210 + 500) times 0.98 ... 1.02.
    constexpr int kLeast = 678;
    constexpr int kMost = 724;
    const std::vector<std::string> prizes = {"8001", "7001"};
    sweep({"verdict",
           [&] {
               startGame();
               screensSeen();
               engine::ValueDict* announced = engine::ValueDict::create(); // no pop-up takes a tap
               for (int entry = 1; entry <= 21; ++entry) {
                   announced->setObject(engine::ValueString::create("1"), std::to_string(entry));
               }
               writeToFile(announced, DataFiles::kAchievement);
               engine::ValueDict* grades = engine::ValueDict::create();
               for (const char* id : {"1055", "1001", "2001", "3001"}) {
                   grades->setObject(engine::ValueString::create("A"), id);
               }
               store()->getAllGradingDictionary()->setObject(grades,
                                                             store()->getAllTaskKeyNameByIndex(kTask)->getString());
               writeToFile(store()->getAllGradingDictionary(), DataFiles::kGrading);
               engine::ValueDict* list = engine::ValueDict::create();
               for (const std::string& id : prizes) {
                   ASSERT_FALSE(store()->hasClotheBuyed(id)) << id;
                   engine::ValueDict* entry = engine::ValueDict::create();
                   entry->setObject(engine::ValueString::create(std::to_string(kTask)), "index");
                   entry->setObject(engine::ValueString::create("A"), "rank");
                   list->setObject(entry, id);
               }
               writeToFile(list, DataFiles::kNotSale);
               engine::ValueDict* outfit = engine::ValueDict::create();
               outfit->setObject(engine::ValueString::create("1055"), "toufa");
               outfit->setObject(engine::ValueString::create("2001"), "lianyiqun");
               outfit->setObject(engine::ValueString::create("3001"), "waitao");
               store()->setBestMatch(outfit, kTask);
               store()->setTaskLevel(0, kTask);
               setTaskRecord(kTask + 1, TaskStateLocked, TaskRankNone);
               setTaskRecord(kTask, TaskStateAppraised, TaskRankNone);
           },
           [&] { collectVerdict(kTask); },
           [&] {
               const int before = std::stoi(moneyBefore_);
               const TaskState state = taskState(kTask);
               ASSERT_TRUE(state == TaskStateAppraised || state == TaskStateComplete) << "state " << int(state);
               const int paid = store()->getMoney()->intValue() - before;
               if (state == TaskStateComplete) {
                   EXPECT_TRUE(paid >= kLeast && paid <= kMost) << "complete, and paid " << paid;
               } else {
                   EXPECT_EQ(paid, 0) << "paid, and the verdict still to be seen";
               }
               const TaskRank rank = taskRank(kTask);
               EXPECT_EQ(taskState(kTask + 1) == TaskStateOpened, rank != TaskRankNone && rank != TaskRankF)
                   << "rank " << int(rank) << ", next task in state " << int(taskState(kTask + 1));
               EXPECT_EQ(store()->getTaskings(), tasksInProgress()) << "the count of tasks in progress";
               const engine::PlistResult left = engine::PlistReader::readFile(writablePath() + DataFiles::kNotSale);
               ASSERT_TRUE(left.ok()) << left.message;
               const Owned owned = ownedOnDisk();
               for (const std::string& id : prizes) {
                   EXPECT_TRUE(owns(owned, id) || left.dict->objectForKey(id)) << id << " neither given nor to win";
               }

               // What the player does next: the verdict, when it is still to be seen; then the
               // task again for the items it held back.
               if (state == TaskStateAppraised) {
                   collectVerdict(kTask);
                   const int collected = store()->getMoney()->intValue() - before;
                   EXPECT_TRUE(collected >= kLeast && collected <= kMost) << "paid " << collected;
               }
               if (!owns(ownedOnDisk(), prizes[0]) || !owns(ownedOnDisk(), prizes[1])) {
                   showDialogue(kTask)->taskActionYES();
                   runFrames(1);
                   wear(main_, "1001");
                   wear(main_, "2001");
                   wear(main_, "3001");
                   TaskLayer2* dialogue = showDialogue(kTask);
                   dialogue->go(nullptr);
                   dialogue->goActionYES();
                   runFrames(1);
                   store()->setAppraisingTaskToAppraised();
                   collectVerdict(kTask);
               }
               const Owned after = ownedOnDisk();
               for (const std::string& id : prizes) {
                   EXPECT_TRUE(owns(after, id)) << id << " can no longer be won";
                   EXPECT_EQ(after.inList.count(id), 1u) << id << " in the list";
               }
               EXPECT_EQ(after.listed, after.inList.size()) << "an item listed twice";
               EXPECT_EQ(taskState(kTask), TaskStateComplete);
           }});
}
