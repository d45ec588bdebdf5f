#pragma once
// TaskAction: the confirmation of accepting a task ("take this task on?"), opened by the task
// dialogue's accept button (TaskQuestion). Yes and no go to its opener through
// TaskActionDelegate once the dialog has left its parent, without clean-up: the opener may be
// leaving its scene in the same call. Its opener has no need of the task it keeps.
// Main thread only.
#include "wardrobe/TaskQuestion.h"

class TaskActionDelegate {
public:
    virtual ~TaskActionDelegate() = default;
    virtual void taskActionYES() = 0;
    virtual void taskActionNO() = 0;
};

class TaskAction : public TaskQuestion<TaskAction, TaskActionDelegate, &TaskActionDelegate::taskActionYES,
                                       &TaskActionDelegate::taskActionNO> {
public:
    static constexpr const char* kPanelPicture = ConfirmationDialogLayout::kAcceptPanel;
    static constexpr const char* kTypeName = "TaskAction";
    static constexpr bool kCleanUpOnAnswer = false;
};
