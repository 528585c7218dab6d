// The cooldown ring of skill icons and battle portraits: a radial timer over the icon whose percentage is the
// remaining share of the cooldown; the remaining seconds are always derived from it.
#pragma once

#include "engine/scene/sprite.h"
#include "game/ui/widgets/progress_bar.h"

namespace Icons {

struct CooldownRing {
    engine::Ref<CustomProgressBar> timer;
    float effectiveCD = 1;
    float baseCD = 0;
    float attackSpeed = 0;
    bool ownClock = false;

    // Builds the timer once, over the mask sprite taken out of its parent, as a child of the icon.
    void build(engine::Node& icon, engine::Sprite* mask, bool atMaskPlace);
    float percentage() const { return timer ? timer->percentage() : 0; }
    // Seconds left: percentage / 100 * effectiveCD.
    float remaining() const;
    // The share of a cooldown of t seconds, 0 when the cooldown in force is 0 or less.
    float share(float seconds) const;
    // Runs the ring from `fromPercent` to empty in `seconds`, stopping what it ran before.
    void run(float seconds, float fromPercent);
    void stop();
    void setPercentage(float percent);
    // From now on the ring runs only when stepped, on the clock of whoever steps it (a battle's fight).
    void useOwnClock();
    void step(float seconds);
    // False when unchanged; otherwise stores it and scales effectiveCD from baseCD.
    bool setAttackSpeed(float speed);
};

}  // namespace Icons
