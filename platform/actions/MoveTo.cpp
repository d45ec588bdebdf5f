/*
 * Interpolates from the position captured at start to a fixed end.
 */
#include "platform/actions/MoveTo.h"

#include "platform/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return makeAutoreleased<MoveTo>(duration, position);
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t)
{
    if (target_) {
        // The end is set directly, because the interpolated sum can miss it by float rounding.
        target_->setPosition(t >= 1 ? end_ : start_ + (end_ - start_) * t);
    }
}

} // namespace engine
