/*
 * Holds the registry of a fight: it admits teams and their members, fills the skill book from the
 * static database, and tells which side is left. A team enters through addTeam and is found again
 * by teamById; addMember then attaches figures to it, files their skills by the book and stands
 * them at the point slotPoint works out from the team's anchor. winnerSide and fightOver judge the
 * same team list by the same test of standing. reinitAI empties the registry for the next scene
 * but leaves skills and effect rows loaded, which purgeSharedFightManager drops too.
 */
#include "game/world/combat/fight_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/world/map/game_map.h"
#include "game/world/map/path_finder.h"

namespace world {

FightManager::FightManager() {
    // Skills the figures name but nobody loaded come from the static database, at grade 1.
    book_.setLoader([this](int id) { return loadSkill(id, 1); });
}
FightManager::~FightManager() = default;

FightManager& FightManager::getInstance() {
    // Built at the first call, so the database is not touched before a skill is asked for.
    static FightManager fight;
    return fight;
}

const T_SKILL_EFFECT* FightManager::effect(int id) const {
    const auto it = effects_.find(id);
    // The pointer leads into the map's node: it survives later inserts, and a reload of the same
    // id overwrites the row in place, but clearing the effects ends it.
    return it != effects_.end() ? &it->second : nullptr;
}

bool FightManager::loadSkill(int skillId, int grade) {
    DBManager* db = DBManager::getInstance();
    if (!db) return false;
    const T_SKILL* row = db->querySkill(skillId);
    const T_SKILL_UPGRADE* upgrade = db->querySkillUpgrade(skillId, grade);
    // Both rows are needed, since the skill row carries no numbers for the grade; nothing has been
    // stored yet when this fails.
    if (!row || !upgrade) {
        engine::Log::info("{}", fmt::sprintf("skill_upgrade is error id =%d , grade =%d", skillId, grade));
        return false;
    }
    SkillDef def = skillFromRows(*row, *upgrade);
    // Effect rows go in while def still owns its id list, because the move into the book below
    // empties it. An id without a row is skipped and the skill still loads.
    for (int effectId : def.effectIds) {
        if (const T_SKILL_EFFECT* effectRow = db->querySkillEffect(effectId)) addEffect(*effectRow);
    }
    addSkill(std::move(def));
    return true;
}

BaseSprite& FightManager::addTeam(int id, int spriteType, int side, engine::Vec2 anchor) {
    // A team already on the map (a player announced twice) stays as it is.
    if (BaseSprite* present = teamById(id)) return *present;
    BaseSprite* team = nullptr;
    if (spriteType == kMonsterTeam) {
        team = getMonster(id);
    } else if (!player_ || teamById(player_->getID()) != player_.get()) {
        MyPlayer* own = getCurrentPlayer();
        // The id is set before registration, which is handed the sprite alone and lists it by id.
        own->setID(id);
        own->initSpriteData();
        registerTeam(*own);
        team = own;
    } else {
        OtherPlayer* other = getOtherPlayer(id);
        other->initSpriteData();
        team = other;
    }
    team->side = side;
    team->position = anchor;
    return *team;
}

Follower& FightManager::addMember(BaseSprite& team, int id, int slot, std::vector<int> skillIds) {
    Follower& member = *getFollower(id);
    member.setPositionId(slot);
    member.setHostId(team.getID());
    member.setHostType(team.getSpriteType());
    member.team = &team;
    member.side = team.side;
    member.setState(kStanding);
    member.setResourcesLoadComplete(true);
    member.setDirection(team.side == 0 ? kRight : kLeft);
    for (int skillId : skillIds) {
        // A skill the book cannot supply is still given to the member, as an active one.
        if (!fileSkill(member, skillId, 1)) member.addInitiativeSkill(skillId, 1);
    }
    // Worked out before the member joins, so the first member of a leaderless team is placed by
    // the way its side faces.
    member.position = slotPoint(team, slot);
    // A member that joins takes its place in the team's order; a revived one keeps the place it had.
    team.addFollwerForId(&member, kMember, slot, -1);
    // On the world's map a member gets its route set when the map takes it in.
    if (!onWorldMap()) walks_.enter(member);
    return member;
}

bool FightManager::fileSkill(BaseSprite& member, int skillId, int grade) const {
    const SkillDef* def = book_.find(skillId);
    if (!def) return false;
    // Tested first, so a combined skill is filed as such whatever its trigger type.
    if (def->combine) {
        member.addCombinedSkill(skillId, grade);
    } else if (def->triggerType == 1) {
        member.addInitiativeSkill(skillId, grade);
    } else {
        member.addPassivitySkill(skillId, grade);
    }
    return true;
}

BaseSprite* FightManager::teamById(int id) const {
    const auto it = teamIndex_.find(id);
    return it != teamIndex_.end() ? it->second : nullptr;
}

std::vector<Follower*> FightManager::followers() const {
    return memberOrder();
}

const std::vector<Follower*>& FightManager::memberOrder() const {
    // Rebuilt when the registry stamp has moved or the sizes differ. The remembered stamp starts
    // at the highest unsigned value and roster_ at 0, so the first call builds the list.
    if (memberOrderRoster_ != roster_ || memberOrder_.size() != followers_.size()) {
        memberOrder_.clear();
        followers_.forEach([&](int, const std::unique_ptr<Follower>& f) { memberOrder_.push_back(f.get()); });
        memberOrderRoster_ = roster_;
    }
    return memberOrder_;
}

BaseSprite* FightManager::findMember(int id) const {
    return getCurrentFollower(id);
}

engine::Size FightManager::mapSize() const {
    // A grid cell is 16 px wide and high: 100 by 50 cells give 1600 by 800. Without a grid the
    // size below is large enough to act as no limit.
    if (grid_) return {16.0f * static_cast<float>(grid_->width()), 16.0f * static_cast<float>(grid_->height())};
    return {1e6f, 1e6f};
}

engine::Vec2 FightManager::slotPoint(const BaseSprite& team, int slot) const {
    const BaseSprite* leader = team.getLeader();
    const int facing = leader ? leader->getDirection() : team.side == 0 ? kRight : kLeft;
    const engine::Size map = mapSize();
    return Utils::getqueueFormationPoint2(slot, map.width, map.height, facing, team.position);
}

void FightManager::placeTeam(BaseSprite& team, engine::Vec2 anchor) {
    // slotPoint measures from the team's position, so the anchor has to move before the members
    // are placed.
    setAnchor(team, anchor);
    for (BaseSprite* member : team.members()) {
        member->position = slotPoint(team, member->getPositionId());
        member->setState(kStanding);
    }
    // Routes laid from the old place would lead the members away from where they now stand.
    walks().cleanAIPath(team);
    team.setIsFormation(false);
}

RouteBook& FightManager::walks() {
    return onWorldMap() ? GameMap::getInstance()->walks() : walks_;
}

// Projectiles, special effects and queued hits go before the sprites they may refer to, and the
// new registry stamp outdates figures remembered by id. The team list and index hold bare
// pointers, so they must be emptied in the same call as the owners.
void FightManager::reinitAI() {
    flySkills_.clear();
    specialEffects_.clear();
    landed_.clear();
    shownCasts_.clear();
    touchRegistry();
    queue_.clear();
    walks_.clear();
    followers_.clear();
    monsters_.clear();
    calledOut_.clear();
    otherPlayers_.clear();
    followerPool_.clear();
    monsterPool_.clear();
    otherPlayerPool_.clear();
    teams_.clear();
    teamIndex_.clear();
    // The assignment frees the sprite kept by the previous reset and leaves player_ null, so an
    // own team outlives its fight by one reset.
    retiredPlayer_ = std::move(player_);
    // Its members are gone; the sprite itself stays for the outgoing scene.
    if (retiredPlayer_) retiredPlayer_->reborn();
    casts_ = 0;
    recoveryTime_ = 0;
    currentWave_ = 1;
    waveSeen_ = false;
    refreshMonsterNum_ = -1;
    monstersFallIn_ = -1;
    backgroundTime_ = 0;
    followOwnTeam_ = false;
}

void FightManager::purgeSharedFightManager() {
    FightManager& fight = getInstance();
    // The reset comes first, as it moves the own team into retiredPlayer_, where the next line can
    // free it.
    fight.reinitAI();
    fight.retiredPlayer_.reset();
    fight.book_.clear();
    fight.effects_.clear();
}

namespace {

// A team stands while one of its members does: a leader that fell this step hands the team on at the next.
bool standing(const BaseSprite& team) {
    // With the leader down, two living members still keep the team standing, until the team itself
    // is marked dead.
    return team.alive() || (!team.IsDeath() && team.livingCount() > 0);
}

}  // namespace

int FightManager::winnerSide() const {
    int side = -1;
    for (BaseSprite* team : teams_) {
        if (!standing(*team)) continue;
        // Teams of sides 0, 0 and 1 standing give -1 at the third; with the last one fallen the
        // answer is 0.
        if (side >= 0 && side != team->side) return -1;
        side = team->side;
    }
    return side;
}

bool FightManager::fightOver() const {
    int side = -1;
    for (BaseSprite* team : teams_) {
        if (!standing(*team)) continue;
        if (side >= 0 && side != team->side) return false;
        side = team->side;
    }
    // Reached with one side left or with none, so a fight that is over while winnerSide gives -1
    // has nobody standing. An empty team list counts as over as well.
    return true;
}

void FightManager::monsterDropGoods(int monsterId, engine::Vec2 point) {
    (void)point;
    DataManager* data = DataManager::getInstance();
    if (!data) return;
    // A monster without drop data raises no event.
    if (DropData* drop = data->getDropGoods(monsterId)) {
        Events::raise(Events::DropGoods{.drop = drop});
    }
}

void FightManager::playMapEffect(int animationId, engine::Vec2 point) const {
    if (onWorldMap()) GameMap::getInstance()->addEffect(animationId, point);
}

}  // namespace world
