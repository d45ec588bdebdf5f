/*
 * Passes start, stop and progress on to a wrapped action, bending only the progress; the duration
 * is the inner action's own.
 */
#include "platform/actions/EaseInOut.h"

#include <cassert>
#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    assert(action && "EaseInOut with no action: probably a create() that failed");
    return action ? makeAutoreleased<EaseInOut>(action, rate) : nullptr;
}

EaseInOut::EaseInOut(ActionInterval* action, float rate)
    : ActionInterval(action->getDuration()), inner_(action), rate_(rate)
{}

float EaseInOut::ease(float t, float rate)
{
    // Beyond 1 the base 2 - 2t is negative, and pow gives NaN for a fractional rate.
    if (t >= 1) {
        return 1;
    }
    if (t < 0.5f) {
        return 0.5f * std::pow(2 * t, rate);
    }
    // Mirrors the first half: with rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875.
    return 1.0f - 0.5f * std::pow(2 - 2 * t, rate);
}

void EaseInOut::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseInOut::stop()
{
    if (target_) {
        inner_->stop();
    }
    ActionInterval::stop();
}

void EaseInOut::update(float t)
{
    inner_->update(ease(t, rate_));
}

} // namespace engine
