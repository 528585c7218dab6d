// What the instance panels share: the enemy teams and reward goods an instance shows.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/tables/db_manager.h"

namespace InstanceLists {

// The instance's row, empty for an id of 0 or one the database lacks; its reward row, empty without one.
T_INSTANCE instanceRow(int instanceId);
T_GAMEREWARD rewardOf(const T_INSTANCE& instance);
// The fighting teams of the instance's first scene, in the scene's order; teams that only stand about are left out.
std::vector<int> enemyTeams(const T_INSTANCE& instance);
// The ids of a goods list ("id#count" or plain ids, "," between), ascending, each once.
std::vector<int> goodsIds(const std::string& list);
// (id, count) pairs of a goods list, "id#count" entries separated by ","; an entry without both parts is skipped.
std::vector<std::pair<int, int>> goodsWithCounts(const std::string& list);

}  // namespace InstanceLists
