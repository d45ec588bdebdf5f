/*
 * Drives an inner action round after round from its own clock, calling the inner update()
 * directly. A round ends with update(1) and stop(), and the next begins with a new start, so start
 * values are captured afresh.
 */
#include "platform/actions/RepeatForever.h"

#include "platform/director/FrameTime.h"

#include <cassert>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    assert(action && "RepeatForever with no action: probably a create() that failed");
    return action ? makeAutoreleased<RepeatForever>(action) : nullptr;
}

RepeatForever::RepeatForever(ActionInterval* action) : inner_(action) {}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (target_) {
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    const double d = inner_->getDuration();
    if (d <= kTimeEpsilon) {
        // An action without duration runs once a frame, not endlessly within one.
        inner_->update(1);
        if (target_) {
            inner_->stop();
            inner_->startWithTarget(target_);
        }
        return;
    }
    elapsed_ += dt;
    // One frame may finish several rounds: with d 0.5 and 1.2 elapsed, two complete and 0.2
    // carries over.
    while (elapsed_ + kTimeEpsilon >= d) {
        inner_->update(1);
        // The final update may have stopped this action from inside, leaving no target to restart
        // on.
        if (!target_) {
            return;
        }
        inner_->stop();
        // The epsilon can end a round slightly early; the remainder is then 0, not negative.
        elapsed_ = elapsed_ > d ? elapsed_ - d : 0;
        inner_->startWithTarget(target_);
    }
    if (elapsed_ > 0) {
        inner_->update(float(elapsed_ / d));
    }
}

} // namespace engine
