#include "app/TitleLayer.h"

#include "app/ClockLabel.h"
#include "app/HuabianLayer.h"
#include "app/SceneFrame.h"
#include "bridge/AndroidHelper.h"
#include "data/DicManager.h"
#include "dressing/MainLayer.h"

#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseInOut.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/director/TransitionFade.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

// A picture over the whole title that waits, then fades out over a second.
void addFadingPicture(engine::Scene* scene, engine::Sprite* picture, float wait, const Layout& layout)
{
    if (!picture) {
        return;
    }
    picture->setPosition(layout.width / 2, layout.height / 2);
    scene->addChild(picture, TitleLayer::kPictureZ);
    picture->runAction(engine::Sequence::create({
        engine::DelayTime::create(wait),
        engine::FadeOut::create(1.0f),
    }));
}

// The star belongs on the tip of the wand in the title picture. The design point (280, 740)
// puts it there on every phone size: the tall phone's picture is drawn for it, and on the other
// sizes the picture is centred with the layer's own scales, which makes that point the
// picture's point (280, 698.26) of its 640x960. On the tablets the picture is centred at scale
// 1 or 2 inside the frame, so the design point would leave the star 64 or 128 points left of
// the wand: it goes to the same point of the picture instead.
engine::Vec2 starPosition(const Layout& layout)
{
    if (!layout.isAnyTablet()) {
        return layout.design(280, 740);
    }
    constexpr float kStarInPictureX = 280;
    constexpr float kStarInPictureY = 480 + (740 * Layout::kHeightFactor - 480) / Layout::kHeightFactor;
    return {layout.width / 2 + (kStarInPictureX - Layout::kDesignWidth / 2) * layout.sx,
            layout.height / 2 + (Layout::kDesignHeight / 2 - kStarInPictureY) * layout.sy};
}

} // namespace

engine::Scene* TitleLayer::scene()
{
    engine::Scene* scene = engine::Scene::create();
    TitleLayer* layer = TitleLayer::create();
    const Layout layout = Layout::current();
    if (layout.isAnyTablet()) {
        scene->addChild(HuabianLayer::create(), SceneFrame::kFrameZ);
    }
    if (layer) {
        scene->addChild(layer, SceneFrame::kScreenZ);
    }

    const engine::Vec2 picture = layout.pictureScale();
    engine::Sprite* logo = nullptr;
    if (layout.isTallPhone()) {
        logo = engine::Sprite::create("TiloLogoL.png");
    } else if ((logo = engine::Sprite::create("TiloLogo.png"))) {
        logo->setScale(1.1f * picture.x, 1.1f * picture.y);
    }
    addFadingPicture(scene, logo, 3.0f, layout);
    // Added after the logo at the same z-order, so it covers the logo until it has faded.
    engine::Sprite* launch = engine::Sprite::create("Default@2x.png");
    if (launch) {
        launch->setScale(picture.x, picture.y);
    }
    addFadingPicture(scene, launch, 2.0f, layout);
    return scene;
}

TitleLayer* TitleLayer::create()
{
    return engine::createWithInit<TitleLayer>();
}

bool TitleLayer::init()
{
    if (!engine::LayerColor::initWithColor({255, 255, 255, 255})) {
        return false;
    }
    const Layout layout = Layout::current();
    if (layout.isTallPhone()) {
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(SceneFrame::kFillerSheet);
    }
    width_ = layout.width;
    height_ = layout.height;
    scaleX_ = layout.sx;
    scaleY_ = layout.sy;

    setTouchEnabled(false);
    scheduleOnce([this](float) { setTouchEnableTrue(); }, kTouchDelay, "setTouchEnableTrue");

    background_ =
        engine::Sprite::create(layout.isTallPhone() ? "i5_B_biaotijiemian-hd.jpg" : "B_biaotijiemian-hd.jpg");
    if (background_) {
        background_->setPosition(width_ / 2, height_ / 2);
        background_->setScale(scaleX_, scaleY_);
        addChild(background_);
    }
    star_ = engine::Sprite::create("B_biaotixingxing-hd.png");
    if (star_) {
        star_->setPosition(starPosition(layout));
        star_->setScale(scaleX_, scaleY_);
        addChild(star_);
    }
    call_ = engine::Sprite::create(kCallPicture);
    if (call_) {
        // Low on the title picture, wherever the window shows that picture.
        const float pictureHeight =
            background_ ? background_->getContentSize().height : Layout::kDesignHeight;
        call_->setPosition(width_ / 2, height_ / 2 - (pictureHeight / 2 - kCallAbovePictureBottom) * scaleY_);
        call_->setScale(scaleX_, scaleY_);
        call_->setVisible(false);
        addChild(call_);
    }

    // The title starts the music whatever the player's sound setting says.
    engine::Audio::shared().playBackgroundMusic(kMusic, true);

    clock_ = ClockLabel::addTo(this, kClockZ);
    ClockLabel::scheduleShowTime(this, [this](float dt) { showTime(dt); });
    return true;
}

void TitleLayer::onEnter()
{
    engine::LayerColor::onEnter();
    DicManager::shareDicManager()->manageData();
    step();
    scheduleOnce([this](float) { showBigImage(); }, kAdvertDelay, "showBigImage");
}

void TitleLayer::step()
{
    if (star_) {
        star_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.5f, 360)));
    }
}

void TitleLayer::showBigImage()
{
    AndroidHelper::callMethod("showInterstitial");
}

void TitleLayer::setTouchEnableTrue()
{
    setTouchEnabled(true);
    if (!call_) {
        return;
    }
    // It comes in, then breathes gently for as long as the title waits.
    constexpr float kFadeIn = 0.25f, kBreath = 0.8f, kSwell = 1.06f;
    call_->setVisible(true);
    call_->setOpacity(0);
    call_->runAction(engine::FadeIn::create(kFadeIn));
    call_->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::EaseInOut::create(engine::ScaleTo::create(kBreath, scaleX_ * kSwell, scaleY_ * kSwell), 2),
        engine::EaseInOut::create(engine::ScaleTo::create(kBreath, scaleX_, scaleY_), 2),
    })));
}

void TitleLayer::showTime(float dt)
{
    ClockLabel::showTime(clock_);
    if (clock_) {
        clock_->setVisible(false);
    }
}

void TitleLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches)
{
    // Two fingers lifted in one frame would otherwise build the main screen twice.
    if (leaving_) {
        return;
    }
    engine::Scene* next = MainLayer::scene();
    if (!next) {
        engine::log("TITLE: there is no main screen to go to");
        return;
    }
    leaving_ = true;
    setTouchEnabled(false);
    engine::Director::shared().replaceScene(engine::TransitionFade::create(kFadeToMain, next));
}
