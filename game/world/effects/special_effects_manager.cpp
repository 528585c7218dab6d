/*
 * Moves team members along straight lines over time. A knock-back, scatter or charge picks its
 * members and ends in jump, which files one Motion by member id; update then advances each of them
 * every frame and erases those that are over. The inMotion mark on the member goes with its entry
 * and lets the queries skip the lookup, so both have to change together. A knock-back also holds
 * the member and its team through setKnockedBack, and whatever removes such a motion has to
 * release that hold.
 */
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
    // Scales the direction to the limit: (3, 4) has length 5, so with a limit of 50 the point
    // moves by (30, 40). A zero direction has no line to follow and leaves the point where it is.
    return length > 0 ? from + direction * (limit / length) : from;
}

float SpecialEffectsManager::jump(BaseSprite& member, engine::Vec2 to, bool charge) {
    const float distance = member.position.distanceTo(to);
    const float seconds = charge ? chargeSeconds(distance) : jumpSeconds(distance);
    Motion& motion = motions_[member.getID()];
    member.inMotion = true;
    // A new jump replaces the running one, so a hold that the old knock-back placed is released
    // before its flag is overwritten.
    if (motion.knockBack) setKnockedBack(member, false);
    // The breakUp time left over is carried into the new motion. knockBack is not listed and so
    // falls back to false. A knock-back of 160 pixels gets 160 / 800 = 0.2 seconds, a charge of
    // 200 gets 200 / 500 = 0.4.
    motion = {member.position, to, seconds, 0, charge, motion.breakUp};
    return seconds;
}

void SpecialEffectsManager::knockBack(BaseSprite& member, engine::Vec2 to) {
    jump(member, to, false);
    // Has to follow jump, which rebuilds the motion with this flag off.
    motions_[member.getID()].knockBack = true;
    setKnockedBack(member, true);
}

// A knock-back holds the member and its team, which neither walk nor look for a target until it lands.
void SpecialEffectsManager::setKnockedBack(BaseSprite& member, bool on) {
    member.setKnockedBack(on);
    if (member.team && member.team != &member) member.team->setKnockedBack(on);
}

void SpecialEffectsManager::stopTeam(BaseSprite& team) {
    for (BaseSprite* member : team.members()) {
        // Only walkers are set to standing, so a dead member keeps its state.
        if (member->state == kWalking) member->state = kStanding;
    }
}

void SpecialEffectsManager::haltTeam(BaseSprite& team) {
    fight_.walks().cleanAIPath(team);
    stopTeam(team);
}

void SpecialEffectsManager::BezierForBeatBacked(BaseSprite& team, int attackerId, int attackerType, float distance,
                                                bool flag) {
    (void)flag;
    const BaseSprite* attacker = fight_.getTageSprite(attackerId, attackerType);
    const BaseSprite* leader = team.leader();
    if (!attacker || !leader) return;
    engine::Vec2 direction = team.position - attacker->position;
    // Attacker and team on the same point give no line, so the way the leader faces supplies one.
    // The direction is worked out once for the team, and the members fly in parallel.
    if (direction == engine::Vec2()) direction = leader->getReverseDedication();
    haltTeam(team);
    for (BaseSprite* member : team.members()) {
        // The dead stay where they lie, and a member still in the air finishes its flight instead
        // of starting another.
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        knockBack(*member, reach(member->position, direction, distance));
    }
    engine::Log::debug("jifei");
    fight_.EnemyCancel(team);
}

void SpecialEffectsManager::BezierForBeatBacked(BaseSprite& team, bool flag) {
    (void)flag;
    if (team.leader() && getBeatBacked(*team.leader())) return;
    const BaseSprite* target = team.getEnemy();
    // Without a target there is nothing to be thrown away from: the team forgets the enemy ids and
    // stands still.
    if (!target) {
        team.cleanEnemy();
        haltTeam(team);
        return;
    }
    engine::Vec2 direction = team.position - target->position;
    if (direction == engine::Vec2()) direction = team.getReverseDedication();
    haltTeam(team);
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        knockBack(*member, reach(member->position, direction, kCarried));
    }
}

void SpecialEffectsManager::BreakUp(BaseSprite& team, int attackerId, int attackerType) {
    engine::Log::info("BreakUp");
    const BaseSprite* attacker = fight_.getTageSprite(attackerId, attackerType);
    if (!attacker) return;
    float longest = 0;
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getBeatBacked(*member)) continue;
        // Worked out for each member from its own position, so the team fans out instead of moving
        // as a block.
        engine::Vec2 direction = member->position - attacker->position;
        if (direction == engine::Vec2()) direction = member->getReverseDedication();
        longest = std::max(longest, jump(*member, reach(member->position, direction, kScatter), false));
        // Set after jump, which would carry over the old value. It covers the member's own flight
        // and those started before it in this loop: flights of 0.03, 0.0625 and 0.05 seconds give
        // 0.03, 0.0625 and 0.0625.
        motions_[member->getID()].breakUp = longest;
    }
}

void SpecialEffectsManager::Charge(BaseSprite& team, engine::Vec2 vector, bool flag) {
    if (!flag) return;
    for (BaseSprite* member : team.members()) {
        if (member->IsDeath() || getCharge(*member)) continue;
        fight_.walks().setStopAI(*member);
        toCharge(*member, vector);
    }
}

void SpecialEffectsManager::toCharge(BaseSprite& member, engine::Vec2 vector) {
    jump(member, reach(member.position, vector, kCharge), true);
}

void SpecialEffectsManager::stopEffects(BaseSprite& team) {
    for (BaseSprite* member : team.members()) {
        const auto it = motions_.find(member->getID());
        // A member still flying is left to land. Charges, and landed members that only wait for
        // their breakUp time, end here at the place they have reached.
        if (it == motions_.end() || getBeatBacked(*member)) continue;
        if (it->second.knockBack) setKnockedBack(*member, false);
        motions_.erase(it);
        member->inMotion = false;
    }
}

void SpecialEffectsManager::update(float dt) {
    const auto advance = [dt](Motion& motion) {
        motion.elapsed += dt;
        motion.breakUp -= dt;
        const float t = motion.seconds > 0 ? std::min(motion.elapsed / motion.seconds, 1.0f) : 1.0f;
        // Fast at first, settling at the end.
        const float eased = 1 - (1 - t) * (1 - t);
        // Both clocks must run out: a member that has landed keeps its entry until breakUp reaches
        // 0. The easing puts it at 1 - 0.5 * 0.5 = 0.75 of the way at half time, and a motion of 0
        // seconds arrives at once.
        return std::pair{motion.from + (motion.to - motion.from) * eased, t >= 1 && motion.breakUp <= 0};
    };
    for (auto it = motions_.begin(); it != motions_.end();) {
        BaseSprite* member = fight_.findMember(it->first);
        const bool knockBack = it->second.knockBack;
        if (!member || member->IsDeath()) {
            if (member && knockBack) setKnockedBack(*member, false);
            if (member) member->inMotion = false;
            // erase returns the next entry, so the loop header must not step the iterator itself.
            it = motions_.erase(it);
            continue;
        }
        const auto [at, done] = advance(it->second);
        member->position = at;
        if (done && knockBack) setKnockedBack(*member, false);
        // A figure that took over the id of one in motion moves on with it, and is marked too.
        member->inMotion = !done;
        it = done ? motions_.erase(it) : std::next(it);
    }
}

void SpecialEffectsManager::clear() {
    for (const auto& [id, motion] : motions_) {
        BaseSprite* member = fight_.findMember(id);
        if (!member) continue;
        // The motions are the record of who is held, so holds and marks are lifted before the map
        // is emptied.
        if (motion.knockBack) setKnockedBack(*member, false);
        member->inMotion = false;
    }
    motions_.clear();
}

const SpecialEffectsManager::Motion* SpecialEffectsManager::motionOf(const BaseSprite& member) const {
    if (!member.inMotion) return nullptr;
    const auto it = motions_.find(member.getID());
    return it != motions_.end() ? &it->second : nullptr;
}

bool SpecialEffectsManager::getBeatBacked(const BaseSprite& member) const {
    const Motion* motion = motionOf(member);
    // False from the moment of landing, though the motion may stay for its breakUp time. A scatter
    // flight counts here as well; only charges are left out.
    return motion && !motion->charge && motion->elapsed < motion->seconds;
}

bool SpecialEffectsManager::getCharge(const BaseSprite& member) const {
    const Motion* motion = motionOf(member);
    return motion && motion->charge && motion->elapsed < motion->seconds;
}

float SpecialEffectsManager::chargeTime(const BaseSprite& member) const {
    return getCharge(member) ? motionOf(member)->seconds : 0.0f;
}

float SpecialEffectsManager::getBreakUp(const BaseSprite& member) const {
    const Motion* motion = motionOf(member);
    // A plain knock-back starts with breakUp at 0 and counts below it, hence the floor.
    return motion ? std::max(motion->breakUp, 0.0f) : 0.0f;
}

float SpecialEffectsManager::jumpHeight(const BaseSprite& member) const {
    const Motion* found = motionOf(member);
    if (!found || found->charge || found->seconds <= 0) return 0;
    const Motion& motion = *found;
    const float t = std::clamp(motion.elapsed / motion.seconds, 0.0f, 1.0f);
    // A parabola that is 0 at both ends and reaches the peak at t = 0.5. For 160 pixels the peak
    // is min(12 + 40, 48) = 48, and at t = 0.25 the height is 4 * 48 * 0.25 * 0.75 = 36.
    return 4 * jumpPeak(motion.from.distanceTo(motion.to)) * t * (1 - t);
}

bool SpecialEffectsManager::moving(const BaseSprite& team) const {
    if (motions_.empty()) return false;
    const std::vector<BaseSprite*>& members = team.members();
    return std::any_of(members.begin(), members.end(),
                       [this](const BaseSprite* member) { return motionOf(*member) != nullptr; });
}

}  // namespace world
