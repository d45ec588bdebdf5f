/*
 * Interpolates the two axes independently from the scales captured at start; the single-scale
 * create() passes its value for both.
 */
#include "platform/actions/ScaleTo.h"

#include "platform/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return makeAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (target_) {
        // The end scales are set directly, because the interpolated sum can miss them by float
        // rounding.
        if (t >= 1) {
            target_->setScale(endX_, endY_);
        } else {
            target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
        }
    }
}

} // namespace engine
