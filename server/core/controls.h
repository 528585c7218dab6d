// The test controls as lines of text, for the driver's `server` command: "drop [ROLE]", "down", "up",
// "withhold ID [COUNT]", "push ROLE|all ID [HEX]", "offer-update VERSION [PACKAGE]", "serve-file NAME FILE",
// "cut-download BYTES", "grant-levels ROLE N", "grant-goods ROLE GOODS COUNT", "guide-done ROLE STEP",
// "new-role-guides STEP...", "camp-war-open ROLE [SECONDS_AGO]", "arena-fights ROLE USED", "stamina ROLE AMOUNT",
// "clock SECONDS". A role is its id or its name, a message its id or its class name.
#pragma once

#include <string>
#include <string_view>

namespace server {

class Server;

struct ControlResult {
    bool ok = false;
    std::string text;  // what happened, or why nothing did
};

ControlResult runControl(Server& server, std::string_view line);

}  // namespace server
