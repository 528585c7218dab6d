/*
 * Drives the legion window's controller and checks what it shows and what it sends. A test gives
 * the player a post through legionOf, calls open, and from there calls the controller's button
 * callbacks directly. Results come back two ways: through the state of the controller and its
 * frame, and through the packets collected in sent. The tab gate runs on the scheduler, which the
 * test advances by hand, so nothing here waits on a real clock.
 */
#include <gtest/gtest.h>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/event_probe.h"
#include "tests/features/legion_fixture.h"

namespace {

TEST_F(LegionTest, TheWindowOpensOnMyLegionAndOfficersAskForApplications) {
    struct Case {
        int post;
        std::size_t applyRequests;
    };
    for (const Case& c : std::vector<Case>{{UILegionLogic::kPostMember, 0},
                                           {UILegionLogic::kPostPresident, 1},
                                           {UILegionLogic::kPostVicePresident, 1}}) {
        legionOf(c.post, 2);
        // Cleared after legionOf, so the count below covers what open sends and nothing from the
        // setup or the case before.
        sent.frames.clear();
        open();
        ASSERT_NE(logic->frame(), nullptr);
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // the list has an entry.
        EXPECT_TRUE(logic->frame()->unbound().empty()) << logic->frame()->unbound().front();
        EXPECT_EQ(logic->currentTab(), UILegionLogic::kTabMine);
        ASSERT_NE(logic->minePage(), nullptr);
        EXPECT_TRUE(logic->minePage()->isVisible());
        EXPECT_EQ(sent.of<Packets::CGLegionApplyList>().size(), c.applyRequests) << "post " << c.post;
        EXPECT_FALSE(logic->frame()->myLegionBtn->isEnabled()) << "the tab on show is off";
        EXPECT_TRUE(logic->frame()->messageBtn->isEnabled());
        logic->hideUILegion();
        EXPECT_EQ(logic->minePage(), nullptr) << "the pages go with the window";
    }
}

TEST_F(LegionTest, ATabIsGatedUntilItsPageShowsOrTheTimerFires) {
    // A plain member, because opening as one asks for no applications. That lets the approval
    // tab's check further down expect exactly one CGLegionApplyList.
    legionOf(UILegionLogic::kPostMember, 1);
    open();
    logic->onClickButtonCallBack_UILegionMessageBtn(nullptr, {});
    EXPECT_FALSE(logic->minePage()->isVisible()) << "the old page hides at once";
    EXPECT_FALSE(logic->tabClickable());
    // Both taps fall inside the gate that the message tap closed. They are dropped whole: no
    // request goes out and the current tab stays on messages.
    logic->onClickButtonCallBack_UILegionRankingBtn(nullptr, {});
    logic->onClickButtonCallBack_UILegionDevoteBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGMessageLegion>().size(), 1u);
    EXPECT_TRUE(sent.of<Packets::CGRankingLegion>().empty()) << "a second tap within the gate sends nothing";
    EXPECT_EQ(logic->currentTab(), UILegionLogic::kTabMessage);

    // The extra 0.01 steps past the deadline, so float rounding cannot leave the timer just short
    // of firing.
    engine::Scheduler::instance().update(UILegionLogic::kTabClickSeconds + 0.01f);
    EXPECT_TRUE(logic->tabClickable()) << "the 1.5 s timer sets the flag again";
    logic->onClickButtonCallBack_UILegionRankingBtn(nullptr, {});
    const auto rankings = sent.of<Packets::CGRankingLegion>();
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_EQ(rankings[0].kind, Packets::LEGION_RANKING_POWER);

    // Each tab's own request, and the buttons that follow the tab.
    struct Case {
        void (*tap)(UILegionLogic*);
        int tab;
        std::size_t (*sentCount)(const SentFrames&);
    };
    const Case cases[] = {
        {[](UILegionLogic* l) { l->onClickButtonCallBack_UILegionDonationBtn(nullptr, {}); }, UILegionLogic::kTabDonation,
         [](const SentFrames& s) { return s.of<Packets::CGDonattonLegionList>().size(); }},
        {[](UILegionLogic* l) { l->onClickButtonCallBack_UILegionDevoteBtn(nullptr, {}); }, UILegionLogic::kTabDevote,
         [](const SentFrames& s) { return s.of<Packets::CGDevoteLegionRanking>().size(); }},
    };
    for (const Case& c : cases) {
        // The tap before has shut the gate again; refreshBtnValue(0) opens it without waiting for
        // the timer. Without it the tap below would be dropped.
        logic->refreshBtnValue(0);
        c.tap(logic);
        EXPECT_EQ(logic->currentTab(), c.tab);
        // Nothing clears sent in this test, so the count of 1 for the devote tab also proves that
        // its earlier tap inside the gate sent nothing.
        EXPECT_EQ(c.sentCount(sent), 1u) << c.tab;
        EXPECT_TRUE(logic->frame()->myLegionBtn->isEnabled());
    }
    EXPECT_FALSE(logic->frame()->devoteBtn->isEnabled());

    // The approval tab has no gate and leaves every tab button on.
    logic->onClickButtonCallBack_UILegionApprovalBtn(nullptr, {});
    // The devote tap left the gate shut, and this request still goes out.
    EXPECT_EQ(sent.of<Packets::CGLegionApplyList>().size(), 1u);
    for (engine::ControlButton* button :
         {logic->frame()->myLegionBtn.get(), logic->frame()->messageBtn.get(), logic->frame()->rankingBtn.get(),
          logic->frame()->donationBtn.get(), logic->frame()->devoteBtn.get()})
        EXPECT_TRUE(button->isEnabled());

    // Coming back to my legion shows its page at once and opens the gate again.
    logic->refreshBtnValue(0);
    logic->onClickButtonCallBack_UILegionMyLegionBtn(nullptr, {});
    EXPECT_TRUE(logic->minePage()->isVisible());
    EXPECT_TRUE(logic->tabClickable());

    // Closing keeps the tab, but an own-legion reply always opens on my legion.
    logic->hideUILegion();
    logic->setUILegionType(UILegionLogic::kTabMessage);
    EXPECT_EQ(logic->frame(), nullptr) << "no tab switch while the window is closed";
    open();
    EXPECT_EQ(logic->currentTab(), UILegionLogic::kTabMine);
}

TEST_F(LegionTest, TablesAreToldApartAndAForeignTableHasNoRows) {
    legionOf(UILegionLogic::kPostPresident, 4);
    open();
    CustomTableView* members = logic->minePage()->list;
    ASSERT_NE(members, nullptr);
    // The 4 given to legionOf makes 5 rows, so its argument is not the row count.
    EXPECT_EQ(logic->numberOfCellsInTableView(members), 5u);
    EXPECT_EQ(logic->cellSizeForTable(members).width, UILegionLogic::kWideRow.width);
    EXPECT_EQ(logic->cellSizeForTable(members).height, UILegionLogic::kWideRow.height);
    EXPECT_EQ(members->dataSource()->numberOfCellsInTableView(*members), 5u) << "the binding asks the controller";

    Ref<CustomTableView> foreign = CustomTableView::create();
    EXPECT_EQ(logic->numberOfCellsInTableView(foreign), 0u);
    EXPECT_EQ(logic->cellSizeForTable(foreign).width, 0);
    EXPECT_EQ(logic->numberOfCellsInTableView(nullptr), 0u);

    logic->deleteUI();
    EXPECT_EQ(logic->frame(), nullptr);
    // members is handed on as a bare pointer here; the test reads nothing through it once the page
    // is gone.
    EXPECT_EQ(logic->numberOfCellsInTableView(members), 0u) << "a closed page's table is no legion table";
}

// Four calls, two events: a boxed number raises the popup event whether it comes straight in or
// inside a click, while a null click and a boxed string raise none. The goods id travels in i4, so
// 200441 and 200442 arrive there in call order.
TEST_F(LegionTest, ItemIconsOpenTheBagsItemPopupForTheGoodsTheyCarry) {
    auto probe = engine::makeRef<EventProbe>();
    Events::EventInterface::PushCallbackEvent(Events::CE_ITEM_INFO_SHOW, probe.get(), &EventProbe::onEvent);
    logic->callBackArenaItem(engine::box(200441));
    Ref<UIPlayerActionClick> icon = UIPlayerActionClick::create();
    icon->setClick(nullptr, {}, engine::box(200442));
    logic->callBackGoodItem(icon);
    logic->callBackGoodItem(nullptr);
    logic->callBackArenaItem(engine::box(std::string("not goods")));
    ASSERT_EQ(probe->seen.size(), 2u);
    EXPECT_EQ(probe->seen[0].i0, 0);
    EXPECT_EQ(probe->seen[0].i4, 200441);
    EXPECT_EQ(probe->seen[1].i4, 200442);
    Events::EventInterface::DelCallbackEventByObject(probe.get());
}

}  // namespace
