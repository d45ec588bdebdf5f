/*
 * Builds a dialog from a Style in one pass and then decides, touch by touch, whether the layer or
 * its menu gets it. The layout is read first because the panel and both buttons are placed and
 * scaled by it. The stored style is used again later, at registration and at each touch.
 */
#include "wardrobe/ConfirmationDialog.h"

#include "app/ScreenKit.h"

#include "platform/base/Log.h"
#include "platform/touch/TouchDispatcher.h"

bool ConfirmationDialog::initWithStyle(const Style& style)
{
    if (!engine::Layer::init()) {
        return false;
    }
    style_ = style;
    layout_ = Layout::current();

    // A missing panel is left out rather than shown as an empty sprite: nothing of it can be hit.
    const Placement::Picture panelRow = ConfirmationDialogLayout::panelOf(style.panelPicture);
    panel_ = engine::Sprite::create(panelRow.picture);
    if (panel_) {
        panel_->setAnchorPoint(ScreenKit::anchorOf(panelRow.anchor));
        panel_->setPosition(ScreenKit::positionOf(panelRow, layout_));
        const engine::Vec2 scale = ScreenKit::scaleOf(panelRow, layout_);
        panel_->setScale(scale.x, scale.y);
        addChild(panel_, panelRow.z);
    } else {
        engine::log("DIALOG: the question %s is missing; the dialog shows its buttons alone",
                    style.panelPicture);
    }

    if (style.hasButtons) {
        // The menu has to exist before addButton runs, which adds each item to it.
        menu_ = engine::Menu::create();
        menu_->setPosition(0, 0);
        menu_->setTouchPriority(style.menuPriority);
        noItem_ = addButton(ConfirmationDialogLayout::kNoButton, [this](engine::Ref* sender) { no(sender); });
        yesItem_ =
            addButton(ConfirmationDialogLayout::kYesButton, [this](engine::Ref* sender) { yes(sender); });
        addChild(menu_);
    }

    // Comes after style_ is stored, since registering the touch handler reads its priority.
    setTouchEnabled(true);
    return true;
}

engine::MenuItemImage* ConfirmationDialog::addButton(const Placement::Button& row,
                                                     engine::MenuCallback callback)
{
    engine::MenuItemImage* item = ScreenKit::makeButton(row, layout_, std::move(callback));
    menu_->addChild(item);
    return item;
}

engine::Rect ConfirmationDialog::screenRectOf(const engine::Node* node)
{
    // The empty rectangle for null lets isOnButton run on a dialog without buttons: both items are
    // null, so it returns false.
    return node ? node->worldBoundingBox() : engine::Rect();
}

bool ConfirmationDialog::isOnButton(const engine::Vec2& windowPoint) const
{
    for (const engine::MenuItemImage* button : {yesItem_, noItem_}) {
        const engine::Rect rect = screenRectOf(button);
        // An item without its picture has no size and nothing to hit.
        if (rect.size.width > 0 && rect.size.height > 0 && rect.containsPoint(windowPoint)) {
            return true;
        }
    }
    return false;
}

void ConfirmationDialog::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, style_.layerPriority, true);
}

bool ConfirmationDialog::onTouchBegan(engine::Touch* touch)
{
    // False passes the touch on. With claimsButtonTouches false, a touch on yes makes isOnButton
    // true, so the layer declines it and the menu can take it; a touch beside the buttons is
    // claimed and swallowed.
    return style_.claimsButtonTouches || !isOnButton(touch->getLocation());
}
