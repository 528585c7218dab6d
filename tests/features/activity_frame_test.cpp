/*
 * Tests the frame of the activity window: the list of entries on the left, the choice of a row,
 * the request for a page's contents, and what follows on closing or on tapping a reward. A tap on
 * an entry served by the server marks the row and sends a request; the page itself changes when
 * the contents arrive as an event. The tests play both sides, filing the group and raising the
 * arrival themselves, and read the rows, the controller's selection and the recorded events.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/features/activity/activity_feature.h"
#include "game/features/activity/activity_logic.h"
#include "game/protocol/activity.h"
#include "game/ui/icons/item_icons.h"
#include "tests/features/activity_fixture.h"

namespace {

using ActivityFrameTest = ActivityTest;

TEST_F(ActivityFrameTest, TheWindowListsTheGroupWithBadgesAndOpensOnItsFirstEntry) {
    // Sign-in not yet done today and a level reward waiting should each give a badge; the
    // seven-day gift already taken should not.
    player()->setIsTodayReceive_SignIn(0);
    player()->setIsTodayReceive_7Day(1);
    activities()->setCanReceiveGrade(true);
    list({{2, "Daily Sign-in", UI_TYPE_ACTIVITY_SIGNIN},
          {1, "Seven Days", UI_TYPE_ACTIVITY_7DAY},
          {101, "Level Ladder", UI_TYPE_ACTIVITY_GRADE},
          {102, "Power Ladder", UI_TYPE_ACTIVITY_FORCE}});
    UIActivity* window = logic->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->unbound().empty()) << window->unbound().front();
    // Titled for the group it lists, the events here, as the town button that opens it.
    EXPECT_EQ(window->title->string(), "Events");
    // The loop below reads rows 0 to 3 without a check of its own, so the last one is asserted
    // first.
    ASSERT_NE(logic->leftRow(3), nullptr);
    // Names in the server's order, each button tagged with its activity; a badge only where something waits.
    const std::vector<std::pair<std::string, int>> rows{
        {"Daily Sign-in", 1}, {"Seven Days", 0}, {"Level Ladder", 1}, {"Power Ladder", 0}};
    for (int i = 0; i < 4; ++i) {
        UIActivityButton* row = logic->leftRow(i);
        EXPECT_EQ(row->button->titleForState(engine::ControlState::Normal), rows[i].first);
        EXPECT_EQ(row->tip->isVisible(), rows[i].second > 0) << rows[i].first;
    }
    // The tag is the activity's id, not the row's number, and row 2 was listed with id 101.
    EXPECT_EQ(logic->leftRow(2)->button->tag(), 101);
    // The first entry is chosen: its row is marked and cannot be pressed again; the others can.
    EXPECT_EQ(logic->selectedActivityId(), 2);
    EXPECT_EQ(logic->selectedRow(), 0);
    EXPECT_TRUE(logic->leftRow(0)->pattern1->isVisible());
    EXPECT_FALSE(logic->leftRow(0)->button->isEnabled());
    EXPECT_FALSE(logic->leftRow(1)->pattern1->isVisible());
    EXPECT_TRUE(logic->leftRow(1)->button->isEnabled());
    EXPECT_TRUE(sent.of<Packets::CGActivityContext>().empty()) << "a page built from what the client holds";
}

// The chosen row's star stands beside its name, clear of its first letter however long the name.
TEST_F(ActivityFrameTest, TheChosenRowsStarStandsClearOfItsName) {
    // A long name is the hard case: it reaches furthest toward the star. The entry stands first so
    // that it is the chosen one when the window opens.
    list({{16, "Newcomer Carnival", UI_TYPE_ACTIVITY_GRADE}, {2, "Daily Sign-in", UI_TYPE_ACTIVITY_SIGNIN}});
    UIActivityButton* row = logic->leftRow(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->pattern2->isVisible()) << "the first entry is chosen";
    // Both nodes are measured in world space, since the star and the label need not share a
    // parent.
    const auto box = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    engine::Label* name = row->button->titleLabel();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->string(), "Newcomer Carnival");
    const engine::Rect star = box(row->pattern2);
    const engine::Rect text = box(name);
    // The star's right edge must lie strictly left of the name's left edge.
    EXPECT_LT(star.origin.x + star.size.width, text.origin.x) << "the star touches the name";
}

TEST_F(ActivityFrameTest, AnActivityOfTheServerIsAskedForOnceAndShownWhenItsContentsArrive) {
    list({{2, "Daily Sign-in", UI_TYPE_ACTIVITY_SIGNIN}, {101, "Level Ladder", UI_TYPE_ACTIVITY_GRADE}});
    tapRow(1);
    // Holds the requests sent up to this moment, before the contents arrive.
    const auto asked = sent.of<Packets::CGActivityContext>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].activityId, 101);
    // The mark and the page move at different times: the row is marked on the tap, while the kind
    // stays that of the old page until the event below.
    EXPECT_EQ(logic->selectedKind(), UI_TYPE_ACTIVITY_SIGNIN) << "nothing changes before the contents arrive";
    EXPECT_TRUE(logic->leftRow(1)->pattern1->isVisible()) << "the row is marked at once";

    Events::raise(Events::ActivityDetailReceived{.activityId = 101});
    frame();
    EXPECT_EQ(logic->selectedKind(), UI_TYPE_ACTIVITY_GRADE);
    EXPECT_EQ(sent.of<Packets::CGActivityContext>().size(), 1u) << "the arrival asks for nothing more";

    // Contents of an activity the list does not hold mark no row and show no page.
    Events::raise(Events::ActivityDetailReceived{.activityId = 999});
    frame();
    // An unknown id clears the selected row to -1 but leaves the page that was showing, so the row
    // and the page can disagree here on purpose.
    EXPECT_EQ(logic->selectedRow(), -1);
    EXPECT_EQ(logic->selectedKind(), UI_TYPE_ACTIVITY_GRADE);
    EXPECT_FALSE(logic->leftRow(1)->pattern1->isVisible());
}

// A VIP opening brings the VIP row into view with its bottom on the list's bottom edge, and it stays there when the
// page's contents arrive.
TEST_F(ActivityFrameTest, AVipOpeningPutsTheVipRowOnTheListsBottomEdge) {
    // The town's group as the pack lists it.
    const std::vector<Entry> town{{6, "Town Crier", UI_TYPE_ACTIVITY_ANNOUNCEMENT},
                                  {101, "Level Rewards", UI_TYPE_ACTIVITY_GRADE},
                                  {102, "Power Rewards", UI_TYPE_ACTIVITY_FORCE},
                                  {103, "Realm Goal", UI_TYPE_ACTIVITY_SERVER},
                                  {104, "Messengers", UI_TYPE_ACTIVITY_ZB_GROUP},
                                  {4, "Recharge Gifts", UI_TYPE_ACTIVITY_HERO},
                                  {111, "VIP Privileges", UI_TYPE_ACTIVITY_VIP},
                                  {112, "Bundles", UI_TYPE_ACTIVITY_GIFT_PACK1},
                                  {113, "Diamond Bundles", UI_TYPE_ACTIVITY_GIFT_PACK2},
                                  {114, "Arena Week", UI_TYPE_ACTIVITY_ARENA_TIME_LIMITED}};
    // Files the group without opening the window, because this opening goes through an event of
    // its own and needs the VIP values set before it.
    file(town);
    DataManager* data = DataManager::getInstance();
    data->setVipId(111);
    data->setVipPage(6);
    data->setIsShowVip(true);
    Events::raise(Events::CE_ACTIVITY_NEW_SHOW);
    frame();
    ASSERT_NE(logic->window(), nullptr);
    const CustomTableView* view = logic->window()->list;
    ASSERT_NE(view, nullptr);
    // The row's bottom above the view's, in the view's own space.
    const auto rowBottom = [this, view] {
        const UIActivityButton* row = logic->leftRow(6);
        // The row's parent is its cell, whose lower left corner is taken through world space into
        // the view's. A row that is not there gives -1, which fails the checks for 0.
        return row ? view->convertToNodeSpace(row->parent()->convertToWorldSpace({0, 0})).y : -1.f;
    };
    // The VIP entry has index 6, so seven rows end at its bottom. Were the view tall enough for
    // them, the row would be in sight without scrolling and the test would prove nothing.
    ASSERT_GT(7 * UIActivityLogic::kLeftRowHeight, view->viewSize().height) << "the VIP row lies below the first view";
    EXPECT_NEAR(rowBottom(), 0, 0.01) << "on opening";
    EXPECT_EQ(logic->selectedActivityId(), 111);
    // The arrival selects the row again and fills the page, which must not scroll the list back to
    // its top.
    Events::raise(Events::ActivityDetailReceived{.activityId = 111});
    frame();
    EXPECT_EQ(logic->selectedKind(), UI_TYPE_ACTIVITY_VIP);
    EXPECT_NEAR(rowBottom(), 0, 0.01) << "when the contents arrive";
}

TEST_F(ActivityFrameTest, ClosingTheWindowLeadsOnToTheTutorialOrTheSystemCheck) {
    struct Case {
        unsigned enterCount;
        bool firstStepDone;
        bool guideShown;
        bool systemChecked;
    };
    // The tutorial follows only on the first entry into the scene with its first step still open.
    // With the step done, or on a second entry, the system check comes instead; the two never come
    // together in these cases.
    for (const Case& c : {Case{1, false, true, false}, Case{1, true, false, true}, Case{2, false, false, true}}) {
        StaticVariable::s_uEnterSceneCount = c.enterCount;
        DataManager::getInstance()->setGuideState(1, c.firstStepDone);
        list({{2, "Daily Sign-in", UI_TYPE_ACTIVITY_SIGNIN}});
        // Cleared after the opening, so that the counts below belong to the closing alone.
        clear();
        ASSERT_NE(logic->window(), nullptr);
        logic->onClickButtonCallBack_UIActivityCloseBtn(nullptr, {});
        EXPECT_EQ(logic->window(), nullptr);
        EXPECT_EQ(heard(Events::CE_GUIDE_SHOW), c.guideShown ? 1u : 0u) << c.enterCount << c.firstStepDone;
        EXPECT_EQ(heard(Events::CE_SYSTEM_OPEN_CHECK), c.systemChecked ? 1u : 0u) << c.enterCount << c.firstStepDone;
        EXPECT_EQ(heard(Events::CE_ACTIVITY_STATE_REFRESH), 1u);
        EXPECT_EQ(heard(Events::CE_ITEM_INFO_HIDE), 1u);
    }
    // The count is static and outlives the test, so it is put back to zero.
    StaticVariable::s_uEnterSceneCount = 0;
}

// Both taps go through the same callback, and the id decides: the hero's raises the follower
// request with the id in i0, another item's raises the item popup with the id in i4.
TEST_F(ActivityFrameTest, AHeroAmongTheRewardsOpensTheHeroLookUpAndAnyOtherItemItsPopup) {
    logic->callBackGoodItem(engine::box(UIActivityLogic::kHeroRewardItem));
    logic->callBackGoodItem(engine::box(200005));
    ASSERT_EQ(heard(Events::CE_FOLLOWER_INFO_REQUEST), 1u);
    EXPECT_EQ(probes[Events::CE_FOLLOWER_INFO_REQUEST]->seen[0].i0, UIActivityLogic::kHeroRewardItem);
    ASSERT_EQ(heard(Events::CE_ITEM_INFO_SHOW), 1u);
    EXPECT_EQ(probes[Events::CE_ITEM_INFO_SHOW]->seen[0].i4, 200005);
    // A list's icon carries the id as its user object.
    engine::Ref<UIItemClickSlider> icon = engine::makeRef<UIItemClickSlider>();
    // The id goes in as the click's boxed object, and the callback takes it from the icon it is
    // given. This is the second popup request of the test, hence the index 1 below.
    icon->setClick(logic, {}, engine::box(200007));
    logic->callBack7DayItem(icon.get());
    ASSERT_EQ(heard(Events::CE_ITEM_INFO_SHOW), 2u);
    EXPECT_EQ(probes[Events::CE_ITEM_INFO_SHOW]->seen[1].i4, 200007);
}

}  // namespace
