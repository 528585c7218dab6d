// The orders the model's lists are shown in.
#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

// Descending by key, by swapping: for each position, every later entry with a greater key than the one now there is
// swapped in. Not stable; the lists are shown in exactly this order.
template <class T, class Key>
void swapSortDescending(std::vector<T>& list, Key key) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (key(list[j]) > key(list[i])) std::swap(list[i], list[j]);
        }
    }
}

// Keeps the first of each value.
template <class T>
void removeRepeats(std::vector<T>& list) {
    std::set<T> seen;
    std::erase_if(list, [&](const T& value) { return !seen.insert(value).second; });
}
