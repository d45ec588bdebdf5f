/*
 * Keeps timers identified by target and key and calls those that are due once per update(). The
 * public scheduling methods all go through add(), which restarts a live timer with the same
 * identity or appends a new one. Because callbacks may change the schedules while update() runs,
 * removal happens in two steps: a timer is marked removed and loses its callback at once, and
 * compact() erases it from the list when no update is in progress.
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
    // Interval 0 with repeat 0 makes a single call, after the delay or, without one, in the next
    // update that reaches it.
    add(target, nullptr, std::move(callback), key, 0, 0, delay, false);
}

void Scheduler::scheduleForNode(Node* node, Callback callback, const std::string& key, float interval,
                                unsigned repeat, float delay, bool paused)
{
    add(node, node, std::move(callback), key, interval, repeat, delay, paused);
}

void Scheduler::add(const void* target, Node* node, Callback callback, const std::string& key, float interval,
                    unsigned repeat, float delay, bool paused)
{
    // A restarted timer is reused in place, so it keeps its position in the calling order.
    Timer* timer = find(target, key);
    if (!timer) {
        timers_.push_back(std::make_shared<Timer>());
        timer = timers_.back().get();
        timer->target = target;
        timer->key = key;
    }
    // Scheduling a key again starts that schedule afresh.
    timer->node = node;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    // Just node timers can start paused; pauseNode() and resumeNode() find their timers by the
    // same node field.
    timer->paused = node ? paused : false;
    timer->elapsed = 0;
    timer->sinceLast = 0;
    timer->calls = 0;
    // Tells an update() that is inside this timer's callback that the timer was restarted, so it
    // leaves the fresh counters alone.
    ++timer->generation;
}

Scheduler::Timer* Scheduler::find(const void* target, const std::string& key) const
{
    for (const auto& timer : timers_) {
        // Removed timers may linger during an update. Skipping them means that unscheduling a key
        // and scheduling it again inside a callback creates a new timer.
        if (!timer->removed && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

void Scheduler::unschedule(const void* target, const std::string& key)
{
    if (Timer* timer = find(target, key)) {
        timer->removed = true;
        // Frees what the callback captured right away, even if the timer itself has to wait for
        // compact().
        timer->callback = nullptr;
    }
    compact();
}

void Scheduler::unscheduleAll(const void* target)
{
    for (const auto& timer : timers_) {
        if (timer->target == target && !timer->removed) {
            timer->removed = true;
            timer->callback = nullptr;
        }
    }
    compact();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const
{
    return find(target, key) != nullptr;
}

void Scheduler::pauseNode(const Node* node)
{
    for (const auto& timer : timers_) {
        if (timer->node == node) {
            // A paused timer gathers no time, so after resuming it still needs just the part of
            // its interval that was left.
            timer->paused = true;
        }
    }
}

void Scheduler::resumeNode(const Node* node)
{
    for (const auto& timer : timers_) {
        if (timer->node == node) {
            timer->paused = false;
        }
    }
}

void Scheduler::update(float dt)
{
    // A counter and not a flag, so an update() called from a callback cannot compact the list
    // while the outer one is still running.
    ++updating_;
    // Schedules added by the calls below wait for the next update.
    const std::vector<std::shared_ptr<Timer>> timers = timers_;
    for (const auto& timer : timers) {
        // Checked per timer because an earlier callback in this same pass may have removed or
        // paused it.
        if (timer->removed || timer->paused) {
            continue;
        }
        timer->elapsed += dt;
        timer->sinceLast += dt;
        // The first call waits for the delay, later ones for the interval: delay 2 and interval
        // 0.5 give calls at about 2, 2.5 and 3 seconds.
        const double due = timer->useDelay ? timer->delay : timer->interval;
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
        // After a restart inside the callback, the lines below would take time from the new
        // schedule and count this call against its repeats.
        if (timer->removed || timer->generation != generation) {
            continue;
        }
        // The overshoot is carried over so the rhythm does not drift: an interval of 0.1 reached
        // at 0.12 starts the next round at 0.02.
        timer->elapsed = std::max(0.0, timer->elapsed - due);
        // At most one call a frame: a long frame does not bring a burst of calls.
        if (timer->interval > 0) {
            // With interval 0.1 and a frame of 0.35, 0.25 would remain; it is cut to 0.09999, so
            // the next frame makes one call and the rest of the backlog is dropped.
            timer->elapsed = std::min(timer->elapsed, timer->interval - kTimeEpsilon);
        } else {
            timer->elapsed = 0;
        }
        timer->useDelay = false;
        ++timer->calls;
        // With repeat 2 the counts 1 and 2 pass and the third call ends the timer, hence repeat +
        // 1 calls.
        if (timer->repeat != kRepeatForever && timer->calls > timer->repeat) {
            timer->removed = true;
            timer->callback = nullptr;
        }
    }
    --updating_;
    compact();
}

void Scheduler::unscheduleEverything()
{
    for (const auto& timer : timers_) {
        timer->removed = true;
        timer->callback = nullptr;
    }
    compact();
}

std::size_t Scheduler::scheduleCount() const
{
    // Counts live timers instead of taking the list size, which during an update can include
    // removed ones.
    auto live = [](const auto& t) { return !t->removed; };
    return std::size_t(std::count_if(timers_.begin(), timers_.end(), live));
}

void Scheduler::compact()
{
    if (updating_ == 0) {
        std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
    }
}

} // namespace engine
