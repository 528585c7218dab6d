// One function for each feature's rules; installRules calls them all.
#pragma once

#include "server/core/rules.h"

namespace server {

// Heartbeats, the connection check, login and reconnection.
void addLinkRules(Rules& rules);

}  // namespace server
