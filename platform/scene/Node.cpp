/*
 * Keeps a tree of nodes sorted for drawing, carries entry, exit and clean-up down it, and draws it
 * through composed transforms. The child list is ordered by z and then by arrival, and both
 * drawing and re-ordering depend on that order. Loops that can run handlers walk a copy of the
 * list and re-check each child, because a handler may add or remove nodes. Schedules and actions
 * live in shared managers keyed by node, and the paused flag tells them whether newly added work
 * starts or waits for entry.
 */
#include "platform/scene/Node.h"

#include "platform/actions/Action.h"
#include "platform/actions/ActionManager.h"
#include "platform/director/Director.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Shared by every node, so that re-ordering a child always gives it the latest arrival.
std::uint64_t nextArrival = 0;

} // namespace

Node::Node() = default;

Node::~Node()
{
    // A child can outlive its parent when someone else holds a reference, so its plain back
    // pointer must not be left dangling.
    for (const RefPtr<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    // Forget, not stop: stopping could touch this node, which is half gone.
    Scheduler::shared().unscheduleAll(this);
    ActionManager::shared().forgetTarget(this);
}

Node* Node::create()
{
    return createWithInit<Node>();
}

bool Node::init()
{
    return true;
}

void Node::describe(NodeInfo& info) const
{
    // Fills only the fields common to all nodes; an override calls this first and then adds its
    // own, as Menu does.
    info.type = typeName();
    info.tag = tag_;
    info.z = z_;
    info.visible = visible_;
    info.opacity = opacity_;
}

// Hierarchy

void Node::addChild(Node* child)
{
    // Keeps the z and tag the child already carries. A null child is passed on, so the
    // three-argument form deals with it.
    addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int z)
{
    addChild(child, z, child ? child->tag_ : kNodeTagInvalid);
}

void Node::addChild(Node* child, int z, int tag)
{
    assert(child && "addChild with no node: probably a create() that failed (missing art?)");
    assert(child != this && "addChild of a node to itself");
    assert(!child->parent_ && "addChild of a node that has a parent: probably a node added to two parents");
    // Repeats the asserts' conditions because asserts vanish when NDEBUG is defined; a bad child
    // is then ignored.
    if (!child || child == this || child->parent_) {
        return;
    }
    // The z must be set before insertChild, which sorts by it, and the child is linked and listed
    // before onEnter, so an entry handler already finds its parent.
    child->z_ = z;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child)
{
    // With z values -1, 0, 0, 2 in the list, a new child of z 0 goes to index 3, in front of both
    // zeros and behind the 2.
    child->arrival_ = ++nextArrival;
    // The newest arrival goes after every child of the same or lower z.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const RefPtr<Node>& other) { return z < other->z_; });
    children_.insert(at, RefPtr<Node>(child));
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->parent_ != this || child->detaching_) {
        return;
    }
    // Keep the child alive through its exit and clean-up: we may hold its last reference.
    RefPtr<Node> keep(child);
    child->detaching_ = true; // an exit handler that removes its own node again is ignored
    // A node counts as running before its children are entered, so a child removed during that
    // pass may never have been entered and gets no exit.
    if (running_ && child->running_) {
        child->onExit();
    }
    // Without clean-up, the actions and schedules stay registered, paused by the exit, and go on
    // when the node is entered again.
    if (cleanup) {
        child->cleanup();
    }
    child->detaching_ = false;
    // The exit may have removed it already (a node that removes itself on exit).
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const RefPtr<Node>& c) { return c.get() == child; });
    if (found != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(found);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        // An earlier sibling's exit handler may have removed this one already.
        if (child->parent_ != this) {
            continue;
        }
        if (running_ && child->running_) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
    }
    // Parent links are cut only after every exit, so handlers can still reach the parent and their
    // siblings.
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
    // Children added by an exit handler during the loop stay.
    std::erase_if(children_, [&children](const RefPtr<Node>& c) {
        return std::find(children.begin(), children.end(), c) != children.end();
    });
}

void Node::reorderChild(Node* child, int z)
{
    if (!child || child->parent_ != this) {
        return;
    }
    // Erasing may drop the last reference, so this one carries the child over to its re-insertion.
    // The child is neither exited nor entered.
    RefPtr<Node> keep(child);
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const RefPtr<Node>& c) { return c.get() == child; });
    children_.erase(found);
    child->z_ = z;
    insertChild(child);
}

void Node::setZOrder(int z)
{
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        z_ = z;
    }
}

Node* Node::getChildByTag(int tag) const
{
    for (const RefPtr<Node>& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

// Transform

Affine Node::nodeToParentTransform() const
{
    // The factor multiplied in last acts on a point first. With size 100 x 50, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), the corner (0, 0) goes to (-50, -25), then (-100, -50),
    // then (100, 50).
    Affine t = Affine::translation(position_.x, position_.y);
    if (rotation_ != 0) {
        t = t * Affine::rotationClockwise(rotation_);
    }
    if (scaleX_ != 1 || scaleY_ != 1) {
        t = t * Affine::scaling(scaleX_, scaleY_);
    }
    if (!ignoreAnchor_ && (anchor_.x != 0 || anchor_.y != 0)) {
        t = t * Affine::translation(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
    }
    return t;
}

Affine Node::nodeToWorldTransform() const
{
    Affine t = nodeToParentTransform();
    // Each ancestor goes on the left, so its transform applies after those below it. Nothing is
    // cached: the cost grows with depth.
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->nodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return nodeToWorldTransform().apply(nodePoint);
}

Rect Node::boundingBox() const
{
    // Only the node's own content size counts; children reaching beyond it do not enlarge the box.
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Rect Node::worldBoundingBox() const
{
    return nodeToWorldTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// Life cycle

void Node::onEnter()
{
    // Set before the children are walked, so a child added by an entry handler is entered by
    // addChild, and the loop then skips it.
    running_ = true;
    resumeSchedulerAndActions();
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        // A sibling's entry may have removed this child, or entered it by re-adding it.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit()
{
    pauseSchedulerAndActions();
    // Cleared before the children exit, so a child added by an exit handler is not entered, and
    // one removed there is not exited twice by removeChild.
    running_ = false;
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllSchedules();
    const std::vector<RefPtr<Node>> children = children_;
    for (const RefPtr<Node>& child : children) {
        child->cleanup();
    }
}

// Actions

Action* Node::runAction(Action* action)
{
    assert(action && "runAction with no action");
    if (action) {
        // A node starts paused, so an action run before entry waits for onEnter to resume it.
        ActionManager::shared().addAction(action, this, paused_);
    }
    return action;
}

void Node::stopAllActions()
{
    ActionManager::shared().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // The target check keeps one node from stopping another node's action.
    if (action && action->getTarget() == this) {
        ActionManager::shared().removeAction(action);
    }
}

void Node::stopActionByTag(int tag)
{
    ActionManager::shared().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return ActionManager::shared().getActionByTag(tag, this);
}

unsigned Node::numberOfRunningActions() const
{
    return ActionManager::shared().numberOfRunningActionsInTarget(this);
}

// Schedules

void Node::schedule(Scheduler::Callback callback, const std::string& key, float interval, unsigned repeat,
                    float delay)
{
    Scheduler::shared().scheduleForNode(this, std::move(callback), key, interval, repeat, delay, paused_);
}

void Node::scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key)
{
    // A repeat of 0 means a single call, made after the delay.
    schedule(std::move(callback), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    Scheduler::shared().unschedule(this, key);
}

void Node::unscheduleAllSchedules()
{
    Scheduler::shared().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const
{
    return Scheduler::shared().isScheduled(this, key);
}

void Node::pauseSchedulerAndActions()
{
    // Remembered so that work added later starts in the same state. Children are not touched;
    // onExit reaches them by its own recursion.
    paused_ = true;
    Scheduler::shared().pauseNode(this);
    ActionManager::shared().pauseTarget(this);
}

void Node::resumeSchedulerAndActions()
{
    paused_ = false;
    Scheduler::shared().resumeNode(this);
    ActionManager::shared().resumeTarget(this);
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentToWindow)
{
    if (!visible_) {
        return;
    }
    const Affine toWindow = parentToWindow * nodeToParentTransform();
    // Asked once and kept, so the push and the pop match even if drawing changes the answer.
    const std::optional<Rect> clip = drawingClip();
    if (clip) {
        renderer.pushClip(toWindow.applyToRect(*clip));
    }
    // Negative z values form the front of the sorted list: with -2, -1, 0, 3 the first loop draws
    // two children, then the node draws itself, then the second loop continues from 0.
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
        children_[i]->visit(renderer, toWindow);
    }
    draw(renderer, toWindow);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, toWindow);
    }
    if (clip) {
        renderer.popClip();
    }
}

void Node::visit()
{
    Renderer* renderer = Director::shared().getRenderer();
    if (!renderer) {
        return;
    }
    // Ancestors contribute only their transforms here; their visibility and clips are not
    // consulted.
    visit(*renderer, parent_ ? parent_->nodeToWorldTransform() : Affine::identity());
}

} // namespace engine
