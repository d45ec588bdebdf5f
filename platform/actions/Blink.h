#pragma once
// Blink: hides and shows the node `times` times over the duration (each blink hidden for its
// first half, shown for its second). When it ends or is stopped the node gets back the
// visibility it had when the blink started. Main thread only.
#include "platform/actions/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Blink(float duration, unsigned times) : ActionInterval(duration), times_(times) {}

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

} // namespace engine
