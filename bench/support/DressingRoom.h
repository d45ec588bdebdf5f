#pragma once
// DressingRoom: the game as the main screen finds it, for the benchmarks that time the real
// screens: a started data store in a scratch folder named after the benchmark program, the
// generated assets, a headless renderer of the given size and device, the main screen's help
// already seen, a host that answers every parameter with the empty text. A benchmark of another
// screen derives from it and adds what its screen needs. Header-only; main thread only.
#include "bench/support/ScratchData.h"
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "dressing/MainLayer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/FileWorker.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace benchsupport {

struct DressingRoom : ScratchData {
    std::unique_ptr<engine::Renderer> renderer;

    explicit DressingRoom(int width = 640, int height = 960, engine::Renderer::Api api = engine::Renderer::Api::Sdl)
        : DressingRoom("dressing", width, height, api)
    {}

    // `name` names the scratch folder, "vestiro-bench-NAME-PID", so that two programs run at once
    // keep apart.
    explicit DressingRoom(const std::string& name, int width = 640, int height = 960,
                          engine::Renderer::Api api = engine::Renderer::Api::Sdl)
        : ScratchData(name)
    {
        using namespace engine;
        Renderer::Options options;
        options.width = width;
        options.height = height;
        options.api = api;
        renderer = Renderer::create(options);
        startDirector();
        DicManager::resetForTesting();
        DicManager::shareDicManager()->manageData();
        SettingsStore::shared().setBool(SettingsKeys::kIsMainLayerLoaded, true);
        SettingsStore::shared().flush();
    }

    ~DressingRoom()
    {
        using namespace engine;
        FileWorker::shared().waitForAll(); // a snapshot still on its way lands before its folder goes
        Director::shared().reset();
        drainAutoreleasePool();
        DicManager::resetForTesting();
        SpriteFrameCache::shared().removeSpriteFrames();
        TextureCache::shared().removeAllTextures();
        renderer.reset();
        Host::shared().setServices(nullptr);
        SettingsStore::shared().reload();
    }

    // A director with no scene, of the renderer's size, drawing with it.
    void startDirector()
    {
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setWinSize(renderer->size());
        director.setRenderer(renderer.get());
    }

    // `scene` as the running scene, entered and drawn once.
    static void show(engine::Scene* scene)
    {
        engine::Director::shared().runWithScene(scene);
        engine::Director::shared().mainLoop();
    }

    static MainLayer* mainLayerOf(engine::Scene* scene)
    {
        for (const auto& child : scene->getChildren()) {
            if (auto* main = dynamic_cast<MainLayer*>(child.get())) {
                return main;
            }
        }
        return nullptr;
    }

    // One director frame drawn whole, as a frame that changed everywhere is: what a frame costs.
    void wholeFrame()
    {
        renderer->invalidate();
        engine::Director::shared().mainLoop();
    }
};

} // namespace benchsupport
