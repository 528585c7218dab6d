// What the camp-war rules offer the test controls.
#pragma once

#include <cstdint>

#include "server/core/rules.h"

namespace server::Faction {

// Opens the war that is being called: it began `secondsAgo` ago. False when the current war is already fought.
bool openWarNow(Context& context, std::int64_t secondsAgo);

}  // namespace server::Faction
