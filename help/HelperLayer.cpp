/*
 * Shows one help picture fitted to the window and takes it down at the first touch. setType()
 * builds the picture before the layer is added, onEnter() then asks for a band below it, and the
 * touch handlers undo both. The picture is the layer's child but the band is the scene's, so the
 * band needs its own removal.
 */
#include "help/HelperLayer.h"

#include "app/Layout.h"
#include "app/TouchPriorities.h"

#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/touch/TouchDispatcher.h"

#include <cassert>

HelperLayer* HelperLayer::create()
{
    return engine::createWithInit<HelperLayer>();
}

bool HelperLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

const char* HelperLayer::pictureOf(HelpType type)
{
    switch (type) {
    case HelpTypeMain: return "zhujiemianshuoming-hd.png";
    case HelpTypeTaskDialog: return "renwuduihuajiemianshuoming-hd.png";
    case HelpTypeTaskList: return "renwujiemianxuanxiangshuoming-hd.png";
    }
    return nullptr;
}

void HelperLayer::setType(HelpType type)
{
    assert(!picture_ && "setType called twice on one help overlay");
    const char* name = pictureOf(type);
    if (!name) {
        engine::log("HELP: there is no help of type %d", int(type));
        return;
    }
    engine::Texture* texture = engine::TextureCache::shared().addImage(name);
    if (!texture) {
        return; // the cache has said so
    }
    picture_ = engine::Sprite::createWithTexture(texture);
    const Layout layout = Layout::current();
    picture_->setAnchorPoint({0, 0});
    // Puts the picture's top edge at the window's top: with height 1136 and sy 1, its lower edge
    // lies at 1136 - 960 = 176.
    picture_->setPosition(0, layout.height - Layout::kDesignHeight * layout.sy);
    picture_->setScale(layout.sx, layout.sy);
    addChild(picture_);
}

void HelperLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kHelpOverlay, true);
}

bool HelperLayer::onTouchBegan(engine::Touch* touch)
{
    removeAllChildrenWithCleanup(true);
    // The layer's hold on the sprite went with the line above, so the pointer must not outlive it.
    picture_ = nullptr;
    removeBand();
    return true;
}

void HelperLayer::onTouchEnded(engine::Touch* touch)
{
    dismiss();
}

void HelperLayer::onTouchCancelled(engine::Touch* touch)
{
    dismiss();
}

void HelperLayer::dismiss()
{
    removeFromParentAndCleanup(true);
}

void HelperLayer::onEnter()
{
    engine::Layer::onEnter();
    if (!band_) {
        // Finding the scene means climbing from the picture through its parents, so this has to
        // wait until the layer is in the tree.
        band_ = OverlayBand::addUnder(picture_);
    }
}

void HelperLayer::removeBand()
{
    if (band_) {
        band_->removeFromParentAndCleanup(true);
        band_ = nullptr;
    }
}

void HelperLayer::onExit()
{
    // Covers leaving without a touch, when the scene would otherwise keep the band.
    removeBand();
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::Layer::onExit();
}
