#pragma once
// FadeTo: changes the node's opacity from what it is when it starts to the given value.
// Main thread only.
#include "platform/actions/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

    FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

} // namespace engine
