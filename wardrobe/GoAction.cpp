/*
 * Sets up a two-button dialog through its base class and turns each button into a delegate call,
 * made after the dialog has left its parent.
 */
#include "wardrobe/GoAction.h"

#include "app/TouchPriorities.h"

namespace {

constexpr ConfirmationDialog::Style kStyle{
    GoAction::kPanelPicture, true, TouchPriority::kScreen, TouchPriority::kMenu, false,
};

} // namespace

GoAction* GoAction::create()
{
    return engine::createWithInit<GoAction>();
}

bool GoAction::init()
{
    return initWithStyle(kStyle);
}

void GoAction::yes(engine::Ref*)
{
    // Copied first because the removal may destroy this object, after which no member can be read.
    GoActionDelegate* delegate = delegate_;
    removeFromParentAndCleanup(true);
    if (delegate) {
        delegate->goActionYES();
    }
}

void GoAction::no(engine::Ref*)
{
    GoActionDelegate* delegate = delegate_;
    removeFromParentAndCleanup(true);
    if (delegate) {
        delegate->goActionNO();
    }
}
