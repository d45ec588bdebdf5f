/*
 * Adds a share of the angle to the rotation captured at start: from 30 with a delta of 90, t 0.5
 * gives 75.
 */
#include "platform/actions/RotateBy.h"

#include "platform/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return makeAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t)
{
    if (target_) {
        target_->setRotation(start_ + delta_ * t);
    }
}

} // namespace engine
