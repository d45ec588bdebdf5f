#include "wardrobe/NoSacle.h"

#include "app/TouchPriorities.h"

namespace {

constexpr ConfirmationDialog::Style kStyle{
    NoSacle::kPanelPicture, false, TouchPriority::kScreen, TouchPriority::kScreen, true,
};

} // namespace

NoSacle* NoSacle::create()
{
    return engine::createWithInit<NoSacle>();
}

bool NoSacle::init()
{
    return initWithStyle(kStyle);
}

bool NoSacle::onTouchBegan(engine::Touch* touch)
{
    // A notice without its picture has nothing to tap on: any tap closes it.
    if (!screenRectOf(getPanel()).containsPoint(touch->getLocation())) {
        removeAllChildrenWithCleanup(true);
        removeFromParentAndCleanup(true);
    }
    return true;
}

void NoSacle::onExit()
{
    ConfirmationDialog::onExit();
    // The page's scene may leave with the notice still up (its back button works under it);
    // the page hears the answer then too, and only once in any case.
    if (!told_) {
        told_ = true;
        if (delegate_) {
            delegate_->nosaleBack();
        }
    }
}
