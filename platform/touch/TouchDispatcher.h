#pragma once
// TouchDispatcher: hands touches to the registered handlers. Two kinds of handler:
//   targeted     one touch at a time; touch began answers whether it claims the touch, and
//                moved, ended and cancelled then go only to the handlers that claimed it;
//   all-at-once  ("standard") the touches of an event together, whatever others did with them.
// Every handler has a priority: lower numbers are served first. Among equal priorities the
// handler registered last is served first, so a dialog added over a screen at the same
// priority sees the touch before the screen does. Targeted handlers are served before
// all-at-once ones. A claim by a swallowing handler hides the touch from every handler after
// it (for the rest of that touch, in every phase).
// Handlers added or removed while a touch is dispatched take effect after that dispatch; a
// handler removed during it receives nothing more, not even the rest of that dispatch. A
// handler that is a Ref (every layer) is kept alive until the dispatch that serves it ends.
// The dispatcher does not own its handlers: a layer registers when it is entered and
// unregisters when it exits or goes away. One dispatcher per process. Main thread only.
#include "platform/base/RefPtr.h"
#include "platform/base/WalkSafeList.h"
#include "platform/touch/Touch.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) { return false; } // true claims the touch
    virtual void onTouchMoved(Touch* touch) {}
    virtual void onTouchEnded(Touch* touch) {}
    virtual void onTouchCancelled(Touch* touch) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) {}
};

class TouchDispatcher {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    static TouchDispatcher& shared();

    // Registering a handler that is already registered (of that kind) moves it to the new
    // priority, as if registered anew.
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    // Unregisters the object as a handler of either kind; harmless when it is not registered.
    template <class T>
    void removeDelegate(T* delegate)
    {
        const auto [targeted, standard] = asHandlers(delegate);
        removeDelegates(targeted, standard);
    }
    void removeAllDelegates();
    template <class T>
    bool isRegistered(T* delegate) const
    {
        const auto [targeted, standard] = asHandlers(delegate);
        return findLive(targeted, standard) != nullptr;
    }
    std::size_t handlerCount() const; // registered now, pending ones included

    // While off, nothing is delivered; touches that end meanwhile are forgotten by every
    // handler that claimed them. The director switches dispatch off during transitions.
    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    void dispatch(Phase phase, const std::vector<Touch*>& touches);

private:
    struct Handler : WalkSafeEntry {
        TargetedTouchDelegate* targeted = nullptr;
        StandardTouchDelegate* standard = nullptr;
        Ref* ref = nullptr; // the handler as a Ref, when it is one
        int priority = 0;
        bool swallows = false;
        std::uint64_t order = 0; // registration sequence
        std::vector<const Touch*> claimed;
    };

    // The object as a handler of each kind it is (null for a kind it is not).
    template <class T>
    static std::pair<TargetedTouchDelegate*, StandardTouchDelegate*> asHandlers(T* delegate)
    {
        std::pair<TargetedTouchDelegate*, StandardTouchDelegate*> handlers{nullptr, nullptr};
        if constexpr (std::is_convertible_v<T*, TargetedTouchDelegate*>) {
            handlers.first = delegate;
        }
        if constexpr (std::is_convertible_v<T*, StandardTouchDelegate*>) {
            handlers.second = delegate;
        }
        return handlers;
    }

    void add(Handler handler);
    void removeDelegates(TargetedTouchDelegate* targeted, StandardTouchDelegate* standard);
    Handler* findLive(TargetedTouchDelegate* targeted, StandardTouchDelegate* standard) const;
    void forgetTouches(const std::vector<Touch*>& touches);

    // In serving order. A handler registered during a dispatch takes its place at once, out of
    // the dispatch's sight: the dispatch walks the handlers there were when it began.
    WalkSafeList<Handler> targeted_;
    WalkSafeList<Handler> standard_;
    std::uint64_t nextOrder_ = 0;
    bool dispatchEvents_ = true;
};

} // namespace engine
