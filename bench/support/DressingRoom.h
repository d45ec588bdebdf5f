#pragma once
// DressingRoom: the game as the main screen finds it, for the benchmarks that time the real
// screens: a started data store in a scratch folder named after the benchmark program, the
// generated assets, a headless renderer of the given size and device, the main screen's help
// already seen, a host that answers every parameter with the empty text. A benchmark of another
// screen derives from it and adds what its screen needs. Header-only; main thread only.
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "dressing/MainLayer.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/FileWorker.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace benchsupport {

class QuietHost : public engine::HostServices {
public:
    bool callMethod(const std::string&) override { return true; }
    std::optional<std::string> getParam(const std::string&) override { return ""; }
    bool shareWithJpg(const std::string&) override { return true; }
};

struct DressingRoom {
    std::filesystem::path folder;
    std::unique_ptr<engine::Renderer> renderer;
    engine::LogSink previousSink;

    explicit DressingRoom(int width = 640, int height = 960, engine::Renderer::Api api = engine::Renderer::Api::Sdl)
        : DressingRoom("dressing", width, height, api)
    {}

    // `name` names the scratch folder, "vestiro-bench-NAME-PID", so that two programs run at once
    // keep apart.
    explicit DressingRoom(const std::string& name, int width = 640, int height = 960,
                          engine::Renderer::Api api = engine::Renderer::Api::Sdl)
    {
        using namespace engine;
        previousSink = setLogSink([](const std::string&) {}); // the game's diagnostics are not timed output
        folder = std::filesystem::temp_directory_path() / ("vestiro-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        FileUtils::shared().setWritablePath(folder.string());
        FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
        SettingsStore::shared().reload();
        LocalClock::shared().startAt(*LocalClock::parse("2026-03-10 10:00"));
        Host::shared().setServices(std::make_unique<QuietHost>());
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
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        setLogSink(previousSink);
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
