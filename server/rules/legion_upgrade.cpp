// Raising a legion's level: the president spends the gold the next level asks, once the legion
// also has the prosperity it asks; prosperity is not spent. Each level gives room for more members.
#include "game/protocol/legion_board.h"
#include "server/rules/features.h"
#include "server/rules/legion_members.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

void upgradeRule(Context& context, const CGUpgradeLegion&) {
    GCUpgradeLegion answer;
    const auto membership = Legions::memberOf(context.db, context.link.roleId);
    const auto legion = membership ? Legions::find(context.db, membership->legionId) : std::nullopt;
    if (!legion) {
        answer.result = Prompt::kNoLegion;
        return context.send(answer);
    }
    const Legions::Grade& grade = Legions::gradeOf(legion->grade);
    if (membership->post != Legions::kPresident) {
        answer.result = Prompt::kUpgradePost;
    } else if (legion->grade >= Legions::kTopGrade) {
        answer.result = Prompt::kUpgradeTop;
    } else if (legion->gold < grade.nextGold) {
        answer.result = Prompt::kUpgradeGold;
    } else if (legion->prosperity < grade.nextProsperity) {
        answer.result = Prompt::kUpgradeProsperity;
    }
    if (answer.result != 0) {
        answer.standing = Legions::standing(*legion);
        return context.send(answer);
    }
    Legions::addFunds(context.db, legion->id, -grade.nextGold, 0);
    Legions::setGrade(context.db, legion->id, legion->grade + 1);
    answer.standing = Legions::standing(*Legions::find(context.db, legion->id));
    context.send(answer);
}

}  // namespace

void addLegionUpgradeRules(Rules& rules) {
    rules.on<CGUpgradeLegion>(Access::Role, upgradeRule);
}

}  // namespace server
