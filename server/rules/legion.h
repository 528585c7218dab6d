// What the legion rules share with one another and with the player record: a role's place in a legion, the legion's
// standing by grade, and its record as the own-legion answer gives it. Stand-in members and legions of the server's
// own have negative role ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/protocol/legion.h"
#include "server/core/rules.h"

namespace server::Legions {

// Posts of a member.
inline constexpr std::int32_t kMember = 0;
inline constexpr std::int32_t kPresident = 1;
inline constexpr std::int32_t kVicePresident = 2;

inline constexpr std::int32_t kFirstFlag = 301;
inline constexpr std::int32_t kFlagCount = 20;
inline constexpr std::int32_t kTopGrade = 5;
// Founding a legion: its gold, and the level the founder needs (the login tells the client both).
inline constexpr std::int32_t kCreatePrice = 500;
inline constexpr std::int32_t kCreateGrade = 20;
// A role that left a legion waits this long before it may apply again.
inline constexpr std::int64_t kJoinWaitMs = 3'600'000;
inline constexpr std::int32_t kMostVicePresidents = 2;
// Bytes of a legion's name, a notice and a message of the board.
inline constexpr std::size_t kNameMinBytes = 2;
inline constexpr std::size_t kNameMaxBytes = 16;
inline constexpr std::size_t kNoticeMaxBytes = 150;
inline constexpr std::size_t kMessageMaxBytes = 120;

struct Membership {
    std::int64_t legionId = 0;
    std::int32_t post = kMember;
};

// The role's legion and post, or nothing.
std::optional<Membership> of(Context& context, std::int64_t role);
// The name of the role's legion, empty without one, and its id, for the player record.
void describe(Context& context, std::int64_t role, std::int32_t& legionId, std::string& legionName);
// What a grade holds and what the next asks; the next grade's gold and prosperity are 0 at the top grade.
Packets::LegionStanding standing(std::int32_t grade, std::int64_t gold, std::int32_t prosperity);
// The legion as the own-legion answer tells it to a member.
Packets::GCMyLegion record(Context& context, std::int64_t legionId);
// Members of the legion now.
std::int64_t memberCount(Context& context, std::int64_t legionId);

}  // namespace server::Legions
