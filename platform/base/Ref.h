#pragma once
// Ref: the base of every reference-counted object of the engine layer and of the game.
// An object starts life with one reference, owned by whoever created it. retain() adds one,
// release() drops one and destroys the object at zero. autorelease() hands that first
// reference to the AutoreleasePool, which releases it when the pool is drained after the
// frame: that is how create() functions hand out objects nobody has to release.
// Holders keep objects through RefPtr (RefPtr.h), so nobody writes a bare release().
// Main thread only: the counts are not atomic.
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease(); // returns this, for chaining
    unsigned referenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    unsigned refs_ = 1;
};

// The one place where the engine layer and the game allocate reference-counted objects.
// makeAutoreleased: construct and hand the first reference to the pool.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// createWithInit: the two-step factory of every node and game layer: construct with the
// default constructor, run init(args...), and hand the object out auto-released, or destroy
// it and return null when init() fails.
template <class T, class... Args>
T* createWithInit(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
