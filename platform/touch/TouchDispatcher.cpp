/*
 * Keeps one record per registered handler, sorted in serving order, and runs each touch event
 * through copies of those lists. Copies and live lists share the records, so a removal made by a
 * handler's callback is seen at once by the dispatch in progress. While dispatching_ is above 0,
 * removing a listed handler only sets a flag and additions wait in pendingAdds_; applyPending()
 * settles both when the outermost dispatch ends. Targeted handlers go first and have their claims
 * recorded, and the touches no swallowing handler took go on to the standard ones.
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
    // Given as (priority, order), the handlers (0, 3), (0, 7) and (-1, 5) are served as (-1, 5),
    // (0, 7), (0, 3).
    if (a->priority != b->priority) {
        return a->priority < b->priority;
    }
    return a->order > b->order;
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
    // With asserts compiled out, null is ignored.
    if (!delegate) {
        return;
    }
    auto handler = std::make_shared<Handler>();
    handler->targeted = delegate;
    // Null for a handler that is not a Ref; dispatch() can't keep such a handler alive.
    handler->ref = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    add(handler);
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority)
{
    assert(delegate && "addStandardDelegate with no handler");
    if (!delegate) {
        return;
    }
    auto handler = std::make_shared<Handler>();
    handler->standard = delegate;
    handler->ref = dynamic_cast<Ref*>(delegate);
    handler->priority = priority;
    add(handler);
}

void TouchDispatcher::add(HandlerPtr handler)
{
    // Registering again replaces the earlier registration of that kind.
    if (handler->targeted) {
        // Must come before the queueing below, as removal also erases matching entries from
        // pendingAdds_. The new record starts with no claims, so a targeted handler registered
        // again in mid-touch gets no more of that touch.
        removeDelegates(handler->targeted, nullptr);
    } else {
        removeDelegates(nullptr, handler->standard);
    }
    handler->order = ++nextOrder_;
    if (dispatching_ > 0) {
        pendingAdds_.push_back(std::move(handler));
    } else {
        insertNow(handler);
    }
}

void TouchDispatcher::insertNow(const HandlerPtr& handler)
{
    std::vector<HandlerPtr>& list = handler->targeted ? targeted_ : standard_;
    // Finds the first entry the new one precedes: adding priority 0 to a list of -1, 0, 5 inserts
    // it at index 1, ahead of its equal.
    auto at = std::find_if(list.begin(), list.end(),
                           [&handler](const HandlerPtr& h) { return before(handler, h); });
    list.insert(at, handler);
}

void TouchDispatcher::removeDelegates(TargetedTouchDelegate* targeted, StandardTouchDelegate* standard)
{
    auto matches = [targeted, standard](const HandlerPtr& h) {
        return (targeted && h->targeted == targeted) || (standard && h->standard == standard);
    };
    // Flagged rather than just erased, because a dispatch in progress walks its own copy of the
    // list and checks the flag before each call.
    for (const HandlerPtr& h : targeted_) {
        if (matches(h)) {
            h->removed = true;
        }
    }
    for (const HandlerPtr& h : standard_) {
        if (matches(h)) {
            h->removed = true;
        }
    }
    // Waiting entries are in no dispatch's copy, so they can be erased at once.
    std::erase_if(pendingAdds_, matches);
    if (dispatching_ == 0) {
        applyPending();
    }
}

void TouchDispatcher::removeAllDelegates()
{
    for (const HandlerPtr& h : targeted_) {
        h->removed = true;
    }
    for (const HandlerPtr& h : standard_) {
        h->removed = true;
    }
    pendingAdds_.clear();
    if (dispatching_ == 0) {
        applyPending();
    }
}

TouchDispatcher::Handler* TouchDispatcher::findLive(TargetedTouchDelegate* targeted,
                                                    StandardTouchDelegate* standard) const
{
    auto matches = [targeted, standard](const HandlerPtr& h) {
        return !h->removed &&
               ((targeted && h->targeted == targeted) || (standard && h->standard == standard));
    };
    // Pending entries count too: a handler added in mid-dispatch is reported as registered at
    // once.
    for (const auto* list : {&targeted_, &standard_, &pendingAdds_}) {
        auto found = std::find_if(list->begin(), list->end(), matches);
        if (found != list->end()) {
            return found->get();
        }
    }
    return nullptr;
}

std::size_t TouchDispatcher::handlerCount() const
{
    auto live = [](const HandlerPtr& h) { return !h->removed; };
    return std::size_t(std::count_if(targeted_.begin(), targeted_.end(), live) +
                       std::count_if(standard_.begin(), standard_.end(), live) + pendingAdds_.size());
}

void TouchDispatcher::applyPending()
{
    auto removed = [](const HandlerPtr& h) { return h->removed; };
    std::erase_if(targeted_, removed);
    std::erase_if(standard_, removed);
    std::vector<HandlerPtr> adds;
    adds.swap(pendingAdds_);
    for (const HandlerPtr& h : adds) {
        insertNow(h);
    }
}

// Standard handlers hold no claims, so only targeted_ is searched.
void TouchDispatcher::forgetTouches(const std::vector<Touch*>& touches)
{
    for (const HandlerPtr& h : targeted_) {
        std::erase_if(h->claimed, [&touches](const Touch* t) {
            return std::find(touches.begin(), touches.end(), t) != touches.end();
        });
    }
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches)
{
    if (touches.empty()) {
        return;
    }
    const bool ending = phase == Phase::Ended || phase == Phase::Cancelled;
    // A touch that begins while dispatch is off is claimed by nobody, so no targeted handler hears
    // the rest of it, even once dispatch is on again.
    if (!dispatchEvents_) {
        if (ending) {
            forgetTouches(touches);
        }
        return;
    }
    if (phase == Phase::Began) {
        // A touch object is new at its beginning; any claim on the same address is stale.
        forgetTouches(touches);
    }

    // A count, not a flag, as a callback may dispatch again: the inner end takes it from 2 to 1
    // and leaves the lists alone.
    ++dispatching_;
    // The handlers served by this dispatch, kept alive until it ends.
    const std::vector<HandlerPtr> targeted = targeted_;
    const std::vector<HandlerPtr> standard = standard_;
    std::vector<RefPtr<Ref>> keep;
    keep.reserve(targeted.size() + standard.size());
    for (const auto* list : {&targeted, &standard}) {
        for (const HandlerPtr& h : *list) {
            if (h->ref) {
                keep.emplace_back(h->ref);
            }
        }
    }

    std::vector<Touch*> unswallowed;
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (const HandlerPtr& h : targeted) {
            if (h->removed) {
                continue;
            }
            bool claimed = false;
            if (phase == Phase::Began) {
                claimed = h->targeted->onTouchBegan(touch);
                // A handler that unregisters inside onTouchBegan() gets no claim recorded, but if
                // it is a swallowing one its true answer still hides this beginning from the rest.
                if (claimed && !h->removed) {
                    h->claimed.push_back(touch);
                }
            } else {
                auto found = std::find(h->claimed.begin(), h->claimed.end(), touch);
                if (found != h->claimed.end()) {
                    claimed = true;
                    // Erased before the callback, which may start another dispatch that changes
                    // this vector and makes found invalid.
                    if (ending) {
                        h->claimed.erase(found);
                    }
                    switch (phase) {
                    case Phase::Moved: h->targeted->onTouchMoved(touch); break;
                    case Phase::Ended: h->targeted->onTouchEnded(touch); break;
                    case Phase::Cancelled: h->targeted->onTouchCancelled(touch); break;
                    case Phase::Began: break;
                    }
                }
            }
            if (claimed && h->swallows) {
                swallowed = true;
                break;
            }
        }
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
    }

    if (!unswallowed.empty()) {
        // Of touches A and B, with A swallowed, one call passes B alone. A claim without
        // swallowing leaves the touch in.
        for (const HandlerPtr& h : standard) {
            if (h->removed) {
                continue;
            }
            switch (phase) {
            case Phase::Began: h->standard->onTouchesBegan(unswallowed); break;
            case Phase::Moved: h->standard->onTouchesMoved(unswallowed); break;
            case Phase::Ended: h->standard->onTouchesEnded(unswallowed); break;
            case Phase::Cancelled: h->standard->onTouchesCancelled(unswallowed); break;
            }
        }
    }
    if (ending) {
        // Handlers that claimed the touch but were not reached (a swallowing one came first).
        forgetTouches(touches);
    }

    --dispatching_;
    if (dispatching_ == 0) {
        applyPending();
    }
}

} // namespace engine
