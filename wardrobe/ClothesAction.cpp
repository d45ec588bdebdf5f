/*
 * Builds the purchase question from one fixed style and turns each of its two buttons into a call
 * on the delegate, followed by the dialog's own removal.
 */
#include "wardrobe/ClothesAction.h"

#include "app/TouchPriorities.h"
#include "data/DicManager.h"

namespace {

constexpr ConfirmationDialog::Style kStyle{
    ClothesAction::kPanelPicture,       true, TouchPriority::kPurchaseDialog,
    TouchPriority::kPurchaseDialogMenu, true,
};

} // namespace

ClothesAction* ClothesAction::create()
{
    return engine::createWithInit<ClothesAction>();
}

bool ClothesAction::init()
{
    return initWithStyle(kStyle);
}

void ClothesAction::yes(engine::Ref*)
{
    // The coin sound comes first: the purchase itself is the page's answer.
    DicManager::shareDicManager()->playEffect(kCoinSound);
    if (delegate_) {
        delegate_->clothesActionYES();
    }
    // The removal comes last because the parent may hold the final reference; touch no member
    // after it.
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

void ClothesAction::no(engine::Ref*)
{
    if (delegate_) {
        delegate_->clothesActionNO();
    }
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}
