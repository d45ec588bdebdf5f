/*
 * Guards both button call-backs with armed_, which init() sets only after the base set-up
 * succeeds; yes() adds the offer wall and then joins no() in answer(), which closes the dialog.
 */
#include "wardrobe/NeedCoins.h"

#include "app/TouchPriorities.h"
#include "bridge/AppWallLayer.h"

#include "platform/base/Log.h"

namespace {

constexpr ConfirmationDialog::Style kStyle{
    NeedCoins::kPanelPicture,
    true,
    TouchPriority::kShortfallDialog,
    TouchPriority::kShortfallDialogMenu,
    false,
};

} // namespace

NeedCoins* NeedCoins::create()
{
    return engine::createWithInit<NeedCoins>();
}

bool NeedCoins::init()
{
    if (!initWithStyle(kStyle)) {
        return false;
    }
    armed_ = true;
    return true;
}

void NeedCoins::yes(engine::Ref*)
{
    if (!armed_) {
        return;
    }
    // The parent has to be read before answer() detaches the dialog; without one, the answer is
    // still given.
    if (engine::Node* parent = getParent()) {
        if (AppWallLayer* wall = AppWallLayer::create()) {
            parent->addChild(wall, kOfferWallZ);
        } else {
            engine::log("DIALOG: the offer-wall panel could not be made");
        }
    }
    answer();
}

void NeedCoins::no(engine::Ref*)
{
    if (armed_) {
        answer();
    }
}

void NeedCoins::answer()
{
    // Cleared before the delegate runs, so a button call made from within coinsBack() is ignored.
    armed_ = false;
    if (delegate_) {
        delegate_->coinsBack();
    }
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}
