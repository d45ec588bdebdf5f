/*
 * Passes messages through the top strip by moving one label with timed actions. init() works out
 * the geometry once, from the layout current at that moment, and every message reuses the same
 * label. The moves are relative, so where the label starts decides where it ends: a message first
 * stops the running actions, then adds the slide in and, if asked, the delayed slide out, which
 * run side by side.
 */
#include "app/CustomStatueBar.h"

#include "app/Layout.h"

#include "platform/actions/DelayTime.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/render/Renderer.h"

namespace {

// How far a message moves into the strip, and then out of it, in units of the bar's scale y.
constexpr float kSlideIn = 35;
constexpr float kSlideOut = 40;
constexpr float kFadeTime = 0.75f;

} // namespace

CustomStatueBar* CustomStatueBar::create()
{
    return engine::createWithInit<CustomStatueBar>();
}

bool CustomStatueBar::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const Layout layout = Layout::current();
    width_ = layout.width;
    height_ = layout.height;
    const engine::Vec2 scale = layout.statusBarScale();
    scaleX_ = scale.x;
    scaleY_ = scale.y;
    tablet_ = layout.isTablet();
    largeTablet_ = layout.isLargeTablet();

    if (tablet_) {
        // The label must start below the strip of getClipRect(), or it would show before it slides
        // in. At 768x1024 scaleY_ is about 1.067, so its top edge starts near 955.7 while the
        // strip begins at 960.
        messagePosition_ = {width_ / 2, height_ - scaleY_ * 34 - 32};
    } else if (largeTablet_) {
        messagePosition_ = {width_ / 2, height_ - scaleY_ * 40 - 64};
    } else {
        messagePosition_ = {width_ / 2, height_ - scaleY_ * 40};
    }

    label_ = engine::Label::create("test", kFontName, kFontSize);
    if (!label_) {
        return false;
    }
    label_->setColor({0, 0, 0});
    label_->setPosition(messagePosition_);
    label_->setAnchorPoint({0.5f, 1});
    label_->setScale(largeTablet_ ? scaleX_ * 0.8f : scaleX_);
    addChild(label_, kLabelZ);
    return true;
}

void CustomStatueBar::placeOnTablet()
{
    if (tablet_ || largeTablet_) {
        label_->setPosition(messagePosition_);
    }
}

void CustomStatueBar::slideIn(float moveTime)
{
    label_->runAction(engine::Spawn::create({
        engine::MoveBy::create(moveTime, {0, scaleY_ * kSlideIn}),
        engine::FadeIn::create(kFadeTime),
    }));
}

void CustomStatueBar::showStatusMessage(const std::string& text, bool hide)
{
    label_->stopAllActions();
    label_->setString(text);
    placeOnTablet();
    slideIn(0.75f);
    if (hide) {
        hideStateBar();
    }
}

void CustomStatueBar::changeMessge(const std::string& text, bool hide)
{
    // A hide still waiting from the last message would otherwise carry the new text out early.
    label_->stopAllActions();
    label_->setOpacity(0);
    label_->setString(text);
    placeOnTablet();
    label_->setPosition(messagePosition_);
    slideIn(0.8f);
    if (hide) {
        hideStateBar();
    }
}

void CustomStatueBar::hideStateBar()
{
    // The delay counts from this call, alongside slideIn(), so after a 0.8 s slide the label rests
    // about 2.7 s. The delay outlasts both slide times, so the two moves never overlap.
    label_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kStayTime),
        engine::Spawn::create({
            engine::MoveBy::create(0.8f, {0, scaleY_ * kSlideOut}),
            engine::FadeOut::create(kFadeTime),
        }),
    }));
}

engine::Rect CustomStatueBar::getClipRect() const
{
    if (tablet_) {
        return {0, height_ - scaleY_ * 30 - 32, width_, scaleY_ * 30};
    }
    if (largeTablet_) {
        return {0, height_ - scaleY_ * 35 - 64, width_, scaleY_ * 35};
    }
    return {0, height_ - scaleY_ * 35, width_, scaleY_ * 35};
}
