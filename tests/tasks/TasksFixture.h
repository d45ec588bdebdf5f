#pragma once
// TasksFixture: the task screens' and the scoring's tests run on the generated content, with
// the data store started from the pristine files (the dressing room's fixture: recording host
// and audio, a fixed day). On top of it: outfits and grades made up for a task, award lists
// written to "notsale.plist", and a random source that hands out the draws a test scripts.
#include "dressing/DressingFixture.h"

#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/PlistFiles.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/io/PlistReader.h"
#include "platform/scene/MenuItem.h"
#include "support/TempFolder.h"
#include "tasks/AppraisalLayer.h"
#include "tasks/Scoring.h"
#include "tasks/TaskLayer1.h"
#include "tasks/TaskLayer2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace taskstest {

// Draws given as offsets from the low end of each range: 0 is the smallest value a draw can
// give, span - 1 the largest. Running out is a test failure (and gives 0).
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::vector<std::uint32_t> offsets) : left_(offsets.begin(), offsets.end()) {}
    std::uint32_t next()
    {
        if (left_.empty()) {
            ADD_FAILURE() << "the test scripted too few draws";
            return 0;
        }
        const std::uint32_t value = left_.front();
        left_.pop_front();
        return value;
    }
    std::size_t left() const { return left_.size(); }

private:
    std::deque<std::uint32_t> left_;
};

// What a task's grading table gives one garment: its category and grade letter.
struct Garment {
    const char* category;
    const char* grade;
};

class TasksFixture : public dressingtest::DressingFixture {
protected:
    // The first item of the catalogue's category.
    static std::string anyItemOf(const std::string& category)
    {
        const engine::ValueDict* items = store()->getClothesDictionary()->dictForKey(category);
        EXPECT_TRUE(items && !items->empty()) << category;
        return items && !items->empty() ? items->begin()->key : std::string();
    }

    // Accessories nobody owns at the start, the first `count` of the catalogue.
    static std::vector<std::string> unownedAccessories(std::size_t count)
    {
        std::vector<std::string> ids;
        for (const engine::ValueDict::Entry& item : *store()->getClothesDictionary()->dictForKey("shipin")) {
            if (ids.size() < count && !store()->hasClotheBuyed(item.key)) {
                ids.push_back(item.key);
            }
        }
        EXPECT_EQ(ids.size(), count);
        return ids;
    }

    // The task's stored outfit becomes one item of each garment's category (in the given order,
    // which is the order of the draws), and its grading table grades each as given.
    static void submit(int index, const std::vector<Garment>& garments)
    {
        engine::ValueDict* outfit = engine::ValueDict::create();
        engine::ValueDict* grades = engine::ValueDict::create();
        for (const Garment& garment : garments) {
            const std::string id = anyItemOf(garment.category);
            outfit->setObject(engine::ValueString::create(id), garment.category);
            grades->setObject(engine::ValueString::create(garment.grade), id);
        }
        store()->setBestMatch(outfit, index);
        store()->getAllGradingDictionary()->setObject(grades, store()->getAllTaskKeyNameByIndex(index)->getString());
    }

    // "notsale.plist" with these entries: id, task index (or "R"), letter.
    struct Award {
        std::string id;
        std::string index;
        std::string rank;
    };
    static void writeAwards(const std::vector<Award>& awards)
    {
        engine::ValueDict* list = engine::ValueDict::create();
        for (const Award& award : awards) {
            engine::ValueDict* entry = engine::ValueDict::create();
            entry->setObject(engine::ValueString::create(award.index), "index");
            entry->setObject(engine::ValueString::create(award.rank), "rank");
            list->setObject(entry, award.id);
        }
        writeToFile(list, DataFiles::kNotSale);
    }

    // The ids in "notsale.plist" now.
    std::vector<std::string> awardsOnDisk() const { return keysOf(onDisk(DataFiles::kNotSale)); }

    engine::RefPtr<engine::ValueDict> onDisk(const std::string& name) const
    {
        engine::PlistResult file = engine::PlistReader::readFile(writablePath() + name);
        EXPECT_TRUE(file.ok()) << name << ": " << file.message;
        return file.dict;
    }

    static std::vector<std::string> keysOf(const engine::ValueDict* dict)
    {
        return dict ? dict->allKeys() : std::vector<std::string>();
    }

    static std::vector<std::string> textsOf(const engine::ValueArray* array)
    {
        std::vector<std::string> texts;
        for (const engine::RefPtr<engine::Ref>& item : *array) {
            const auto* text = dynamic_cast<const engine::ValueString*>(item.get());
            texts.push_back(text ? text->getString() : "(not a text)");
        }
        return texts;
    }

    // A scoring of the task as it is stored now, drawing from `draws` (offsets, see above).
    std::unique_ptr<Scoring> scoringOf(int index, std::vector<std::uint32_t> draws)
    {
        auto scripted = std::make_shared<ScriptedDraws>(std::move(draws));
        draws_ = scripted;
        auto scoring = std::make_unique<Scoring>([scripted] { return scripted->next(); });
        scoring->setTask(store()->getNTaskByIndex(index));
        return scoring;
    }
    // A scoring on the game's own random source.
    static std::unique_ptr<Scoring> seededScoringOf(int index)
    {
        auto scoring = std::make_unique<Scoring>();
        scoring->setTask(store()->getNTaskByIndex(index));
        return scoring;
    }
    std::size_t drawsLeft() const { return draws_ ? draws_->left() : 0; }

    static int balance() { return store()->getMoney()->intValue(); }

    // The rank in the task's record in memory, worse ranks too (setTaskRank keeps the best).
    static void setRecordedRank(int index, TaskRank rank)
    {
        store()->getTaskDictionaryAtIndex(index)->setObject(engine::ValueString::create(std::to_string(int(rank))),
                                                            TaskKeys::kRank);
    }

    // The names of the files in the writable directory that start with `prefix`.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(writablePath())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) {
                found.push_back(name);
            }
        }
        return found;
    }

    // Screens

    static engine::Vec2 centreOf(const engine::Rect& rect)
    {
        return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    }
    // The first node under `root`, depth first, showing the picture (a sprite or a button).
    static engine::Node* nodeShowing(engine::Node* root, const std::string& picture)
    {
        for (const auto& child : root->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            const auto* item = dynamic_cast<const engine::MenuItem*>(child.get());
            if ((sprite && sprite->imageName() == picture) || (item && item->imageName() == picture)) {
                return child.get();
            }
            if (engine::Node* found = nodeShowing(child.get(), picture)) {
                return found;
            }
        }
        return nullptr;
    }

    // The first child of `parent` of type T, none when it has none.
    template <class T>
    static T* childOf(const engine::Node* parent)
    {
        for (const auto& child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }
    // Shows `scene` (pushed over what runs, or as the first scene), entered.
    void show(engine::Scene* scene)
    {
        ASSERT_TRUE(scene);
        engine::Director& director = engine::Director::shared();
        if (director.getRunningScene()) {
            director.pushScene(scene);
        } else {
            director.runWithScene(scene);
        }
        runFrames(1);
    }
    TaskLayer1* showTaskList()
    {
        show(TaskLayer1::scene());
        return runningScreen<TaskLayer1>();
    }
    // The help overlays of the screens have been seen.
    static void tasksHelpSeen()
    {
        settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, true);
        settings().setBool(SettingsKeys::kIsTaskDialogLoaded, true);
        settings().flush();
    }
    // The names of the sound effects played, in order.
    std::vector<std::string> effects() const
    {
        std::vector<std::string> names;
        for (const std::string& call : audio->calls()) {
            if (call.starts_with("effect ")) {
                names.push_back(call.substr(7));
            }
        }
        return names;
    }
    static TaskState stateOnRecord(int index) { return store()->getNTaskByIndex(index)->getState(); }

private:
    std::shared_ptr<ScriptedDraws> draws_;
};

} // namespace taskstest
