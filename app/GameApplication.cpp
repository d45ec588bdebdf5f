#include "app/GameApplication.h"

#include "app/TitleLayer.h"
#include "bridge/AndroidHelper.h"

#include "platform/app/DrawingView.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director& director = engine::Director::shared();
    director.setDrawingView(&engine::DrawingView::shared());
    director.setDisplayStats(false);
    director.setAnimationInterval(kAnimationInterval);
    AndroidHelper::startCoinDelivery();
    director.runWithScene(TitleLayer::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director::shared().pause();
    engine::Audio::shared().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::shared().resume();
    engine::Audio::shared().resumeBackgroundMusic();
}
