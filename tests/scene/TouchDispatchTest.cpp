/*
 * Checks in what order TouchDispatcher hands a touch to its handlers, who hears the rest of it,
 * and what happens when handlers come or go in the middle. Targeted handlers get one touch at a
 * time and answer at its beginning whether they claim it; only claimers hear it move and end.
 * Standard handlers get touches in a list, after the targeted ones, and have no say. Handlers
 * write to a shared EventLog, so the order of its lines is the order of delivery. The last tests
 * go through layers, whose registration follows their time on stage.
 */
#include "SceneTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/touch/TouchDispatcher.h"

#include <gmock/gmock.h>

using namespace engine;
using scenetest::EventLog;
using ::testing::ElementsAre;
using Phase = TouchDispatcher::Phase;

namespace {

// A plain handler (not a node) that logs and claims as told.
struct Targeted : TargetedTouchDelegate {
    Targeted(std::string n, EventLog* l, bool c = true) : name(std::move(n)), log(l), claims(c) {}
    bool onTouchBegan(Touch*) override
    {
        // Logged before the hook runs, so the line stands ahead of whatever the hook causes.
        log->add(name + " began");
        if (onBegan) {
            onBegan();
        }
        // Decides the rest of the touch for this handler: after false it hears neither moves nor
        // the end.
        return claims;
    }
    void onTouchMoved(Touch*) override { log->add(name + " moved"); }
    void onTouchEnded(Touch*) override { log->add(name + " ended"); }
    void onTouchCancelled(Touch*) override { log->add(name + " cancelled"); }

    std::string name;
    EventLog* log;
    bool claims;
    // Optional hook that lets a test change the registrations while a dispatch is under way.
    std::function<void()> onBegan;
};

struct Standard : StandardTouchDelegate {
    Standard(std::string n, EventLog* l) : name(std::move(n)), log(l) {}
    void onTouchesBegan(const std::vector<Touch*>&) override { log->add(name + " began"); }
    void onTouchesMoved(const std::vector<Touch*>&) override { log->add(name + " moved"); }
    void onTouchesEnded(const std::vector<Touch*>&) override { log->add(name + " ended"); }

    std::string name;
    EventLog* log;
};

class TouchDispatchTest : public testsupport::RuntimeFixture {
protected:
    TouchDispatchTest() { headlessRenderer = false; }

    void TearDown() override
    {
        // The dispatcher is shared, and handlers that were locals of the test body are already
        // destroyed here. Their registrations must not reach the next test.
        dispatcher().removeAllDelegates();
        RuntimeFixture::TearDown();
    }

    TouchDispatcher& dispatcher() { return TouchDispatcher::shared(); }

    // One whole touch: began, moved, ended.
    void touch()
    {
        // One Touch object goes through all three phases, as a claim made at the beginning holds
        // for the later phases of that same touch.
        RefPtr<Touch> t = make<Touch>(1, Vec2(10, 10), Vec2(10, 950));
        dispatcher().dispatch(Phase::Began, {t.get()});
        t->moveTo(Vec2(12, 10), Vec2(12, 950));
        dispatcher().dispatch(Phase::Moved, {t.get()});
        dispatcher().dispatch(Phase::Ended, {t.get()});
    }

    EventLog log;
};

TEST_F(TouchDispatchTest, LowerPrioritiesComeFirstAndAmongEqualsTheLastRegistered)
{
    // All five decline, so their swallow flags have no effect and each logs only its beginning.
    // The order is e, b at -10 (the later one first), c, a at 0, then d at 5. The standard handler
    // comes last in spite of its -1000.
    Targeted a("a", &log, false), b("b", &log, false), c("c", &log, false), d("d", &log, false), e("e", &log, false);
    Standard early("standard", &log);
    dispatcher().addStandardDelegate(&early, -1000); // all-at-once handlers always come after
    dispatcher().addTargetedDelegate(&a, 0, true);
    dispatcher().addTargetedDelegate(&b, -10, true);
    dispatcher().addTargetedDelegate(&c, 0, true);
    dispatcher().addTargetedDelegate(&d, 5, true);
    dispatcher().addTargetedDelegate(&e, -10, true);
    touch();
    EXPECT_THAT(log.lines, ElementsAre("e began", "b began", "c began", "a began", "d began", "standard began",
                                       "standard moved", "standard ended"));
}

TEST_F(TouchDispatchTest, OnlyAClaimBySwallowingHandlerHidesTheTouchFromThoseAfterIt)
{
    struct Case {
        const char* name;
        bool claims;
        // Counts only together with a claim: in the case that declines it is true, and the
        // handlers behind still hear everything.
        bool swallows;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"claims and swallows", true, true, {"front began", "front moved", "front ended"}},
        {"declines",
         false,
         true,
         {"front began", "back began", "standard began", "back moved", "standard moved", "back ended",
          "standard ended"}},
        {"claims without swallowing",
         true,
         false,
         {"front began", "back began", "standard began", "front moved", "back moved", "standard moved", "front ended",
          "back ended", "standard ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The handlers live for one round only, hence the removal at its end, before they are
        // destroyed.
        Targeted front("front", &log, c.claims);
        Targeted back("back", &log, true);
        Standard standard("standard", &log);
        dispatcher().addTargetedDelegate(&front, -1, c.swallows);
        dispatcher().addTargetedDelegate(&back, 0, false);
        dispatcher().addStandardDelegate(&standard, 0);
        touch();
        EXPECT_EQ(log.lines, c.expected);
        dispatcher().removeAllDelegates();
    }
}

TEST_F(TouchDispatchTest, HandlersAddedDuringADispatchHearOnlyLaterTouches)
{
    Targeted front("front", &log, false);
    Targeted added("added", &log, true);
    bool once = true;
    // The new handler has a lower priority than front, yet it misses the touch that is being
    // delivered. Having not claimed it at the beginning, it hears no move or end either.
    front.onBegan = [&] {
        if (once) {
            once = false;
            dispatcher().addTargetedDelegate(&added, -100, true);
        }
    };
    dispatcher().addTargetedDelegate(&front, 0, true);
    touch();
    EXPECT_THAT(log.lines, ElementsAre("front began"));
    log.clear();
    touch();
    // In the second touch the new handler comes first, claims and swallows, so front does not even
    // hear the beginning.
    EXPECT_THAT(log.lines, ElementsAre("added began", "added moved", "added ended"));
}

TEST_F(TouchDispatchTest, AHandlerRemovedDuringADispatchHearsNothingMore)
{
    Targeted front("front", &log, false);
    Targeted back("back", &log, true);
    Standard standard("standard", &log);
    dispatcher().addTargetedDelegate(&front, 0, false);
    dispatcher().addTargetedDelegate(&back, 1, false);
    dispatcher().addStandardDelegate(&standard, 0);
    // Both removed handlers are still waiting for this same beginning, so the removal has to count
    // at once and not just from the next touch.
    front.onBegan = [&] {
        dispatcher().removeDelegate(&back);
        dispatcher().removeDelegate(&standard);
    };
    touch();
    EXPECT_THAT(log.lines, ElementsAre("front began"));
    EXPECT_FALSE(dispatcher().isRegistered(&back));

    // A claimer removed between began and ended hears no end either.
    log.clear();
    // Without its hook, front leaves back registered, and back can claim the new touch. The
    // standard handler was not added again and stays silent.
    front.onBegan = nullptr;
    dispatcher().addTargetedDelegate(&back, 1, false);
    RefPtr<Touch> t = make<Touch>(2, Vec2(), Vec2());
    dispatcher().dispatch(Phase::Began, {t.get()});
    dispatcher().removeDelegate(&back);
    dispatcher().dispatch(Phase::Ended, {t.get()});
    EXPECT_THAT(log.lines, ElementsAre("front began", "back began"));
}

TEST_F(TouchDispatchTest, RegisteringAgainMovesAHandlerToItsNewPriority)
{
    Targeted a("a", &log, false), b("b", &log, false);
    dispatcher().addTargetedDelegate(&a, 0, false);
    dispatcher().addTargetedDelegate(&b, 1, false);
    // At 0, a would come before b at 1; moved to 2 it comes after. The count of 2 shows that the
    // old entry was replaced and not kept beside the new one.
    dispatcher().addTargetedDelegate(&a, 2, false);
    EXPECT_EQ(dispatcher().handlerCount(), 2u);
    touch();
    EXPECT_THAT(log.lines, ElementsAre("b began", "a began"));
}

TEST_F(TouchDispatchTest, ALayerRegistersWhileItRunsWithTouchesEnabled)
{
    Scene* scene = Scene::create();
    auto* layer = scenetest::TouchLayer::create("layer", &log, 0, true);
    // Switched off before the layer enters the stage, so that running alone is shown not to
    // register it.
    layer->setTouchEnabled(false);
    scene->addChild(layer);
    Director::shared().runWithScene(scene);
    runFrames(1);
    EXPECT_FALSE(dispatcher().isRegistered(layer));

    layer->setTouchEnabled(true); // while running: at once
    EXPECT_TRUE(dispatcher().isRegistered(layer));
    tap(1, 1);
    EXPECT_THAT(log.lines, ElementsAre("layer began", "layer ended"));

    // The removal below drops the scene's reference; this one keeps the layer alive until it is
    // added again.
    RefPtr<Layer> keep(layer);
    layer->removeFromParentAndCleanup(false); // exit unregisters
    EXPECT_FALSE(dispatcher().isRegistered(layer));
    scene->addChild(layer); // entry registers again
    EXPECT_TRUE(dispatcher().isRegistered(layer));
    layer->setTouchEnabled(false);
    EXPECT_FALSE(dispatcher().isRegistered(layer));
}

TEST_F(TouchDispatchTest, ALayerWithTheDefaultRegistrationTakesAllTouchesAtOnce)
{
    Scene* scene = Scene::create();
    // No priority is given here. The "touches" lines in the log come from the handlers that take a
    // list, not from those that take a single touch.
    scene->addChild(scenetest::StandardLayer::create("layer", &log));
    Director::shared().runWithScene(scene);
    runFrames(1);
    touchDown(1, 1);
    touchMove(2, 2);
    touchUp(2, 2);
    EXPECT_THAT(log.lines, ElementsAre("layer touches began 1", "layer touches moved", "layer touches ended"));
}

TEST_F(TouchDispatchTest, ALayerThatRemovesItselfWhileHandlingATouchLivesThroughIt)
{
    Scene* scene = Scene::create();
    // The lower number puts the overlay ahead of the layer under it.
    auto* overlay = scenetest::TouchLayer::create("overlay", &log, -131, true);
    auto* under = scenetest::TouchLayer::create("under", &log, 0, true);
    // The hook is stored in the very layer it removes, so that layer must outlive the hook's own
    // run and the rest of the touch handling.
    overlay->onBegan = [overlay] {
        overlay->removeAllChildren();
        overlay->removeFromParent(); // the scene held the only reference
    };
    scene->addChild(under);
    scene->addChild(overlay);
    Director::shared().runWithScene(scene);
    runFrames(1);
    tap(1, 1);
    runFrames(1);
    // The overlay swallowed the touch that removed it, then went; the next touch goes below.
    tap(1, 1);
    // The first tap leaves only "overlay began": leaving the stage unregistered the overlay before
    // the end came, and the swallowed touch did not pass to the layer below.
    EXPECT_THAT(log.lines, ElementsAre("overlay began", "under began", "under ended"));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

} // namespace
