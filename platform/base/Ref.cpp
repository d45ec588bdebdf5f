/*
 * Counts references inside the object itself and deletes it when the last one is released.
 */
#include "platform/base/Ref.h"

#include "platform/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(refs_ > 0 && "retain on a destroyed object: probably a dangling pointer");
    ++refs_;
}

void Ref::release()
{
    assert(refs_ > 0 && "release on a destroyed object: probably released once too often");
    // The object may be gone after this, so nothing below may touch a member.
    if (--refs_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::shared().add(this);
    return this;
}

} // namespace engine
