// Typed values that cross the seam between the game and its host, and the method signatures that type them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine::Host {

using StringArray = std::vector<std::string>;

// The alternatives are in the order of Type, so that a value's index is its type.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, StringArray>;

enum class Type { Void, Boolean, Int, Long, Float, Double, String, StringArray };

inline Type typeOf(const Value& value) {
    return static_cast<Type>(value.index());
}

// A method signature in the host's notation: "(ILjava/lang/String;)V" takes an int and a string and returns nothing.
// Only the types above are understood; Z I J F D V, strings and arrays of strings.
struct Signature {
    std::vector<Type> parameters;
    Type result = Type::Void;

    static std::optional<Signature> parse(std::string_view text);
    bool accepts(std::span<const Value> arguments) const;
    bool operator==(const Signature&) const = default;
};

std::string_view typeName(Type type);

// The C++ type of each host type, and back.
template <class T>
constexpr Type typeFor() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<Plain>)
        return Type::Void;
    else if constexpr (std::is_same_v<Plain, bool>)
        return Type::Boolean;
    else if constexpr (std::is_same_v<Plain, std::int32_t>)
        return Type::Int;
    else if constexpr (std::is_same_v<Plain, std::int64_t>)
        return Type::Long;
    else if constexpr (std::is_same_v<Plain, float>)
        return Type::Float;
    else if constexpr (std::is_same_v<Plain, double>)
        return Type::Double;
    else if constexpr (std::is_same_v<Plain, std::string>)
        return Type::String;
    else if constexpr (std::is_same_v<Plain, StringArray>)
        return Type::StringArray;
    else
        static_assert(sizeof(T) == 0, "no host type for this C++ type");
}

// What a caller may pass: integers narrower than 64 bits go as Int, texts as String.
template <class T>
Value toValue(T&& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool>)
        return argument;
    else if constexpr (std::is_same_v<Plain, std::int64_t> || std::is_same_v<Plain, long long>)
        return static_cast<std::int64_t>(argument);
    else if constexpr (std::is_integral_v<Plain> && sizeof(Plain) <= 4)
        return static_cast<std::int32_t>(argument);
    else if constexpr (std::is_same_v<Plain, float> || std::is_same_v<Plain, double>)
        return argument;
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return std::string(std::string_view(argument));
    else if constexpr (std::is_same_v<Plain, StringArray>)
        return StringArray(std::forward<T>(argument));
    else
        static_assert(sizeof(T) == 0, "no host type for this argument");
}

// The parameter and result types of a callable with one operator(), or of a function pointer.
template <class F>
struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
    using Result = R;
    using Parameters = std::tuple<std::remove_cvref_t<A>...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (C::*)(A...) const> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Result = R;
    using Parameters = std::tuple<std::remove_cvref_t<A>...>;
};

template <class F>
Signature signatureOf() {
    using Traits = CallableTraits<F>;
    Signature signature;
    signature.result = typeFor<typename Traits::Result>();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (signature.parameters.push_back(typeFor<std::tuple_element_t<I, typename Traits::Parameters>>()), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<typename Traits::Parameters>>());
    return signature;
}

// Calls `f` with the arguments unpacked; they must match signatureOf<F>(). A void result becomes an empty Value.
template <class F>
Value invokeWith(F& f, std::span<const Value> arguments) {
    using Traits = CallableTraits<F>;
    return [&]<std::size_t... I>(std::index_sequence<I...>)->Value {
        if constexpr (std::is_void_v<typename Traits::Result>) {
            f(std::get<std::tuple_element_t<I, typename Traits::Parameters>>(arguments[I])...);
            return std::monostate{};
        } else {
            return Value(f(std::get<std::tuple_element_t<I, typename Traits::Parameters>>(arguments[I])...));
        }
    }
    (std::make_index_sequence<std::tuple_size_v<typename Traits::Parameters>>());
}

}  // namespace engine::Host
