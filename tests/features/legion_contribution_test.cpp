/*
 * Checks the legion's contribution side: the silver and seal dialogs, the contribution and ranking
 * pages, the reward rules, the donation requests with their donors, and the upgrade. A test writes
 * the model as a server reply would, raises the event that announces it or calls a button's
 * handler, then reads the widgets and the frames sent. The model belongs to the shared
 * DataManager, so SetUp clears it and makes the player president before the legion frame opens.
 * Much of the work is at limits: amounts just short or just enough, places around the last cup,
 * and values beyond 32 bits.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_records.h"
#include "game/features/legion/legion_feature.h"
#include "game/features/legion/legion_logic.h"
#include "game/protocol/legion_board.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

namespace {

// Set both on the player and on a member record, which is how the legion's lists tell the player's
// own row from the others.
constexpr int kMe = 7001;
// The text colour of an amount that passes what the player holds.
constexpr engine::Color kShort{255, 61, 45};

class LegionContributionTest : public ControllerTest<UILegionLogic, registerLegionFeature> {
public:
    static LegionData* model() { return DataManager::getInstance()->getLegionData(); }
    static PlayerData* me() { return DataManager::getInstance()->getPlayerData(false); }
    // The model is cleared first because it outlives a single test. Name, flag and the player's
    // membership must be in place before the event, which opens the frame from them; if no frame
    // appears, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ControllerTest::SetUp();
        me()->setCharacterId(kMe);
        model()->cleanData();
        model()->setName("Moorwardens");
        model()->setFlagId(305);
        Ref<LegionMemberInfoData> own = LegionMemberInfoData::create();
        own->setCharacterId(kMe);
        own->setMemberType(UILegionLogic::kPostPresident);
        own->setHeadIconId(100005);
        model()->addLegionMemberInfo(own);
        Events::raise(Events::CE_LEGION_INFO_RECEIVED);
        ASSERT_NE(logic->frame(), nullptr);
    }
    // Adds a new stack to the player's bag on each call. It must come before the dialog or page
    // that is to count the goods.
    static void hold(int goods, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goods);
        stack->setAmount(amount);
        DataManager::getInstance()->addPackageData(stack);
    }
    // The rows a bound list shows now.
    template <class Row>
    static std::vector<Row*> rows(CustomTableView* table) {
        // The forced update refills the cells from the current data before they are read. Cells
        // without a Row are skipped, and the rest are sorted by height, highest first, because the
        // order of usedCells() need not be the order on screen. Only cells in use are returned, so
        // a long list can give fewer rows than it has entries. A null table gives none.
        std::vector<Row*> found;
        if (!table) return found;
        table->updateViewContent(true);
        for (const auto& cell : table->usedCells()) {
            if (Row* row = rowOf<Row>(cell)) found.push_back(row);
        }
        std::sort(found.begin(), found.end(),
                  [](Row* a, Row* b) { return a->parent()->position().y > b->parent()->position().y; });
        return found;
    }
    // A missing box reads as an empty text, so a comparison fails instead of crashing.
    static std::string boxText(CustomEditBox* box) { return box ? box->text() : std::string(); }
    // Compares red, green and blue and leaves any alpha out. Unlike boxText, it needs a box that
    // exists.
    static bool shortColour(CustomEditBox* box) {
        const engine::Color c = box->textLabel()->color();
        return c.r == kShort.r && c.g == kShort.g && c.b == kShort.b;
    }

    SentFrames sent;
};

TEST_F(LegionContributionTest, TheSilverDialogStepsByTenThousandWithinTheSilverHeld) {
    using L = UILegionLogic;
    // One action on the open dialog and the amount it must leave. The lambdas capture nothing,
    // which lets them convert to plain function pointers; a null one means the value is typed.
    struct Step {
        void (*tap)(L*);
        int typed;  // a typed value when tap is null
        int amount;
    };
    // The steps of a case run in order on one dialog, so each starts from the amount the step
    // before it left. confirm is the state of the confirm button right after opening.
    struct Case {
        int silver;
        bool confirm;
        std::vector<Step> steps;
    };
    // With 9,999 silver not one step fits, so the amount stays at the minimum of 10,000 and
    // confirming is off. With 35,000, All takes the three whole steps, 30,000; Plus would need
    // 40,000 and is refused; Minus stops at 10,000. With 40,000, a typed 25,500 is cut to 20,000,
    // while 9,999 and 50,000 lie outside the range and keep that 20,000.
    const Case cases[] = {
        {9'999,
         false,
         {{[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldAllBtn(nullptr, {}); }, 0, 10'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldPlusBtn(nullptr, {}); }, 0, 10'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldMinusBtn(nullptr, {}); }, 0, 10'000}}},
        {35'000,
         true,
         {{[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldAllBtn(nullptr, {}); }, 0, 30'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldPlusBtn(nullptr, {}); }, 0, 30'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldMinusBtn(nullptr, {}); }, 0, 20'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldMinusBtn(nullptr, {}); }, 0, 10'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldMinusBtn(nullptr, {}); }, 0, 10'000},
          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteGoldPlusBtn(nullptr, {}); }, 0, 20'000}}},
        {40'000,
         true,
         {{nullptr, 25'500, 20'000}, {nullptr, 9'999, 20'000}, {nullptr, 50'000, 20'000}, {nullptr, 40'000, 40'000}}},
    };
    for (const Case& c : cases) {
        // The silver is set before the dialog opens, as the held amount, the colour and the
        // confirm button are checked straight after opening.
        me()->setSilver(c.silver);
        logic->onClickButtonCallBack_UILegionDevoteGoldBtn(nullptr, {});
        UILegionDevoteGold* dialog = logic->devoteGold();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->unbound().empty()) << dialog->unbound().front();
        EXPECT_EQ(boxText(dialog->input), "10000");
        EXPECT_EQ(dialog->nowNum->string(), std::to_string(c.silver));
        EXPECT_EQ(dialog->confirmBtn->isEnabled(), c.confirm) << c.silver;
        EXPECT_EQ(shortColour(dialog->input), c.silver < 10'000) << "red while the amount passes the silver";
        for (const Step& step : c.steps) {
            if (step.tap) {
                step.tap(logic);
            } else {
                // Setting the text does not by itself end the typing, so the box's return callback
                // is called by hand with the box as its argument.
                dialog->input->setText(std::to_string(step.typed).c_str());
                dialog->editBoxReturn(*dialog->input);
            }
            EXPECT_EQ(logic->devoteAmount(), step.amount) << c.silver << " silver";
            EXPECT_EQ(boxText(dialog->input), std::to_string(step.amount)) << "the box shows the amount in force";
        }
        logic->onClickButtonCallBack_UILegionDevoteGoldConfirmBtn(nullptr, {});
        EXPECT_EQ(logic->devoteGold(), nullptr) << "confirming closes the dialog";
    }
    // A number past what an int holds is out of range and keeps the amount in force, not wrapped round to one that
    // fits (2^32 + 10,000 is not 10,000).
    me()->setSilver(50'000);
    logic->onClickButtonCallBack_UILegionDevoteGoldBtn(nullptr, {});
    UILegionDevoteGold* dialog = logic->devoteGold();
    ASSERT_NE(dialog, nullptr);
    for (const char* typed : {"20000", "4294977296"}) {
        dialog->input->setText(typed);
        dialog->editBoxReturn(*dialog->input);
    }
    EXPECT_EQ(logic->devoteAmount(), 20'000);
    EXPECT_EQ(boxText(dialog->input), "20000");
    // Closed without confirming, so the dialog of the oversized number adds nothing to the frames
    // counted below.
    logic->hideUILegionDevoteGold();
    const auto devoted = sent.of<Packets::CGDevoteLegion>();
    // One frame for each of the three cases confirmed in the loop. The amounts are those the last
    // steps left: 20,000 of 35,000 and 40,000 of 40,000. The goods fields stay 0 because this
    // dialog gives silver alone.
    ASSERT_EQ(devoted.size(), 3u);
    EXPECT_EQ(devoted[1].gold, 20'000);
    EXPECT_EQ(devoted[2].gold, 40'000);
    EXPECT_EQ(devoted[2].goodsId, 0);
    EXPECT_EQ(devoted[2].goodsCount, 0);
}

TEST_F(LegionContributionTest, TheSealDialogCountsFromOneToTheSealsHeld) {
    using L = UILegionLogic;
    // Opened first with no seals in the bag: the count starts at 1, which already passes the 0
    // held, so the text is red and confirming is off.
    logic->onClickButtonCallBack_UILegionDevoteItemBtn(nullptr, {});
    UILegionDevoteItem* dialog = logic->devoteItem();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->unbound().empty()) << dialog->unbound().front();
    EXPECT_FALSE(dialog->confirmBtn->isEnabled()) << "no seals held";
    EXPECT_TRUE(shortColour(dialog->input));
    EXPECT_EQ(dialog->descLabel03->string(), Language::GetText(900621));
    logic->onClickButtonCallBack_UILegionDevoteItemCancelBtn(nullptr, {});
    EXPECT_EQ(logic->devoteItem(), nullptr);

    // The seals are added while the dialog is closed, and the pointer is fetched again because the
    // cancelled dialog is gone.
    hold(UILegionLogic::kDevoteGoods, 3);
    logic->onClickButtonCallBack_UILegionDevoteItemBtn(nullptr, {});
    dialog = logic->devoteItem();
    EXPECT_TRUE(dialog->confirmBtn->isEnabled());
    EXPECT_EQ(dialog->icon->getID(), UILegionLogic::kDevoteGoods);
    struct Step {
        void (*tap)(L*);
        int typed;
        int amount;
    };
    // Starting from 1 with 3 seals held: Plus gives 2 and 3 and then stays, Minus gives 2 and 1
    // and then stays, and All goes to 3. Typed, 0 and 4 are out of range and keep the 3, while 2
    // is taken and becomes the amount that is confirmed at the end.
    const Step steps[] = {{[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemPlusBtn(nullptr, {}); }, 0, 2},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemPlusBtn(nullptr, {}); }, 0, 3},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemPlusBtn(nullptr, {}); }, 0, 3},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemMinusBtn(nullptr, {}); }, 0, 2},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemMinusBtn(nullptr, {}); }, 0, 1},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemMinusBtn(nullptr, {}); }, 0, 1},
                          {[](L* l) { l->onClickButtonCallBack_UILegionDevoteItemAllBtn(nullptr, {}); }, 0, 3},
                          {nullptr, 0, 3},
                          {nullptr, 4, 3},
                          {nullptr, 2, 2}};
    for (const Step& step : steps) {
        if (step.tap) {
            step.tap(logic);
        } else {
            dialog->input->setText(std::to_string(step.typed).c_str());
            dialog->editBoxReturn(*dialog->input);
        }
        EXPECT_EQ(logic->devoteAmount(), step.amount);
        EXPECT_EQ(boxText(dialog->input), std::to_string(step.amount));
    }
    // A tap on the seal shows what it is; the Ask button opens the roster for a request.
    Ref<EventProbe> probe = engine::makeRef<EventProbe>();
    // One probe listens to both events, so the count of 1 and then 2 shows which action raised
    // which.
    Events::EventInterface::PushCallbackEvent(Events::CE_ITEM_INFO_SHOW, probe.get(), &EventProbe::onEvent);
    Events::EventInterface::PushCallbackEvent(Events::CE_MEMBER_LIST_REQUEST_FOR_DONATION, probe.get(),
                                              &EventProbe::onEvent);
    dialog->icon->onClickButtonCallBack_UIItemClickBtn(nullptr, {});
    ASSERT_EQ(probe->seen.size(), 1u);
    EXPECT_EQ(probe->seen[0].i0, 0);
    EXPECT_EQ(probe->seen[0].i4, UILegionLogic::kDevoteGoods);
    logic->onClickButtonCallBack_UILegionDonationAskBtn(nullptr, {});
    EXPECT_EQ(probe->seen.size(), 2u);
    // Unregistered before the probe's reference goes out of scope, as the event system is shared
    // and outlives this test.
    Events::EventInterface::DelCallbackEventByObject(probe.get());

    logic->onClickButtonCallBack_UILegionDevoteItemConfirmBtn(nullptr, {});
    const auto devoted = sent.of<Packets::CGDevoteLegion>();
    ASSERT_EQ(devoted.size(), 1u);
    // The reverse of the silver dialog's frame: the gold is 0 and the goods carry the last amount,
    // 2.
    EXPECT_EQ(devoted[0].gold, 0);
    EXPECT_EQ(devoted[0].goodsId, UILegionLogic::kDevoteGoods);
    EXPECT_EQ(devoted[0].goodsCount, 2);
}

TEST_F(LegionContributionTest, TheContributionPageListsTheServersOrderAndTakesADevotionWithoutAskingAgain) {
    // A reference into the model, so later changes to c are changes to what the page reads. The
    // four lists run in parallel: one index is one member in each, and they must keep equal
    // lengths. The player is at index 1.
    LegionData::Contribution& c = model()->contribution;
    c.roleIds = {8001, kMe, 8002};
    c.names = {"Maren", "Aldric", "Tobin"};
    // 5,000,000,000 does not fit 32 bits, so a narrowing anywhere between the model and the label
    // would show.
    c.gold = {5'000'000'000, 20'000, 0};
    c.prosperity = {900, 200, 0};
    Events::raise(Events::CE_LEGION_DEVOTE_RANKING_RECEIVED);
    UILegionDevote* page = logic->devotePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_TRUE(page->isVisible());
    // A row is an eighth of the visible height, so eight rows fill the page.
    EXPECT_EQ(logic->cellSizeForTable(page->list).height, page->list->viewSize().height / 8);
    auto shown = rows<UILegionDevoteScroll>(page->list);
    ASSERT_EQ(shown.size(), 3u);
    // The labels are, in order, place, name, gold and prosperity; the place is counted from the
    // list's order.
    EXPECT_EQ(shown[0]->labels[0]->string(), "1");
    EXPECT_EQ(shown[0]->labels[2]->string(), "5000000000") << "64-bit gold in full";
    EXPECT_EQ(shown[2]->labels[1]->string(), "Tobin");

    // The reply's totals are written into the player's row, and event 328 reloads the table.
    model()->setMyGoldAndPro(kMe, 40'000, 400);
    // The recorder is emptied here, so the check below speaks of the refresh alone and not of
    // requests sent earlier.
    sent.frames.clear();
    Events::raise(Events::CE_LEGION_REFRESH);
    shown = rows<UILegionDevoteScroll>(page->list);
    EXPECT_EQ(shown[1]->labels[2]->string(), "40000");
    EXPECT_EQ(shown[1]->labels[3]->string(), "400");
    EXPECT_TRUE(sent.of<Packets::CGDevoteLegionRanking>().empty()) << "no new request";

    // Empties the four lists at once, and the page is then refreshed by a direct call instead of
    // an event. Rows left from the old data would show up here.
    c = {};
    logic->refreshUIlegion();
    EXPECT_TRUE(rows<UILegionDevoteScroll>(page->list).empty());
}

// Builds a legion whose three places, by fight, activity and power, are given apart, so a page
// reading the wrong one shows a different number. The power total lies beyond 32 bits, and the 4
// members are the 4 of "4/50" checked below.
Ref<LegionInfoData> ranked(const std::string& name, int fight, int activity, int power) {
    Ref<LegionInfoData> l = LegionInfoData::create();
    l->setFactionName(name);
    l->setFalgId(309);
    l->setGrade(2);
    l->setNumber(4);
    l->setFightRanking(fight);
    l->setActivityRanking(activity);
    l->setZhanliRanking(power);
    l->setTotalZhanli(3'000'000'000);
    return l;
}

TEST_F(LegionContributionTest, TheRankingPageShowsThePlaceOfTheKindOnShowAndTheChosenLegionAtItsHead) {
    // The flag picks the list: true is the activity ranking and false the donation one. Activity
    // and power places run against each other, so L3 is third by activity and 12 - 3 = 9th by
    // power. The fight place is 0 throughout, which is the unranked case.
    auto& second = model()->getLegionRankingDatas(true);
    for (int place = 1; place <= 11; ++place)
        second.push_back(ranked("L" + std::to_string(place), 0, place, 12 - place));
    second[9]->setFactionMsg("Tenth");
    // The reply names the kind that arrived, and with it the page to show and the button to
    // disable.
    Events::raise(Events::LegionRankingReceived{.kind = Packets::LEGION_RANKING_ACTIVITY});
    UILegionRanking* page = logic->rankingPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_EQ(logic->rankingKind(), Packets::LEGION_RANKING_ACTIVITY);
    EXPECT_FALSE(page->activityBtn->isEnabled());
    EXPECT_TRUE(page->donationBtn->isEnabled());
    EXPECT_FALSE(page->empty->isVisible());
    EXPECT_TRUE(page->activityRanking->isVisible());
    EXPECT_FALSE(page->donationRanking->isVisible());
    EXPECT_EQ(page->name->string(), "L1");
    EXPECT_EQ(page->message->string(), Language::GetText(100018)) << "an empty notice";

    const auto shown = rows<UILegionRankingScrollView>(page->list);
    // Eleven legions are listed, but the table need not keep a cell for those out of view, so a
    // lower bound is asked for.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_TRUE(shown[0]->cup->isVisible()) << "place 1 has a cup";
    EXPECT_FALSE(shown[0]->num->isVisible());
    EXPECT_TRUE(shown[0]->selected->isVisible()) << "the head's legion is marked";
    EXPECT_TRUE(shown[0]->activeNode->isVisible());
    EXPECT_FALSE(shown[0]->forceNode->isVisible());
    EXPECT_EQ(shown[0]->donateRanking->string(), Language::GetText(900477)) << "a fight ranking below 1";
    EXPECT_EQ(shown[0]->forceNum->string(), "3000000000");
    EXPECT_EQ(shown[1]->memberNum->string(), "4/50");

    // Choosing a row moves the head and the mark.
    logic->onClickButtonCallBack_UILegionRankingScrollViewCheckBtn(shown[2]->checkBtn, {});
    // The selection is an index from 0, so 2 is the third legion, L3.
    EXPECT_EQ(logic->rankingSelection(), 2);
    EXPECT_EQ(page->name->string(), "L3");
    EXPECT_TRUE(shown[2]->selected->isVisible());
    EXPECT_FALSE(shown[0]->selected->isVisible());

    // Places 10 and 11, and a place below 1, row by row as the binding fills them.
    Ref<UILegionRankingScrollView> row = dynamic_cast<UILegionRankingScrollView*>(
        CCBLoader::GetMe()->GetNode(UILegionRankingScrollView::kLayout, logic));
    ASSERT_NE(row, nullptr);
    // num is compared where the row shows no cup; with a cup the number is hidden and its text is
    // left alone.
    struct Case {
        unsigned index;
        bool cup;
        std::string num;
    };
    second[10]->setActivityRanking(11);
    second.push_back(ranked("Unplaced", 0, 0, 0));
    // Index 9 is place 10, the last with a cup, and index 10 is place 11, the first with a number.
    // Index 11 has place 0, which must be caught as unplaced rather than taken for a place good
    // enough for a cup.
    for (const Case& c : {Case{9, true, ""}, Case{10, false, "11"}, Case{11, false, Language::GetText(900429)}}) {
        // Fills a row loaded outside the table, so these indices can be checked without scrolling
        // to them.
        logic->setUILegionRankingScrollViewCellInfo(row, c.index);
        EXPECT_EQ(row->cup->isVisible(), c.cup) << c.index;
        EXPECT_EQ(row->num->isVisible(), !c.cup);
        if (!c.cup) {
            EXPECT_EQ(row->num->string(), c.num);
        }
    }

    // Another kind is asked for by its button; the reply shows its first legion at the head.
    logic->onClickButtonCallBack_UILegionRankingDonationBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGRankingLegion>().back().kind, Packets::LEGION_RANKING_DONATION);
    // The list is obtained by reference, so clearing it empties the model itself, as a reply
    // without legions would.
    model()->getLegionRankingDatas(false).clear();
    Events::raise(Events::LegionRankingReceived{.kind = Packets::LEGION_RANKING_DONATION});
    EXPECT_TRUE(page->empty->isVisible()) << "an empty list says so";
    EXPECT_EQ(page->name->string(), "L3") << "and the head keeps the last legion it showed";
    // The new reply takes the selection back from 2 to the first index, even though there is no
    // legion there to select.
    EXPECT_EQ(logic->rankingSelection(), 0);
}

TEST_F(LegionContributionTest, TheRewardRulesShowEachTabsRowsWithTheirGoods) {
    logic->onClickButtonCallBack_UILegionRankingActivityRuleBtn(nullptr, {});
    UILegionRewardRole* popup = logic->rewardRule();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    // A null tap checks the popup as it opened. The other cases press a tab's button, and the last
    // returns to the first tab, so both directions of the change are covered.
    struct Case {
        void (*tap)(UILegionLogic*);
        int tab;
        int tips;
    };
    for (const Case& c :
         {Case{nullptr, 0, 911057}, Case{[](UILegionLogic* l) { l->onClickButtonCallBack_UILegionRewardRole1Btn(nullptr, {}); }, 1, 911058},
          Case{[](UILegionLogic* l) { l->onClickButtonCallBack_UILegionRewardRole2Btn(nullptr, {}); }, 0, 911057}}) {
        if (c.tap) c.tap(logic);
        EXPECT_EQ(logic->rewardRule(), popup) << "a tab refills the open popup";
        EXPECT_EQ(logic->rewardRuleTab(), c.tab);
        // The numbers on the buttons do not follow the tab values: tab1Btn belongs to tab 1 and
        // tab2Btn to tab 0. The button of the tab shown is the disabled one.
        EXPECT_EQ(popup->tab1Btn->isEnabled(), c.tab != 1);
        EXPECT_EQ(popup->tab2Btn->isEnabled(), c.tab != 0);
        EXPECT_EQ(popup->tips->string(), Language::GetText(c.tips));
        // The expected rows come from the model's own rules for the tab, so the test follows the
        // data pack instead of fixing a count.
        const auto rules = model()->getLegionRuleDatas(c.tab != 0);
        const auto shown = rows<UILegionRankingScrollView2>(popup->list);
        ASSERT_EQ(shown.size(), rules.size());
        ASSERT_FALSE(shown.empty()) << "the pack has rules of both tabs";
        EXPECT_FALSE(shown[0]->num->string().empty()) << "the reward's caption";
        EXPECT_TRUE(shown[0]->icons[0]->isVisible());
        // The icon keeps its goods id as a boxed int in its user object, so the id is read from
        // there and not from the picture.
        const int* goods = engine::unbox<int>(shown[0]->icons[0]->userObject());
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(*goods, 368001) << "the reward's goods, without its money";
        EXPECT_TRUE(shown[0]->icons[1]->isVisible());
        EXPECT_FALSE(shown[0]->icons[2]->isVisible()) << "two items, two icons";
    }
    logic->onClickButtonCallBack_onClickUILegionRewardRoleCloseBtn(nullptr, {});
    EXPECT_EQ(logic->rewardRule(), nullptr);
}

// A request by asker for asked pieces, of which given have arrived. The name follows from whether
// the asker is the player, and mayGive is false once the player has given to it.
Ref<LegionDonationData> request(int asker, int given, int asked, bool mayGive = true) {
    Ref<LegionDonationData> r = LegionDonationData::create();
    r->setCharacterId(asker);
    r->setCharacterName(asker == kMe ? "Aldric" : "Maren");
    r->setGoodId(300005);
    r->setHeadIconId(100005);
    r->setGoodNum(given);
    r->setGoodTotalNum(asked);
    r->setIsDonation(mayGive);
    return r;
}

TEST_F(LegionContributionTest, ADonationRowShowsItsProgressAndGivesOnlyWhereThePlayerCan) {
    // The two goods held are the "2" that each row shows as its count.
    hold(300005, 2);
    auto& list = model()->donations;
    // Six requests, one for each state a row can take in this test; their order matches the cases
    // below.
    list = {request(8001, 3, 10),  request(8002, 0, 10),        request(kMe, 4, 10),
            request(8003, 10, 10), request(8004, 1, 10, false), request(8005, 0, 0)};
    Events::raise(Events::CE_LEGION_DONATION_LIST_RECEIVED);
    UILegionDonation* page = logic->donationPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_TRUE(page->recordBtn->isEnabled()) << "the player's own request has had gifts";
    const auto shown = rows<UILegionDonationScrollView>(page->list);
    ASSERT_EQ(shown.size(), 6u);
    // bar is the horizontal scale of the progress bar, and enabled counts only where the button is
    // visible.
    struct Case {
        std::string percent;
        float bar;
        bool button, enabled;
    };
    // A full bar has scale 0.246, so 3 of 10 gives 30.0% and 0.3 * 0.246 = 0.0738. The request for
    // 0 pieces has no share to divide out: it must show 0.0% with an empty bar, not the result of
    // 0 / 0.
    const Case cases[] = {{"30.0%", 0.0738F, true, true},   {"0.0%", 0.0F, true, true},
                          {"40.0%", 0.0984F, false, false},  // the player's own: no give button
                          {"100.0%", 0.246F, true, false},   // complete
                          {"10.0%", 0.0246F, true, false},   // given already
                          {"0.0%", 0.0F, true, false}};      // asks for none: nothing given, nothing to give
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->num->string(), cases[i].percent) << i;
        EXPECT_NEAR(shown[i]->bar->scaleX(), cases[i].bar, 1e-4) << i;
        EXPECT_EQ(shown[i]->giveBtn->isVisible(), cases[i].button) << i;
        if (cases[i].button) {
            EXPECT_EQ(shown[i]->giveBtn->isEnabled(), cases[i].enabled) << i;
        }
        EXPECT_EQ(shown[i]->count->string(), "2");
    }
    logic->onClickButtonCallBack_UILegionDonationScrollViewBtn(shown[0]->giveBtn, {});
    // The frame names the asker of the row pressed, which is how the server knows whose request
    // the gift is for.
    ASSERT_EQ(sent.of<Packets::CGDonattonLegion>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGDonattonLegion>()[0].characterId, 8001);

    // A gift answered raises 326, which asks for the list again.
    Events::raise(Events::CE_LEGION_DONATION_CHANGED);
    EXPECT_EQ(sent.of<Packets::CGDonattonLegionList>().size(), 1u);

    // The player's own request is left out of the new list, and the open page must switch its
    // record button off again.
    list = {request(8001, 3, 10)};
    Events::raise(Events::CE_LEGION_DONATION_LIST_RECEIVED);
    EXPECT_FALSE(page->recordBtn->isEnabled()) << "no own request";
}

TEST_F(LegionContributionTest, TheDonorsPopupShowsTheFirstFiveDonors) {
    // The player's own request has to be in the list: the donor records below carry no goods, so
    // the popup's item, 300005, comes from here.
    model()->donations = {request(kMe, 7, 10)};
    // Seven donors are more than the popup has icons for, and the two beyond the last icon must be
    // dropped without overrunning it. Two donors then leave icons that must be hidden.
    for (int count : {7, 2}) {
        model()->donationResults.clear();
        for (int i = 0; i < count; ++i) {
            Ref<LegionDonationData> donor = LegionDonationData::create();
            donor->setCharacterIdResult(8100 + i);
            donor->setHeadIconIdResult(100005);
            donor->setGradeResult(10);
            model()->donationResults.push_back(donor);
        }
        Events::raise(Events::CE_LEGION_DONATION_RESULT);
        UILegionDonationResult* popup = logic->donationResult();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
        // Icon k shows while k is below the number of donors: with 7 the whole row is visible,
        // with 2 just the first two.
        for (int k = 0; k < UILegionDonationResult::kDonors; ++k)
            EXPECT_EQ(popup->donors[k]->isVisible(), k < count) << count << " donors, icon " << k + 1;
        EXPECT_EQ(popup->itemIcon->getID(), 300005);
        EXPECT_EQ(popup->descLabel02->string(), Language::GetText(900585));
        logic->onClickButtonCallBack_UILegionDonationResultConfirmBtn(nullptr, {});
        EXPECT_EQ(logic->donationResult(), nullptr);
    }
    // The record button asks the server for the donors; the popup itself opened above on the event
    // of the answer.
    logic->onClickButtonCallBack_UILegionDonationRecordBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGDonattonLegionResult>().size(), 1u);
}

TEST_F(LegionContributionTest, UpgradeIsOfferedExactlyWhenGoldAndProsperityReachTheNextLevel) {
    // Gold is 64 bits wide on both sides, while prosperity is an int.
    struct Case {
        std::int64_t gold, nextGold;
        int prosperity, nextProsperity;
        bool enabled;
    };
    // Meeting both limits exactly is enough, and being 1 short of either is not. The last two
    // cases lie beyond a signed 32-bit int, and 2,999,999,999 would round to 3,000,000,000 in a
    // single-precision float and wrongly enable the button.
    const Case cases[] = {{20'000, 20'000, 200, 200, true},
                          {19'999, 20'000, 200, 200, false},
                          {20'000, 20'000, 199, 200, false},
                          {4'000'000'000, 3'000'000'000, 600, 600, true},
                          {2'999'999'999, 3'000'000'000, 600, 600, false}};
    for (const Case& c : cases) {
        // The model is filled before the dialog opens. Grade 2 gives the "3" of the next level,
        // and the next maximum of 30 is shown as it stands.
        model()->setGrade(2);
        model()->setMaxAmount(25);
        model()->setNextMaxAmount(30);
        model()->setGold(c.gold);
        model()->setNextGold(c.nextGold);
        model()->setProsperity(c.prosperity);
        model()->setNextProsperity(c.nextProsperity);
        logic->onClickButtonCallBack_UILegionMineUpgradeBtn(nullptr, {});
        UILegionUpgrade* dialog = logic->upgradeDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->unbound().empty()) << dialog->unbound().front();
        EXPECT_EQ(dialog->confirmBtn->isEnabled(), c.enabled) << c.gold << " of " << c.nextGold;
        EXPECT_EQ(dialog->needGold->string(), std::to_string(c.nextGold));
        EXPECT_EQ(dialog->willLevel->string(), "3");
        EXPECT_EQ(dialog->willPeopleNum->string(), "30");
        logic->onClickButtonCallBack_UILegionUpgradeCloseBtn(nullptr, {});
        EXPECT_EQ(logic->upgradeDialog(), nullptr);
    }
    logic->onClickButtonCallBack_UILegionMineUpgradeBtn(nullptr, {});
    // Confirming sends the request and closes the dialog at once, without waiting for an answer.
    // The result arrives as an event of its own, raised by hand below.
    logic->onClickButtonCallBack_UILegionUpgradeConfirmBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGUpgradeLegion>().size(), 1u);
    EXPECT_EQ(logic->upgradeDialog(), nullptr);

    // The event carries the levels and sizes from before and after, so the result does not depend
    // on whether the model has been updated yet. The legion's name is not in it and matches the
    // one SetUp put into the model.
    Events::raise(Events::LegionUpgradeResult{.oldGrade = 2, .grade = 3, .oldMaxAmount = 25, .maxAmount = 30});
    UILegionUpgradeResult* result = logic->upgradeResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->unbound().empty()) << result->unbound().front();
    EXPECT_EQ(result->previousLevel->string(), "2");
    EXPECT_EQ(result->nowLevel->string(), "3");
    EXPECT_EQ(result->previousPeople->string(), "25");
    EXPECT_EQ(result->nowPeople->string(), "30");
    EXPECT_EQ(result->name->string(), "Moorwardens");
    Events::raise(Events::CE_UI_DELETE_ALL);
    EXPECT_EQ(logic->upgradeResult(), nullptr) << "closing everything closes the result";
}

}  // namespace
