#include "platform/scene/Layer.h"

#include "platform/director/Director.h"
#include "platform/touch/TouchPriority.h"

namespace engine {

Layer::Layer()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

Layer::~Layer()
{
    // Normally done on exit; a layer registered by hand may go without one.
    TouchDispatcher::shared().removeDelegate(this);
}

Layer* Layer::create()
{
    return createWithInit<Layer>();
}

bool Layer::init()
{
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (touchEnabled_ == enabled) {
        return;
    }
    touchEnabled_ = enabled;
    if (isRunning()) {
        if (enabled) {
            registerWithTouchDispatcher();
        } else {
            TouchDispatcher::shared().removeDelegate(this);
        }
    }
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addStandardDelegate(this, kLayerDefaultPriority);
}

void Layer::onEnter()
{
    // Registered before the children enter, so that at equal priority the children (menus,
    // dialogs added later) are served before their layer.
    if (touchEnabled_) {
        registerWithTouchDispatcher();
    }
    Node::onEnter();
}

void Layer::onExit()
{
    if (touchEnabled_) {
        TouchDispatcher::shared().removeDelegate(this);
    }
    Node::onExit();
}

} // namespace engine
