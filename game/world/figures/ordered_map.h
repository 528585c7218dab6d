// A dictionary keyed by id that is walked in the order its keys were first added, as the fight's registries are.
#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace world {

template <class Key, class Value>
class OrderedMap {
public:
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
        if (added) order_.push_back(key);
        return it->second;
    }
    void erase(const Key& key) {
        if (index_.erase(key) == 0) return;
        order_.erase(std::find(order_.begin(), order_.end(), key));
    }
    void clear() {
        index_.clear();
        order_.clear();
    }
    // Keys in insertion order; a copy, so that the walk survives changes made while walking it.
    std::vector<Key> keys() const { return order_; }
    const std::vector<Key>& order() const { return order_; }
    const Key* firstKey() const { return order_.empty() ? nullptr : &order_.front(); }
    template <class Each>
    void forEach(Each each) {
        for (const Key& key : order_) each(key, index_.at(key));
    }
    template <class Each>
    void forEach(Each each) const {
        for (const Key& key : order_) each(key, index_.at(key));
    }

private:
    std::map<Key, Value> index_;
    std::vector<Key> order_;
};

}  // namespace world
