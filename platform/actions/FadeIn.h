#pragma once
// FadeIn: opacity from 0 to 255, whatever it was before. Main thread only.
#include "platform/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);

    void update(float t) override;

    explicit FadeIn(float duration) : ActionInterval(duration) {}
};

} // namespace engine
