#pragma once
// CallFunc: calls a function at once (the call-back at the end of a sequence).
// Main thread only.
#include "platform/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float t) override;

    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}

private:
    std::function<void()> function_;
};

} // namespace engine
