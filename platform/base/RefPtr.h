#pragma once
// RefPtr<T>: an intrusive smart pointer over Ref. Copying retains, destruction releases, so an
// object lives exactly as long as some RefPtr (or the autorelease pool) holds it.
// Constructing from a raw pointer retains it; RefPtr<T>::adopt() takes over a reference the
// caller already owns (as make() does for a fresh object).
// Main thread only: reference counts are not atomic.
#include "platform/base/Ref.h"

#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : ptr_(object)
    {
        if (ptr_)
            ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get())
    {}
    ~RefPtr()
    {
        if (ptr_)
            ptr_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(ptr_, other.ptr_);
        return *this;
    }

    static RefPtr adopt(T* object)
    {
        RefPtr p;
        p.ptr_ = object;
        return p;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    operator T*() const { return ptr_; }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept { std::swap(ptr_, other.ptr_); }

private:
    T* ptr_ = nullptr;
};

// make<T>(args...): a new object held by the returned pointer only.
template <class T, class... Args>
RefPtr<T> make(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

} // namespace engine
