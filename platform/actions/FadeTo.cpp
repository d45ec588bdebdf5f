/*
 * Interpolates opacity from a value captured at each start, so a restart sets out from the node's
 * opacity at that moment.
 */
#include "platform/actions/FadeTo.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return makeAutoreleased<FadeTo>(duration, opacity);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (target_) {
        // Works downwards too: from 200 to 100, t 0.25 gives 175.
        const float value = float(start_) + (float(end_) - float(start_)) * t;
        target_->setOpacity(std::uint8_t(std::lround(value)));
    }
}

} // namespace engine
