/*
 * Plays purchases against a running server: money orders issued by the gateway and settled over
 * the game link, and offers paid in diamonds. A money purchase takes two steps, order for the id
 * and settle to send it, after which the server pushes balances, player record and catalogue, or a
 * prompt that refuses. The tests check those pushes and then repeat the request, since most of the
 * rules are about what may happen only once. Gold in the messages is the diamond balance, and the
 * expected amounts are worked out from the balance of a new role.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include <fmt/format.h>

#include "game/protocol/catalogue.h"
#include "game/protocol/login.h"
#include "server/core/controls.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// The diamonds a new role holds; the expected balances below are sums on top of it, so a change of
// the starting purse is made here alone.
constexpr std::int32_t kStartingGold = 1000;
constexpr std::int32_t kGoldKey = 370002;

// Gives each test a new role with its link open and its login kept, because orders and the
// reconnection need the login again. The helpers share that one link, so a test has to read the
// answers of one step before it takes the next answer of the same kind for another step.
class RechargeRules : public ServerTest {
protected:
    // The base set-up comes first, as the login and the link need its server. Reading the login's
    // catalogue here keeps it from being taken later for the answer to a purchase.
    void SetUp() override {
        ServerTest::SetUp();
        login = registerAndLogIn("rowena");
        client = std::make_unique<GameClient>(server->gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, "Rowena", 10003));
        // The catalogue comes once at login, unasked.
        ASSERT_EQ(decoded<GCRecharge>(client->receive(ID_GC_RECHARGE)).tiers.size(), 7u);
    }
    // Asks for a page and waits for its answer, so it also serves to read the recharged total
    // without buying anything.
    GCRecharge catalogue(std::uint8_t page = 1) {
        client->send(ID_CG_RECHARGE, Writer().str("11001").u8(page));
        return decoded<GCRecharge>(client->receive(ID_GC_RECHARGE));
    }
    // The gateway's order for a product, as the platform's payment settles it.
    std::string order(const std::string& code, std::int64_t price, const GatewayLogin* payer = nullptr) {
        // Without a payer the order belongs to the fixture's own login. Passing another login
        // makes an order that this client then tries to settle as its own.
        const Reply reply = gateway(payOrder(payer ? *payer : login, code, price));
        EXPECT_EQ(reply.json["ret"].asInt(), 0) << reply.body;
        return reply.json["orderID"].asString();
    }
    // Only sends the order id and reads nothing, because the answer differs by case: balances for
    // a good order, a prompt for a refused one, and no prompt expected for order 0.
    void settle(const std::string& orderId) {
        client->send(ID_CG_QV_RECHARGE,
                     Writer().u8(0).u8(0).str("open").str("pay-key").str("pf").str("pf-key").str(orderId).u8(1));
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }
    // What the server told the player: the prompt and its values.
    using Said = std::pair<std::int32_t, std::vector<std::string>>;
    // Turns the values into strings, so that prompt and values compare with a literal in a single
    // check.
    Said said() {
        const auto shown = decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG));
        return {shown.showMsgId, std::vector<std::string>(shown.arguments.begin(), shown.arguments.end())};
    }

    GatewayLogin login;
    std::unique_ptr<GameClient> client;
};

TEST_F(RechargeRules, TheCatalogueNamesThePageAskedForWithTheMonthCardFirstAndEveryTierAFirstPurchase) {
    const GCRecharge offers = catalogue(2);
    EXPECT_EQ(offers.kind, 2);
    EXPECT_EQ(offers.recharged, 0);
    EXPECT_EQ(offers.toNextVip, 10) << "VIP 1 needs 10 diamonds";
    EXPECT_EQ(offers.values.size(), 10u) << "a gift for each VIP grade";
    ASSERT_EQ(offers.tiers.size(), 7u);
    EXPECT_EQ(offers.tiers[0].productCode, "month");
    EXPECT_EQ(offers.tiers[0].purchaseFlag, 1) << "a month card on sale";
    // Starts at 1 because tier 0 is the month card, which has no first-purchase bonus. For the
    // others the bonus equals the amount, so a first purchase of 60 diamonds credits 120.
    for (std::size_t t = 1; t < offers.tiers.size(); ++t) {
        EXPECT_EQ(offers.tiers[t].flag, 1) << t;
        EXPECT_EQ(offers.tiers[t].bonus, offers.tiers[t].amount) << "the offer shows the tier's diamonds";
        EXPECT_FALSE(offers.tiers[t].description.empty());
        EXPECT_FALSE(offers.tiers[t].description2.empty());
    }
    EXPECT_EQ(offers.goldOffers.size(), 5u);
    EXPECT_EQ(offers.keyOffers.size(), 3u);
}

// The answers of a settled order may go with a cut link: the reconnection brings the balances and the record.
TEST_F(RechargeRules, AReconnectionBringsTheBalancesThatACutLinkLost) {
    // Set before the order settles, so that the two messages that carry the credit are the ones
    // lost. The catalogue is not withheld.
    ASSERT_TRUE(runControl(*server, "withhold GCCurrency").ok);
    ASSERT_TRUE(runControl(*server, "withhold GCPlayerAttribute").ok);
    settle(order("tier1", 60));
    // The catalogue follows the credit, so its arrival shows that the order is settled before the
    // link is dropped.
    client->receive(ID_GC_RECHARGE);
    client.reset();
    const auto role = server->findRole("Rowena");
    ASSERT_TRUE(role);
    GameClient back(server->gamePort());
    // The new link proves itself with the role's id and the session of the first login; no new
    // login is made.
    back.send(ID_CG_RECONNECT, Writer().i32(static_cast<std::int32_t>(*role)).str(login.sessionId));
    ASSERT_EQ(decoded<GCReconnect>(back.receive(ID_GC_RECONNECT)).result, 0);
    // 1000 and twice 60 make 1120, although the first link never read this balance.
    EXPECT_EQ(decoded<GCCurrency>(back.receive(ID_GC_CURRENCY)).gold, kStartingGold + 2 * 60);
    const auto record = decoded<GCPlayerAttribute>(back.receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_EQ(record.vipGrade, 1);
    EXPECT_EQ(record.firstRechargeReward, 1);
}

TEST_F(RechargeRules, APaidOrderIsCreditedOnceAndOnlyForItsOwnAccount) {
    // Kept in a variable because the same id is settled again below.
    const std::string first = order("tier1", 60);
    settle(first);
    const auto paid = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    EXPECT_EQ(paid.gold, kStartingGold + 2 * 60) << "a first purchase credits twice its diamonds";
    const auto record = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE));
    EXPECT_EQ(record.vipGrade, 1);
    EXPECT_EQ(record.firstRechargeReward, 1) << "the first recharge's gift waits";
    const auto after = decoded<GCRecharge>(client->receive(ID_GC_RECHARGE));
    EXPECT_EQ(after.recharged, 60) << "only the bought diamonds count for VIP";
    // 60 recharged with 50 to go puts the next grade at 110. Had the 60 bonus diamonds counted,
    // the total would be 120 and past it.
    EXPECT_EQ(after.toNextVip, 50);
    EXPECT_EQ(after.tiers[1].flag, 0) << "tier 1 is no longer a first purchase";
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(said(), (Said{Prompt::kDiamondsAndFirstGift, {"120"}}))
        << "the diamonds credited are told, and where the first recharge's gift waits";

    settle(first);
    EXPECT_EQ(refusal(), Prompt::kPaymentSettled);

    const GatewayLogin other = registerAndLogIn("ulric");
    GameClient otherLink(server->gamePort());
    ASSERT_NO_FATAL_FAILURE(createRole(otherLink, other, "Ulrich", 10001));
    struct Case {
        std::string order;
        const char* why;
    };
    // Both ids are settled over the first player's link and get the same prompt, so the answer
    // does not tell whether an order exists.
    for (const Case& c : {Case{order("tier2", 300, &other), "another account's order"},
                          Case{"f00dfeedcafe", "an order the gateway never issued"}}) {
        settle(c.order);
        EXPECT_EQ(refusal(), Prompt::kUnknownPayment) << c.why;
    }
    // The order the game settles at its first entry stands for no payment and is passed over.
    settle("0");
    // Still 60: neither the repeated order, nor the other account's 300, nor order 0 has added to
    // the total.
    EXPECT_EQ(catalogue().recharged, 60);

    // A new order for the same tier is a new payment, unlike the repeated id above. It adds 60
    // without the bonus: 1000 + 120 + 60 = 1180.
    settle(order("tier1", 60));
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold, kStartingGold + 3 * 60)
        << "a second purchase of the tier credits its diamonds once";
    EXPECT_EQ(said(), (Said{Prompt::kDiamondsCredited, {"60"}})) << "no gift waits a second time";
}

// Follows the card through its states: refused without a card, bought, the day's gift taken, and
// refused again on the same day.
TEST_F(RechargeRules, TheMonthCardRunsThirtyDaysAndGivesItsGiftOnceADay) {
    client->send(ID_CG_MONTH_PAY_REWARD_GET);
    EXPECT_EQ(refusal(), Prompt::kNoMonthCard);

    settle(order("month", 250));
    // The price in the order is 250 and the credit 300, so the diamonds come from the product and
    // not from the price.
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold, kStartingGold + 300)
        << "a month card has no first-purchase bonus";
    EXPECT_EQ(decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).monthPayActive, 1);
    EXPECT_EQ(decoded<GCMonthPayBuy>(client->receive(ID_GC_MONTH_PAY_BUY)).monthPayActive, 1);
    const auto card = decoded<GCMonthPayData>(client->receive(ID_GC_MONTH_PAY_DATA));
    EXPECT_EQ(card.dayNum, 30);
    ASSERT_FALSE(card.entries.empty());
    EXPECT_EQ(card.entries[0].first, 301001) << "the diamonds of the gift lead its goods";
    EXPECT_EQ(card.entries[0].second, 100);
    EXPECT_EQ(decoded<GCRecharge>(client->receive(ID_GC_RECHARGE)).tiers[0].purchaseFlag, 2)
        << "no second card while one runs";

    // The gift's 100 diamonds are the first entry that the card's data announced above.
    client->send(ID_CG_MONTH_PAY_REWARD_GET);
    const auto gift = decoded<GCItemsRewardGet>(client->receive(ID_GC_ITEMS_REWARD_GET));
    EXPECT_EQ(gift.gold, 100);
    EXPECT_EQ(decoded<GCMonthPayRewardGet>(client->receive(ID_GC_MONTH_PAY_REWARD_GET)).monthPayRewardGet, 1);
    client->send(ID_CG_MONTH_PAY_REWARD_GET);
    EXPECT_EQ(refusal(), Prompt::kMonthCardTaken);
}

TEST_F(RechargeRules, TheFirstRechargeGiftIsTakenOnceAfterARecharge) {
    client->send(ID_CG_FIRST_RECHARGE);
    EXPECT_EQ(refusal(), Prompt::kFirstRechargeNotReady) << "before any recharge";
    settle(order("tier1", 60));
    // Read after the purchase and before the claim, so that the difference below is the gift's
    // silver alone.
    const std::int32_t silver = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).silver;
    client->receive(ID_GC_RECHARGE);
    client->send(ID_CG_FIRST_RECHARGE);
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).silver, silver + 20000);
    const auto gift = decoded<GCItemsRewardGet>(client->receive(ID_GC_ITEMS_REWARD_GET));
    // Within this test the name hides the fixture's said method. Id and count are paired to check
    // content and order in one comparison.
    std::vector<std::pair<std::int32_t, std::int32_t>> said;
    for (const auto& g : gift.goods) said.push_back({g.goodsId, g.count});
    EXPECT_EQ(said, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                        {301002, 20000}, {340001, 2}, {368002, 1}, {330003, 1}}))
        << "the popup lists the silver given, as the silver coin, before the goods";
    EXPECT_EQ(decoded<GCFirstRecharge>(client->receive(ID_GC_FIRST_RECHARGE)).state, 2);
    client->send(ID_CG_FIRST_RECHARGE);
    EXPECT_EQ(refusal(), Prompt::kFirstRechargeNotReady) << "taken already";
}

TEST_F(RechargeRules, SilverAndKeysCostTheServersPriceInDiamonds) {
    client->send(ID_CG_RECHARGE_GOLD, Writer().i32(99));
    EXPECT_EQ(refusal(), Prompt::kNoSuchRechargeOffer);
    // Key offer 2 costs 140 diamonds, which leaves 860 of the starting 1000.
    client->send(ID_CG_RECHARGE_KEY, Writer().i32(2));
    const auto keys = decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(keys.items.size(), 1u);
    EXPECT_EQ(keys.items[0].goodsId, kGoldKey);
    EXPECT_EQ(keys.items[0].amount, 6) << "five keys and one more";
    const auto afterKeys = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    EXPECT_EQ(afterKeys.gold, kStartingGold - 140);

    // 860 less 500 leaves 360, so the same offer asked for again below is refused for want of
    // diamonds.
    client->send(ID_CG_RECHARGE_GOLD, Writer().i32(4));
    const auto silver = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    EXPECT_EQ(silver.gold, kStartingGold - 140 - 500);
    EXPECT_EQ(silver.silver, afterKeys.silver + 650'000);
    EXPECT_EQ(said(), (Said{Prompt::kSilverBought, {"650000", "500"}}));
    client->send(ID_CG_RECHARGE_GOLD, Writer().i32(4));
    EXPECT_EQ(refusal(), Prompt::kNotEnoughGold) << "360 diamonds left";
}

// The gift packs of the activity centre: the shop at login, diamond bundles bought once here, money bundles only
// through their pay order.
TEST_F(RechargeRules, ABundleIsBoughtOnceAndABundleForMoneyOnlyThroughItsOrder) {
    client->send(ID_CG_ACTIVITY_SHOP_PURCHASE, Writer().i32(1));
    EXPECT_EQ(refusal(), Prompt::kNoSuchRechargeOffer) << "store 1 is paid with money";

    // Store 11 costs 50 diamonds. Its flag then turns to 0 while the other diamond bundle stays on
    // sale, so the purchase closes just the one store.
    client->send(ID_CG_ACTIVITY_SHOP_PURCHASE, Writer().i32(11));
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold, kStartingGold - 50);
    const auto shop = decoded<GCActivityShop>(client->receive(ID_GC_ACTIVITY_SHOP));
    ASSERT_EQ(shop.second.size(), 2u);
    EXPECT_EQ(shop.second[0].storeId, 11);
    EXPECT_EQ(shop.second[0].isCanBuy, 0);
    EXPECT_EQ(shop.second[1].isCanBuy, 1);
    client->send(ID_CG_ACTIVITY_SHOP_PURCHASE, Writer().i32(11));
    EXPECT_EQ(refusal(), Prompt::kGiftPackBought);

    // The payment hands over the bundle's goods and closes its store, while the balance stays at
    // 950.
    settle(order("gift1", 300));
    const auto chest = decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(chest.items.size(), 1u);
    EXPECT_EQ(chest.items[0].goodsId, 368002) << "the bundle's first goods";
    const auto after = decoded<GCActivityShop>(client->receive(ID_GC_ACTIVITY_SHOP));
    EXPECT_EQ(after.first[0].isCanBuy, 0);
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold, kStartingGold - 50)
        << "a bundle credits no diamonds";
    // A second payment for a bundle held is credited as diamonds.
    settle(order("gift1", 300));
    // 950 and 300 make 1250: the second payment is credited once, with no first-purchase doubling.
    EXPECT_EQ(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).gold, kStartingGold - 50 + 300);
}

}  // namespace
// Stands outside the unnamed namespace but still inside server::testing, where the fixture and the
// constants above remain visible. The reward's state goes from 0, not reached, to 1, ready, to 2,
// taken, and back to 0 the next day.
TEST_F(RechargeRules, TheDaysRechargeGiftWaitsForARechargeThatDayAndIsTakenOnceADay) {
    constexpr std::int32_t kDayRecharge = 115, kDayRechargeKind = 15, kTier = 51;
    // A lambda that returns a value cannot use ASSERT macros, so an empty list is handled by hand:
    // 99 matches no expected state and the first element is not touched.
    auto page = [&] {
        CGActivityContext request;
        request.activityId = kDayRecharge;
        client->sendRaw(frameOf(request));
        const auto answer = decoded<GCActivityGrade>(client->receive(ID_GC_ACTIVITY_GRADE));
        EXPECT_EQ(answer.kind, kDayRechargeKind);
        EXPECT_EQ(answer.rewards.size(), 1u);
        return answer.rewards.empty() ? std::uint8_t{99} : answer.rewards[0].state;
    };
    auto claim = [&] {
        CGActivityRewardGet request;
        request.rewardId = kTier;
        client->sendRaw(frameOf(request));
    };
    EXPECT_EQ(page(), 0) << "nothing recharged today";
    claim();
    EXPECT_EQ(refusal(), Prompt::kActivityNotReached);

    settle(order("tier1", 60));
    const auto tips = decoded<GCActivityRewardTips>(client->receive(ID_GC_ACTIVITY_REWARD_TIPS));
    // Looks for the one tip among all of them, because a recharge may raise tips for other
    // activities too.
    EXPECT_TRUE(std::any_of(tips.tips.begin(), tips.tips.end(), [&](const RewardTip& tip) {
        return tip.value == kDayRecharge && tip.kind == kDayRechargeKind;
    })) << "the list's badge and the town's mark learn of the gift";
    EXPECT_EQ(page(), 1);
    claim();
    const auto paid = decoded<GCCurrency>(client->receive(ID_GC_CURRENCY));
    EXPECT_GT(paid.silver, 0);
    // The claim itself brings the page again, so the new state is read without asking for it.
    const auto after = decoded<GCActivityGrade>(client->receive(ID_GC_ACTIVITY_GRADE));
    ASSERT_EQ(after.rewards.size(), 1u);
    EXPECT_EQ(after.rewards[0].state, 2);
    claim();
    EXPECT_EQ(refusal(), Prompt::kActivityClaimed);

    // The next day asks for a recharge of its own.
    server->moveClock(std::chrono::hours(24));
    // Yesterday's recharge and claim both stop counting. The prompt below is the one for a gift
    // not reached, not the one for a gift already taken.
    EXPECT_EQ(page(), 0);
    claim();
    EXPECT_EQ(refusal(), Prompt::kActivityNotReached);
}

}  // namespace server::testing
