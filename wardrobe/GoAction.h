#pragma once
// GoAction: the confirmation of submitting the outfit the girl wears for a task ("submit it for
// appraisal?"), opened by the task dialogue's complete button (TaskQuestion). Yes and no go to
// its opener through GoActionDelegate once the dialog has removed itself. Main thread only.
#include "wardrobe/TaskQuestion.h"

class GoActionDelegate {
public:
    virtual ~GoActionDelegate() = default;
    virtual void goActionYES() = 0;
    virtual void goActionNO() = 0;
};

class GoAction : public TaskQuestion<GoAction, GoActionDelegate, &GoActionDelegate::goActionYES,
                                     &GoActionDelegate::goActionNO> {
public:
    static constexpr const char* kPanelPicture = ConfirmationDialogLayout::kSubmitPanel;
    static constexpr const char* kTypeName = "GoAction";
    static constexpr bool kCleanUpOnAnswer = true;
};
