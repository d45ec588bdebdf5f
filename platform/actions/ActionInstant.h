#pragma once
// ActionInstant: an action that happens at once, in the first frame it is stepped (or, inside a
// sequence, in the frame the sequence reaches it). Main thread only.
#include "platform/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    ActionInstant() : FiniteTimeAction(0) {}

    bool done_ = false;
};

} // namespace engine
