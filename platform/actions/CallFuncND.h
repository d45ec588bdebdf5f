#pragma once
// CallFuncND: calls a function with the node the action runs on and a data pointer given at
// creation (not owned: whoever passes it keeps it alive until the call). Main thread only.
#include "platform/actions/ActionInstant.h"

#include <functional>

namespace engine {

class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);

    void update(float t) override;

    CallFuncND(std::function<void(Node*, void*)> function, void* data)
        : function_(std::move(function)), data_(data)
    {}

private:
    std::function<void(Node*, void*)> function_;
    void* data_ = nullptr;
};

} // namespace engine
