/*
 * Stands in for the game with a small scene of its own. The first call of testSceneRendererInit
 * draws the pictures into a temporary folder, sets the frame size, hooks up the coin listener and
 * runs TestApplication, which puts a TestLayer into a scene and starts the music. The pictures
 * must come first, because the layers load them by name while they are being built. Coins take a
 * separate path: the listener queues them under coinMutex, and TestLayer's scheduled deliverCoins
 * takes them out, stores them and prints them.
 */
#include "desktop/TestScene.h"

#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/app/Application.h"
#include "platform/app/DrawingView.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "platform/touch/Touch.h"
#include "platform/touch/TouchDispatcher.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace desktop {

namespace {

using namespace engine;

// Coins reported by the host, on any thread, waiting for the game's thread.
std::mutex coinMutex;
// Guarded by coinMutex. The host's listener appends and deliverCoins empties it, so an amount is
// paid once and amounts keep the order they came in.
std::vector<int> pendingCoins;

// The flush matters when stdout is a pipe or a file: it is then buffered in blocks, and a program
// reading it would see the line late or only at exit.
void say(const std::string& line)
{
    std::printf("test scene: %s\n", line.c_str());
    std::fflush(stdout);
}

// Calls pixel once for each point, row by row from y = 0, and packs the colours as four bytes each
// without row padding. With w = 64 the point (3, 2) starts at byte (2 * 64 + 3) * 4 = 524. The
// sizes are widened to size_t before they are multiplied, so the product is not computed in int.
std::vector<std::uint8_t> picture(int w, int h, const std::function<Color4B(int, int)>& pixel)
{
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color4B c = pixel(x, y);
            std::uint8_t* p = &rgba[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return rgba;
}

// The test scene's pictures, made once per process in a folder that is removed at exit.
class TestPictures {
public:
    TestPictures()
    {
        std::error_code error;
        // The process id in the name keeps two programs running at once from sharing a folder,
        // which matters because the destructor removes all of it.
        folder_ = std::filesystem::temp_directory_path(error) /
                  ("vestiro-test-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_, error);
        auto save = [&](const char* name, int w, int h, const std::function<Color4B(int, int)>& pixel) {
            savePng((folder_ / name).string(), picture(w, h, pixel), w, h);
        };
        // Gives back a pixel function that holds size and inside by value, so it stays valid after
        // disc returns. For size 80 the centre is (40, 40) and points up to 40 away are filled;
        // the rest is fully transparent.
        auto disc = [](int size, Color4B inside) {
            return [size, inside](int x, int y) {
                const float r = std::hypot(float(x) - size / 2.0f, float(y) - size / 2.0f);
                return r <= size / 2.0f ? inside : Color4B{0, 0, 0, 0};
            };
        };
        // A gradient that stays within a byte: red runs from 200 to 200 + 63 / 2 = 231 and green
        // from 170 to 170 + 95 / 3 = 201. A larger picture would need other divisors to keep from
        // wrapping past 255.
        save("test-background.png", 64, 96, [](int x, int y) {
            return Color4B{std::uint8_t(200 + x / 2), std::uint8_t(170 + y / 3), 150, 255};
        });
        save("test-star.png", 96, 96, [](int x, int y) {
            const float dx = float(x) - 48, dy = float(y) - 48;
            const float angle = std::atan2(dy, dx);
            // The edge of the star lies between 20 and 46 from the centre. The absolute cosine of
            // 2.5 times the angle peaks every 72 degrees, which makes five points: at 0 degrees
            // the reach is 46, at 36 degrees it is 20. At 180 and -180 degrees the value is the
            // same, so no seam shows where atan2 jumps.
            const float reach = 20 + 26 * std::fabs(std::cos(2.5f * angle));
            return std::hypot(dx, dy) <= reach ? Color4B{250, 210, 40, 255} : Color4B{0, 0, 0, 0};
        });
        save("test-ball.png", 80, 80, disc(80, {70, 120, 220, 255}));
        save("test-button.png", 200, 70, [](int, int) { return Color4B{90, 160, 90, 255}; });
        save("test-button-pressed.png", 200, 70, [](int, int) { return Color4B{50, 110, 50, 255}; });
        save("test-button-disabled.png", 200, 70, [](int, int) { return Color4B{150, 150, 150, 255}; });
        // The list is read, extended and set again, so the asset folders already in it stay.
        std::vector<std::string> paths = FileUtils::shared().searchPaths();
        paths.push_back(folder_.string());
        FileUtils::shared().setSearchPaths(paths);
    }
    ~TestPictures()
    {
        // With an error_code a failed removal is reported there instead of thrown, which in a
        // destructor would end the program.
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

private:
    std::filesystem::path folder_;
};

// The ball follows a touch that begins on it.
class BallLayer : public Layer {
public:
    bool init() override
    {
        if (!Layer::init()) {
            return false;
        }
        ball_ = Sprite::create("test-ball.png");
        if (ball_) {
            const Size win = Director::shared().getWinSize();
            ball_->setPosition(win.width * 0.75f, win.height * 0.3f);
            addChild(ball_, 0, kTestBall);
        }
        setTouchEnabled(true);
        return true;
    }
    std::string typeName() const override { return "TestBallLayer"; }
    void registerWithTouchDispatcher() override
    {
        TouchDispatcher::shared().addTargetedDelegate(this, 0, true);
    }
    bool onTouchBegan(Touch* touch) override
    {
        // Must be false when the picture did not load, since onTouchMoved and onTouchEnded use
        // ball_ unchecked. The box and the touch location are both in world coordinates, so they
        // compare directly.
        return ball_ && ball_->worldBoundingBox().containsPoint(touch->getLocation());
    }
    // A child's position is in the layer's own space, so the touch location is converted before it
    // is used.
    void onTouchMoved(Touch* touch) override { ball_->setPosition(convertToNodeSpace(touch->getLocation())); }
    void onTouchEnded(Touch* touch) override
    {
        ball_->setPosition(convertToNodeSpace(touch->getLocation()));
        char where[64];
        // Prints the position in layer space, rounded to whole units: 480.4 and 288 give "ball
        // dropped at 480 288".
        std::snprintf(where, sizeof where, "ball dropped at %.0f %.0f", ball_->getPositionX(),
                      ball_->getPositionY());
        say(where);
    }

private:
    Sprite* ball_ = nullptr; // a child: the layer holds it
};

// Holds everything on show. The z values set the order from back to front: background -1, star 1,
// title 2, menu 3, ball layer 4. Each picture is added only if it could be made, so a missing one
// leaves a gap rather than stopping the scene.
class TestLayer : public LayerColor {
public:
    bool init() override
    {
        if (!LayerColor::initWithColor({240, 230, 220, 255})) {
            return false;
        }
        const Size win = Director::shared().getWinSize();
        if (Sprite* background = Sprite::create("test-background.png")) {
            background->setPosition(win.width / 2, win.height / 2);
            // Stretches the 64 by 96 picture over the window, each axis on its own: a window of
            // 640 by 960 gives a scale of 10 both ways. The divisors must follow the size saved by
            // TestPictures.
            background->setScale(win.width / 64.0f, win.height / 96.0f);
            addChild(background, -1, kTestBackground);
        }
        if (Sprite* star = Sprite::create("test-star.png")) {
            star->setPosition(win.width * 0.25f, win.height * 0.3f);
            // A full turn ends at the angle it began with, so the repeat shows no jump. At 60
            // frames a second 1.5 s is 90 frames, or 4 degrees a frame.
            star->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
            addChild(star, 1, kTestStar);
        }
        if (Label* title = Label::create("Vestiro 测试场景", "Constantia", 40)) {
            title->setColor({75, 54, 45});
            title->setPosition(win.width / 2, win.height - 80);
            addChild(title, 2, kTestTitle);
        }
        MenuItemImage* play = MenuItemImage::create("test-button.png", "test-button-pressed.png",
                                                    [](Ref*) { tapped(kTestPlayItem); });
        MenuItemImage* disabled =
            MenuItemImage::create("test-button.png", "test-button-pressed.png", "test-button-disabled.png",
                                  [](Ref*) { tapped(kTestDisabledItem); });
        // The menu needs both buttons; if either is missing, neither is shown.
        if (play && disabled) {
            play->setTag(kTestPlayItem);
            play->setPosition(win.width / 2, win.height * 0.6f);
            disabled->setTag(kTestDisabledItem);
            // The buttons are 70 high and their positions 100 apart, which leaves 30 between them.
            // The disabled one has a printing callback too, so a tap that got through would show
            // in the output.
            disabled->setPosition(win.width / 2, win.height * 0.6f - 100);
            disabled->setEnabled(false);
            Menu* menu = Menu::createWithItems({play, disabled});
            // With the menu at the origin, the positions given to the items count from the layer's
            // own origin.
            menu->setPosition(0, 0);
            addChild(menu, 3, kTestMenu);
        }
        addChild(createWithInit<BallLayer>(), 4);
        // Coins are paid from the layer's schedule, not in the host's listener, so the settings
        // and the sound are used on the game's thread.
        schedule([](float) { deliverCoins(); }, "deliverCoins");
        return true;
    }
    std::string typeName() const override { return "TestLayer"; }

    void onEnter() override
    {
        LayerColor::onEnter();
        // Show the host plumbing on entry, as the game's screens will.
        Host::shared().getParam("JFQ");
        Host::shared().callMethod("showBanner");
    }

private:
    static void tapped(int tag)
    {
        say("tapped item " + std::to_string(tag));
        Audio::shared().playEffect("anjianyin.wav");
    }

    static void deliverCoins()
    {
        std::vector<int> coins;
        {
            // The lock covers only the swap. Writing the settings and playing the sound happen
            // after it is released, so a host thread reporting coins does not wait for them.
            std::lock_guard<std::mutex> lock(coinMutex);
            coins.swap(pendingCoins);
        }
        for (int amount : coins) {
            SettingsStore& settings = SettingsStore::shared();
            // Each amount is stored, flushed and printed on its own. With testCoins at 20 and 5
            // and 10 queued, the setting becomes 25, then 35, and two lines are printed.
            settings.setInt("testCoins", settings.getInt("testCoins") + amount);
            settings.flush();
            say("coins " + std::to_string(amount));
            Audio::shared().playEffect("jinbi.wav");
        }
    }
};

class TestApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        Director& director = Director::shared();
        // Set before the layer is made, because the init methods ask the director for the window
        // size. It also marks the application as started: testSceneRendererInit takes a director
        // without a drawing view for the first call.
        director.setDrawingView(&DrawingView::shared());
        director.setDisplayStats(false);
        director.setAnimationInterval(1.0f / 60.0f);
        Scene* scene = Scene::create();
        scene->addChild(createWithInit<TestLayer>(), 1);
        director.runWithScene(scene);
        Audio::shared().playBackgroundMusic("lanlan.mp3", true);
        return true;
    }
    // Pauses the director and the music together; applicationWillEnterForeground resumes both, so
    // a change to one method needs its match in the other.
    void applicationDidEnterBackground() override
    {
        Director::shared().pause();
        Audio::shared().pauseBackgroundMusic();
    }
    void applicationWillEnterForeground() override
    {
        Director::shared().resume();
        Audio::shared().resumeBackgroundMusic();
    }
};

} // namespace

void testSceneRendererInit(int width, int height)
{
    // Statics, so both live until the process exits. They are destroyed in reverse order: the
    // application goes first, then the pictures with their folder.
    static std::unique_ptr<TestPictures> pictures;
    static std::unique_ptr<TestApplication> application;
    // Only the first call uses width and height; later calls leave the frame size as it was.
    if (!Director::shared().getDrawingView()) {
        pictures = std::make_unique<TestPictures>();
        DrawingView::shared().setFrameSize(float(width), float(height));
        Host::shared().setCoinListener([](int coins) {
            std::lock_guard<std::mutex> lock(coinMutex);
            pendingCoins.push_back(coins);
        });
        application = std::make_unique<TestApplication>();
        application->run();
        return;
    }
    // A new drawing surface: the textures come back, the scene goes on.
    TextureCache::shared().reloadAllTextures();
    // Posted after the reload, so observers run once the textures have been through it.
    NotificationCenter::shared().postNotification("event_come_to_foreground");
    logInfo("TEST: the drawing context was made again");
}

} // namespace desktop
