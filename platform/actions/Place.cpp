/*
 * Ignores the progress value: an update with a target sets the same stored position.
 */
#include "platform/actions/Place.h"

#include "platform/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position)
{
    return makeAutoreleased<Place>(position);
}

void Place::update(float t)
{
    if (target_) {
        target_->setPosition(position_);
    }
}

} // namespace engine
