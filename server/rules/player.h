// The role's own numbers as the client sees them: the player record, grades, stamina and the starting kit.
#pragma once

#include "game/protocol/bag.h"
#include "game/protocol/hero.h"
#include "server/core/rules.h"

namespace server::Player {

// The gold a revival costs, in a treasure instance or an expedition battle; the login tells the client.
inline constexpr std::int32_t kResurrectionPrice = 10;

// The stamina ceiling of a grade.
std::int32_t maxStamina(Context& context, std::int32_t grade);
// Stamina comes back by itself, a point every kStaminaPointMs up to the grade's ceiling; reading it settles what
// has come back since it was last read.
inline constexpr std::int64_t kStaminaPointMs = 300'000;
std::int64_t stamina(Context& context, std::int64_t role);
// Takes stamina; false, taking none, when there is too little.
bool spendStamina(Context& context, std::int64_t role, std::int64_t amount);
// Takes gold (the diamonds); false, taking none, when there is too little.
bool spendGold(Context& context, std::int64_t role, std::int64_t amount);
// A battle's cost, checked at its entry: what other requests spent since, it takes what is left.
void spendBattleStamina(Context& context, std::int64_t role, std::int64_t amount);
// Adds experience and raises the grade as far as it reaches; returns the grades gained.
std::int32_t addExperience(Context& context, std::int64_t role, std::int64_t amount);
// The highest grade a hero may reach, the last grade of the grade table; the client caps its level-ups at it too.
std::int32_t heroGradeLimit(Context& context);
Packets::GCPlayerAttribute attributes(Context& context, std::int64_t role);
// The hero catalogue and the game-wide numbers, the first push of every game login: an account without a role reads
// its heads and its starting heroes from it.
void gameOpen(Context& context);
Packets::GCPackage bag(Context& context, std::int64_t role);

}  // namespace server::Player
