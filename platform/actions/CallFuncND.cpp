/*
 * Hands the action's node and the stored pointer to a function, skipping the call when function or
 * target is missing.
 */
#include "platform/actions/CallFuncND.h"

namespace engine {

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data)
{
    return makeAutoreleased<CallFuncND>(std::move(function), data);
}

void CallFuncND::update(float t)
{
    if (function_ && target_) {
        // The copy keeps the function alive if the call releases this action.
        const std::function<void(Node*, void*)> call = function_;
        call(target_, data_);
    }
}

} // namespace engine
