#pragma once
// MoveTo: moves the node to a position, in a straight line from where it is when it starts.
// Main thread only.
#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

private:
    Vec2 end_;
    Vec2 start_;
};

} // namespace engine
