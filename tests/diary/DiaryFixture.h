#pragma once
// DiaryFixture: the diary's tests run on the generated content and the shipped data files, as
// the dressing room's do (DressingFixture: window size, temporary data folder, host, recorded
// sounds, a fixed day). On top of it: a clean slate for the rules (nothing owned, no task
// ranked) and the few changes the rules look at, made in the data store's memory, where the
// rules read them; the F record is a file, read at each use, so it is written.
#include "dressing/DressingFixture.h"

#include "data/AchieveMentType.h"
#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "diary/DiaryTables.h"
#include "platform/io/PlistReader.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace diarytest {

class DiaryFixture : public dressingtest::DressingFixture {
protected:
    // Nothing owned and no task ranked, in memory.
    void cleanSlate()
    {
        for (const engine::ValueDict::Entry& category : *store()->getClothesDictionary()) {
            auto* items = dynamic_cast<engine::ValueDict*>(category.value.get());
            for (const engine::ValueDict::Entry& item : *items) {
                static_cast<engine::ValueDict*>(item.value.get())
                    ->setObject(engine::ValueString::create(ClothesKeys::kNo), ClothesKeys::kHasBuy);
            }
        }
        store()->getHasBuyedDictionary()->setObject(engine::ValueArray::create(), ClothesKeys::kBuyedArray);
        for (const engine::ValueDict::Entry& task : *store()->getAllTaskDictionary()) {
            static_cast<engine::ValueDict*>(task.value.get())->removeObjectForKey(TaskKeys::kRank);
        }
    }

    // Owned in both records, as setClotheBuyed makes it, without saving.
    static void own(const std::string& id)
    {
        engine::ValueDict* entry = store()->getFileDicByFileName(id);
        ASSERT_TRUE(entry) << id << " is not in the catalogue";
        entry->setObject(engine::ValueString::create(ClothesKeys::kYes), ClothesKeys::kHasBuy);
        owned()->addObject(engine::ValueString::create(id));
    }
    static void own(std::span<const char* const> ids)
    {
        for (const char* id : ids) {
            own(id);
        }
    }
    // `count` items of the catalogue, none of them a T-shirt of the content update nor in `besides`.
    static void ownSome(int count, std::span<const char* const> besides = {})
    {
        int given = 0;
        for (const engine::ValueDict::Entry& category : *store()->getClothesDictionary()) {
            for (const engine::ValueDict::Entry& item : *static_cast<engine::ValueDict*>(category.value.get())) {
                const bool excluded =
                    item.key.starts_with("42") || std::find(besides.begin(), besides.end(), item.key) != besides.end();
                if (given < count && !excluded) {
                    own(item.key);
                    ++given;
                }
            }
        }
        ASSERT_EQ(given, count) << "the catalogue is too small";
    }
    static engine::ValueArray* owned()
    {
        return store()->getHasBuyedDictionary()->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray);
    }

    // The task's stored rank, as text: "1" ... "4", or anything a damaged file may hold.
    static void rank(int task, const std::string& value)
    {
        engine::ValueDict* record = store()->getTaskDictionaryAtIndex(task);
        ASSERT_TRUE(record) << "no task " << task;
        record->setObject(engine::ValueString::create(value), TaskKeys::kRank);
    }
    static void rank(int task, TaskRank value) { rank(task, std::to_string(int(value))); }
    static void rankRange(int first, int last, TaskRank value)
    {
        for (int task = first; task <= last; ++task) {
            rank(task, value);
        }
    }

    // "fgrading.plist" with the tasks ever ranked F.
    static void recordF(int count)
    {
        engine::ValueDict* record = engine::ValueDict::create();
        for (int task = 1; task <= count; ++task) {
            record->setObject(engine::ValueString::create("F"), std::to_string(task));
        }
        writeToFile(record, DataFiles::kFGrading);
    }

    // "achievement.plist" with these entries in these states.
    static void writeStates(std::initializer_list<std::pair<int, int>> states)
    {
        engine::ValueDict* file = engine::ValueDict::create();
        for (const auto& [entry, state] : states) {
            file->setObject(engine::ValueString::create(std::to_string(state)), std::to_string(entry));
        }
        writeToFile(file, DataFiles::kAchievement);
    }
    std::string achievementPath() const { return writablePath() + DataFiles::kAchievement; }
    // The file as it is on disk; none when it is missing or damaged.
    engine::RefPtr<engine::ValueDict> statesOnDisk() const
    {
        return engine::PlistReader::readFile(achievementPath()).dict;
    }

    // The pop-ups a layer holds.
    static std::vector<engine::Node*> popUpsOn(const engine::Node* layer)
    {
        std::vector<engine::Node*> found;
        for (const auto& child : layer->getChildren()) {
            if (child->typeName() == "NewAchievenmentLayer") {
                found.push_back(child.get());
            }
        }
        return found;
    }
};

} // namespace diarytest
