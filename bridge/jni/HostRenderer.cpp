#include "bridge/jni/HostRenderer.h"

#include "app/GameEntry.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/EglContext.h"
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
        options.width = width;
        options.height = height;
        std::string error;
        if (engine::EglContext::currentContext()) {
            options.backend = engine::Renderer::Backend::Host;
            options.api = engine::Renderer::Api::Gles2;
            renderer_ = engine::Renderer::create(options, &error);
            if (!renderer_) {
                engine::log("START: the host's drawing context cannot be drawn with (%s); drawing off screen",
                            error.c_str());
            }
        }
        if (!renderer_) {
            options.backend = engine::Renderer::Backend::Headless;
            options.api = engine::Renderer::Api::Sdl;
            renderer_ = engine::Renderer::create(options, &error);
        }
        if (!renderer_) {
            engine::log("START: the game cannot draw on a %dx%d surface: %s", width, height, error.c_str());
            return false;
        }
        engine::logInfo("START: drawing %dx%d with %s (%s)", width, height,
                        drawsWithHostContext() ? "the host's OpenGL ES context" : "SDL's renderer off screen",
                        renderer_->driverName().c_str());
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

bool HostRenderer::drawsWithHostContext() const
{
    return renderer_ && renderer_->backend() == engine::Renderer::Backend::Host;
}

bool HostRenderer::started(const char* what)
{
    if (renderer_) {
        return true;
    }
    if (early_.insert(what).second) {
        engine::log("HOST: %s before the first drawing surface; ignored", what);
    }
    return false;
}

void HostRenderer::drawFrame(std::int64_t frameTimeNanos)
{
    if (!started("a frame")) {
        return;
    }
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
    if (!started("a touch")) {
        return;
    }
    if (phase == TouchPhase::Began) {
        fingers_.insert(id);
        strayFingers_.erase(id);
    } else if (!fingers_.count(id)) {
        if (strayFingers_.insert(id).second) {
            engine::log("HOST: finger %d moved or ended without having begun; ignored", id);
        }
        return;
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        fingers_.erase(id);
    }
    engine::Director& director = engine::Director::shared();
    switch (phase) {
    case TouchPhase::Began: director.touchesBegan(id, x, y); break;
    case TouchPhase::Moved: director.touchesMoved(id, x, y); break;
    case TouchPhase::Ended: director.touchesEnded(id, x, y); break;
    case TouchPhase::Cancelled: director.touchesCancelled(id, x, y); break;
    }
}

bool HostRenderer::backKey()
{
    started("the back key");
    return false;
}

void HostRenderer::pause()
{
    engine::Application* app = engine::Application::shared();
    if (paused_ || !app) {
        return;
    }
    paused_ = true;
    // Fingers on the glass when the game leaves will never be seen lifting.
    for (const int id : fingers_) {
        engine::Director::shared().touchesCancelled(id, 0, 0);
    }
    fingers_.clear();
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
