#pragma once
// ValueArray: an ordered list of reference-counted values; it holds a reference to each.
// Main thread only: reference counts are not atomic.
#include "platform/base/RefPtr.h"

#include <vector>

namespace engine {

class ValueArray : public Ref {
public:
    static ValueArray* create(); // auto-released, empty

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Ref* objectAtIndex(std::size_t index) const; // none when out of range
    template <class T>
    T* objectAtIndexAs(std::size_t index) const
    {
        return dynamic_cast<T*>(objectAtIndex(index));
    }
    Ref* lastObject() const { return items_.empty() ? nullptr : items_.back().get(); }

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<RefPtr<Ref>> items_;
};

} // namespace engine
