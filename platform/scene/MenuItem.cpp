/*
 * Keeps a call-back with an enabled and a selected flag, and runs the call-back on activation. The
 * selected flag is only recorded here; subclasses change their picture by overriding the setters.
 */
#include "platform/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem()
{
    setAnchorPoint({0.5f, 0.5f});
}

MenuItem* MenuItem::create(MenuCallback callback)
{
    MenuItem* item = makeAutoreleased<MenuItem>();
    return item->initWithCallback(std::move(callback)) ? item : nullptr;
}

bool MenuItem::init()
{
    return true;
}

bool MenuItem::initWithCallback(MenuCallback callback)
{
    callback_ = std::move(callback);
    return true;
}

void MenuItem::describe(NodeInfo& info) const
{
    Node::describe(info);
    info.enabled = enabled_;
    const std::string image = imageName();
    if (!image.empty()) {
        info.image = image;
    }
}

void MenuItem::activate()
{
    // Calling an empty std::function throws, so an item without a call-back does nothing.
    if (!enabled_ || !callback_) {
        return;
    }
    // The call-back may remove the item (or its whole screen): keep both alive through it.
    const RefPtr<MenuItem> keep(this);
    // Run a copy: the call-back may call setCallback() on this item, which would replace the
    // function while it is running.
    const MenuCallback callback = callback_;
    callback(this);
}

void MenuItem::selected()
{
    selected_ = true;
}

void MenuItem::unselected()
{
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
}

} // namespace engine
