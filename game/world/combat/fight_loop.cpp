// The combat step: teams pick and chase their targets, wander, and their members cast; in insertion order.
#include "game/core/events/event_payloads.h"
#include "game/world/combat/fight_manager.h"

#include <algorithm>
#include <cmath>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/world/map/game_map.h"

namespace world {
namespace {

// How many figures ahead of the one stepped their state is fetched: the figure itself and its skills' lists' heads
// first, the lists a little later, the skills last, each stage once the one before it has had time to arrive.
constexpr std::size_t kFetchAhead = 6, kFetchListsAhead = 4, kFetchSkillsAhead = 2;

// The same for a walk over teams, `at(i)` its i-th team: the team's lines, all that its step reads or only its place
// and leader, then its leader's place. A whole step also tests the enemy the team remembers, which only the whole
// team's lines hold: its place, then its leader's state, read while the registry's stamp is `stamp`.
constexpr std::size_t kTeamAhead = 8, kLeaderAhead = 4, kEnemyLeaderAhead = 2;
template <class At>
[[gnu::always_inline]] inline void fetchTeamsAhead(std::size_t n, std::size_t size, bool whole, unsigned stamp, At at) {
    if (n + kTeamAhead < size) {
        if (whole) {
            at(n + kTeamAhead)->prefetch();
            at(n + kTeamAhead)->prefetchSkillHeads();
        }
        at(n + kTeamAhead)->prefetchPlace();
    }
    if (n + kLeaderAhead < size) {
        at(n + kLeaderAhead)->prefetchLeaderPlace();
        if (whole) at(n + kLeaderAhead)->prefetchEnemyPlace();
    }
    if (whole && n + kEnemyLeaderAhead < size) at(n + kEnemyLeaderAhead)->prefetchEnemyLeader(stamp);
}

// A point of a walking area, x drawn before y.
engine::Vec2 randomPointOf(const engine::Rect& area) {
    const float x = area.origin.x + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.width)));
    return {x, area.origin.y + static_cast<float>(Utils::getRand(0, static_cast<int>(area.size.height)))};
}

}  // namespace

void FightManager::searchEnemy(const BaseSprite& searcher, const engine::Rect& rect, int& outId, int& outType) const {
    outId = -1;
    outType = 0;
    if (searcher.IsDeath() || !searcher.alive()) return;
    // The cheap tests first: a crowd of teams is mostly out of the rectangle.
    const auto counts = [&](const BaseSprite* other) {
        if (other == &searcher || other->side == searcher.side || !rect.contains(other->position)) return false;
        // A team that has fallen still counts while it has a leader: whoever asked tests what the search found.
        if (!other->getLeader()) return false;
        if (const auto* monster = dynamic_cast<const GeneralMonster*>(other)) {
            const int kind = monster->getMonsterType();
            if (kind == 4) return false;
            if ((kind == 5 || kind == 6) && searcher.getSpriteType() == kPlayerTeam) return false;
        }
        return true;
    };
    // The nearest within 9999 px; of equally near ones, the first registered.
    constexpr float kFarthest = 9999;
    const BaseSprite* found = nullptr;
    if (const TeamCells* cells = teamCells()) {
        const int number = cells->nearest(searcher.position, kFarthest, [&](int n) {
            const BaseSprite* other = teams_[static_cast<std::size_t>(n)];
            return counts(other) ? Utils::getTwoPointDistance(searcher.position, other->position) : -1.0f;
        });
        if (number >= 0) found = teams_[static_cast<std::size_t>(number)];
    } else {
        float best = kFarthest;
        for (const BaseSprite* other : teams_) {
            if (!counts(other)) continue;
            const float d = Utils::getTwoPointDistance(searcher.position, other->position);
            if (d < best) {
                best = d;
                found = other;
            }
        }
    }
    if (!found) return;
    outId = found->getID();
    outType = found->getSpriteType();
}

BaseSprite* FightManager::choiceMonsterTarget(engine::Vec2 point, const engine::Rect& rect) const {
    (void)point;
    // The escort first, when it stands in the rectangle; then a summon of a player's team, wherever it stands; then
    // the own team.
    for (GeneralMonster* monster : getCurrentMonsters()) {
        if (monster->getMonsterType() == 5 && monster->getLeader() && rect.contains(monster->position)) return monster;
    }
    for (int id : calledOut_.order()) {
        GeneralMonster* summon = calledOut_.find(id)->get();
        if (summon->alive() && summon->getLeader() && summon->getHostType() == kPlayerTeam) return summon;
    }
    if (player_ && teamById(player_->getID()) == player_.get() && player_->alive()) return player_.get();
    return nullptr;
}

void FightManager::setAttackTarget(BaseSprite& team, int id, int type) {
    BaseSprite* target = getTageSprite(id, type);
    if (!target || !target->getLeader()) return;
    team.setEnemy(id, type);
    team.setISFighting(false);
    if (team.getLeader()) LinedUpAttackFollower(team, target->position);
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

void FightManager::delayForCall(float dt) {
    (void)dt;
    monstersFallIn_ = -1;
    setMonstersAllDeath();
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

bool FightManager::keepTarget(BaseSprite& team) {
    if (!team.getIsEnemy()) return false;
    BaseSprite* current = team.getEnemy();
    if (current && current->alive()) return true;
    team.cleanEnemy();
    return false;
}

bool FightManager::lookForTarget(BaseSprite& team) {
    const engine::Size map = mapSize();
    int id = -1, type = 0;
    // What a search found becomes the team's target while it lives; else the team lets go of its old one. False
    // when the search found nothing.
    const auto engageFound = [&] {
        if (id <= 0 || type <= 0) return false;
        BaseSprite* found = getTageSprite(id, type);
        if (found && found->alive()) {
            setAttackTarget(team, id, type);
        } else {
            team.cleanEnemy();
        }
        return true;
    };
    if (auto* monster = dynamic_cast<GeneralMonster*>(&team)) {
        // A monster takes on the escort, a player's summon or the own team, and only inside its attack area.
        const engine::Rect area =
            monster->getAttackArea() > 0 ? monster->getAttackArea(team.position) : engine::Rect(0, 0, 1e7f, 1e7f);
        BaseSprite* candidate = choiceMonsterTarget(team.position, area);
        if (!candidate || !candidate->alive() || !candidate->getLeader() || !area.contains(candidate->position))
            return false;
        setAttackTarget(team, candidate->getID(), candidate->getSpriteType());
        return team.getIsEnemy();
    }
    if (&team == player_.get()) {
        // The own team looks over the whole map; the HUD hears what it found, even a fallen team.
        searchEnemy(team, engine::Rect(0, 0, map.width, map.height), id, type);
        if (!engageFound()) return false;
        Events::raise(Events::AttackTargetChanged{.targetId = id, .targetType = type});
        return true;
    }
    // Another player's team looks within its search size around its anchor, kept on the map.
    const engine::Size size = team.getSearchAttackSize();
    engine::Rect area(0, 0, 1e7f, 1e7f);
    if (size.width > 0 && size.height > 0) {
        const float left =
            std::trunc(std::min(map.width - size.width, std::max(0.0f, team.position.x - size.width / 2)));
        const float bottom =
            std::trunc(std::min(map.height - size.height, std::max(0.0f, team.position.y - size.height / 2)));
        area = engine::Rect(left, bottom, size.width, size.height);
    }
    searchEnemy(team, area, id, type);
    return engageFound();
}

void FightManager::formationStep(BaseSprite& team) {
    if (!team.isFormationEnd()) return;
    team.setIsFormation(false);
    LinedUpWalkFollower1(team, team.getTargetPoint());
    // The server hears where the own team goes once it is on its way, not on every turn of a line-up.
    if (&team == player_.get()) synchroMyPlayerPath();
}

bool FightManager::chase(BaseSprite& team, float dt, bool summoned) {
    BaseSprite* enemy = team.getEnemy();
    if (!enemy || !enemy->alive()) {
        team.cleanEnemy();
        return false;
    }
    const int cells = static_cast<int>(std::ceil(Utils::getTwoPointDistance(team.position, enemy->position) / 16));
    if (summoned ? cells >= 6 : cells > 6) {
        team.addPursuitTime(dt);
        if (team.getPursuitTime() <= (summoned ? 1.5f : 1.0f)) return false;
        // Players let a target that is still forming up finish first.
        if (team.getSpriteType() == kPlayerTeam && enemy->getIsFormation()) return false;
        team.setISFighting(false);
        team.setPursuitTime(0);
        // A monster follows no further than its pursuit square: it lets go there, and its members heal up.
        auto* monster = team.getSpriteType() == kMonsterTeam ? dynamic_cast<GeneralMonster*>(&team) : nullptr;
        if (monster && monster->getPursuitArea() > 0 &&
            !monster->getPursuitArea(monster->position).contains(enemy->position)) {
            monster->cleanEnemy();
            outCombatMonster(*monster);
            return false;
        }
        setAttackTarget(team, team.getEnemyId(), team.getEnemyType());
        return true;
    }
    if (team.getISFighting()) return false;
    // In reach: the members stop, face the target at their places and fight from there.
    team.setISFighting(true);
    walks().setStopAI(team);
    return false;
}

void FightManager::wander(GeneralMonster& team, float dt) {
    const engine::Rect area = team.WalkingArea();
    if (area.size.width <= 0) return;
    const BaseSprite* leader = team.getLeader();
    if (leader && leader->state == kStanding) team.updateMoveTime(dt);
    if (!team.IsCanRandomMove()) return;
    // Pauses of 4 to 14 whole seconds between walks to a random point of the area.
    team.reSetMoveTimeTotal();
    LinedUpWalkFollower(team, randomPointOf(area), -1);
}

void FightManager::wanderOwnTeam() {
    const auto walkTo = [this](engine::Vec2 point) {
        if (!onWorldMap()) {
            LinedUpWalkFollower(*player_, point, -1);
            return true;
        }
        return GameMap::getInstance()->movePlayerTo_InMap(point) == kWalkGivenInMap;
    };
    if (GeneralMonster* npc = getNPC(); npc && npc->getLeader()) {
        const float dx = static_cast<float>(Utils::getRand(-160, 160));
        walkTo(npc->position + engine::Vec2(dx, static_cast<float>(Utils::getRand(-160, 160))));
        return;
    }
    const engine::Size map = mapSize();
    const engine::Vec2 at = player_->position;
    // The step on, while the edge (80 px) is still ahead; the turns drawn at the edge, a lower draw first.
    struct Way {
        bool ahead;
        engine::Vec2 step;
        float low, high;
        int lowTurn, highTurn, otherTurn;
    };
    const Way way = wanderDirection_ == kUp     ? Way{at.y < map.height - 80, {0, 64}, 0.4f, 0.6f, kRight, kLeft, kDown}
                    : wanderDirection_ == kDown ? Way{at.y > 80, {0, -64}, 0.4f, 0.6f, kRight, kLeft, kUp}
                    : wanderDirection_ == kLeft ? Way{at.x > 80, {-64, 0}, 0.2f, 0.8f, kUp, kDown, kRight}
                                                : Way{at.x < map.width - 80, {64, 0}, 0.2f, 0.8f, kUp, kDown, kLeft};
    // A step the map refuses (a wall ahead) turns the team as the edge does.
    if (way.ahead && walkTo(at + way.step)) return;
    const float r = Utils::getRandom_0_1();
    wanderDirection_ = r < way.low ? way.lowTurn : r > way.high ? way.highTurn : way.otherTurn;
}

void FightManager::setAnchor(BaseSprite& team, engine::Vec2 anchor) {
    if (team.position == anchor) return;
    team.position = anchor;
    // The squares of the searches follow the teams as they move.
    teamCells_.moved(team);
}

void FightManager::followLeaders() {
    for (std::size_t n = 0; n < teams_.size(); ++n) {
        fetchTeamsAhead(n, teams_.size(), false, 0, [this](std::size_t i) { return teams_[i]; });
        BaseSprite* team = teams_[n];
        const BaseSprite* leader = team->getLeader();
        if (!leader || team->IsDeath()) continue;
        setAnchor(*team, team->getRanksPoint());
        team->state = leader->state == kWalking ? kWalking : kStanding;
    }
}

void FightManager::endSummonsOf(int casterId, int casterType) {
    for (int id : calledOut_.keys()) {
        GeneralMonster& summon = **calledOut_.find(id);
        const StatusBlock& called = summon.block(Status::CalledOut);
        if (called.number == casterId && called.second == casterType && summon.alive()) endSummon(summon);
    }
}

void FightManager::endSummon(GeneralMonster& summon) {
    summon.clean(Status::CalledOut);
    const std::vector<BaseSprite*> members = summon.members();
    for (BaseSprite* member : members) member->setDeath();
}

bool FightManager::endFallenTeam(BaseSprite& team, float dt) {
    if (team.alive()) return false;
    // Only monster teams leave goods behind and wake the monster they trigger; a summon that falls leaves nothing.
    auto* monster = team.getSpriteType() == kMonsterTeam ? dynamic_cast<GeneralMonster*>(&team) : nullptr;
    if (monster && team.IsDeath()) monsterFallsOut(*monster);
    if (team.IsDeath() && !team.deathEnded) {
        team.deathEnded = true;
        team.endDeath(dt);
    }
    return true;
}

FightManager::Stepped FightManager::stepTeam(BaseSprite& team, float dt, bool search, bool timed) {
    Stepped stepped;
    team.updateTimers(dt);
    team.updateSkill(dt);
    if (timed) team.addAutomaticSearchTime(dt);
    if (team.getCharge()) {
        // The charge is over once no member runs any more: the team forms up where it stands.
        if (specialEffects_.moving(team)) return stepped;
        team.setCharge(false);
        LinedUpWalkFollower(team, team.position, -1);
        return stepped;
    }
    formationStep(team);
    BaseSprite* leader = team.getLeader();
    if (!leader || !leader->getCanMove() || !team.CanMove() || specialEffects_.moving(team)) return stepped;
    if (!keepTarget(team) && search) {
        stepped.searched = true;
        stepped.found = lookForTarget(team);
    }
    if (team.getIsEnemy()) {
        stepped.retargeted = chase(team, dt, team.getSpriteType() == kSummonA || team.getSpriteType() == kSummonB);
    } else if (auto* monster = dynamic_cast<GeneralMonster*>(&team); monster && monster->IsDynamic()) {
        wander(*monster, dt);
    }
    return stepped;
}

void FightManager::refreshMainPlayer(float dt) {
    if (!player_ || teamById(player_->getID()) != player_.get()) return;
    if (endFallenTeam(*player_, dt)) return;
    BaseSprite* leader = player_->getLeader();
    if (leader && leader->is(Status::Fear)) return;
    // Only the automatic fight looks for enemies, when the search timer allows; in the player's own hand the team
    // takes on what the player taps, and whoever strikes it.
    const DataManager* data = DataManager::getInstance();
    const bool automatic = data && data->getIsAutoFighting();
    // Without a target its search timer runs on, whether the team walks or stands.
    const bool idle = !player_->getIsEnemy();
    if (idle) player_->setAutomaticSearchTime(player_->getAutomaticSearchTime() + dt);
    const bool search = automatic && player_->CanAutomaticSearch() && !player_->getCharge();
    const Stepped stepped = stepTeam(*player_, dt, search, !idle);
    if (stepped.retargeted) {
        Events::raise(
            Events::AttackTargetChanged{.targetId = player_->getEnemyId(), .targetType = player_->getEnemyType()});
    }
    // Nobody found in automatic fight: to the escort, or on across the map, as the search timer allows.
    if (automatic && stepped.searched && !stepped.found && !player_->getIsEnemy() && !player_->getIsFormation() &&
        player_->CanAutomaticSearch() && player_->getLeader() && player_->getLeader()->state == kStanding)
        wanderOwnTeam();
}

void FightManager::refreshOtherPlayer(float dt) {
    DataManager* data = DataManager::getInstance();
    const bool pvp = data && data->getIsPVP();
    std::vector<int>& ids = teamWalk_;
    ids.assign(otherPlayers_.order().begin(), otherPlayers_.order().end());
    const unsigned roster = roster_;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        // Ahead in the registry's own order, which is the ids' while no team comes or goes: only asked for, so a
        // team that came or went meanwhile costs a useless fetch at most.
        fetchTeamsAhead(n, otherPlayers_.size(), true, registryStamp(),
                        [this](std::size_t i) { return otherPlayers_.valueAt(i).get(); });
        // For the same reason the team of the id is the registry's n-th while its roster stays; once a team came
        // or went, it is looked up.
        auto* entry = roster_ == roster ? &otherPlayers_.valueAt(n) : otherPlayers_.find(ids[n]);
        if (!entry || endFallenTeam(**entry, dt)) continue;
        // On the shared map the server moves other players: a walk it sends is lined up, then walked on to its
        // point; they look for nobody themselves.
        if (pvp) {
            (*entry)->updateTimers(dt);
            formationStep(**entry);
            continue;
        }
        OtherPlayer& other = **entry;
        stepTeam(other, dt, other.CanAutomaticSearch() && !other.getCharge());
    }
}

void FightManager::refreshMonster(float dt) {
    std::vector<int>& ids = teamWalk_;
    ids.assign(monsters_.order().begin(), monsters_.order().end());
    const unsigned roster = roster_;
    for (std::size_t n = 0; n < ids.size(); ++n) {
        fetchTeamsAhead(n, monsters_.size(), true, registryStamp(),
                        [this](std::size_t i) { return monsters_.valueAt(i).get(); });
        if (n + kTeamAhead < monsters_.size()) monsters_.valueAt(n + kTeamAhead)->prefetchKind();
        // The registry's n-th is the id's team while no team came or went, as for the other players.
        auto* entry = roster_ == roster ? &monsters_.valueAt(n) : monsters_.find(ids[n]);
        if (!entry) continue;
        GeneralMonster& monster = **entry;
        if (endFallenTeam(monster, dt) || !monster.IsNotPeace()) continue;
        BaseSprite* leader = monster.getLeader();
        if (!leader || leader->is(Status::Fear)) continue;
        // The own team's charge runs into the monster: the monster takes it on and is thrown back, and the charge
        // ends there.
        if (player_ && player_->getCharge() && player_->alive() &&
            Utils::getTwoPointDistance(monster.position, player_->position) < 40) {
            setAttackTarget(monster, player_->getID(), kPlayerTeam);
            specialEffects_.BezierForBeatBacked(monster, true);
            specialEffects_.stopEffects(*player_);
        }
        if (monster.IsNPC()) {
            walkEscort(monster, dt);
            continue;
        }
        if (monster.IsTurret()) {
            // A turret never moves: it takes on the own team once it comes within 96 px, and lets go past that.
            monster.updateTimers(dt);
            monster.updateSkill(dt);
            if (!player_) continue;
            if (Utils::getTwoPointDistance(monster.position, player_->position) > 96) {
                monster.cleanEnemy();
            } else if (!monster.getIsEnemy()) {
                monster.setEnemy(player_->getID(), kPlayerTeam);
            }
            continue;
        }
        stepTeam(monster, dt, monster.IsAutomatic() && monster.CanAutomaticSearch());
    }
}

engine::Vec2 FightManager::npcPathPoint(const GeneralMonster& npc) const {
    return netToMapPoint(npc.getNPCTagetPoint(), static_cast<int>(mapSize().height / 16));
}

void FightManager::walkEscort(GeneralMonster& npc, float dt) {
    npc.updateTimers(dt);
    npc.updateSkill(dt);
    if (!npc.IsMoveNPC() || npc.getNPCPathEnd()) return;
    // Read before the formation step sets the members walking on: a team that stands still, lined up.
    const BaseSprite* leader = npc.getLeader();
    const bool standing = !npc.getIsFormation() && leader && leader->state == kStanding;
    formationStep(npc);
    // At a point of its path (or before the first) it goes on to the next; the end of the path is the escort's goal.
    // A point on a wall or under another figure is reached at the open cell beside it, where the walk ends.
    const float away = Utils::getTwoPointDistance(npc.position, npcPathPoint(npc));
    if (npc.getNPCPathIndex() == -1 || away <= 16 || (standing && npc.getNPCMove() && away <= 32)) {
        npc.addNPCTagetIndex();
        if (npc.getNPCPathEnd()) {
            Events::raise(Events::NpcEndPoint{.npcId = npc.getID()});
            return;
        }
        npc.setNPCMove(true);
        LinedUpWalkFollower(npc, npcPathPoint(npc), -1);
        return;
    }
    if (!npc.getNPCMove()) {
        // Stopped by a hit, it waits out its pause and walks on to the point it was making for.
        if (npc.canNpcMove(dt)) {
            npc.setNPCMove(true);
            LinedUpWalkFollower(npc, npcPathPoint(npc), -1);
        }
    } else if (standing) {
        // On its way but standing: its leader could not set out (struck, or held); it sets out again.
        LinedUpWalkFollower(npc, npcPathPoint(npc), -1);
    }
}

void FightManager::refreshCalledOutMonster(float dt) {
    teamWalk_.assign(calledOut_.order().begin(), calledOut_.order().end());
    for (int id : teamWalk_) {
        auto* entry = calledOut_.find(id);
        if (!entry) continue;
        GeneralMonster& summon = **entry;
        if (endFallenTeam(summon, dt)) continue;
        const BaseSprite* summoner = summon.getCalledOuter();
        BaseSprite* summonerTeam = summon.getHostCalledOuter();
        if (summon.block(Status::CalledOut).number != 0 &&
            (!summoner || summoner->IsDeath() || !summonerTeam || !summonerTeam->alive())) {
            // The summon ends with its summoner.
            endSummon(summon);
            continue;
        }
        // The summon takes its summoner's target; a target it already has leaves it fighting where it stands,
        // rather than lining it up again every frame.
        if (summonerTeam && summonerTeam->getIsEnemy() &&
            (summon.getEnemyId() != summonerTeam->getEnemyId() ||
             summon.getEnemyType() != summonerTeam->getEnemyType())) {
            summon.setISFighting(false);
            summon.setEnemy(summonerTeam->getEnemyId(), summonerTeam->getEnemyType());
        }
        if (!summon.getIsEnemy() && !summon.getIsFormation() && summonerTeam && summon.getLeader() &&
            summon.getLeader()->state == kStanding &&
            Utils::getTwoPointDistance(summon.position, summonerTeam->position) > 96) {
            LinedUpWalkFollower(summon,
                                summonerTeam->position + engine::Vec2(static_cast<float>(Utils::getRand(-64, 64)),
                                                                      static_cast<float>(Utils::getRand(-64, 64))),
                                -1);
        }
        stepTeam(summon, dt, false);
    }
}

void FightManager::refreshFollower(float dt) {
    recoveryTime_ += dt;
    const bool tick = recoveryTime_ > 3.0f;
    if (tick) recoveryTime_ = 0;
    DataManager* data = DataManager::getInstance();
    const bool pvp = data && data->getIsPVP();
    // A snapshot: members may be summoned or leave while they are walked. A member that left is skipped.
    std::vector<Follower*>& members = memberWalk_;
    members.assign(memberOrder().begin(), memberOrder().end());
    const int removals = removals_;
    RouteBook& walks = this->walks();
    for (std::size_t n = 0; n < members.size(); ++n) {
        // Figures lie apart in memory: what the step reads of one a few places on is fetched while this one steps.
        // The later stages read a little of the figures ahead, so the fetching stops once a member has left, which
        // may have taken its memory.
        if (removals_ == removals) {
            if (n + kFetchAhead < members.size()) {
                members[n + kFetchAhead]->prefetch();
                members[n + kFetchAhead]->prefetchSkillHeads();
            }
            if (n + kFetchListsAhead < members.size()) {
                members[n + kFetchListsAhead]->prefetchSkillLists();
                members[n + kFetchListsAhead]->prefetchStatusesAndTeam();
            }
            if (n + kFetchSkillsAhead < members.size()) {
                members[n + kFetchSkillsAhead]->prefetchSkills();
                members[n + kFetchSkillsAhead]->prefetchTeamEnemy();
            }
            if (n + 1 < members.size()) {
                const Follower& next = *members[n + 1];
                next.prefetchEnemyLeaderOf(registryStamp());
                const Skill& attack = next.normalAttack();
                if (attack.getCDTime() + dt >= attack.getTotalCDTime()) next.prefetchTargetsOf(registryStamp());
            }
        }
        Follower* walked = members[n];
        if (removals_ != removals && getCurrentFollower(walked->getID()) != walked) continue;
        Follower& member = *walked;
        member.updateTimers(dt);
        BaseSprite* host = member.getHoster();
        if (member.IsDeath()) continue;
        // A member thrown or charging is carried by its motion, not by its route.
        if (!specialEffects_.getBeatBacked(member) && !specialEffects_.getCharge(member))
            walks.walkFollower(member, dt);
        if (pvp || !host || !host->alive()) continue;
        member.updateSkill(dt);
        member.recovery(tick);
        if (member.state == kStanding && member.is(Status::Fear)) runInFear(member);
    }
    followLeaders();
}

void FightManager::runInFear(Follower& member) {
    BaseSprite* host = member.getHoster();
    if (!host || host == &member) return;
    engine::Vec2 point;
    if (auto* monster = dynamic_cast<GeneralMonster*>(host); monster && monster->WalkingArea().size.width > 0) {
        const engine::Rect area = monster->WalkingArea();
        monster->setMoveTime(0);
        point = randomPointOf(area);
    } else {
        // Anywhere on the screen: a logic screen of 1280 x 720 from the camera point.
        const engine::Vec2 screen(static_cast<float>(Utils::getRand(0, 1280)),
                                  static_cast<float>(Utils::getRand(0, 720)));
        point = onWorldMap() ? GameMap::getInstance()->getUIToMap(screen) : host->position + screen * 0.1f;
    }
    walks().moveFollowerTo(member, point);
}

void FightManager::synchroMyPlayerPath() {
    // On the shared map the server hears where the own team walks once it has been lined up, not on every turn
    // of a chase.
    const DataManager* data = DataManager::getInstance();
    if (!data || !data->getIsPVP() || !player_ || !onWorldMap()) return;
    const BaseSprite* leader = player_->getLeader();
    if (leader && !leader->IsDeath()) GameMap::getInstance()->sendWalkPlayer(leader);
}

bool FightManager::onWorldMap() const {
    return grid_ && this == &getInstance() && grid_ == &GameMap::getInstance()->grid();
}

bool FightManager::isExistedMainPlayer() const {
    return player_ && teamById(player_->getID()) == player_.get() && player_->alive();
}

void FightManager::endFallen(float dt) {
    endingDeaths_ = true;
    endFallenMembersAndTeams(dt);
    endingDeaths_ = false;
    releaseLetGo();
}

void FightManager::endFallenMembersAndTeams(float dt) {
    // Most frames nobody has fallen, and a look at every figure costs a line of memory each: a look that found
    // nobody is good until somebody falls or the registry changes.
    const unsigned falls = BaseSprite::falls();
    if (nobodyFallen_ && falls == nobodyFallenAt_.first && roster_ == nobodyFallenAt_.second) return;
    nobodyFallen_ = false;
    // Look before copying the registry, which the end of a death may change.
    const std::vector<Follower*>& members = memberOrder();
    const bool memberFallen =
        std::any_of(members.begin(), members.end(), [](const Follower* f) { return f->IsDeath(); });
    if (memberFallen) {
        for (Follower* member : followers()) {
            BaseSprite* host = member->getHoster();
            // Seen once: the team forgets the fallen member and the HUD is told.
            if (member->IsDeath() && !member->isReviving() && host && host->memberById(member->getID()))
                member->endDeath(dt);
        }
    }
    // A team whose last member fell ends its dying here too: the own team's fall stops the rest of the step.
    const auto fallen = [](const BaseSprite* team) { return team->IsDeath() && !team->deathEnded; };
    if (std::none_of(teams_.begin(), teams_.end(), fallen)) {
        if (!memberFallen) {
            nobodyFallen_ = true;
            nobodyFallenAt_ = {falls, roster_};
        }
        return;
    }
    const std::vector<BaseSprite*> teams = teams_;
    for (BaseSprite* team : teams) {
        if (fallen(team) && teamById(team->getID()) == team) endFallenTeam(*team, dt);
    }
}

void FightManager::updateAI(float dt) {
    nextStamp();
    // The own team is found by its id without entering the registry again, so a new sprite or a new id of it is
    // a change of what the lookups answer.
    if (const std::pair<const BaseSprite*, int> own{player_.get(), player_ ? player_->getID() : 0};
        own != ownTeamSeen_) {
        ownTeamSeen_ = own;
        nextLookups();
    }
    DataManager* data = DataManager::getInstance();
    if (data) data->setMemoryTotalTime(data->getMemoryTotalTime() + dt);
    // The end of dying runs on its own clock, whatever stops the rest of the step, so that a fallen leader hands
    // its team on.
    endFallen(dt);
    specialEffects_.update(dt);
    followLeaders();
    if (monstersFallIn_ >= 0 && (monstersFallIn_ -= dt) <= 0) delayForCall(dt);
    if (data && (data->getSceneOver() || data->getISNetReconnect())) return;
    // From here on teams move only by walking, which keeps the squares of the searches up to date.
    stepping_ = true;
    const struct SteppingGuard {
        bool& stepping;
        ~SteppingGuard() { stepping = false; }
    } guard{stepping_};
    if (camp_) {
        refreshFollower(dt);
        // Projectiles fly before the skills of the step are cast: one launched now first moves next step.
        flySkills_.refreshFlySkillEffect(*this, dt);
        refreshSkill(dt);
        Events::raise(Events::FactionBattleUpdate{.seconds = dt});
        return;
    }
    if (data && data->getCurrentInstanceDialog()) return;
    if (!isExistedMainPlayer() && !withoutOwnTeam_) return;
    moveHorizons(dt);
    refreshUI(dt);
    refreshMainPlayer(dt);
    refreshOtherPlayer(dt);
    refreshFollower(dt);
    refreshMonster(dt);
    refreshCalledOutMonster(dt);
    flySkills_.refreshFlySkillEffect(*this, dt);
    refreshSkill(dt);
    Events::raise(Events::EnergyRefresh{.seconds = dt});
}

const TeamCells* FightManager::teamCells() const {
    if (!stepping_) return nullptr;
    if (!teamCells_.fresh(stamp_)) teamCells_.rebuild(teams_, stamp_);
    return &teamCells_;
}

void FightManager::moveHorizons(float dt) {
    (void)dt;
    // Only the world's own fight moves the world's map; a fight of a test or a benchmark leaves it alone.
    if (!followOwnTeam_ || this != &getInstance() || !isExistedMainPlayer()) return;
    GameMap* map = GameMap::getInstance();
    if (map->width() > 0 && map->parent()) map->updateMap(player_->position);
}

void FightManager::refreshUI(float dt) {
    DataManager* data = DataManager::getInstance();
    const int type = data ? data->getSceneType() : 0;
    if (type == 1 || type == 2 || type == 3 || (type >= 5 && type <= 7)) {
        Events::raise(Events::MainWarDataRefresh{.seconds = dt});
    }
}

void FightManager::LinedUpWalkFollower(BaseSprite& team, engine::Vec2 point, int dir) {
    BaseSprite* leader = team.getLeader();
    if (!leader || !leader->getCanMove()) return;
    const engine::Vec2 anchor = team.getRanksPoint();
    setAnchor(team, anchor);
    if (dir == -1) {
        if (point.x == anchor.x && point.y == anchor.y) {
            BaseSprite* enemy = team.getEnemy();
            dir = enemy && enemy->alive() ? Utils::getPointForDir(enemy->position - anchor) : leader->getDirection();
        } else {
            dir = Utils::getPointForDir(point - anchor);
        }
    }
    formationFollower2(team, anchor, dir);
    team.setTargetPoint(point);
    team.setIsFormation(true);
}

void FightManager::LinedUpWalkFollower1(BaseSprite& team, engine::Vec2 point) {
    if (BaseSprite* leader = team.getLeader()) formationFollower2(team, point, leader->getDirection());
}

void FightManager::LinedUpAttackFollower(BaseSprite& team, engine::Vec2 point) {
    LinedUpWalkFollower(team, point, -1);
}

void FightManager::formationFollower2(BaseSprite& team, engine::Vec2 point, int dir) {
    if (dir == -1) {
        const BaseSprite* leader = team.getLeader();
        const float offset = point.x - team.position.x;
        dir = offset > 0 ? kRight : offset < 0 ? kLeft : leader ? leader->getDirection() : kDown;
    }
    const engine::Size map = mapSize();
    RouteBook& routes = walks();
    // A snapshot: a member that falls on its way leaves the list.
    const std::vector<BaseSprite*> members = team.members();
    // A place on a wall or on another's cell moves to the nearest open cell, so that the team never heaps up.
    std::vector<GridCell> taken;
    for (BaseSprite* member : members) {
        if (member->IsDeath() || member->getSpriteType() != kMember) continue;
        const RouteSet* route = routes.findRoute(member->getID());
        const engine::Vec2 place =
            routes.freePlace(Utils::getqueueFormationPoint2(member->getPositionId(), map.width, map.height, dir, point),
                             route ? route->layer : 0, member->getHostId(), taken);
        // Already there (or nowhere to go): it only turns.
        if (routes.moveFollowerTo(static_cast<Follower&>(*member), place) != kPathFound) member->setDirection(dir);
    }
}

void FightManager::formationFollower(BaseSprite& team, engine::Vec2 point) {
    formationFollower2(team, point, Utils::getPointForDir(point - team.position));
}

bool FightManager::netOtherPlayerWalk(int id, engine::Vec2 netCell) {
    const auto* entry = otherPlayers_.find(id);
    if (!entry || !grid_ || !(*entry)->alive()) return false;
    LinedUpWalkFollower(**entry, netToMapPoint(netCell, grid_->height()), -1);
    return true;
}

void FightManager::stopFollower(BaseSprite& member) {
    if (BaseSprite* host = member.getHoster(); host && host->getLeader())
        member.setDirection(host->getLeader()->getDirection());
    member.setState(kStanding);
}

void FightManager::SlidingScreen(engine::Vec2 vector, BaseSprite& team) {
    BaseSprite* leader = team.getLeader();
    if (!leader || !leader->getVisible() || team.getCharge()) return;
    walks().cleanAIPath(team);
    wanderDirection_ = team.getDirection(vector);
    team.setCharge(true);
    team.setTargetPoint(team.position + vector);
    specialEffects_.Charge(team, vector, true);
}

void FightManager::clickSpriteCallBack(BaseSprite* sprite) {
    if (!sprite || !isExistedMainPlayer()) return;
    BaseSprite* tappedTeam = sprite->getHoster();
    if (!player_->getLeader()->getVisible() || !tappedTeam || tappedTeam == sprite) {
        DBManager* db = DBManager::getInstance();
        if (const T_CHARACTER* row = db ? db->queryCharacter(sprite->getCharacterSetupId()) : nullptr)
            sprite->talk(row->desc);
        return;
    }
    if (!tappedTeam->alive() || tappedTeam == player_.get() || tappedTeam->getHostId() == player_->getID()) return;
    auto* monster = dynamic_cast<GeneralMonster*>(tappedTeam);
    const int kind = monster ? monster->getMonsterType() : 0;
    if (kind != 4 && kind != 5 && kind != 6)
        setAttackTarget(*player_, tappedTeam->getID(), tappedTeam->getSpriteType());
    if (kind == 4) sprite->showOpenBox();
    Events::raise(
        Events::AttackTargetChanged{.targetId = tappedTeam->getID(), .targetType = tappedTeam->getSpriteType()});
}

void FightManager::setEnterBackground(bool background) {
    if (background) {
        backgroundTime_ = Utils::getSecondTime();
        return;
    }
    if (backgroundTime_ == 0) return;
    if (Utils::getSecondTime() - backgroundTime_ > 300) Events::raise(Events::CE_NET_BREAK_OFF_SHOW);
    backgroundTime_ = 0;
}

std::vector<BaseSprite*> FightManager::selectAttackTage(engine::Vec2 point, float radius, int count,
                                                        const BaseSprite& casterTeam, const BaseSprite* primary,
                                                        bool help) const {
    std::vector<BaseSprite*> found;
    const auto take = [&](BaseSprite* other) {
        // The cheap tests first: a crowd of teams is mostly out of reach.
        if (other == &casterTeam || other == primary || (other->side == casterTeam.side) != help) return;
        if (Utils::getTwoPointDistance(point, other->position) >= radius) return;
        if (!other->getLeader() || !other->alive()) return;
        if (const auto* monster = dynamic_cast<const GeneralMonster*>(other)) {
            const int kind = monster->getMonsterType();
            if (kind == 4 || kind == 5 || kind == 6) return;
        }
        found.push_back(other);
    };
    // In the order the teams came, whether they are looked up around the point or walked.
    if (const TeamCells* cells = teamCells()) {
        cells->around(point, radius, nearby_);
        std::sort(nearby_.begin(), nearby_.end());
        for (int n : nearby_) {
            if (static_cast<int>(found.size()) >= count) break;
            take(teams_[static_cast<std::size_t>(n)]);
        }
        return found;
    }
    for (BaseSprite* other : teams_) {
        if (static_cast<int>(found.size()) >= count) break;
        take(other);
    }
    return found;
}

std::vector<BaseSprite*> FightManager::selectReplyTage(engine::Vec2 point, float radius, int count,
                                                       const BaseSprite& casterTeam, const BaseSprite* primary) const {
    // Only monster teams help other teams.
    if (casterTeam.getSpriteType() != kMonsterTeam) return {};
    return selectAttackTage(point, radius, count, casterTeam, primary, true);
}
}  // namespace world
