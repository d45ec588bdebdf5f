/*
 * Follows scenes through the director's stack and checks when each is entered, left and cleaned
 * up. A change is only asked for by the call and takes effect with the next frame, so nearly every
 * test asks, runs frames and then compares the log. Logged scenes and touch layers write to one
 * shared list, which makes the order between them visible. Further tests cover transitions,
 * touches, pausing and the way the stack is emptied.
 */
#include "SceneTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/base/LocalClock.h"
#include "platform/director/TransitionCrossFade.h"
#include "platform/director/TransitionFade.h"
#include "platform/scene/Layer.h"

#include <gmock/gmock.h>

using namespace engine;
using scenetest::EventLog;
using scenetest::LoggedScene;
using ::testing::ElementsAre;

namespace {

class DirectorTest : public testsupport::RuntimeFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp.
    DirectorTest() { headlessRenderer = false; }

    Director& director() { return Director::shared(); }

    // A running, started, with its log cleared.
    void startWith(Scene* scene)
    {
        // The scene only becomes the running one in the frame that follows. Clearing the log then
        // drops its "enter", so a test sees nothing but what it causes itself.
        director().runWithScene(scene);
        runFrames(1);
        log.clear();
    }

    EventLog log;
};

TEST_F(DirectorTest, SceneChangesTakeEffectAtTheStartOfTheNextFrame)
{
    RefPtr<Scene> a = LoggedScene::create("A", &log);
    director().runWithScene(a);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_TRUE(log.lines.empty());
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), a.get());
    EXPECT_THAT(log.lines, ElementsAre("enter A"));

    RefPtr<Scene> b = LoggedScene::create("B", &log); // kept: frames drain the pool
    director().replaceScene(b);
    // The old scene stays the running one until the frame begins, even though its replacement has
    // been asked for.
    EXPECT_EQ(director().getRunningScene(), a.get());
    runFrames(1);
    EXPECT_EQ(director().getRunningScene(), b.get());
}

TEST_F(DirectorTest, ReplacePushAndPopEnterAndExitInOrder)
{
    struct Case {
        const char* name;
        std::function<void(Director&, Scene* next)> change;
        std::vector<std::string> expected;
        std::size_t depth;
        const char* running;
    };
    // Each case starts from A covered by B, a depth of 2. Replacing or popping B takes it off the
    // stack for good, so it is cleaned up. Pushing C merely covers B, which exits but keeps its
    // state for later.
    const std::vector<Case> cases = {
        {"replace", [](Director& d, Scene* next) { d.replaceScene(next); }, {"exit B", "cleanup B", "enter C"}, 2, "C"},
        {"push", [](Director& d, Scene* next) { d.pushScene(next); }, {"exit B", "enter C"}, 3, "C"},
        {"pop", [](Director& d, Scene*) { d.popScene(); }, {"exit B", "cleanup B", "enter A"}, 1, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the scenes of the previous case. What that writes to the log is dropped by the
        // clear further down, before the change under test.
        director().reset();
        std::map<std::string, RefPtr<Scene>> scenes; // kept: frames drain the pool
        for (const char* name : {"A", "B", "C"}) {
            scenes[name] = LoggedScene::create(name, &log);
        }
        // A covered by B.
        director().runWithScene(scenes["A"]);
        // The frame between the two calls lets A really be entered before B covers it.
        runFrames(1);
        director().pushScene(scenes["B"]);
        runFrames(1);
        log.clear();

        c.change(director(), scenes["C"]);
        runFrames(1);
        EXPECT_EQ(log.lines, c.expected);
        EXPECT_EQ(director().sceneStackDepth(), c.depth);
        EXPECT_EQ(director().getRunningScene(), scenes[c.running].get());
        log.clear();
    }
}

TEST_F(DirectorTest, ACoveredScenesTimersWaitAndGoOnWhenItIsUncovered)
{
    RefPtr<Scene> a = LoggedScene::create("A", &log);
    int ticks = 0;
    a->schedule([&ticks](float) { ++ticks; }, "tick");
    startWith(a);
    const int before = ticks;
    director().pushScene(LoggedScene::create("B", &log));
    runFrames(10);
    EXPECT_EQ(ticks, before);
    director().popScene();
    runFrames(3);
    // The pop takes effect at the start of the first of these frames, before the schedules run, so
    // all three frames tick.
    EXPECT_EQ(ticks, before + 3);
}

TEST_F(DirectorTest, AFadeEntersTheNewSceneAtItsStartAndExitsTheOldAtItsEnd)
{
    RefPtr<Scene> a = LoggedScene::create("A", &log);
    RefPtr<Scene> b = LoggedScene::create("B", &log); // kept: frames drain the pool
    startWith(a);

    director().replaceScene(TransitionFade::create(1.0f, b));
    // True from the moment of the request, although no frame has run yet.
    EXPECT_TRUE(director().isInTransition());
    runFrames(1);
    EXPECT_THAT(log.lines, ElementsAre("enter B"));
    // Both scenes are entered during the fade, but only one is visible at a time: the old one
    // until the middle, the new one from then on.
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    runFrames(30); // half-way: the curtain is closed and the new scene is behind it
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());

    runFrames(29); // 1.0 s: the transition ends; the change comes with the next frame
    EXPECT_THAT(log.lines, ElementsAre("enter B"));
    EXPECT_TRUE(director().isInTransition());
    // 1 + 30 + 29 frames made the full second. The old scene is left one frame later, because the
    // end of a transition is itself a scene change that waits for the next frame.
    runFrames(1);
    EXPECT_THAT(log.lines, ElementsAre("enter B", "exit A", "cleanup A"));
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().getRunningScene(), b.get());
    EXPECT_EQ(director().sceneStackDepth(), 1u);
    // The fade hid the old scene half-way and has to show it again, or it would stay invisible if
    // it were used once more.
    EXPECT_TRUE(a->isVisible());
}

TEST_F(DirectorTest, APushedCrossFadeLeavesTheCoveredSceneBelowTheNewOne)
{
    RefPtr<Scene> a = LoggedScene::create("A", &log);
    RefPtr<Scene> b = LoggedScene::create("B", &log); // kept: frames drain the pool
    startWith(a);

    director().pushScene(TransitionCrossFade::create(0.3f, b));
    runFrames(18); // 0.3 s
    EXPECT_THAT(log.lines, ElementsAre("enter B"));
    runFrames(1);
    // There is no "cleanup A" here, unlike after a replace: A stays on the stack below B, ready to
    // be entered again by the pop.
    EXPECT_THAT(log.lines, ElementsAre("enter B", "exit A"));
    EXPECT_EQ(director().getRunningScene(), b.get());
    EXPECT_EQ(director().sceneStackDepth(), 2u);

    log.clear();
    director().popScene();
    runFrames(1);
    EXPECT_THAT(log.lines, ElementsAre("exit B", "cleanup B", "enter A"));
    EXPECT_EQ(director().getRunningScene(), a.get());
}

TEST_F(DirectorTest, NoTouchIsDispatchedWhileATransitionRuns)
{
    RefPtr<Scene> a = LoggedScene::create("A", &log);
    a->addChild(scenetest::TouchLayer::create("old", &log, 0, true));
    RefPtr<Scene> b = LoggedScene::create("B", &log); // kept: frames drain the pool
    b->addChild(scenetest::TouchLayer::create("new", &log, 0, true));
    startWith(a);

    director().replaceScene(TransitionFade::create(0.5f, b));
    tap(10, 10); // asked for, not yet running: still no touch
    runFrames(1);
    tap(10, 10);
    // With the frame before, 16 of the fade's 30 frames have passed, so the next tap falls when
    // the new scene is already the visible one. It must still go nowhere.
    runFrames(15);
    tap(10, 10);
    EXPECT_THAT(log.lines, ElementsAre("enter B"));

    // 36 frames in all, enough for the 30 of the fade and the one that completes the change. The
    // clear removes the old scene's exit and clean-up from the log.
    runFrames(20);
    log.clear();
    tap(10, 10);
    EXPECT_THAT(log.lines, ElementsAre("new began", "new ended"));
}

TEST_F(DirectorTest, TouchesArriveInSceneCoordinates)
{
    Scene* a = Scene::create();
    Vec2 seen, view;
    struct Catcher : Layer {
        Vec2* seen = nullptr;
        Vec2* view = nullptr;
        void registerWithTouchDispatcher() override { TouchDispatcher::shared().addTargetedDelegate(this, 0, true); }
        bool onTouchBegan(Touch* t) override
        {
            *seen = t->getLocation();
            *view = t->getLocationInView();
            // Returning true claims the touch for this layer.
            return true;
        }
    };
    auto* catcher = createWithInit<Catcher>();
    catcher->seen = &seen;
    catcher->view = &view;
    catcher->setTouchEnabled(true);
    a->addChild(catcher);
    startWith(a);

    tap(10, 20);
    // Scene coordinates count up from the bottom and view coordinates down from the top. In a view
    // 960 high, 20 from the top is 940 from the bottom.
    EXPECT_EQ(seen, Vec2(10, 940));
    EXPECT_EQ(view, Vec2(10, 20));
}

TEST_F(DirectorTest, AFingerThatBeginsAgainWithoutEndingCancelsItsOldTouch)
{
    Scene* a = Scene::create();
    a->addChild(scenetest::TouchLayer::create("layer", &log, 0, true));
    startWith(a);
    touchDown(1, 1);
    touchDown(2, 2);
    touchUp(2, 2);
    // The old touch is cancelled before the new one begins, so the layer never holds two touches
    // of the same finger. The single touchUp ends only the second.
    EXPECT_THAT(log.lines, ElementsAre("layer began", "layer cancelled", "layer began", "layer ended"));
}

TEST_F(DirectorTest, PauseStopsTheClockActionsAndSchedulesUntilResumed)
{
    Scene* a = Scene::create();
    int ticks = 0;
    a->schedule([&ticks](float) { ++ticks; }, "tick");
    startWith(a);
    // Started on a full minute, so that exactly one minute of frames moves tm_min from 0 to 1.
    LocalClock::shared().startAt(*LocalClock::parse("2024-03-05 09:00"));
    const int before = ticks;
    const double time = director().getTotalTime();

    director().pause();
    runFrames(120);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(director().getTotalTime(), time);
    EXPECT_EQ(LocalClock::shared().now().tm_min, 0);

    director().resume();
    // 3600 frames of a sixtieth of a second. Resuming works at once: every one of them ticks, and
    // the 120 paused frames are not made up for.
    runFrames(3600); // one minute
    EXPECT_EQ(ticks, before + 3600);
    EXPECT_EQ(LocalClock::shared().now().tm_min, 1);
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsItAndLeavesNothingRunning)
{
    startWith(LoggedScene::create("A", &log));
    director().popScene();
    runFrames(1);
    EXPECT_THAT(log.lines, ElementsAre("exit A", "cleanup A"));
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().sceneStackDepth(), 0u);
    // With an empty stack there is no scene to step, and a frame must cope with that.
    runFrames(1); // and frames go on harmlessly
}

TEST_F(DirectorTest, ResetEndsEveryScene)
{
    startWith(LoggedScene::create("A", &log));
    director().pushScene(LoggedScene::create("B", &log));
    runFrames(1);
    log.clear();
    director().reset();
    // Unlike the other changes, a reset acts at once, without a frame. Only B exits, since A
    // already did so when it was covered. Clean-up then goes through the stack from the bottom, A
    // before B.
    EXPECT_THAT(log.lines, ElementsAre("exit B", "cleanup A", "cleanup B"));
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().sceneStackDepth(), 0u);
}

} // namespace
