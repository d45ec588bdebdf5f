/*
 * Maps progress linearly to opacity, rounded to the nearest step: t 0.5 gives 127.5, set as 128.
 */
#include "platform/actions/FadeIn.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return makeAutoreleased<FadeIn>(duration);
}

void FadeIn::update(float t)
{
    if (target_) {
        target_->setOpacity(std::uint8_t(std::lround(255.0f * t)));
    }
}

} // namespace engine
