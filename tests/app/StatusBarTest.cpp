// The status bar: where a message starts and which strip it shows in, on every size; how one
// message slides in, stays and leaves; a second message cutting the first short; the bar moving
// into the scene that runs; and the strip clipping what is drawn.
#include "ShellFixture.h"

#include "app/CustomStatueBar.h"
#include "app/Layout.h"
#include "data/DicManager.h"

#include "platform/director/TransitionFade.h"
#include "platform/scene/LayerColor.h"

#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {

struct BarCase {
    engine::Size window;
    Vec2 start; // the message position: where the label's top edge starts, below the strip
    Rect strip;
    float labelScale;
};

constexpr float kTabletSy = 1024.0f / 960;
constexpr float kLargeSy = 2048.0f / 960;
constexpr float kOtherSy = 1280.0f / 960;

const BarCase kBars[] = {
    {{640, 960}, {320, 920}, {0, 925, 640, 35}, 1},
    {{640, 1136}, {320, 1096}, {0, 1101, 640, 35}, 1},
    {{768, 1024}, {384, 1024 - 34 * kTabletSy - 32}, {0, 1024 - 30 * kTabletSy - 32, 768, 30 * kTabletSy}, 1.2f},
    {{1536, 2048}, {768, 2048 - 40 * kLargeSy - 64}, {0, 2048 - 35 * kLargeSy - 64, 1536, 35 * kLargeSy}, 2.4f * 0.8f},
    {{720, 1280}, {360, 1280 - 40 * kOtherSy}, {0, 1280 - 35 * kOtherSy, 720, 35 * kOtherSy}, 720.0f / 640},
};

void expectNear(const Vec2& actual, const Vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

} // namespace

class StatusBar : public shelltest::ShellFixture {
protected:
    // A running scene of its own for the messages to go to.
    engine::Scene* runEmptyScene()
    {
        engine::Scene* scene = engine::Scene::create();
        runScene(scene);
        return scene;
    }
    CustomStatueBar* bar() const { return DicManager::shareDicManager()->getStatusBar(); }
    engine::Label* label() const { return bar()->getMessageLabel(); }
    float sy() const { return Layout::current().statusBarScale().y; }
};

TEST_F(StatusBar, StartsEachMessageBelowItsStripOnEverySize)
{
    for (const BarCase& c : kBars) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        engine::Director::shared().setWinSize(c.window);
        CustomStatueBar* statusBar = CustomStatueBar::create();
        ASSERT_NE(statusBar, nullptr);
        expectNear(statusBar->getMessagePosition(), c.start);
        const Rect strip = statusBar->getClipRect();
        expectNear(strip.origin, c.strip.origin);
        EXPECT_NEAR(strip.size.width, c.strip.size.width, 1e-3);
        EXPECT_NEAR(strip.size.height, c.strip.size.height, 1e-3);
        // Below the strip, the label cannot be seen before it moves.
        EXPECT_LE(c.start.y, strip.minY());

        engine::Label* message = statusBar->getMessageLabel();
        EXPECT_EQ(message->getParent(), statusBar);
        EXPECT_EQ(message->getZOrder(), 130);
        EXPECT_EQ(message->getFontName(), "Constantia");
        EXPECT_EQ(message->getFontSize(), 27);
        EXPECT_EQ(message->getColor(), (engine::Color3B{0, 0, 0}));
        EXPECT_EQ(message->getAnchorPoint(), Vec2(0.5f, 1));
        EXPECT_FLOAT_EQ(message->getScaleX(), c.labelScale);
        EXPECT_FLOAT_EQ(message->getScaleY(), c.labelScale);
        expectNear(message->getPosition(), c.start);
    }
}

TEST_F(StatusBar, AMessageSlidesInAndStaysUnlessToldToLeave)
{
    engine::Scene* scene = runEmptyScene();
    DicManager::shareDicManager()->showStatusTips("连续登陆第1天", false);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getParent(), scene);
    EXPECT_EQ(bar()->getZOrder(), 50);
    EXPECT_EQ(label()->getString(), "连续登陆第1天");
    const Vec2 start = bar()->getMessagePosition();

    runSeconds(0.8);
    expectNear(label()->getPosition(), start + Vec2(0, 35 * sy()));
    EXPECT_EQ(label()->getOpacity(), 255);
    runSeconds(10);
    expectNear(label()->getPosition(), start + Vec2(0, 35 * sy()));
    EXPECT_EQ(label()->getOpacity(), 255) << "without the hide flag it stays";
}

TEST_F(StatusBar, WithTheHideFlagAMessageLeavesThreeAndAHalfSecondsAfterItCame)
{
    runEmptyScene();
    DicManager::shareDicManager()->showStatusTips("连续登陆第2天,获得T恤一件", true);
    const Vec2 start = bar()->getMessagePosition();
    runSeconds(3.4);
    EXPECT_EQ(label()->getOpacity(), 255);
    expectNear(label()->getPosition(), start + Vec2(0, 35 * sy()));
    runSeconds(1.0);
    EXPECT_EQ(label()->getOpacity(), 0);
    expectNear(label()->getPosition(), start + Vec2(0, 75 * sy()));
}

TEST_F(StatusBar, ASecondMessageRestartsFromTheStartAndLeavesAfterItsOwnStay)
{
    runEmptyScene();
    DicManager* store = DicManager::shareDicManager();
    store->showStatusTips("first", true);
    CustomStatueBar* first = bar();
    const Vec2 start = first->getMessagePosition();
    const Vec2 shown = start + Vec2(0, 35 * sy());
    const Vec2 gone = start + Vec2(0, 75 * sy());
    runSeconds(0.4);
    ASSERT_GT(label()->getPositionY(), start.y) << "the first message is on its way";

    // In quick succession: the second one stops the first one's movement and starts afresh.
    store->showStatusTips("second", true);
    EXPECT_EQ(bar(), first) << "one bar for every message";
    EXPECT_EQ(label()->getString(), "second");
    EXPECT_EQ(label()->getOpacity(), 0);
    expectNear(label()->getPosition(), start);
    runSeconds(0.8);
    expectNear(label()->getPosition(), shown);
    EXPECT_EQ(label()->getOpacity(), 255);

    // A third one, 1.6 s after the second: when the second would have gone (3.5 s after it came
    // and 0.8 s to leave) the third still shows; it leaves 3.5 s after its own entry.
    runSeconds(0.8);
    store->showStatusTips("third", true);
    runSeconds(0.8);
    expectNear(label()->getPosition(), shown);
    runSeconds(2.4); // 4.8 s after the second came, 3.2 s after the third
    EXPECT_EQ(label()->getOpacity(), 255);
    expectNear(label()->getPosition(), shown);
    runSeconds(0.3 + 0.85);
    EXPECT_EQ(label()->getOpacity(), 0);
    expectNear(label()->getPosition(), gone);
}

TEST_F(StatusBar, EachMessageMovesTheBarIntoTheSceneThatRuns)
{
    const engine::RefPtr<engine::Scene> first = runEmptyScene();
    DicManager* store = DicManager::shareDicManager();
    store->showStatusTips("on the first scene", true);
    runSeconds(0.3);

    engine::Scene* second = engine::Scene::create();
    engine::Director::shared().replaceScene(second);
    runFrames(1);
    store->showStatusTips("on the second scene", true);
    EXPECT_EQ(bar()->getParent(), second);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_TRUE(bar()->isRunning());
    runSeconds(0.8);
    EXPECT_EQ(label()->getOpacity(), 255) << "its actions run in the new scene";

    // During a transition the message goes to the scene coming in, not to the transition.
    engine::Scene* third = engine::Scene::create();
    engine::Director::shared().replaceScene(engine::TransitionFade::create(1.0f, third));
    runFrames(2);
    ASSERT_TRUE(engine::Director::shared().isInTransition());
    store->showStatusTips("on the third scene", false);
    EXPECT_EQ(bar()->getParent(), third);
    runSeconds(1.5);
    EXPECT_FALSE(engine::Director::shared().isInTransition());
    EXPECT_EQ(bar()->getParent(), third);
    EXPECT_EQ(label()->getString(), "on the third scene");
}

class StatusBarDrawing : public shelltest::ShellFixture {
protected:
    StatusBarDrawing() { drawFrames = true; }

    // How many dark pixels the rows from `bottom` (inclusive) to `top` (exclusive) hold, in
    // window points with y up.
    int darkPixels(const std::vector<std::uint8_t>& rgba, int bottom, int top) const
    {
        const int w = int(windowSize.width);
        const int h = int(windowSize.height);
        int dark = 0;
        for (int y = bottom; y < top; ++y) {
            const std::size_t row = std::size_t(h - 1 - y) * std::size_t(w);
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = &rgba[(row + std::size_t(x)) * 4];
                dark += p[0] < 100 && p[1] < 100 && p[2] < 100;
            }
        }
        return dark;
    }
};

TEST_F(StatusBarDrawing, TheMessageShowsOnlyInsideTheStrip)
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 255, 255, 255}));
    runScene(scene);
    DicManager::shareDicManager()->showStatusTips("连续登陆第3天,获得T恤一件", false);
    CustomStatueBar* bar = DicManager::shareDicManager()->getStatusBar();
    const Rect strip = bar->getClipRect();
    engine::Label* label = bar->getMessageLabel();
    // Hold the label across the strip's bottom edge: half of it inside, half below.
    label->stopAllActions();
    label->setOpacity(255);
    const float height = label->getContentSize().height;
    ASSERT_GT(height, 10);
    label->setPosition(label->getPositionX(), strip.minY() + height / 2);
    runFrames(1);

    std::vector<std::uint8_t> frame;
    ASSERT_TRUE(renderer()->readFrame(frame));
    const int stripBottom = int(std::ceil(strip.minY()));
    EXPECT_GT(darkPixels(frame, stripBottom, int(strip.maxY())), 50) << "the text inside the strip";
    EXPECT_EQ(darkPixels(frame, 0, int(strip.minY())), 0) << "nothing below the strip";
}
