/*
 * Keeps two priority-ordered lists of touch handlers and passes each phase of a touch through
 * them. Targeted handlers come first and get touches one at a time; one that accepts a touch at
 * its beginning claims it, and later phases reach only the claimants. A claim by a swallowing
 * handler hides the touch from the handlers after it, and whatever was not swallowed goes to the
 * standard handlers as one batch. Callbacks may add or remove handlers during a dispatch, so it
 * works on walks taken at its start.
 */
#include "platform/touch/TouchDispatcher.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Lower priority first; among equal priorities the later registration first.
template <class H>
bool before(const H& a, const H& b)
{
    // Of two handlers at priority 0 with orders 5 and 9, the one with 9 goes first, so the newer
    // one has the first chance to swallow.
    if (a.priority != b.priority) {
        return a.priority < b.priority;
    }
    return a.order > b.order;
}

} // namespace

TouchDispatcher& TouchDispatcher::shared()
{
    // Never destroyed: layers held by the game's statics unregister themselves at exit.
    static TouchDispatcher* dispatcher = new TouchDispatcher();
    return *dispatcher;
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    assert(delegate && "addTargetedDelegate with no handler");
    if (!delegate) {
        return;
    }
    Handler handler;
    handler.targeted = delegate;
    // Null when the handler is not a Ref. dispatch() cannot keep such a handler alive, so its
    // owner must unregister it before destroying it.
    handler.ref = dynamic_cast<Ref*>(delegate);
    handler.priority = priority;
    handler.swallows = swallowsTouches;
    add(std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority)
{
    assert(delegate && "addStandardDelegate with no handler");
    if (!delegate) {
        return;
    }
    Handler handler;
    handler.standard = delegate;
    handler.ref = dynamic_cast<Ref*>(delegate);
    handler.priority = priority;
    add(std::move(handler));
}

void TouchDispatcher::add(Handler handler)
{
    // Registering again replaces the earlier registration of that kind.
    if (handler.targeted) {
        // Only the same kind is removed, so one object can be registered both ways. The new entry
        // starts without claims: touches already under way no longer reach the handler as a
        // targeted one.
        removeDelegates(handler.targeted, nullptr);
    } else {
        removeDelegates(nullptr, handler.standard);
    }
    handler.order = ++nextOrder_;
    WalkSafeList<Handler>& list = handler.targeted ? targeted_ : standard_;
    list.insert(std::move(handler), before<Handler>);
}

void TouchDispatcher::removeDelegates(TargetedTouchDelegate* targeted, StandardTouchDelegate* standard)
{
    auto matches = [targeted, standard](const Handler& h) {
        // The null checks matter: without them a null targeted argument would match the standard
        // handlers, whose targeted pointer is null too.
        return (targeted && h.targeted == targeted) || (standard && h.standard == standard);
    };
    targeted_.removeIf(matches);
    standard_.removeIf(matches);
}

void TouchDispatcher::removeAllDelegates()
{
    const auto all = [](const Handler&) { return true; };
    targeted_.removeIf(all);
    standard_.removeIf(all);
}

TouchDispatcher::Handler* TouchDispatcher::findLive(TargetedTouchDelegate* targeted,
                                                    StandardTouchDelegate* standard) const
{
    auto matches = [targeted, standard](const Handler& h) {
        return (targeted && h.targeted == targeted) || (standard && h.standard == standard);
    };
    Handler* found = targeted_.find(matches);
    // The targeted entry wins when both match; the result is null when neither does.
    return found ? found : standard_.find(matches);
}

std::size_t TouchDispatcher::handlerCount() const
{
    return targeted_.size() + standard_.size();
}

void TouchDispatcher::forgetTouches(const std::vector<Touch*>& touches)
{
    targeted_.forEach([&touches](Handler& h) {
        std::erase_if(h.claimed, [&touches](const Touch* t) {
            return std::find(touches.begin(), touches.end(), t) != touches.end();
        });
    });
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    if (!dispatchEvents_) {
        // Claims are dropped even while events are off, or they would outlive their touches. A
        // touch that begins in that time is claimed by nobody, so targeted handlers hear nothing
        // of it even if events come back on before it ends.
        if (ending) {
            forgetTouches(touches);
        }
        return;
    }
    if (phase == Phase::Began) {
        // A touch object is new at its beginning; any claim on the same address is stale.
        forgetTouches(touches);
    }

    // The handlers served by this dispatch, those there were when it began, kept alive until
    // it ends.
    const WalkSafeList<Handler>::Walk targeted = targeted_.walk();
    const WalkSafeList<Handler>::Walk standard = standard_.walk();
    // The lists hold plain pointers, and a callback may release the last reference to its own
    // handler or to one still to be called.
    std::vector<RefPtr<Ref>> keep;
    for (const auto* walk : {&targeted, &standard}) {
        for (const Handler& h : *walk) {
            if (h.ref) {
                keep.emplace_back(h.ref);
            }
        }
    }

    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (Handler& h : targeted) {
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = h.targeted->onTouchBegan(touch);
                // A handler that removed itself inside onTouchBegan() gets no claim recorded, but
                // its acceptance still counts for swallowing below.
                if (claimed && !h.isRemoved()) {
                    h.claimed.push_back(touch);
                }
            } else {
                auto found = std::find(h.claimed.begin(), h.claimed.end(), touch);
                if (found != h.claimed.end()) {
                    claimed = true;
                    if (ending) {
                        // Erased before the callback, which may change the claims and leave the
                        // iterator invalid.
                        h.claimed.erase(found);
                    }
                    switch (phase) {
                    case Phase::Moved: h.targeted->onTouchMoved(touch); break;
                    case Phase::Ended: h.targeted->onTouchEnded(touch); break;
                    case Phase::Cancelled: h.targeted->onTouchCancelled(touch); break;
                    case Phase::Began: break;
                    }
                }
            }
            // Applies to every phase, so a swallowed touch stays hidden while it moves and when it
            // ends. A claim that does not swallow lets the touch go on to the next handler.
            if (claimed && h.swallows) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
    }

    if (!unswallowed.empty()) {
        // One call per handler for the whole batch: with two fingers down and one swallowed, the
        // list holds the other alone.
        for (Handler& h : standard) {
            switch (phase) {
            case Phase::Began: h.standard->onTouchesBegan(unswallowed); break;
            case Phase::Moved: h.standard->onTouchesMoved(unswallowed); break;
            case Phase::Ended: h.standard->onTouchesEnded(unswallowed); break;
            case Phase::Cancelled: h.standard->onTouchesCancelled(unswallowed); break;
            }
        }
    }
    if (ending) {
        // Handlers that claimed the touch but were not reached (a swallowing one came first).
        forgetTouches(touches);
    }
}

} // namespace engine
