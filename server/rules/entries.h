// Daily entries: an instance with free times in its row may be fought (or swept) that many times a server day; the
// others have no limit.
#pragma once

#include <cstdint>

#include "game/data/tables/rows_world.h"
#include "server/core/rules.h"

namespace server::Entries {

inline constexpr std::uint8_t kUnlimited = 255;

// What is left today, or kUnlimited.
std::uint8_t left(Context& context, std::int64_t role, const T_INSTANCE& instance);
// Counts one entry of today.
void use(Context& context, std::int64_t role, const T_INSTANCE& instance);
// The schema of the counts.
void addSchema(Rules& rules);

}  // namespace server::Entries
