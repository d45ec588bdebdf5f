#pragma once
// MoveBy: moves the node by an offset from where it is when it starts. Main thread only.
#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

private:
    Vec2 delta_;
    Vec2 start_;
};

} // namespace engine
