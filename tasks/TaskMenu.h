#pragma once
// TaskMenu: one task's icon on the task list, the task's picture "R_renwu_N-hd.png" with two
// badges: the best rank it earned (top left) and its state (top right: in progress, being
// appraised, appraised; nothing for open and complete), and the lock overlay over a locked
// task. It takes no touches: the list tests its slots itself.
//
// It also runs the appraisal delay. When the icon's task changes from in progress to being
// appraised (the player has just submitted the outfit and come back to the list), the icon
// waits a few seconds, more for later tasks, and then marks the task appraised; the data
// store's sweep is scheduled for the same moment outside the list, so that the task is made
// ready even if the player has left the list meanwhile. Main thread only.
#include "data/NTask.h"
#include "data/TaskRank.h"
#include "data/TaskState.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/scene/Sprite.h"

#include <string>

class TaskMenuDelegate {
public:
    virtual ~TaskMenuDelegate() = default;
    virtual void taskMenuUpdate() = 0; // an icon's appraisal delay has ended
};

class TaskMenu : public engine::Sprite {
public:
    static constexpr int kBadgeTag = 1000; // both badges, removed together
    static constexpr int kLockZ = 128;
    static constexpr const char* kLockPicture = "R_renwu_locked-hd.png";
    static constexpr const char* kIconFormat = "R_renwu_%d-hd.png"; // the task index
    // The keys of notifyTaskChange's dictionary.
    static constexpr const char* kOldValue = "oldValue";
    static constexpr const char* kNewValue = "newValue";
    // The data store's sweep: one schedule for every icon, outside the list.
    static constexpr const char* kSweepKey = "setAppraisingTaskToAppraised";

    // The icon from a picture file, the whole picture, centred anchor; none when the picture is
    // missing. The list's own hit testing stands in for a target and selector.
    static TaskMenu* spriteWithFile(const std::string& file);
    bool initWithFile(const std::string& file);
    std::string typeName() const override { return "TaskMenu"; }

    // Installs the task. From the second task on, the change goes through notifyTaskChange,
    // which sets the badges and may start the delay: an icon's first task gets no badges.
    void setNTask(NTask* task);
    NTask* getNTask() const { return task_.get(); }
    // "oldValue" and "newValue" are the icon's previous and new tasks (NTask).
    void notifyTaskChange(engine::ValueDict* change);
    // The end of the delay: a task still being appraised becomes appraised (once, also when
    // the sweep came first) and the list refreshes.
    void tomakesure(engine::Node* sender, NTask* task);

    void addRankWithTaskRank(TaskRank rank);
    void addStateWithTaskState(TaskState state);
    // The seconds a task waits for its appraisal, by its index: 1 ... 3 wait 3 or 4, 4 ... 7
    // 5 or 6, 8 ... 20 6 to 8, 21 ... 40 8 to 10, the others 10.
    int appraisalDelayOf(int index);
    int getRandomNumber(int min, int max); // both ends included

    // The icon's rectangle in its parent, unscaled: position - anchor x content size.
    engine::Rect rect() const;

    void setDelegate(TaskMenuDelegate* delegate) { delegate_ = delegate; } // not owned: the list
    TaskMenuDelegate* getDelegate() const { return delegate_; }
    engine::Sprite* getLockOverlay() const { return lock_; } // while the icon is entered

    // The lock overlay comes with the entry and goes with the exit.
    void onEnter() override;
    void onExit() override;

private:
    void startAppraisalDelay(NTask* task);

    engine::RefPtr<NTask> task_;
    TaskMenuDelegate* delegate_ = nullptr;
    engine::Sprite* lock_ = nullptr; // a child while entered
};
