// Raising an event and reading what it carries by name: a payload struct names its event and lists each of its
// fields beside the slot of the parameter block that carries it, and one adapter moves and checks them.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"
#include "game/core/events/event_system.h"

namespace Events {

// A payload is a struct such as
//
//     struct InstanceJoined {
//         static constexpr CallbackEventID id = CE_INSTANCE_JOINED;
//         int instanceId = 0;
//         static auto slots(auto& payload, auto& block) { return std::tie(payload.instanceId, block.i0); }
//     };
//
// `slots` pairs each field with its slot, field first. A field is an integer, a bool or an enum (an integer slot), a
// float, a text (`const char*`), a received message, a pointer to an object (an object slot, checked by type on
// reading; a field of type `Optional<T>` may be null) or a pointer to a plain value, boxed for the dispatch.
template <class P>
concept Payload = requires(P& payload, EVENTPARAM& block) {
    { P::id } -> std::convertible_to<CallbackEventID>;
    P::slots(payload, block);
};

// An object field that the raiser may leave null.
template <class T>
struct Optional {
    T* object = nullptr;
    T* operator->() const { return object; }
    explicit operator bool() const { return object != nullptr; }
};

namespace payload_detail {

// Why a slot could not be read; empty when it could.
using Problem = const char*;

template <class T>
constexpr bool isObject = std::is_base_of_v<engine::Object, std::remove_const_t<T>>;

template <class Field, class Slot>
void put(Slot& slot, const Field& field) {
    if constexpr (std::is_pointer_v<Field> && std::is_same_v<Slot, engine::Object*>) {
        using T = std::remove_pointer_t<Field>;
        if constexpr (isObject<T>)
            slot = const_cast<std::remove_const_t<T>*>(field);
        else
            slot = field ? engine::box(std::remove_const_t<T>(*field)) : nullptr;
    } else if constexpr (requires { field.object; }) {
        put(slot, field.object);
    } else {
        slot = static_cast<Slot>(field);
    }
}

template <class Field, class Slot>
Problem take(Field& field, Slot slot) {
    if constexpr (std::is_pointer_v<Field> && std::is_same_v<Slot, engine::Object*>) {
        using T = std::remove_const_t<std::remove_pointer_t<Field>>;
        if (!slot) return "without its object";
        if constexpr (isObject<T>)
            field = dynamic_cast<T*>(slot);
        else
            field = engine::unbox<T>(slot);
        return field ? nullptr : "with an object of another type";
    } else if constexpr (requires { field.object; }) {
        if (!slot) return nullptr;
        return take(field.object, slot);
    } else {
        field = static_cast<Field>(slot);
        return nullptr;
    }
}

template <class Tuple, std::size_t... Pair>
void packAll(Tuple slots, std::index_sequence<Pair...>) {
    (put(std::get<2 * Pair + 1>(slots), std::get<2 * Pair>(slots)), ...);
}

template <class Tuple, std::size_t... Pair>
Problem takeAll(Tuple slots, std::index_sequence<Pair...>) {
    Problem problem = nullptr;
    ((problem = problem ? problem : take(std::get<2 * Pair>(slots), std::get<2 * Pair + 1>(slots))), ...);
    return problem;
}

template <class Tuple>
constexpr auto pairs() {
    static_assert(std::tuple_size_v<Tuple> % 2 == 0, "slots pairs each field with its slot");
    return std::make_index_sequence<std::tuple_size_v<Tuple> / 2>();
}

// Reports an event whose block does not hold what its payload says.
void report(int id, const char* problem);

}  // namespace payload_detail

// The block that carries a payload.
template <Payload P>
EVENTPARAM pack(const P& payload) {
    EVENTPARAM block;
    auto slots = P::slots(payload, block);
    payload_detail::packAll(slots, payload_detail::pairs<decltype(slots)>());
    return block;
}

// The payload a block carries, or nothing when it carries none or a wrong object; the caller reports.
template <Payload P>
std::optional<P> unpack(const EVENTPARAM* block, const char** problem = nullptr) {
    if (!block) {
        if (problem) *problem = "without parameters";
        return std::nullopt;
    }
    P payload;
    auto slots = P::slots(payload, *block);
    const char* found = payload_detail::takeAll(slots, payload_detail::pairs<decltype(slots)>());
    if (problem) *problem = found;
    if (found) return std::nullopt;
    return payload;
}

// What an answering handler reads: the payload of the event it was given, or nothing, reported, when the raiser gave
// no block or a wrong object.
template <Payload P>
std::optional<P> payloadOf(const EventInfo& info) {
    const char* problem = nullptr;
    std::optional<P> payload = unpack<P>(info.param, &problem);
    if (!payload) payload_detail::report(info.id, problem);
    return payload;
}

// Raises an event without a payload; returns how many handlers took it.
inline int raise(CallbackEventID id) {
    return EventInterface::ExecuteCallbackEvent(id);
}

// Raises an event with the block given, slot by slot, for an event whose slots have no payload declared yet.
inline int raise(CallbackEventID id, EVENTPARAM block) {
    return EventInterface::ExecuteCallbackEvent(id, &block);
}

// Raises a payload's event; returns how many handlers took it.
template <Payload P>
int raise(const P& payload) {
    EVENTPARAM block = pack(payload);
    return EventInterface::ExecuteCallbackEvent(P::id, &block);
}

// Raises a query: its handler writes the answer into the payload's slots. The payload comes back as the handlers
// left it, or nothing when no handler took the query.
template <Payload P>
std::optional<P> ask(const P& query) {
    EVENTPARAM block = pack(query);
    if (EventInterface::ExecuteCallbackEvent(P::id, &block) == 0) return std::nullopt;
    return unpack<P>(&block);
}

// The handler's side of a query: writes the answer into the block the raiser gave.
template <Payload P>
void answer(EventInfo& info, const P& reply) {
    if (info.param) *info.param = pack(reply);
}

}  // namespace Events
