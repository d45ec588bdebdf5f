// The data store's scoring records: the category weights, the award-only items of
// "notsale.plist", the record of tasks ever ranked F and the first-share bonus. They live in a
// file of their own beside DicManager.cpp because they belong to the appraisal, not to the
// files every screen reads.
#include "data/DicManager.h"

#include "app/TextHelpers.h"
#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "data/SettingsKeys.h"
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "tasks/ScoringRules.h"

#include <string>

namespace {

// The keys of an entry of "notsale.plist" and of "fgrading.plist".
constexpr const char* kNotSaleIndex = "index";
constexpr const char* kNotSaleRank = "rank";
constexpr const char* kRandomPool = "R";
constexpr const char* kFGradingValue = "F";
constexpr int kFGradingGoal = 20; // the diary entry that counts the tasks ever ranked F

engine::ValueString* text(const std::string& value)
{
    return engine::ValueString::create(value);
}

// The entry's "index" and "rank", or none for an entry that is not a dictionary of texts.
struct NotSaleEntry {
    const engine::ValueString* index = nullptr;
    const engine::ValueString* rank = nullptr;
};
NotSaleEntry notSaleEntryOf(const engine::ValueDict::Entry& entry)
{
    const auto* item = dynamic_cast<const engine::ValueDict*>(entry.value.get());
    NotSaleEntry fields;
    if (item) {
        fields.index = item->stringForKey(kNotSaleIndex);
        fields.rank = item->stringForKey(kNotSaleRank);
    }
    if (!fields.index) {
        engine::log("AWARDS: the item %s of %s has no \"%s\"; it is never given", entry.key.c_str(),
                    DataFiles::kNotSale, kNotSaleIndex);
    }
    return fields;
}

int taskIndexOf(const NTask* task)
{
    return task && task->getIndex() ? task->getIndex()->getValue() : 0;
}

} // namespace

engine::ValueDict* DicManager::getMod() const
{
    engine::ValueDict* weights = engine::ValueDict::create();
    for (const scoring::CategoryWeight& weight : scoring::kCategoryWeights) {
        weights->setObject(text(StringWithFormat("%g", weight.weight)), std::string(weight.category));
    }
    return weights;
}

TaskRank DicManager::getTaskRankByRankString(const std::string& letter) const
{
    return scoring::rankOfLetter(letter);
}

MyIndexPath DicManager::getfGrading()
{
    return MyIndexPath::create(static_cast<int>(loadDataFile(DataFiles::kFGrading)->count()), kFGradingGoal);
}

void DicManager::addFGrading(int index)
{
    engine::ValueDict* record = loadDataFile(DataFiles::kFGrading);
    const std::string key = StringWithFormat("%d", index);
    if (!record->objectForKey(key)) {
        record->setObject(text(kFGradingValue), key);
    }
    writeToFile(record, DataFiles::kFGrading, true);
}

engine::ValueDict* DicManager::getNotsaleDic()
{
    return loadDataFile(DataFiles::kNotSale);
}

engine::ValueArray* DicManager::getNotsalesKeyArrayByTaskIndex(int index, TaskRank rank)
{
    engine::ValueArray* ids = engine::ValueArray::create();
    for (const engine::ValueDict::Entry& entry : *getNotsaleDic()) {
        const NotSaleEntry item = notSaleEntryOf(entry);
        if (!item.index || *item.index == kRandomPool || item.index->intValue() != index) {
            continue;
        }
        // The entry's letter is the worst rank that still earns it: a smaller rank is better.
        const TaskRank worst = item.rank ? getTaskRankByRankString(item.rank->getString()) : TaskRankNone;
        if (worst != TaskRankNone && worst >= rank) {
            ids->addObject(text(entry.key));
        }
    }
    return ids;
}

engine::ValueArray* DicManager::getNotsalesKeyArrayByRequirmentRandomAndTaskRank(TaskRank rank)
{
    engine::ValueArray* ids = engine::ValueArray::create();
    if (rank != TaskRankS && rank != TaskRankA && rank != TaskRankB) {
        return ids;
    }
    for (const engine::ValueDict::Entry& entry : *getNotsaleDic()) {
        const NotSaleEntry item = notSaleEntryOf(entry);
        if (item.index && *item.index == kRandomPool) {
            ids->addObject(text(entry.key));
        }
    }
    return ids;
}

void DicManager::removeKeyArrayFromNotSale(const engine::ValueArray* ids)
{
    // A new dictionary, read from the file, or from the pristine list when the file is missing
    // (its first-run copy failed): written either way, so an item is never awarded twice.
    engine::ValueDict* remaining = getNotsaleDic();
    if (ids) {
        for (const engine::RefPtr<engine::Ref>& id : *ids) {
            if (const auto* name = dynamic_cast<const engine::ValueString*>(id.get())) {
                remaining->removeObjectForKey(name->getString());
            }
        }
    }
    writeToFile(remaining, DataFiles::kNotSale, true);
}

bool DicManager::taskFirstShare(const NTask* task) const
{
    return engine::SettingsStore::shared().getBool(SettingsKeys::getShareFreeCoinsKey(taskIndexOf(task)),
                                                   SettingsKeys::kGetShareFreeCoinsDefault);
}

void DicManager::addMoneyIfFirstShare(const NTask* task)
{
    if (!taskFirstShare(task)) {
        return;
    }
    // The flag goes down first without a flush, so that the flush of the new balance writes
    // both in one file: a crash can neither pay twice nor clear the flag without paying.
    engine::SettingsStore::shared().setBool(SettingsKeys::getShareFreeCoinsKey(taskIndexOf(task)), false);
    addMoney(StringWithFormat("%d", scoring::kShareBonus));
    showStatusTips(StringWithFormat("%d金币", scoring::kShareBonus), true);
}
