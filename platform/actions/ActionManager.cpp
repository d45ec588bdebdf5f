/*
 * Keeps running actions in a list of shared entries and steps them in order. Removal marks an
 * entry, and compact() erases marked entries once no update is running. An update walks a copy of
 * the list that shares the entries, so it sees a mark at once and skips the action in the same
 * frame. Removals stop the action after marking it, except forgetTarget(), which drops it without
 * a stop.
 */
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
    assert(std::none_of(entries_.begin(), entries_.end(),
                        [action](const auto& e) { return !e->removed && e->action.get() == action; }) &&
           "an action that already runs: probably one action given to two nodes");
    auto entry = std::make_shared<Entry>();
    entry->action = action;
    entry->target = target;
    entry->paused = paused;
    // Listed before it starts, so code run by the start can already find or remove the action.
    entries_.push_back(entry);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    for (const auto& entry : entries_) {
        if (!entry->removed && entry->action.get() == action) {
            // Marked before the stop, so a stop that leads back here for the same action finds
            // nothing to stop twice.
            entry->removed = true;
            // Keep the action alive through its stop: the entry may hold its last reference.
            const RefPtr<Action> keep = entry->action;
            keep->stop();
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target)
{
    for (const auto& entry : entries_) {
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
            removeAction(entry->action.get());
            // Only the first match goes, and the walk must end here because removeAction() may
            // have erased from this list.
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    // Stop each in turn; a stop may run others' code, so look the list up afresh every time.
    for (;;) {
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [target](const auto& e) { return !e->removed && e->target == target; });
        // Reached only when the node has no live entry left, so an action that a stop starts on it
        // is removed too.
        if (found == entries_.end()) {
            break;
        }
        const std::shared_ptr<Entry> entry = *found;
        entry->removed = true;
        const RefPtr<Action> keep = entry->action;
        keep->stop();
    }
    compact();
}

void ActionManager::forgetTarget(const Node* target)
{
    for (const auto& entry : entries_) {
        if (entry->target == target) {
            entry->removed = true;
            // Entries already marked are cleared as well, since during an update they stay listed
            // after the node is gone.
            entry->target = nullptr;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    for (const auto& entry : entries_) {
        if (!entry->removed && entry->target == target && entry->action->getTag() == tag) {
            return entry->action.get();
        }
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    return unsigned(std::count_if(entries_.begin(), entries_.end(),
                                  [target](const auto& e) { return !e->removed && e->target == target; }));
}

void ActionManager::pauseTarget(const Node* target)
{
    for (const auto& entry : entries_) {
        if (entry->target == target) {
            // Touches only entries listed now; a later addAction() brings its own paused value. In
            // a running update, entries whose turn has not come are held back in this same frame.
            entry->paused = true;
        }
    }
}

void ActionManager::resumeTarget(const Node* target)
{
    for (const auto& entry : entries_) {
        if (entry->target == target) {
            entry->paused = false;
        }
    }
}

void ActionManager::update(float dt)
{
    ++updating_;
    // Actions run by the steps below are first stepped in the next update.
    const std::vector<std::shared_ptr<Entry>> entries = entries_;
    for (const auto& entry : entries) {
        if (entry->removed || entry->paused) {
            continue;
        }
        // The node and the action stay alive through the step even if a call-back removes them.
        const RefPtr<Node> keepTarget(entry->target);
        const RefPtr<Action> action = entry->action;
        action->step(dt);
        // An action removed during its own step has been dealt with already, so only an unmarked
        // entry is stopped here.
        if (!entry->removed && action->isDone()) {
            entry->removed = true;
            action->stop();
        }
    }
    --updating_;
    compact();
}

void ActionManager::removeAllActions()
{
    // Actions that a stop adds are not in this copy and stay running.
    const std::vector<std::shared_ptr<Entry>> entries = entries_;
    for (const auto& entry : entries) {
        if (!entry->removed) {
            entry->removed = true;
            entry->action->stop();
        }
    }
    compact();
}

std::size_t ActionManager::actionCount() const
{
    auto live = [](const auto& e) { return !e->removed; };
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), live));
}

void ActionManager::compact()
{
    // A count rather than a flag: an update nested in another lowers it from 2 to 1, and erasing
    // waits for the outer one.
    if (updating_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->removed; });
    }
}

} // namespace engine
