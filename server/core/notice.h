// The server's announcement: the notice that the login fetches from the gateway and that the town asks the game
// server for again. The operator may set its two texts; until then it reads a welcome.
#pragma once

#include <string>

#include "server/core/storage.h"

namespace server {

struct Notice {
    std::string title;
    std::string content;
};

Notice currentNotice(Storage::Transaction& db);

}  // namespace server
