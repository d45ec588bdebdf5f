/*
 * Runs several actions on one shared clock, turning the spawn's progress into seconds and then
 * into each child's own progress. A flag per child marks it as stopped, so update() and stop() do
 * not stop it twice in one run. startWithTarget() sizes and clears the flags, so it must come
 * before update().
 */
#include "platform/actions/Spawn.h"

#include "platform/director/FrameTime.h"

#include <algorithm>
#include <cassert>

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return makeAutoreleased<Spawn>(actions);
}

namespace {

float longestDuration(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0;
    for (const FiniteTimeAction* action : actions) {
        assert(action && "a spawn with no action in it: probably a create() that failed");
        longest = action ? std::max(longest, action->getDuration()) : longest;
    }
    return longest;
}

} // namespace

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(longestDuration(actions))
{
    for (FiniteTimeAction* action : actions) {
        if (action) {
            actions_.emplace_back(action);
        }
    }
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (const auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is empty before the first start, hence the size check.
        if (i < finished_.size() && !finished_[i]) {
            // Set before the call, so that a nested stop() skips this child.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction* action = actions_[i].get();
        const double d = action->getDuration();
        if (now + kTimeEpsilon < d) {
            // With children of 1 and 2 seconds, t 0.25 is 0.5 seconds in, giving them 0.5 and
            // 0.25.
            action->update(float(now / d));
            continue;
        }
        action->update(1);
        // The final update may have stopped the whole spawn from inside.
        if (!target_) {
            return;
        }
        finished_[i] = true;
        action->stop();
    }
}

} // namespace engine
