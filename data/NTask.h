#pragma once
// NTask: one task as the screens work with it, a snapshot of its record in "tasks.plist":
// changing the record later does not change an NTask, and changing an NTask does not change
// the record (the data store's setters do that). It holds its own containers; the texts and
// lines inside are shared, as values are immutable. Main thread only.
#include "data/TaskRank.h"
#include "data/TaskState.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueInt.h"
#include "platform/base/ValueString.h"

class NTask : public engine::Ref {
public:
    // Fills the task from a record (or a dictionary made by revertToDictionary). Returns this,
    // or none when the dictionary lacks the "index" or "state" a task cannot do without
    // (logged); other missing keys give an empty title, empty lists and zeros.
    NTask* initWithDictionary(const engine::ValueDict* record);
    NTask* initWithIndex(engine::ValueInt* index, engine::ValueString* title, engine::ValueArray* dialog,
                         TaskState state, engine::ValueInt* level, engine::ValueDict* grading,
                         engine::ValueInt* topScore, TaskRank rank, engine::ValueDict* bestMatch);

    // A new dictionary with the nine keys of a record. "state" and "rank" are integers, so it
    // is a notification payload only, never a file's content (files hold text).
    engine::ValueDict* revertToDictionary() const; // auto-released

    engine::ValueInt* getIndex() const { return index_.get(); }
    engine::ValueString* getTitle() const { return title_.get(); }
    engine::ValueArray* getDialog() const { return dialog_.get(); }
    engine::ValueInt* getLevel() const { return level_.get(); }
    engine::ValueDict* getGrading() const { return grading_.get(); }
    engine::ValueInt* getTopScore() const { return topScore_.get(); }
    engine::ValueDict* getBestMatch() const { return bestMatch_.get(); }
    TaskState getState() const { return state_; }
    TaskRank getRank() const { return rank_; }

    void setIndex(engine::ValueInt* index) { index_ = index; }
    void setTitle(engine::ValueString* title) { title_ = title; }
    void setDialog(engine::ValueArray* dialog) { dialog_ = dialog; }
    void setLevel(engine::ValueInt* level) { level_ = level; }
    void setGrading(engine::ValueDict* grading) { grading_ = grading; }
    void setTopScore(engine::ValueInt* topScore) { topScore_ = topScore; }
    void setBestMatch(engine::ValueDict* bestMatch) { bestMatch_ = bestMatch; }
    void setState(TaskState state) { state_ = state; }
    void setRank(TaskRank rank) { rank_ = rank; }

private:
    engine::RefPtr<engine::ValueInt> index_;
    engine::RefPtr<engine::ValueString> title_;
    engine::RefPtr<engine::ValueArray> dialog_;
    engine::RefPtr<engine::ValueInt> level_;
    engine::RefPtr<engine::ValueDict> grading_;
    engine::RefPtr<engine::ValueInt> topScore_;
    engine::RefPtr<engine::ValueDict> bestMatch_;
    TaskState state_ = TaskStateLocked;
    TaskRank rank_ = TaskRankNone;
};
