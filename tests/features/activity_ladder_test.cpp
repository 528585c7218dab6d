/*
 * Feeds ladders of reward tiers to the activity pages and checks what each row shows and what its
 * button does. A push stores the tiers in the shared activity data, raises their arrival and runs
 * a frame; the row widgets are then taken from the page's list by index. A tier's state decides
 * between a claim, a way to the recharge and a mark, and together with a flag per kind it decides
 * the badge in the left list. Taps are made by handing a row's button to the logic's handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/activity/activity_logic.h"
#include "game/protocol/activity.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/activity_fixture.h"

namespace {

// One rung as a test writes it, turned into an ActivityItemData by push(). The goods are entries
// of the form id#count, parted by commas, and may be empty.
struct Tier {
    int rewardId;
    int state;
    std::string goods;
};

class ActivityLadderTest : public ActivityTest {
public:
    // The ladder's push: its texts and tiers filed under its kind, then its arrival.
    void push(int id, int kind, const std::vector<Tier>& tiers) {
        RefList<ActivityItemData> items;
        for (const Tier& t : tiers) {
            Ref<ActivityItemData> item = ActivityItemData::create();
            item->setActivityRewardId(t.rewardId);
            item->setState(static_cast<std::uint8_t>(t.state));
            item->setGoodsStr(t.goods);
            // The description is made from the reward id, so a row can be told by its text: 5002
            // reads "Reach level 5002".
            item->setDesc("Reach level " + std::to_string(t.rewardId));
            items.push_back(item);
        }
        // The data goes in before the event, which brings the activity's id and no tiers; raised
        // first, it would fill the page from the old ones.
        activities()->applyActivity(id, kind, "Grow and be paid", "Until the 30th", items);
        Events::raise(Events::ActivityDetailReceived{.activityId = id});
        frame();
    }
    template <class Row, class Page>
    Row* row(Page* page, unsigned i) {
        // A missing page or list gives null, so a test can assert on the row instead of crashing
        // on the way to it.
        return page && page->list ? rowOf<Row>(page->list->cellAtIndex(i)) : nullptr;
    }
    // A node that is not there counts as hidden.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(ActivityLadderTest, EachTierShowsItsButtonOrItsMarkByStateAndItsRewardItems) {
    list({{101, "Level Ladder", UI_TYPE_ACTIVITY_GRADE}});
    push(101, UI_TYPE_ACTIVITY_GRADE,
         {{5001, kTierNotReached, "330001#3,330002#1"}, {5002, kTierClaimable, "340001#2,bad,320001#4"},
          {5003, kTierClaimed, "330003#1"}});
    UIActivityGrade* page = logic->gradePage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_TRUE(shown(page));
    EXPECT_EQ(page->timeDesc->string(), "Until the 30th");
    EXPECT_EQ(page->desc->string(), "Grow and be paid");
    struct Expect {
        bool button, enabled, flag;
        std::vector<bool> icons;
    };
    // A tier not reached shows a disabled button, a claimable one an enabled button, a claimed one
    // the mark alone. Icons keep the place of their entry: in "340001#2,bad,320001#4" the bad
    // entry leaves icon 1 hidden and the last item stays at icon 2.
    const std::vector<Expect> expected{{true, false, false, {true, true, false, false, false}},
                                       {true, true, false, {true, false, true, false, false}},
                                       {false, false, true, {true, false, false, false, false}}};
    for (unsigned i = 0; i < expected.size(); ++i) {
        UIGradeScrollView* r = row<UIGradeScrollView>(page, i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->desc->string(), "Reach level " + std::to_string(5001 + i));
        EXPECT_EQ(shown(r->button), expected[i].button) << i;
        // A hidden button's enabled state means nothing to the player, so it is left unchecked.
        if (expected[i].button) {
            EXPECT_EQ(r->button->isEnabled(), expected[i].enabled) << i;
        }
        EXPECT_EQ(shown(r->flag), expected[i].flag) << i;
        for (unsigned k = 0; k < 5; ++k) EXPECT_EQ(shown(r->icons[k]), expected[i].icons[k]) << i << " icon " << k;
    }
    // A tap claims the tier by its reward id; the row stays as it is until the ladder comes again, so a second tap
    // asks again.
    UIGradeScrollView* claimable = row<UIGradeScrollView>(page, 1);
    // The handler is given the pressed button and nothing else, so the tier has to be found from
    // it.
    logic->onClickButtonCallBack_UIGradeScrollViewGetBtn(claimable->button, {});
    logic->onClickButtonCallBack_UIGradeScrollViewGetBtn(claimable->button, {});
    const auto claims = sent.of<Packets::CGActivityRewardGet>();
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].rewardId, 5002);
    EXPECT_EQ(claims[1].rewardId, 5002);
    EXPECT_TRUE(claimable->button->isEnabled());
    // An item tapped opens its popup.
    claimable->icons[0]->onClickButtonCallBack_UIItemClickSliderBtn(claimable->icons[0]->button, {});
    ASSERT_EQ(heard(Events::CE_ITEM_INFO_SHOW), 1u);
    // The event's i4 holds the item's id, here from the row's first entry "340001#2".
    EXPECT_EQ(probes[Events::CE_ITEM_INFO_SHOW]->seen[0].i4, 340001);
}

TEST_F(ActivityLadderTest, TheBadgeFollowsTheFlagWhileATierWaitsAndAFillWithNoneClearsIt) {
    list({{101, "Level Ladder", UI_TYPE_ACTIVITY_GRADE}, {102, "Power Ladder", UI_TYPE_ACTIVITY_FORCE}});
    // The page never raises the flag itself.
    push(101, UI_TYPE_ACTIVITY_GRADE, {{5001, kTierClaimable, ""}});
    EXPECT_FALSE(shown(logic->leftRow(0)->tip));
    // The flag is raised before the push, since the badge is looked at after a fill. With a
    // claimable tier in it, the fill shows the badge and leaves the flag up.
    activities()->setCanReceiveGrade(true);
    push(101, UI_TYPE_ACTIVITY_GRADE, {{5001, kTierClaimable, ""}});
    EXPECT_TRUE(shown(logic->leftRow(0)->tip));
    EXPECT_TRUE(activities()->getCanReceiveGrade());
    // One tier is claimed and the other not reached, so nothing waits: the same fill hides the
    // badge and lowers the flag.
    push(101, UI_TYPE_ACTIVITY_GRADE, {{5001, kTierClaimed, ""}, {5002, kTierNotReached, ""}});
    EXPECT_FALSE(shown(logic->leftRow(0)->tip));
    EXPECT_FALSE(activities()->getCanReceiveGrade());
}

TEST_F(ActivityLadderTest, ASingleRechargeTierClaimsWhenReachedAndOtherwiseLeadsToTheRecharge) {
    list({{103, "Single Recharge", UI_TYPE_ACTIVITY_RECHARGE_ONE}});
    push(103, UI_TYPE_ACTIVITY_RECHARGE_ONE, {{7001, kTierNotReached, ""}, {7002, kTierClaimable, ""}});
    UIActivityRechargeOne* page = logic->rechargeOnePage();
    UIRechargeOneScrollView* toRecharge = row<UIRechargeOneScrollView>(page, 0);
    UIRechargeOneScrollView* toClaim = row<UIRechargeOneScrollView>(page, 1);
    ASSERT_TRUE(toRecharge && toClaim);
    EXPECT_EQ(toRecharge->button->titleForState(engine::ControlState::Normal), "Recharge");
    EXPECT_EQ(toClaim->button->titleForState(engine::ControlState::Disabled), "Claim");
    // Both rows share this handler, and the tier's state picks the branch. The claim is tried
    // first because the recharge closes the window that holds the rows.
    logic->onClickButtonCallBack_UIRechargeOneScrollViewGotoBtn(toClaim->button, {});
    const auto claims = sent.of<Packets::CGActivityRewardGet>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].rewardId, 7002) << "the tier's reward, not the row's index";
    logic->onClickButtonCallBack_UIRechargeOneScrollViewGotoBtn(toRecharge->button, {});
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(heard(Events::CE_RECHARGE_SHOW), 1u);
    // Still the one claim from before: going to the recharge claims nothing.
    EXPECT_EQ(sent.of<Packets::CGActivityRewardGet>().size(), 1u);
}

TEST_F(ActivityLadderTest, TheSharedSpendingLadderClaimsEveryTierByItsRewardAndUsesItsKindsFlag) {
    list({{104, "Daily Spending", UI_TYPE_ACTIVITY_DAY_COST}, {105, "Total Spending", UI_TYPE_ACTIVITY_TOTAL_COST}});
    // Both flags are up before the fill, so the test can tell which of them it lowers. The one
    // tier is not reached, and so the total spending flag falls while the daily one stays.
    activities()->setCanTotalCost(true);
    activities()->setCanDayCost(true);
    // The first activity of the list is the one open, so the second row is tapped before its tiers
    // arrive.
    tapRow(1);
    push(105, UI_TYPE_ACTIVITY_TOTAL_COST, {{8001, kTierNotReached, ""}});
    UIRechargeOneScrollView* r = row<UIRechargeOneScrollView>(logic->sharedLadderPage(), 0);
    ASSERT_NE(r, nullptr);
    // Unlike a single recharge, an unreached tier here offers no way to the recharge; its button
    // keeps the claim title and is disabled.
    EXPECT_FALSE(r->button->isEnabled());
    EXPECT_EQ(r->button->titleForState(engine::ControlState::Normal), "Claim");
    EXPECT_EQ(logic->rechargeOnePage(), nullptr) << "a page of its own";
    EXPECT_FALSE(activities()->getCanTotalCost()) << "the flag of the kind shown";
    EXPECT_TRUE(activities()->getCanDayCost());
}

TEST_F(ActivityLadderTest, TheServerWideBarGrowsWithTheCountAndPassesItsEndBeyondTheTarget) {
    list({{106, "Server Goal", UI_TYPE_ACTIVITY_SERVER}});
    // A count equal to the target would give a scale of 0.56: 3/10 gives 0.168, and 12/10 gives
    // 0.672, with no cap at the target. A target of 0 must give 0 and not a division by zero.
    for (auto [count, target, scale] : {std::tuple{3, 10, 0.168f}, {12, 10, 0.672f}, {5, 0, 0.0f}}) {
        activities()->setServerNum(count);
        activities()->setServerTotalNum(target);
        // The tiers are emptied and the event raised without push(), so the figures are all the
        // page has to show.
        activities()->serverActivity.clear();
        Events::raise(Events::ActivityDetailReceived{.activityId = 106});
        frame();
        UIActivityServer* page = logic->serverPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->num->string(), std::to_string(count) + "/" + std::to_string(target));
        EXPECT_NEAR(page->bar->scaleX(), scale, 1e-4) << count << "/" << target;
    }
    logic->onClickButtonCallBack_UIActivityServerRechargeBtn(nullptr, {});
    EXPECT_EQ(logic->window(), nullptr);
    EXPECT_EQ(heard(Events::CE_RECHARGE_SHOW), 1u);
}

}  // namespace
