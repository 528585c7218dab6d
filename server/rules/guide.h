// The tutorial steps a role has done.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/protocol/tutorial.h"
#include "server/core/storage.h"

namespace server::Guide {

// The setting that holds the steps every new role starts with, as numbers split by spaces.
inline constexpr std::string_view kStartingStepsKey = "new_role_guides";

Packets::GCNoviceBootList doneList(Storage::Transaction& db, std::int64_t role);
// False, and nothing stored, for a step that is no step.
bool markDone(Storage::Transaction& db, std::int64_t role, std::int32_t guide);
std::vector<std::int32_t> startingSteps(Storage::Transaction& db);

}  // namespace server::Guide
