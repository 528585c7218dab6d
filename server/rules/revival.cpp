// Revival in an expedition battle: the fallen team stands again for the price of the game's opening message, paid
// in gold. The answer is signed with its own time, so that a replayed one is refused.
#include <fmt/format.h>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/treasure.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"

namespace server {
namespace {

using namespace Packets;

void revive(Context& context, const CGOrnamentResurrection&) {
    const std::int64_t role = context.link.roleId;
    GCOrnamentResurrection answer;
    // Never the same time twice, even for two answers within one millisecond.
    const std::int64_t last = Roles::value(context.db, role, "revival_time");
    answer.time = std::max(context.nowMs(), last + 1);
    answer.digest = UtilMd5::hex(fmt::format("{}{}", answer.time, kBattleSigningText));
    if (Roles::value(context.db, role, Value::kGold) < Player::kResurrectionPrice) {
        answer.result = 1;
    } else {
        Roles::addValue(context.db, role, Value::kGold, -Player::kResurrectionPrice);
        Roles::setValue(context.db, role, "revival_time", answer.time);
        answer.result = 0;
    }
    context.send(answer);
    if (answer.result == 0) context.send(Player::attributes(context, role));
}

}  // namespace

void addRevivalRules(Rules& rules) {
    rules.on<CGOrnamentResurrection>(Access::Role, revive);
}

}  // namespace server
