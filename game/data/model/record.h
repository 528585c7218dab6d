// How a record of the run-time model declares a stored value: its type, name and default, and the get/set pair that
// reads and writes it, in one line. Setters only store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

#define DATA_VALUE(Type, Name, Default) \
public:                                 \
    Type get##Name() const {            \
        return m##Name##_;              \
    }                                   \
    void set##Name(Type value) {        \
        m##Name##_ = std::move(value);  \
    }                                   \
                                        \
private:                                \
    Type m##Name##_ = Default;

using engine::Ref;
using engine::Vec2;

// The elements of an owning list, as they are handed to readers that only borrow them.
template <class T>
using RefList = std::vector<Ref<T>>;

// The entry at index, or null when the index is outside the list.
template <class T>
T* at(const RefList<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].get() : nullptr;
}

// The value at index, or the type's zero when the index is outside the list.
template <class T>
T valueAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : T{};
}
