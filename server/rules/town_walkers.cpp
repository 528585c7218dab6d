// The players that walk the town strip: the roles of the player's server, the player's own first, and while the
// server is young, townsfolk to make up a crowd.
#include <algorithm>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/arena.h"
#include "game/protocol/pvp.h"
#include "server/rules/features.h"
#include "server/rules/town_walkers.h"

namespace server {

namespace {

using namespace Packets;

constexpr std::int32_t kWalkIntervalSeconds = 60;  // how often the client asks again
constexpr std::int32_t kMostWalkers = 12;
constexpr std::size_t kCrowd = 8;
// Townsfolk are numbered above every role id a test or a player makes, so that none is taken for a role.
constexpr std::int32_t kFolkIds = 2'000'000'000;
constexpr std::array<std::string_view, 8> kFolk = {"Tamsin", "Oswin", "Maren", "Corvel",
                                                   "Idris",  "Fenna", "Roald", "Sable"};

struct Folk {
    Walker walker;
    std::int32_t heroId = 0;  // the hero whose head the townsperson wears
};

// Townsfolk wear the heads of the game's heroes, one each, and have walked the roads for a while.
std::vector<Folk> townsfolk(Context& context) {
    std::vector<Folk> folk;
    const auto heroes = context.data.all<T_CHARACTER>();
    std::size_t hero = 0;
    for (std::size_t i = 0; i < kFolk.size() && folk.size() < kCrowd; ++i) {
        while (hero < heroes.size() && heroes[hero].headId <= 0) ++hero;
        if (hero >= heroes.size()) break;
        Folk one;
        one.walker.roleId = kFolkIds + static_cast<std::int32_t>(i);
        one.walker.name = std::string(kFolk[i]);
        one.walker.level = static_cast<std::int16_t>(4 + 7 * i % 23);
        one.walker.headId = heroes[hero].headId;
        one.heroId = heroes[hero++].id;
        folk.push_back(std::move(one));
    }
    return folk;
}

// A townsperson whose name a role of the server has taken stays home: a name walks the town once.
void addFolk(Context& context, GCPlayerArenaMainWalk& answer) {
    for (Folk& one : townsfolk(context)) {
        if (answer.walkers.size() >= kCrowd) return;
        const auto named = [&](const Walker& walker) { return walker.name == one.walker.name; };
        if (std::any_of(answer.walkers.begin(), answer.walkers.end(), named)) continue;
        answer.walkers.push_back(std::move(one.walker));
    }
}

void walkers(Context& context, const CGPlayerArenaMainWalk&) {
    GCPlayerArenaMainWalk answer;
    answer.interval = kWalkIntervalSeconds;
    auto rows = context.db.prepare(
        "SELECT r.id, r.name, COALESCE(v.value, 1), r.head_id FROM roles r"
        " LEFT JOIN role_values v ON v.role_id = r.id AND v.key = ?"
        " WHERE r.server_id = ? AND r.account_id <> 0"
        " ORDER BY r.id = ? DESC, r.created_ms DESC, r.id DESC LIMIT ?");
    rows.bindAll(std::string(Value::kLevel), context.link.serverId, context.link.roleId, kMostWalkers);
    while (rows.step()) {
        Walker walker;
        walker.roleId = static_cast<std::int32_t>(rows.integer(0));
        walker.name = rows.text(1);
        walker.level = static_cast<std::int16_t>(rows.integer(2));
        walker.headId = static_cast<std::int32_t>(rows.integer(3));
        answer.walkers.push_back(std::move(walker));
    }
    addFolk(context, answer);
    context.send(answer);
}

}  // namespace

namespace Townsfolk {

std::optional<GCPlayerMessage> card(Context& context, std::int64_t id) {
    if (id < kFolkIds) return std::nullopt;
    for (const Folk& one : townsfolk(context)) {
        if (one.walker.roleId != id) continue;
        GCPlayerMessage answer;
        answer.name = one.walker.name;
        answer.grade = one.walker.level;
        answer.headId = one.walker.headId;
        constexpr std::int32_t kPowerPerLevel = 140;
        answer.power = one.walker.level * kPowerPerLevel;
        answer.heroes.push_back({one.heroId, one.walker.level, 1});
        answer.followerNum = 1;
        constexpr std::int64_t kSeenSecondsAgo = 5 * 60;  // townsfolk are always about
        answer.lastLoginTime = kSeenSecondsAgo;
        return answer;
    }
    return std::nullopt;
}

}  // namespace Townsfolk

void addTownRules(Rules& rules) {
    rules.on<CGPlayerArenaMainWalk>(Access::Role, walkers);
    // The stand-in keeps no shared map, so where the own team walks needs no answer.
    rules.on<CGWalk>(Access::Role, [](Context&, const CGWalk&) {});
}

}  // namespace server
