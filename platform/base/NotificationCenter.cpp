/*
 * Keeps one list of registrations and calls the handlers whose name matches a post. Each
 * registration is held by shared_ptr, so the list and a post under way can share it. Removal both
 * erases it from the list and sets its removed flag, which is what a running post checks.
 */
#include "platform/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, const std::string& name, Handler handler)
{
    auto registration = std::make_shared<Registration>();
    registration->observer = observer;
    registration->name = name;
    registration->handler = std::move(handler);
    // Duplicates are not looked for: adding the same observer and name twice gives two calls per
    // post, and one removeObserver() drops both.
    registrations_.push_back(std::move(registration));
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name)
{
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& r) {
        if (r->observer == observer && r->name == name) {
            r->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::removeAllObservers(const void* observer)
{
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& r) {
        if (r->observer == observer) {
            r->removed = true;
            return true;
        }
        return false;
    });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    // Walk a snapshot so that handlers may add or remove observers; the removed flag keeps a
    // registration dropped meanwhile from being called.
    std::vector<std::shared_ptr<Registration>> snapshot;
    for (const auto& r : registrations_) {
        if (r->name == name) {
            snapshot.push_back(r);
        }
    }
    // The snapshot's pointer keeps a handler alive even when it removes its own registration while
    // running.
    for (const auto& r : snapshot) {
        if (!r->removed) {
            r->handler(object);
        }
    }
}

std::size_t NotificationCenter::observerCount(const std::string& name) const
{
    return static_cast<std::size_t>(
        std::count_if(registrations_.begin(), registrations_.end(),
                      [&](const std::shared_ptr<Registration>& r) { return r->name == name; }));
}

} // namespace engine
