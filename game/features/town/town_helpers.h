// What the town controller's source files share: the own player, texts and writing into views that may not be bound.
#pragma once

#include "game/core/events/event_payloads.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/view_helpers.h"

namespace Town {

using Events::raise;

using namespace Views;

// True when the player has reached `level`; otherwise says which level opens the feature.
inline bool opened(int level) {
    if (player()->getGrade() >= level) return true;
    UIShowMsg message(900525);
    message.type = 5;
    message << level << UIShowMsg::UISHOWMSG_SHOW;
    return false;
}

// A bar's fill as a share of its whole: an empty whole shows an empty bar.
inline float share(double part, double whole) {
    return Views::barScale(part, whole);
}

}  // namespace Town
