/*
 * Converts a task between its dictionary form and an object. initWithDictionary checks the record,
 * fills in defaults and passes everything to initWithIndex, which sets all the fields at once.
 * revertToDictionary writes the fields under the same keys, so its result can be read back by
 * initWithDictionary.
 */
#include "data/NTask.h"

#include "app/TextHelpers.h"
#include "data/DataFileKeys.h"
#include "platform/base/Log.h"

namespace {

// Copies one level only: a new array holding the same item objects. A null source gives an empty
// array, so the getters return a container after either init function.
engine::RefPtr<engine::ValueArray> copyOf(const engine::ValueArray* source)
{
    auto copy = engine::make<engine::ValueArray>();
    if (source) {
        for (const engine::RefPtr<engine::Ref>& item : *source) {
            copy->addObject(item.get());
        }
    }
    return copy;
}

engine::RefPtr<engine::ValueDict> copyOf(const engine::ValueDict* source)
{
    auto copy = engine::make<engine::ValueDict>();
    if (source) {
        for (const engine::ValueDict::Entry& entry : *source) {
            copy->setObject(entry.value.get(), entry.key);
        }
    }
    return copy;
}

// The fallback covers a missing key as well as a value that getInteger cannot turn into a number.
engine::RefPtr<engine::ValueInt> integerOr(engine::Ref* value, int fallback)
{
    engine::ValueInt* number = getInteger(value);
    return number ? engine::RefPtr<engine::ValueInt>(number) : engine::make<engine::ValueInt>(fallback);
}

} // namespace

NTask* NTask::initWithDictionary(const engine::ValueDict* record)
{
    if (!record) {
        engine::log("TASKS: no task record to build a task from");
        return nullptr;
    }
    engine::ValueInt* index = getInteger(record->objectForKey(TaskKeys::kIndex));
    engine::ValueInt* state = getInteger(record->objectForKey(TaskKeys::kState));
    // This tests for presence, not for value: index 0 and state 0 (TaskStateLocked) both pass.
    if (!index || !state) {
        engine::log("TASKS: a task record without \"%s\" is not a task",
                    index ? TaskKeys::kState : TaskKeys::kIndex);
        return nullptr;
    }
    engine::ValueString* title = record->stringForKey(TaskKeys::kTitle);
    // The temporaries made by integerOr live until this whole call has returned, by which time
    // level_ and topScore_ hold their own references.
    return initWithIndex(
        index, title ? title : engine::ValueString::create(""),
        record->objectForKeyAs<engine::ValueArray>(TaskKeys::kDialog),
        static_cast<TaskState>(state->getValue()), integerOr(record->objectForKey(TaskKeys::kLevel), 0),
        record->dictForKey(TaskKeys::kGrading), integerOr(record->objectForKey(TaskKeys::kTopScore), 0),
        static_cast<TaskRank>(integerOr(record->objectForKey(TaskKeys::kRank), 0)->getValue()),
        record->dictForKey(TaskKeys::kBestMatch));
}

NTask* NTask::initWithIndex(engine::ValueInt* index, engine::ValueString* title, engine::ValueArray* dialog,
                            TaskState state, engine::ValueInt* level, engine::ValueDict* grading,
                            engine::ValueInt* topScore, TaskRank rank, engine::ValueDict* bestMatch)
{
    index_ = index;
    title_ = title;
    // Copied here, unlike in setDialog, setGrading and setBestMatch, which keep the very container
    // they are given and so share it with the caller.
    dialog_ = copyOf(dialog);
    level_ = level;
    grading_ = copyOf(grading);
    topScore_ = topScore;
    bestMatch_ = copyOf(bestMatch);
    state_ = state;
    rank_ = rank;
    return this;
}

engine::ValueDict* NTask::revertToDictionary() const
{
    engine::ValueDict* dict = engine::ValueDict::create();
    // A null field leaves its key out. Reading such a dictionary back gives 0 for a missing level,
    // but is refused when the index is missing.
    const auto put = [dict](engine::Ref* value, const char* key) {
        if (value) {
            dict->setObject(value, key);
        }
    };
    put(index_.get(), TaskKeys::kIndex);
    put(title_.get(), TaskKeys::kTitle);
    // The task's own array goes in, not a copy, so adding to it later also changes this
    // dictionary. The same holds for grading and best match.
    put(dialog_.get(), TaskKeys::kDialog);
    put(engine::ValueInt::create(state_), TaskKeys::kState);
    put(level_.get(), TaskKeys::kLevel);
    put(grading_.get(), TaskKeys::kGrading);
    put(topScore_.get(), TaskKeys::kTopScore);
    put(engine::ValueInt::create(rank_), TaskKeys::kRank);
    put(bestMatch_.get(), TaskKeys::kBestMatch);
    return dict;
}
