#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/Checked.h"

namespace base {

/// A hash map that iterates in the order of insertion. Entries keep their addresses until they are removed, and a
/// look-up never inserts.
template <class Key, class Value>
class OrderedMap {
    // Text keys are looked up, and indexed, by views into the entries.
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Append(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    bool Contains(KeyView key) const { return index_.contains(key); }
    Checked<Value> Find(KeyView key) { return Locate(key); }
    Checked<const Value> Find(KeyView key) const { return Locate(key); }
    /// Throws MissingError when the key is absent.
    Value& At(KeyView key) { return *Find(key); }
    const Value& At(KeyView key) const { return *Find(key); }
    Value ValueOr(KeyView key, Value fallback = {}) const {
        const Value* value = Locate(key);
        return value ? *value : fallback;
    }

    /// Adds the entry, or replaces the value of one that then keeps its place.
    Value& Set(KeyView key, Value value) {
        Value* held = Locate(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }
    /// Adds the entry unless the key is taken, and says whether it did.
    bool TryAdd(KeyView key, Value value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    /// The key's value, after adding a default one if it had none.
    Value& FindOrAdd(KeyView key) {
        Value* held = Locate(key);
        return held ? *held : Append(key, Value{});
    }
    bool Remove(KeyView key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const iterator entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return true;
    }
    void Clear() {
        index_.clear();
        entries_.clear();
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    Value* Locate(KeyView key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    Value& Append(KeyView key, Value value) {
        const iterator entry = entries_.emplace(entries_.end(), Key(key), std::move(value));
        index_.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<value_type> entries_;
    std::unordered_map<KeyView, iterator> index_;
};

}  // namespace base
