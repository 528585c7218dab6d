// Raising a legion's level: the president spends the gold the next level asks, once the legion
// also has the prosperity it asks; prosperity is not spent. Each level gives room for more members.
#include "game/protocol/legion_board.h"
#include "server/rules/features.h"
#include "server/rules/legion.h"
#include "server/rules/legion_funds.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

void upgradeRule(Context& context, const CGUpgradeLegion&) {
    GCUpgradeLegion answer;
    const auto membership = Legions::of(context, context.link.roleId);
    const auto purse = membership ? Legions::purseOf(context, membership->legionId) : std::nullopt;
    if (!purse) {
        answer.result = Prompt::kNoLegion;
        return context.send(answer);
    }
    const LegionStanding now = Legions::standing(purse->grade, purse->gold, purse->prosperity);
    if (membership->post != Legions::kPresident) {
        answer.result = Prompt::kUpgradePost;
    } else if (purse->grade >= Legions::kTopGrade) {
        answer.result = Prompt::kUpgradeTop;
    } else if (purse->gold < now.nextGold) {
        answer.result = Prompt::kUpgradeGold;
    } else if (purse->prosperity < now.nextProsperity) {
        answer.result = Prompt::kUpgradeProsperity;
    }
    if (answer.result != 0) {
        answer.standing = now;
        return context.send(answer);
    }
    context.db.run("UPDATE legions SET grade = grade + 1, gold = gold - ? WHERE id = ?", now.nextGold,
                   membership->legionId);
    answer.standing = Legions::standing(purse->grade + 1, purse->gold - now.nextGold, purse->prosperity);
    context.send(answer);
}

}  // namespace

void addLegionUpgradeRules(Rules& rules) {
    rules.on<CGUpgradeLegion>(Access::Role, upgradeRule);
}

}  // namespace server
