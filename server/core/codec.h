// The protocol's field lists over the server's own streams. The server runs on threads of its own, and the client's
// streams keep their buffers in a pool that belongs to the rendering thread, so the server walks the same field lists
// here instead.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>

#include "game/protocol/activity.h"
#include "game/protocol/wire.h"
#include "server/core/wire.h"

namespace server::Codec {

// Left undefined, so that a type without a specialization fails to compile instead of going out in
// some default form. Each specialization supplies put and take, and the two must walk the same
// fields in the same order and widths.
template <class T>
struct Field;

// The argument's static type alone picks the wire form, which is why counts are cast to their
// Count type before they are passed.
template <class T>
void put(Writer& out, const T& value) {
    Field<T>::put(out, value);
}

template <class T>
void take(Reader& in, T& value) {
    Field<T>::take(in, value);
}

// Sizes other than 1, 2 and 4 fall through to 64 bits, where std::bit_cast refuses to compile
// unless the type really has 8 bytes.
template <std::size_t Bytes>
using Unsigned = std::conditional_t<
    Bytes == 1, std::uint8_t,
    std::conditional_t<Bytes == 2, std::uint16_t, std::conditional_t<Bytes == 4, std::uint32_t, std::uint64_t>>>;

// Numbers travel as their bit pattern, so floats and negative values come back exactly. An int16_t
// of -2 is handed over as 0xFFFE in 2 bytes, without sign extension.
template <Wire::Scalar T>
struct Field<T> {
    static void put(Writer& out, T value) {
        if constexpr (std::is_same_v<T, bool>) {
            out.bits(value ? 1 : 0, 1);
        } else {
            out.bits(std::bit_cast<Unsigned<sizeof(T)>>(value), sizeof(T));
        }
    }
    static void take(Reader& in, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            // A bool is written as 0 or 1, but whatever is not zero reads as true.
            value = in.bits(1) != 0;
        } else {
            value = std::bit_cast<T>(static_cast<Unsigned<sizeof(T)>>(in.bits(sizeof(T))));
        }
    }
};

// Written up to its first zero byte, as the client writes it.
template <>
struct Field<std::string> {
    static void put(Writer& out, const std::string& value) {
        // Without a zero byte find gives npos, and substr then keeps the whole text.
        out.str(std::string_view(value).substr(0, value.find('\0')));
    }
    static void take(Reader& in, std::string& value) { value = in.str(); }
};

// A record has no header of its own: its fields follow one another in the order T::fields lists
// them, so reordering that list changes the protocol. The calls name Codec:: because a plain put
// or take would find this struct's own member.
template <Wire::Record T>
struct Field<T> {
    static void put(Writer& out, const T& value) {
        std::apply([&](const auto&... field) { (Codec::put(out, field), ...); }, T::fields(value));
    }
    static void take(Reader& in, T& value) {
        // The fold runs left to right, and after the first failed read the remaining fields keep
        // the values they had.
        std::apply([&](auto&... field) { ((in.ok() ? Codec::take(in, field) : void()), ...); }, T::fields(value));
    }
};

// No count is written, since the length is part of the type; changing N shifts whatever follows on
// the wire.
template <class T, std::size_t N>
struct Field<std::array<T, N>> {
    static void put(Writer& out, const std::array<T, N>& value) {
        for (const auto& element : value) Codec::put(out, element);
    }
    static void take(Reader& in, std::array<T, N>& value) {
        for (auto& element : value) Codec::take(in, element);
    }
};

// Reads `count` elements, keeping the first `keep`; a negative count reads none, and an element that reads no bytes
// ends the list, so that a forged count cannot spin.
template <class T, class Out>
void elements(Reader& in, std::int64_t count, Out& out, std::size_t keep) {
    for (std::int64_t i = 0; i < count && in.ok(); ++i) {
        const std::size_t before = in.remaining();
        T element{};
        Codec::take(in, element);
        // An element cut short by the end of the data is dropped, not added half filled.
        if (!in.ok()) return;
        // Elements past the limit are still read, so that the reader ends up at the next field:
        // with a count of 5 and a keep of 3, five are consumed and three stored.
        if (out.size() < keep) out.push_back(std::move(element));
        if (in.remaining() == before) return;
    }
}

template <class Count, class T>
struct Field<Wire::List<Count, T>> {
    static void put(Writer& out, const Wire::List<Count, T>& value) {
        // One number serves as both the written count and the loop's bound, so the two cannot
        // disagree.
        const std::size_t count = value.written();
        Codec::put(out, static_cast<Count>(count));
        for (std::size_t i = 0; i < count; ++i) Codec::put(out, value[i]);
    }
    static void take(Reader& in, Wire::List<Count, T>& value) {
        value.clear();
        Count count{};
        Codec::take(in, count);
        // The largest size_t as the limit means that no element is dropped.
        elements<T>(in, static_cast<std::int64_t>(count), value, static_cast<std::size_t>(-1));
    }
};

// The same wire form as a List; only reading differs, as it keeps the first N elements and
// consumes the rest.
template <class Count, class T, std::size_t N>
struct Field<Wire::Capped<Count, T, N>> {
    static void put(Writer& out, const Wire::Capped<Count, T, N>& value) {
        const std::size_t count = value.written();
        Codec::put(out, static_cast<Count>(count));
        for (std::size_t i = 0; i < count; ++i) Codec::put(out, value[i]);
    }
    static void take(Reader& in, Wire::Capped<Count, T, N>& value) {
        value.clear();
        Count count{};
        Codec::take(in, count);
        elements<T>(in, static_cast<std::int64_t>(count), value, N);
    }
};

// Both counts stand before the first element of either list: sizes 2 and 1 go out as 2, 1, a0, a1,
// b0. Reading must therefore take both counts before it fills a list.
template <class Count, class A, class B>
struct Field<Wire::ListPair<Count, A, B>> {
    static void put(Writer& out, const Wire::ListPair<Count, A, B>& value) {
        Codec::put(out, static_cast<Count>(value.first.size()));
        Codec::put(out, static_cast<Count>(value.second.size()));
        for (const auto& element : value.first) Codec::put(out, element);
        for (const auto& element : value.second) Codec::put(out, element);
    }
    static void take(Reader& in, Wire::ListPair<Count, A, B>& value) {
        value.first.clear();
        value.second.clear();
        Count a{}, b{};
        Codec::take(in, a);
        Codec::take(in, b);
        elements<A>(in, static_cast<std::int64_t>(a), value.first, static_cast<std::size_t>(-1));
        elements<B>(in, static_cast<std::int64_t>(b), value.second, static_cast<std::size_t>(-1));
    }
};

// Four groups of bytes, each with a lead byte and a tail. A zero lead stands for the whole group
// and its tail is not sent, so a group with a tail of 3 takes 1 byte or 4.
template <>
struct Field<Wire::ZBMsg> {
    using Layout = Wire::Codec<Wire::ZBMsg>;
    static void put(Writer& out, const Wire::ZBMsg& value) {
        for (std::size_t group = 0; group < 4; ++group) {
            const std::size_t lead = Layout::kLeads[group];
            out.u8(value.bytes[lead]);
            if (value.bytes[lead] != 0) {
                for (std::size_t i = 1; i <= Layout::kTails[group]; ++i) out.u8(value.bytes[lead + i]);
            }
        }
    }
    static void take(Reader& in, Wire::ZBMsg& value) {
        // The tails of groups that were not sent must read as zero, even when the value held
        // something before.
        value.bytes.fill(0);
        for (std::size_t group = 0; group < 4; ++group) {
            const std::size_t lead = Layout::kLeads[group];
            value.bytes[lead] = in.u8();
            if (value.bytes[lead] != 0) {
                for (std::size_t i = 1; i <= Layout::kTails[group]; ++i) value.bytes[lead + i] = in.u8();
            }
        }
    }
};

// The carnival's days: a count, then for each day a count and, for the first seven days only, its records.
template <>
struct Field<Packets::CarnivalDays> {
    using Days = Packets::CarnivalDays;
    static void put(Writer& out, const Days& value) {
        out.i32(static_cast<std::int32_t>(value.days.size()));
        for (std::size_t day = 0; day < value.days.size(); ++day) {
            const bool kept = day < Days::kDays;
            // A later day still writes a count of 0, so that the number of counts matches the
            // number of days announced.
            out.i32(kept ? static_cast<std::int32_t>(value.days[day].size()) : 0);
            if (kept) {
                for (const auto& record : value.days[day]) Codec::put(out, record);
            }
        }
    }
    static void take(Reader& in, Days& value) {
        value.days.clear();
        value.laterDays = 0;
        const std::int32_t count = in.i32();
        for (std::int32_t day = 0; day < count && in.ok(); ++day) {
            const std::int32_t records = in.i32();
            // Only the count of a later day is on the wire, so it is read and no records are
            // looked for. Nine days give seven lists and a laterDays of 2.
            if (day >= static_cast<std::int32_t>(Days::kDays)) {
                ++value.laterDays;
                continue;
            }
            elements<Packets::ActivityReward>(in, records, value.days.emplace_back(), static_cast<std::size_t>(-1));
        }
    }
};

// A whole body into the value: false when a field is missing or bytes are left over.
template <class T>
bool decode(std::span<const std::uint8_t> body, T& value) {
    // On false the value may already be partly filled, so callers should use it only after true.
    Reader in(body);
    Codec::take(in, value);
    return in.ok() && in.atEnd();
}

template <class T>
Writer encode(const T& value) {
    Writer out;
    Codec::put(out, value);
    return out;
}

// A message's whole frame: length, id, fields.
template <class M>
Bytes frameOf(const M& message) {
    // The temporary writer lives until frame has returned, so its bytes stay valid during the
    // call.
    return frame(M::kId, encode(message).bytes());
}

}  // namespace server::Codec
