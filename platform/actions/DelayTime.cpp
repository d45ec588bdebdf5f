/*
 * Creates the wait; ActionInterval times it, and Action's empty update leaves the node untouched.
 */
#include "platform/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return makeAutoreleased<DelayTime>(duration);
}

} // namespace engine
