// The window's own conventions, through SDL's event queue as a player's mouse and window
// manager fill it: clicks reach the game in its points whatever size the window is shown at,
// closing the window ends the loop, F11 goes fullscreen and back, minimising is the background.
#include "desktop/DesktopRuntime.h"
#include "desktop/ScriptDriver.h"
#include "desktop/WindowIcon.h"

#include "platform/app/Application.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/touch/Touch.h"
#include "platform/touch/TouchDispatcher.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace engine;

namespace {

constexpr int kW = 320;
constexpr int kH = 480;

// Claims every touch and keeps where each began and ended, in scene points.
class TouchRecorder : public Layer {
public:
    void registerWithTouchDispatcher() override { TouchDispatcher::shared().addTargetedDelegate(this, 0, true); }
    bool onTouchBegan(Touch* touch) override
    {
        began.push_back(touch->getLocation());
        return true;
    }
    void onTouchEnded(Touch* touch) override { ended.push_back(touch->getLocation()); }

    std::vector<Vec2> began;
    std::vector<Vec2> ended;
};

class CountingApplication : public Application {
public:
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0;
    int foregrounds = 0;
};

class WindowInput : public ::testing::Test {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        // The display's GL and X libraries keep allocations to the end of the process, which
        // the leak checker reports against these tests; the plain build runs them.
        GTEST_SKIP() << "not under the address sanitizer: the display drivers' own allocations look like leaks";
#endif
        folder_ = std::filesystem::temp_directory_path() / ("vestiro-window-input-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        FileUtils::shared().setWritablePath(folder_.string());
        SettingsStore::shared().reload();
        Renderer::Options options;
        options.backend = Renderer::Backend::Window;
        options.width = kW;
        options.height = kH;
        options.zoom = 1;
        std::string error;
        renderer_ = Renderer::create(options, &error);
        if (!renderer_) {
            GTEST_SKIP() << "no window can be opened here: " << error;
        }
        Director::shared().reset();
        Director::shared().setWinSize(Size(kW, kH));
        recorder_ = createWithInit<TouchRecorder>();
        recorder_->setTouchEnabled(true);
        Scene* scene = Scene::create();
        scene->addChild(recorder_);
        Director::shared().runWithScene(scene);
        runtime_ = std::make_unique<desktop::DesktopRuntime>(*renderer_, [](int, int) {});
        runtime_->start();
        runtime_->frame(1.0f / 60);
    }

    void TearDown() override
    {
        if (!renderer_) {
            return;
        }
        runtime_.reset();
        Director::shared().reset();
        drainAutoreleasePool();
        renderer_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Lets the window settle at a new size: SDL reports it through events.
    void resize(int w, int h)
    {
        SDL_SetWindowSize(renderer_->window(), w, h);
        for (int i = 0; i < 10; ++i) {
            runtime_->frame(1.0f / 60);
        }
    }

    void click(int windowX, int windowY)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.windowID = SDL_GetWindowID(renderer_->window());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.x = windowX;
        event.button.y = windowY;
        SDL_PushEvent(&event);
        runtime_->frame(1.0f / 60);
        event.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        SDL_PushEvent(&event);
        runtime_->frame(1.0f / 60);
    }

    void windowEvent(SDL_WindowEventID id)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(renderer_->window());
        event.window.event = id;
        SDL_PushEvent(&event);
        runtime_->pumpEvents();
    }

    std::filesystem::path folder_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<desktop::DesktopRuntime> runtime_;
    TouchRecorder* recorder_ = nullptr; // held by the running scene
};

TEST_F(WindowInput, ClicksArriveInTheGamesPointsAtAnyWindowSize)
{
    struct Case {
        int windowW, windowH; // the window as the player sized it
        int clickX, clickY;   // where the click lands in it
        Vec2 expected;        // the scene point (y up)
    } const cases[] = {
        {kW, kH, 10, 20, {10, kH - 20}},
        {kW * 2, kH * 2, 20, 40, {10, kH - 20}},             // zoomed twice
        {kW * 2 + 200, kH * 2, 100 + 20, 40, {10, kH - 20}}, // wider: bars of 100 on each side
        {kW, kH * 2, 10, kH / 2 + 20, {10, kH - 20}},        // taller: bars above and below
    };
    for (const Case& c : cases) {
        resize(c.windowW, c.windowH);
        int w = 0, h = 0;
        SDL_GetWindowSize(renderer_->window(), &w, &h);
        if (w != c.windowW || h != c.windowH) {
            GTEST_SKIP() << "the window manager keeps the window at " << w << "x" << h;
        }
        recorder_->began.clear();
        recorder_->ended.clear();
        click(c.clickX, c.clickY);
        ASSERT_EQ(recorder_->began.size(), 1u) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(recorder_->began[0].x, c.expected.x, 1) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(recorder_->began[0].y, c.expected.y, 1) << c.windowW << "x" << c.windowH;
        ASSERT_EQ(recorder_->ended.size(), 1u);
    }
}

TEST_F(WindowInput, MinimisingIsTheBackgroundAndFlushesTheSettings)
{
    CountingApplication app;
    SettingsStore::shared().setInt("probe", 7);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_EQ(app.backgrounds, 1) << "once, however many events say so";
    EXPECT_TRUE(std::filesystem::exists(folder_ / SettingsStore::kFileName));
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    EXPECT_EQ(app.foregrounds, 1);
}

TEST_F(WindowInput, TheWindowTakesTheGamesIconFromTheAssets)
{
    const std::vector<std::string> saved = FileUtils::shared().searchPaths();
    std::string error;
    FileUtils::shared().setSearchPaths({folder_.string()});
    EXPECT_FALSE(desktop::setWindowIcon(renderer_->window(), error));
    EXPECT_NE(error.find(desktop::kWindowIcon), std::string::npos) << error;
    FileUtils::shared().setSearchPaths({VESTIRO_ASSET_DIR});
    EXPECT_TRUE(desktop::setWindowIcon(renderer_->window(), error)) << error;
    FileUtils::shared().setSearchPaths(saved);
}

TEST_F(WindowInput, ClosingTheWindowEndsTheLoop)
{
    EXPECT_TRUE(runtime_->pumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(runtime_->pumpEvents());
    EXPECT_TRUE(runtime_->stopped());
    runtime_->runWindowLoop(); // returns at once: the window is closed
}

// A script from standard input shown in a window: while the next line is awaited the window
// still answers, and closing it ends the script without any line having come.
TEST_F(WindowInput, ClosingTheWindowWhileAScriptAwaitsItsNextLineEndsIt)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ::dup2(ends[0], STDIN_FILENO);
    ::close(ends[0]);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::FILE* out = std::tmpfile();
    desktop::ScriptDriver driver(*runtime_, out);
    std::string failure;
    // Should the window not be watched while waiting, a line comes after all and is carried out.
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    std::thread late([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) {
            const char line[] = "echo too late\n";
            [[maybe_unused]] const ssize_t n = ::write(ends[1], line, sizeof line - 1);
        }
        ::close(ends[1]);
    });
    EXPECT_TRUE(driver.runFile("-", failure)) << failure;
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_one();
    late.join();
    EXPECT_TRUE(runtime_->stopped());
    EXPECT_EQ(std::ftell(out), 0) << "no line was carried out";
    std::fclose(out);
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
}

TEST_F(WindowInput, F11TogglesFullscreen)
{
    auto pressF11 = [&] {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(renderer_->window());
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
        runtime_->pumpEvents();
        return (SDL_GetWindowFlags(renderer_->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    EXPECT_TRUE(pressF11());
    EXPECT_FALSE(pressF11());
}

} // namespace
