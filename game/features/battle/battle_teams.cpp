#include "game/features/battle/battle_teams.h"

#include <algorithm>

#include "game/scenes/game_scene.h"

namespace BattleTeams {
namespace {

bool& fielded() {
    static bool state = false;
    return state;
}

scenes::WorldPopulation* population() {
    scenes::GameScene* scene = scenes::GameScene::running();
    return scene ? scene->population() : nullptr;
}

}  // namespace

void setFielded(bool on) {
    fielded() = on;
}

world::MyPlayer* ownTeam() {
    scenes::WorldPopulation* world = fielded() ? population() : nullptr;
    return world ? world->ownTeam() : nullptr;
}

bool isOwnTeam(int teamId) {
    const world::MyPlayer* team = ownTeam();
    return team && team->getID() == teamId;
}

std::vector<world::BaseSprite*> heroesOf(const world::BaseSprite* team) {
    std::vector<world::BaseSprite*> heroes;
    if (!team) return heroes;
    const world::FightManager& fight = world::FightManager::getInstance();
    for (int id : team->getFollwerIDs()) {
        if (world::BaseSprite* member = fight.getCurrentFollower(id); member && member->getHoster() == team)
            heroes.push_back(member);
    }
    return heroes;
}

world::BaseSprite* heroAtSlot(const world::BaseSprite* team, int slot) {
    for (world::BaseSprite* member : heroesOf(team))
        if (member->getPositionId() == slot) return member;
    return nullptr;
}

std::vector<int> fallenOf(const world::BaseSprite* team) {
    std::vector<int> ids;
    if (!team) return ids;
    ids = team->removedMembers();
    for (const world::BaseSprite* member : heroesOf(team)) {
        if (member->IsDeath() && std::find(ids.begin(), ids.end(), member->getID()) == ids.end())
            ids.push_back(member->getID());
    }
    return ids;
}

int monsterTeamOf(int teamId) {
    return scenes::WorldPopulation::monsterTeamOf(teamId);
}

int activeSkillOf(world::BaseSprite& member) {
    for (int id : member.initiativeSkills().keys())
        if (id != world::kOrdinaryAttack) return id;
    return 0;
}

}  // namespace BattleTeams
