// Whole teams moved by the fight: knocked back from an attacker, scattered, or charging along a line. The manager
// decides which members move, where to (as far as the walkable line reaches) and for how long; the members jump
// there over that time, and a member already in a motion is not pushed again.
#pragma once

#include <algorithm>
#include <map>

#include "engine/base/geometry.h"

namespace world {

class FightManager;
class BaseSprite;

class SpecialEffectsManager {
public:
    static constexpr float kCarried = 160;  // pixels a charge impact throws a team
    static constexpr float kScatter = 50;   // pixels a scattered member flies
    static constexpr float kCharge = 200;   // pixels a charge runs at most

    explicit SpecialEffectsManager(FightManager& fight) : fight_(fight) {}
    // The manager of the shared fight.
    static SpecialEffectsManager& getInstance();

    // Knock-back from an attacker (effect kind 9): every member not already in a knock-back jumps away along the
    // line from the attacker to the team; the team loses its target.
    void BezierForBeatBacked(BaseSprite& team, int attackerId, int attackerType, float distance, bool flag);
    // A charge impact: the team and its members are thrown away from the team's own target.
    void BezierForBeatBacked(BaseSprite& team, bool flag);
    void BeatBacked(BaseSprite& team) { BezierForBeatBacked(team, false); }
    void skillEffectForSprite(BaseSprite& team, int kind) {
        if (kind == 1) BeatBacked(team);
    }
    // Scatter (effect kind 10): each member flies away from the attacker; the team stays apart as long as the
    // longest flight lasts.
    void BreakUp(BaseSprite& team, int attackerId, int attackerType);
    void Charge(BaseSprite& team, engine::Vec2 vector, bool flag);
    void toCharge(BaseSprite& member, engine::Vec2 vector);
    void stopEffects(BaseSprite& team);

    // Moves the members along their jumps; the fight calls it every frame.
    void update(float dt);
    bool getBeatBacked(const BaseSprite& member) const;
    bool getCharge(const BaseSprite& member) const;
    // The whole length of the member's charge in seconds; 0 while it does not charge.
    float chargeTime(const BaseSprite& member) const;
    float getBreakUp(const BaseSprite& member) const;
    // How high over its line a member flies in a knock-back or a scatter now, in pixels: an arc that peaks half way.
    float jumpHeight(const BaseSprite& member) const;
    // A team with a member in a motion does not walk.
    bool moving(const BaseSprite& team) const;
    void clear();

    // The seconds a knock-back or scatter of that many pixels lasts (800 px a second), and a charge (500).
    static float jumpSeconds(float distance) { return distance / 800.0f; }
    static float chargeSeconds(float distance) { return distance / 500.0f; }
    // The top of a jump of that many pixels.
    static float jumpPeak(float distance) { return std::min(12.0f + distance * 0.25f, 48.0f); }

private:
    struct Motion {
        engine::Vec2 from, to;
        float seconds = 0, elapsed = 0;
        bool charge = false;
        float breakUp = 0;  // seconds the member stays out of its line-up
        bool knockBack = false;
    };
    // The member's motion, or null; the lookup is made only for a member marked as in motion.
    const Motion* motionOf(const BaseSprite& member) const;
    // The point a member reaches along a direction; the whole distance where the fight has no walk grid.
    engine::Vec2 reach(engine::Vec2 from, engine::Vec2 direction, float limit) const;
    float jump(BaseSprite& member, engine::Vec2 to, bool charge);
    void knockBack(BaseSprite& member, engine::Vec2 to);
    static void setKnockedBack(BaseSprite& member, bool on);
    void stopTeam(BaseSprite& team);
    // A knocked-back team walks no further on its routes and stands.
    void haltTeam(BaseSprite& team);

    FightManager& fight_;
    std::map<int, Motion> motions_;  // by member id
};

}  // namespace world
