/*
 * Looks up an instance's rows and turns their comma-separated text into id lists. The reward and
 * team lookups start from a row the caller holds; the two list parsers need only a string. No
 * state is kept between calls, and without a database manager the reward carries just its id and
 * the team list stays empty.
 */
#include "game/features/instances/instance_lists.h"

#include <set>

namespace InstanceLists {

namespace {
constexpr int kStandingTeamKinds[] = {5, 6};
}

T_INSTANCE instanceRow(int instanceId) {
    return DBManager::instanceRow(instanceId);
}

T_GAMEREWARD rewardOf(const T_INSTANCE& instance) {
    T_GAMEREWARD reward;
    reward.rewardId = instance.rewardId;
    if (DBManager* database = DBManager::getInstance(); database && reward.rewardId > 0) {
        database->queryGameReward(reward);
    }
    return reward;
}

std::vector<int> enemyTeams(const T_INSTANCE& instance) {
    DBManager* database = DBManager::getInstance();
    // Without a comma, find gives npos and substr takes the whole text; empty text parses to 0 and
    // ends below.
    const int firstScene = std::atoi(instance.scenes.substr(0, instance.scenes.find(',')).c_str());
    std::vector<int> teams;
    if (!database || firstScene <= 0) return teams;
    for (int teamId : database->querySceneMonsterForTeamId(firstScene)) {
        T_MONSTER_TEAM team;
        team.id = teamId;
        database->queryMonsterTeam(team);
        if (team.id <= 0 || std::ranges::find(kStandingTeamKinds, team.type) != std::end(kStandingTeamKinds)) continue;
        teams.push_back(teamId);
    }
    return teams;
}

std::vector<int> goodsIds(const std::string& list) {
    std::set<int> ids;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        // atoi stops at '#', so "5#2,5#1,3" yields 3 and 5.
        const int id = std::atoi(list.substr(at, comma - at).c_str());
        if (id > 0) ids.insert(id);
        at = comma + 1;
    }
    return {ids.begin(), ids.end()};
}

std::vector<std::pair<int, int>> goodsWithCounts(const std::string& list) {
    std::vector<std::pair<int, int>> goods;
    for (std::size_t at = 0; at < list.size();) {
        // Capping npos at the size lets the last entry end the loop.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string entry = list.substr(at, comma - at);
        const std::size_t hash = entry.find('#');
        if (hash != std::string::npos && hash > 0 && hash + 1 < entry.size()) {
            // "12#3" gives (12, 3); unlike goodsIds, zero ids and repeats stay.
            goods.emplace_back(std::atoi(entry.c_str()), std::atoi(entry.c_str() + hash + 1));
        }
        at = comma + 1;
    }
    return goods;
}

}  // namespace InstanceLists
