#pragma once
// ActionManager: every running action with its node, stepped once a frame by the director in
// the order they were run. It owns the actions; it does not own the nodes, which forget their
// actions when they go (a node is kept alive while its action steps, so a call-back may
// remove it). Actions run during an update are first stepped in the next one; stopping an
// action takes effect at once, even from inside another action's call-back.
// One manager per process. Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/base/WalkSafeList.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    static ActionManager& shared();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    // The node is going away: drop its actions without stopping them (nothing may touch it).
    void forgetTarget(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    void removeAllActions();         // the director's reset
    std::size_t actionCount() const; // running actions, for tests

private:
    struct Entry : WalkSafeEntry {
        RefPtr<Action> action;
        Node* target = nullptr; // not owned
        bool paused = false;
    };

    // Takes the entry out and stops its action (which may run others' code).
    void stopEntry(Entry& entry);

    WalkSafeList<Entry> entries_;
};

} // namespace engine
