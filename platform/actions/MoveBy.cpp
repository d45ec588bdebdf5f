/*
 * Computes each position from the captured start instead of adding to the last one, so rounding
 * errors do not build up over frames.
 */
#include "platform/actions/MoveBy.h"

#include "platform/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return makeAutoreleased<MoveBy>(duration, delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t)
{
    if (target_) {
        target_->setPosition(start_ + delta_ * t);
    }
}

} // namespace engine
