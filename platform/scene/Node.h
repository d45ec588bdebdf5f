#pragma once
// Node: the base of everything in the scene graph. A node owns its children (through RefPtr),
// places itself in its parent's space (position, anchor, content size, scale, rotation), takes
// part in the running scene's life cycle (entry, exit, clean-up), runs actions and schedules,
// and draws itself between its children of negative and of non-negative z.
//
// Transform, parent to child: translate(position), rotate(rotation, degrees clockwise),
// scale(scaleX, scaleY), translate(-anchor x content size). Layers and scenes ignore the anchor:
// their position is their bottom-left corner. Coordinates are points, origin bottom-left, y up.
//
// Life cycle: a node added to a running parent is entered at once; a node removed is exited,
// and with clean-up its actions and schedules are stopped for good, recursively. Entry resumes
// the node's schedules and actions, exit pauses them, so a covered scene's timers wait.
// Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/RefPtr.h"
#include "platform/director/Scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

constexpr int kNodeTagInvalid = -1;

// What the driver's tree dump shows of one node. Subclasses fill the fields that apply to them.
struct NodeInfo {
    std::string type;
    int tag = kNodeTagInvalid;
    int z = 0;
    bool visible = true;
    std::uint8_t opacity = 255;
    std::optional<std::string> image; // the file or sprite-frame name shown now (sprites, items)
    std::optional<std::string> text;  // labels
    std::optional<bool> enabled;      // menus and menu items
    std::optional<int> selected;      // toggles: the index shown
};

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();
    // The kind of node: "Node" here; every engine class names its kind, game classes their
    // class name. The driver's tree dump shows it.
    virtual std::string typeName() const { return "Node"; }
    virtual void describe(NodeInfo& info) const;

    // Hierarchy
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Gives the child a new arrival: at equal z the child re-ordered last draws in front.
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const; // the first such child, or none
    // In drawing order. Copy the list before adding or removing children while walking it.
    const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    int getZOrder() const { return z_; }
    void setZOrder(int z); // re-orders in the parent, if any
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Transform
    void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = Vec2(x, y); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }
    void setScale(float scale)
    {
        scaleX_ = scale;
        scaleY_ = scale;
    }
    void setScale(float scaleX, float scaleY)
    {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
    }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    float getScale() const { return scaleX_; } // scale x; meaningful when both agree
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; } // clockwise
    float getRotation() const { return rotation_; }
    // True for layers and scenes: the anchor takes no part in the transform.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Rect boundingBox() const;      // in the parent's space
    Rect worldBoundingBox() const; // in window points, y up

    // Visibility and colour, of the node itself only (no cascade to children).
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // Life cycle
    virtual void onEnter();
    virtual void onExit();
    // Stops the node's actions and schedules for good, and its children's.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Actions
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned numberOfRunningActions() const;

    // Schedules. `interval` 0 calls every frame; `repeat` n makes n + 1 calls; `delay` comes
    // before the first call. Scheduling a key again replaces that schedule. A schedule may
    // unschedule itself from inside its call.
    void schedule(Scheduler::Callback callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(Scheduler::Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSchedules();
    bool isScheduled(const std::string& key) const;
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing. visit() draws the children with z < 0, then the node (draw), then the others;
    // an invisible node draws nothing. `parentToWindow` maps the parent's space to window points.
    virtual void visit(Renderer& renderer, const Affine& parentToWindow);
    virtual void draw(Renderer& renderer, const Affine& nodeToWindow) {}
    // The rectangle, in the node's own space, outside which neither it nor its children are
    // drawn (a list's view, a clipping node's rectangle); none for most nodes. visit() clips
    // to it, and the driver's tree works out what can be seen by it, so the two cannot differ.
    virtual std::optional<Rect> drawingClip() const { return std::nullopt; }
    // Visits with the director's renderer, as the node appears in the window (what a render
    // texture between begin() and end() wants). Nothing happens without a renderer.
    void visit();

    // Public for the factories (createWithInit, make); game code uses create().
    Node();

protected:
    ~Node() override;

private:
    // Places the child by (z, arrival); the arrival counter is shared by every node.
    void insertChild(Node* child);
    void enterChild(Node* child);

    std::vector<RefPtr<Node>> children_;
    Node* parent_ = nullptr; // not owned: the parent owns us
    int tag_ = kNodeTagInvalid;
    int z_ = 0;
    std::uint64_t arrival_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;

    bool running_ = false;
    bool paused_ = true;     // schedules and actions wait
    bool detaching_ = false; // inside removeChild
};

} // namespace engine
