// The townsfolk that make up the town's crowd while a server is young: stand-ins whose cards a tap on their figures
// asks for, as it does a role's.
#pragma once

#include <cstdint>
#include <optional>

#include "game/protocol/legion.h"
#include "server/core/rules.h"

namespace server::Townsfolk {

// The card of the townsperson with that id, or none when the id is not one of theirs.
std::optional<Packets::GCPlayerMessage> card(Context& context, std::int64_t id);

}  // namespace server::Townsfolk
