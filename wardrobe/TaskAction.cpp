/*
 * Relays the two buttons to the opener as GoAction does, except that the removal skips the
 * clean-up.
 */
#include "wardrobe/TaskAction.h"

#include "app/TouchPriorities.h"

namespace {

constexpr ConfirmationDialog::Style kStyle{
    TaskAction::kPanelPicture, true, TouchPriority::kScreen, TouchPriority::kMenu, false,
};

} // namespace

TaskAction* TaskAction::create()
{
    return engine::createWithInit<TaskAction>();
}

bool TaskAction::init()
{
    return initWithStyle(kStyle);
}

void TaskAction::yes(engine::Ref*)
{
    // The local copy outlives the dialog: leaving the parent may free this object even without
    // clean-up.
    TaskActionDelegate* delegate = delegate_;
    removeFromParentAndCleanup(false);
    if (delegate) {
        delegate->taskActionYES();
    }
}

void TaskAction::no(engine::Ref*)
{
    TaskActionDelegate* delegate = delegate_;
    removeFromParentAndCleanup(false);
    if (delegate) {
        delegate->taskActionNO();
    }
}
