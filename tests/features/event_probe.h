// Keeps the parameter block of every event it hears, for the tests that subscribe it to the ids they watch.
#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_system.h"

class EventProbe : public engine::Object {
public:
    std::vector<Events::EVENTPARAM> seen;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        seen.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
};
