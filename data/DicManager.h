#pragma once
// DicManager: the game data store, one per process. It copies the pristine data files into
// the writable directory on the first run, loads the clothes catalogue, the ownership record,
// the task table and the grading table once and keeps them for the life of the process, and
// offers every read and change the screens make; each change to a data file is saved at once by
// rewriting the whole file (crash-safely, keeping the previous generation as "NAME.bak"), each
// change to a counter is flushed to the settings store. Look-ups answer none for what is absent;
// damaged data (an id without a category digit, an entry without "hasbuy", a record without
// "state", ...) gives none and one log line and is never written back.
//
// Progress survives a crash at any moment. One action may write several files (ownership is
// recorded in the catalogue and in the ownership record; a purchase also writes the coins):
// callers write what the player is given before what is taken from her, and every start mends
// ownership that a crash left in one of its two records only (reconcileOwnership). When nothing
// can be saved (a full or read-only disk) the game plays on from memory, from the pristine
// assets if need be, and tells the player once. Main thread only.
#include "app/CustomStatueBar.h"
#include "app/MyIndexPath.h"
#include "data/NTask.h"
#include "data/TaskRank.h"
#include "data/TaskState.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"

namespace engine {
class Node;
}

#include <optional>
#include <span>
#include <string>

class DicManager : public engine::Ref {
public:
    static constexpr int kTaskCount = 101;  // tasks of the game
    static constexpr int kTasksPerPage = 5; // on the task list
    static constexpr int kPages = 21;       // ceil(101 / 5)
    static constexpr const char* kStartingMoney = "200";
    static constexpr const char* kFontName = "GJJZQJW--GB1-0";
    static constexpr const char* kCannotSaveMessage = "存储空间已满或不可写入，游戏进度无法保存";

    static DicManager* shareDicManager(); // created on the first call, never destroyed
    // Test-only: forgets the singleton and everything it loaded, so that the next
    // shareDicManager() starts afresh (after a test points the writable directory elsewhere).
    static void resetForTesting();

    // Start-up, run once by the title screen before its first frame
    void manageData();
    void moveDefaultDataToPrivateDocuments(); // copies the data files that are missing
    void defaultMoneySetting();               // the empty balance becomes "200"
    void checkTshirtUpdate();                 // the content update for earlier players
    // An id owned in either record becomes owned in both; what changed is saved once, logged.
    void reconcileOwnership();

    // Files
    std::string getSaveFilePath() const;       // the writable directory, ending in "/"
    engine::ValueDict* getClothesDictionary(); // each loads its file on the first call
    engine::ValueDict* getHasBuyedDictionary();
    engine::ValueDict* getAllTaskDictionary();
    engine::ValueDict* refreshAllTaskDic(); // the same object; the file is not read again
    engine::ValueDict* getAllGradingDictionary();
    void saveDictionary(); // the catalogue, then the ownership record
    // Reads a data file of the writable directory (auto-released). A file that exists but is
    // not a property list (nor a regular file) is moved aside (logged) and its previous
    // generation ("NAME.bak") put back in its place, or else its pristine asset, so a damaged
    // file is never silently overwritten by an empty one. A missing file (a copy that failed on
    // a full disk) gives the pristine asset's content, read in memory; the next start copies it.
    engine::ValueDict* loadDataFile(const std::string& fileName);
    // Tells the player, once per process, that progress cannot be saved; logs why.
    void reportSaveFailure(const std::string& path, const std::string& reason);

    // Look-ups
    const engine::ValueArray* getKeyArray() const { return categoryIds_.get(); } // the 8 category ids
    engine::ValueString* getAllTaskKeyNameByIndex(int index) const; // "task09", "task10", "task101"
    engine::ValueDict* getTaskDictionaryAtIndex(int index);
    engine::ValueDict* getGradingDictionaryAtIndex(int index);
    engine::ValueDict* getGradingAtIndex(int index) { return getGradingDictionaryAtIndex(index); }
    engine::ValueDict* getFilesDicAtKeyArrayIndex(int position);     // the category at 0 ... 7
    engine::ValueDict* getFilesDicByFileName(const std::string& id); // the category of an id
    engine::ValueDict* getFileDicByFileName(const std::string& id);  // the entry of an id
    engine::ValueString* getFontName() const;

    // Services
    void playEffect(const std::string& soundFile); // silent while "closeaudio" is set
    // Shows a message in the status bar of the running scene; with `hide` it leaves by itself.
    // The bar is made on the first message and kept; each message moves it into the scene
    // running then (during a transition, the scene coming in).
    void showStatusTips(const std::string& text, bool hide);
    CustomStatueBar* getStatusBar() const { return statusBar_.get(); } // none before a message

    // Clothes catalogue and ownership
    engine::ValueDict* getClothesDic(); // new: every id of every category -> its entry
    engine::ValueArray* getFileNamesWithPriceAescAtKeyArrayIndex(int position);
    engine::ValueString* getPriceByFileName(const std::string& id);
    bool hasClotheBuyed(const std::string& id);
    void setClotheBuyed(const std::string& id);
    void setClotheName(const std::string& id, const std::string& value, const std::string& key);
    engine::ValueArray* getBuyedArrayByClothesType(int type); // owned ids of tag 1 ... 8, in order

    // Coins
    engine::ValueString* getMoney() const; // the empty text before the first start
    void setMoney(const std::string& money);
    void addMoney(const std::string& amount); // may go negative; kept within int range

    // Task records; `index` is the task number, from 1
    engine::RefPtr<NTask> getNTaskByIndex(int index);
    int taskCount(); // the records in the task table
    int getTaskCount() const { return kTaskCount; }
    int getPages() const { return kPages; }
    void setTaskState(TaskState state, int index);
    void setTaskRank(TaskRank rank, int index); // keeps the best rank ever reached
    // The rank and, for a rank better than F, the next task opened when it is locked, in one
    // save of the table: a crash between two saves would keep a rank that opened nothing.
    void setTaskRankOpeningNext(TaskRank rank, int index);
    // A verdict's coins and its task complete. The balance goes to disk with a note of the task
    // (one flush), then the table; the note is cleared once a table holding the task complete is
    // saved, and a start that finds it completes the task: a crash between the two writes
    // neither pays the verdict twice nor loses its coins.
    void payVerdict(int coins, int index);
    void setTaskLevel(int level, int index);
    void setAppraisingTaskToAppraised(); // pending appraisals become ready
    void finishPaidVerdict();            // at the start: the task of a verdict paid is complete
    engine::ValueDict* getBestMatchAtIndex(int index);
    // Stores a copy of `match` (an empty dictionary for none) as the task's outfit: the main
    // screen keeps changing its own dictionary as the girl changes clothes.
    void setBestMatch(const engine::ValueDict* match, int index);

    // Counters in the settings store
    bool isTasking() const;
    int getTaskings() const;
    void addOneTasking();
    void removeOneTasking();
    int getPage() const; // 1 while none was stored

    // Scoring records (DicManagerScoring.cpp): the category weights, the award-only items of
    // "notsale.plist", the tasks ever ranked F in "fgrading.plist" and the first-share bonus.
    // The two files are read at each use, so a damaged one is kept aside and replaced by its
    // pristine copy at once (loadDataFile); "notsale.plist" only shrinks, "fgrading.plist" only grows.
    engine::ValueDict* getMod() const; // new: category id -> its weight as text ("0.5", "2", ...)
    // "S", "A", "B", "F" give their rank; anything else none.
    TaskRank getTaskRankByRankString(const std::string& letter) const;
    MyIndexPath getfGrading();          // (the tasks ever ranked F, 20)
    void addFGrading(int index);        // adds the task unless it is there; writes the file in every case
    engine::ValueDict* getNotsaleDic(); // as the file is now; empty when it is missing
    // The task's own items that a verdict of `rank` earns: those whose "index" is the task and
    // whose letter is `rank` or worse. In the file's order.
    engine::ValueArray* getNotsalesKeyArrayByTaskIndex(int index, TaskRank rank);
    // The random pool ("index" "R"), in the file's order; empty for an F or no rank.
    engine::ValueArray* getNotsalesKeyArrayByRequirmentRandomAndTaskRank(TaskRank rank);
    // Writes the file without the ids (also when there are none), unless the file is missing.
    void removeKeyArrayFromNotSale(const engine::ValueArray* ids);
    bool taskFirstShare(const NTask* task) const; // the task's first-share bonus is still due
    // Pays the bonus once per task, with the status message "100金币".
    void addMoneyIfFirstShare(const NTask* task);

    // Achievements (DicManagerAchievements.cpp): the diary's 21 entries (diary/DiaryTables.h),
    // each measured afresh at every call as (progress, goal) from the task ranks, the owned
    // clothes and "fgrading.plist"; an entry is reached when its progress is above 0 and at least
    // its goal. Their states (AchieveMentType) live in "achievement.plist", read at each use:
    // a missing file reads as every entry open, a damaged one is kept aside (loadDataFile), keys
    // other than "1" ... "21" and values other than "0", "1", "2" are ignored with one log line.
    MyIndexPath getIndexsWithDiaryIndex(int entry);           // (0, 0) outside 1 ... 21
    MyIndexPath getIndexsReachTaskRank(TaskRank rank, int n); // tasks 1 ... n ranked `rank` or better, n
    MyIndexPath getIndexsWithClothes(std::span<const char* const> ids); // the owned ones, the list's length
    MyIndexPath getIndexsWithClothesNumber(int n);                      // the owned clothes, n
    static bool isAchieveMentReached(const MyIndexPath& progress);
    engine::ValueDict* getAchieveMentDic(); // new, as the file is now; empty when it is missing
    int getAchieveMentTypeWithDiaryIndex(int entry);
    // Writes the entry's state; an awarded entry never goes back. Ignored outside 1 ... 21 and
    // 0 ... 2, logged.
    void setAchieveMentType(int type, int entry);
    // Marks the entries reached since the last check (the file is written for each) and, with a
    // layer, adds a new-achievement pop-up to it for each. Entries reached or awarded before are
    // not measured again.
    void checkAchieveMentifReachedWithLayer(engine::Node* layer);
    // Pays the coins of entry 1 ... 8 once: the payment and its record are one flush of the
    // settings, so a crash before the entry is marked awarded cannot pay it twice (the entry
    // reads as awarded from then on). False, paying nothing, when already paid or not a coin entry.
    bool payAchieveMentCoins(int entry);

    // Whether the outfit last stored with a task holds a dress, coat, top or bottom: set by the
    // main screen when it stores the outfit, read at once by the task dialogue.
    void setHaveClothes(bool haveClothes) { haveClothes_ = haveClothes; }
    bool getHaveClothes() const { return haveClothes_; }

private:
    template <class T, class... Args>
    friend engine::RefPtr<T> engine::make(Args&&... args);
    DicManager();

    engine::ValueDict* loadOnce(engine::RefPtr<engine::ValueDict>& field, const char* fileName);
    std::optional<int> categoryPositionOfId(const std::string& id) const;
    // Sets one field of a catalogue entry in memory as setClotheName does (a new entry, moved to
    // the end of its category), without saving.
    void setEntryField(engine::ValueDict* category, int position, const std::string& id,
                       const std::string& value, const std::string& key);
    // The record of a task, or none with a log line naming what asked for it.
    engine::ValueDict* taskRecordFor(int index, const char* purpose);
    void saveTaskRecord(engine::ValueDict* record, int index);

    engine::RefPtr<engine::ValueDict> clothes_;
    engine::RefPtr<engine::ValueArray> categoryIds_;
    engine::RefPtr<engine::ValueDict> hasBuyed_;
    engine::RefPtr<engine::ValueDict> tasks_;
    engine::RefPtr<engine::ValueDict> grading_;
    engine::RefPtr<CustomStatueBar> statusBar_;
    bool haveClothes_ = false;
    bool saveFailureTold_ = false;
};

// Start-up step: stores the number of task records in state 2 (accepted) as "tasking".
void countTaskAtTheBeginning();
