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

// Two columns of five behind the anchor, front column first.
engine::Vec2 slotOffset(int slot, int side) {
    const float back = side == 0 ? -1.0f : 1.0f;
    return {back * 40.0f * static_cast<float>(slot / 5) + back * 20.0f * static_cast<float>(slot % 2),
            30.0f * static_cast<float>(slot % 5 - 2)};
}

SkillDef ordinaryAttack() {
    SkillDef attack;
    attack.id = kOrdinaryAttack;
    attack.cooldownMs = 1000;
    attack.lagMs = 300;
    return attack;
}

}  // namespace

SkillDef skillFromRows(const T_SKILL& row, const T_SKILL_UPGRADE& grade) {
    SkillDef s;
    s.id = row.id;
    s.type = row.type;
    s.targetKind = row.targetType;
    s.useLimit = row.useLimit;
    s.order = row.targetOrder;
    s.distance = row.distance * 16;
    s.cooldownMs = row.cooldown;
    s.lagMs = row.lag;
    // A projectile resource makes the hit fly, at 300 px a second unless the row says otherwise.
    s.flySpeed = row.startResource > 0 ? (row.flySpeed > 0 ? row.flySpeed : 300) : 0;
    s.flyResource = row.startResource;
    s.flyType = row.flyType;
    s.hitResource = row.effectResource;
    s.teamCount = std::max(row.targetCount, 1);
    s.ratio = grade.ratio;
    s.flat = grade.flatAmount;
    std::vector<std::string> ids;
    Utils::split(grade.effectList, ",", ids);
    for (const std::string& id : ids) s.effectIds.push_back(std::atoi(id.c_str()));
    return s;
}

FightManager& FightManager::getInstance() {
    static FightManager fight;
    return fight;
}

const SkillDef* FightManager::skill(int id) const {
    if (const auto it = skills_.find(id); it != skills_.end()) return &it->second;
    static const SkillDef kOrdinary = ordinaryAttack();
    return id == kOrdinaryAttack ? &kOrdinary : nullptr;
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

Fighter* FightManager::getTageSprite(int id, int type) const {
    if (type == kPlayerTeam || type == kMonsterTeam) {
        Team* team = teamById(id);
        return team && team->spriteType == type ? team->leader() : nullptr;
    }
    return findMember(id);
}

int FightManager::casterSkill(int casterId, int casterType, int skillId, int grade, bool search) {
    Fighter* caster = getTageSprite(casterId, casterType);
    if (!caster || caster->IsDeath() || !caster->team) return 0;
    if (search) chooseTarget(*caster->team);
    return casterSkill(*caster, skillId, grade);
}

void FightManager::setMonstersAllDeath() {
    for (auto& team : teams_) {
        if (team->spriteType != kMonsterTeam || team->monsterKind == 4 || team->monsterKind == 5 ||
            team->monsterKind == 6) {
            continue;
        }
        for (auto& member : team->members) member->setDeath();
    }
}

Team& FightManager::addTeam(int id, int spriteType, int side, engine::Vec2 anchor) {
    // A team already on the map (a player announced twice) stays as it is.
    if (Team* present = teamById(id)) return *present;
    auto team = std::make_unique<Team>();
    team->id = id;
    team->spriteType = spriteType;
    team->side = side;
    team->anchor = anchor;
    teamIndex_[id] = team.get();
    teams_.push_back(std::move(team));
    return *teams_.back();
}

Fighter& FightManager::addMember(Team& team, int id, int slot, std::vector<int> skillIds) {
    auto member = std::make_unique<Fighter>();
    member->setID(id);
    member->slot = slot;
    member->team = &team;
    member->fight = this;
    member->skills.push_back({kOrdinaryAttack, 1, 0});
    for (int skillId : skillIds) member->skills.push_back({skillId, 1, 0});
    member->position = team.anchor + slotOffset(slot, team.side);
    Fighter& added = *member;
    team.members.push_back(std::move(member));
    members_[id] = &added;
    return added;
}

Team* FightManager::teamById(int id) const {
    const auto it = teamIndex_.find(id);
    return it != teamIndex_.end() ? it->second : nullptr;
}

Fighter* FightManager::findMember(int id) const {
    const auto it = members_.find(id);
    return it != members_.end() ? it->second : nullptr;
}

void FightManager::reinitAI() {
    flySkills_.clear();
    specialEffects_.clear();
    landed_.clear();
    queue_.clear();
    routes_.clear();
    members_.clear();
    teamIndex_.clear();
    teams_.clear();
    casts_ = 0;
}

int FightManager::winnerSide() const {
    int side = -1;
    for (auto& team : teams_) {
        if (!team->alive()) continue;
        if (side >= 0 && side != team->side) return -1;
        side = team->side;
    }
    return side;
}

bool FightManager::fightOver() const {
    int side = -1;
    for (auto& team : teams_) {
        if (!team->alive()) continue;
        if (side >= 0 && side != team->side) return false;
        side = team->side;
    }
    return true;
}

void FightManager::chooseTarget(Team& team) {
    Team* current = teamById(team.enemyId);
    if (current && current->alive()) return;
    Team* best = nullptr;
    float bestDistance = 0;
    for (auto& other : teams_) {
        if (other->side == team.side || !other->alive()) continue;
        const float d = distanceOf(team.anchor, other->anchor);
        if (team.alertDistance > 0 && d > team.alertDistance) continue;
        if (!best || d < bestDistance) best = other.get(), bestDistance = d;
    }
    team.enemyId = best ? best->id : 0;
    team.enemyType = best ? best->spriteType : 0;
}

void FightManager::placeMembers(Team& team) {
    for (auto& member : team.members) {
        if (!member->IsDeath()) member->position = team.anchor + slotOffset(member->slot, team.side);
    }
}

void FightManager::moveTeam(Team& team, float dt) {
    Team* enemy = teamById(team.enemyId);
    Fighter* leader = team.leader();
    if (!leader || !leader->getCanMove() || specialEffects_.moving(team)) return;
    if (!enemy) return wander(team, dt);
    team.wandering = false;
    int reach = 1 << 30;
    for (const SkillSlot& slot : leader->skills) {
        if (const SkillDef* def = skill(slot.skillId)) reach = std::min(reach, def->distance);
    }
    walkTeam(team, enemy->anchor, static_cast<float>(reach), dt);
}

void FightManager::wander(Team& team, float dt) {
    if (team.walkArea.size.width <= 0) return;
    team.moveTime += dt;
    if (!team.wandering && team.moveTime >= team.moveTimeTotal) {
        // Pauses of 4 to 14 whole seconds between walks to a random point of the area.
        team.moveTime = 0;
        team.moveTimeTotal = static_cast<float>(Utils::getRand(4, 15));
        const engine::Rect& area = team.walkArea;
        team.wanderGoal = {area.origin.x + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.width))),
                           area.origin.y + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.height)))};
        team.wandering = true;
    }
    if (team.wandering) {
        walkTeam(team, team.wanderGoal, 2.0f, dt);
        if (distanceOf(team.anchor, team.wanderGoal) <= 2.0f || team.leader()->state != kWalking)
            team.wandering = false;
    }
}

void FightManager::walkTeam(Team& team, engine::Vec2 goal, float reach, float dt) {
    Fighter* leader = team.leader();
    const float d = distanceOf(team.anchor, goal);
    if (d <= reach) {
        leader->state = kStanding;
        return;
    }
    const float step = std::min(d - reach + 1.0f, static_cast<float>(leader->getMoveSpeed()) * dt);
    engine::Vec2 next;
    if (grid_) {
        const engine::Vec2 waypoint = nextWaypoint(team, goal);
        const float left = distanceOf(team.anchor, waypoint);
        next = left <= step || left == 0 ? waypoint : team.anchor + (waypoint - team.anchor) * (step / left);
    } else {
        next = team.anchor + (goal - team.anchor) / d * step;
    }
    leader->state = next.x == team.anchor.x && next.y == team.anchor.y ? kStanding : kWalking;
    team.anchor = next;
    placeMembers(team);
}

engine::Vec2 FightManager::nextWaypoint(Team& team, engine::Vec2 goal) {
    RouteSet& route = routes_[team.id];
    goal = correctionPoint(*grid_, goal, route.layer);
    const int x = static_cast<int>(team.anchor.x), y = static_cast<int>(team.anchor.y);
    // A new route when there is none, or when the goal has moved a cell or more from the one it was found for.
    if (route.status != kPathFound || distanceOf(route.target, goal) >= 16.0f) {
        route.removeAllPath();
        if (finder_.findAIPath(*grid_, route, x, y, static_cast<int>(goal.x), static_cast<int>(goal.y)) != kPathFound) {
            route.target = goal;
            return team.anchor;
        }
    }
    PathFinder::readAIPath(route, x, y, 2.0f);
    if (route.status != kPathFound) return goal;
    return {static_cast<float>(route.waypointX), static_cast<float>(route.waypointY)};
}

void FightManager::stepMember(Fighter& member, float dt) {
    member.updataSkillEffectAttribute(dt);
    if (member.IsDeath()) return;
    const float speedUp = 1.0f + static_cast<float>(member.getAttackSpeed()) / 1000.0f;
    for (SkillSlot& slot : member.skills) slot.cooldownLeft = std::max(0.0f, slot.cooldownLeft - dt);
    Team* enemy = member.team ? teamById(member.team->enemyId) : nullptr;
    // Skills before the ordinary attack, in the member's order.
    for (auto it = member.skills.rbegin(); it != member.skills.rend(); ++it) {
        SkillSlot& slot = *it;
        const SkillDef* def = skill(slot.skillId);
        if (!def || slot.cooldownLeft > 0) continue;
        const bool ordinary = def->id == kOrdinaryAttack;
        if (ordinary ? !member.getCanBaseSkill() : !member.getCanSkill()) continue;
        const bool help = def->type == 2 || def->type == 4;
        if (!help && (!enemy || !enemy->alive() ||
                      distanceOf(member.team->anchor, enemy->anchor) > static_cast<float>(def->distance) + 1.0f)) {
            continue;
        }
        casterSkill(member, def->id, slot.grade);
        // A positive divisor, whatever the attack speed says.
        slot.cooldownLeft = static_cast<float>(def->cooldownMs) / 1000.0f / std::max(speedUp, 0.1f);
        member.state = kAttacking;
        return;
    }
}

void FightManager::updateAI(float dt) {
    specialEffects_.update(dt);
    for (auto& team : teams_) {
        if (!team->alive()) {
            if (team->spriteType == kMonsterTeam && !team->dropped && !team->members.empty()) {
                team->dropped = true;
                monsterDropGoods(team->id, team->anchor);
            }
            continue;
        }
        chooseTarget(*team);
        moveTeam(*team, dt);
    }
    for (auto& team : teams_) {
        if (!team->alive()) continue;
        for (std::size_t i = 0; i < team->members.size(); ++i) stepMember(*team->members[i], dt);
    }
    refreshSkill(dt);
    flySkills_.refreshFlySkillEffect(*this, dt);
}

int FightManager::casterSkill(Fighter& caster, int skillId, int grade) {
    (void)grade;
    const SkillDef* def = skill(skillId);
    Team* team = caster.team;
    if (!def || !team || caster.IsDeath() || !team->alive()) return 0;
    ++casts_;
    const bool help = def->type == 2 || def->type == 4;
    Team* target = help ? team : teamById(team->enemyId);
    int total = castOnTeam(caster, *def, target, !help);
    if (def->teamCount > 1) {
        int extra = def->teamCount - 1;
        for (auto& other : teams_) {
            if (extra <= 0) break;
            if (other.get() == target || !other->alive() || (other->side == team->side) != help) continue;
            if (distanceOf(team->anchor, other->anchor) > static_cast<float>(def->distance)) continue;
            total += castOnTeam(caster, *def, other.get(), false);
            --extra;
        }
    }
    if (def->id == kOrdinaryAttack || def->id <= 0) return total;
    for (int effectId : def->effectIds) {
        const T_SKILL_EFFECT* row = effect(effectId);
        if (!row) continue;
        Team* effectTarget = row->side == 1 || row->side == 3 ? team : teamById(team->enemyId);
        activeSkillEffect(caster, effectTarget, *row);
    }
    return total;
}

int FightManager::castOnTeam(Fighter& caster, const SkillDef& def, Team* target, bool primary) {
    QueuedSkill queued;
    queued.skillId = def.id;
    queued.casterId = caster.getID();
    queued.delay = static_cast<float>(def.lagMs) / 1000.0f;
    if (target && target->alive() && !caster.IsDeath()) {
        if (primary && target->spriteType == kMonsterTeam && target->enemyId == 0 && caster.team) {
            target->enemyId = caster.team->id;
            target->enemyType = caster.team->spriteType;
        }
        const CasterStats stats = casterStatsOf(caster);
        const SkillNumbers numbers{def.id, def.ratio, def.flat, def.targetKind == 3};
        const bool help = def.type == 2 || def.type == 4;
        Team* pool = def.targetKind == 1 ? caster.team : target;
        const int picks = def.targetKind == 3 ? 1 : std::max(def.useLimit, 1);
        for (int i = 0; i < picks; ++i) {
            Fighter* member = nullptr;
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
        // A projectile carries its own time; a speed alone only lengthens the delay.
        if (def.flySpeed > 0 && def.flyResource <= 0) {
            queued.delay += distanceOf(caster.position, target->anchor) / static_cast<float>(def.flySpeed);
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
        // A hit whose projectile cannot be made lands at once.
        // Projectiles fly faster in the camp war's battlefield.
        const float bonus = DataManager::getInstance() && DataManager::getInstance()->getSceneType() == 4 ? 100.0f : 0;
        if (def->flyResource > 0 && flySkills_.launch(*this, queued, *def, bonus)) continue;
        for (std::size_t i = 0; i < queued.ids.size(); ++i) {
            Fighter* member = findMember(queued.ids[i]);
            if (member && !member->IsDeath()) {
                skillToTaget(*member, queued.values[i], queued.effects[i], queued.casterId, *def);
                noteLanded(queued.skillId, queued.casterId, queued.ids[i], false);
            }
        }
    }
}

void FightManager::skillToTaget(Fighter& target, int v, int effect, int casterId, const SkillDef& def) {
    if (target.IsDeath()) return;
    Fighter* caster = findMember(casterId);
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
    if (caster && caster->team && target.team && target.team != caster->team && target.team->enemyId == 0) {
        target.team->enemyId = caster->team->id;
        target.team->enemyType = caster->team->spriteType;
        if (target.team->id == ownTeamId_ && ownTeamId_ != 0) {
            Events::EVENTPARAM param;
            param.i0 = caster->team->id;
            param.i4 = caster->team->spriteType;
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_ATTACK_TARGET_CHANGED, &param);
        }
    }
}

int FightManager::soulLinkSprite(Fighter& target, int d, int effect, int casterId) {
    Team* team = target.team;
    if (!team || team->members.empty()) return d;
    const int n = static_cast<int>(team->members.size());
    const int share = static_cast<int>(std::ceil(static_cast<float>(d) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (Fighter* member = team->getAttackTarget(1, i))
            member->hurt(share, member == &target ? effect : 0, casterId, true);
    }
    return share;
}

void FightManager::dedicationSprite(Fighter& target, float amount) {
    if (!target.team || target.team->members.empty()) return;
    const float n = static_cast<float>(target.team->members.size());
    for (auto& member : target.team->members) member->recovery(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::selflessSprite(Fighter& target, float amount) {
    if (!target.team || target.team->members.empty()) return;
    const float n = static_cast<float>(target.team->members.size());
    for (auto& member : target.team->members) member->replyBlue(static_cast<int>(std::ceil(amount / n)), 0);
}

void FightManager::burstShield(Fighter& owner) {
    Team* team = owner.team;
    if (!team || !team->alive()) return;
    Team* enemy = teamById(team->enemyId);
    if (!enemy) return;
    const StatusBlock& shield = owner.block(Status::Shield);
    const int n = std::min(shield.third, static_cast<int>(enemy->members.size()));
    if (n <= 0) return;
    const int damage = static_cast<int>(std::ceil(static_cast<float>(shield.number) / static_cast<float>(n)));
    for (int i = 0; i < n; ++i) {
        if (Fighter* member = enemy->getAttackTarget(shield.fourth, i)) member->hurt(damage, 0, owner.getID(), true);
    }
}

void FightManager::activeSkill(int skillId, int casterId, std::vector<int> ids, std::vector<int> values,
                               std::vector<int> effects) {
    const SkillDef* def = skill(skillId);
    Fighter* caster = findMember(casterId);
    if (!def || !caster) return;
    QueuedSkill queued;
    queued.skillId = skillId;
    queued.casterId = casterId;
    queued.delay = static_cast<float>(def->lagMs) / 1000.0f;
    const std::size_t n = std::min({ids.size(), values.size(), effects.size()});
    ids.resize(n), values.resize(n), effects.resize(n);
    if (def->flySpeed > 0 && def->flyResource <= 0 && n > 0) {
        if (Fighter* first = findMember(ids[0])) {
            queued.delay += distanceOf(caster->position, first->position) / static_cast<float>(def->flySpeed);
        }
    }
    queued.ids = std::move(ids);
    queued.values = std::move(values);
    queued.effects = std::move(effects);
    queue_.push_back(std::move(queued));
}

void FightManager::activeSkill(const ::PvpUseSkillData& use) {
    Fighter* caster = findMember(use.getFollowerId());
    if (!caster || caster->IsDeath()) return;
    if (caster->team && caster->team->id == ownTeamId_ && ownTeamId_ != 0) {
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
