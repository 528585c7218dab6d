// A dictionary keyed by id that is walked in the order its keys were first added, as the fight's registries are.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace world {

template <class Key, class Value>
class OrderedMap {
public:
    OrderedMap() = default;
    // The walk order holds pointers into the index, so a copy rebuilds it.
    OrderedMap(const OrderedMap& other) { *this = other; }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this == &other) return *this;
        clear();
        other.forEach([this](const Key& key, const Value& value) { insert(key, value); });
        return *this;
    }

    bool contains(const Key& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }

    // The value of a key, or null.
    Value* find(const Key& key) {
        const auto it = index_.find(key);
        return it != index_.end() ? &it->second : nullptr;
    }
    const Value* find(const Key& key) const {
        const auto it = index_.find(key);
        return it != index_.end() ? &it->second : nullptr;
    }
    // A second insert of a key replaces its value and keeps its place.
    Value& insert(const Key& key, Value value) {
        auto [it, added] = index_.insert_or_assign(key, std::move(value));
        if (added) {
            order_.push_back(key);
            values_.push_back(&it->second);
        }
        return it->second;
    }
    void erase(const Key& key) {
        if (index_.erase(key) == 0) return;
        const auto at = std::find(order_.begin(), order_.end(), key) - order_.begin();
        order_.erase(order_.begin() + at);
        values_.erase(values_.begin() + at);
    }
    void clear() {
        index_.clear();
        order_.clear();
        values_.clear();
    }
    // Keys in insertion order; a copy, so that the walk survives changes made while walking it.
    std::vector<Key> keys() const { return order_; }
    const std::vector<Key>& order() const { return order_; }
    // The i-th value in insertion order.
    Value& valueAt(std::size_t i) { return *values_[i]; }
    const Key* firstKey() const { return order_.empty() ? nullptr : &order_.front(); }
    // Ask for the walk's list of values, then, once it is in, for the values themselves: for a caller that walks many
    // small maps and fetches ahead of its walk.
    [[gnu::always_inline]] void prefetchWalk() const { __builtin_prefetch(values_.data()); }
    // Ask for the map's own first bytes, the heads of its walk's two lists, which size() and valueAt() read.
    [[gnu::always_inline]] void prefetchLists() const {
        __builtin_prefetch(&order_);
        __builtin_prefetch(&values_);
    }
    // Only the head of its keys' list, which empty() reads; only the index, which find() reads.
    [[gnu::always_inline]] void prefetchKeys() const { __builtin_prefetch(&order_); }
    [[gnu::always_inline]] void prefetchIndex() const {
        __builtin_prefetch(&index_);
        __builtin_prefetch(reinterpret_cast<const char*>(&index_ + 1) - 1);
    }
    [[gnu::always_inline]] void prefetchValues() const {
        for (const Value* value : values_) __builtin_prefetch(value);
    }
    template <class Each>
    void forEach(Each each) {
        for (std::size_t i = 0; i < order_.size(); ++i) each(order_[i], *values_[i]);
    }
    template <class Each>
    void forEach(Each each) const {
        for (std::size_t i = 0; i < order_.size(); ++i) each(order_[i], static_cast<const Value&>(*values_[i]));
    }

private:
    // The walk's two lists first: a step that walks many small maps touches only their first bytes.
    std::vector<Key> order_;
    std::vector<Value*> values_;
    // Nodes of an unordered map keep their place when it grows, so the walk's pointers stay good.
    std::unordered_map<Key, Value> index_;
};

}  // namespace world
