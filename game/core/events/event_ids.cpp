#include "game/core/events/event_ids.h"

#include <array>

namespace Events {

namespace {

constexpr int kLastId = 506;

constexpr std::array<std::string_view, kLastId + 1> makeNames() {
    std::array<std::string_view, kLastId + 1> names{};
#define BRENMOOR_EVENT_NAME(name, id) names[id] = #name;
    BRENMOOR_CALLBACK_EVENTS(BRENMOOR_EVENT_NAME)
#undef BRENMOOR_EVENT_NAME
    return names;
}

constexpr auto kNames = makeNames();

}  // namespace

std::string_view callbackEventName(int id) {
    return id >= 0 && id <= kLastId ? kNames[id] : std::string_view{};
}

}  // namespace Events
