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
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

float ValueString::floatValue() const
{
    return static_cast<float>(std::atof(text_.c_str()));
}

bool ValueString::isEqual(const Ref* other) const
{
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

Ref* ValueDict::objectForKey(const std::string& key) const
{
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : found->second->value.get();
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
    const auto found = index_.find(key);
    if (found == index_.end()) {
        entries_.push_back(Entry{key, RefPtr<Ref>(object)});
        index_[key] = std::prev(entries_.end());
        return;
    }
    if (found->second->value.get() == object) {
        return;
    }
    // Keep the new value alive before the old entry (which may hold the last reference to
    // something the new value points into) goes away, and copy the key first: it may live in
    // what the erase frees (setObject(value, entry.key), or a key held by the old value).
    RefPtr<Ref> keep(object);
    std::string name = key;
    entries_.erase(found->second);
    index_.erase(found);
    entries_.push_back(Entry{name, std::move(keep)});
    index_[std::move(name)] = std::prev(entries_.end());
}

void ValueDict::removeObjectForKey(const std::string& key)
{
    const auto found = index_.find(key);
    if (found != index_.end()) {
        entries_.erase(found->second);
        index_.erase(found);
    }
}

void ValueDict::removeAllObjects()
{
    index_.clear();
    entries_.clear();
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
