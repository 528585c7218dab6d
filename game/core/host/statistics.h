// The analytics reporter: it turns the analytics events into calls of the host's analytics methods.
#pragma once

#include "engine/base/object.h"
#include "game/core/events/event_system.h"

class Statistics : public engine::Object {
public:
    // Subscribes to events 402-409, 411 and 412; 410 is never delivered.
    bool init();
    ~Statistics() override;

    Events::EVENT_EXE onEvent(Events::EventInfo& info);
};
