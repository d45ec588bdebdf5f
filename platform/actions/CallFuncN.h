#pragma once
// CallFuncN: calls a function with the node the action runs on. Main thread only.
#include "platform/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    void update(float t) override;

    explicit CallFuncN(std::function<void(Node*)> function) : function_(std::move(function)) {}

private:
    std::function<void(Node*)> function_;
};

} // namespace engine
