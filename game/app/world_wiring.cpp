#include "game/app/world_wiring.h"

#include <algorithm>

#include "game/data/model/data_manager.h"
#include "game/handlers/handler.h"
#include "game/ui/screen/layout_animation.h"
#include "game/ui/widgets/link_router.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/map/game_map.h"

namespace WorldWiring {

bool reviveFollower(int unitId, int unitType, int followerId, int hp, int mp) {
    world::FightManager& fight = world::FightManager::getInstance();
    world::BaseSprite* unit = fight.getTageSprite(unitId, unitType);
    if (!unit || !unit->getHoster()) return false;
    world::BaseSprite& team = *unit->getHoster();
    // A fallen hero that has left the fight comes back through its team, which places it anew.
    world::BaseSprite* member = fight.findMember(followerId);
    if (!member || member->IsDeath()) team.reviveFollower(followerId, hp, mp, 1);
    member = fight.findMember(followerId);
    // A hero the unit does not hold is passed over; the unit's other heroes still come back.
    if (!member || member->getHoster() != &team) return true;
    member->setHp(std::clamp(hp, 1, std::max(1, member->getTotalHp())));
    member->setMp(std::clamp(mp, 0, std::max(0, member->getTotalMp())));
    return true;
}

void install() {
    Handlers::worldHooks().reviveFollower = reviveFollower;
    // A screen's bone animation is built afresh, outside the fight's pools.
    AnimationInterface::setBoneSource(
        [](int animationId) { return world::CBoneAnimatManager::getInstance().getBoneAnimat(animationId, false); });
    // A walk-to link of a rich text walks the own team through the map of the scene it stands in.
    CustomLabelLinkManage::setMapHooks({
        .currentScene = [] { return DataManager::getInstance()->currentSceneId; },
        .movePlayerTo = [](engine::Vec2 cell) { world::GameMap::getInstance()->movePlayerTo(cell, false); },
        .setWalkEnded =
            [](std::function<void()> walkEnded) {
                world::GameMap::getInstance()->moveFinishCallBack(std::move(walkEnded));
            },
        // Nothing follows the arrival: the townsfolk that a link names are looked up and left as they are.
        .findNpc = [](int npcId) { (void)world::GameMap::getInstance()->getNPCWithID(npcId); },
    });
}

}  // namespace WorldWiring
