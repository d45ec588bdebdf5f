#include "app/GameEntry.h"

#include "app/GameApplication.h"
#include "bridge/AndroidHelper.h"
#include "data/NotificationNames.h"

#include "platform/app/DrawingView.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/render/TextureCache.h"

#include <memory>

namespace {

std::unique_ptr<GameApplication>& application()
{
    static std::unique_ptr<GameApplication> app;
    return app;
}

} // namespace

void rendererInit(int width, int height)
{
    engine::Director& director = engine::Director::shared();
    if (!director.getDrawingView()) {
        engine::DrawingView::shared().setFrameSize(float(width), float(height));
        // One application per process: a surface made before the first launch finished (the
        // director has no view yet) must not make a second one.
        if (!application()) {
            application() = std::make_unique<GameApplication>();
        }
        application()->run();
        return;
    }
    // The drawing context was lost and made again: textures come back from their files, the
    // running scene and the game's state carry on.
    if (!engine::TextureCache::shared().reloadAllTextures()) {
        engine::log("START: some pictures could not be reloaded after the drawing context was lost");
    }
    engine::NotificationCenter::shared().postNotification(NotificationNames::kEventComeToForeground);
}

void resetGameForTesting()
{
    AndroidHelper::stopCoinDelivery();
    application().reset();
    engine::DrawingView::shared().reset();
}
