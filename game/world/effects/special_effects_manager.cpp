#include "game/world/effects/special_effects_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/path_finder.h"

namespace world {

SpecialEffectsManager& SpecialEffectsManager::getInstance() {
    return FightManager::getInstance().specialEffects();
}

engine::Vec2 SpecialEffectsManager::reach(engine::Vec2 from, engine::Vec2 direction, float limit) const {
    if (const WalkGrid* grid = fight_.walkGrid()) return getEffectivePointToLine(*grid, from, direction, limit);
    const float length = direction.length();
    return length > 0 ? from + direction * (limit / length) : from;
}

engine::Vec2 SpecialEffectsManager::reverseOf(const Team& team) const {
    // Teams face their enemies; without one, the first side faces right and the other left.
    if (const Team* enemy = fight_.teamById(team.enemyId); enemy && enemy->anchor != team.anchor)
        return team.anchor - enemy->anchor;
    return {team.side == 0 ? -1.0f : 1.0f, 0};
}

float SpecialEffectsManager::jump(Fighter& member, engine::Vec2 to, bool charge) {
    const float seconds = jumpSeconds(member.position.distanceTo(to));
    Motion& motion = motions_[member.getID()];
    motion = {member.position, to, seconds, 0, charge, motion.breakUp};
    if (Team* team = member.team; team && team->leader() == &member)
        anchors_[team->id] = {team->anchor, team->anchor + (to - member.position), seconds, 0, charge, 0};
    return seconds;
}

void SpecialEffectsManager::stopTeam(Team& team) {
    for (auto& member : team.members) {
        if (member->state == kWalking) member->state = kStanding;
    }
}

void SpecialEffectsManager::BezierForBeatBacked(Team& team, int attackerId, int attackerType, float distance,
                                                bool flag) {
    (void)flag;
    const Fighter* attacker = fight_.getTageSprite(attackerId, attackerType);
    if (!attacker || !team.leader()) return;
    engine::Vec2 direction = team.anchor - attacker->position;
    if (direction == engine::Vec2()) direction = reverseOf(team);
    stopTeam(team);
    for (auto& member : team.members) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        jump(*member, reach(member->position, direction, distance), false);
    }
    engine::Log::info("jifei");
    team.enemyId = 0;
    team.enemyType = 0;
}

void SpecialEffectsManager::BezierForBeatBacked(Team& team, bool flag) {
    (void)flag;
    if (team.leader() && getBeatBacked(*team.leader())) return;
    const Fighter* target = fight_.getTageSprite(team.enemyId, team.enemyType);
    if (!target) {
        team.enemyId = 0;
        team.enemyType = 0;
        stopTeam(team);
        return;
    }
    engine::Vec2 direction = team.anchor - target->position;
    if (direction == engine::Vec2()) direction = reverseOf(team);
    stopTeam(team);
    for (auto& member : team.members) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        jump(*member, reach(member->position, direction, kCarried), false);
    }
}

void SpecialEffectsManager::BreakUp(Team& team, int attackerId, int attackerType) {
    engine::Log::info("BreakUp");
    const Fighter* attacker = fight_.getTageSprite(attackerId, attackerType);
    if (!attacker) return;
    float longest = 0;
    for (auto& member : team.members) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        engine::Vec2 direction = member->position - attacker->position;
        if (direction == engine::Vec2()) direction = reverseOf(team);
        longest = std::max(longest, jump(*member, reach(member->position, direction, kScatter), false));
        motions_[member->getID()].breakUp = longest;
    }
}

void SpecialEffectsManager::Charge(Team& team, engine::Vec2 vector, bool flag) {
    if (!flag) return;
    for (auto& member : team.members) {
        if (member->IsDeath() || getCharge(*member)) continue;
        if (member->state == kWalking) member->state = kStanding;
        toCharge(*member, vector);
    }
}

void SpecialEffectsManager::toCharge(Fighter& member, engine::Vec2 vector) {
    jump(member, reach(member.position, vector, kCharge), true);
}

void SpecialEffectsManager::stopEffects(Team& team) {
    anchors_.erase(team.id);
    for (auto& member : team.members) {
        if (!getBeatBacked(*member)) motions_.erase(member->getID());
    }
}

void SpecialEffectsManager::update(float dt) {
    const auto advance = [dt](Motion& motion) {
        motion.elapsed += dt;
        motion.breakUp -= dt;
        const float t = motion.seconds > 0 ? std::min(motion.elapsed / motion.seconds, 1.0f) : 1.0f;
        // Fast at first, settling at the end.
        const float eased = 1 - (1 - t) * (1 - t);
        return std::pair{motion.from + (motion.to - motion.from) * eased, t >= 1 && motion.breakUp <= 0};
    };
    for (auto it = motions_.begin(); it != motions_.end();) {
        Fighter* member = fight_.findMember(it->first);
        if (!member || member->IsDeath()) {
            it = motions_.erase(it);
            continue;
        }
        const auto [at, done] = advance(it->second);
        member->position = at;
        it = done ? motions_.erase(it) : std::next(it);
    }
    for (auto it = anchors_.begin(); it != anchors_.end();) {
        Team* team = fight_.teamById(it->first);
        if (!team) {
            it = anchors_.erase(it);
            continue;
        }
        const auto [at, done] = advance(it->second);
        team->anchor = at;
        it = done ? anchors_.erase(it) : std::next(it);
    }
}

bool SpecialEffectsManager::getBeatBacked(const Fighter& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() && !it->second.charge && it->second.elapsed < it->second.seconds;
}

bool SpecialEffectsManager::getCharge(const Fighter& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() && it->second.charge && it->second.elapsed < it->second.seconds;
}

float SpecialEffectsManager::getBreakUp(const Fighter& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() ? std::max(it->second.breakUp, 0.0f) : 0.0f;
}

bool SpecialEffectsManager::moving(const Team& team) const {
    if (anchors_.count(team.id)) return true;
    return std::any_of(team.members.begin(), team.members.end(),
                       [this](const auto& member) { return motions_.count(member->getID()) != 0; });
}

}  // namespace world
