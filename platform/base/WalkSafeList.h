#pragma once
// WalkSafeList: a list that its owner walks while the calls made during the walk add and remove
// entries: the scheduler's timers, the running actions, the touch handlers and the observers of
// notifications.
// - An entry added during a walk is first reached by a walk that begins after it was added.
// - An entry removed during a walk is reached by no walk from then on, nested walks included;
//   it stays alive until the outermost walk ends, and is dropped then. Outside walks it is
//   dropped at once.
// - A walk reaches the entries in the list's order, each held by a shared pointer for the whole
//   walk, so that a call may remove the very entry it was made for.
// Entries derive from WalkSafeEntry, which carries the removed mark. Main thread only.
#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class WalkSafeEntry {
public:
    bool isRemoved() const { return removed_; }

private:
    template <class>
    friend class WalkSafeList;
    bool removed_ = false;
};

template <class T>
class WalkSafeList {
    static_assert(std::derived_from<T, WalkSafeEntry>, "a walk-safe list holds WalkSafeEntry kinds");

public:
    using Ptr = std::shared_ptr<T>;

    // One walk: the entries of the list when it began, each reached only if it is still in the
    // list when the walk comes to it. A walk may be gone through more than once.
    class Walk {
    public:
        class iterator {
        public:
            using Inner = typename std::vector<Ptr>::const_iterator;
            iterator(Inner at, Inner end) : at_(at), end_(end) { skipRemoved(); }
            T& operator*() const { return **at_; }
            T* operator->() const { return at_->get(); }
            iterator& operator++()
            {
                ++at_;
                skipRemoved();
                return *this;
            }
            bool operator==(const iterator& other) const { return at_ == other.at_; }

        private:
            void skipRemoved()
            {
                while (at_ != end_ && (*at_)->isRemoved()) {
                    ++at_;
                }
            }
            Inner at_;
            Inner end_;
        };

        explicit Walk(WalkSafeList& list) : list_(list), entries_(list.entries_) { ++list_.walks_; }
        ~Walk() { list_.endWalk(); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        iterator begin() const { return {entries_.begin(), entries_.end()}; }
        iterator end() const { return {entries_.end(), entries_.end()}; }

    private:
        WalkSafeList& list_;
        const std::vector<Ptr> entries_;
    };

    WalkSafeList() = default;
    WalkSafeList(const WalkSafeList&) = delete;
    WalkSafeList& operator=(const WalkSafeList&) = delete;

    Walk walk() { return Walk(*this); }
    bool isWalking() const { return walks_ > 0; }

    // Appends the entry; returns it as the list holds it.
    T& add(T entry) { return insertAt(entries_.end(), std::move(entry)); }
    // Inserts the entry before the first one it goes before (goesBefore(entry, other)), or last.
    template <class GoesBefore>
    T& insert(T entry, GoesBefore goesBefore)
    {
        const auto at = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Ptr& other) { return goesBefore(entry, *other); });
        return insertAt(at, std::move(entry));
    }

    // The first entry in the list that matches; none when no entry does.
    template <class Pred>
    T* find(Pred pred) const
    {
        for (const Ptr& entry : entries_) {
            if (!entry->removed_ && pred(std::as_const(*entry))) {
                return entry.get();
            }
        }
        return nullptr;
    }
    template <class Pred>
    std::size_t count(Pred pred) const
    {
        return std::size_t(std::count_if(entries_.begin(), entries_.end(), [&](const Ptr& entry) {
            return !entry->removed_ && pred(std::as_const(*entry));
        }));
    }
    std::size_t size() const
    {
        return count([](const T&) { return true; });
    }

    // Calls `fn` on every entry in the list, which it may change but not add to or remove from:
    // a walk of the list is the way to do that.
    template <class Fn>
    void forEach(Fn fn)
    {
        ++frozen_;
        for (const Ptr& entry : entries_) {
            if (!entry->removed_) {
                fn(*entry);
            }
        }
        --frozen_;
    }

    // Takes the entry out of the list.
    void remove(T& entry)
    {
        assert(frozen_ == 0 && "removed from a list while forEach goes through it");
        entry.removed_ = true;
        compact();
    }
    // Takes every matching entry out, then calls `removed` on each. The calls may add and remove
    // entries of the list: the entries they remove or add are not among those taken out here.
    template <class Pred, class Removed>
    void removeIf(Pred pred, Removed removed)
    {
        assert(frozen_ == 0 && "removed from a list while forEach goes through it");
        std::vector<Ptr> taken;
        for (const Ptr& entry : entries_) {
            if (!entry->removed_ && pred(std::as_const(*entry))) {
                entry->removed_ = true;
                taken.push_back(entry);
            }
        }
        if (taken.empty()) {
            return;
        }
        ++walks_; // no entry is dropped while the calls run
        for (const Ptr& entry : taken) {
            removed(*entry);
        }
        endWalk();
    }
    template <class Pred>
    void removeIf(Pred pred)
    {
        removeIf(pred, [](T&) {});
    }

private:
    T& insertAt(typename std::vector<Ptr>::iterator at, T entry)
    {
        assert(frozen_ == 0 && "added to a list while forEach goes through it");
        entry.removed_ = false;
        return **entries_.insert(at, std::make_shared<T>(std::move(entry)));
    }
    void endWalk()
    {
        --walks_;
        compact();
    }
    void compact()
    {
        if (walks_ == 0) {
            std::erase_if(entries_, [](const Ptr& entry) { return entry->removed_; });
        }
    }

    std::vector<Ptr> entries_;
    int walks_ = 0;  // walks under way, and removeIf's calls
    int frozen_ = 0; // forEach under way
};

} // namespace engine
