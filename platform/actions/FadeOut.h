#pragma once
// FadeOut: opacity from 255 to 0, whatever it was before. Main thread only.
#include "platform/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);

    void update(float t) override;

    explicit FadeOut(float duration) : ActionInterval(duration) {}
};

} // namespace engine
