/*
 * Checks the screens that lead to a payment or a claim: the day's recharge, the gift packs, the
 * second offer and the month card. Tests fill the shared activity and recharge data, raise the
 * event that opens a page or popup, and call its button handlers. The outcome is read from three
 * places: packets in `sent`, product indexes in the recharge probe, and pay order addresses caught
 * in `orders`. Several tests change the data between two presses, so their steps depend on their
 * order.
 */
#include <gtest/gtest.h>

#include "engine/host/method_table.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"
#include "game/core/utils/strings.h"
#include "game/net/net_manager.h"
#include "game/protocol/activity.h"
#include "game/protocol/signin.h"
#include "tests/features/activity_fixture.h"

namespace {

// Adds to the activity fixture what buying needs: probes for four more events, a host table and a
// stand for the HTTP client that records addresses.
class ActivityPurchaseTest : public ActivityTest {
public:
    void SetUp() override {
        ActivityTest::SetUp();
        for (auto id : {Events::CE_RECHARGE_BUY, Events::CE_RECHARGE_FAILED, Events::CE_RECHARGE_DIAMOND_REQUEST,
                        Events::CE_ARENA_SHOW}) {
            // The map's reference keeps the probe alive; the subscription is given its bare
            // address.
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
        engine::Host::install(hostFillingTexts());
        // The address is recorded and the callback is never called, so an order stays unanswered
        // and no test reaches the network. The lambda holds `this`, which is why TearDown has to
        // drop it.
        NetManager::hooks().httpGet = [this](const std::string& url, const std::string&,
                                             std::function<void(bool, const std::string&)>) { orders.push_back(url); };
    }
    void TearDown() override {
        // The hooks and the host table are global. They are put back before the base fixture ends,
        // so that neither points into this test afterwards.
        NetManager::hooks() = {};
        engine::Host::install(nullptr);
        ActivityTest::TearDown();
    }
    static ActivityShopItemData* entry(int store, int goods, const std::string& code, int price, int canBuy,
                                       const std::string& goodsText) {
        // Returns the bare object from create(); each caller puts it straight into a list of the
        // activity data. The code is filled for the gift bought with money and empty for the
        // others.
        ActivityShopItemData* e = ActivityShopItemData::create();
        e->setStoreId(store);
        e->setGoodsId(goods);
        e->setRechargeId(code);
        e->setPrice(price);
        e->setIsCanBuy(static_cast<std::uint8_t>(canBuy));
        e->setGoodsStr(goodsText);
        return e;
    }
    static RechargeData* recharge() { return DataManager::getInstance()->getRechargeData(); }

    // Addresses of the pay orders in the order they were asked for.
    std::vector<std::string> orders;
};

TEST_F(ActivityPurchaseTest, TheDaysRechargeCentresItsGoodsAndItsButtonRechargesUntilTheRewardCanBeClaimed) {
    ActivityItemData& record = *activities()->singleEntry;
    // Four entries of which one is malformed. Here the good ones close up, while a ladder row
    // leaves a gap at the bad entry.
    record.setGoodsStr("330001#2,bad,320002#5,330002#1");
    record.setActivityRewardId(7001);
    list({{112, "Day Recharge", 15}});
    Events::raise(Events::ActivityDetailReceived{.activityId = 112});
    frame();
    UIActivityDayRecharge* page = logic->dayRechargePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    // The entry without a count shows nothing and takes no place: three items, 120 apart about the middle.
    std::vector<float> centres;
    for (UIItemClick* item : page->items) {
        if (item->isVisible()) centres.push_back((item->boundingBox().minX() + item->boundingBox().maxX()) / 2);
    }
    // Three items 120 apart about 710 have their centres at 590, 710 and 830. Had the bad entry
    // kept its place, the second gap would be 240.
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(centres[1] - centres[0], 120, 0.5);
    EXPECT_NEAR(centres[2] - centres[1], 120, 0.5);
    EXPECT_NEAR(centres[1], 710, 0.5) << "the middle of the reward row's frame";
    engine::Node* row = page->items[0]->parent();
    // The row and the page measure from different origins, so both points are turned into world
    // coordinates before their x is compared.
    EXPECT_NEAR(row->convertToWorldSpace({710, 0}).x, page->convertToWorldSpace({page->contentSize().width / 2, 0}).x,
                0.5)
        << "which is the page's middle";

    struct Case {
        std::uint8_t state;
        const char* title;
        bool enabled;
    };
    for (const Case& c : {Case{0, "Recharge", true}, Case{1, "Claim", true}, Case{2, "Claimed", false}}) {
        SCOPED_TRACE(int(c.state));
        // `record` refers to the shared entry itself, so the fill that follows reads this state.
        // The page is filled in place and its pointer stays good.
        record.setState(c.state);
        logic->initUIActivityDayRecharge();
        EXPECT_EQ(page->getBtn->titleForState(engine::ControlState::Normal), c.title);
        EXPECT_EQ(page->getBtn->isEnabled(), c.enabled);
        EXPECT_EQ(page->getBtn->tag(), 7001);
    }
    // The page was last filled as claimed and is not filled again, so the handler must go by the
    // record's state at the press, not by the button's look: 1 claims, 0 leads to the recharge.
    record.setState(1);
    clear();
    logic->onClickButtonCallBack_UIActivityDayRechargeGetBtn(page->getBtn, {});
    ASSERT_EQ(sent.of<Packets::CGActivityRewardGet>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGActivityRewardGet>()[0].rewardId, 7001);
    record.setState(0);
    logic->onClickButtonCallBack_UIActivityDayRechargeGetBtn(page->getBtn, {});
    EXPECT_EQ(logic->window(), nullptr) << "the recharge takes the window's place";
    EXPECT_EQ(heard(Events::CE_RECHARGE_SHOW), 1u);
    EXPECT_EQ(sent.of<Packets::CGActivityRewardGet>().size(), 1u) << "nothing more is claimed";
}

// The shop list of the kind names the store id and the price; a gift is bought only where that list holds the gift
// the page shows at that place.
TEST_F(ActivityPurchaseTest, AGiftIsBoughtFromTheShopListOfItsKindOnlyWhereItHoldsTheGiftShown) {
    // The page's own entries have store id 0, so a purchase that took its id from them instead of
    // the shop list would show up as 0.
    activities()->preferential.clear();
    activities()->preferential.emplace_back(entry(0, 368001, "", 50, 1, "368001#2"));
    activities()->preferential.emplace_back(entry(0, 369000, "", 80, 1, "369000#1"));
    activities()->directPurchase.clear();
    activities()->directPurchase.emplace_back(entry(0, 368002, "", 30, 1, "368002#1"));
    auto& shop1 = activities()->shops[1];
    auto& shop2 = activities()->shops[2];
    shop1 = {};
    shop2 = {};
    shop1.emplace_back(entry(1, 368002, "gift1", 30, 1, ""));
    shop2.emplace_back(entry(11, 368001, "", 50, 1, ""));
    // The page's second gift is 369000 but the shop holds 370002 at that place, so buying by
    // position alone would sell the wrong gift.
    shop2.emplace_back(entry(12, 370002, "", 120, 0, ""));
    list({{113, "Diamond Bundles", 21}});
    Events::raise(Events::ActivityDetailReceived{.activityId = 113});
    frame();
    UIActivityGiftPack2* page = logic->giftPack2Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_EQ(page->price1->string(), "50");

    logic->onClickButtonCallBack_UIActivityGiftPack2Gift2BuyBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGActivityShopPurchase>().empty()) << "the shop's second entry is another gift";
    logic->onClickButtonCallBack_UIActivityGiftPack2Gift1BuyBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGActivityShopPurchase>().size(), 1u);
    // The first places match on goods 368001, and the store id is that of the shop's entry.
    EXPECT_EQ(sent.of<Packets::CGActivityShopPurchase>()[0].storeId, 11);
    // Money gifts go to the pay order, in tenths of their shown price.
    logic->onClickButtonCallBack_UIActivityGiftPack1Gift1BuyBtn(nullptr, {});
    ASSERT_EQ(orders.size(), 1u);
    // The shop's code names the product and its price of 30 becomes 300. The closing & is part of
    // the search so that 3000 would not pass.
    EXPECT_NE(orders[0].find("rechargeclassify=gift1&money=300&"), std::string::npos) << orders[0];
    logic->onClickButtonCallBack_UIActivityGiftPack1Gift2BuyBtn(nullptr, {});
    EXPECT_EQ(orders.size(), 1u) << "no second entry, nothing bought";

    // The shop's answer turns the page's buttons by the shop list.
    shop2[0]->setIsCanBuy(0);
    // The shop's answer is raised without a kind, so the logic's activity type is set first to
    // tell it which list has come.
    logic->setActivityType(UI_TYPE_ACTIVITY_SHOP_GIFT2);
    Events::raise(Events::CE_ACTIVITY_SHOP_RECEIVED);
    // The first entry was just closed and the second was never open to buying, so both buttons end
    // disabled.
    EXPECT_FALSE(page->gifts[0].buyBtn->isEnabled());
    EXPECT_FALSE(page->gifts[1].buyBtn->isEnabled());

    // A page filled again with one gift leaves no buy button on the place it no longer fills.
    shop2[0]->setIsCanBuy(1);
    // The page is left with one gift while the shop list still has two.
    activities()->preferential.pop_back();
    Events::raise(Events::ActivityDetailReceived{.activityId = 113});
    frame();
    EXPECT_TRUE(page->gifts[0].buyBtn->isEnabled());
    EXPECT_FALSE(page->gifts[1].buyBtn->isEnabled());
    // The shop's next answer, whose list is longer than the page's, leaves that place disabled still.
    shop2[1]->setIsCanBuy(1);
    // The second shop entry can now be bought, yet the page has no gift there. The loop over the
    // buttons must stop at the page's own list.
    Events::raise(Events::CE_ACTIVITY_SHOP_RECEIVED);
    EXPECT_TRUE(page->gifts[0].buyBtn->isEnabled());
    EXPECT_FALSE(page->gifts[1].buyBtn->isEnabled());
}

TEST_F(ActivityPurchaseTest, TheSecondOfferSellsTiersOneToFiveOfFourProductsByTheirIndex) {
    recharge()->clearData();
    // The popup leaves out product 0 and starts at 1, so its buttons meet the prices 60, 65 and
    // 300, and the fourth finds no product.
    for (int price : {250, 60, 65, 300}) {
        RechargeData::Tier tier;
        tier.price = price;
        // The size is read before the push, so each tier's gift number equals its index, 0 to 3;
        // the third button's number is therefore 3.
        tier.giftNumber = static_cast<int>(recharge()->tiers.size());
        // Marks the tier at 65 alone, which is the popup's second button, so the flag must show
        // there and not on the first.
        tier.firstPurchase = price == 65;
        recharge()->tiers.push_back(tier);
    }
    Events::raise(Events::CE_FIRST_RECHARGE2_SHOW);
    frame();
    UIFirstRecharge2* popup = logic->firstRecharge2Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    EXPECT_EQ(popup->buttons[0]->titleForState(engine::ControlState::Normal), "Pay $6");
    EXPECT_EQ(popup->buttons[1]->titleForState(engine::ControlState::Normal), "Pay $6") << "65 tenths are 6 whole";
    EXPECT_TRUE(popup->flags[1]->isVisible());
    EXPECT_FALSE(popup->flags[0]->isVisible());
    EXPECT_EQ(popup->numbers[2]->string(), "3");
    EXPECT_EQ(popup->buttons[3]->titleForState(engine::ControlState::Normal), "Buy") << "tier 4 has no product";

    logic->onClickButtonCallBack_UIFirstRecharge2Btn3(popup->buttons[2], {});
    ASSERT_EQ(probes[Events::CE_RECHARGE_BUY]->seen.size(), 1u);
    // The third button sells product 3: the order carries the index in the product list, one more
    // than the button's own.
    EXPECT_EQ(probes[Events::CE_RECHARGE_BUY]->seen[0].i0, 3);
    EXPECT_EQ(logic->firstRecharge2Popup(), nullptr);

    // Buying closed the popup, so it is opened again to try the close button.
    Events::raise(Events::CE_FIRST_RECHARGE2_SHOW);
    frame();
    logic->onClickButtonCallBack_UIFirstRecharge2CloseBtn(nullptr, {});
    EXPECT_EQ(heard(Events::CE_RECHARGE_FAILED), 1u) << "closing abandons the payment";
}

TEST_F(ActivityPurchaseTest, TheMonthCardShowsBuyGetOrTakenByItsState) {
    recharge()->clearData();
    RechargeData::Tier card;
    card.price = 250;
    // This state is what marks a tier as the month card; the plain tier added later leaves it
    // unset and is not taken for one.
    card.state = 1;
    recharge()->tiers.push_back(card);
    // Two lists side by side, ids and counts: 100 of 301001 and 2 of 330002.
    DataManager::getInstance()->monthPayLists = {std::vector<int>{301001, 330002}, std::vector<int>{100, 2}};
    struct Case {
        int active, taken;
        bool buy, get, mark;
    };
    // Without an active card the buy button and its note show. With one, the count shows together
    // with either the get button or the mark, depending on whether the reward was taken.
    for (const Case& c : {Case{0, 0, true, false, false}, Case{1, 0, false, true, false}, Case{1, 1, false, false, true}}) {
        SCOPED_TRACE(::testing::Message() << c.active << c.taken);
        player()->setMonthPayActive(c.active);
        player()->setMonthPayRewardGet(c.taken);
        Events::raise(Events::CE_MONTH_PAY_SHOW);
        frame();
        // Fetched anew in every round, since the event is raised while the last round's popup is
        // open.
        UIMonthPay* popup = logic->monthPayPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->buyBtn->isVisible(), c.buy);
        EXPECT_EQ(popup->unable->isVisible(), c.buy);
        EXPECT_EQ(popup->countNum->isVisible(), !c.buy);
        EXPECT_EQ(popup->getBtn->isVisible(), c.get);
        EXPECT_EQ(popup->alreadyGet->isVisible(), c.mark);
        EXPECT_TRUE(popup->rewards[1]->isVisible());
        EXPECT_FALSE(popup->rewards[2]->isVisible()) << "two goods, two icons";
    }
    logic->onClickButtonCallBack_UIMonthPayBuyBtn(nullptr, {});
    ASSERT_EQ(probes[Events::CE_RECHARGE_BUY]->seen.size(), 1u);
    EXPECT_EQ(probes[Events::CE_RECHARGE_BUY]->seen[0].i0, 0) << "the month card is product 0";
    EXPECT_EQ(logic->monthPayPopup(), nullptr);

    // A card that is not the first product is bought by its own index, at the price shown; without one, nothing.
    RechargeData::Tier plain;
    plain.price = 60;
    // Put in front, so the card moves from index 0 to 1 and a fixed index would order the wrong
    // product.
    recharge()->tiers.insert(recharge()->tiers.begin(), plain);
    player()->setMonthPayActive(0);
    Events::raise(Events::CE_MONTH_PAY_SHOW);
    frame();
    // Changed while the popup is open: the data event must fill it again and hide the icon the
    // shorter list no longer needs.
    DataManager::getInstance()->monthPayLists = {std::vector<int>{301001}, std::vector<int>{100}};
    Events::raise(Events::CE_MONTH_PAY_DATA_RECEIVED);
    EXPECT_FALSE(logic->monthPayPopup()->rewards[1]->isVisible()) << "a refill with one good shows one icon";
    // The price is kept in tenths, so 250 is shown as 25; the plain tier's 60 would read 6.
    EXPECT_EQ(logic->monthPayPopup()->unable->string(), Language::GetText(900432, "%d", 25));
    logic->onClickButtonCallBack_UIMonthPayBuyBtn(nullptr, {});
    ASSERT_EQ(probes[Events::CE_RECHARGE_BUY]->seen.size(), 2u);
    EXPECT_EQ(probes[Events::CE_RECHARGE_BUY]->seen[1].i0, 1);
    // Removes the card and leaves the plain tier, so there is still a product that could be
    // ordered by mistake.
    recharge()->tiers.pop_back();
    Events::raise(Events::CE_MONTH_PAY_SHOW);
    frame();
    logic->onClickButtonCallBack_UIMonthPayBuyBtn(nullptr, {});
    EXPECT_EQ(probes[Events::CE_RECHARGE_BUY]->seen.size(), 2u) << "no month-card product, no order";
}

}  // namespace
