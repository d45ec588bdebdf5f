/*
 * Pins down the rules of the node tree: drawing order, lookup by tag, transforms, life cycle and
 * ownership. Two small node classes record what happens to them, one when it is drawn, the other
 * when it enters, exits or is cleaned up, and the tests compare those records with the expected
 * order. Drawing tests visit a tree directly, without a scene; life cycle tests need a running
 * scene, as nodes are entered only there. The ownership tests count references and empty the
 * autorelease pool by hand, so that lifetimes do not depend on frames.
 */
#include "SceneTestSupport.h"
#include "support/RuntimeFixture.h"

#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <gmock/gmock.h>

using namespace engine;
using scenetest::EventLog;
using ::testing::ElementsAre;

namespace {

// A node that writes its name into a list when it is drawn.
class DrawnNode : public Node {
public:
    // The list is borrowed, not owned, and must outlive any drawing of the node.
    static DrawnNode* create(std::string name, std::vector<std::string>* drawn)
    {
        DrawnNode* node = createWithInit<DrawnNode>();
        node->name_ = std::move(name);
        node->drawn_ = drawn;
        return node;
    }
    // Called during a visit, so the order of names in the list is the order of drawing.
    void draw(Renderer&, const Affine&) override { drawn_->push_back(name_); }

private:
    std::string name_;
    std::vector<std::string>* drawn_ = nullptr;
};

// A node that writes its life cycle into a log.
class LoggedNode : public Node {
public:
    static LoggedNode* create(std::string name, EventLog* log)
    {
        LoggedNode* node = createWithInit<LoggedNode>();
        node->name_ = std::move(name);
        node->log_ = log;
        return node;
    }
    void onEnter() override
    {
        // The base call enters the children, so they log before their parent.
        Node::onEnter();
        log_->add("enter " + name_);
    }
    void onExit() override
    {
        // Logged before the base call passes the exit on, so here the parent comes before its
        // children. Swapping the two lines would reverse the order the tests expect.
        log_->add("exit " + name_);
        Node::onExit();
    }
    void cleanup() override
    {
        log_->add("cleanup " + name_);
        Node::cleanup();
    }

private:
    std::string name_;
    EventLog* log_ = nullptr;
};

class NodeTest : public testsupport::RuntimeFixture {
protected:
    // Visits the tree once and returns the names in drawing order. The list is cleared first, so a
    // test may call this again after a change and see the new order alone.
    std::vector<std::string> drawOrder(Node* root)
    {
        drawn.clear();
        root->visit(*renderer(), Affine::identity());
        return drawn;
    }

    std::vector<std::string> drawn;
};

void expectNear(const Vec2& a, const Vec2& b)
{
    // Rotation goes through floating-point sines and cosines, so exact equality would be too
    // strict.
    EXPECT_NEAR(a.x, b.x, 1e-3) << "x";
    EXPECT_NEAR(a.y, b.y, 1e-3) << "y";
}

TEST_F(NodeTest, ChildrenDrawByZThenArrivalWithNegativeZBeforeTheParent)
{
    DrawnNode* root = DrawnNode::create("root", &drawn);
    root->addChild(DrawnNode::create("a", &drawn), 1);
    root->addChild(DrawnNode::create("b", &drawn), -1);
    root->addChild(DrawnNode::create("c", &drawn), 0);
    root->addChild(DrawnNode::create("d", &drawn), 1);
    root->addChild(DrawnNode::create("e", &drawn), -1);
    // By z: b and e at -1, then the root itself, c at 0, then a and d at 1. A child at 0 already
    // draws after its parent, and equal z keeps the order of adding.
    EXPECT_THAT(drawOrder(root), ElementsAre("b", "e", "root", "c", "a", "d"));
}

TEST_F(NodeTest, ReorderingGivesANewArrivalSoTheChildDrawsInFrontAtEqualZ)
{
    DrawnNode* root = DrawnNode::create("root", &drawn);
    DrawnNode* a = DrawnNode::create("a", &drawn);
    root->addChild(a, 2);
    root->addChild(DrawnNode::create("b", &drawn), 2);
    root->addChild(DrawnNode::create("c", &drawn), 2);
    // The z value does not change, yet the call counts: a is treated as newly added and moves
    // behind c in the list, which draws it in front.
    root->reorderChild(a, 2);
    EXPECT_THAT(drawOrder(root), ElementsAre("root", "b", "c", "a"));
    root->reorderChild(a, 0);
    EXPECT_THAT(drawOrder(root), ElementsAre("root", "a", "b", "c"));
    EXPECT_EQ(a->getZOrder(), 0);
}

TEST_F(NodeTest, AnInvisibleNodeDrawsNeitherItselfNorItsChildren)
{
    DrawnNode* root = DrawnNode::create("root", &drawn);
    DrawnNode* hidden = DrawnNode::create("hidden", &drawn);
    // This child is visible itself; it is left out because the visit stops at its hidden parent.
    hidden->addChild(DrawnNode::create("inside", &drawn));
    root->addChild(hidden);
    root->addChild(DrawnNode::create("shown", &drawn));
    hidden->setVisible(false);
    EXPECT_THAT(drawOrder(root), ElementsAre("root", "shown"));
}

TEST_F(NodeTest, GetChildByTagGivesTheFirstInDrawingOrder)
{
    Node* root = Node::create();
    Node* late = Node::create();
    Node* early = Node::create();
    // Both children carry tag 9, and the one added first has the higher z. The lookup must
    // therefore follow z, not the order of adding.
    root->addChild(late, 5, 9);
    root->addChild(early, 1, 9);
    EXPECT_EQ(root->getChildByTag(9), early);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    // Removes one match only, the same one the lookup gives, so the other is found next.
    root->removeChildByTag(9);
    EXPECT_EQ(root->getChildByTag(9), late);
}

TEST_F(NodeTest, TheTransformIsPositionRotationScaleThenAnchor)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor (the centre) sits on the position.
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(110, 60));
    // The anchor is 20, 10 into the node and sits at 100 + 10, 50 + 10 in the world, so the corner
    // lands on 110 - 20, 60 - 10. The bounding box is in the parent's space, which gives -10, 0
    // instead.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(90, 50));
    EXPECT_EQ(child->boundingBox(), Rect(-10, 0, 40, 20));

    // Scaling is about the anchor: the corner is now 40 and 30 away from (110, 60), hence (70,
    // 30).
    child->setScale(2, 3);
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(70, 30));
    child->setScale(1);
    child->setRotation(90); // clockwise: the node's +x points down the screen
    // The point lies 10 to the right of the anchor; the quarter turn puts it 10 below, at (110,
    // 50). The 40 x 20 box becomes 20 x 40.
    expectNear(child->convertToWorldSpace(Vec2(30, 10)), Vec2(110, 50));
    expectNear(child->convertToNodeSpace(Vec2(110, 50)), Vec2(30, 10));
    const Rect box = child->worldBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

TEST_F(NodeTest, LayersAndScenesIgnoreTheAnchorAndFillTheWindow)
{
    Layer* layer = Layer::create();
    Scene* scene = Scene::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 960));
    EXPECT_EQ(scene->getContentSize(), Size(640, 960));
    // If the anchor counted, the origin would shift by half the window, 320 and 480, instead of
    // staying at the position.
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(64, -32);
    expectNear(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(64, -32));
    layer->setScale(2); // scales about its bottom-left corner
    // 64 + 2 * 10 = 84 and -32 + 2 * 10 = -12.
    expectNear(layer->convertToWorldSpace(Vec2(10, 10)), Vec2(84, -12));
}

TEST_F(NodeTest, EntryExitAndCleanupReachEveryDescendant)
{
    EventLog log;
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    runFrames(1);

    Node* parent = LoggedNode::create("parent", &log);
    parent->addChild(LoggedNode::create("child", &log));
    scene->addChild(parent); // entered at once: the scene runs
    EXPECT_THAT(log.lines, ElementsAre("enter child", "enter parent"));
    // A child added to a running parent is entered at once too.
    parent->addChild(LoggedNode::create("late", &log));
    EXPECT_TRUE(log.contains("enter late"));

    log.clear();
    // Without cleanup the nodes leave the stage but may come back, so the log holds exits and no
    // cleanup lines.
    parent->removeFromParentAndCleanup(false);
    EXPECT_THAT(log.lines, ElementsAre("exit parent", "exit child", "exit late"));
    log.clear();
    RefPtr<Node> keep(parent);
    scene->addChild(parent);
    // The plain removal also cleans up. The whole subtree exits first, and only then does cleanup
    // go through it, again from the parent down.
    parent->removeFromParent();
    EXPECT_THAT(log.lines, ElementsAre("enter child", "enter late", "enter parent", "exit parent", "exit child",
                                       "exit late", "cleanup parent", "cleanup child", "cleanup late"));
}

TEST_F(NodeTest, TheAutoreleaseDrainFreesWhatNobodyKept)
{
    Node* parent = Node::create();
    RefPtr<Node> keepParent(parent);
    Node* child = Node::create();
    parent->addChild(child);
    Node* loose = Node::create();
    EXPECT_EQ(loose->referenceCount(), 1u); // the pool's
    EXPECT_EQ(child->referenceCount(), 2u); // the pool's and the parent's

    // Drops the pool's reference to each node: the child is left with its parent's, the parent
    // with keepParent's. The pointer to the loose node must not be used from here on.
    drainAutoreleasePool();
    EXPECT_EQ(child->referenceCount(), 1u);
    EXPECT_EQ(parent->referenceCount(), 1u);
    // `loose` is gone; removing the child releases its last reference.
    RefPtr<Node> watch(child);
    parent->removeChild(child);
    EXPECT_EQ(child->referenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, ADestroyedParentLeavesItsSurvivingChildrenWithoutAParent)
{
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child);
        // Without this the pool would keep the parent alive past the closing brace, and the child
        // would still have it as its parent.
        drainAutoreleasePool();
    }
    EXPECT_EQ(child->getParent(), nullptr);
    Node* other = Node::create();
    other->addChild(child); // may be adopted again
    EXPECT_EQ(child->getParent(), other);
}

TEST_F(NodeTest, AnExitHandlerThatRemovesItsOwnNodeIsHarmless)
{
    Scene* scene = Scene::create();
    Director::shared().runWithScene(scene);
    runFrames(1);
    struct SelfRemoving : Node {
        int exits = 0;
        void onExit() override
        {
            ++exits;
            // Calls back into the parent while it is already removing this node. The count of
            // exits shows that the second removal does not start the exit again.
            removeFromParent();
            Node::onExit();
        }
    };
    auto* node = createWithInit<SelfRemoving>();
    // Keeps the node alive after both removals, so its counter can be read.
    RefPtr<Node> keep(node);
    scene->addChild(node);
    scene->removeChild(node);
    EXPECT_EQ(node->exits, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
