/*
 * Shows one picture until touched: init turns touches on and adds the picture, and onTouchBegan
 * removes the layer through back.
 */
#include "diary/NewAchievenmentLayer.h"

#include "app/ScreenKit.h"
#include "app/TouchPriorities.h"
#include "diary/DiaryLayout.h"

#include "platform/touch/TouchDispatcher.h"

NewAchievenmentLayer* NewAchievenmentLayer::create()
{
    return engine::createWithInit<NewAchievenmentLayer>();
}

bool NewAchievenmentLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    layout_ = Layout::current();
    setTouchEnabled(true);
    picture_ = ScreenKit::addPicture(this, DiaryLayout::kNewAchievement, layout_);
    return true;
}

void NewAchievenmentLayer::back(engine::Ref*)
{
    removeFromParentAndCleanup(true);
}

void NewAchievenmentLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::shared().addTargetedDelegate(this, TouchPriority::kScreen, true);
}

bool NewAchievenmentLayer::onTouchBegan(engine::Touch*)
{
    // This may drop the last reference to the layer, so use no member afterwards.
    back(this);
    return true;
}

void NewAchievenmentLayer::onExit()
{
    // Done here rather than in back, so that leaving with the whole screen also ends the
    // registration.
    engine::TouchDispatcher::shared().removeDelegate(this);
    engine::Layer::onExit();
}
