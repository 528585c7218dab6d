// The shop: each store of t_view_store offers a role a batch of goods from the store's stock, a new batch each server
// day or whenever the role pays the store's refresh price. An offer is bought whole, once; the purchase names the
// batch it was made from, so that an offer of a batch since replaced is never sold. Prices are the server's own: the
// client's view of them is never trusted.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/bag.h"
#include "game/protocol/shop.h"
#include "game/protocol/system.h"
#include "server/core/clock.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kGold = 1, kSilver = 2;  // the money types of a price
// A price of the arena's store is paid in its medals: the money type of such a price is the medal's goods id.
constexpr std::int32_t kMedal = 1001;
constexpr std::size_t kOffersPerBatch = 6;

struct Stock {
    std::int32_t goodsId;
    std::int32_t amount;
    std::int32_t price;
    std::int32_t moneyType;
};

// What each store draws its batches from; a batch takes kOffersPerBatch of them in turn from a place that moves on
// with every batch.
constexpr std::array kMarketStall = {
    Stock{330001, 5, 500, kSilver},  Stock{320002, 10, 300, kSilver}, Stock{330002, 3, 1200, kSilver},
    Stock{320006, 5, 400, kSilver},  Stock{369001, 2, 20, kGold},     Stock{320003, 3, 600, kSilver},
    Stock{370001, 1, 100, kGold},    Stock{358001, 2, 900, kSilver},
};
constexpr std::array kAlchemistBench = {
    Stock{330001, 10, 900, kSilver}, Stock{330002, 5, 2000, kSilver}, Stock{330003, 1, 60, kGold},
    Stock{320003, 5, 1000, kSilver}, Stock{359001, 2, 900, kSilver},  Stock{360001, 2, 900, kSilver},
    Stock{361001, 2, 900, kSilver},
};
constexpr std::array kRelicCellar = {
    Stock{340001, 2, 180, kGold}, Stock{370001, 1, 60, kGold},  Stock{320004, 1, 300, kGold},
    Stock{363001, 1, 80, kGold},  Stock{364001, 1, 80, kGold},  Stock{365001, 1, 80, kGold},
    Stock{366001, 1, 80, kGold},
};
constexpr std::array kGeneralStore = {
    Stock{330001, 5, 500, kSilver}, Stock{320002, 10, 300, kSilver}, Stock{320006, 5, 400, kSilver},
    Stock{320003, 3, 600, kSilver}, Stock{369001, 2, 20, kGold},     Stock{330002, 3, 1200, kSilver},
};

// Store 204, which the my-legion page and the camp war both open: soul-stone and growth goods. The camp war is open to
// a player of no legion, so the store serves every role.
constexpr std::array kLegionSupply = {
    Stock{330002, 5, 1800, kSilver}, Stock{320006, 10, 700, kSilver}, Stock{369001, 3, 25, kGold},
    Stock{330003, 1, 50, kGold},     Stock{358001, 3, 1200, kSilver}, Stock{370001, 1, 80, kGold},
};
constexpr std::int32_t kLegionStore = 204;

// The arena's store, whose goods cost the medals that wins and weeks pay.
constexpr std::array kMedalStore = {
    Stock{340001, 2, 60, kMedal}, Stock{370001, 1, 30, kMedal},  Stock{320004, 1, 80, kMedal},
    Stock{363001, 1, 40, kMedal}, Stock{364001, 1, 40, kMedal},  Stock{365001, 1, 40, kMedal},
    Stock{366001, 1, 40, kMedal}, Stock{330002, 3, 20, kMedal},
};
constexpr std::int32_t kArenaStore = 205;

std::span<const Stock> stockOf(std::int32_t store) {
    switch (store) {
        case 201: return kMarketStall;
        case 202: return kAlchemistBench;
        case 203: return kRelicCellar;
        case kLegionStore: return kLegionSupply;
        case kArenaStore: return kMedalStore;
        case 1:
        case 2:
        case 3: return kGeneralStore;
        default: return {};
    }
}

std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}

// Replaces the role's offers of the store by the batch after the one it holds.
std::int32_t restock(Context& context, std::int64_t role, std::int32_t store) {
    const std::span<const Stock> stock = stockOf(store);
    const auto batch = static_cast<std::int32_t>(
        context.db.integer("SELECT batch FROM role_shops WHERE role_id = ? AND store = ?", role, store).value_or(0) +
        1);
    context.db.run(
        "INSERT INTO role_shops (role_id, store, batch, day) VALUES (?, ?, ?, ?) ON CONFLICT (role_id, store) DO"
        " UPDATE SET batch = excluded.batch, day = excluded.day",
        role, store, batch, today(context));
    context.db.run("DELETE FROM role_shop_offers WHERE role_id = ? AND store = ?", role, store);
    const std::size_t count = std::min(kOffersPerBatch, stock.size());
    for (std::size_t k = 0; k < count; ++k) {
        const Stock& offer = stock[(static_cast<std::size_t>(batch) + k) % stock.size()];
        context.db.run(
            "INSERT INTO role_shop_offers (role_id, store, offer_id, goods_id, amount, price, money_type)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            role, store, static_cast<std::int32_t>(k + 1), offer.goodsId, offer.amount, offer.price,
            offer.moneyType);
    }
    return batch;
}

// The store's offers as the role has them, with a new batch first when the server's day has turned since the last.
GCShop offersOf(Context& context, std::int64_t role, const T_VIEWSTORE& store) {
    const auto day = context.db.integer("SELECT day FROM role_shops WHERE role_id = ? AND store = ?", role, store.id);
    if (!day || *day != today(context)) restock(context, role, store.id);
    GCShop answer;
    answer.storeType = static_cast<std::int16_t>(store.id);
    answer.updateMoney = store.refreshPrice;
    answer.updateTime = "00:00";
    answer.batch = static_cast<std::int32_t>(
        context.db.integer("SELECT batch FROM role_shops WHERE role_id = ? AND store = ?", role, store.id).value_or(0));
    auto rows = context.db.prepare(
        "SELECT offer_id, goods_id, amount, price, money_type FROM role_shop_offers WHERE role_id = ? AND store = ?"
        " ORDER BY offer_id");
    rows.bindAll(role, store.id);
    while (rows.step()) {
        answer.offers.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1)),
                                 static_cast<std::int32_t>(rows.integer(2)), static_cast<std::int32_t>(rows.integer(3)),
                                 static_cast<std::int32_t>(rows.integer(4))});
    }
    return answer;
}

std::optional<T_VIEWSTORE> storeOf(Context& context, std::int32_t id) {
    if (id <= 0 || stockOf(id).empty()) return std::nullopt;
    return context.data.byId<T_VIEWSTORE>(id);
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

// Store 0 is what the client asks for past either end of the chain of stores: it is not answered.
void open(Context& context, const CGShop& request) {
    if (request.storeType == 0) return;
    const auto store = storeOf(context, request.storeType);
    if (!store) return context.showMsg(Prompt::kNoSuchStore);
    context.send(offersOf(context, context.link.roleId, *store));
}

void purchase(Context& context, const CGShopPurchase& request) {
    const std::int64_t role = context.link.roleId;
    const auto store = storeOf(context, request.storeType);
    if (!store) return context.showMsg(Prompt::kNoSuchStore);
    const auto batch =
        context.db.integer("SELECT batch FROM role_shops WHERE role_id = ? AND store = ?", role, store->id);
    const auto day = context.db.integer("SELECT day FROM role_shops WHERE role_id = ? AND store = ?", role, store->id);
    if (!batch || *batch != request.batch || !day || *day != today(context)) return context.showMsg(Prompt::kShopChanged);
    auto rows = context.db.prepare(
        "SELECT goods_id, amount, price, money_type FROM role_shop_offers WHERE role_id = ? AND store = ? AND"
        " offer_id = ?");
    rows.bindAll(role, store->id, request.offerId);
    if (!rows.step()) return context.showMsg(Prompt::kNoSuchOffer);
    const auto goodsId = static_cast<std::int32_t>(rows.integer(0));
    const std::int64_t amount = rows.integer(1);
    const std::int64_t price = rows.integer(2);
    const std::int64_t moneyType = rows.integer(3);
    if (amount < 1) return context.showMsg(Prompt::kSoldOut);
    if (moneyType == kMedal) {
        if (!Roles::addGoods(context.db, role, kMedal, -price)) return context.showMsg(Prompt::kNotEnoughMedals);
    } else {
        const std::string_view money = moneyType == kGold ? Value::kGold : Value::kSilver;
        if (moneyType != kGold && moneyType != kSilver) return context.showMsg(Prompt::kNoSuchOffer);
        if (Roles::value(context.db, role, money) < price)
            return context.showMsg(moneyType == kGold ? Prompt::kNotEnoughGold : Prompt::kNotEnoughSilver);
        Roles::addValue(context.db, role, money, -price);
    }
    Roles::addGoods(context.db, role, goodsId, amount);
    context.db.run("UPDATE role_shop_offers SET amount = 0 WHERE role_id = ? AND store = ? AND offer_id = ?", role,
                   store->id, request.offerId);
    // The stacks and the currencies first, so that the window the answer refreshes shows them.
    GCItemsUpdate update;
    std::vector<std::int32_t> changed = {goodsId};
    if (moneyType == kMedal && goodsId != kMedal) changed.push_back(kMedal);
    for (const std::int32_t goods : changed) {
        update.items.push_back({static_cast<std::int16_t>(kFirstBagPosition), 0, goods,
                                clamped(Roles::goods(context.db, role, goods))});
    }
    context.send(update);
    pushCurrency(context, role);
    GCShopPurchase answer;
    answer.result = 1;
    answer.offerId = request.offerId;
    context.send(answer);
    // The answer only marks the offer sold out; the notice tells the buyer where the goods went.
    context.showMsg(Prompt::kShopBought);
}

// The refresh is paid in diamonds; its answer is the new batch, as a store's offers always come.
void refresh(Context& context, const CGShopRefresh& request) {
    const std::int64_t role = context.link.roleId;
    const auto store = storeOf(context, request.storeType);
    if (!store) return context.showMsg(Prompt::kNoSuchStore);
    const std::int64_t price = std::max(store->refreshPrice, 0);
    if (!Player::spendGold(context, role, price)) return context.showMsg(Prompt::kNotEnoughGold);
    restock(context, role, store->id);
    // The currencies first, so that the window the new offers refresh shows what is left.
    if (price > 0) pushCurrency(context, role);
    context.send(offersOf(context, role, *store));
}

}  // namespace

void addShopRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_shops (role_id INTEGER NOT NULL, store INTEGER NOT NULL, batch INTEGER NOT"
        " NULL, day INTEGER NOT NULL, PRIMARY KEY (role_id, store))");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_shop_offers (role_id INTEGER NOT NULL, store INTEGER NOT NULL, offer_id"
        " INTEGER NOT NULL, goods_id INTEGER NOT NULL, amount INTEGER NOT NULL, price INTEGER NOT NULL, money_type"
        " INTEGER NOT NULL, PRIMARY KEY (role_id, store, offer_id))");
    rules.on<CGShop>(Access::Role, open);
    rules.on<CGShopPurchase>(Access::Role, purchase);
    rules.on<CGShopRefresh>(Access::Role, refresh);
}

}  // namespace server
