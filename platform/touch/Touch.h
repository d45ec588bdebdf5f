#pragma once
// Touch: one finger (or the mouse) from touch began to touch ended. Locations are in scene
// coordinates (points, origin bottom-left, y up); the view location is where the host saw it
// (origin top-left, y down). The director makes touches and hands them to the dispatcher.
// Main thread only.
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, const Vec2& location, const Vec2& locationInView)
        : id_(id), location_(location), previous_(location), start_(location), view_(locationInView)
    {}

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; } // where the touch began
    const Vec2& getLocationInView() const { return view_; }

    // The finger moved: the present location becomes the previous one.
    void moveTo(const Vec2& location, const Vec2& locationInView)
    {
        previous_ = location_;
        location_ = location;
        view_ = locationInView;
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
    Vec2 view_;
};

} // namespace engine
