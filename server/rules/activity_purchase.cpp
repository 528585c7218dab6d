// The activity centre's gift packs: two bought with money through a pay order, two bought with diamonds here, each
// once a role. The server's own prices and counts decide; the shop lists reach the client at login and after every
// purchase, and the gift pack pages get their contents when the client asks for them.
#include <algorithm>
#include <array>
#include <span>

#include "game/protocol/activity.h"
#include "game/protocol/system.h"
#include "server/core/recharge_catalogue.h"
#include "server/core/roles.h"
#include "server/rules/activity.h"
#include "server/rules/activity_purchase.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::uint8_t kMoney = 1, kDiamonds = 2;  // the two kinds of the shop
constexpr std::int32_t kGiftPack1 = 16, kGiftPack2 = 21;

struct Gift {
    std::int32_t storeId;
    std::uint8_t kind;
    std::int32_t goodsId;   // what the gift shows itself as
    std::string_view code;  // the recharge product of a gift bought with money
    std::int32_t price;     // whole units of money, or diamonds
    std::string_view goods;
};

// The gifts bought with money are the catalogue's gift packs, at its prices.
constexpr std::array kGifts = {
    Gift{1, kMoney, 368002, RechargeCatalogue::kGiftPacks[0].code,
         static_cast<std::int32_t>(RechargeCatalogue::kGiftPacks[0].price / 10), RechargeCatalogue::kGiftPacks[0].goods},
    Gift{2, kMoney, 340001, RechargeCatalogue::kGiftPacks[1].code,
         static_cast<std::int32_t>(RechargeCatalogue::kGiftPacks[1].price / 10), RechargeCatalogue::kGiftPacks[1].goods},
    Gift{11, kDiamonds, 368001, "", 50, "368001#2,369001#2,330001#3"},
    Gift{12, kDiamonds, 370002, "", 120, "370002#3,368002#1"},
};

const Gift* giftOf(std::int32_t storeId) {
    const auto found =
        std::find_if(kGifts.begin(), kGifts.end(), [&](const Gift& gift) { return gift.storeId == storeId; });
    return found == kGifts.end() ? nullptr : &*found;
}

bool bought(Context& context, std::int64_t role, std::int32_t storeId) {
    return context.db.integer("SELECT 1 FROM role_gift_packs WHERE role_id = ? AND store_id = ?", role, storeId)
        .has_value();
}

std::uint8_t canBuy(Context& context, std::int64_t role, const Gift& gift) {
    return bought(context, role, gift.storeId) ? 0 : 1;
}

// The gift's goods into the bag, each stack told to the client.
void grantGoods(Context& context, std::int64_t role, const Gift& gift) {
    context.db.run("INSERT INTO role_gift_packs (role_id, store_id) VALUES (?, ?)", role, gift.storeId);
    for (const auto& goods : Rewards::goodsOf(std::string(gift.goods))) {
        Roles::addGoods(context.db, role, goods.goodsId, goods.count);
        Bag::pushStack(context, role, goods.goodsId);
    }
}

void pushShop(Context& context) {
    const std::int64_t role = context.link.roleId;
    GCActivityShop message;
    for (const Gift& gift : kGifts) {
        ActivityShopRecord record{gift.storeId, gift.goodsId, std::string(gift.code), gift.price, gift.kind,
                                  canBuy(context, role, gift)};
        (gift.kind == kMoney ? message.first : message.second).push_back(record);
    }
    context.send(message);
}

void purchase(Context& context, const CGActivityShopPurchase& request) {
    const std::int64_t role = context.link.roleId;
    const Gift* gift = giftOf(request.storeId);
    // A gift bought with money is bought through its pay order, never here.
    if (!gift || gift->kind != kDiamonds) return context.showMsg(Prompt::kNoSuchRechargeOffer);
    if (bought(context, role, gift->storeId)) return context.showMsg(Prompt::kGiftPackBought);
    if (!Player::spendGold(context, role, gift->price)) return context.showMsg(Prompt::kNotEnoughGold);
    grantGoods(context, role, *gift);
    GCCurrency currency;
    currency.gold = static_cast<std::int32_t>(std::min<std::int64_t>(Roles::value(context.db, role, Value::kGold), INT32_MAX));
    currency.silver =
        static_cast<std::int32_t>(std::min<std::int64_t>(Roles::value(context.db, role, Value::kSilver), INT32_MAX));
    context.send(currency);
    context.send(GCActivityShopPurchase{});
    pushShop(context);
}

}  // namespace

bool ActivityPurchase::sendDetail(Context& context, std::int64_t role, const T_ACTIVITY& activity) {
    if (activity.kind == kGiftPack1) {
        GCActivityDirect message;
        message.activityId = activity.id;
        message.desc = activity.desc;
        message.time = activity.time;
        for (const Gift& gift : kGifts) {
            if (gift.kind == kMoney) {
                message.entries.push_back({gift.goodsId, std::string(gift.goods), canBuy(context, role, gift)});
            }
        }
        context.send(message);
        return true;
    }
    if (activity.kind == kGiftPack2) {
        GCActivityPreferential message;
        message.activityId = activity.id;
        message.desc = activity.desc;
        message.time = activity.time;
        for (const Gift& gift : kGifts) {
            if (gift.kind == kDiamonds) {
                message.entries.push_back(
                    {gift.goodsId, std::string(gift.goods), gift.price, gift.kind, canBuy(context, role, gift)});
            }
        }
        context.send(message);
        return true;
    }
    return false;
}

bool ActivityPurchase::settleGiftPack(Context& context, std::int64_t role, std::string_view code) {
    const auto gift = std::find_if(kGifts.begin(), kGifts.end(),
                                   [&](const Gift& entry) { return entry.kind == kMoney && entry.code == code; });
    if (gift == kGifts.end()) return false;
    // A gift is had once: a second payment for it is credited as diamonds, one for each tenth of its price.
    if (bought(context, role, gift->storeId)) {
        Roles::addValue(context.db, role, Value::kGold, std::int64_t{gift->price} * 10);
    } else {
        grantGoods(context, role, *gift);
    }
    pushShop(context);
    return true;
}

void addActivityPurchaseRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_gift_packs (role_id INTEGER NOT NULL, store_id INTEGER NOT NULL, PRIMARY KEY"
        " (role_id, store_id))");
    rules.on<CGActivityShopPurchase>(Access::Role, purchase);
    rules.onEnter(88, pushShop);
}

}  // namespace server
