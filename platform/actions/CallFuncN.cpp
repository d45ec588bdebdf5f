/*
 * Passes the action's node to a stored function, and does nothing without a function or a target.
 */
#include "platform/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return makeAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::update(float t)
{
    if (function_ && target_) {
        // Copied because the call may release this action and its function.
        const std::function<void(Node*)> call = function_;
        call(target_);
    }
}

} // namespace engine
