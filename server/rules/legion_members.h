// The legions as the server keeps them: each legion's level, gold and prosperity, its members with their posts, and
// the legions of the server's own that a newcomer meets. The legion rules of every topic read and change them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/legion.h"
#include "server/core/rules.h"

namespace server::Legions {

// Posts of a member.
inline constexpr std::int32_t kMember = 0, kPresident = 1, kVicePresident = 2;
// Members of the server's own legions have ids from here on, clear of every role's.
inline constexpr std::int64_t kFirstStandIn = 900'001;

struct Legion {
    std::int64_t id = 0;
    std::string name;
    std::string notice;
    std::int32_t flagId = 0;
    std::int32_t grade = 1;
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
    // What the legion's activities have earned besides its donations.
    std::int32_t activity = 0;
};

struct Member {
    std::int64_t id = 0;  // the role's id, or a stand-in's
    std::int64_t legionId = 0;
    std::int32_t post = kMember;
    std::string name;
    std::int32_t headId = 0;
    std::int32_t grade = 1;
    std::int64_t power = 0;  // a stand-in's; a role's comes from its main line-up
};

std::optional<Legion> find(Storage::Transaction& db, std::int64_t legionId);
std::vector<Legion> all(Storage::Transaction& db);
// The membership of a role or stand-in, or nothing outside every legion.
std::optional<Member> memberOf(Storage::Transaction& db, std::int64_t member);
// A legion's members, the president first, then by the time they joined.
std::vector<Member> members(Storage::Transaction& db, std::int64_t legionId);
// A member's fighting power: a role's main line-up, a stand-in's own figure.
std::int64_t powerOf(Context& context, const Member& member);
// Adds to the legion's gold and prosperity.
void addFunds(Storage::Transaction& db, std::int64_t legionId, std::int64_t gold, std::int32_t prosperity);
void setGrade(Storage::Transaction& db, std::int64_t legionId, std::int32_t grade);
// Puts a role into a legion at a post, leaving any legion it was in.
void join(Storage::Transaction& db, std::int64_t legionId, std::int64_t role, std::int32_t post, std::int64_t nowMs);
// The server's own legions with their members, made once in an empty store.
void seed(Storage::Transaction& db, std::int64_t nowMs);

// A level's room and what the next level asks; the last level asks nothing more.
struct Grade {
    std::int32_t grade;
    std::int32_t room;
    std::int64_t nextGold;
    std::int32_t nextProsperity;
};
inline constexpr Grade kGrades[] = {
    {1, 20, 10'000, 10}, {2, 25, 60'000, 60}, {3, 30, 150'000, 150}, {4, 35, 300'000, 300}, {5, 40, 0, 0},
};
inline constexpr std::int32_t kTopGrade = 5;
const Grade& gradeOf(std::int32_t grade);
// The level, purse and room of a legion, and what the next level asks and gives, as the client reads them.
Packets::LegionStanding standing(const Legion& legion);

}  // namespace server::Legions
