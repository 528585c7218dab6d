// Recharge: the catalogue a role sees (its VIP progress and gifts, the products bought with money, silver and gold keys
// bought with diamonds), the settling of a paid order, and the silver and key offers. An order is one the gateway
// issued to this account for this server; it is credited once, by the catalogue's own numbers, whatever the client
// says of it. Diamonds bought count towards the VIP grade.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/bag.h"
#include "game/protocol/recharge.h"
#include "game/protocol/signin.h"
#include "game/protocol/system.h"
#include "server/core/clock.h"
#include "server/core/recharge_catalogue.h"
#include "server/core/roles.h"
#include "server/rules/activity.h"
#include "server/rules/activity_purchase.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/recharge.h"

namespace server {
namespace {

using namespace Packets;

// Role values.
constexpr std::string_view kRecharged = "recharged";            // diamonds bought with money, in all
constexpr std::string_view kFirstRecharge = "first_recharge";   // Recharge::kFirstRecharge…
constexpr std::string_view kMonthCardUntil = "month_card_until";  // the server day the card runs out on
constexpr std::string_view kMonthCardTaken = "month_card_taken";  // the server day its gift was last taken, plus 1

// The payments the game leaves open at its first entry come as this order; none is open on this server.
constexpr std::string_view kNoOrder = "0";
// The VIP gift of grade g is the goods kVipGiftFirst + g - 1; a reward row of the same id lists what it holds.
constexpr std::int32_t kVipGiftFirst = 371101;
constexpr std::uint8_t kPageMoney = 1;
constexpr std::uint8_t kPaymentRoute = 1;

struct SilverOffer {
    std::int32_t id, silver, price;
    std::int16_t tipKind;
    std::int32_t iconId;
};
constexpr std::array kSilverOffers = {
    SilverOffer{1, 10'000, 10, -1, 200128}, SilverOffer{2, 55'000, 50, 0, 200128},
    SilverOffer{3, 120'000, 100, 1, 200128}, SilverOffer{4, 650'000, 500, 2, 200128},
    SilverOffer{5, 1'400'000, 1'000, -1, 200128},
};

struct KeyOffer {
    std::int32_t id, keys, price, extraKeys;
    std::int16_t tipKind;
    std::int32_t iconId;
};
constexpr std::int32_t kGoldKey = 370002;
constexpr std::array kKeyOffers = {
    KeyOffer{1, 1, 30, 0, -1, 200452}, KeyOffer{2, 5, 140, 1, 0, 200452}, KeyOffer{3, 10, 270, 3, 2, 200452},
};

std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}

std::int32_t clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

void pushCurrency(Context& context, std::int64_t role) {
    GCCurrency currency;
    currency.gold = clamped(Roles::value(context.db, role, Value::kGold));
    currency.silver = clamped(Roles::value(context.db, role, Value::kSilver));
    context.send(currency);
}

// The diamonds each grade needs in all, from grade 0 up.
std::vector<std::int64_t> vipThresholds(Context& context) {
    auto grades = context.data.all<T_VIP>();
    std::sort(grades.begin(), grades.end(), [](const T_VIP& a, const T_VIP& b) { return a.vipGrade < b.vipGrade; });
    std::vector<std::int64_t> totals;
    std::int64_t sum = 0;
    for (const T_VIP& grade : grades) {
        sum += std::max(grade.rechargeGold, 0);
        totals.push_back(sum);
    }
    return totals;
}

std::int32_t vipGradeFor(const std::vector<std::int64_t>& totals, std::int64_t recharged) {
    std::int32_t grade = 0;
    for (std::size_t g = 0; g < totals.size(); ++g) {
        if (recharged >= totals[g]) grade = static_cast<std::int32_t>(g);
    }
    return grade;
}

bool boughtBefore(Context& context, std::int64_t role, std::string_view code) {
    return context.db.integer("SELECT 1 FROM role_recharge_tiers WHERE role_id = ? AND code = ?", role,
                              std::string(code))
        .has_value();
}

GCRecharge catalogue(Context& context, std::int64_t role, std::uint8_t page) {
    const std::vector<std::int64_t> totals = vipThresholds(context);
    const std::int64_t recharged = Roles::value(context.db, role, kRecharged);
    const std::int32_t grade = vipGradeFor(totals, recharged);
    GCRecharge answer;
    answer.recharged = clamped(recharged);
    const auto next = static_cast<std::size_t>(grade) + 1;
    answer.toNextVip = next < totals.size() ? clamped(totals[next] - recharged) : 0;
    for (std::size_t g = 1; g < totals.size(); ++g) answer.values.push_back(kVipGiftFirst + static_cast<std::int32_t>(g) - 1);
    const Recharge::MonthCard card = Recharge::monthCard(context, role);
    for (const RechargeCatalogue::Product& product : RechargeCatalogue::kProducts) {
        RechargeTier tier;
        tier.productCode = std::string(product.code);
        tier.amount = product.diamonds;
        tier.price = static_cast<std::int32_t>(product.price);
        tier.rewardId = product.rewardId;
        tier.badge = product.tipKind;
        tier.iconId = product.iconId;
        tier.productName = std::string(product.name);
        tier.bonus = product.diamonds;  // what the first-recharge offer shows beside each tier
        if (product.monthCard) {
            // A month card is marked 1, and 2 while one runs, when the catalogue offers no second one.
            tier.purchaseFlag = card.active ? 2 : 1;
            tier.entryKind = 7;
        } else {
            const bool first = !boughtBefore(context, role, product.code);
            tier.flag = first ? 1 : 0;
            tier.value = first ? product.diamonds : 0;
            tier.entryKind = first ? 2 : 0;
        }
        // The texts fill the product's price text; an empty one would move the words after it.
        tier.description = fmt::format("a gift every day for {} days", RechargeCatalogue::kMonthCardDays);
        tier.description2 = std::to_string(tier.value);
        answer.tiers.push_back(tier);
    }
    for (const SilverOffer& offer : kSilverOffers) {
        answer.goldOffers.push_back({offer.id, offer.silver, offer.price, 0, offer.tipKind, offer.iconId});
    }
    answer.kind = page;
    answer.extra = kPaymentRoute;
    for (const KeyOffer& offer : kKeyOffers) {
        answer.keyOffers.push_back({offer.id, offer.keys, 0, 0, offer.price, offer.extraKeys, offer.iconId, offer.tipKind});
    }
    return answer;
}

void open(Context& context, const CGRecharge& request) {
    if (request.kind == 0) return;
    context.send(catalogue(context, context.link.roleId, request.kind));
}

// A paid order: known, issued to this account on this server, for a product of the catalogue at its price, and not
// credited before.
void settle(Context& context, const CGQVRecharge& request) {
    if (request.order == kNoOrder) return;
    const std::int64_t role = context.link.roleId;
    auto row = context.db.prepare("SELECT account_id, server_id, classify, money FROM pay_orders WHERE id = ?");
    row.bindAll(request.order);
    if (!row.step() || row.integer(0) != context.link.accountId || row.integer(1) != context.link.serverId) {
        return context.showMsg(Prompt::kUnknownPayment);
    }
    const auto product = RechargeCatalogue::byCode(row.text(2));
    if (!product || row.integer(3) != product->price) return context.showMsg(Prompt::kUnknownPayment);
    if (context.db.integer("SELECT 1 FROM recharge_settled WHERE order_id = ?", request.order)) {
        return context.showMsg(Prompt::kPaymentSettled);
    }
    context.db.run("INSERT INTO recharge_settled (order_id, role_id, settled) VALUES (?, ?, ?)", request.order, role,
                   context.nowMs());
    Activity::noteRecharge(context, role);

    if (ActivityPurchase::settleGiftPack(context, role, product->code)) {
        pushCurrency(context, role);
        Activity::sendTips(context);
        return;
    }
    std::int64_t diamonds = product->diamonds;
    if (product->monthCard) {
        // A card bought while one runs adds its days after the running one.
        const std::int64_t until = std::max(Roles::value(context.db, role, kMonthCardUntil), today(context));
        Roles::setValue(context.db, role, kMonthCardUntil, until + RechargeCatalogue::kMonthCardDays);
    } else if (!boughtBefore(context, role, product->code)) {
        diamonds *= 2;
        context.db.run("INSERT INTO role_recharge_tiers (role_id, code) VALUES (?, ?)", role, std::string(product->code));
    }
    Roles::addValue(context.db, role, Value::kGold, diamonds);
    const std::int64_t recharged = Roles::addValue(context.db, role, kRecharged, product->diamonds);
    Roles::setValue(context.db, role, Value::kVip, vipGradeFor(vipThresholds(context), recharged));
    // The first purchase of all earns the first-recharge gift, which waits to be taken under First Pay.
    const bool firstGift = Recharge::firstRecharge(context, role) == Recharge::kFirstRechargeNone;
    if (firstGift) Recharge::setFirstRecharge(context, role, Recharge::kFirstRechargeWaiting);
    pushCurrency(context, role);
    context.send(Player::attributes(context, role));
    if (product->monthCard) {
        const Recharge::MonthCard card = Recharge::monthCard(context, role);
        GCMonthPayBuy bought;
        bought.monthPayActive = card.active ? 1 : 0;
        bought.monthPayRewardGet = card.takenToday ? 1 : 0;
        context.send(bought);
        Recharge::pushMonthCard(context);
    }
    // The catalogue again, so that the next window shows the new VIP progress and first purchases.
    context.send(catalogue(context, role, kPageMoney));
    Activity::sendTips(context);
    if (diamonds > 0)
        context.showMsg(firstGift ? Prompt::kDiamondsAndFirstGift : Prompt::kDiamondsCredited, {std::to_string(diamonds)});
}

void buySilver(Context& context, const CGRechargeGold& request) {
    const std::int64_t role = context.link.roleId;
    const auto offer = std::find_if(kSilverOffers.begin(), kSilverOffers.end(),
                                    [&](const SilverOffer& entry) { return entry.id == request.offerId; });
    if (offer == kSilverOffers.end()) return context.showMsg(Prompt::kNoSuchRechargeOffer);
    if (!Player::spendGold(context, role, offer->price)) return context.showMsg(Prompt::kNotEnoughGold);
    Roles::addValue(context.db, role, Value::kSilver, offer->silver);
    pushCurrency(context, role);
    context.showMsg(Prompt::kSilverBought, {std::to_string(offer->silver), std::to_string(offer->price)});
}

void buyKeys(Context& context, const CGRechargeKey& request) {
    const std::int64_t role = context.link.roleId;
    const auto offer = std::find_if(kKeyOffers.begin(), kKeyOffers.end(),
                                    [&](const KeyOffer& entry) { return entry.id == request.offerId; });
    if (offer == kKeyOffers.end()) return context.showMsg(Prompt::kNoSuchRechargeOffer);
    if (!Player::spendGold(context, role, offer->price)) return context.showMsg(Prompt::kNotEnoughGold);
    Roles::addGoods(context.db, role, kGoldKey, offer->keys + offer->extraKeys);
    Bag::pushStack(context, role, kGoldKey);
    pushCurrency(context, role);
}

}  // namespace

namespace Recharge {

void pushBalances(Context& context, std::int64_t role) {
    pushCurrency(context, role);
    context.send(Player::attributes(context, role));
}

std::uint8_t firstRecharge(Context& context, std::int64_t role) {
    return static_cast<std::uint8_t>(Roles::value(context.db, role, kFirstRecharge));
}

MonthCard monthCard(Context& context, std::int64_t role) {
    MonthCard card;
    const std::int64_t until = Roles::value(context.db, role, kMonthCardUntil);
    const std::int64_t day = today(context);
    if (day >= until) return card;
    card.active = true;
    card.daysLeft = static_cast<std::int32_t>(until - day);
    card.takenToday = Roles::value(context.db, role, kMonthCardTaken) - 1 == day;
    return card;
}

void setFirstRecharge(Context& context, std::int64_t role, std::uint8_t state) {
    Roles::setValue(context.db, role, kFirstRecharge, state);
}

void markMonthCardTaken(Context& context, std::int64_t role) {
    Roles::setValue(context.db, role, kMonthCardTaken, today(context) + 1);
}

}  // namespace Recharge

void addRechargeRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS recharge_settled (order_id TEXT PRIMARY KEY, role_id INTEGER NOT NULL, settled"
        " INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_recharge_tiers (role_id INTEGER NOT NULL, code TEXT NOT NULL, PRIMARY KEY"
        " (role_id, code))");
    rules.on<CGRecharge>(Access::Role, open);
    rules.on<CGQVRecharge>(Access::Role, settle);
    rules.on<CGRechargeGold>(Access::Role, buySilver);
    rules.on<CGRechargeKey>(Access::Role, buyKeys);
    // The catalogue at login, so that the activity centre's VIP and recharge pages and the offers have it at once;
    // no window opens for it, since none asked.
    rules.onEnter(98, [](Context& context) { context.send(catalogue(context, context.link.roleId, kPageMoney)); });
}

}  // namespace server
