// Stamina in town: the countdown to the next point that comes back by itself, told on entering the world and when the
// role is changed from outside, and buying stamina with gold from the town's bar, a few times a server day, each
// purchase dearer than the one before. The price is the server's own: a purchase that the role's gold does not cover is
// refused and changes nothing.
#include <algorithm>

#include "game/protocol/recharge.h"
#include "game/protocol/scene.h"
#include "server/core/roles.h"
#include "server/rules/entries.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kFirstPrice = 20;  // gold; it doubles with each purchase of the day
constexpr std::int32_t kPurchasesPerDay = 6;
constexpr std::int32_t kStaminaPerPurchase = 60;

std::int32_t boughtToday(Context& context, std::int64_t role) {
    return static_cast<std::int32_t>(
        context.db
            .integer("SELECT bought FROM role_energy WHERE role_id = ? AND day = ?", role, context.nowMs() / kDayMs)
            .value_or(0));
}

// Below the grade's ceiling, the milliseconds until the next point comes back.
void recoveryTimer(Context& context) {
    const std::int64_t role = context.link.roleId;
    const std::int64_t current = Player::stamina(context, role);
    const auto grade = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kLevel, 1));
    if (current >= Player::maxStamina(context, grade)) return;
    const std::int64_t since = Roles::value(context.db, role, "stamina_since", context.nowMs());
    GCVitalityRecoveryTimerOpen timer;
    timer.nextTime = static_cast<std::int32_t>(Player::kStaminaPointMs - (context.nowMs() - since));
    context.send(timer);
}

// The purchases made today, the price of the next and the stamina it gives.
void offer(Context& context, const CGEnergyRechargedata&) {
    GCEnergyRechargedata answer;
    answer.boughtToday = boughtToday(context, context.link.roleId);
    answer.price = kFirstPrice << std::min(answer.boughtToday, kPurchasesPerDay - 1);
    answer.stamina = kStaminaPerPurchase;
    context.send(answer);
}

void buy(Context& context, const CGEnergyRecharge&) {
    const std::int64_t role = context.link.roleId;
    const std::int32_t bought = boughtToday(context, role);
    if (bought >= kPurchasesPerDay) return context.showMsg(Prompt::kNoStaminaPurchaseLeft);
    const std::int32_t price = kFirstPrice << bought;
    if (!Player::spendGold(context, role, price)) return context.showMsg(Prompt::kNotEnoughGold);
    // Bought stamina may pass the grade's ceiling, as a new grade's refill does.
    Roles::setValue(context.db, role, Value::kStamina, Player::stamina(context, role) + kStaminaPerPurchase);
    context.db.run(
        "INSERT INTO role_energy (role_id, day, bought) VALUES (?, ?, 1) ON CONFLICT (role_id) DO UPDATE SET"
        " bought = CASE WHEN day = excluded.day THEN bought + 1 ELSE 1 END, day = excluded.day",
        role, context.nowMs() / kDayMs);
    context.send(Player::attributes(context, role));
}

}  // namespace

void addEnergyRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_energy (role_id INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
        " bought INTEGER NOT NULL)");
    rules.onEnter(35, recoveryTimer);
    rules.onRefresh(recoveryTimer);
    rules.on<CGEnergyRechargedata>(Access::Role, offer);
    rules.on<CGEnergyRecharge>(Access::Role, buy);
}

}  // namespace server
