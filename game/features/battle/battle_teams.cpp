/*
 * Answers the HUD's questions about battle teams from two sources: the running scene's population,
 * which knows the own team, and the FightManager singleton, which holds the followers and the
 * fight's teams. Own-team lookups depend on a flag local to this code, so until setFielded(true)
 * is called ownTeam gives null, isOwnTeam false and openBoxes an empty list. heroesOf is the base
 * of the slot and fallen queries, so a change to its filter reaches both.
 */
#include "game/features/battle/battle_teams.h"

#include <algorithm>

#include "game/scenes/game_scene.h"
#include "game/world/figures/general_monster.h"

namespace BattleTeams {
namespace {

constexpr int kBoxKind = 4;  // a monster team that is a treasure box: it does not fight, it is opened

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
        // Finding a follower by id is not enough: one whose hoster is another team is left out
        // too.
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
    // Members already removed come first, then the dead ones the fight still holds. The find keeps
    // an id known to both from being listed twice: with 7 removed, and 7 and 9 dead but held, the
    // result is 7, 9.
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

std::vector<int> openBoxes() {
    std::vector<int> opened;
    world::MyPlayer* own = ownTeam();
    if (!own || !own->alive()) return opened;
    world::FightManager& fight = world::FightManager::getInstance();
    // A copy: opening a box may change the fight's teams.
    const std::vector<world::BaseSprite*> teams = fight.teams();
    for (world::BaseSprite* team : teams) {
        const auto* box = dynamic_cast<const world::GeneralMonster*>(team);
        // The cast gives null for a team that is not a GeneralMonster, and a box that is no longer
        // alive is not reported again.
        if (!box || box->getMonsterType() != kBoxKind || !box->alive()) continue;
        fight.LinedUpWalkFollower(*own, box->position, -1);
        for (world::BaseSprite* member : team->members())
            if (!member->IsDeath()) member->setDeath();
        opened.push_back(box->getID());
    }
    return opened;
}

}  // namespace BattleTeams
