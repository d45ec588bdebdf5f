#pragma once
// NotificationCenter: named notifications delivered synchronously, on the posting thread, to
// every observer registered for the name at the moment of the post, in registration order.
// Observers added during a post first hear the next post; an observer removed during a post
// hears nothing more, not even from the post under way. Main thread only.
#include "platform/base/WalkSafeList.h"

#include <functional>
#include <string>

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    // `observer` only identifies the registration (for removal); it is not retained.
    void addObserver(const void* observer, const std::string& name, Handler handler);
    void removeObserver(const void* observer, const std::string& name);
    void removeAllObservers(const void* observer);
    void postNotification(const std::string& name, Ref* object = nullptr);

    std::size_t observerCount(const std::string& name) const;

private:
    struct Registration : WalkSafeEntry {
        const void* observer = nullptr;
        std::string name;
        Handler handler;
    };
    WalkSafeList<Registration> registrations_;
};

} // namespace engine
