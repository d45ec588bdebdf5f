#pragma once
// RuntimeFixture: the GoogleTest fixture for tests that run scenes. Before each test it resets
// the director (scenes, schedules, actions, touch handlers), the caches and the settings
// store, sets the window size, points the writable directory at a fresh temporary folder and
// the asset search path at that test's own asset folder, then the generated assets; it makes
// a headless renderer so that pictures and labels load. After the test everything is reset
// again and the folder removed.
//
// Change the defaults in the test class's constructor:
//     struct TabletTest : testsupport::RuntimeFixture {
//         TabletTest() { windowSize = {768, 1024}; }
//     };
// Time: runFrames(n) runs n frames of 1/60 s. Touches are given in view coordinates (origin
// top-left, y down), as the host gives them. Header-only; main thread only.
#include "platform/actions/ActionManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/FileWorker.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/store/SettingsStore.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace testsupport {

class RuntimeFixture : public ::testing::Test {
protected:
    // Settings for SetUp; change them in the constructor.
    engine::Size windowSize{640, 960};
    bool headlessRenderer = true; // pictures and labels need a renderer to load
    bool drawFrames = false;      // draw every frame through it too (slower; for pixel checks)

    void SetUp() override
    {
        engine::Director& director = engine::Director::shared();
        director.reset();
        engine::drainAutoreleasePool();
        director.setWinSize(windowSize);
        engine::LocalClock::shared().followSystem();
        engine::seedRandom(1);

        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        folder_ = std::filesystem::temp_directory_path() / ("vestiro-test-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "data");
        std::filesystem::create_directories(folder_ / "assets");
        engine::FileUtils::shared().setWritablePath((folder_ / "data").string());
        std::vector<std::string> search{(folder_ / "assets").string()};
#ifdef VESTIRO_ASSET_DIR
        search.emplace_back(VESTIRO_ASSET_DIR);
#endif
        engine::FileUtils::shared().setSearchPaths(search);
        engine::SettingsStore::shared().reload();

        if (headlessRenderer) {
            engine::Renderer::Options options;
            options.backend = engine::Renderer::Backend::Headless;
            options.width = int(windowSize.width);
            options.height = int(windowSize.height);
            std::string error;
            renderer_ = engine::Renderer::create(options, &error);
            ASSERT_TRUE(renderer_) << "no headless renderer: " << error;
            if (drawFrames) {
                director.setRenderer(renderer_.get());
            }
        }
    }

    void TearDown() override
    {
        // A picture still on its way to the test's folder lands before the folder goes.
        engine::FileWorker::shared().waitForAll();
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        renderer_.reset();
        engine::SettingsStore::shared().reload();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Time
    void runFrames(int frames, float dt = engine::kFrameInterval)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::shared().mainLoop(dt);
        }
    }
    void runSeconds(double seconds)
    {
        runFrames(int(std::lround(seconds / engine::kFrameInterval)));
    }

    // Touches, in view coordinates (origin top-left, y down).
    void touchDown(float x, float y, int id = 1)
    {
        engine::Director::shared().touchesBegan(id, x, y);
    }
    void touchMove(float x, float y, int id = 1)
    {
        engine::Director::shared().touchesMoved(id, x, y);
    }
    void touchUp(float x, float y, int id = 1)
    {
        engine::Director::shared().touchesEnded(id, x, y);
    }
    // Began and ended at one point, no frame between.
    void tap(float x, float y, int id = 1)
    {
        touchDown(x, y, id);
        touchUp(x, y, id);
    }
    // Began at `from`, `steps` moves one frame apart along the line, ended at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 8, int id = 1)
    {
        touchDown(from.x, from.y, id);
        for (int i = 1; i <= steps; ++i) {
            const float k = float(i) / float(steps);
            runFrames(1);
            touchMove(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, id);
        }
        touchUp(to.x, to.y, id);
    }
    // A scene point (y up) in view coordinates, for touching what a test placed.
    engine::Vec2 toView(engine::Vec2 scenePoint) const
    {
        return engine::Director::shared().convertToUI(scenePoint);
    }

    // Files
    std::string writablePath() const
    {
        return engine::FileUtils::shared().getWritablePath();
    }
    std::string assetPath(const std::string& name) const
    {
        return (folder_ / "assets" / name).string();
    }
    void writeAsset(const std::string& name, const std::string& content) const
    {
        std::filesystem::create_directories(std::filesystem::path(assetPath(name)).parent_path());
        std::ofstream(assetPath(name), std::ios::binary) << content;
    }
    // A PNG of one colour in this test's asset folder.
    void writePicture(const std::string& name, int width, int height, engine::Color4B color) const
    {
        ASSERT_TRUE(engine::savePng(assetPath(name), solid(width, height, color), width, height)) << name;
    }

    engine::Renderer* renderer() const
    {
        return renderer_.get();
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Renderer> renderer_;
};

} // namespace testsupport
