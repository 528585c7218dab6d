// What the devotion, ranking, donation and upgrade rules share: a legion's purse and level, and its members as a
// list names them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/legion.h"
#include "server/core/rules.h"

namespace server::Legions {

struct Purse {
    std::int32_t grade = 1;
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
};

std::optional<Purse> purseOf(Context& context, std::int64_t legionId);
// Adds to the legion's gold and prosperity; prosperity also counts to the donation score of the legion and of the
// member who brought it.
void addFunds(Context& context, std::int64_t legionId, std::int64_t member, std::int64_t gold, std::int32_t prosperity);
// A member of the role's legion by id, as the legion's record names them; nothing for one outside it.
std::optional<Packets::LegionMember> memberIn(Context& context, std::int64_t legionId, std::int64_t member);

}  // namespace server::Legions
