#pragma once
// Scheduler: timed calls by (target, key). A schedule calls every `interval` seconds (0: every
// frame), `repeat` n makes n + 1 calls (kRepeatForever: until unscheduled), and `delay` comes
// before the first call. Calls are counted from the frame after the one they were scheduled in;
// a call comes in the frame in which its time is reached, at most once a frame, with the time
// since the previous call (or since scheduling).
//
// Node targets are scheduled through Node::schedule(); they are paused when their node exits
// and resumed when it enters, and the node is kept alive during its call. Other targets (a
// `const void*` that only identifies the owner, like the data store's sweep) are never
// paused. Schedules added during an update first run in the next one; a schedule may
// unschedule itself, or anything else, from inside its call.
//
// One scheduler per process, driven by the director's frame. Main thread only.
#include "platform/base/WalkSafeList.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace engine {

class Node;

constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    static Scheduler& shared();

    // Non-node targets: never paused.
    void schedule(const void* target, Callback callback, const std::string& key, float interval = 0,
                  unsigned repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(const void* target, Callback callback, float delay, const std::string& key);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;

    // Node targets (Node::schedule and friends call these).
    void scheduleForNode(Node* node, Callback callback, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused);
    void pauseNode(const Node* node);
    void resumeNode(const Node* node);

    void update(float dt);
    void unscheduleEverything();       // the director's reset
    std::size_t scheduleCount() const; // live schedules, for tests

private:
    struct Timer : WalkSafeEntry {
        const void* target = nullptr;
        Node* node = nullptr; // set for node targets (not owned)
        std::string key;
        Callback callback;
        double interval = 0;
        unsigned repeat = kRepeatForever;
        double delay = 0;
        bool useDelay = false;
        bool paused = false;
        double elapsed = 0;   // towards the next call
        double sinceLast = 0; // handed to the call
        unsigned calls = 0;
        std::uint64_t generation = 0; // changes when the key is scheduled again
    };

    void add(const void* target, Node* node, Callback callback, const std::string& key, float interval,
             unsigned repeat, float delay, bool paused);
    Timer* find(const void* target, const std::string& key) const;
    // Takes the matching timers out and lets their calls go (what they hold may unschedule more).
    template <class Pred>
    void removeTimers(Pred pred);

    WalkSafeList<Timer> timers_; // in the order they were first scheduled
};

} // namespace engine
