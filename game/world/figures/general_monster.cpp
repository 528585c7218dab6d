/*
 * Runs a monster team: binds its record, works out in map pixels where it wanders and how far it
 * notices and chases, steps it along a path and puts fallen fighters back. The team sprite casts
 * nothing itself; its fighters come from the fight manager and point back to it by team and host
 * id. initSpriteData and reborn set the path index to -1, so addNPCTagetIndex has to run once
 * before there is a path point to walk to.
 */
#include "game/world/figures/general_monster.h"

#include <algorithm>
#include <cmath>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/follower.h"
#include "game/world/map/walk_grid.h"

namespace world {

// Only the corner is held to the map; the side stays 32 * r pixels. On a large map, birth (10, 20)
// with r 3 gives corner (112, 272) and side 96, while birth x 2 with r 5 gives a left edge of 0
// and still a side of 160.
engine::Rect walkAreaOf(engine::Vec2 birth, int r, int w, int h) {
    const float x = 16.0f * std::min(static_cast<float>(w), std::max(birth.x - static_cast<float>(r), 0.0f));
    const float y = 16.0f * std::min(static_cast<float>(h), std::max(birth.y - static_cast<float>(r), 0.0f));
    return engine::Rect(engine::Vec2(x, y), engine::Size(32.0f * static_cast<float>(r), 32.0f * static_cast<float>(r)));
}

GeneralMonster::GeneralMonster() {
    setSpriteType(kMonsterTeam);
    side = 1;
    team = this;
    state = kStanding;
}

void GeneralMonster::initGeneralMonster(MonsterData* record) {
    record_ = record;
    if (!record) return;
    setID(record->getMonsterId());
    setMonsterId(record->getMonsterTeamId());
    setName(record->getNames());
    setIsFollower(false);
    DataManager* data = DataManager::getInstance();
    const int w = data ? data->getMapWidth() : 0, h = data ? data->getMapHeight() : 0;
    // The record's birth cell counts its row from the top, as the team's place on the map does; its walk area
    // lies round the same cell.
    const engine::Vec2 birth = record->getBirthPoint();
    // The row is flipped because walkAreaOf counts from the bottom: on a map 100 rows high, row 0
    // becomes 99. Without a data manager both sizes are 0, which puts the corner at the origin.
    setWalkArea(walkAreaOf({birth.x, static_cast<float>(h - 1) - birth.y}, record->getPatrol(), w, h));
    setAttackArea(static_cast<float>(record->getAlerts() * 16));
    setPursuitArea(static_cast<float>(record->getPursuit() * 16));
}

// Does not touch record_. While that is null, getMonsterType answers with the kind given by
// setMonsterType, and reviveFollower leaves the work to the base class.
void GeneralMonster::initGeneralMonster(PvpRankData* unit) {
    if (!unit) return;
    setID(unit->getId());
    setMonsterId(unit->getTeamId());
    setName(unit->getName());
    setSpriteType(unit->getType());
    setIsFollower(false);
}

bool GeneralMonster::initSpriteData() {
    setResourcesLoadComplete(true);
    setState(kStanding);
    setDirection(kDown);
    showTop();
    setHaemalStrand(100);
    reSetMoveTimeTotal();
    setNPCMoveTime(0);
    setNPCMove(false);
    setNPCPathIndex(-1);
    setNPCPathEnd(false);
    return true;
}

void GeneralMonster::reSetMoveTimeTotal() {
    setMoveTime(0);
    setMoveTimeTotal(static_cast<float>(Utils::getRand(4, 15)));
}

// The corner is cut to whole pixels and stopped at 0, but the side is not shortened: p (100.7, 50)
// with a 64 gives corner (36, 0) and side 128.
engine::Rect GeneralMonster::squareAround(engine::Vec2 p, float a) {
    return engine::Rect(std::max(std::trunc(p.x - a), 0.0f), std::max(std::trunc(p.y - a), 0.0f), 2 * a, 2 * a);
}

// Gives the path cell as the record stores it, not map pixels; getNPCTagetPointDis converts such
// cells with netToMapPoint. An index of -1 or past the end gives the zero point, which by itself
// looks like a real cell.
engine::Vec2 GeneralMonster::getNPCTagetPoint() const {
    if (!record_) return {};
    const std::vector<engine::Vec2>& path = record_->getPathPoint();
    const int i = getNPCPathIndex();
    return i >= 0 && i < static_cast<int>(path.size()) ? path[static_cast<std::size_t>(i)] : engine::Vec2();
}

void GeneralMonster::addNPCTagetIndex() {
    const std::vector<engine::Vec2> path = record_ ? record_->getPathPoint() : std::vector<engine::Vec2>{};
    const int n = static_cast<int>(path.size());
    setNPCPathIndex(getNPCPathIndex() + 1);
    if (getNPCPathIndex() < n) return;
    // A path of one point has equal ends and would pass for a loop, so the length is tested first.
    // Five points with equal ends go from index 4 back to 0; with different ends the index stays
    // at 5 and the path is over.
    if (n < 2) {
        setNPCPathEnd(true);
    } else if (path.front().x == path.back().x && path.front().y == path.back().y) {
        setNPCPathIndex(0);  // a loop
    } else {
        setNPCPathEnd(true);
    }
}

int GeneralMonster::getNPCTagetPointDis() const {
    if (!getLeader() || getNPCPathIndex() < 0 || !record_) return 0;
    const std::vector<engine::Vec2>& path = record_->getPathPoint();
    const float mapHeight = fight ? fight->mapSize().height / 16.0f : 0.0f;
    engine::Vec2 from = position;
    float total = 0;
    for (std::size_t i = static_cast<std::size_t>(getNPCPathIndex()); i < path.size(); ++i) {
        const engine::Vec2 to = netToMapPoint(path[i], static_cast<int>(mapHeight));
        total += Utils::getTwoPointDistance(from, to);
        from = to;
    }
    // The legs are summed in pixels, starting from the team's own position: a total of 100.9 is
    // cut to 100 and then to 6 cells.
    return static_cast<int>(total) / 16;
}

// Adds dt on each call, so it is a step and not a plain query. Once the time is due it keeps
// answering true until resNPCMoveTime clears it.
bool GeneralMonster::canNpcMove(float dt) {
    setNPCMoveTime(getNPCMoveTime() + dt);
    return getNPCMoveTime() >= getNPCMoveTimeTotal();
}

bool GeneralMonster::IsNotPeace() const {
    const int kind = getMonsterType();
    return kind == 1 || kind == 2 || kind == 3 || kind == 5;
}

void GeneralMonster::updateSkill(float dt) {
    updataSkillEffectAttribute(dt);
    SkillControl::updateSkill(dt);
    readyPassives().clear();
}

void GeneralMonster::reviveFollower(int memberId, int hp, int mp, int mode) {
    BaseSprite* lead = getLeader();
    bool placed = false;
    if (record_ && lead && fight) {
        const RefList<FollowerData>& fighters = record_->getFollowerDatas();
        for (const Ref<FollowerData>& record : fighters) {
            if (!record || record->getFollowerId() != memberId) continue;
            Follower* follower = fight->getFollower(memberId);
            if (!follower) continue;
            const int slot = record->getIndexId(1, false);
            // Rebinding copies the record into the stats, so it has to come before
            // applyRevivalShares sets hp and mp.
            follower->initFollower(record.get(), false);
            follower->setHostId(getID());
            follower->setHostType(kMonsterTeam);
            follower->team = this;
            follower->side = side;
            follower->setWalkingSP(false);
            follower->setPositionId(slot);
            follower->position = fight->slotPoint(*this, slot);
            follower->setDirection(lead->getDirection());
            addFollwerForId(follower, kMember, slot, slot);
            addPassivitySkill(record->getSkillId());
            const int kind = getMonsterType();
            if (kind == 5)
                follower->showTop();
            else
                follower->hideTop();
            if (kind == 4) follower->setDeathAnimation(false);
            if (kind == 6) follower->setWalkingSP(false);
            applyRevivalShares(*follower, hp, mp, mode);
            placed = true;
        }
    }
    // A placed fighter already has its hp and mp, so the base class gets only the id. With no
    // record, leader, fight or matching fighter, it gets all the values and does the revival
    // itself.
    if (placed)
        BaseSprite::reviveFollower(memberId);
    else
        BaseSprite::reviveFollower(memberId, hp, mp, mode);
}

// Lets go of the record and the kind, so that the sprite can be bound to another team. State and
// team are set after the base call, so these values stand whatever it does.
void GeneralMonster::reborn() {
    setNPCPathIndex(-1);
    setNPCPathEnd(false);
    record_ = nullptr;
    BaseSprite::reborn();
    state = kStanding;
    team = this;
    kind_ = 0;
    dropped = false;
}

void GeneralMonster::endDeath(float dt) {
    BaseSprite::endDeath(dt);
    Events::raise(Events::SpriteDeath{.spriteId = getID(), .spriteType = kMonsterTeam});
}

}  // namespace world
