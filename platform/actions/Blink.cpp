/*
 * Turns progress into visibility, slice by slice, and restores the saved visibility at the end or
 * on a stop. A count of zero becomes one because update() divides by it.
 */
#include "platform/actions/Blink.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned times)
{
    return makeAutoreleased<Blink>(duration, times == 0 ? 1 : times);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop()
{
    if (target_) {
        // Must come before the base stop, which forgets the target.
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

void Blink::update(float t)
{
    if (!target_) {
        return;
    }
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    // With 2 blinks a slice is 0.5: progress 0.6 is 0.1 into its slice, so hidden, and 0.9 is 0.4
    // in, so shown.
    const float slice = 1.0f / float(times_);
    const float within = std::fmod(t, slice);
    target_->setVisible(within > slice / 2);
}

} // namespace engine
