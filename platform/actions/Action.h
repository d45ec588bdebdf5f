#pragma once
// Action: something a node does over time, run by Node::runAction() and stepped every frame by
// the ActionManager until it is done or stopped. An action runs on one node at a time; it
// does not own its target (the node owns its actions through the manager, and the manager
// forgets them when the node goes). Every create() returns an auto-released action.
// Main thread only.
#include "platform/base/Ref.h"

namespace engine {

class Node;

constexpr int kActionTagInvalid = -1;

class Action : public Ref {
public:
    // Called when the action starts on `target` (by runAction, or by the action containing it).
    virtual void startWithTarget(Node* target);
    // Ends the action where it stands; the target is forgotten.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by `dt` seconds of frame time.
    virtual void step(float dt) = 0;
    // Shows the state at progress `t` (0 to 1) of the action's time.
    virtual void update(float t) {}

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = kActionTagInvalid;
};

} // namespace engine
