/*
 * Implements reference-counted text, integer, array and dictionary values, each made auto-released
 * by its create(), so a caller that wants to keep one must hold its own reference. Containers hold
 * their values through RefPtr and hand out plain pointers that they still own. The dictionary
 * keeps its entries in a list in insertion order and adds an index of list positions once it
 * reaches kIndexFrom entries. find(), append() and erase() keep the list and the index in step,
 * and the changes of single keys go through them.
 */
#include "platform/base/ValueArray.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueInt.h"
#include "platform/base/ValueString.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace engine {

ValueString* ValueString::create(std::string text)
{
    return makeAutoreleased<ValueString>(std::move(text));
}

int ValueString::intValue() const
{
    // strtoll, not atoi: a number too large for int is clamped instead of being undefined.
    const long long value = std::strtoll(text_.c_str(), nullptr, 10);
    // With a 32-bit int, "3000000000" parses as 3000000000 and comes back as 2147483647.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float ValueString::floatValue() const
{
    return static_cast<float>(std::atof(text_.c_str()));
}

bool ValueString::isEqual(const Ref* other) const
{
    // The cast gives null both for a null argument and for another kind of value, so either
    // compares as unequal.
    const auto* text = dynamic_cast<const ValueString*>(other);
    return text && text->text_ == text_;
}

ValueInt* ValueInt::create(int value)
{
    return makeAutoreleased<ValueInt>(value);
}

ValueArray* ValueArray::create()
{
    return makeAutoreleased<ValueArray>();
}

Ref* ValueArray::objectAtIndex(std::size_t index) const
{
    return index < items_.size() ? items_[index].get() : nullptr;
}

void ValueArray::addObject(Ref* object)
{
    items_.emplace_back(object);
}

void ValueArray::insertObject(Ref* object, std::size_t index)
{
    // An index past the end appends: inserting at 9 into three items puts the object at index 3.
    if (index > items_.size()) {
        index = items_.size();
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Ref>(object));
}

void ValueArray::removeObjectAtIndex(std::size_t index)
{
    if (index < items_.size()) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

ValueDict* ValueDict::create()
{
    return makeAutoreleased<ValueDict>();
}

ValueDict::Position ValueDict::find(std::string_view key) const
{
    // An empty index means the dictionary is still small, so the list is scanned. Once built, the
    // index stays in use even if erasing brings the count back below kIndexFrom.
    if (!index_.empty()) {
        const auto found = index_.find(key);
        return found == index_.end() ? entries_.end() : found->second;
    }
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->key == key) {
            return entry;
        }
    }
    return entries_.end();
}

// The key must not be present yet: nothing here checks for a duplicate, so callers run find()
// first.
void ValueDict::append(std::string key, RefPtr<Ref> value)
{
    entries_.push_back(Entry{std::move(key), std::move(value)});
    if (!index_.empty()) {
        index_.emplace(entries_.back().key, std::prev(entries_.end()));
    } else if (entries_.size() >= kIndexFrom) {
        // The entry just added reached the threshold, so the whole list is indexed at once. List
        // positions stay valid while other entries come and go, which lets the index store them.
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            index_.emplace(entry->key, entry);
        }
    }
}

void ValueDict::erase(Position position)
{
    // The index goes first, because the key it is looked up by lives in the list entry freed
    // below.
    if (!index_.empty()) {
        index_.erase(position->key);
    }
    entries_.erase(position);
}

Ref* ValueDict::objectForKey(const std::string& key) const
{
    const Position found = find(key);
    return found == entries_.end() ? nullptr : found->value.get();
}

ValueString* ValueDict::stringForKey(const std::string& key) const
{
    return objectForKeyAs<ValueString>(key);
}

ValueDict* ValueDict::dictForKey(const std::string& key) const
{
    return objectForKeyAs<ValueDict>(key);
}

void ValueDict::setObject(Ref* object, const std::string& key)
{
    setObject(object, std::string(key));
}

void ValueDict::setObject(Ref* object, std::string&& key)
{
    const Position found = find(key);
    if (found == entries_.end()) {
        append(std::move(key), RefPtr<Ref>(object));
        return;
    }
    // Setting the object already held changes nothing, so the key keeps its place in the order.
    if (found->value.get() == object) {
        return;
    }
    // Keep the new value alive before the old entry (which may hold the last reference to
    // something the new value points into) goes away, and copy the key first: it may live in
    // what the erase frees (setObject(value, entry.key), or a key held by the old value).
    RefPtr<Ref> keep(object);
    std::string name = std::move(key);
    // Replacing a value moves its key to the end: with keys a, b, c, a new value for a gives b, c,
    // a in allKeys().
    erase(found);
    append(std::move(name), std::move(keep));
}

void ValueDict::removeObjectForKey(const std::string& key)
{
    const Position found = find(key);
    if (found != entries_.end()) {
        erase(found);
    }
}

void ValueDict::removeAllObjects()
{
    // The index holds positions in the list, so it must be empty before the entries leave.
    index_.clear();
    // Swap out first: a value's destructor may reach back into this dictionary.
    std::list<Entry> gone;
    gone.swap(entries_);
}

std::vector<std::string> ValueDict::allKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        keys.push_back(entry.key);
    }
    return keys;
}

} // namespace engine
