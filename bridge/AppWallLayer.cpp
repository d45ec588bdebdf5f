/*
 * Builds the offer-wall panel from the rows of AppWallLayout and passes its taps on to the host.
 * init lays down the mask and frame, then a menu with the back button and the boxes, and last
 * hides the boxes the host has switched off. Box n and its caption sit at index n - 1 of boxes_
 * and captions_, which addBox fills and the hiding and the getters read. The dimming band and the
 * touch registration last only while the panel is in a running scene, so onExit takes both down.
 */
#include "bridge/AppWallLayer.h"

#include "app/Layout.h"
#include "app/ScreenKit.h"
#include "app/TouchPriorities.h"
#include "bridge/AndroidHelper.h"
#include "bridge/AppWallLayout.h"
#include "data/DicManager.h"

#include "platform/base/Log.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Sprite.h"
#include "platform/touch/TouchDispatcher.h"

using namespace AppWallLayout;

AppWallLayer::AppWallLayer() = default;

AppWallLayer::~AppWallLayer()
{
    // The mask and the frame are big and only this panel shows them.
    engine::TextureCache::shared().removeTextureForKey(kMaskPicture);
    engine::TextureCache::shared().removeTextureForKey(kFramePicture);
}

AppWallLayer* AppWallLayer::create()
{
    return engine::createWithInit<AppWallLayer>();
}

bool AppWallLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    const Layout layout = Layout::current();
    top_ = layout.height;
    scaleX_ = layout.sx;
    scaleY_ = layout.sy;
    offsetX_ = layout.isTablet() ? 64 : 0;

    mask_ = ScreenKit::addPicture(this, kMask, layout);
    ScreenKit::addPicture(this, kFrame, layout);

    menu_ = engine::Menu::create();
    menu_->setPosition(0, 0);
    menu_->setTouchPriority(TouchPriority::kOfferWallMenu);
    menu_->setTag(kMenuTag);
    addChild(menu_);
    engine::MenuItemImage* back = ScreenKit::makeButton(
        RoomLayout::kBackButton, layout, [this](engine::Ref* sender) { onBackClicked(sender); });
    back->setTag(kBackTag);
    menu_->addChild(back);

    // All boxes must exist before any is hidden: the hiding below goes through boxes_ and
    // captions_ without a null check.
    addBox(1, [this](engine::Ref*) { showAppWall1(); });
    addBox(2, [this](engine::Ref*) { showAppWall2(); });
    addBox(3, [this](engine::Ref*) { showAppWall3(); });
    addBox(4, [this](engine::Ref*) { showAppWall4(); });
    addBox(5, [this](engine::Ref*) { showAppWall5(); });
    // Index 4 is box 5. It is hidden rather than left out, so getBox(5) and getCaption(5) still
    // find it.
    boxes_[4]->setVisible(false);
    captions_[4]->setVisible(false);

    hideBoxIfSwitchedOff(4, "JFQ4");
    hideBoxIfSwitchedOff(3, "JFQ3");
    hideBoxIfSwitchedOff(2, "JFQ2");

    setTouchEnabled(true);
    return true;
}

void AppWallLayer::addBox(int number, engine::MenuCallback callback)
{
    const Box& row = kBoxes[std::size_t(number - 1)];
    // Rows measure y down from the top edge, while the scene's y grows upwards. With a height of
    // 960 and scales of 1, box 1 at (220, 180) lands at (220, 780) and its caption at y 680.
    const engine::Vec2 at{row.x * scaleX_, top_ - row.y * scaleY_};
    // An item without its picture has no size: it is kept, but nothing can hit it.
    engine::MenuItemImage* box =
        engine::MenuItemImage::create(kBoxPicture, kBoxPressedPicture, std::move(callback));
    box->setPosition(at);
    box->setScale(scaleX_ * kBoxScale, scaleY_ * kBoxScale);
    box->setTag(number);
    menu_->addChild(box);
    boxes_[std::size_t(number - 1)] = box;

    engine::Label* label = engine::Label::create(
        row.caption, DicManager::shareDicManager()->getFontName()->getString(), kCaptionSize);
    label->setColor({0, 0, 0});
    label->setScale(scaleX_ * kBoxScale);
    label->setPosition(at.x, at.y - kCaptionBelowBox * scaleY_);
    label->setTag(kCaptionTag + number);
    addChild(label);
    captions_[std::size_t(number - 1)] = label;
}

void AppWallLayer::hideBoxIfSwitchedOff(int number, const char* parameter)
{
    if (AndroidHelper::getParam(parameter) == "0") {
        boxes_[std::size_t(number - 1)]->setVisible(false);
        captions_[std::size_t(number - 1)]->setVisible(false);
    }
}

engine::MenuItemImage* AppWallLayer::getBox(int number) const
{
    // Numbers start at 1, so 0 and 6 give null instead of reading outside the array.
    return number >= 1 && number <= kBoxCount ? boxes_[std::size_t(number - 1)] : nullptr;
}

engine::Label* AppWallLayer::getCaption(int number) const
{
    return number >= 1 && number <= kBoxCount ? captions_[std::size_t(number - 1)] : nullptr;
}

void AppWallLayer::showAppWall1()
{
    AndroidHelper::callMethod("showJFQ1");
}

void AppWallLayer::showAppWall2()
{
    AndroidHelper::callMethod("showJFQ2");
}

void AppWallLayer::showAppWall3()
{
    AndroidHelper::callMethod("showJFQ3");
}

void AppWallLayer::showAppWall4()
{
    AndroidHelper::callMethod("showJFQ4");
}

void AppWallLayer::showAppWall5() {}

void AppWallLayer::onBackClicked(engine::Ref* sender)
{
    engine::logDebug("广告墙返回按钮点击事件");
    // The parent may hold the last reference, so this stays the final statement: no member may be
    // used after it.
    removeFromParentAndCleanup(true);
}

void AppWallLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kOfferWall, true);
}

bool AppWallLayer::onTouchBegan(engine::Touch* touch)
{
    // Claims touches that miss the boxes too, so the screen beneath does not react to them.
    return true;
}

void AppWallLayer::onEnter()
{
    engine::Layer::onEnter();
    // onExit clears band_, so a panel that enters again gets a new band, and never a second one
    // beside the first.
    if (!band_) {
        band_ = OverlayBand::addUnder(mask_);
    }
}

void AppWallLayer::onExit()
{
    if (band_) {
        band_->removeFromParentAndCleanup(true);
        band_ = nullptr;
    }
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::Layer::onExit();
}
