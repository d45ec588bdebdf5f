#include "app/GestureLayer.h"

#include <cmath>

GestureLayer* GestureLayer::create()
{
    return engine::createWithInit<GestureLayer>();
}

bool GestureLayer::init()
{
    return engine::LayerColor::initWithColor({255, 255, 255, 0});
}

int GestureLayer::directionOf(float dx)
{
    // The travel counts in whole points, truncated towards zero, so a drag of 29.9 points is no
    // swipe; comparing the untruncated travel with 30 gives the same answer without converting
    // an arbitrary float to int.
    if (!(std::fabs(dx) >= kSwipeDistance)) {
        return kNoSwipe;
    }
    return dx < 0 ? kSwipeLeft : kSwipeRight;
}

bool GestureLayer::onTouchBegan(engine::Touch* touch)
{
    startPoint_ = touch->getLocation();
    direction_ = kNoSwipe;
    return true;
}

void GestureLayer::onTouchEnded(engine::Touch* touch)
{
    endPoint_ = touch->getLocation();
    direction_ = directionOf(endPoint_.x - startPoint_.x);
}
