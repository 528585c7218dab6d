// Records the raises of one callback event and the first integer of each.
#pragma once

#include <vector>

#include "game/core/events/event_system.h"

// Registers itself on construction and withdraws in the destructor, because the event system was
// given this object's address.
class EventListener : public engine::Object {
public:
    explicit EventListener(Events::CallbackEventID id) : id_(id) {
        Events::EventInterface::PushCallbackEvent(id, this, &EventListener::onEvent);
    }
    ~EventListener() override { Events::EventInterface::DelCallbackEventByObject(this); }

    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        // A raise without a parameter is stored as -1, so it still counts.
        values.push_back(info.param ? info.param->i0 : -1);
        // Runs after the value is stored, so check can read it.
        if (check) check();
        return Events::EVENT_EXE_DONE;
    }

    std::vector<int> values;
    std::function<void()> check;

private:
    Events::CallbackEventID id_;
};
