/*
 * Sets up the shared director, opens the title scene, and pauses and resumes the director and the
 * music as the application leaves and returns.
 */
#include "app/GameApplication.h"

#include "app/TitleLayer.h"
#include "bridge/AndroidHelper.h"
#include "data/SettingsKeys.h"

#include "platform/app/DrawingView.h"
#include "platform/audio/Audio.h"
#include "platform/director/Director.h"
#include "platform/store/SettingsStore.h"

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director& director = engine::Director::shared();
    // rendererInit() takes a director without a view as not yet launched, so once this is set a
    // new surface reloads the textures instead of running the application again.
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
    // The player's switch outlasts a spell in the background: music she turned off stays off.
    if (!engine::SettingsStore::shared().getBool(SettingsKeys::kCloseAudio)) {
        engine::Audio::shared().resumeBackgroundMusic();
    }
}
