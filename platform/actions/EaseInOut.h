#pragma once
// EaseInOut: runs an action with eased time: t < 0.5 gives 0.5 (2t)^rate, else
// 1 - 0.5 (2 - 2t)^rate; a rate of 2 starts slowly, hurries through the middle and settles.
// Main thread only.
#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace engine {

class EaseInOut : public ActionInterval {
public:
    static EaseInOut* create(ActionInterval* action, float rate);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    static float ease(float t, float rate);

    EaseInOut(ActionInterval* action, float rate);

private:
    RefPtr<ActionInterval> inner_;
    float rate_ = 2;
};

} // namespace engine
