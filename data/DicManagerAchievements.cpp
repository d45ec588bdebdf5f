// The data store's achievements: the rules that measure the diary's 21 entries, the file of
// their states and the check that marks and announces the entries newly reached. They live in a
// file of their own beside DicManager.cpp because they belong to the diary, not to the files
// every screen reads; the entries themselves are diary/DiaryTables.h.
#include "data/DicManager.h"

#include "app/TextHelpers.h"
#include "data/AchieveMentType.h"
#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "data/SettingsKeys.h"
#include "diary/DiaryLayout.h"
#include "diary/DiaryTables.h"
#include "diary/NewAchievenmentLayer.h"
#include "platform/base/Log.h"
#include "platform/io/FileUtils.h"
#include "platform/store/SettingsStore.h"

#include <string>

static_assert(DiaryTables::entry(18).goal == DicManager::kTaskCount,
              "entry 18 asks for every task of the game");

namespace {

engine::SettingsStore& settings()
{
    return engine::SettingsStore::shared();
}

// The entry's key in the file, "1" ... "21".
std::string keyOf(int entry)
{
    return std::to_string(entry);
}

// The state a file's value stands for, or none for a value that is not "0", "1" or "2".
std::optional<int> stateOfValue(const engine::Ref* value)
{
    const auto* text = dynamic_cast<const engine::ValueString*>(value);
    if (!text || text->getString().size() != 1) {
        return std::nullopt;
    }
    const char digit = text->getString()[0];
    if (digit < '0' + AchieveMentTypeNone || digit > '0' + AchieveMentTypeAwarded) {
        return std::nullopt;
    }
    return digit - '0';
}

bool isEntryKey(const std::string& key)
{
    for (int entry = 1; entry <= DiaryTables::kEntryCount; ++entry) {
        if (key == keyOf(entry)) {
            return true;
        }
    }
    return false;
}

// The entry's state as the file holds it; 0 when absent or not a state.
int storedState(const engine::ValueDict* states, int entry)
{
    return stateOfValue(states->objectForKey(keyOf(entry))).value_or(AchieveMentTypeNone);
}

bool coinsPaid(int entry)
{
    return DiaryTables::award(entry).coins > 0 && settings().getBool(SettingsKeys::achieveMentPaidKey(entry));
}

// The entry's state: an entry whose coins were paid is awarded, whatever the file says (a crash
// may have come between the payment and the file).
int stateOf(const engine::ValueDict* states, int entry)
{
    const int stored = storedState(states, entry);
    return stored != AchieveMentTypeAwarded && coinsPaid(entry) ? int(AchieveMentTypeAwarded) : stored;
}

// One log line for what the file holds beside the entries' states, said again only when it
// changes: the diary reads the file for every row it fills.
void reportIgnoredEntries(const engine::ValueDict* states)
{
    static std::string lastReport;
    std::string ignored;
    for (const engine::ValueDict::Entry& entry : *states) {
        if (!isEntryKey(entry.key) || !stateOfValue(entry.value.get())) {
            ignored += (ignored.empty() ? "\"" : ", \"") + entry.key + "\"";
        }
    }
    if (!ignored.empty() && ignored != lastReport) {
        engine::log(
            "ACHIEVEMENTS: %s holds keys that are not entries 1 to 21 or values that are not 0, 1 or 2; "
            "ignored: %s",
            DataFiles::kAchievement, ignored.c_str());
    }
    lastReport = ignored;
}

} // namespace

// Rules

MyIndexPath DicManager::getIndexsWithDiaryIndex(int entry)
{
    const DiaryTables::Entry rule = DiaryTables::entry(entry);
    switch (rule.measure) {
    case DiaryTables::Measure::OwnedOfList: return getIndexsWithClothes(rule.ids);
    case DiaryTables::Measure::RankedAtLeast: return getIndexsReachTaskRank(rule.rank, rule.goal);
    case DiaryTables::Measure::OwnedClothes: return getIndexsWithClothesNumber(rule.goal);
    case DiaryTables::Measure::RankedF: return getfGrading();
    case DiaryTables::Measure::None: break;
    }
    return MyIndexPath::create(0, 0);
}

MyIndexPath DicManager::getIndexsReachTaskRank(TaskRank rank, int n)
{
    if (n < 1) {
        return MyIndexPath::create(0, 0);
    }
    int ranked = 0;
    for (int index = 1; index <= n; ++index) {
        // A task missing from a short table, or without a rank, is unranked; so is a rank that
        // is no rank (below S), which must not pass for a better one.
        const engine::ValueDict* record = getTaskDictionaryAtIndex(index);
        const engine::ValueString* stored = record ? record->stringForKey(TaskKeys::kRank) : nullptr;
        const int value = stored ? stored->intValue() : TaskRankNone;
        if (value >= TaskRankS && value <= rank) {
            ++ranked;
        }
    }
    return MyIndexPath::create(ranked, n);
}

MyIndexPath DicManager::getIndexsWithClothes(std::span<const char* const> ids)
{
    int owned = 0;
    for (const char* id : ids) {
        if (hasClotheBuyed(id)) {
            ++owned;
        }
    }
    return MyIndexPath::create(owned, static_cast<int>(ids.size()));
}

MyIndexPath DicManager::getIndexsWithClothesNumber(int n)
{
    const auto* owned = getHasBuyedDictionary()->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    return MyIndexPath::create(owned ? static_cast<int>(owned->count()) : 0, n);
}

bool DicManager::isAchieveMentReached(const MyIndexPath& progress)
{
    return progress.first > 0 && progress.first >= progress.second;
}

// States

engine::ValueDict* DicManager::getAchieveMentDic()
{
    // Checked here, not left to loadDataFile: a missing file is every entry open, not a file to
    // fill from elsewhere, and the first change creates it.
    if (!engine::FileUtils::isFileExist(getSaveFilePath() + DataFiles::kAchievement)) {
        return engine::ValueDict::create();
    }
    engine::ValueDict* states = loadDataFile(DataFiles::kAchievement);
    reportIgnoredEntries(states);
    return states;
}

int DicManager::getAchieveMentTypeWithDiaryIndex(int entry)
{
    return stateOf(getAchieveMentDic(), entry);
}

void DicManager::setAchieveMentType(int type, int entry)
{
    if (entry < 1 || entry > DiaryTables::kEntryCount || type < AchieveMentTypeNone ||
        type > AchieveMentTypeAwarded) {
        engine::log("ACHIEVEMENTS: there is no state %d of entry %d to set", type, entry);
        return;
    }
    // What else the file holds stays as it is: it is ignored, not ours to throw away.
    engine::ValueDict* states = getAchieveMentDic();
    if (storedState(states, entry) == AchieveMentTypeAwarded && type != AchieveMentTypeAwarded) {
        engine::log("ACHIEVEMENTS: entry %d is awarded; it stays so", entry);
        return;
    }
    states->setObject(engine::ValueString::create(StringWithFormat("%d", type)), keyOf(entry));
    writeToFile(states, DataFiles::kAchievement, true);
}

// The check

void DicManager::checkAchieveMentifReachedWithLayer(engine::Node* layer)
{
    const engine::RefPtr<engine::ValueDict> states = getAchieveMentDic();
    for (int entry = 1; entry <= DiaryTables::kEntryCount; ++entry) {
        const int state = stateOf(states.get(), entry);
        if (state == AchieveMentTypeAwarded && storedState(states.get(), entry) != AchieveMentTypeAwarded) {
            engine::log("ACHIEVEMENTS: the coins of entry %d were paid before it was marked; marked awarded",
                        entry);
            setAchieveMentType(AchieveMentTypeAwarded, entry);
        }
        if (state == AchieveMentTypeReached || state == AchieveMentTypeAwarded) {
            continue;
        }
        if (!isAchieveMentReached(getIndexsWithDiaryIndex(entry))) {
            continue;
        }
        if (layer) {
            if (NewAchievenmentLayer* popUp = NewAchievenmentLayer::create()) {
                layer->addChild(popUp, DiaryLayout::kPopUpZ);
            }
        }
        setAchieveMentType(AchieveMentTypeReached, entry);
    }
}

bool DicManager::payAchieveMentCoins(int entry)
{
    const int coins = DiaryTables::award(entry).coins;
    if (coins <= 0 || coinsPaid(entry)) {
        return false;
    }
    // The record goes down first without a flush, so that the flush of the new balance writes
    // both in one file: a crash can neither pay twice nor keep the record without the coins.
    settings().setBool(SettingsKeys::achieveMentPaidKey(entry), true);
    addMoney(StringWithFormat("%d", coins));
    return true;
}
