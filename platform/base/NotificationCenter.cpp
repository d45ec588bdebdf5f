/*
 * Keeps the registrations for all names in one list, so posting, removing and counting each scan
 * it, comparing names or observer addresses.
 */
#include "platform/base/NotificationCenter.h"

namespace engine {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

// Does not look for an earlier registration: the same observer added twice under one name gets two
// entries, and a post calls both handlers.
void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    Registration registration;
    registration.observer = observer;
    registration.name = name;
    registration.handler = std::move(handler);
    registrations_.add(std::move(registration));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    registrations_.removeIf([&](const Registration& r) { return r.observer == observer && r.name == name; });
}

void NotificationCenter::removeAllObservers(const void* observer)
{
    // Only the address is compared, never dereferenced, so an observer may call this from its own
    // destructor.
    registrations_.removeIf([observer](const Registration& r) { return r.observer == observer; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    for (Registration& r : registrations_.walk()) {
        if (r.name == name) {
            // The object is passed on as given, so handlers must expect null, the default; an
            // empty handler would throw std::bad_function_call here.
            r.handler(object); // the walk keeps the registration alive if the handler removes it
        }
    }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return registrations_.count([&](const Registration& r) { return r.name == name; });
}

} // namespace engine
