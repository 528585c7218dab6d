// Floating combat text drawn from pictures of "images/effect/effect_number.plist": a head picture for the kind of
// number, then its digits.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace world {

enum FIGURETYPE {
    FIGURE_CRIT = 0,
    FIGURE_MANA = 1,
    FIGURE_DAMAGE = 2,
    FIGURE_DODGE = 3,
    FIGURE_DODGE_NUMBER = 4,
    FIGURE_INSTANT_KILL = 5,
    FIGURE_ENERGY = 6,
    FIGURE_CRIT_AGAIN = 7,  // drawn as a critical hit
    FIGURE_ABSORB = 8,
    FIGURE_HEAL = 9,
    FIGURE_BUFF = 10,
};

enum class TextMotion { Rising, Sliding, BuffSlide };

inline constexpr const char* kNumberSheet = "images/effect/effect_number.plist";

// The frame names of a text, in drawing order; empty for an unknown kind.
std::vector<std::string> combatTextFrames(int type, int value);
TextMotion combatTextMotion(int type);
// The kind a hit shows as by its attack effect: damage, dodge, glancing (a dodge with its number) or critical; -1
// for none. A hit that does no damage shows only as a dodge.
int hitTextType(int damage, int attackEffect);

}  // namespace world
