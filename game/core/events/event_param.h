// The parameter block handed with an event: named, typed slots that keep the byte offsets the events are known by.
#pragma once

#include <cstdint>

#include "engine/base/object.h"

namespace Packets {
class Packet;
}

namespace Events {

// Each event says which slots it fills (see event_ids.h). A slot is named after its offset: i8 is the integer at
// byte 8, f120 the float at byte 120, obj180 the object at byte 180 and text196 the character data at byte 196.
// Pointers are borrowed: they stay valid for the length of the dispatch only.
struct EVENTPARAM {
    std::int32_t i0 = 0, i4 = 0, i8 = 0, i12 = 0, i16 = 0, i20 = 0, i24 = 0, i28 = 0, i32 = 0;
    std::int32_t i60 = 0;  // the tick value of the game event
    std::int32_t i64 = 0;
    float f120 = 0, f124 = 0, f128 = 0;
    Packets::Packet* packet180 = nullptr;  // the received message of a packet event
    engine::Object* obj180 = nullptr;      // a record or a boxed string
    engine::Object* obj184 = nullptr;
    engine::Object* obj188 = nullptr;
    engine::Object* obj192 = nullptr;
    engine::Object* obj196 = nullptr;
    engine::Object* obj200 = nullptr;
    const char* text180 = nullptr;
    const char* text184 = nullptr;
    const char* text192 = nullptr;
    const char* text196 = nullptr;
    const char* text200 = nullptr;

    EVENTPARAM() = default;
    explicit EVENTPARAM(engine::Object* object) : obj180(object) {}

    bool operator==(const EVENTPARAM&) const = default;
};

}  // namespace Events
