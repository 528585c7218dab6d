/*
 * Turns a failed payload read into an assertion message naming the event.
 */
#include "game/core/events/event_payload.h"

#include "game/core/diagnostics/assert.h"

namespace Events::payload_detail {

void report(int id, const char* problem) {
    const std::string name(callbackEventName(id));
    // A null problem is worded as a missing block.
    MY_ASSERT("pParam", "event %d (%s) %s", id, name.c_str(), problem ? problem : "without parameters");
}

}  // namespace Events::payload_detail
