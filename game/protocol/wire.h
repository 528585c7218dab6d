// Field lists to bytes and back: the one encoder of every message, record and list, in either direction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/protocol/net_io.h"

namespace Wire {

// Codec<T> says how a field type is written, read and sized. Every type of a field list has one.
template <class T>
struct Codec;

// A record lists its fields once: static auto fields(auto& m) { return std::tie(m.a, m.b); }
template <class T>
concept Record = requires(T& m) {
    T::fields(m);
};

template <class T>
concept Scalar = std::is_same_v<T, bool> || std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t> ||
    std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
    std::is_same_v<T, double>;

template <class T>
void write(const T& value, CNetIO& stream) {
    Codec<T>::write(stream, value);
}

// False when the read ran past the end of the bytes.
template <class T>
bool read(CNetIO& stream, T& value) {
    Codec<T>::read(stream, value);
    return !stream.failed();
}

// Bytes that the value occupies on the wire.
template <class T>
std::size_t size(const T& value) {
    return Codec<T>::size(value);
}

template <Scalar T>
struct Codec<T> {
    static void write(CNetIO& stream, T value) { stream << value; }
    static void read(CNetIO& stream, T& value) { stream >> value; }
    static std::size_t size(T) { return sizeof(T); }
};

// Written up to its first zero byte. A received text that holds a zero byte no longer matches its size.
template <>
struct Codec<std::string> {
    static void write(CNetIO& stream, const std::string& value) { stream << value; }
    static void read(CNetIO& stream, std::string& value) { stream >> value; }
    static std::size_t size(const std::string& value) {
        auto zero = value.find('\0');
        return 2 + (zero == std::string::npos ? value.size() : zero);
    }
};

template <Record T>
struct Codec<T> {
    static void write(CNetIO& stream, const T& value) {
        std::apply([&](const auto&... field) { (Wire::write(field, stream), ...); }, T::fields(value));
    }
    static void read(CNetIO& stream, T& value) {
        // Stops at the first field past the end, so a cut-short list leaves the rest untouched.
        auto one = [&](auto& field) {
            if (!stream.failed()) Codec<std::decay_t<decltype(field)>>::read(stream, field);
        };
        std::apply([&](auto&... field) { (one(field), ...); }, T::fields(value));
    }
    static std::size_t size(const T& value) {
        return std::apply([](const auto&... field) { return (std::size_t{0} + ... + Wire::size(field)); },
                          T::fields(value));
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void write(CNetIO& stream, const std::array<T, N>& value) {
        for (const auto& element : value) Wire::write(element, stream);
    }
    static void read(CNetIO& stream, std::array<T, N>& value) {
        for (auto& element : value) {
            if (stream.failed()) return;
            Codec<T>::read(stream, element);
        }
    }
    static std::size_t size(const std::array<T, N>& value) {
        std::size_t total = 0;
        for (const auto& element : value) total += Wire::size(element);
        return total;
    }
};

// Reads up to `count` elements into `out`, stopping at the first one that runs past the body, or at one that reads
// no bytes at all. Nothing is reserved: the count comes from the wire and is checked only by the bytes that follow.
template <class T>
void readElements(CNetIO& stream, std::int64_t count, std::vector<T>& out, std::size_t keep, std::size_t& skipped) {
    for (std::int64_t i = 0; i < count; ++i) {
        auto before = stream.consumed();
        T element{};
        Codec<T>::read(stream, element);
        if (stream.failed()) return;
        if (out.size() < keep) {
            out.push_back(std::move(element));
        } else {
            skipped += stream.consumed() - before;
        }
        if (stream.consumed() == before) return;
    }
}

// A list preceded by its count, of the given width. A negative count reads no element.
template <class Count, class T>
struct List : std::vector<T> {
    using std::vector<T>::vector;
    using Element = T;

    // How many elements the count can carry; a longer list is written cut to that.
    static constexpr std::size_t kMaxCount = static_cast<std::size_t>(std::numeric_limits<Count>::max());
    std::size_t written() const { return std::min(this->size(), kMaxCount); }
};

template <class Count, class T>
struct Codec<List<Count, T>> {
    static void write(CNetIO& stream, const List<Count, T>& value) {
        auto count = value.written();
        Wire::write(static_cast<Count>(count), stream);
        for (std::size_t i = 0; i < count; ++i) Wire::write(value[i], stream);
    }
    static void read(CNetIO& stream, List<Count, T>& value) {
        value.clear();
        Count count{};
        Codec<Count>::read(stream, count);
        std::size_t skipped = 0;
        readElements(stream, static_cast<std::int64_t>(count), value, std::numeric_limits<std::size_t>::max(), skipped);
    }
    static std::size_t size(const List<Count, T>& value) {
        std::size_t total = sizeof(Count);
        for (std::size_t i = 0; i < value.written(); ++i) total += Wire::size(value[i]);
        return total;
    }
};

// A counted list of which only the first N elements are kept; the rest are read, and still count in the size, so that
// a longer list is accepted instead of dropped.
template <class Count, class T, std::size_t N>
struct Capped : std::vector<T> {
    using std::vector<T>::vector;
    using Element = T;
    static constexpr std::size_t kKeep = N;
    // Bytes of the elements read past the first N.
    std::size_t skippedBytes = 0;
    std::size_t written() const { return std::min(this->size(), N); }
};

template <class Count, class T, std::size_t N>
struct Codec<Capped<Count, T, N>> {
    static void write(CNetIO& stream, const Capped<Count, T, N>& value) {
        auto count = value.written();
        Wire::write(static_cast<Count>(count), stream);
        for (std::size_t i = 0; i < count; ++i) Wire::write(value[i], stream);
    }
    static void read(CNetIO& stream, Capped<Count, T, N>& value) {
        value.clear();
        value.skippedBytes = 0;
        Count count{};
        Codec<Count>::read(stream, count);
        readElements(stream, static_cast<std::int64_t>(count), value, N, value.skippedBytes);
    }
    static std::size_t size(const Capped<Count, T, N>& value) {
        std::size_t total = sizeof(Count) + value.skippedBytes;
        for (std::size_t i = 0; i < value.written(); ++i) total += Wire::size(value[i]);
        return total;
    }
};

// Two lists whose counts both come before either list.
template <class Count, class A, class B>
struct ListPair {
    std::vector<A> first;
    std::vector<B> second;
    bool operator==(const ListPair&) const = default;
};

template <class Count, class A, class B>
struct Codec<ListPair<Count, A, B>> {
    static constexpr std::size_t kMax = static_cast<std::size_t>(std::numeric_limits<Count>::max());
    static void write(CNetIO& stream, const ListPair<Count, A, B>& value) {
        auto a = std::min(value.first.size(), kMax);
        auto b = std::min(value.second.size(), kMax);
        Wire::write(static_cast<Count>(a), stream);
        Wire::write(static_cast<Count>(b), stream);
        for (std::size_t i = 0; i < a; ++i) Wire::write(value.first[i], stream);
        for (std::size_t i = 0; i < b; ++i) Wire::write(value.second[i], stream);
    }
    static void read(CNetIO& stream, ListPair<Count, A, B>& value) {
        value.first.clear();
        value.second.clear();
        Count a{}, b{};
        Codec<Count>::read(stream, a);
        Codec<Count>::read(stream, b);
        std::size_t skipped = 0;
        constexpr auto all = std::numeric_limits<std::size_t>::max();
        readElements(stream, static_cast<std::int64_t>(a), value.first, all, skipped);
        if (!stream.failed()) readElements(stream, static_cast<std::int64_t>(b), value.second, all, skipped);
    }
    static std::size_t size(const ListPair<Count, A, B>& value) {
        std::size_t total = 2 * sizeof(Count);
        for (std::size_t i = 0; i < std::min(value.first.size(), kMax); ++i) total += Wire::size(value.first[i]);
        for (std::size_t i = 0; i < std::min(value.second.size(), kMax); ++i) total += Wire::size(value.second[i]);
        return total;
    }
};

// A show-message record: ShowMsg id (-1 for none), then its argument strings behind a one-byte count.
struct InterUTF {
    std::int32_t id = -1;
    List<std::uint8_t, std::string> arguments;
    static auto fields(auto& m) { return std::tie(m.id, m.arguments); }
};

// Ten bytes in four groups, where bytes 1-2, 5-6 and 8-9 follow only when the byte before them is not zero.
struct ZBMsg {
    std::array<std::uint8_t, 10> bytes{};
};

template <>
struct Codec<ZBMsg> {
    static constexpr std::array<std::size_t, 4> kLeads{0, 3, 4, 7};
    static constexpr std::array<std::size_t, 4> kTails{2, 0, 2, 2};
    static void write(CNetIO& stream, const ZBMsg& value) {
        for (std::size_t group = 0; group < 4; ++group) {
            auto lead = kLeads[group];
            stream << value.bytes[lead];
            if (value.bytes[lead] != 0)
                for (std::size_t i = 1; i <= kTails[group]; ++i) stream << value.bytes[lead + i];
        }
    }
    static void read(CNetIO& stream, ZBMsg& value) {
        value.bytes.fill(0);
        for (std::size_t group = 0; group < 4; ++group) {
            auto lead = kLeads[group];
            stream >> value.bytes[lead];
            if (value.bytes[lead] != 0)
                for (std::size_t i = 1; i <= kTails[group]; ++i) stream >> value.bytes[lead + i];
        }
    }
    static std::size_t size(const ZBMsg& value) {
        std::size_t total = 0;
        for (std::size_t group = 0; group < 4; ++group) total += 1 + (value.bytes[kLeads[group]] ? kTails[group] : 0);
        return total;
    }
};

// Reads a whole body into the value: true only when every field was there and no byte is left over.
template <class T>
bool decode(std::span<const std::uint8_t> body, T& value) {
    SocketInputStream stream(body.data(), body.size());
    return read(stream, value) && stream.remaining() == 0 && size(value) == body.size();
}

// The value's fields alone, without frame length or id.
template <class T>
std::vector<std::uint8_t> encode(const T& value) {
    CNetIO stream(true);
    write(value, stream);
    auto frame = stream.data()->frame();
    return {frame.begin() + NetData::kPrefix, frame.end()};
}

}  // namespace Wire
