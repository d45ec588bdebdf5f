/*
 * Builds a transparent layer that carries a frame picture on the tablet windows only.
 */
#include "app/HuabianLayer.h"

#include "app/Layout.h"

HuabianLayer* HuabianLayer::create()
{
    return engine::createWithInit<HuabianLayer>();
}

bool HuabianLayer::init()
{
    if (!engine::LayerColor::initWithColor({255, 255, 255, 0})) {
        return false;
    }
    const Layout layout = Layout::current();
    if (!layout.isAnyTablet()) {
        return true;
    }
    frame_ = engine::Sprite::create(kFramePicture);
    // A picture that cannot be made leaves frame_ null, yet init() still succeeds, so callers of
    // getFrame() must expect null on tablets too.
    if (frame_) {
        frame_->setAnchorPoint({0, 0});
        frame_->setPosition(0, 0);
        if (layout.isLargeTablet()) {
            frame_->setScale(2);
        }
        addChild(frame_);
    }
    return true;
}
