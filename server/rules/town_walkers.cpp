// The players that walk the town strip: the roles of the player's server, the player's own first, and while the
// server is young, townsfolk to make up a crowd.
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/arena.h"
#include "game/protocol/pvp.h"
#include "server/rules/features.h"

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

// Townsfolk wear the heads of the game's heroes, one each, and have walked the roads for a while.
void addFolk(Context& context, GCPlayerArenaMainWalk& answer) {
    const auto heroes = context.data.all<T_CHARACTER>();
    std::size_t hero = 0;
    for (std::size_t i = 0; i < kFolk.size() && answer.walkers.size() < kCrowd; ++i) {
        while (hero < heroes.size() && heroes[hero].headId <= 0) ++hero;
        if (hero >= heroes.size()) return;
        Walker walker;
        walker.roleId = kFolkIds + static_cast<std::int32_t>(i);
        walker.name = std::string(kFolk[i]);
        walker.level = static_cast<std::int16_t>(4 + 7 * i % 23);
        walker.headId = heroes[hero++].headId;
        answer.walkers.push_back(std::move(walker));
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

void addTownRules(Rules& rules) {
    rules.on<CGPlayerArenaMainWalk>(Access::Role, walkers);
    // The stand-in keeps no shared map, so where the own team walks needs no answer.
    rules.on<CGWalk>(Access::Role, [](Context&, const CGWalk&) {});
}

}  // namespace server
