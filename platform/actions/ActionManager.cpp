#include "platform/actions/ActionManager.h"

#include "platform/actions/Action.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cassert>

namespace engine {

ActionManager& ActionManager::shared()
{
    // Never destroyed: nodes held by the game's statics forget their actions at exit.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    assert(action && target && "addAction with no action or no node");
    assert(!entries_.find([action](const Entry& e) { return e.action.get() == action; }) &&
           "an action that already runs: probably one action given to two nodes");
    Entry entry;
    entry.action = action;
    entry.target = target;
    entry.paused = paused;
    entries_.add(std::move(entry));
    action->startWithTarget(target);
}

void ActionManager::stopEntry(Entry& entry)
{
    // Keep the action alive through its stop: the entry may hold its last reference.
    const RefPtr<Action> keep = entry.action;
    entries_.remove(entry);
    keep->stop();
}

void ActionManager::removeAction(Action* action)
{
    if (Entry* entry = entries_.find([action](const Entry& e) { return e.action.get() == action; })) {
        stopEntry(*entry);
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target)
{
    if (Entry* entry =
            entries_.find([&](const Entry& e) { return e.target == target && e.action->getTag() == tag; })) {
        stopEntry(*entry);
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    // Stop each in turn; a stop may run others' code, so look the list up afresh every time.
    while (Entry* entry = entries_.find([target](const Entry& e) { return e.target == target; })) {
        stopEntry(*entry);
    }
}

void ActionManager::forgetTarget(const Node* target)
{
    entries_.removeIf([target](const Entry& e) { return e.target == target; },
                      [](Entry& e) { e.target = nullptr; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const Entry* entry =
        entries_.find([&](const Entry& e) { return e.target == target && e.action->getTag() == tag; });
    return entry ? entry->action.get() : nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return unsigned(entries_.count([target](const Entry& e) { return e.target == target; }));
}

void ActionManager::pauseTarget(const Node* target)
{
    entries_.forEach([target](Entry& e) {
        if (e.target == target) {
            e.paused = true;
        }
    });
}

void ActionManager::resumeTarget(const Node* target)
{
    entries_.forEach([target](Entry& e) {
        if (e.target == target) {
            e.paused = false;
        }
    });
}

void ActionManager::update(float dt)
{
    // Actions run by the steps below are first stepped in the next update.
    for (Entry& entry : entries_.walk()) {
        if (entry.paused) {
            continue;
        }
        // The node and the action stay alive through the step even if a call-back removes them.
        const RefPtr<Node> keepTarget(entry.target);
        const RefPtr<Action> action = entry.action;
        action->step(dt);
        if (!entry.isRemoved() && action->isDone()) {
            entries_.remove(entry);
            action->stop();
        }
    }
}

void ActionManager::removeAllActions()
{
    for (Entry& entry : entries_.walk()) {
        entries_.remove(entry);
        entry.action->stop();
    }
}

std::size_t ActionManager::actionCount() const
{
    return entries_.size();
}

} // namespace engine
