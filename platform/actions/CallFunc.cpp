#include "platform/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::update(float t)
{
    if (function_) {
        // A copy: the call may stop this action and drop what it holds.
        const std::function<void()> call = function_;
        call();
    }
}

} // namespace engine
