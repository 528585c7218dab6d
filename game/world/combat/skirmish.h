// A field of generated teams on two sides, with skills that between them reach every family of effect: a fixed,
// seeded load for the benchmark and for the tests of fights, also run inside a game scene. The game itself never
// builds one.
#pragma once

#include <cstdint>

#include "game/world/combat/fight_manager.h"

namespace world {

struct SkirmishSize {
    int teamsPerSide = 1;
    int membersPerTeam = 5;
    float spacing = 160;            // pixels between neighbouring teams of one side
    engine::Vec2 origin{200, 120};  // where the first team of the first side stands; the other side 320 px right
};

// Fills an empty fight; the same seed gives the same field.
void setUpSkirmish(FightManager& fight, SkirmishSize size, std::int64_t seed);
// Skill and effect rows of the skirmish, also given alone to a fight that a test builds by hand.
void addSkirmishSkills(FightManager& fight);
// Adds up HP, MP and kills of every member, and the casts, into one number: equal fights give equal digests.
std::uint64_t fightDigest(const FightManager& fight);

}  // namespace world
