/*
 * Builds a dialog's panel and optional buttons from a Style and decides which touches the dialog
 * claims. initWithStyle stores the style first, because the touch methods read their priority and
 * claiming rule from it later; the button call-backs lead to the virtual yes() and no().
 */
#include "wardrobe/ConfirmationDialog.h"

#include "platform/base/Log.h"
#include "platform/touch/TouchDispatcher.h"

namespace {

const engine::Vec2 kTopRight{1, 1};

} // namespace

bool ConfirmationDialog::initWithStyle(const Style& style)
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Copies the picture's pointer, not its text, so the string must live as long as getStyle()
    // may be read.
    style_ = style;
    layout_ = Layout::current();

    panel_ = engine::Sprite::create(style.panelPicture);
    if (panel_) {
        panel_->setAnchorPoint(kTopRight);
        panel_->setPosition(layout_.design(kPanelAt.x, kPanelAt.y));
        panel_->setScale(layout_.sx, layout_.sy);
        addChild(panel_);
    } else {
        engine::log("DIALOG: the question %s is missing; the dialog shows its buttons alone",
                    style.panelPicture);
    }

    if (style.hasButtons) {
        menu_ = engine::Menu::create();
        // With the menu at the origin, the buttons' design points share the layer's coordinates
        // with the panel.
        menu_->setPosition(0, 0);
        menu_->setTouchPriority(style.menuPriority);
        noItem_ =
            addButton(kNoPicture, kNoPressedPicture, kNoAt, [this](engine::Ref* sender) { no(sender); });
        yesItem_ =
            addButton(kYesPicture, kYesPressedPicture, kYesAt, [this](engine::Ref* sender) { yes(sender); });
        addChild(menu_);
    }

    setTouchEnabled(true);
    return true;
}

// Needs menu_ to exist already; the menu holds the new item, and the returned pointer is only
// borrowed.
engine::MenuItemImage* ConfirmationDialog::addButton(const char* normal, const char* pressed,
                                                     const engine::Vec2& at, engine::MenuCallback callback)
{
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, pressed, std::move(callback));
    item->setAnchorPoint(kTopRight);
    item->setPosition(layout_.design(at.x, at.y));
    item->setScale(layout_.sx, layout_.sy);
    menu_->addChild(item);
    return item;
}

engine::Rect ConfirmationDialog::screenRectOf(const engine::Node* node)
{
    return node ? node->worldBoundingBox() : engine::Rect();
}

bool ConfirmationDialog::isOnButton(const engine::Vec2& windowPoint) const
{
    // Without buttons both pointers are null and give empty rectangles, so the answer is false and
    // onTouchBegan claims every touch under either style.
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
    // With claimsButtonTouches false, a touch on the yes button gives false here and passes on to
    // the menu; one beside it is claimed and swallowed.
    return style_.claimsButtonTouches || !isOnButton(touch->getLocation());
}
