/*
 * Tests the shared Scheduler, mostly through a node's schedule calls, by running a set number of
 * frames and counting the callbacks. Frames last a sixtieth of a second unless a test passes
 * another length, so an interval of 0.05 s means every third frame. The callbacks capture locals
 * of the test by reference, so a schedule must end, or its node stop getting frames, before those
 * locals go. The first tests fix when calls come; the later ones cover changes made from inside a
 * call, pausing, leaving the stage and the lifetime of the target.
 */
#include "SceneTestSupport.h"

#include "platform/director/Scheduler.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class SchedulerTest : public scenetest::NodeOnStageTest {
protected:
    // The frame numbers (counted from 1 after scheduling) in which `calls` grew.
    std::vector<int> framesOfCalls(const int& calls, int frames)
    {
        // Runs one frame at a time and compares the counter before and after. Two calls within one
        // frame would therefore still give a single entry.
        std::vector<int> seen;
        for (int f = 1; f <= frames; ++f) {
            const int before = calls;
            runFrames(1);
            if (calls != before) {
                seen.push_back(f);
            }
        }
        return seen;
    }
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayDecideWhenCallsCome)
{
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first: a repeat of 2 gives three calls, on frames 6, 12 and
        // 18 at 0.1 s.
        unsigned repeat;
        // A delay replaces the wait before the first call and is not added to the interval. With
        // 0.05 s and an interval of 0.1 s the calls come on frames 3, 9 and 15, not first on 9.
        float delay;
        std::vector<int> frames;
    };
    const std::vector<Case> cases = {
        {"every frame", 0, kRepeatForever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"every 0.05 s", 0.05f, kRepeatForever, 0, {3, 6, 9, 12, 15, 18}},
        {"every 0.1 s, twice more", 0.1f, 2, 0, {6, 12, 18}},
        {"after 0.1 s, then every frame, once more", 0, 1, 0.1f, {6, 7}},
        {"after 0.05 s, then every 0.1 s", 0.1f, kRepeatForever, 0.05f, {3, 9, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        node->schedule([&calls](float) { ++calls; }, "step", c.interval, c.repeat, c.delay);
        EXPECT_EQ(framesOfCalls(calls, 20), c.frames);
        // Some cases repeat forever and hold a reference to this round's counter, so the schedule
        // must end before the round does.
        node->unschedule("step");
    }
}

TEST_F(SchedulerTest, AnIntervalOfOneSecondFiresOnTheSixtiethFrameWithTheTimeSinceTheLastCall)
{
    std::vector<float> given;
    node->schedule([&given](float dt) { given.push_back(dt); }, "clock", 1.0f);
    runFrames(59);
    EXPECT_TRUE(given.empty());
    runFrames(1);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_NEAR(given[0], 1.0f, 1e-4);
    runFrames(60);
    EXPECT_EQ(given.size(), 2u);
}

TEST_F(SchedulerTest, AnIntervalKeepsItsPaceWhenFramesDoNotDivideIt)
{
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, "step", 0.05f);
    std::vector<int> frames;
    // Frames of 0.02 s reach 0.06 s on the third, 0.01 s late. Carried over, that brings the next
    // call on frame 5; a timer reset to zero at each call would fire on 3, 6 and 9.
    for (int f = 1; f <= 10; ++f) {
        const int before = calls;
        runFrames(1, 0.02f);
        if (calls != before) {
            frames.push_back(f);
        }
    }
    // 0.06, 0.10, 0.16, 0.20 s: the time past each call counts towards the next.
    EXPECT_THAT(frames, ElementsAre(3, 5, 8, 10));
}

TEST_F(SchedulerTest, OnceCallsOnceAfterTheDelayAndIsGone)
{
    int calls = 0;
    node->scheduleOnce([&calls](float) { ++calls; }, 2.0f, "later");
    // Two seconds are 120 frames, so frame 119 is the last one without a call.
    runFrames(119);
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("later"));
    runFrames(200);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, AScheduleMayUnscheduleItselfOrAnotherFromInsideItsCall)
{
    std::vector<std::string> calls;
    int aCalls = 0;
    node->schedule(
        [&](float) {
            calls.push_back("a");
            // On the third frame "a" removes both schedules before "b" has its turn. That is why
            // the list ends with "a" and not with a third "b".
            if (++aCalls == 3) {
                node->unschedule("a");
                node->unschedule("b");
            }
        },
        "a");
    node->schedule([&](float) { calls.push_back("b"); }, "b");
    runFrames(5);
    EXPECT_THAT(calls, ElementsAre("a", "b", "a", "b", "a"));
    EXPECT_EQ(Scheduler::shared().scheduleCount(), 0u);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainStartsItAfresh)
{
    int first = 0;
    int second = 0;
    // Half a second is 30 frames. Had the second schedule inherited the 20 frames already waited,
    // it would fire after 10 more and the check for zero below would fail.
    node->schedule([&first](float) { ++first; }, "step", 0.5f);
    runFrames(20);
    node->schedule([&second](float) { ++second; }, "step", 0.5f);
    runFrames(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0); // 20 frames since the second schedule: not yet 0.5 s
    runFrames(10);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, ANodesSchedulesWaitWhileItIsOffStageAndEndWithItsCleanup)
{
    int calls = 0;
    RefPtr<Node> detached = Node::create();
    detached->schedule([&calls](float) { ++calls; }, "tick");
    runFrames(5);
    EXPECT_EQ(calls, 0); // never entered: paused from the start

    scene->addChild(detached);
    runFrames(5);
    EXPECT_EQ(calls, 5);

    // The RefPtr keeps the node alive off stage. Without clean-up its schedule is only held, so
    // the five calls after re-entry bring the count from 5 to 10.
    detached->removeFromParentAndCleanup(false);
    runFrames(5);
    EXPECT_EQ(calls, 5);
    scene->addChild(detached);
    runFrames(5);
    EXPECT_EQ(calls, 10);

    detached->removeFromParent(); // with clean-up: gone for good
    EXPECT_FALSE(detached->isScheduled("tick"));
    scene->addChild(detached);
    runFrames(5);
    EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, PausingANodeByHandHoldsItsSchedulesUntilResumed)
{
    int calls = 0;
    node->schedule([&calls](float) { ++calls; }, "tick");
    node->pauseSchedulerAndActions();
    // Adding 100 instead of 1 lets one counter tell the two schedules apart: 101 means that each
    // ran exactly once.
    node->schedule([&calls](float) { calls += 100; }, "late"); // scheduled while paused: waits too
    runFrames(5);
    EXPECT_EQ(calls, 0);
    node->resumeSchedulerAndActions();
    runFrames(1);
    EXPECT_EQ(calls, 101);
}

TEST_F(SchedulerTest, TargetsThatAreNotNodesAreNeverPaused)
{
    int sweeps = 0;
    // Only the address matters here: it names the owner of the schedule, which need not be a Node.
    const int owner = 0;
    Scheduler::shared().schedule(
        &owner, [&sweeps](float) { ++sweeps; }, "sweep", 0, 1, 0.1f);
    // The scene that started it is covered and then replaced: the sweep runs on regardless.
    Director::shared().pushScene(Scene::create());
    // The delay of 0.1 s ends on frame 6, counted over both scene changes as 1 + 5. The single
    // repeat follows on frame 7, and then the schedule is gone.
    runFrames(1);
    Director::shared().replaceScene(Scene::create());
    runFrames(5);
    EXPECT_EQ(sweeps, 1);
    runFrames(1);
    EXPECT_EQ(sweeps, 2);
    runFrames(10);
    EXPECT_EQ(sweeps, 2);
    EXPECT_FALSE(Scheduler::shared().isScheduled(&owner, "sweep"));
}

TEST_F(SchedulerTest, ANodeRemovedByItsOwnCallLivesToTheEndOfTheCall)
{
    int calls = 0;
    Node* doomed = Node::create();
    scene->addChild(doomed);
    doomed->schedule(
        [&calls, doomed](float) {
            doomed->removeFromParent(); // the scene held the only reference
            doomed->setTag(7);          // still alive here
            ++calls;
        },
        "once");
    // Only the first frame may call. The removal ends the schedule, so the other two frames leave
    // the count at 1.
    runFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(SchedulerTest, ADestroyedNodeTakesItsSchedulesWithIt)
{
    int calls = 0;
    {
        // The inner block drops the test's own reference at its end. The drain after it lets go of
        // what the autorelease pool still holds, and only then can the node be destroyed.
        RefPtr<Node> shortLived = Node::create();
        scene->addChild(shortLived);
        shortLived->schedule([&calls](float) { ++calls; }, "tick");
        scene->removeChild(shortLived, false); // no clean-up: the schedule stays...
        scene->addChild(shortLived);
        scene->removeChild(shortLived, false);
    }
    drainAutoreleasePool(); // ...until the node is gone
    runFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Scheduler::shared().scheduleCount(), 0u);
}

} // namespace
