#pragma once
// ActionInterval: an action that lasts `duration` seconds. It ends in the frame in which its
// elapsed time reaches the duration, and that frame shows its final state: the time a
// frame carries past the end is what a sequence hands to the next action. Main thread only.
#include "platform/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;

    double getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}

    double elapsed_ = 0;
};

} // namespace engine
