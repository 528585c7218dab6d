#include "game/app/world_wiring.h"

#include <algorithm>

#include "game/handlers/handler.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/combat/figure.h"

namespace WorldWiring {

bool reviveFollower(int unitId, int unitType, int followerId, int hp, int mp) {
    world::Fighter* unit = world::FightManager::getInstance().getTageSprite(unitId, unitType);
    if (!unit || !unit->team) return false;
    world::Team& team = *unit->team;
    world::Fighter* member = team.memberById(followerId);
    // A hero the unit does not hold is passed over; the unit's other heroes still come back.
    if (!member) return true;
    if (member->IsDeath()) {
        auto dead = std::find(team.deadIds.begin(), team.deadIds.end(), followerId);
        if (dead != team.deadIds.end()) team.deadIds.erase(dead);
        member->state = world::kStanding;
    }
    member->setHp(std::clamp(hp, 1, std::max(1, member->getTotalHp())));
    member->setMp(std::clamp(mp, 0, std::max(0, member->getTotalMp())));
    return true;
}

void install() {
    Handlers::worldHooks().reviveFollower = reviveFollower;
}

}  // namespace WorldWiring
