#include "platform/actions/ActionInterval.h"

#include "platform/director/FrameTime.h"

#include <algorithm>

namespace engine {

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const
{
    return elapsed_ + kTimeEpsilon >= duration_;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    // The frame that reaches the duration shows exactly the final state.
    const float t = isDone() ? 1.0f : float(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(t);
}

} // namespace engine
