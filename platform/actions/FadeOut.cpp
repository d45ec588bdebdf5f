/*
 * Lowers opacity linearly with progress, rounded to the nearest step: t 0.25 gives 191.25, set as
 * 191.
 */
#include "platform/actions/FadeOut.h"

#include "platform/scene/Node.h"

#include <cmath>

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return makeAutoreleased<FadeOut>(duration);
}

void FadeOut::update(float t)
{
    if (target_) {
        target_->setOpacity(std::uint8_t(std::lround(255.0f * (1.0f - t))));
    }
}

} // namespace engine
