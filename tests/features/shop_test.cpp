/*
 * Drives the shop controller from a hand-filled model and checks its window, its pooled offer
 * slots, and the requests and events it gives out. The usual path is stock(), which writes the
 * offers into the shared ShopData, then received(), which announces them and runs a frame; only
 * after that are the window and slots ready to read. Requests to the server gather in `sent`,
 * while prompts and item-detail events are caught by probes. The switch that enables the shop is
 * global, so it is set for each test and cleared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/features/shop/shop_feature.h"
#include "game/features/shop/shop_logic.h"
#include "game/protocol/shop.h"
#include "game/ui/screen/tips.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

class ShopTest : public ControllerTest<UIShopLogic, registerShopFeature> {
public:
    // The switch is turned on here because a store request is otherwise answered with a prompt.
    // The map holds a reference to each probe for as long as the probe is registered.
    void SetUp() override {
        ControllerTest::SetUp();
        StaticVariable::s_bGuideShop = true;
        for (auto id : {Events::CE_ITEM_INFO_SHOW, Events::CE_ITEM_INFO_HIDE, Events::CE_SHOW_PROMPT}) {
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
    }
    // The probes are unregistered while the map still holds them, before the base tears down. A
    // failed ASSERT leaves a test early, so an open question is closed here as well.
    void TearDown() override {
        for (auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        UITips2::hideUI();
        StaticVariable::s_bGuideShop = false;
        ControllerTest::TearDown();
    }

    static ShopData* shop() { return DataManager::getInstance()->getShopData(); }
    // The store's offers as GCShop leaves them: goods 330001 + k, amount k + 1, price 100 k in silver.
    static void stock(int store, int offers, int refreshPrice = 20) {
        shop()->setStoreType(store);
        shop()->setUpdateMoney(refreshPrice);
        shop()->setUpdateTime("00:00");
        shop()->items.clear();
        for (int k = 0; k < offers; ++k) {
            ShopDataItem* item = ShopDataItem::create();
            item->setId(k + 1);
            // The goods ids repeat every three offers: 330001, 330002, 330003, then 330001 again.
            // The offer id, k + 1, stays unique.
            item->setGoodsId(330001 + k % 3);
            item->setAmount(k + 1);
            item->setPrice(100 * (k + 1));
            item->setMoneyType(2);
            shop()->items.emplace_back(item);
        }
    }
    // Mode 0 is a new list and starts the row again; mode 1 follows a purchase and keeps the row's
    // offset. Call stock() or change the items first, since the event carries only the mode.
    void received(int mode) {
        Events::raise(Events::ShopReceived{.kind = mode});
        frame();
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    // Ask only for the three ids registered in SetUp: for another id, probes[id] would insert an
    // empty reference and then read through it.
    std::size_t heard(Events::CallbackEventID id) { return probes[id]->seen.size(); }

    SentFrames sent;
    std::map<Events::CallbackEventID, engine::Ref<EventProbe>> probes;
};

// The formatted texts (prices and times) are filled by the host, so the journey reads them.
TEST_F(ShopTest, TheWindowShowsTheStoreTheTraderTheCurrenciesAndTheRefreshPrice) {
    DataManager::getInstance()->getPlayerData(false)->setGold(980);
    DataManager::getInstance()->getPlayerData(false)->setSilver(20000);
    stock(201, 3);
    received(0);
    UIShop* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_EQ(window->title->string(), "Market");
    EXPECT_EQ(window->name->string(), "Pedlar Osk") << "the NPC whose function is the store";
    // The store names gold, silver and a goods id: the last shows the amount in the bag, 0 while none is held.
    for (const UIShop::Coin& coin : window->coins) EXPECT_TRUE(shown(coin.node));
    EXPECT_EQ(window->coins[0].num->string(), "980");
    EXPECT_EQ(window->coins[1].num->string(), "20000");
    EXPECT_EQ(window->coins[2].num->string(), "0");
    // A goods icon is drawn as small as a coin, clear of its amount.
    for (const UIShop::Coin& coin : window->coins) {
        const engine::Rect icon = coin.icon->boundingBox();
        // The lower bound matters: an icon with no size would pass both limits below.
        EXPECT_GT(icon.size.width, 0);
        EXPECT_LE(std::max(icon.size.width, icon.size.height), 32.5f);
        EXPECT_LE(icon.maxX(), coin.num->boundingBox().minX());
    }
    // The trader's portrait stays inside its frame.
    const engine::Rect head = window->traderHead->boundingBox();
    // This local hides the fixture's frame() for the rest of the test, so later frames run through
    // received().
    const engine::Size frame = window->traderHead->parent()->contentSize();
    EXPECT_GT(head.size.width, 0);
    EXPECT_LE(head.size.width, frame.width);
    EXPECT_LE(head.size.height, frame.height);
    EXPECT_FALSE(shown(window->freeTip));
    EXPECT_TRUE(shown(window->freeTip2));
    ASSERT_NE(logic->scrollBar(), nullptr);
    // The bar stands under the offers, where the layout drew it, not in a corner of the screen.
    const auto onScreen = [](engine::Node* node) {
        return std::pair{node->convertToWorldSpace({0, 0}), node->convertToWorldSpace(
                                                               {node->contentSize().width, node->contentSize().height})};
    };
    const auto [trackLow, trackHigh] = onScreen(window->track);
    const auto [viewLow, viewHigh] = onScreen(window->scrollView);
    EXPECT_NEAR(trackLow.x, viewLow.x, 40);
    EXPECT_NEAR(trackHigh.x, viewHigh.x, 40);
    // With y growing upwards, the track's top may reach at most 4 into the offers' view, and its
    // bottom may lie at most 60 below the view's lower edge.
    EXPECT_LE(trackHigh.y, viewLow.y + 4);
    EXPECT_GE(trackLow.y, viewLow.y - 60);
    EXPECT_EQ(heard(Events::CE_ITEM_INFO_HIDE), 1u);

    // A free store with two currencies: the third coin hides, and the free tip replaces the price.
    stock(202, 3, 0);
    received(0);
    EXPECT_EQ(window->title->string(), "Alchemist's Bench");
    EXPECT_EQ(window->name->string(), "Alchemist Vey");
    EXPECT_FALSE(shown(window->coins[2].node));
    EXPECT_TRUE(shown(window->freeTip));
    EXPECT_FALSE(shown(window->freeTip2));
    EXPECT_EQ(logic->window(), window) << "a new list refreshes the open window";
}

TEST_F(ShopTest, SlotsArePooledAndTheRowScrollsOnlyPastFourOffers) {
    struct Case {
        int offers;
        bool scrolls;
    };
    // From more offers to fewer, so that the pool keeps slots to hide; an empty store hides its row until offers
    // come again.
    for (const Case c : {Case{6, true}, Case{5, true}, Case{4, false}, Case{0, false}, Case{1, false}}) {
        SCOPED_TRACE(c.offers);
        stock(201, c.offers);
        received(0);
        UIShop* window = logic->window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(logic->slots().size(), 6u) << "slots are kept across refreshes";
        // Adds up the widths of the shown slots, which is where the next slot must start: slots
        // lie edge to edge from 0. The comparison below is exact, so the controller has to add the
        // widths in the same order.
        float widths = 0;
        for (std::size_t k = 0; k < logic->slots().size(); ++k) {
            UIShopBar* slot = logic->slots()[k];
            EXPECT_EQ(shown(slot), int(k) < c.offers);
            // Slots past the last offer need only be hidden; their position and price are not
            // checked.
            if (int(k) >= c.offers) continue;
            EXPECT_EQ(slot->position().x, widths);
            EXPECT_EQ(slot->btn->tag(), int(k));
            EXPECT_EQ(slot->price->string(), std::to_string(100 * (k + 1)));
            widths += slot->contentSize().width;
        }
        const float view = window->scrollView->viewSize().width;
        // With five or six offers the content is as wide as its slots together; with four or fewer
        // it takes the view's width, which leaves nothing to scroll.
        EXPECT_EQ(window->scrollView->container()->contentSize().width, c.scrolls ? widths : view);
        EXPECT_EQ(shown(window->emptyFlag), c.offers == 0);
        EXPECT_EQ(shown(window->scrollView), c.offers > 0);
    }
}

TEST_F(ShopTest, APurchaseMarksItsOfferSoldOutAndKeepsTheRowWhereItWas) {
    stock(201, 6);
    received(0);
    CustomScrollView* view = logic->window()->scrollView;
    // Only x is moved, 300 to the left; y keeps the view's own offset.
    const engine::Vec2 scrolled{-300, view->contentOffset().y};
    view->setContentOffset(scrolled);
    // The pointer stays good across the refresh below because slots are reused, so the same slot
    // can be compared before and after the purchase.
    UIShopBar* bought = logic->slots()[4];
    EXPECT_TRUE(shown(bought->sellNode));
    EXPECT_FALSE(shown(bought->sellOutLabel));

    // A sold-out offer stays in the list with amount 0, so the row keeps its six slots and only
    // this slot's parts change.
    shop()->items[4]->setAmount(0);
    received(1);
    EXPECT_FALSE(shown(bought->sellNode));
    EXPECT_TRUE(shown(bought->sellOutLabel));
    EXPECT_EQ(bought->sellOutLabel->string(), "Sold out");
    EXPECT_EQ(view->contentOffset().x, scrolled.x) << "the row stays where the player left it";

    // A new list starts the row again.
    received(0);
    EXPECT_NE(view->contentOffset().x, scrolled.x);
}

TEST_F(ShopTest, ASlotOpensTheShopDetailOfItsOffer) {
    stock(201, 3);
    received(0);
    logic->onClickButtonCallBack_UIShopBarBtn(logic->slots()[2]->btn, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(heard(Events::CE_ITEM_INFO_SHOW), 1u);
    const Events::EVENTPARAM& param = probes[Events::CE_ITEM_INFO_SHOW]->seen.front();
    EXPECT_EQ(param.i0, UIShopLogic::kShopDetail);
    // The offer is named by its index, the tag of the slot's button, and not by its id, which is 3
    // here.
    EXPECT_EQ(param.i4, 2);
}

TEST_F(ShopTest, TheRefreshButtonAsksFirstOnlyWhenItCosts) {
    struct Case {
        int price;
        bool asks;
        std::size_t sentAtOnce;
    };
    // Price 0 sends the refresh at once, 20 sends it only after the question is confirmed, and -1
    // neither asks nor sends.
    for (const Case c : {Case{0, false, 1}, Case{20, true, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.price);
        // Emptied for each case, so that sentAtOnce counts only this case's click.
        sent.frames.clear();
        stock(203, 2, c.price);
        received(0);
        logic->onClickButtonCallBack_UIShopChangeBtn(nullptr, engine::ControlEvent::TouchUpInside);
        frame();
        EXPECT_EQ(sent.of<Packets::CGShopRefresh>().size(), c.sentAtOnce);
        UITips2* question = UITips2::shown();
        EXPECT_EQ(question != nullptr, c.asks);
        if (!question) continue;
        logic->oncallback_ok(nullptr);
        ASSERT_EQ(sent.of<Packets::CGShopRefresh>().size(), 1u);
        EXPECT_EQ(sent.of<Packets::CGShopRefresh>().front().storeType, 203);
        // Closed before the next case, price -1, which expects to find no question.
        UITips2::hideUI();
    }
}

TEST_F(ShopTest, NextAndPreviousWalkTheChainAndPastItsStartAskForStoreZero) {
    struct Case {
        int store;
        bool next;
        int asked;
    };
    // The chain runs 201, 202, 203. A step past either end asks for store 0: next from 203 and
    // previous from 201.
    for (const Case c : {Case{201, true, 202}, Case{202, true, 203}, Case{203, true, 0}, Case{203, false, 202},
                         Case{202, false, 201}, Case{201, false, 0}}) {
        SCOPED_TRACE(c.store);
        sent.frames.clear();
        // The step is worked out from the model's store type alone, so no list has to be received
        // and no window opened first.
        shop()->setStoreType(c.store);
        logic->nextShop(c.next);
        ASSERT_EQ(sent.of<Packets::CGShop>().size(), 1u);
        EXPECT_EQ(sent.of<Packets::CGShop>().front().storeType, c.asked);
    }
}

TEST_F(ShopTest, AStoreOpensOnlyOnceTheShopIsEnabled) {
    StaticVariable::s_bGuideShop = false;
    Events::raise(Events::ShopRequest{.shop = 201});
    EXPECT_TRUE(sent.of<Packets::CGShop>().empty());
    ASSERT_EQ(heard(Events::CE_SHOW_PROMPT), 1u);

    StaticVariable::s_bGuideShop = true;
    Events::raise(Events::ShopRequest{.shop = 201});
    // One request in total, so the refused attempt above was not kept and sent later.
    ASSERT_EQ(sent.of<Packets::CGShop>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGShop>().front().storeType, 201);
}

TEST_F(ShopTest, ClosingReleasesTheWindowTheBarAndThePool) {
    stock(201, 5);
    received(0);
    // Holding a reference keeps the closed window alive. Its parent can then be read after the
    // close, and the next window cannot be given the same address, which the comparison of the two
    // relies on.
    engine::Ref<UIShop> window = logic->window();
    Events::raise(Events::CE_SHOP_HIDE);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(logic->scrollBar(), nullptr);
    EXPECT_TRUE(logic->slots().empty());
    EXPECT_EQ(window->parent(), nullptr);
    // One hide comes from receiving the list and one from closing the shop.
    EXPECT_EQ(heard(Events::CE_ITEM_INFO_HIDE), 2u);

    // The next list loads a fresh window with its own slots.
    received(0);
    ASSERT_NE(logic->window(), nullptr);
    EXPECT_NE(logic->window(), window.get());
    // The five offers are still in the model, as closing clears the window and the pool but not
    // the stock.
    EXPECT_EQ(logic->slots().size(), 5u);
    // The event that removes all windows must close the shop just as its own hide event does.
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->window(), nullptr);
}

}  // namespace
