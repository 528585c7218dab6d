// The offers that come with recharging: the gift of the first recharge, taken once after it, and the month card's gift,
// taken once a server day while the card runs. The month card's state and its gift reach the client at login.
#include <algorithm>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/bag.h"
#include "game/protocol/signin.h"
#include "game/protocol/system.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/recharge.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kFirstRechargeGift = 94810;  // t_game_reward rows
constexpr std::int32_t kMonthCardGift = 94811;

std::int32_t clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

// A gift granted: the bag's stacks, the currencies and the reward popup.
void grantGift(Context& context, std::int64_t role, std::int32_t rewardId) {
    Wire::List<std::int32_t, GoodsCount> granted;
    Rewards::grant(context, role, rewardId, granted);
    for (const auto& goods : granted) Bag::pushStack(context, role, goods.goodsId);
    GCCurrency currency;
    currency.gold = clamped(Roles::value(context.db, role, Value::kGold));
    currency.silver = clamped(Roles::value(context.db, role, Value::kSilver));
    context.send(currency);
    if (const auto reward = context.data.byId<T_GAMEREWARD>(rewardId)) context.send(Rewards::said(*reward, granted));
}

void takeFirstRechargeGift(Context& context, const CGFirstRecharge&) {
    const std::int64_t role = context.link.roleId;
    if (Recharge::firstRecharge(context, role) != Recharge::kFirstRechargeWaiting) {
        return context.showMsg(Prompt::kFirstRechargeNotReady);
    }
    Recharge::setFirstRecharge(context, role, Recharge::kFirstRechargeTaken);
    grantGift(context, role, kFirstRechargeGift);
    GCFirstRecharge answer;
    answer.state = Recharge::kFirstRechargeTaken;
    context.send(answer);
}

void takeMonthCardGift(Context& context, const CGMonthPayRewardGet&) {
    const std::int64_t role = context.link.roleId;
    const Recharge::MonthCard card = Recharge::monthCard(context, role);
    if (!card.active) return context.showMsg(Prompt::kNoMonthCard);
    if (card.takenToday) return context.showMsg(Prompt::kMonthCardTaken);
    Recharge::markMonthCardTaken(context, role);
    grantGift(context, role, kMonthCardGift);
    GCMonthPayRewardGet answer;
    answer.monthPayRewardGet = 1;
    context.send(answer);
}

}  // namespace

// The gift's money comes first among its goods, diamonds before silver.
void Recharge::pushMonthCard(Context& context) {
    const Recharge::MonthCard card = Recharge::monthCard(context, context.link.roleId);
    GCMonthPayData message;
    message.monthPayActive = card.active ? 1 : 0;
    message.monthPayRewardGet = card.takenToday ? 1 : 0;
    message.dayNum = card.daysLeft;
    if (const auto reward = context.data.byId<T_GAMEREWARD>(kMonthCardGift)) {
        const std::vector<GoodsCount> goods = Rewards::goodsOf(reward->goods);
        for (const auto& entry : Rewards::saidAsGoods(context, kMonthCardGift, {goods.begin(), goods.end()}))
            message.entries.push_back({entry.goodsId, entry.count});
    }
    context.send(message);
}

void addRechargeOfferRules(Rules& rules) {
    rules.on<CGFirstRecharge>(Access::Role, takeFirstRechargeGift);
    rules.on<CGMonthPayRewardGet>(Access::Role, takeMonthCardGift);
    rules.onEnter(97, Recharge::pushMonthCard);
}

}  // namespace server
