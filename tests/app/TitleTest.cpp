// Start-up and the title screen: the first surface launches the game onto the title, whose
// timeline (pictures, advertisement, touch delay, fade to the main screen) runs from its entry;
// the title on every size; the background and foreground; a drawing context made anew keeping
// the scene.
#include "ShellFixture.h"

#include "app/GameEntry.h"
#include "app/HuabianLayer.h"
#include "app/TitleLayer.h"
#include "data/NotificationNames.h"
#include "dressing/MainLayer.h"

#include "platform/app/Application.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/TransitionScene.h"
#include "platform/io/FileUtils.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <filesystem>

using engine::Director;
using engine::Vec2;

class Title : public shelltest::ShellFixture {
protected:
    void TearDown() override
    {
        resetGameForTesting();
        shelltest::ShellFixture::TearDown();
    }

    // The host's first surface, then the first frame (which enters the title).
    void launch()
    {
        rendererInit(int(windowSize.width), int(windowSize.height));
        runFrames(1);
    }
    TitleLayer* title() const
    {
        engine::Node* found = shelltest::findByType(Director::shared().getRunningScene(), "TitleLayer");
        return dynamic_cast<TitleLayer*>(found);
    }
    // The scene's pictures at z-order 200, in the order they were added: the logo, the launch picture.
    std::vector<engine::Sprite*> pictures() const
    {
        std::vector<engine::Sprite*> out;
        for (const auto& child : Director::shared().getRunningScene()->getChildren()) {
            if (child->getZOrder() == TitleLayer::kPictureZ) {
                out.push_back(dynamic_cast<engine::Sprite*>(child.get()));
            }
        }
        return out;
    }
    bool mainScreenRuns() const
    {
        return !Director::shared().isInTransition() &&
               shelltest::findByType(Director::shared().getRunningScene(), "MainLayer") != nullptr;
    }
    // Every main screen asks the host for its offer walls as it is built.
    long mainScreensMade() const { return std::count(hostCalls.begin(), hostCalls.end(), "getParam JFQ"); }
};

TEST_F(Title, TheFirstSurfaceLaunchesOntoTheTitleAndStartsTheDataStore)
{
    launch();
    ASSERT_NE(engine::Application::shared(), nullptr);
    EXPECT_FLOAT_EQ(Director::shared().getAnimationInterval(), 1.0f / 60);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(title()->isRunning());
    // The data store ran its start-up before the first frame: the data files are in place.
    for (const char* file : {"clothes.plist", "tasks.plist", "grading.plist", "achievement.plist"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(writablePath()) / file)) << file;
    }
    EXPECT_EQ(DicManager::shareDicManager()->getMoney()->getString(), "200");
    EXPECT_EQ(audio->calls().front(), "music lanlan.mp3 loop");
}

TEST_F(Title, TheTimelineRunsFromEntry)
{
    launch();
    const std::vector<engine::Sprite*> shown = pictures();
    ASSERT_EQ(shown.size(), 2u);
    engine::Sprite* logo = shown[0];
    engine::Sprite* launchPicture = shown[1];
    EXPECT_EQ(launchPicture->imageName(), "Default@2x.png");
    const float startAngle = title()->getStar()->getRotation();

    runSeconds(1.9);
    EXPECT_EQ(launchPicture->getOpacity(), 255);
    runSeconds(0.6); // 2.5 s: the launch picture halfway through its fade
    EXPECT_GT(launchPicture->getOpacity(), 60);
    EXPECT_LT(launchPicture->getOpacity(), 200);
    EXPECT_EQ(logo->getOpacity(), 255);
    EXPECT_NE(title()->getStar()->getRotation(), startAngle) << "the star spins";

    runSeconds(0.4); // 2.9 s
    EXPECT_FALSE(hostWasAsked("callMethod showInterstitial"));
    runSeconds(0.2); // 3.1 s
    EXPECT_TRUE(hostWasAsked("callMethod showInterstitial"));
    EXPECT_EQ(launchPicture->getOpacity(), 0);
    runSeconds(1.0); // 4.1 s
    EXPECT_EQ(logo->getOpacity(), 0);

    // Before 5 s a touch does nothing.
    runSeconds(0.7); // 4.8 s
    tap(320, 480);
    runFrames(1);
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_EQ(mainScreensMade(), 0);
    EXPECT_FALSE(title()->getClock()->isVisible()) << "the title never shows its clock";
    EXPECT_FALSE(title()->getClock()->getString().empty());
    ASSERT_NE(title()->getCall(), nullptr);
    EXPECT_FALSE(title()->getCall()->isVisible()) << "nothing invites a tap that would not count";

    // After it, the call to start shows and the first touch to end fades to the main screen in 1 s.
    runSeconds(0.3); // 5.1 s
    EXPECT_TRUE(title()->getCall()->isVisible());
    EXPECT_GT(title()->getCall()->getOpacity(), 0);
    tap(320, 480);
    tap(100, 100, 2);
    runFrames(1);
    EXPECT_TRUE(Director::shared().isInTransition());
    EXPECT_EQ(mainScreensMade(), 1) << "one main screen, however many fingers";
    runSeconds(0.9);
    EXPECT_FALSE(mainScreenRuns());
    runSeconds(0.2);
    EXPECT_TRUE(mainScreenRuns());
    EXPECT_FALSE(Director::shared().isInTransition());
}

TEST_F(Title, ATouchHeldAcrossTheDelayLeadsOnWhenItEnds)
{
    launch();
    runSeconds(4.5);
    touchDown(320, 480);
    runSeconds(1.0);
    EXPECT_EQ(mainScreensMade(), 0);
    touchUp(320, 480);
    runFrames(1);
    EXPECT_EQ(mainScreensMade(), 1);
}

TEST_F(Title, GoingToTheBackgroundPausesTheGameAndTheMusic)
{
    launch();
    audio->clear();
    engine::Application::shared()->applicationDidEnterBackground();
    EXPECT_TRUE(Director::shared().isPaused());
    const double before = Director::shared().getTotalTime();
    runSeconds(10);
    EXPECT_EQ(Director::shared().getTotalTime(), before);
    EXPECT_FALSE(hostWasAsked("callMethod showInterstitial")) << "the title's timeline waits too";
    engine::Application::shared()->applicationWillEnterForeground();
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_EQ(audio->calls(), (std::vector<std::string>{"music pause", "music resume"}));
    runSeconds(3.1);
    EXPECT_TRUE(hostWasAsked("callMethod showInterstitial"));
}

TEST_F(Title, ANewDrawingContextReloadsAndKeepsTheScene)
{
    launch();
    runSeconds(1);
    engine::Application* app = engine::Application::shared();
    engine::Scene* running = Director::shared().getRunningScene();
    const std::string money = DicManager::shareDicManager()->getMoney()->getString();
    int posted = 0;
    engine::NotificationCenter::shared().addObserver(this, NotificationNames::kEventComeToForeground,
                                                     [&](engine::Ref*) { ++posted; });
    engine::Texture* background = title()->getBackground()->getTexture();
    ASSERT_NE(background, nullptr);
    // The context goes: the pictures lose their pixels.
    background->dropHandle();
    ASSERT_EQ(background->handle(), nullptr);

    rendererInit(int(windowSize.width), int(windowSize.height));
    runFrames(1);
    engine::NotificationCenter::shared().removeAllObservers(this);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(engine::Application::shared(), app) << "no second application";
    EXPECT_EQ(Director::shared().getRunningScene(), running);
    EXPECT_EQ(title()->getBackground()->getTexture(), background);
    EXPECT_NE(background->handle(), nullptr) << "its pixels came back";
    EXPECT_EQ(DicManager::shareDicManager()->getMoney()->getString(), money);
    // The timeline goes on where it was.
    runSeconds(2.1);
    EXPECT_TRUE(hostWasAsked("callMethod showInterstitial"));
}

TEST_F(Title, TheTitleOnEverySize)
{
    for (const auto& [name, size] : shelltest::kWindowCases) {
        SCOPED_TRACE(name);
        Director::shared().setWinSize(size);
        const Layout layout = Layout::forWindow(size);
        engine::Scene* scene = TitleLayer::scene();
        auto* layer = dynamic_cast<TitleLayer*>(shelltest::findByType(scene, "TitleLayer"));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getZOrder(), 1);
        EXPECT_EQ(layer->getPosition(), Vec2(0, 0)) << "the title is not shifted on tablets";
        auto* frame = dynamic_cast<HuabianLayer*>(shelltest::findByType(scene, "HuabianLayer"));
        EXPECT_EQ(frame != nullptr, layout.isAnyTablet());
        if (frame) {
            EXPECT_EQ(frame->getZOrder(), 2);
        }

        std::vector<engine::Sprite*> shown;
        for (const auto& child : scene->getChildren()) {
            if (child->getZOrder() == TitleLayer::kPictureZ) {
                shown.push_back(dynamic_cast<engine::Sprite*>(child.get()));
            }
        }
        ASSERT_EQ(shown.size(), 2u);
        const Vec2 picture{size.width / 640, size.height / 960 * 0.92f};
        engine::Sprite* logo = shown[0];
        if (layout.isTallPhone()) {
            EXPECT_EQ(logo->imageName(), "TiloLogoL.png");
            EXPECT_FLOAT_EQ(logo->getScaleX(), 1);
            EXPECT_FLOAT_EQ(logo->getScaleY(), 1);
        } else {
            EXPECT_EQ(logo->imageName(), "TiloLogo.png");
            EXPECT_FLOAT_EQ(logo->getScaleX(), 1.1f * picture.x);
            EXPECT_FLOAT_EQ(logo->getScaleY(), 1.1f * picture.y);
        }
        EXPECT_EQ(logo->getPosition(), Vec2(size.width / 2, size.height / 2));
        EXPECT_FLOAT_EQ(shown[1]->getScaleX(), picture.x);
        EXPECT_FLOAT_EQ(shown[1]->getScaleY(), picture.y);

        EXPECT_EQ(layer->getBackground()->imageName(),
                  layout.isTallPhone() ? "i5_B_biaotijiemian-hd.jpg" : "B_biaotijiemian-hd.jpg");
        EXPECT_FLOAT_EQ(layer->getBackground()->getScaleX(), layout.sx);
        EXPECT_FLOAT_EQ(layer->getBackground()->getScaleY(), layout.sy);
        // The star sits on the same point of the title picture (the wand's tip) on every size
        // that shows that picture.
        const engine::Rect shownPicture = layer->getBackground()->worldBoundingBox();
        const Vec2 star = layer->getStar()->getPosition();
        const Vec2 onPicture{(star.x - shownPicture.minX()) / shownPicture.size.width,
                             (star.y - shownPicture.minY()) / shownPicture.size.height};
        // The call to start lies low on the title picture, in the middle.
        const engine::Rect call = layer->getCall()->worldBoundingBox();
        EXPECT_NEAR(call.minX() + call.size.width / 2, shownPicture.minX() + shownPicture.size.width / 2, 0.5);
        EXPECT_NEAR(call.minY() + call.size.height / 2 - shownPicture.minY(),
                    TitleLayer::kCallAbovePictureBottom * layout.sy, 0.5);
        if (layout.isTallPhone()) {
            EXPECT_EQ(star, Vec2(280, 1136 - 740));
        } else {
            EXPECT_NEAR(onPicture.x, 280.0 / 640, 1e-4);
            EXPECT_NEAR(onPicture.y, 1 - (740 * 0.92 - 38.4) / 883.2, 1e-4) << "as on the base phone";
        }
        engine::drainAutoreleasePool();
    }
}
