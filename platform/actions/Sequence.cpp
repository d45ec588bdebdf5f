#include "platform/actions/Sequence.h"

#include "platform/director/FrameTime.h"

#include <cassert>

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return makeAutoreleased<Sequence>(actions);
}

namespace {

float totalDuration(const std::vector<FiniteTimeAction*>& actions)
{
    double total = 0;
    for (const FiniteTimeAction* action : actions) {
        assert(action && "a sequence with no action in it: probably a create() that failed");
        total += action ? action->getDuration() : 0;
    }
    return float(total);
}

} // namespace

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(totalDuration(actions))
{
    double start = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            continue;
        }
        actions_.emplace_back(action);
        starts_.push_back(start);
        start += action->getDuration();
    }
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    if (!actions_.empty()) {
        // The first action starts with the sequence, seeing the node as it is now.
        actions_[0]->startWithTarget(target);
        currentStarted_ = true;
    }
}

void Sequence::stop()
{
    if (current_ < actions_.size() && currentStarted_) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    current_ = actions_.size();
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    const double now = t >= 1 ? double(duration_) : double(t) * duration_;
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[current_].get();
        const double start = starts_[current_];
        const double end = start + action->getDuration();
        if (!currentStarted_) {
            if (now + kTimeEpsilon < start) {
                return;
            }
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        if (now + kTimeEpsilon < end) {
            action->update(float((now - start) / action->getDuration()));
            return;
        }
        // Done within this frame: its final state, then on to the next with the time left.
        // A call-back may stop the sequence (or the node's actions) from inside.
        action->update(1);
        if (!target_) {
            return;
        }
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

} // namespace engine
