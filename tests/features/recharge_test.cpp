/*
 * Takes the recharge logic from the request for a catalogue to the settled order. A test fills the
 * shared recharge data, raises a request or an answer, lets a frame pass and reads the window's
 * rows, or presses a button by calling its callback. A purchase of diamonds or the month card ends
 * in a web request caught in a list of addresses, while a purchase of keys and the notice of a
 * paid order end in the sent frames. The platform type comes from a replaced host table and
 * decides whether a question is asked first. Hooks, switches, host and configuration are global,
 * so the fixture sets them up and puts them back around each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_payloads.h"
#include "game/core/host/login_results.h"
#include "game/core/host/device.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/switches/static_variable.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/pay_order.h"
#include "game/data/tables/db_manager.h"
#include "game/features/recharge/recharge_feature.h"
#include "game/features/recharge/recharge_logic.h"
#include "game/handlers/handlers.h"
#include "game/net/net_manager.h"
#include "game/protocol/recharge.h"
#include "game/protocol/system.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/support/folders.h"

namespace {

class RechargeTest : public ControllerTest<UIRechargeLogic, registerRechargeFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_FIRST_RECHARGE_SHOW, Events::CE_FIRST_RECHARGE2_SHOW, Events::CE_ITEM_INFO_HIDE,
                        Events::CE_GET_MEMBER_DATA_REFRESH}) {
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
        // Keeps the address and drops the callback, so a pay order is never answered and nothing
        // leaves the machine. The function captures this fixture, which is why TearDown replaces
        // the hooks before the fixture is gone.
        NetManager::hooks().httpGet = [this](const std::string& url, const std::string&,
                                             std::function<void(bool, const std::string&)>) { orders.push_back(url); };
        usePlatform(0);
    }
    void TearDown() override {
        // The order is kept behind static calls and so outlasts the fixture. A test may end with
        // one still unanswered, as the test of the finished payment does, and the next test must
        // not start with it.
        UnsettledOrder::answered();
        Utils::m_strSDcardPath.clear();
        for (auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        UITips2::hideUI();
        NetManager::hooks() = {};
        ConfigData::purge();
        engine::Host::install(nullptr);
        StaticVariable::s_bIsOpenRecharge = false;
        StaticVariable::s_bIsOpenMonthCard = false;
        ControllerTest::TearDown();
    }
    // Makes the host report the given platform type. The table is installed before initData, so
    // that the configuration is read from the new host. A test may call it again to change
    // platform midway. The function returns exactly a 32-bit integer to match the declared "()I".
    void usePlatform(int type) {
        auto table = hostFillingTexts();
        table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [type] { return std::int32_t{type}; });
        engine::Host::install(table);
        ConfigData::getInstance()->initData();
    }
    static RechargeData* recharge() { return DataManager::getInstance()->getRechargeData(); }
    static PlayerData* me() { return DataManager::getInstance()->getPlayerData(true); }
    // The month card, then tiers 1.. at 6, 30, 68 ... in tenths, each of its own diamonds.
    static void catalogue(int tiers) {
        RechargeData* data = recharge();
        data->clearData();
        // Three gifts mean three VIP grades, which sets where the arrows of the privileges page
        // stop.
        data->vipGifts = {371101, 371102, 371103};
        static constexpr int kPrices[] = {250, 60, 300, 680, 1280, 3280, 6480};
        // At most seven tiers, the number of prices in the table. catalogue(4) gives the month
        // card at 250 and then tier1 to tier3 at 60, 300 and 680.
        for (int t = 0; t < tiers; ++t) {
            RechargeData::Tier tier;
            tier.code = t == 0 ? "month" : "tier" + std::to_string(t);
            tier.price = kPrices[t];
            tier.amount = kPrices[t];
            // States 0 and 1 can both be bought; state 2 is the one that cannot, and a test sets
            // it by hand.
            tier.state = t == 0 ? 1 : 0;
            tier.name = "product " + std::to_string(t);
            tier.textA = "a";
            tier.textB = "b";
            data->tiers.push_back(tier);
        }
    }
    // Raises the answer for a page, then runs a frame so that the table has its cells before row()
    // looks for them.
    void received(int page) {
        Events::raise(Events::RechargeReceived{.kind = page});
        frame();
    }
    // Reads a cell that the table already holds and does not build one, so a frame has to pass
    // after a change. Null without a window or table, hence the ASSERT before a row is used.
    UIRechargeBar* row(unsigned cell) {
        UIRecharge* window = logic->window();
        return window && window->table ? rowOf<UIRechargeBar>(window->table->cellAtIndex(cell)) : nullptr;
    }
    // Counts from the start of the test, so a test with several cases compares before and after.
    // The id must be one that SetUp subscribed: any other has no probe behind it.
    std::size_t heard(Events::CallbackEventID id) { return probes[id]->seen.size(); }

    SentFrames sent;
    std::vector<std::string> orders;
    std::map<Events::CallbackEventID, engine::Ref<EventProbe>> probes;
};

TEST_F(RechargeTest, OnlyAnAnswerAskedForOpensTheWindowAndOnThePageTheServerNames) {
    catalogue(7);
    received(1);
    EXPECT_EQ(logic->window(), nullptr) << "nobody asked";

    Events::raise(Events::CE_RECHARGE_GOLD_KEY_REQUEST);
    ASSERT_EQ(sent.of<Packets::CGRecharge>().size(), 1u);
    // The request names the gold keys, and the answer below names silver on purpose, so that the
    // two pages can be told apart.
    EXPECT_EQ(sent.of<Packets::CGRecharge>()[0].kind, UIRechargeLogic::kGoldKeys);
    EXPECT_TRUE(logic->requestPending());
    // In each offer the first number is its id, the second the keys, the fifth the price in
    // diamonds and the sixth the keys given on top: 140 diamonds for 5 keys and 1 more, then 270
    // for 10 with nothing extra.
    recharge()->keyOffers = {{1, 5, 0, 0, 140, 1, 200210, 0}, {2, 10, 0, 0, 270, 0, 200210, 1}};
    received(UIRechargeLogic::kSilver);
    UIRecharge* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    EXPECT_FALSE(logic->requestPending());
    EXPECT_EQ(logic->page(), UIRechargeLogic::kSilver) << "the page of the answer, not of the request";
    EXPECT_EQ(window->title->string(), "Buy Silver");
    EXPECT_FALSE(window->silverBtn->isEnabled()) << "the chosen tab is the disabled one";
    EXPECT_TRUE(window->goldKeyBtn->isEnabled());

    logic->onClickButtonCallBack_UIRechargeGoldKeyBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->title->string(), "Gold Keys");
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->title->string(), "10");
    EXPECT_EQ(row(1)->desc->string(), "270 diamonds for 10 keys");
    EXPECT_EQ(row(0)->desc->string(), "140 diamonds for 5 keys and 1 more");
    logic->onClickButtonCallBack_UIRechargeBarBuyBtn(row(1)->buyBtn, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(sent.of<Packets::CGRechargeKey>().size(), 1u);
    // Cell 1 holds offer 2, so the number sent is seen to be the offer's id and not the cell's
    // index.
    EXPECT_EQ(sent.of<Packets::CGRechargeKey>()[0].offerId, 2);
    EXPECT_NE(logic->window(), nullptr) << "a key purchase leaves the window open";

    logic->onClickButtonCallBack_UIRechargeCloseBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(heard(Events::CE_GET_MEMBER_DATA_REFRESH), 1u);

    // A request that a return to the login leaves unanswered is not answered by the catalogue of the next login.
    Events::raise(Events::CE_RECHARGE_DIAMOND_REQUEST);
    Events::raise(Events::CE_UI_DELETE_ALL);
    received(UIRechargeLogic::kMoney);
    EXPECT_EQ(logic->window(), nullptr);
}

TEST_F(RechargeTest, TheFirstRechargeOffersTakeTheWindowsPlaceUntilTheFirstGiftIsTaken) {
    catalogue(7);
    struct Case {
        bool offers;
        std::uint8_t state;
        Events::CallbackEventID onShow;   // 0: the window opens
        Events::CallbackEventID onMoney;  // after a diamond request's answer
    };
    // Each line is one state of the player's first gift, with what should appear on a plain show
    // and after a diamond request. With the offers on, only state 2 lets the window open; with
    // them off, the state does not matter.
    const Case cases[] = {
        {true, 0, Events::CE_FIRST_RECHARGE_SHOW, Events::CE_FIRST_RECHARGE2_SHOW},
        {true, 3, Events::CE_FIRST_RECHARGE2_SHOW, Events::CE_FIRST_RECHARGE2_SHOW},
        // Recharged, the gift waits in the first offer.
        {true, 1, Events::CE_FIRST_RECHARGE_SHOW, Events::CE_FIRST_RECHARGE2_SHOW},
        {true, 2, Events::CallbackEventID(0), Events::CallbackEventID(0)},
        {false, 0, Events::CallbackEventID(0), Events::CallbackEventID(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offers " << c.offers << ", state " << int(c.state));
        StaticVariable::s_bIsOpenRecharge = c.offers;
        me()->setFirstRechargeReward(c.state);
        // Both ways in are tried for every case. Only the diamond request waits for an answer, so
        // only that step gets one.
        for (const auto& step : {std::pair{Events::CE_RECHARGE_SHOW, c.onShow},
                                 std::pair{Events::CE_RECHARGE_DIAMOND_REQUEST, c.onMoney}}) {
            // The probes keep counting through all the cases, so the counts are taken before each
            // step and only the difference is judged.
            const std::size_t first = heard(Events::CE_FIRST_RECHARGE_SHOW);
            const std::size_t second = heard(Events::CE_FIRST_RECHARGE2_SHOW);
            Events::raise(step.first);
            if (step.first == Events::CE_RECHARGE_DIAMOND_REQUEST) received(UIRechargeLogic::kMoney);
            frame();
            // The expected side is true or false, compared as 1 or 0: the right offer has to be
            // announced exactly once and the other not at all.
            EXPECT_EQ(heard(Events::CE_FIRST_RECHARGE_SHOW) - first, step.second == Events::CE_FIRST_RECHARGE_SHOW);
            EXPECT_EQ(heard(Events::CE_FIRST_RECHARGE2_SHOW) - second,
                      step.second == Events::CE_FIRST_RECHARGE2_SHOW);
            EXPECT_EQ(logic->window() != nullptr, step.second == 0);
            // Without this the window of one step would still be there when the next one checks
            // that none opened.
            logic->hideUIRecharge();
        }
    }
}

TEST_F(RechargeTest, WithoutTheMonthCardItsProductLeavesTheTableAndABuyStillNamesTheProductsOwnIndex) {
    StaticVariable::s_bIsOpenMonthCard = false;
    // With the month card switched off its product is taken from the count, so four tiers give
    // three cells. An empty catalogue is the edge of that subtraction and has to stay at 0.
    recharge()->clearData();
    Events::raise(Events::CE_RECHARGE_SHOW);
    frame();
    EXPECT_EQ(logic->productCount(), 0u) << "an empty catalogue has no cells, not minus one";
    logic->hideUIRecharge();

    catalogue(4);
    Events::raise(Events::CE_RECHARGE_SHOW);
    frame();
    EXPECT_EQ(logic->productCount(), 3u);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->title->string(), "60") << "the first cell shows tier 1";
    // The tag is the product's index in the catalogue, not the cell's: with the month card left
    // out, cell 0 stands for product 1. The buy goes by this tag, so a tag of 0 would order the
    // month card instead of tier1.
    EXPECT_EQ(row(0)->buyBtn->tag(), 1);
    logic->onClickButtonCallBack_UIRechargeBarBuyBtn(row(0)->buyBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->window(), nullptr) << "the window goes while the payment runs";
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_NE(orders[0].find("rechargeclassify=tier1&money=60&"), std::string::npos) << orders[0];

    // Now cells and products have the same indices again, and the card takes cell 0.
    StaticVariable::s_bIsOpenMonthCard = true;
    Events::raise(Events::CE_RECHARGE_SHOW);
    frame();
    EXPECT_EQ(logic->productCount(), 4u);
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->title->string(), "Month Card");
    // Prices are in tenths, so the card's 250 reads as $25.
    EXPECT_EQ(row(0)->desc->string(), "Price $25. A gift every day for 30 days");
    EXPECT_TRUE(row(0)->buyBtn->isEnabled());
    recharge()->tiers[0].state = 2;
    // The state was changed in the data behind an open window, so the page is laid out again to
    // show it.
    logic->changeUI(UIRechargeLogic::kMoney);
    frame();
    EXPECT_FALSE(row(0)->buyBtn->isEnabled()) << "a product of state 2 is not for sale";
}

TEST_F(RechargeTest, TheVipBarMeasuresTheWayToTheNextGradeAndIsFullAtTheTop) {
    catalogue(2);
    DBManager* database = DBManager::getInstance();
    // The scale of a full bar; the cases below give their progress as a part of it.
    const float full = UIRechargeLogic::kBarWidth / 1000;
    struct Case {
        int vip, recharged, toNext;
        float scale;
        const char* text;
    };
    // Read from the game's own table, so the expected bar follows a change of the grades there.
    const double toTwo = database->queryVipGold(2);
    // The bar shows the part of the next grade's cost already covered, worked out from what is
    // still missing: if grade 2 cost 200, then 50 missing would give (200 - 50) / 200, three
    // quarters of a full bar. The first case has its whole cost ahead and stays at 0. At the top
    // grade nothing is missing and there is no next grade to divide by, so the bar is simply full.
    const Case cases[] = {
        {0, 0, 10, 0, "Recharged 0 diamonds: 10 more for VIP 1"},
        {1, 60, 50, static_cast<float>((toTwo - 50) / toTwo) * full, "Recharged 60 diamonds: 50 more for VIP 2"},
        {3, 900, 0, full, "You hold the highest VIP grade."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        me()->setVipGrade(c.vip);
        recharge()->recharged = c.recharged;
        recharge()->toNextVip = c.toNext;
        Events::raise(Events::CE_RECHARGE_SHOW);
        frame();
        UIRecharge* window = logic->window();
        ASSERT_NE(window, nullptr);
        EXPECT_NEAR(window->progressBar->scaleX(), c.scale, 1e-4);
        EXPECT_EQ(window->vipDesc->string(), c.text);
        logic->hideUIRecharge();
    }
}

TEST_F(RechargeTest, AVipGradesPrivilegesFillPooledLinesAndTheArrowsStopAtTheEnds) {
    catalogue(2);
    // At grade 0 the page starts with VIP 1, the lowest that has privileges, so there is no way
    // back from it.
    me()->setVipGrade(0);
    Events::raise(Events::CE_RECHARGE_SHOW);
    frame();
    logic->onClickButtonCallBack_UIRechargePrivilegeBtn(nullptr, engine::ControlEvent::TouchUpInside);
    UIRecharge* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->vipNode->isVisible());
    EXPECT_FALSE(window->productNode->isVisible());
    EXPECT_EQ(window->vipLabel->string(), "Privileges of VIP 1");
    EXPECT_EQ(window->vipGiftName->string(), "VIP 1 Chest");
    EXPECT_FALSE(window->previousBtn->isVisible());
    EXPECT_TRUE(window->nextBtn->isVisible());
    ASSERT_EQ(logic->vipLines().size(), 4u);
    EXPECT_EQ(logic->vipLines()[1]->label->string(), "5 sweeps a day");
    // Each line hangs under the one above it, the first at the top of the content.
    const float top = window->vipScrollView->container()->contentSize().height;
    // A line's position is its upper edge, so the first stands at the content's full height and
    // the second one line height lower.
    EXPECT_FLOAT_EQ(logic->vipLines()[0]->position().y, top);
    EXPECT_FLOAT_EQ(logic->vipLines()[1]->position().y, top - UIRechargeLogic::kVipLineHeight);

    // Two steps lead from grade 1 to grade 3, the last one with a gift.
    logic->onClickButtonCallBack_UIRechargeNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_UIRechargeNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(window->vipLabel->string(), "Privileges of VIP 3");
    EXPECT_TRUE(window->previousBtn->isVisible());
    EXPECT_FALSE(window->nextBtn->isVisible()) << "three VIP gifts, three grades";
    ASSERT_EQ(logic->vipLines().size(), 4u) << "the lines are reused";
}

TEST_F(RechargeTest, PlatformsTwoToFourAskBeforeThePayOrderAndOthersGoStraightToIt) {
    catalogue(3);
    struct Case {
        int platform;
        int index;
        const char* question;  // null: no question, the order at once
    };
    // Platforms 2 and 4 ask, each with its own wording for diamonds and for the month card, and 7
    // does not. The last case has an index of 9 in a catalogue of three: platform 3 would ask for
    // a real product, but here no order may follow.
    for (const Case& c : {Case{2, 1, "Buy 60 diamonds?"}, Case{4, 0, "Buy the month card?"}, Case{7, 2, nullptr},
                          Case{3, 9, nullptr}}) {
        SCOPED_TRACE(c.platform);
        usePlatform(c.platform);
        // Emptied for each case, so the count below belongs to this purchase alone.
        orders.clear();
        Events::raise(Events::RechargeBuy{.index = c.index});
        frame();
        const bool inRange = c.index < 3;
        if (c.question) {
            ASSERT_NE(UITips2::shown(), nullptr);
            EXPECT_EQ(UITips2::shown()->text->string(), c.question);
            EXPECT_TRUE(orders.empty()) << "nothing before the answer";
            // The order goes out only with the confirmation, so the check after this block holds
            // for both paths: one order for a product that exists and none otherwise.
            UITips2::shown()->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, engine::ControlEvent::TouchUpInside);
        }
        EXPECT_EQ(orders.size(), inRange ? 1u : 0u);
        // Takes the question away, so the next case cannot find this one's text.
        UITips2::hideUI();
    }
}

TEST_F(RechargeTest, AFinishedPaymentHandsTheOrderAndThePublishersLoginToTheServer) {
    // Globals that hold the publisher's login as text. The notice carries them on as numbers where
    // it needs them: "1" becomes a test flag of 1, and "zb" marks a messenger login.
    qv_istest = "1";
    qv_qvtype = "zb";
    qv_paykey = "the-pay-key";
    for (const int platform : {0, 7}) {
        usePlatform(platform);
        const std::string order = "order-" + std::to_string(platform);
        // The event carries the address of the text, so the string is a variable that lives
        // through the call and not a temporary.
        Events::raise(Events::PlatformRechargeSend{.order = &order});
    }
    const auto settled = sent.of<Packets::CGQVRecharge>();
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_EQ(settled[0].order, "order-0");
    EXPECT_EQ(settled[0].isTest, 1);
    EXPECT_EQ(settled[0].isMessengerLogin, 1);
    EXPECT_EQ(settled[0].payKey, "the-pay-key");
    EXPECT_EQ(settled[0].notAutoLogin, 1);
    EXPECT_EQ(settled[1].notAutoLogin, 0) << "platform 7 logs in by itself";
    // TearDown does not touch these globals, so the test empties them itself for those that
    // follow.
    qv_istest.clear();
    qv_qvtype.clear();
    qv_paykey.clear();
}

// A link cut under the settling notice, or a restart before its answer, must not lose a paid order: it is kept in
// the save folder and sent again once the role is back, until an answer for it comes.
TEST_F(RechargeTest, AnUnsettledOrderIsSentAgainAfterAReconnectionOrALoginUntilItIsAnswered) {
    TempFolder storage;
    // The path is used as plain text with names put straight after it, so it has to end in a
    // slash. Path and package name are both set before the save folder is asked for.
    Utils::m_strSDcardPath = storage.path().string() + "/";
    Utils::m_strPackageName = "org.example.game";
    const std::string file = Utils::getSaveFilePath() + "unsettled_order";
    // Lists the orders of all notices sent so far, oldest first, so a repeated one shows up as a
    // second entry.
    const auto notices = [&] {
        std::vector<std::string> orders;
        for (const auto& notice : sent.of<Packets::CGQVRecharge>()) orders.push_back(notice.order);
        return orders;
    };
    using Orders = std::vector<std::string>;

    const std::string order = "paid-1";
    Events::raise(Events::PlatformRechargeSend{.order = &order});
    // The file is there as soon as the notice goes out, before any answer, so an end of the
    // program at this point loses nothing.
    EXPECT_EQ(Utils::readFile(file), "paid-1");
    // A reconnection the server refuses brings no role, so nothing goes; an accepted one sends the order again.
    Events::raise(Events::NetReconnectResult{.result = 1});
    EXPECT_EQ(notices(), (Orders{"paid-1"}));
    Events::raise(Events::NetReconnectResult{.result = 0});
    EXPECT_EQ(notices(), (Orders{"paid-1", "paid-1"}));
    // The settlement's catalogue answers it: no later reconnection or login sends it.
    received(UIRechargeLogic::kMoney);
    EXPECT_FALSE(Utils::isFileExist(file));
    Events::raise(Events::NetReconnectResult{.result = 0});
    Events::raise(Events::CE_ROLE_DATA_READY);
    // Still the two from before: neither the accepted reconnection nor the arrival of the role has
    // an order left to send.
    EXPECT_EQ(notices().size(), 2u);

    // A start that finds an order kept by the last run: the login's catalogue, which comes before the role's line-ups
    // and so before any notice, leaves it; the role's arrival sends it, and a refusal that ends it (settled before,
    // or unknown) lets it go.
    Handlers::registerHandlers();
    for (const int refusal : {948002, 948001}) {
        // The refusal at the end of each round deletes the file, so each round writes it again.
        // The folder takes a path relative to itself, so the front part is cut off first.
        storage.write(std::filesystem::path(file).lexically_relative(storage.path()), "paid-2");
        // Nothing has been sent for "paid-2" in this run, so the call leaves the file in place and
        // only makes sure that no earlier notice counts as still open.
        UnsettledOrder::answered();
        // The same catalogue settled "paid-1" above because a notice was waiting for it. Here none
        // has gone out, so it must not be taken for an answer.
        received(UIRechargeLogic::kMoney);
        ASSERT_TRUE(Utils::isFileExist(file)) << refusal;
        // Notices from the earlier parts and rounds are still listed, so the arrival of the role
        // is judged by one more than before.
        const std::size_t before = notices().size();
        Events::raise(Events::CE_ROLE_DATA_READY);
        ASSERT_EQ(notices().size(), before + 1) << refusal;
        EXPECT_EQ(notices().back(), "paid-2");
        Packets::GCShowMsg prompt;
        prompt.showMsgId = refusal;
        // Runs the message as if it had just come from the server, which takes the refusal through
        // the registered handler to the kept order.
        prompt.Execute();
        EXPECT_FALSE(Utils::isFileExist(file)) << refusal;
    }
}

}  // namespace
