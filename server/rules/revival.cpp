// Revival of a fallen team during a battle, for the gold price of the game's opening message. A treasure battle
// sells a few a battle. Each answer is signed with its own time, newer than the last, so that a replayed one is
// refused.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/treasure.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// The battles the server keeps open; the first two are fought in treasure rooms, whose revivals are counted.
constexpr std::array<std::string_view, 4> kBattleKinds = {"treasure", "reward_task", "chapter", "tower"};
constexpr std::ptrdiff_t kCountedKinds = 2;
constexpr std::int32_t kRevivalsPerTreasureBattle = 3;

void revive(Context& context, const CGOrnamentResurrection&) {
    const std::int64_t role = context.link.roleId;
    GCOrnamentResurrection answer;
    answer.result = 1;
    // Never the same time twice, even for two answers within one millisecond.
    answer.time = std::max(context.nowMs(), Roles::value(context.db, role, "revival_time") + 1);
    answer.digest = UtilMd5::hex(fmt::format("{}{}", answer.time, kBattleSigningText));
    const auto refuse = [&](std::int32_t prompt) {
        context.send(answer);
        context.showMsg(prompt);
    };
    const auto open = std::find_if(kBattleKinds.begin(), kBattleKinds.end(),
                                   [&](std::string_view kind) { return Battles::peek(context.db, role, kind); });
    if (open == kBattleKinds.end()) return refuse(Prompt::kNoSuchInstance);
    const bool treasure = open - kBattleKinds.begin() < kCountedKinds;
    if (treasure && context.db.integer("SELECT used FROM role_revivals WHERE role_id = ?", role).value_or(0) >=
                        kRevivalsPerTreasureBattle)
        return refuse(Prompt::kNoRevivalLeft);
    if (Roles::value(context.db, role, Value::kGold) < Player::kResurrectionPrice)
        return refuse(Prompt::kNotEnoughGold);
    Roles::addValue(context.db, role, Value::kGold, -Player::kResurrectionPrice);
    Roles::setValue(context.db, role, "revival_time", answer.time);
    if (treasure)
        context.db.run(
            "INSERT INTO role_revivals (role_id, used) VALUES (?, 1) ON CONFLICT (role_id) DO UPDATE SET "
            "used = used + 1",
            role);
    answer.result = 0;
    context.send(answer);
    context.send(Player::attributes(context, role));
}

}  // namespace

void addRevivalRules(Rules& rules) {
    rules.addSchema("CREATE TABLE IF NOT EXISTS role_revivals (role_id INTEGER PRIMARY KEY, used INTEGER NOT NULL)");
    rules.on<CGOrnamentResurrection>(Access::Role, revive);
}

}  // namespace server
