// A role's line-ups beyond their members: how many it keeps, which one is the main one that fights, and how many
// slots each may fill, which chapters open as they are won.
#pragma once

#include <cstdint>
#include <vector>

#include "server/core/rules.h"
#include "server/rules/heroes.h"

namespace server::Lineups {

// Line-ups 1 ... kCount; each may be made the main one.
constexpr std::uint8_t kCount = 3;
// Slots 1 and 2 are open from the start; "t_grid_open" ties each further slot to a chapter.
constexpr std::int32_t kFirstSlots = 2;
constexpr std::int32_t kMostSlots = 10;

std::uint8_t mainTeam(Context& context, std::int64_t role);
// The open slot count: those the role started with, and every slot whose chapter it has won.
std::int32_t openSlots(Context& context, std::int64_t role);
// A new role: the slots open up to the last one its starting heroes stand on, so that each stands in an open one.
void openForStarters(Context& context, std::int64_t role, const std::vector<Heroes::Member>& starters);
// After a chapter is won: tells the client of slots that opened since `before`.
void announceOpened(Context& context, std::int64_t role, std::int32_t before);

}  // namespace server::Lineups
