#include "game/app/world_wiring.h"

#include <algorithm>

#include "game/handlers/handler.h"
#include "game/world/combat/fight_manager.h"

namespace WorldWiring {

bool reviveFollower(int unitId, int unitType, int followerId, int hp, int mp) {
    world::FightManager& fight = world::FightManager::getInstance();
    world::BaseSprite* unit = fight.getTageSprite(unitId, unitType);
    world::BaseSprite* team = unit ? unit->getHoster() : nullptr;
    if (!team) return false;
    world::BaseSprite* member = team->memberById(followerId);
    if (!member) {
        // A fallen hero has left its team's lists; the fight still holds its figure.
        world::Follower* fallen = fight.getCurrentFollower(followerId);
        // A hero the unit does not hold is passed over; the unit's other heroes still come back.
        if (!fallen || fallen->getHoster() != team) return true;
        team->addFollwerForId(fallen, world::kMember, fallen->getPositionId(), -1);
        member = fallen;
    }
    if (member->IsDeath()) {
        team->reviveFollower(followerId);
        member->deathEnded = false;
        member->setState(world::kStanding);
        member->setDirection(world::kDown);
    }
    member->setHp(std::clamp(hp, 1, std::max(1, member->getTotalHp())));
    member->setMp(std::clamp(mp, 0, std::max(0, member->getTotalMp())));
    return true;
}

void install() {
    Handlers::worldHooks().reviveFollower = reviveFollower;
}

}  // namespace WorldWiring
