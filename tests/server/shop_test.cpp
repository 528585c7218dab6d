/*
 * Tests the store rules from the client's side: opening a store, buying from it and refreshing it,
 * with purse and bag read from what the server pushes. Opening yields a batch number, and a
 * purchase has to name that batch along with the offer. A refresh moves the store to the next
 * batch. Medal counts are set and read straight in the server's storage, since the tests need
 * exact amounts.
 */
#include <gmock/gmock.h>

#include "game/protocol/catalogue.h"
#include "server/core/storage.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

constexpr std::int16_t kMarketStall = 201;  // refreshes for 20 diamonds
constexpr std::int16_t kMedalStore = 205;   // the arena's, priced in medals
// Both a goods id, counted among the role's goods, and the moneyType an offer carries when it is
// priced in medals.
constexpr std::int32_t kMedal = 1001;

class ShopRules : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("ansel");
        client = std::make_unique<GameClient>(server->gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, "Anselm", 10002));
    }
    GCShop open(std::int16_t store) {
        client->send(ID_CG_SHOP, Writer().i16(store));
        return decoded<GCShop>(client->receive(ID_GC_SHOP));
    }
    // Only sends. A purchase is answered by several messages and a refusal by one, so each test
    // reads what it expects.
    void buy(std::int32_t offer, std::int32_t batch, std::int16_t store = kMarketStall) {
        client->send(ID_CG_SHOP_PURCHASE, Writer().i32(offer).i32(batch).i16(store));
    }
    // Reads the id of a prompt. Success is told through the same message, so kShopBought is read
    // with it too.
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }

    std::unique_ptr<GameClient> client;
};

TEST_F(ShopRules, AStoreOffersABatchAndStoreZeroOrAnUnknownStoreGetsNoOffers) {
    const GCShop shop = open(kMarketStall);
    EXPECT_EQ(shop.storeType, kMarketStall);
    EXPECT_EQ(shop.updateMoney, 20);
    EXPECT_EQ(shop.offers.size(), 6u);
    for (const ShopOffer& offer : shop.offers) EXPECT_GT(offer.amount, 0);
    // The same batch again until it is refreshed.
    EXPECT_EQ(open(kMarketStall).batch, shop.batch);

    client->send(ID_CG_SHOP, Writer().i16(0));
    client->send(ID_CG_SHOP, Writer().i16(77));
    EXPECT_EQ(refusal(), Prompt::kNoSuchStore) << "store 0 is not answered at all, so this is store 77's";
}

TEST_F(ShopRules, AnOfferIsBoughtOnceAtTheServersPriceFromTheBatchItWasShownIn) {
    const GCShop shop = open(kMarketStall);
    const ShopOffer& offer = shop.offers.front();
    // The offer exists, so only the batch number can be at fault. The next try turns this round:
    // the right batch, with an id the store does not have.
    buy(offer.id, shop.batch + 1);
    EXPECT_EQ(refusal(), Prompt::kShopChanged) << "an offer of another batch";
    buy(99, shop.batch);
    EXPECT_EQ(refusal(), Prompt::kNoSuchOffer);

    buy(offer.id, shop.batch);
    const auto stack = decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(stack.items.size(), 1u);
    EXPECT_EQ(stack.items[0].goodsId, offer.goodsId);
    // At least, not exactly: the pushed amount is the whole stack, which may have held some
    // before.
    EXPECT_GE(stack.items[0].amount, offer.amount);
    const auto paid = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    // The role starts with 1000 gold and 20000 silver. An offer of moneyType 1 is paid in gold,
    // any other on this stall in silver, and the drop in that purse has to be the price.
    EXPECT_EQ(offer.moneyType == 1 ? 1000 - paid.gold : 20000 - paid.silver, offer.price);
    const auto answer = decoded<GCShopPurchase>(client->receive(ID_GC_SHOP_PURCHASE));
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.offerId, offer.id);
    EXPECT_EQ(refusal(), Prompt::kShopBought) << "a purchase is told, not silent";

    buy(offer.id, shop.batch);
    EXPECT_EQ(refusal(), Prompt::kSoldOut);
    EXPECT_EQ(open(kMarketStall).offers.front().amount, 0) << "the store keeps it sold out";
}

TEST_F(ShopRules, TheArenasStoreTakesMedalsAndNeitherDiamondsNorSilver) {
    // Called with a number, it stores that count and commits; called without one, it only reads. A
    // role with no medal row reads as 0. REPLACE lets the same call create the row or overwrite
    // it.
    const auto medals = [&](std::optional<std::int64_t> set = std::nullopt) {
        Storage::Transaction db(server->storage());
        if (set) {
            db.run("INSERT OR REPLACE INTO role_goods (role_id, goods_id, count) SELECT id, ?, ? FROM roles WHERE name"
                   " = 'Anselm'",
                   kMedal, *set);
            db.commit();
        }
        return db.integer("SELECT count FROM role_goods WHERE goods_id = ? AND role_id = (SELECT id FROM roles WHERE"
                          " name = 'Anselm')",
                          kMedal)
            .value_or(0);
    };
    const GCShop shop = open(kMedalStore);
    ASSERT_FALSE(shop.offers.empty());
    const ShopOffer& offer = shop.offers.front();
    EXPECT_EQ(offer.moneyType, kMedal);
    // One medal short while the purse is full, so a refusal shows that no other money is used.
    medals(offer.price - 1);
    buy(offer.id, shop.batch, kMedalStore);
    EXPECT_EQ(refusal(), Prompt::kNotEnoughMedals) << "diamonds and silver do not stand in for medals";
    EXPECT_EQ(medals(), offer.price - 1);

    medals(offer.price + 4);
    buy(offer.id, shop.batch, kMedalStore);
    const auto stacks = decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(stacks.items.size(), 2u) << "the goods bought and the medals left";
    EXPECT_EQ(stacks.items[0].goodsId, offer.goodsId);
    EXPECT_EQ(stacks.items[1].goodsId, kMedal);
    EXPECT_EQ(stacks.items[1].amount, 4);
    const auto paid = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    EXPECT_EQ(paid.gold, 1000);
    EXPECT_EQ(paid.silver, 20000);
    EXPECT_EQ(decoded<GCShopPurchase>(client->receive(ID_GC_SHOP_PURCHASE)).result, 1);
    EXPECT_EQ(medals(), 4);
}

TEST_F(ShopRules, ARefreshChargesItsPriceAndBringsANewBatchUntilTheDiamondsRunOut) {
    std::int32_t batch = open(kMarketStall).batch;
    std::int32_t gold = 1000;
    // Each round costs 20: 980 is left after the first and 0 after the fiftieth, where the loop
    // ends. The bound of 60 stops the test if the gold ever fails to fall.
    for (int refreshes = 0; gold >= 20; ++refreshes) {
        ASSERT_LT(refreshes, 60);
        client->send(ID_CG_SHOP_REFRESH, Writer().i16(kMarketStall));
        gold = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold;
        EXPECT_EQ(gold, 1000 - 20 * (refreshes + 1));
        const GCShop shop = decoded<GCShop>(client->receive(ID_GC_SHOP));
        EXPECT_EQ(shop.batch, batch + 1);
        batch = shop.batch;
    }
    client->send(ID_CG_SHOP_REFRESH, Writer().i16(kMarketStall));
    EXPECT_EQ(refusal(), Prompt::kNotEnoughGold);
    EXPECT_EQ(open(kMarketStall).batch, batch) << "a refused refresh changes nothing";
}

// No currency message is waited for here; the shop itself is the answer, one batch further.
TEST_F(ShopRules, AFreeRefreshChargesNothing) {
    const std::int32_t batch = open(202).batch;
    client->send(ID_CG_SHOP_REFRESH, Writer().i16(202));
    EXPECT_EQ(decoded<GCShop>(client->receive(ID_GC_SHOP)).batch, batch + 1);
}

}  // namespace
}  // namespace server::testing
