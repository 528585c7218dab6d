// The players that walk the town strip: the roles of the player's server, the player's own first.
#include "game/protocol/arena.h"
#include "server/rules/features.h"

namespace server {

namespace {

using namespace Packets;

constexpr std::int32_t kWalkIntervalSeconds = 60;  // how often the client asks again
constexpr std::int32_t kMostWalkers = 12;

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
        walker.value1 = static_cast<std::int32_t>(rows.integer(0));
        walker.name = rows.text(1);
        walker.value3 = static_cast<std::int16_t>(rows.integer(2));
        walker.value4 = static_cast<std::int32_t>(rows.integer(3));
        answer.walkers.push_back(std::move(walker));
    }
    context.send(answer);
}

}  // namespace

void addTownRules(Rules& rules) {
    rules.on<CGPlayerArenaMainWalk>(Access::Role, walkers);
}

}  // namespace server
