#pragma once
// FiniteTimeAction: an action with a duration, the kind that sequences and spawns are made of.
// Main thread only.
#include "platform/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}

    float duration_ = 0;
};

} // namespace engine
