/*
 * Runs actions on a node in a live scene, steps the frames by hand and checks the node's state
 * after a known amount of time. Unless a test passes its own step, a frame lasts a sixtieth of a
 * second, so 30 frames make half a second. The tests go from single actions through the ones that
 * combine or wrap others (sequence, spawn, ease, repeat) to stopping, tags and nodes that leave
 * the stage. The count of running actions shows whether an action was dropped once it was done.
 */
#include "SceneTestSupport.h"

#include "platform/actions/ActionManager.h"
#include "platform/actions/Blink.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/CallFuncN.h"
#include "platform/actions/CallFuncND.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseInOut.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Place.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

using ActionTest = scenetest::NodeOnStageTest;

TEST_F(ActionTest, AnIntervalActionEndsInTheFrameItsTimeIsReached)
{
    // Half a second is 30 frames, split here into 15, 14 and 1. After 29 frames the node stands
    // near 290 and the action is still counted; the 30th must both land on 300 and remove the
    // action.
    node->runAction(MoveTo::create(0.5f, Vec2(300, 0)));
    runFrames(15); // a quarter second
    EXPECT_NEAR(node->getPositionX(), 150, 0.01);
    runFrames(14);
    EXPECT_LT(node->getPositionX(), 300);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    runFrames(1);
    EXPECT_EQ(node->getPositionX(), 300); // exactly the final state
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EachKindOfActionReachesItsFinalState)
{
    struct Case {
        const char* name;
        // A factory rather than a ready action: each action is made just before it runs, so none
        // has to outlive the frames of the cases before it.
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    const std::vector<Case> cases = {
        {"move by", [] { return MoveBy::create(0.2f, Vec2(10, -20)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(110, 80)); }},
        {"scale to", [] { return ScaleTo::create(0.2f, 2.0f, 0.5f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2.0f);
             EXPECT_EQ(n->getScaleY(), 0.5f);
         }},
        {"rotate by", [] { return RotateBy::create(0.2f, 360); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 405, 1e-3); }},
        {"fade to", [] { return FadeTo::create(0.2f, 128); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"fade in", [] { return FadeIn::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", [] { return FadeOut::create(0.2f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"place", [] { return Place::create(Vec2(7, 8)); }, [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(7, 8)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one node, so each begins from the same state. The relative actions
        // depend on it: move by (10, -20) from (100, 100) gives (110, 80), and a full turn from 45
        // gives 405, since the angle isn't wrapped at 360. Opacity 10 leaves both fade in and fade
        // out something to change.
        node->setPosition(100, 100);
        node->setScale(1);
        node->setRotation(45);
        node->setOpacity(10);
        node->runAction(c.make());
        // 12 frames are 0.2 s, the exact length of the timed actions in the table.
        runFrames(12);
        c.check(node);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, ASequenceHandsTheTimeLeftOverToItsNextAction)
{
    // Frames of 0.1 s: the first move ends half-way through the third frame, and the second
    // move gets the other half of that frame.
    node->runAction(Sequence::create({MoveBy::create(0.25f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 100))}));
    // After 0.3 s the second move has had 0.05 of its 0.5 s, a tenth of the way, hence 10. If the
    // leftover were lost, y would still be 0.
    runFrames(3, 0.1f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    runFrames(4, 0.1f);
    EXPECT_NEAR(node->getPositionY(), 90, 1e-3);
    // Time is now 0.8 s, past the total of 0.75 s. The surplus must not carry the node beyond
    // (100, 100).
    runFrames(1, 0.1f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallBacksInASequenceComeInTheFrameTheSequenceReachesThem)
{
    std::vector<std::string> calls;
    int frame = 0;
    node->schedule([&frame](float) { ++frame; }, "count");
    // Any address would do as the data; the call-back only compares it with what it is handed.
    void* data = &calls;
    node->runAction(Sequence::create({
        CallFunc::create([&] { calls.push_back("start@" + std::to_string(frame)); }),
        DelayTime::create(0.5f),
        CallFuncN::create(
            [&](Node* n) { calls.push_back(std::string(n == node ? "node" : "?") + "@" + std::to_string(frame)); }),
        DelayTime::create(0.5f),
        CallFuncND::create(
            [&](Node*, void* d) {
                calls.push_back(std::string(d == data ? "data" : "?") + "@" + std::to_string(frame));
            },
            data),
    }));
    // The delays add up to one second, or 60 frames. The other ten would reveal a call-back that
    // came late or ran twice.
    runFrames(70);
    // The schedule runs before the actions of each frame.
    EXPECT_THAT(calls, ElementsAre("start@1", "node@30", "data@60"));
}

TEST_F(ActionTest, ASpawnRunsItsActionsTogetherAndLastsAsLongAsTheLongest)
{
    node->runAction(Spawn::create({MoveTo::create(0.5f, Vec2(50, 0)), FadeTo::create(1.0f, 0)}));
    node->setOpacity(255);
    runFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    // Half-way from 255 to 0 is 127.5, so the tolerance of 1 allows rounding either way. The move
    // is already over, yet the spawn still counts as one running action until its longest part
    // ends.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    runFrames(30);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EaseInOutFollowsItsFormula)
{
    struct Case {
        float t;
        float rate;
        float eased;
    };
    // The values fit half of (2t)^rate up to the middle and its mirror image after it. For t 0.25
    // and rate 3 that is 0.5 * 0.125 = 0.0625, and for t 0.75 it is 1 - 0.0625 = 0.9375.
    const std::vector<Case> cases = {
        {0, 2, 0}, {0.25f, 2, 0.125f},  {0.5f, 2, 0.5f},     {0.75f, 2, 0.875f},
        {1, 2, 1}, {0.25f, 3, 0.0625f}, {0.75f, 3, 0.9375f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseInOut::ease(c.t, c.rate), c.eased, 1e-6) << "t " << c.t << " rate " << c.rate;
    }

    // Run on a node: a quarter of the time covers an eighth of the way, and it ends on time.
    node->runAction(EaseInOut::create(MoveTo::create(0.5f, Vec2(80, 0)), 2.0f));
    // 15 frames of 1/120 s are 0.125 s, a quarter of the move. Eased at rate 2 that becomes 0.125
    // of 80, which is 10.
    runFrames(15, 1.0f / 120);
    EXPECT_NEAR(node->getPositionX(), 10, 0.01);
    runFrames(45, 1.0f / 120);
    EXPECT_EQ(node->getPositionX(), 80);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverStartsEachRoundWhereTheLastEnded)
{
    node->runAction(RepeatForever::create(RotateBy::create(1.5f, 360)));
    // 90 frames are one round of 1.5 s, and 45 more are half a round. The angle goes on from 360
    // to 540 instead of jumping back to the start.
    runFrames(90);
    EXPECT_NEAR(node->getRotation(), 360, 1e-2);
    runFrames(45);
    EXPECT_NEAR(node->getRotation(), 540, 1e-2);
    runFrames(1000);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    // With frames longer than a round, each frame still lands where the time says.
    node->stopAllActions();
    node->setRotation(0);
    node->runAction(RepeatForever::create(RotateBy::create(0.4f, 40)));
    // One second holds two rounds of 0.4 s and half of a third: 40 + 40 + 20 = 100.
    runFrames(1, 1.0f);
    EXPECT_NEAR(node->getRotation(), 100, 1e-3);
}

TEST_F(ActionTest, BlinkHidesAndShowsThenRestoresTheVisibility)
{
    // Once over 0.4 s: hidden for the first 0.2 s, shown for the second.
    node->runAction(Blink::create(0.4f, 1));
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
        runFrames(1, 0.1f);
        seen.push_back(node->isVisible());
    }
    // The second sample falls on the 0.2 s boundary and still counts as hidden. The fifth comes
    // after the end, when the node has its former visibility back.
    EXPECT_THAT(seen, ElementsAre(false, false, true, true, true));

    // The node starts out hidden this time, so restoring must give false. Four blinks in a second
    // last 0.25 s each, so at 0.2 s the node is in the shown half, and simply leaving it alone
    // would fail the last check.
    node->setVisible(false);
    node->runAction(Blink::create(1.0f, 4));
    runFrames(2, 0.1f);
    ASSERT_TRUE(node->isVisible()); // in the shown half of the first blink
    node->stopAllActions();         // stopped mid-way: back as it was
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, StoppingActionsIsImmediateEvenFromACallBack)
{
    node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    node->runAction(Sequence::create({
        DelayTime::create(0.25f),
        CallFunc::create([this] { node->stopAllActions(); }),
        CallFunc::create([] { ADD_FAILURE() << "the sequence went on after being stopped"; }),
    }));
    runFrames(15);
    // The position is compared with itself later on, so the test doesn't depend on whether the
    // move had its step before the stop in this frame.
    const float x = node->getPositionX();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    runFrames(30);
    EXPECT_EQ(node->getPositionX(), x);
}

TEST_F(ActionTest, ActionsCanBeFoundAndStoppedByTag)
{
    Action* move = node->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    move->setTag(5);
    node->runAction(FadeOut::create(1.0f));
    EXPECT_EQ(node->getActionByTag(5), move);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    // The fade has no tag of 5 and keeps running.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, ActionsWaitWhileTheirNodeIsOffStage)
{
    // Held by a RefPtr, because for part of the test no parent keeps the node alive.
    RefPtr<Node> detached = Node::create();
    detached->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    runFrames(10);
    EXPECT_EQ(detached->getPositionX(), 0);
    scene->addChild(detached);
    runFrames(15);
    EXPECT_NEAR(detached->getPositionX(), 30, 1e-3);
    // Passing false removes the node without clean-up, so its half-finished move is kept. Back on
    // stage, 15 more frames complete the 30 that half a second needs; the time spent off stage
    // doesn't count.
    detached->removeFromParentAndCleanup(false);
    runFrames(15);
    EXPECT_NEAR(detached->getPositionX(), 30, 1e-3);
    scene->addChild(detached);
    runFrames(15);
    EXPECT_EQ(detached->getPositionX(), 60);
}

TEST_F(ActionTest, ACallBackMayRemoveTheNodeItRunsOn)
{
    Node* doomed = Node::create();
    scene->addChild(doomed);
    bool after = false;
    doomed->runAction(Sequence::create({
        DelayTime::create(0.1f),
        CallFuncN::create([](Node* n) { n->removeFromParent(); }), // the scene held the only reference
        CallFunc::create([&after] { after = true; }),
    }));
    runFrames(10);
    EXPECT_FALSE(after); // removal with clean-up stopped the rest
    // The node may be gone by now, so the checks go through the scene and the manager and never
    // touch the pointer. A count of zero in the manager shows that no action was left behind for
    // the removed node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(ActionManager::shared().actionCount(), 0u);
}

} // namespace
