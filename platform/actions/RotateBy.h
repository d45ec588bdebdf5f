#pragma once
// RotateBy: turns the node by an angle in degrees (clockwise) from where it is when it starts.
// Main thread only.
#include "platform/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}

private:
    float delta_ = 0;
    float start_ = 0;
};

} // namespace engine
