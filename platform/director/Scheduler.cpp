/*
 * Keeps a list of timers and, once a frame, calls those whose time has come. A timer is identified
 * by its target and key together, so add() either creates one or restarts the one already there.
 * update() walks the list while the calls it makes may add, remove or restart timers; the removed
 * mark and the generation number tell it afterwards whether the timer it called is still the same
 * schedule.
 */
#include "platform/director/Scheduler.h"

#include "platform/director/FrameTime.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace engine {

Scheduler& Scheduler::shared()
{
    // Never destroyed: nodes held by the game's statics unschedule themselves at exit.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::schedule(const void* target, Callback callback, const std::string& key, float interval,
                         unsigned repeat, float delay)
{
    add(target, nullptr, std::move(callback), key, interval, repeat, delay, false);
}

void Scheduler::scheduleOnce(const void* target, Callback callback, float delay, const std::string& key)
{
    // Repeat 0 ends the schedule after its first call. With delay 0 as well, that call comes in
    // the next update that reaches it.
    add(target, nullptr, std::move(callback), key, 0, 0, delay, false);
}

void Scheduler::scheduleForNode(Node* node, Callback callback, const std::string& key, float interval,
                                unsigned repeat, float delay, bool paused)
{
    // The node is also the target, so unscheduleAll(node) and pauseNode(node) reach the same
    // timers.
    add(node, node, std::move(callback), key, interval, repeat, delay, paused);
}

void Scheduler::add(const void* target, Node* node, Callback callback, const std::string& key, float interval,
                    unsigned repeat, float delay, bool paused)
{
    // Removed timers are not found, so a key unscheduled and scheduled again during a walk gets a
    // new timer, which waits for the next update.
    Timer* timer = find(target, key);
    if (!timer) {
        Timer fresh;
        fresh.target = target;
        fresh.key = key;
        timer = &timers_.add(std::move(fresh));
    }
    // Scheduling a key again starts that schedule afresh.
    timer->node = node;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    // Without a delay the first call waits a full interval. With interval 1 and delay 0.5, calls
    // come at 0.5 s, 1.5 s, 2.5 s.
    timer->useDelay = delay > 0;
    timer->paused = node ? paused : false;
    timer->elapsed = 0;
    timer->sinceLast = 0;
    timer->calls = 0;
    ++timer->generation;
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const
{
    return timers_.find([&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

template <class Pred>
void Scheduler::removeTimers(Pred pred)
{
    // The callback is let go here because the timer itself may stay in the list until the
    // outermost walk ends, and would hold the captured objects until then.
    timers_.removeIf(pred, [](Timer& timer) { timer.callback = nullptr; });
}

void Scheduler::unschedule(const void* target, const std::string& key)
{
    removeTimers([&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

void Scheduler::unscheduleAll(const void* target)
{
    removeTimers([target](const Timer& timer) { return timer.target == target; });
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::pauseNode(const Node* node)
{
    // Only the flag changes; the time already gathered stays, so a resumed timer goes on from
    // where it stopped.
    timers_.forEach([node](Timer& timer) {
        if (timer.node == node) {
            timer.paused = true;
        }
    });
}

void Scheduler::resumeNode(const Node* node)
{
    timers_.forEach([node](Timer& timer) {
        if (timer.node == node) {
            timer.paused = false;
        }
    });
}

void Scheduler::update(float dt)
{
    // Schedules added by the calls below wait for the next update.
    for (Timer& entry : timers_.walk()) {
        Timer* const timer = &entry;
        if (timer->paused) {
            continue;
        }
        timer->elapsed += dt;
        timer->sinceLast += dt;
        const double due = timer->useDelay ? timer->delay : timer->interval;
        // For an interval of 1 s, an elapsed sum of 0.999999 counts as due, since adding 0.00001
        // passes 1.
        if (timer->elapsed + kTimeEpsilon < due) {
            continue;
        }
        const double sinceLast = timer->sinceLast;
        const std::uint64_t generation = timer->generation;
        // A copy: the call may unschedule or re-schedule itself, replacing the function it runs in.
        const Callback callback = timer->callback;
        // The node stays alive through its own call even if the call removes it.
        const RefPtr<Node> keep(timer->node);
        timer->sinceLast = 0;
        if (callback) {
            callback(float(sinceLast));
        }
        // After a restart from inside the call, the counters belong to the new schedule and must
        // not be touched.
        if (timer->isRemoved() || timer->generation != generation) {
            continue;
        }
        // The overshoot carries over to keep the average rate: 0.11 s against an interval of 0.1
        // leaves 0.01. A timer that fired slightly early would go negative, hence the floor of 0.
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        // At most one call a frame: a long frame does not bring a burst of calls.
        if (timer->interval > 0) {
            // With interval 1 and a frame of 3.5 s, the remaining 2.5 is cut to 0.99999: one more
            // call follows in the next frame and the rest of the backlog is dropped.
            timer->elapsed = std::min(timer->elapsed, timer->interval - kTimeEpsilon);
        } else {
            timer->elapsed = 0;
        }
        timer->useDelay = false;
        ++timer->calls;
        // Repeat 2 allows three calls: the third raises the count to 3, which exceeds 2.
        if (timer->repeat != kRepeatForever && timer->calls > timer->repeat) {
            timers_.remove(*timer);
            // The timer is still valid after its removal because the walk holds a shared pointer
            // to it.
            timer->callback = nullptr;
        }
    }
}

void Scheduler::unscheduleEverything()
{
    removeTimers([](const Timer&) { return true; });
}

std::size_t Scheduler::scheduleCount() const
{
    return timers_.size();
}

} // namespace engine
