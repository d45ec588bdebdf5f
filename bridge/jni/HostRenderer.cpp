#include "bridge/jni/HostRenderer.h"

#include "app/GameEntry.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

HostRenderer& HostRenderer::shared()
{
    // Never destroyed, on purpose: a phone ends the process without an orderly shutdown, so the
    // renderer must outlive every picture that the caches let go of in their static destructors.
    static HostRenderer* const renderer = new HostRenderer;
    return *renderer;
}

void HostRenderer::setFolders(const std::string& assetFolder, const std::string& dataFolder)
{
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setSearchPaths({assetFolder});
    if (!engine::FileUtils::createDirectory(dataFolder)) {
        engine::log("START: the data folder %s cannot be made; nothing will be saved", dataFolder.c_str());
    }
    files.setWritablePath(dataFolder);
    // Settings read before now came from no folder at all.
    engine::SettingsStore::shared().reload();
}

bool HostRenderer::surfaceCreated(int width, int height)
{
    if (!renderer_) {
        engine::Renderer::Options options;
        options.backend = engine::Renderer::Backend::Headless;
        options.width = width;
        options.height = height;
        std::string error;
        renderer_ = engine::Renderer::create(options, &error);
        if (!renderer_) {
            engine::log("START: the game cannot draw on a %dx%d surface: %s", width, height, error.c_str());
            return false;
        }
        engine::Director::shared().setRenderer(renderer_.get());
        rendererInit(width, height);
        return true;
    }
    // The surface was made anew: the old drawing context and every picture's pixels are gone.
    const engine::Size size = renderer_->size();
    if (int(size.width) != width || int(size.height) != height) {
        // FIXME: a portrait game should never see its surface change size; should it be re-laid out?
        engine::log("START: the surface came back at %dx%d; the game keeps drawing at %dx%d", width, height,
                    int(size.width), int(size.height));
    }
    const bool reloaded = renderer_->recreateContext();
    rendererInit(int(size.width), int(size.height));
    return reloaded;
}

void HostRenderer::drawFrame(std::int64_t frameTimeNanos)
{
    engine::Director& director = engine::Director::shared();
    double dt = director.getAnimationInterval();
    if (lastFrame_) {
        dt = std::clamp(double(frameTimeNanos - *lastFrame_) / 1e9, 0.0, kLongestFrame);
    }
    lastFrame_ = frameTimeNanos;
    director.mainLoop(float(dt));
}

void HostRenderer::touch(TouchPhase phase, int id, float x, float y)
{
    engine::Director& director = engine::Director::shared();
    switch (phase) {
    case TouchPhase::Began: director.touchesBegan(id, x, y); break;
    case TouchPhase::Moved: director.touchesMoved(id, x, y); break;
    case TouchPhase::Ended: director.touchesEnded(id, x, y); break;
    case TouchPhase::Cancelled: director.touchesCancelled(id, x, y); break;
    }
}

void HostRenderer::pause()
{
    engine::Application* app = engine::Application::shared();
    if (paused_ || !app) {
        return;
    }
    paused_ = true;
    app->applicationDidEnterBackground();
    // A phone may end a program in the background without warning: keep nothing unsaved.
    engine::SettingsStore::shared().flush();
}

void HostRenderer::resume()
{
    engine::Application* app = engine::Application::shared();
    if (!paused_ || !app) {
        return;
    }
    paused_ = false;
    app->applicationWillEnterForeground();
    // The time spent in the background is no game time.
    lastFrame_.reset();
}
