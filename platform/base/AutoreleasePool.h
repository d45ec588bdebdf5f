#pragma once
// AutoreleasePool: the references handed over by Ref::autorelease(), released together when
// the pool is drained. The director drains it once after every frame; tests drain it by hand.
// Main thread only.
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every object added before the call. Objects autoreleased by a destructor run
    // during the drain stay for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

inline void drainAutoreleasePool()
{
    AutoreleasePool::shared().drain();
}

} // namespace engine
