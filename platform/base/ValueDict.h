#pragma once
// ValueDict: a dictionary from text keys to reference-counted values that keeps insertion
// order. Setting a key to a different object moves the key to the end; setting the same object
// again changes nothing; removing then re-adding appends. Saved files keep this order, and
// some readers walk it (price order, the award pool), so it is part of the data format.
// Main thread only: reference counts are not atomic.
#include "platform/base/RefPtr.h"

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ValueString;

class ValueDict : public Ref {
public:
    struct Entry {
        std::string key;
        RefPtr<Ref> value;
    };

    static ValueDict* create(); // auto-released, empty

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    Ref* objectForKey(const std::string& key) const; // none when absent
    template <class T>
    T* objectForKeyAs(const std::string& key) const
    {
        return dynamic_cast<T*>(objectForKey(key));
    }
    ValueString* stringForKey(const std::string& key) const;
    ValueDict* dictForKey(const std::string& key) const;

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, std::string&& key); // the same, taking over the key's text
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    std::vector<std::string> allKeys() const; // in iteration order
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Position = std::list<Entry>::const_iterator;
    // Most dictionaries of the data files are small (a clothes entry, a dialogue line): for
    // them a scan beats hashing, so the index is built only once a dictionary grows this big.
    static constexpr std::size_t kIndexFrom = 9;

    Position find(std::string_view key) const; // entries_.end() when absent
    void append(std::string key, RefPtr<Ref> value);
    void erase(Position position);

    std::list<Entry> entries_;
    // Either empty or an entry for every key; the views point into the keys of entries_, which
    // a std::list never moves.
    std::unordered_map<std::string_view, Position> index_;
};

} // namespace engine
