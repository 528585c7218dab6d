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

engine::Vec2 SpecialEffectsManager::reverseOf(const BaseSprite& team) const {
    // Teams face their enemies; without one, the first side faces right and the other left.
    if (const BaseSprite* enemy = team.getEnemy(); enemy && enemy->position != team.position)
        return team.position - enemy->position;
    return {team.side == 0 ? -1.0f : 1.0f, 0};
}

float SpecialEffectsManager::jump(BaseSprite& member, engine::Vec2 to, bool charge) {
    const float seconds = jumpSeconds(member.position.distanceTo(to));
    Motion& motion = motions_[member.getID()];
    motion = {member.position, to, seconds, 0, charge, motion.breakUp};
    return seconds;
}

void SpecialEffectsManager::stopTeam(BaseSprite& team) {
    for (BaseSprite* member : team.members()) {
        if (member->state == kWalking) member->state = kStanding;
    }
}

void SpecialEffectsManager::BezierForBeatBacked(BaseSprite& team, int attackerId, int attackerType, float distance,
                                                bool flag) {
    (void)flag;
    const BaseSprite* attacker = fight_.getTageSprite(attackerId, attackerType);
    if (!attacker || !team.leader()) return;
    engine::Vec2 direction = team.position - attacker->position;
    if (direction == engine::Vec2()) direction = reverseOf(team);
    stopTeam(team);
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        jump(*member, reach(member->position, direction, distance), false);
    }
    engine::Log::debug("jifei");
    team.cleanEnemy();
}

void SpecialEffectsManager::BezierForBeatBacked(BaseSprite& team, bool flag) {
    (void)flag;
    if (team.leader() && getBeatBacked(*team.leader())) return;
    const BaseSprite* target = team.getEnemy();
    if (!target) {
        team.cleanEnemy();
        stopTeam(team);
        return;
    }
    engine::Vec2 direction = team.position - target->position;
    if (direction == engine::Vec2()) direction = reverseOf(team);
    stopTeam(team);
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        jump(*member, reach(member->position, direction, kCarried), false);
    }
}

void SpecialEffectsManager::BreakUp(BaseSprite& team, int attackerId, int attackerType) {
    engine::Log::info("BreakUp");
    const BaseSprite* attacker = fight_.getTageSprite(attackerId, attackerType);
    if (!attacker) return;
    float longest = 0;
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        engine::Vec2 direction = member->position - attacker->position;
        if (direction == engine::Vec2()) direction = reverseOf(team);
        longest = std::max(longest, jump(*member, reach(member->position, direction, kScatter), false));
        motions_[member->getID()].breakUp = longest;
    }
}

void SpecialEffectsManager::Charge(BaseSprite& team, engine::Vec2 vector, bool flag) {
    if (!flag) return;
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getCharge(*member)) continue;
        if (member->state == kWalking) member->state = kStanding;
        toCharge(*member, vector);
    }
}

void SpecialEffectsManager::toCharge(BaseSprite& member, engine::Vec2 vector) {
    jump(member, reach(member.position, vector, kCharge), true);
}

void SpecialEffectsManager::stopEffects(BaseSprite& team) {
    for (BaseSprite* member : team.members()) {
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
        BaseSprite* member = fight_.findMember(it->first);
        if (!member || member->IsDeath()) {
            it = motions_.erase(it);
            continue;
        }
        const auto [at, done] = advance(it->second);
        member->position = at;
        it = done ? motions_.erase(it) : std::next(it);
    }
}

bool SpecialEffectsManager::getBeatBacked(const BaseSprite& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() && !it->second.charge && it->second.elapsed < it->second.seconds;
}

bool SpecialEffectsManager::getCharge(const BaseSprite& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() && it->second.charge && it->second.elapsed < it->second.seconds;
}

float SpecialEffectsManager::getBreakUp(const BaseSprite& member) const {
    const auto it = motions_.find(member.getID());
    return it != motions_.end() ? std::max(it->second.breakUp, 0.0f) : 0.0f;
}

float SpecialEffectsManager::jumpHeight(const BaseSprite& member) const {
    const auto it = motions_.find(member.getID());
    if (it == motions_.end() || it->second.charge || it->second.seconds <= 0) return 0;
    const Motion& motion = it->second;
    const float t = std::clamp(motion.elapsed / motion.seconds, 0.0f, 1.0f);
    return 4 * jumpPeak(motion.from.distanceTo(motion.to)) * t * (1 - t);
}

bool SpecialEffectsManager::moving(const BaseSprite& team) const {
    const std::vector<BaseSprite*>& members = team.members();
    return std::any_of(members.begin(), members.end(),
                       [this](const BaseSprite* member) { return motions_.count(member->getID()) != 0; });
}

}  // namespace world
