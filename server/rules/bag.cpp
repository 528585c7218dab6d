// The bag's requests: using goods, selling goods, locking a treasure and selling treasures. Every count, flag and
// price is checked here; the client checks almost none.
#include "game/protocol/bag.h"
#include "game/data/tables/rows_goods.h"
#include "game/protocol/shop.h"
#include "game/protocol/system.h"
#include "game/protocol/treasure.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

using namespace Packets;

// Effect types of t_goods_effect: experience for the player, stamina, and a reward row opened (a chest).
constexpr std::int32_t kEffectExperience = 1, kEffectStamina = 2, kEffectReward = 3;
constexpr std::int32_t kUsable = 1;
constexpr std::int32_t kGoldCurrency = 1;  // any other sale currency pays silver
constexpr std::int32_t kUsesAtOnce = 100;  // the client's use dialog asks for at most this many

// Sends both balances as they stand in the store, so call it after the money has been written.
// Balances are 64-bit but the message holds 32-bit fields, hence the clamp: 3,000,000,000 silver
// is shown as 2,147,483,647 while the stored amount stays whole.
void pushCurrency(Context& context, std::int64_t role) {
    GCCurrency currency;
    currency.gold =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(Roles::value(context.db, role, Value::kGold), 0, INT32_MAX));
    currency.silver = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(Roles::value(context.db, role, Value::kSilver), 0, INT32_MAX));
    context.send(currency);
}

// Works in a fixed order: check, take the goods, apply the effect, then tell the client. A refusal
// therefore returns before anything has been written. The model row says whether the goods can be
// used, the effect row under the same id says what using them does.
void useGoods(Context& context, const CGUseGoods& request) {
    const std::int64_t role = context.link.roleId;
    const auto model = context.data.byId<T_GOODMODEL>(request.goodsId);
    const auto effect = context.data.byId<T_GOODEFFECT>(request.goodsId);
    if (!model || model->usable != kUsable || !effect) return context.showMsg(Prompt::kCannotUse);
    // The lower bound matters as much as the holding: an amount of -5 would pass the test on the
    // held count and turn the deduction below into a gift of 5.
    if (request.amount < 1 || request.amount > kUsesAtOnce ||
        Roles::goods(context.db, role, request.goodsId) < request.amount) {
        return context.showMsg(Prompt::kNotHeld);
    }
    Roles::addGoods(context.db, role, request.goodsId, -request.amount);
    GCItemsRewardGet won;
    // Collects the stacks to be pushed at the end, starting with the used goods, whose count has
    // dropped whatever the effect.
    std::vector<std::int32_t> changed = {request.goodsId};
    switch (effect->type) {
        case kEffectExperience:
            won.exp = effect->value * request.amount;
            Player::addExperience(context, role, won.exp);
            break;
        case kEffectStamina:
            // The sum starts from what Player::stamina gives now: 30 stamina and 3 goods of sp 20
            // store 90. The braces widen sp, so the product is worked out in 64 bits.
            Roles::setValue(context.db, role, Value::kStamina,
                            Player::stamina(context, role) + std::int64_t{effect->sp} * request.amount);
            break;
        case kEffectReward: {
            const auto reward = context.data.byId<T_GAMEREWARD>(effect->value);
            if (!reward) break;
            Wire::List<std::int32_t, GoodsCount> granted;
            std::vector<OrnamentRecord> treasures;
            // One grant for each item used, with the lists shared between rounds, so three chests
            // end in a single answer to the client.
            for (std::int32_t i = 0; i < request.amount; ++i) {
                Rewards::grant(context, role, effect->value, granted, &treasures);
            }
            for (const auto& goods : granted) changed.push_back(goods.goodsId);
            // This assignment replaces the whole message, so the treasure ids have to be added
            // after it.
            won = Rewards::said(*reward, granted, request.amount);
            for (const auto& treasure : treasures) won.ornamentIds.push_back(treasure.ornamentOnlyId);
            break;
        }
        default: break;
    }
    // Sorting brings equal ids together for unique, so a stack is pushed once however often it was
    // granted: using goods 7 and winning goods 3 twice gives 7, 3, 3 and then 3, 7. It also covers
    // a chest that yields its own kind.
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (const std::int32_t goods : changed) Bag::pushStack(context, role, goods);
    context.send(won);
    pushCurrency(context, role);
    // Attributes go out for the other effect types, and for a reward only if it brought
    // experience; goods and money are already covered by the stack and currency messages above.
    if (effect->type != kEffectReward || won.exp != 0) context.send(Player::attributes(context, role));
}

// Goods leave the bag before the pay is added, and the two pushes come last because they read the
// stored values back.
void saleGoods(Context& context, const CGSaleGood& request) {
    const std::int64_t role = context.link.roleId;
    const auto model = context.data.byId<T_GOODMODEL>(request.goodsId);
    if (!model || model->sale <= 0 || model->salePrice < 0) return context.showMsg(Prompt::kCannotSell);
    // A number below 1 is refused first, since -3 at a price of 10 would add 3 goods and take 30
    // from the balance.
    if (request.number < 1 || Roles::goods(context.db, role, request.goodsId) < request.number) {
        return context.showMsg(Prompt::kNotHeld);
    }
    Roles::addGoods(context.db, role, request.goodsId, -std::int64_t{request.number});
    // Widened before multiplying: 50,000 goods at 100,000 each make 5,000,000,000, which does not
    // fit in 32 bits.
    const std::int64_t pay = std::int64_t{request.number} * model->salePrice;
    Roles::addValue(context.db, role, model->moneyType == kGoldCurrency ? Value::kGold : Value::kSilver, pay);
    Bag::pushStack(context, role, request.goodsId);
    pushCurrency(context, role);
}

// Flips the stored flag, so the same request sent twice puts the treasure back as it was. The
// answer carries the new state. Matching on the role as well as the id makes another role's
// treasure read as not found.
void lockTreasure(Context& context, const CGOrnamentLock& request) {
    const std::int64_t role = context.link.roleId;
    auto row = context.db.prepare("SELECT locked FROM role_ornaments WHERE only_id = ? AND role_id = ?");
    row.bindAll(request.onlyId, role);
    if (!row.step()) return context.showMsg(Prompt::kNoSuchTreasure);
    const std::uint8_t locked = row.integer(0) != 0 ? 0 : 1;
    context.db.run("UPDATE role_ornaments SET locked = ? WHERE only_id = ? AND role_id = ?", locked, request.onlyId,
                   role);
    GCOrnamentLock answer;
    answer.onlyId = request.onlyId;
    answer.isLock = locked;
    context.send(answer);
}

// Treasures are sold all or nothing: one that is locked, worn by a hero or not the role's refuses the whole sale.
void sellTreasures(Context& context, const CGOrnamentSell& request) {
    constexpr std::size_t kMostSold = 100;  // treasures one request may sell
    const std::int64_t role = context.link.roleId;
    std::vector<std::int32_t> ids(request.onlyIds.begin(), request.onlyIds.end());
    // A repeated id must count once, or 5, 5 would be paid for twice. The limit below applies to
    // distinct ids, so it is tested after this.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    if (ids.empty() || ids.size() > kMostSold) return context.showMsg(Prompt::kNoSuchTreasure);
    std::int64_t silver = 0;
    // First pass: checks and prices without writing, so a refusal at the last id leaves the
    // earlier treasures in place. Deleting begins only when the whole list has passed.
    for (const std::int32_t id : ids) {
        auto row = context.db.prepare("SELECT kind, locked FROM role_ornaments WHERE only_id = ? AND role_id = ?");
        row.bindAll(id, role);
        if (!row.step()) return context.showMsg(Prompt::kNoSuchTreasure);
        if (row.integer(1) != 0) return context.showMsg(Prompt::kTreasureLocked);
        if (context.db.integer("SELECT 1 FROM role_ornaments_worn WHERE role_id = ? AND only_id = ?", role, id))
            return context.showMsg(Prompt::kTreasureWorn);
        const auto kind = context.data.byId<T_ORNAMENT>(static_cast<std::int32_t>(row.integer(0)));
        if (kind) silver += Treasures::saleValue(*kind);
    }
    for (const std::int32_t id : ids) {
        context.db.run("DELETE FROM role_ornaments WHERE only_id = ? AND role_id = ?", id, role);
    }
    Roles::addValue(context.db, role, Value::kSilver, silver);
    GCOrnamentSell answer;
    answer.onlyIds.assign(ids.begin(), ids.end());
    answer.result = 0;
    context.send(answer);
    pushCurrency(context, role);
}

}  // namespace

namespace Bag {

namespace {

// Reads the held amount itself and sends it as a total, not a difference, so the store must be
// changed before the call. The two outcomes are different message types, which is why the sender
// is a template parameter that takes either.
template <class Send>
void stackUpdate(Context& context, std::int64_t role, std::int32_t goodsId, Send send) {
    const std::int64_t held = Roles::goods(context.db, role, goodsId);
    if (held > 0) {
        GCItemsUpdate update;
        update.items.push_back({static_cast<std::int16_t>(kFirstBagPosition), 0, goodsId,
                                static_cast<std::int32_t>(std::min<std::int64_t>(held, INT32_MAX))});
        send(update);
    } else {
        GCItemsDeleted deleted;
        deleted.goodsId = goodsId;
        deleted.position = kFirstBagPosition;
        send(deleted);
    }
}

}  // namespace

void pushStack(Context& context, std::int64_t role, std::int32_t goodsId) {
    stackUpdate(context, role, goodsId, [&](const auto& message) { context.send(message); });
}

// Use this when the goods belong to someone other than the sender of the request; pushStack would
// put that role's count on the requester's link.
void pushStackToRole(Context& context, std::int64_t role, std::int32_t goodsId) {
    stackUpdate(context, role, goodsId, [&](const auto& message) { context.sendToRole(role, message); });
}

}  // namespace Bag

// The handlers take the role from the link and not from the request, so they are registered with
// role access.
void addBagRules(Rules& rules) {
    rules.on<CGUseGoods>(Access::Role, useGoods);
    rules.on<CGSaleGood>(Access::Role, saleGoods);
    rules.on<CGOrnamentLock>(Access::Role, lockTreasure);
    rules.on<CGOrnamentSell>(Access::Role, sellTreasures);
}

}  // namespace server
