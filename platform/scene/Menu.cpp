#include "platform/scene/Menu.h"

#include <algorithm>

namespace engine {

Menu::Menu()
{
    setTouchEnabled(true);
}

Menu* Menu::create()
{
    return createWithInit<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items)
{
    Menu* menu = makeAutoreleased<Menu>();
    return menu->initWithItems(items) ? menu : nullptr;
}

bool Menu::init()
{
    return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) {
        return false;
    }
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    return true;
}

void Menu::describe(NodeInfo& info) const
{
    Layer::describe(info);
    info.enabled = enabled_;
}

void Menu::setTouchPriority(int priority)
{
    if (priority_ == priority) {
        return;
    }
    priority_ = priority;
    if (isRunning() && isTouchEnabled()) {
        registerWithTouchDispatcher();
    }
}

void Menu::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addTargetedDelegate(this, priority_, true);
}

bool Menu::canClaim() const
{
    if (!enabled_ || !isRunning()) {
        return false;
    }
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) const
{
    const auto& children = getChildren();
    // Front-most first: the item drawn on top is the one the finger sees.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        const Size& size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) {
            continue; // nothing to touch (its picture is missing)
        }
        const Vec2 local = item->convertToNodeSpace(worldPoint);
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch)
{
    if (tracked_ || !canClaim()) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) {
        return false;
    }
    tracked_ = touch;
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->unselected();
    }
    selectedItem_ = item;
    if (item) {
        item->selected();
    }
}

void Menu::onTouchEnded(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    tracked_ = nullptr;
    const RefPtr<MenuItem> item = std::move(selectedItem_);
    selectedItem_.reset();
    if (!item) {
        return;
    }
    item->unselected();
    // Only a touch that ends on the item activates it, and only while the menu may still be
    // touched (a call-back elsewhere may have disabled or hidden it meanwhile).
    if (canClaim() && itemAt(touch->getLocation()) == item.get()) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch)
{
    if (touch != tracked_) {
        return;
    }
    tracked_ = nullptr;
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_.reset();
    }
}

void Menu::onExit()
{
    // A touch in progress is lost with the registration: forget it so the next one is taken.
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_.reset();
    }
    tracked_ = nullptr;
    Layer::onExit();
}

} // namespace engine
