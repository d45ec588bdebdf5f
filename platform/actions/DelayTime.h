#pragma once
// DelayTime: does nothing for a while (the wait in a sequence). Main thread only.
#include "platform/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    explicit DelayTime(float duration) : ActionInterval(duration) {}
};

} // namespace engine
