#include "game/world/combat/fight_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "engine/base/log.h"

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/world/map/path_finder.h"

namespace world {
namespace {

float distanceOf(engine::Vec2 a, engine::Vec2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool isHelp(const SkillDef& def) {
    return def.type == 2 || def.type == 4;
}

// Teams close in to six cells, the distance within which members fight.
constexpr float kFightReach = 6 * 16;

}  // namespace

FightManager::FightManager() = default;
FightManager::~FightManager() = default;

FightManager& FightManager::getInstance() {
    static FightManager fight;
    return fight;
}

const T_SKILL_EFFECT* FightManager::effect(int id) const {
    const auto it = effects_.find(id);
    return it != effects_.end() ? &it->second : nullptr;
}

bool FightManager::loadSkill(int skillId, int grade) {
    DBManager* db = DBManager::getInstance();
    if (!db) return false;
    const T_SKILL* row = db->querySkill(skillId);
    const T_SKILL_UPGRADE* upgrade = db->querySkillUpgrade(skillId, grade);
    if (!row || !upgrade) {
        engine::Log::info("{}", fmt::sprintf("skill_upgrade is error id =%d , grade =%d", skillId, grade));
        return false;
    }
    SkillDef def = skillFromRows(*row, *upgrade);
    for (int effectId : def.effectIds) {
        if (const T_SKILL_EFFECT* effectRow = db->querySkillEffect(effectId)) addEffect(*effectRow);
    }
    addSkill(std::move(def));
    return true;
}

template <class T>
T* FightManager::takeFromPool(std::vector<std::unique_ptr<T>>& pool) {
    if (pool.empty()) return nullptr;
    // The oldest spare first.
    T* sprite = pool.front().release();
    pool.erase(pool.begin());
    return sprite;
}

void FightManager::registerTeam(BaseSprite& team) {
    team.fight = this;
    team.team = &team;
    team.setSkillBook(&book_);
    if (!teamIndex_.count(team.getID())) teams_.push_back(&team);
    teamIndex_[team.getID()] = &team;
}

void FightManager::unregisterTeam(int id) {
    const auto it = teamIndex_.find(id);
    if (it == teamIndex_.end()) return;
    std::erase(teams_, it->second);
    teamIndex_.erase(it);
    routes_.erase(id);
}

GeneralMonster* FightManager::getMonster(int id) {
    if (GeneralMonster* present = getCurrentMonster(id)) return present;
    std::unique_ptr<GeneralMonster> monster(takeFromPool(monsterPool_));
    if (!monster) monster = std::make_unique<GeneralMonster>();
    monster->reborn();
    monster->setID(id);
    GeneralMonster* sprite = monsters_.insert(id, std::move(monster)).get();
    registerTeam(*sprite);
    return sprite;
}

GeneralMonster* FightManager::getMonsterCalledOut(int id) {
    if (GeneralMonster* present = getCurrentMonsterCalledOut(id)) return present;
    std::unique_ptr<GeneralMonster> monster(takeFromPool(monsterPool_));
    if (!monster) monster = std::make_unique<GeneralMonster>();
    monster->reborn();
    monster->setID(id);
    monster->setVisible(true);
    GeneralMonster* sprite = calledOut_.insert(id, std::move(monster)).get();
    registerTeam(*sprite);
    return sprite;
}

OtherPlayer* FightManager::getOtherPlayer(int id) {
    if (auto* present = otherPlayers_.find(id)) return present->get();
    std::unique_ptr<OtherPlayer> player(takeFromPool(otherPlayerPool_));
    if (!player) player = std::make_unique<OtherPlayer>();
    player->reborn();
    player->setID(id);
    OtherPlayer* sprite = otherPlayers_.insert(id, std::move(player)).get();
    registerTeam(*sprite);
    return sprite;
}

Follower* FightManager::getFollower(int id) {
    if (id == 0) id = ++followerCounter_;
    if (auto* present = followers_.find(id)) return present->get();
    std::unique_ptr<Follower> follower(takeFromPool(followerPool_));
    if (!follower) follower = std::make_unique<Follower>();
    follower->reborn();
    follower->setVisible(true);
    follower->setID(id);
    follower->fight = this;
    follower->setSkillBook(&book_);
    return followers_.insert(id, std::move(follower)).get();
}

MyPlayer* FightManager::getCurrentPlayer() {
    if (!player_) {
        player_ = std::make_unique<MyPlayer>();
        player_->side = 0;
    }
    return player_.get();
}

BaseSprite* FightManager::getCurrentPlayer(int id) const {
    if (player_ && player_->getID() == id) return player_.get();
    const auto* other = otherPlayers_.find(id);
    return other ? other->get() : nullptr;
}

GeneralMonster* FightManager::getCurrentMonster(int id) const {
    const auto* monster = monsters_.find(id);
    return monster ? monster->get() : nullptr;
}

GeneralMonster* FightManager::getCurrentMonsterCalledOut(int id) const {
    const auto* monster = calledOut_.find(id);
    return monster ? monster->get() : nullptr;
}

Follower* FightManager::getCurrentFollower(int id) const {
    const auto* follower = followers_.find(id);
    return follower ? follower->get() : nullptr;
}

std::vector<BaseSprite*> FightManager::getCurrentPlayers() const {
    std::vector<BaseSprite*> players;
    otherPlayers_.forEach([&](int, const std::unique_ptr<OtherPlayer>& p) { players.push_back(p.get()); });
    return players;
}

std::vector<GeneralMonster*> FightManager::getCurrentMonsters() const {
    std::vector<GeneralMonster*> monsters;
    monsters_.forEach([&](int, const std::unique_ptr<GeneralMonster>& m) { monsters.push_back(m.get()); });
    return monsters;
}

OtherPlayer* FightManager::getCurrentOtherPlayer() const {
    const int* first = otherPlayers_.firstKey();
    return first ? otherPlayers_.find(*first)->get() : nullptr;
}

GeneralMonster* FightManager::getNPC() const {
    for (GeneralMonster* monster : getCurrentMonsters()) {
        if (monster->getMonsterType() == 5 && !monster->IsDeath()) return monster;
    }
    return nullptr;
}

BaseSprite* FightManager::getTageSprite(int id, int type) const {
    switch (type) {
        case kPlayerTeam: return getCurrentPlayer(id);
        case kMonsterTeam:
        case kSummonA:
        case kSummonB:
            if (GeneralMonster* monster = getCurrentMonster(id)) return monster;
            return getCurrentMonsterCalledOut(id);
        case kMember: return getCurrentFollower(id);
        default: return nullptr;
    }
}

void FightManager::removeFollower(int id) {
    auto* entry = followers_.find(id);
    if (!entry) return;
    std::unique_ptr<Follower> follower = std::move(*entry);
    followers_.erase(id);
    // Its team forgets it by id, and a pooled figure is never seen.
    if (BaseSprite* host = follower->getHoster(); host && host != follower.get()) host->removeFollwerForId(id);
    follower->setVisible(false);
    followerPool_.push_back(std::move(follower));
}

void FightManager::removeSprite(int id, int type) {
    switch (type) {
        case kPlayerTeam:
            if (auto* entry = otherPlayers_.find(id)) {
                std::unique_ptr<OtherPlayer> player = std::move(*entry);
                otherPlayers_.erase(id);
                unregisterTeam(id);
                player->setVisible(false);
                otherPlayerPool_.push_back(std::move(player));
            }
            break;
        case kMonsterTeam:
            if (auto* entry = monsters_.find(id)) {
                std::unique_ptr<GeneralMonster> monster = std::move(*entry);
                DataManager* data = DataManager::getInstance();
                if (!(data && data->getIsPVP())) {
                    monsterDropGoods(id, monster->position);
                    if (monster->getTriggerMonsterID() > 0) {
                        Events::EVENTPARAM param;
                        param.i0 = monster->getTriggerMonsterID();
                        param.f124 = monster->getTargetPoint().x;
                        param.f128 = monster->getTargetPoint().y;
                        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MONSTER_TRIGGER, &param);
                    }
                }
                monsters_.erase(id);
                unregisterTeam(id);
                monster->setVisible(false);
                monsterPool_.push_back(std::move(monster));
            }
            break;
        case kMember: removeFollower(id); break;
        case kSummonA:
        case kSummonB:
            if (auto* entry = calledOut_.find(id)) {
                std::unique_ptr<GeneralMonster> monster = std::move(*entry);
                calledOut_.erase(id);
                unregisterTeam(id);
                monster->setVisible(false);
                monsterPool_.push_back(std::move(monster));
            }
            break;
        default: break;
    }
}

BaseSprite& FightManager::addTeam(int id, int spriteType, int side, engine::Vec2 anchor) {
    // A team already on the map (a player announced twice) stays as it is.
    if (BaseSprite* present = teamById(id)) return *present;
    BaseSprite* team = nullptr;
    if (spriteType == kMonsterTeam) {
        team = getMonster(id);
    } else if (!player_ || teamById(player_->getID()) != player_.get()) {
        MyPlayer* own = getCurrentPlayer();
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
    for (int skillId : skillIds) member.addInitiativeSkill(skillId, 1);
    member.position = slotPoint(team, slot);
    team.addFollwerForId(&member, kMember, slot, slot);
    return member;
}

BaseSprite* FightManager::teamById(int id) const {
    const auto it = teamIndex_.find(id);
    return it != teamIndex_.end() ? it->second : nullptr;
}

std::vector<Follower*> FightManager::followers() const {
    std::vector<Follower*> all;
    followers_.forEach([&](int, const std::unique_ptr<Follower>& f) { all.push_back(f.get()); });
    return all;
}

BaseSprite* FightManager::findMember(int id) const {
    return getCurrentFollower(id);
}

engine::Size FightManager::mapSize() const {
    if (grid_) return {16.0f * static_cast<float>(grid_->width()), 16.0f * static_cast<float>(grid_->height())};
    return {1e6f, 1e6f};
}

engine::Vec2 FightManager::slotPoint(const BaseSprite& team, int slot) const {
    // Two columns of five behind the anchor, front column first, facing the other side.
    const float back = team.side == 0 ? -1.0f : 1.0f;
    return team.position +
           engine::Vec2(back * 40.0f * static_cast<float>(slot / 5) + back * 20.0f * static_cast<float>(slot % 2),
                        30.0f * static_cast<float>(slot % 5 - 2));
}

void FightManager::reinitAI() {
    queue_.clear();
    routes_.clear();
    followers_.clear();
    monsters_.clear();
    calledOut_.clear();
    otherPlayers_.clear();
    followerPool_.clear();
    monsterPool_.clear();
    otherPlayerPool_.clear();
    teams_.clear();
    teamIndex_.clear();
    retiredPlayer_ = std::move(player_);
    // Its members are gone; the sprite itself stays for the outgoing scene.
    if (retiredPlayer_) retiredPlayer_->reborn();
    casts_ = 0;
    recoveryTime_ = 0;
    currentWave_ = 1;
    waveSeen_ = false;
}

int FightManager::winnerSide() const {
    int side = -1;
    for (BaseSprite* team : teams_) {
        if (!team->alive()) continue;
        if (side >= 0 && side != team->side) return -1;
        side = team->side;
    }
    return side;
}

bool FightManager::fightOver() const {
    int side = -1;
    for (BaseSprite* team : teams_) {
        if (!team->alive()) continue;
        if (side >= 0 && side != team->side) return false;
        side = team->side;
    }
    return true;
}

void FightManager::searchEnemy(const BaseSprite& searcher, const engine::Rect& rect, int& outId, int& outType) const {
    outId = -1;
    outType = 0;
    if (searcher.IsDeath() || !searcher.alive()) return;
    float best = 9999;
    for (BaseSprite* other : teams_) {
        if (other == &searcher || other->side == searcher.side || !other->getLeader() || !other->alive()) continue;
        if (const auto* monster = dynamic_cast<const GeneralMonster*>(other)) {
            const int kind = monster->getMonsterType();
            if (kind == 4) continue;
            if ((kind == 5 || kind == 6) && searcher.getSpriteType() == kPlayerTeam) continue;
        }
        if (!rect.contains(other->position)) continue;
        const float d = distanceOf(searcher.position, other->position);
        if (d < best) {
            best = d;
            outId = other->getID();
            outType = other->getSpriteType();
        }
    }
}

BaseSprite* FightManager::choiceMonsterTarget(engine::Vec2 point, const engine::Rect& rect) const {
    (void)point;
    for (GeneralMonster* monster : getCurrentMonsters()) {
        if (monster->getMonsterType() == 5 && monster->getLeader() && rect.contains(monster->position)) return monster;
    }
    for (int id : calledOut_.order()) {
        GeneralMonster* summon = calledOut_.find(id)->get();
        if (summon->alive() && summon->getHostType() == kPlayerTeam) return summon;
    }
    if (player_ && player_->alive()) return player_.get();
    return nullptr;
}

void FightManager::setAttackTarget(BaseSprite& team, int id, int type) {
    BaseSprite* target = getTageSprite(id, type);
    if (!target || !target->getLeader()) return;
    team.setEnemy(id, type);
    team.setISFighting(false);
    team.setAutomaticSearchTime(0);
}

void FightManager::EnemyCancel(BaseSprite& team) {
    if (BaseSprite* enemy = team.getEnemy()) enemy->setISFighting(false);
    team.cleanEnemy();
    team.setAutomaticSearchTime(0);
}

void FightManager::setMonstersAllDeath() {
    for (GeneralMonster* monster : getCurrentMonsters()) {
        const int kind = monster->getMonsterType();
        if (kind == 4 || kind == 5 || kind == 6) continue;
        const std::vector<BaseSprite*> members = monster->members();
        for (BaseSprite* member : members) member->setDeath();
    }
}

void FightManager::outCombatMonster(GeneralMonster& monster) {
    for (BaseSprite* member : monster.members()) {
        if (member->getIsReset()) member->setResetHPAndMp();
    }
}

int FightManager::getNowMonsterOrder() {
    bool exists = false;
    for (GeneralMonster* monster : getCurrentMonsters()) {
        if (monster->getRevivificationType() != 1) continue;
        if (monster->getMonsterOrder() == currentWave_) waveSeen_ = true;
        exists = true;
    }
    if (exists) return currentWave_;
    if (waveSeen_) {
        ++currentWave_;
        waveSeen_ = false;
    }
    return currentWave_;
}

void FightManager::chooseTarget(BaseSprite& team) {
    if (team.getIsEnemy()) {
        BaseSprite* current = getTageSprite(team.getEnemyId(), team.getEnemyType());
        if (current && current->alive()) return;
        team.cleanEnemy();
    }
    engine::Rect area(0, 0, 1e7f, 1e7f);
    if (auto* monster = dynamic_cast<GeneralMonster*>(&team); monster && monster->getAttackArea() > 0)
        area = monster->getAttackArea(team.position);
    int id = -1, type = 0;
    searchEnemy(team, area, id, type);
    if (id > 0 && type > 0) setAttackTarget(team, id, type);
}

void FightManager::placeMembers(BaseSprite& team) {
    const bool walking = team.state == kWalking;
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath()) continue;
        member->setWalk(slotPoint(team, member->getPositionId()));
        member->setState(walking ? kWalking : kStanding);
    }
}

void FightManager::moveTeam(BaseSprite& team, float dt) {
    BaseSprite* leader = team.getLeader();
    if (!leader || !leader->getCanMove() || !team.CanMove()) return;
    BaseSprite* enemy = team.getEnemy();
    if (!enemy) {
        if (auto* monster = dynamic_cast<GeneralMonster*>(&team)) wander(*monster, dt);
        return;
    }
    team.setISFighting(distanceOf(team.position, enemy->position) <= kFightReach);
    walkTeam(team, enemy->position, kFightReach, dt);
}

void FightManager::wander(GeneralMonster& team, float dt) {
    const engine::Rect area = team.WalkingArea();
    if (area.size.width <= 0) return;
    if (team.state == kStanding) team.updateMoveTime(dt);
    if (!team.getIsFormation() && team.IsCanRandomMove()) {
        // Pauses of 4 to 14 whole seconds between walks to a random point of the area.
        team.reSetMoveTimeTotal();
        team.setTargetPoint(
            {area.origin.x + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.width))),
             area.origin.y + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.height)))});
        team.setIsFormation(true);
    }
    if (team.getIsFormation()) {
        walkTeam(team, team.getTargetPoint(), 2.0f, dt);
        if (distanceOf(team.position, team.getTargetPoint()) <= 2.0f || team.state != kWalking)
            team.setIsFormation(false);
    }
}

void FightManager::walkTeam(BaseSprite& team, engine::Vec2 goal, float reach, float dt) {
    BaseSprite* leader = team.getLeader();
    const float d = distanceOf(team.position, goal);
    if (d <= reach) {
        if (team.state != kStanding) {
            team.setState(kStanding);
            placeMembers(team);
        }
        return;
    }
    const float step = std::min(d - reach + 1.0f, static_cast<float>(leader->getMoveSpeed()) * dt);
    engine::Vec2 next;
    if (grid_) {
        const engine::Vec2 waypoint = nextWaypoint(team, goal);
        const float left = distanceOf(team.position, waypoint);
        next = left <= step || left == 0 ? waypoint : team.position + (waypoint - team.position) * (step / left);
    } else {
        next = team.position + (goal - team.position) / d * step;
    }
    team.setState(next.x == team.position.x && next.y == team.position.y ? kStanding : kWalking);
    team.position = next;
    placeMembers(team);
}

engine::Vec2 FightManager::nextWaypoint(BaseSprite& team, engine::Vec2 goal) {
    RouteSet& route = routes_[team.getID()];
    goal = correctionPoint(*grid_, goal, route.layer);
    const int x = static_cast<int>(team.position.x), y = static_cast<int>(team.position.y);
    // A new route when there is none, or when the goal has moved a cell or more from the one it was found for.
    if (route.status != kPathFound || distanceOf(route.target, goal) >= 16.0f) {
        route.removeAllPath();
        if (finder_.findAIPath(*grid_, route, x, y, static_cast<int>(goal.x), static_cast<int>(goal.y)) != kPathFound) {
            route.target = goal;
            return team.position;
        }
    }
    PathFinder::readAIPath(route, x, y, 2.0f);
    if (route.status != kPathFound) return goal;
    return {static_cast<float>(route.waypointX), static_cast<float>(route.waypointY)};
}

void FightManager::refreshTeams(float dt) {
    // A snapshot: a fallen monster team may leave, and summons may enter, while the teams are walked.
    const std::vector<BaseSprite*> teams = teams_;
    for (BaseSprite* team : teams) {
        team->updateTimers(dt);
        if (!team->alive()) {
            auto* monster = dynamic_cast<GeneralMonster*>(team);
            if (monster && !monster->dropped && team->IsDeath()) {
                monster->dropped = true;
                monsterDropGoods(team->getID(), team->position);
            }
            if (team->IsDeath() && !team->deathEnded) {
                team->deathEnded = true;
                team->endDeath(dt);
            }
            continue;
        }
        team->updateSkill(dt);
        team->addAutomaticSearchTime(dt);
        chooseTarget(*team);
        moveTeam(*team, dt);
    }
}

void FightManager::refreshFollower(float dt) {
    recoveryTime_ += dt;
    const bool tick = recoveryTime_ > 3.0f;
    if (tick) recoveryTime_ = 0;
    for (int id : followers_.keys()) {
        auto* entry = followers_.find(id);
        if (!entry) continue;
        Follower& member = **entry;
        member.updateTimers(dt);
        BaseSprite* host = member.getHoster();
        if (member.IsDeath()) {
            // Seen once: the team forgets the fallen member and the HUD is told.
            if (!member.isReviving() && host && host->memberById(id)) member.endDeath(dt);
            continue;
        }
        if (!host || !host->alive()) continue;
        member.updateSkill(dt);
        member.recovery(tick);
    }
}

void FightManager::updateAI(float dt) {
    if (DataManager* data = DataManager::getInstance()) data->setMemoryTotalTime(data->getMemoryTotalTime() + dt);
    refreshTeams(dt);
    refreshFollower(dt);
    refreshSkill(dt);
}

BaseSprite* FightManager::casterTeamOf(BaseSprite& caster) const {
    return caster.getHoster();
}

int FightManager::casterSkill(int casterId, int casterType, int skillId, int grade, bool search) {
    BaseSprite* caster = getTageSprite(casterId, casterType);
    if (!caster || caster->IsDeath() || !caster->getHoster()) return 0;
    if (search) chooseTarget(*caster->getHoster());
    return casterSkill(*caster, skillId, grade);
}

int FightManager::casterSkill(BaseSprite& caster, int skillId, int grade) {
    (void)grade;
    const SkillDef* def = skill(skillId);
    BaseSprite* team = casterTeamOf(caster);
    if (!def || !team || caster.IsDeath() || !team->alive()) return 0;
    ++casts_;
    if (caster.getIsCamp()) caster.addSkillCount(skillId);
    team->addScriptSkillCount(skillId);
    const bool help = isHelp(*def);
    BaseSprite* target = help ? team : team->getEnemy();
    int total = castOnTeam(caster, *def, target, !help);
    if (def->teamCount > 1) {
        int extra = def->teamCount - 1;
        for (BaseSprite* other : std::vector<BaseSprite*>(teams_)) {
            if (extra <= 0) break;
            if (other == target || !other->alive() || (other->side == team->side) != help) continue;
            if (distanceOf(team->position, other->position) > static_cast<float>(def->distance)) continue;
            total += castOnTeam(caster, *def, other, false);
            --extra;
        }
    }
    if (def->id == kOrdinaryAttack || def->id <= 0) return total;
    for (int effectId : def->effectIds) {
        const T_SKILL_EFFECT* row = effect(effectId);
        if (!row) continue;  // a missing row: the effect is skipped
        BaseSprite* effectTarget = row->side == 1 || row->side == 3 ? team : team->getEnemy();
        activeSkillEffect(caster, effectTarget, *row);
    }
    return total;
}

int FightManager::castOnTeam(BaseSprite& caster, const SkillDef& def, BaseSprite* target, bool primary) {
    QueuedSkill queued;
    queued.skillId = def.id;
    queued.casterId = caster.getID();
    queued.casterType = caster.getSpriteType();
    queued.delay = static_cast<float>(def.lagMs) / 1000.0f;
    BaseSprite* casterTeam = caster.getHoster();
    if (target && target->alive() && !caster.IsDeath()) {
        if (primary && target->getSpriteType() == kMonsterTeam && !target->getIsEnemy() && casterTeam) {
            target->setEnemy(casterTeam->getID(), casterTeam->getSpriteType());
        }
        const CasterStats stats = casterStatsOf(caster);
        const SkillNumbers numbers{def.id, def.ratio, def.flat, def.targetKind == 3};
        const bool help = isHelp(def);
        BaseSprite* pool = def.targetKind == 1 ? casterTeam : target;
        const int picks = def.targetKind == 3 ? 1 : std::max(def.useLimit, 1);
        for (int i = 0; i < picks && pool; ++i) {
            BaseSprite* member = nullptr;
            if (def.targetKind == 3 && help) {
                member = &caster;
            } else if (!help) {
                member = pool->getTauntFollwer();
                if (!member) member = pool->getAttackTarget(def.order, i);
            } else {
                member = pool->getAttackTarget(def.order, i);
            }
            if (!member || member->IsDeath()) continue;
            const HitValue hit = help ? helpValue(caster, stats, numbers)
                                      : attackValue(caster, stats, *member, numbers, restraintPercent_);
            queued.ids.push_back(member->getID());
            queued.values.push_back(hit.value);
            queued.effects.push_back(hit.effect);
        }
        if (def.flySpeed > 0) {
            queued.delay += distanceOf(caster.position, target->position) / static_cast<float>(def.flySpeed);
        }
    }
    int total = 0;
    for (int v : queued.values) total += v;
    queue_.push_back(std::move(queued));
    return total;
}

void FightManager::refreshSkill(float dt) {
    // Hits may queue more skills (inspire) and kill casters, so the landed ones are taken out first and walked after.
    std::vector<QueuedSkill> landing, waiting;
    for (QueuedSkill& queued : queue_) {
        queued.elapsed += dt;
        (queued.elapsed >= queued.delay ? landing : waiting).push_back(std::move(queued));
    }
    queue_ = std::move(waiting);
    for (const QueuedSkill& queued : landing) {
        const SkillDef* def = skill(queued.skillId);
        if (!def) continue;
        for (std::size_t i = 0; i < queued.ids.size(); ++i) {
            BaseSprite* member = findMember(queued.ids[i]);
            if (member && !member->IsDeath())
                skillToTaget(*member, queued.values[i], queued.effects[i], queued.casterId, *def);
        }
    }
}

void FightManager::skillToTaget(BaseSprite& target, int v, int effect, int casterId, const SkillDef& def) {
    if (target.IsDeath()) return;
    BaseSprite* caster = findMember(casterId);
    const bool help = def.type == 2 || def.type == 4;
    if (!help) {
        if (target.is(Status::LightEcho)) {
            target.recovery(static_cast<int>(static_cast<float>(v) * target.valueOf(Status::LightEcho)), 0);
        } else if (target.is(Status::Reflex)) {
            if (caster) {
                caster->hurt(static_cast<int>(static_cast<float>(v) * target.valueOf(Status::Reflex)), 0,
                             target.getID(), true);
            }
        } else if (v > 0) {
            int d = v;
            if (target.is(Status::Shield)) {
                StatusBlock& shield = target.block(Status::Shield);
                const int absorbed = std::min(v, shield.number - shield.second);
                shield.second += absorbed;
                d = v - absorbed;
            }
            if (target.is(Status::ReductionHurt))
                d = static_cast<int>(static_cast<float>(v) * target.reductionFactor());
            if (target.is(Status::ManaShield)) {
                const int m = std::min({target.manaShieldToHurt(), target.getMp(), d});
                target.toManaBurning(m);
                target.block(Status::ManaShield).second += m;
                d = static_cast<int>(static_cast<float>(d) -
                                     std::ceil(static_cast<float>(m) * target.block(Status::ManaShield).value));
            }
            if (target.is(Status::SoulLink)) {
                d = soulLinkSprite(target, d, effect, casterId);
            } else {
                target.hurt(d, effect, casterId, true);
            }
            if (target.is(Status::Thorns) && caster) {
                caster->hurt(static_cast<int>(static_cast<float>(d) * target.valueOf(Status::Thorns)), 0,
                             target.getID(), true);
            }
            if (target.is(Status::Redemption)) {
                target.replyBlue(static_cast<int>(static_cast<float>(d) * target.valueOf(Status::Redemption)), 0);
            }
            if (target.is(Status::Dedication))
                dedicationSprite(target, static_cast<float>(d) * target.valueOf(Status::Dedication));
            if (target.is(Status::Selfless))
                selflessSprite(target, static_cast<float>(d) * target.valueOf(Status::Selfless));
            if (caster && caster->is(Status::Suckblood))
                caster->recovery(d * caster->block(Status::Suckblood).number / 10000, 0);
            if (caster && caster->is(Status::BlueSmoke))
                caster->replyBlue(d * caster->block(Status::BlueSmoke).number / 10000, 0);
        }
    } else if (v > 0) {
        target.recovery(v, effect);
    }
    // The hit team turns on its attacker when it has no target; the own team tells the HUD.
    BaseSprite* casterTeam = caster ? caster->getHoster() : nullptr;
    BaseSprite* targetTeam = target.getHoster();
    if (casterTeam && targetTeam && targetTeam != casterTeam && !targetTeam->getIsEnemy()) {
        targetTeam->setEnemy(casterTeam->getID(), casterTeam->getSpriteType());
        if (targetTeam == player_.get()) {
            Events::EVENTPARAM param;
            param.i0 = casterTeam->getID();
            param.i4 = casterTeam->getSpriteType();
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_ATTACK_TARGET_CHANGED, &param);
        }
    }
}

int FightManager::soulLinkSprite(BaseSprite& target, int d, int effect, int casterId) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return d;
    const int n = static_cast<int>(team->members().size());
    const int share = static_cast<int>(std::ceil(static_cast<float>(d) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (BaseSprite* member = team->getAttackTarget(1, i))
            member->hurt(share, member == &target ? effect : 0, casterId, true);
    }
    return share;
}

void FightManager::dedicationSprite(BaseSprite& target, float amount) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return;
    const float n = static_cast<float>(team->members().size());
    const std::vector<BaseSprite*> members = team->members();
    for (BaseSprite* member : members) member->recovery(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::selflessSprite(BaseSprite& target, float amount) {
    BaseSprite* team = target.getHoster();
    if (!team || team->members().empty()) return;
    const float n = static_cast<float>(team->members().size());
    const std::vector<BaseSprite*> members = team->members();
    for (BaseSprite* member : members) member->replyBlue(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::burstShield(BaseSprite& owner) {
    BaseSprite* team = owner.getHoster();
    if (!team || !team->alive()) return;
    BaseSprite* enemy = team->getEnemy();
    if (!enemy) return;
    const StatusBlock& shield = owner.block(Status::Shield);
    const int n = std::min(shield.third, static_cast<int>(enemy->members().size()));
    if (n <= 0) return;
    const int damage = static_cast<int>(std::ceil(static_cast<float>(shield.number) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (BaseSprite* member = enemy->getAttackTarget(shield.fourth, i)) member->hurt(damage, 0, owner.getID(), true);
    }
}

void FightManager::activeSkill(int skillId, int casterId, std::vector<int> ids, std::vector<int> values,
                               std::vector<int> effects) {
    const SkillDef* def = skill(skillId);
    BaseSprite* caster = findMember(casterId);
    if (!def || !caster) return;
    QueuedSkill queued;
    queued.skillId = skillId;
    queued.casterId = casterId;
    queued.delay = static_cast<float>(def->lagMs) / 1000.0f;
    const std::size_t n = std::min({ids.size(), values.size(), effects.size()});
    ids.resize(n), values.resize(n), effects.resize(n);
    if (def->flySpeed > 0 && n > 0) {
        if (BaseSprite* first = findMember(ids[0])) {
            queued.delay += distanceOf(caster->position, first->position) / static_cast<float>(def->flySpeed);
        }
    }
    queued.ids = std::move(ids);
    queued.values = std::move(values);
    queued.effects = std::move(effects);
    queue_.push_back(std::move(queued));
}

void FightManager::activeSkill(const ::PvpUseSkillData& use) {
    BaseSprite* caster = findMember(use.getFollowerId());
    if (!caster || caster->IsDeath()) return;
    if (player_ && caster->getHoster() == player_.get()) {
        Events::EVENTPARAM param;
        param.f120 = static_cast<float>(use.getSkillId());
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PVP_SKILL_UPDATE, &param);
    }
    const std::size_t entries = std::min(static_cast<std::size_t>(std::max(use.getLen(), 0)), use.targets.size());
    for (std::size_t e = 0; e < entries; ++e) {
        const std::vector<int>& ids = use.targets[e].values;
        activeSkill(use.getSkillId(), use.getFollowerId(), ids, std::vector<int>(ids.size(), 0),
                    std::vector<int>(ids.size(), 0));
    }
}

void FightManager::monsterDropGoods(int monsterId, engine::Vec2 point) {
    (void)point;
    DataManager* data = DataManager::getInstance();
    if (!data) return;
    if (DropData* drop = data->getDropGoods(monsterId)) {
        Events::EVENTPARAM param(drop);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_DROP_GOODS, &param);
    }
}

}  // namespace world
