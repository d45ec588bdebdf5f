/*
 * Loads the player's property lists from the data folder into lookup tables and collects broken
 * rules as text on the way. Each check first rereads the files whose time stamp changed, then
 * compares the task records with the count it is given. A file's name decides how its contents are
 * taken in. The tables stay in the object between calls, so new contents can be compared with the
 * previous ones, and the accessors show the state as of the last check.
 */
#include "playthrough/GameFiles.h"

#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"

#include <system_error>

namespace playthrough {

namespace fs = std::filesystem;

namespace {

// A null dictionary, or a lookup that gives no string, counts as 0, so callers need no check of
// their own.
int intOf(const engine::ValueDict* dict, const std::string& key)
{
    const engine::ValueString* text = dict ? dict->stringForKey(key) : nullptr;
    return text ? text->intValue() : 0;
}

} // namespace

std::string GameFiles::readChanged()
{
    std::string problems;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        // Tested before the extension, so a set-aside file is reported whatever its name ends in.
        // It is not entered in seen_, so it is reported again on each call while it stays in the
        // folder.
        if (name.find(".corrupt-") != std::string::npos) {
            problems += name + " was set aside as damaged; ";
            continue;
        }
        if (entry.path().extension() != ".plist") {
            continue;
        }
        const fs::file_time_type stamp = entry.last_write_time(error);
        auto known = seen_.find(name);
        if (known != seen_.end() && known->second == stamp) {
            continue;
        }
        // Stored before parsing: a file that fails to read is reported once and tried again only
        // when its stamp differs. Its table keeps the earlier contents meanwhile.
        seen_[name] = stamp;
        ++filesRead_;
        const engine::PlistResult read = engine::PlistReader::readFile(entry.path().string());
        if (!read.ok()) {
            problems += name + " does not read as a property list (" + read.message + "); ";
            continue;
        }
        const engine::ValueDict* root = read.dict.get();
        if (name == "clothes.plist") {
            catalogue_.clear();
            for (const auto& category : *root) {
                const auto* items = dynamic_cast<const engine::ValueDict*>(category.value.get());
                if (!items) {
                    problems += "clothes.plist has a category that is not a dictionary; ";
                    continue;
                }
                for (const auto& item : *items) {
                    const auto* fields = dynamic_cast<const engine::ValueDict*>(item.value.get());
                    Item it;
                    it.id = item.key;
                    // The digit character becomes a number: an id starting with '3' gives '3' -
                    // '0' = 3. An empty key has no first character to read and gets 0.
                    it.category = item.key.empty() ? 0 : item.key[0] - '0';
                    it.price = intOf(fields, "price");
                    catalogue_[it.id] = it;
                }
            }
        } else if (name == "clothesbuyed.plist") {
            std::vector<std::string> now;
            if (const auto* list = root->objectForKeyAs<engine::ValueArray>("buyedArray")) {
                for (const auto& id : *list) {
                    if (const auto* text = dynamic_cast<const engine::ValueString*>(id.get())) {
                        now.push_back(text->getString());
                    }
                }
            }
            // The set serves both checks below. ownedSet_ still holds the previous read here, so
            // it must be replaced only after the comparison; on the first read it is empty and
            // nothing can be missing.
            std::set<std::string> nowSet(now.begin(), now.end());
            for (const std::string& id : ownedSet_) {
                if (!nowSet.count(id)) {
                    problems += "the owned item " + id + " is no longer owned; ";
                }
            }
            // A repeated id shrinks the set but not the list: 101, 102, 101 gives three against
            // two.
            if (nowSet.size() != now.size()) {
                problems += "an id is listed twice among the owned clothes; ";
            }
            owned_ = now;
            ownedSet_ = nowSet;
        } else if (name == "tasks.plist") {
            tasks_.assign(101, TaskRecord{});
            for (int i = 1; i <= 101; ++i) {
                char key[16];
                // Only one-digit numbers are padded: 7 gives task07, 10 gives task10, 101 gives
                // task101. A missing record keeps the zeros from assign.
                std::snprintf(key, sizeof key, i <= 9 ? "task0%d" : "task%d", i);
                const engine::ValueDict* record = root->dictForKey(key);
                if (!record) {
                    problems += std::string("tasks.plist has no record ") + key + "; ";
                    continue;
                }
                tasks_[i - 1].state = intOf(record, "state");
                tasks_[i - 1].rank = intOf(record, "rank");
                const auto* dialog = record->objectForKeyAs<engine::ValueArray>("dialog");
                tasks_[i - 1].dialogLines = dialog ? int(dialog->count()) : 0;
            }
        } else if (name == "achievement.plist") {
            std::map<int, int> now;
            for (const auto& entry2 : *root) {
                const auto* text = dynamic_cast<const engine::ValueString*>(entry2.value.get());
                now[std::atoi(entry2.key.c_str())] = text ? text->intValue() : 0;
            }
            for (const auto& [entry2, state] : achievements_) {
                // Indexing adds a missing entry with state 0, so an entry that was at 1 and has
                // vanished is also reported as going back.
                if (now[entry2] < state) {
                    problems += "diary entry " + std::to_string(entry2) + " went back from state " +
                                std::to_string(state) + "; ";
                }
            }
            achievements_ = now;
        } else if (name == "grading.plist") {
            grading_.clear();
            for (const auto& table : *root) {
                const auto* grades = dynamic_cast<const engine::ValueDict*>(table.value.get());
                if (!grades || table.key.size() < 5) {
                    problems += "grading.plist has an entry that is not a task's table; ";
                    continue;
                }
                // Skips the four-character prefix, so task07 gives 7. The size test above ensures
                // at least one character follows it.
                const int task = std::atoi(table.key.c_str() + 4);
                for (const auto& entry2 : *grades) {
                    const auto* text = dynamic_cast<const engine::ValueString*>(entry2.value.get());
                    if (text) {
                        grading_[task][entry2.key] = text->getString();
                    }
                }
            }
        } else if (name == "fgrading.plist") {
            fgrading_ = int(root->count());
        }
    }
    return problems;
}

std::string GameFiles::check(long taskingSetting)
{
    // Must come first, so that the count below uses the current records. Until tasks.plist has
    // been read, tasks_ is empty and the count is not compared.
    std::string problems = readChanged();
    if (!tasks_.empty()) {
        long inProgress = 0;
        for (const TaskRecord& task : tasks_) {
            // Accepted and not yet appraised: the counter drops when the appraisal is ready.
            inProgress += task.state == 2 || task.state == 3;
        }
        if (inProgress != taskingSetting) {
            problems += "\"tasking\" is " + std::to_string(taskingSetting) + " but " +
                        std::to_string(inProgress) + " tasks are in progress or being appraised; ";
        }
    }
    return problems;
}

// Looks up with find, since indexing would insert and is not possible in a const method. A task
// without a table gives an empty map.
std::map<std::string, std::string> GameFiles::grading(int task) const
{
    auto found = grading_.find(task);
    return found == grading_.end() ? std::map<std::string, std::string>{} : found->second;
}

} // namespace playthrough
