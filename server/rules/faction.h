// What the camp-war rules offer the test controls.
#pragma once

#include <cstdint>

#include "server/core/rules.h"

namespace server::Faction {

// Opens the war that is being called: it began `secondsAgo` ago. False when the current war is already fought.
bool openWarNow(Context& context, std::int64_t secondsAgo);

// A role's camp war figures: the wars it fought, those its camp won, and the badges they paid.
struct Record {
    std::int32_t wars = 0, wins = 0, badges = 0;
};
Record record(Context& context, std::int64_t role);

}  // namespace server::Faction
