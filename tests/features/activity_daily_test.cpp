/*
 * Tests the activity window's daily pages: the sign-in calendar, the seven-day gifts, the carnival
 * and the countdown. A test writes the player's or the activities' data, opens the page through
 * the fixture's list() or an event, and then reads rows of the page's list. Tapping is done by
 * calling the controller's callbacks directly, and what they send is read from the captured
 * packets. Lists that scroll to the current day need several frames to come to rest, which is what
 * settle() is for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/activity/activity_logic.h"
#include "game/protocol/activity.h"
#include "game/protocol/signin.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/activity_fixture.h"

namespace {

// Texts with numbers in them are formatted by the host, so the journey reads those.
class ActivityDailyTest : public ActivityTest {
public:
    // The tips popup is reached through static calls and not through the controller, so it is
    // hidden here, before the base class tears the rest down.
    void TearDown() override {
        UITips2::hideUI();
        ActivityTest::TearDown();
    }
    // Gives the typed row at an index of a page's list, or null when the page or its list is null.
    // A row outside the visible part of the list can be null as well, so callers check before they
    // read.
    template <class Row, class Page>
    Row* row(Page* page, unsigned i) {
        return page && page->list ? rowOf<Row>(page->list->cellAtIndex(i)) : nullptr;
    }
    // A null node counts as hidden, so a positive check also proves that the node exists, while a
    // negative one does not.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    // Forty frames leave time for a list that scrolls to its current day to stop moving.
    void settle() {
        for (int i = 0; i < 40; ++i) frame();
    }
    // Sets the player's month before opening the window, because the page is built from these
    // values. Calling it again with other numbers opens the window anew on them.
    void calendar(int days, int signedDays, int signsToday) {
        player()->setDaysOfMonth(days);
        player()->setReceiveDay_SignIn(signedDays);
        player()->setIsTodayReceive_SignIn(signsToday);
        player()->setMonth(1);
        list({{2, "Daily Sign-in", UI_TYPE_ACTIVITY_SIGNIN}});
    }
    // Days count from 1 and stand six to a row: day 9 gives row 8 / 6 = 1 and slot 8 % 6 = 2. Null
    // means that the row is not available, for instance because it is scrolled out of view.
    UIItemClickSliderSignIn* day(int d) {
        UISignInScrollView* r = row<UISignInScrollView>(logic->signInPage(), static_cast<unsigned>((d - 1) / 6));
        return r ? r->icons[static_cast<std::size_t>((d - 1) % 6)].get() : nullptr;
    }
};

TEST_F(ActivityDailyTest, TheCalendarHasARowForEachSixDaysAndMarksTheDaysSignedAndTheDayToSign) {
    // The row count rounds up: 30 days fill five rows exactly, 31 need a sixth, and 28 leave the
    // fifth row partly empty.
    for (auto [days, rows] : {std::pair{30, 5u}, {31, 6u}, {28, 5u}}) {
        calendar(days, 3, 0);
        ASSERT_NE(logic->signInPage(), nullptr);
        CustomTableView* calendarList = logic->signInPage()->list;
        EXPECT_EQ(calendarList->dataSource()->numberOfCellsInTableView(*calendarList), rows) << days;
    }
    calendar(28, 3, 0);
    UIActivitySignIn* page = logic->signInPage();
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    // With three days signed and none today, days 1 to 3 carry the received mark and day 4, the
    // next to sign, carries the selection.
    EXPECT_EQ(page->count->string(), "3");
    for (int d = 1; d <= 3; ++d) EXPECT_TRUE(shown(day(d)->received)) << d;
    EXPECT_FALSE(shown(day(4)->received));
    EXPECT_TRUE(shown(day(4)->look.selected));
    EXPECT_FALSE(shown(day(3)->look.selected));
    // Late in a month of five rows the calendar rolls on to its last row, which holds days 25 to 28 only.
    calendar(28, 28, 0);
    // The roll to the last row takes several frames; day(28) can be read once that row has come
    // into view.
    settle();
    EXPECT_TRUE(shown(day(28)));
    // Row 4 starts at day 25, so day 28 is in slot 3 and slot 4 would be day 29, which this month
    // does not have.
    UISignInScrollView* last = row<UISignInScrollView>(page, 4);
    ASSERT_NE(last, nullptr);
    EXPECT_FALSE(shown(last->icons[4]));
    EXPECT_FALSE(shown(last->icons[6])) << "the seventh slot keeps its layout's state";
}

TEST_F(ActivityDailyTest, OnlyTheDayToSignSignsAndASecondSignTodayAsksForTheCard) {
    calendar(30, 3, 0);
    // Three days are signed, so day 4 is next. Day 5 must send nothing, and the same call with day
    // 4 must send the request.
    logic->callBackSignInItem(day(5));
    EXPECT_TRUE(sent.of<Packets::CGActivitySignInRewardGet>().empty());
    logic->callBackSignInItem(day(4));
    EXPECT_EQ(sent.of<Packets::CGActivitySignInRewardGet>().size(), 1u);

    // Signed once today, with no card: a word and nothing sent; the day tapped does not matter.
    calendar(30, 4, 1);
    EXPECT_TRUE(shown(day(4)->look.selected)) << "the day signed today";
    EXPECT_TRUE(shown(day(4)->received));
    // Drops the request sent above, so that the check for no packet speaks of the next tap alone.
    sent.frames.clear();
    logic->callBackSignInItem(day(9));
    EXPECT_TRUE(sent.of<Packets::CGActivitySignInRewardGet>().empty());
    ASSERT_EQ(prompts->texts.size(), 1u) << "a text of its own, which needs no host to fill it";
    EXPECT_EQ(prompts->texts[0], "You have signed today; a make-up card would sign a missed day.");
    // The word comes as a floating prompt through the event, and the tips popup must stay closed.
    EXPECT_EQ(UITips2::shown(), nullptr);
}

// Five days are taken and today's is not, so rows 0 to 4 carry the taken flag and row 5, the sixth
// day, has the claim button.
TEST_F(ActivityDailyTest, TheSevenDayPageMarksTheDaysTakenAndOffersOnlyTheNext) {
    player()->setReceiveDay_7Day(5);
    player()->setIsTodayReceive_7Day(0);
    // Each text lists one day's gifts as item#count, parted by commas: the first day gives three
    // of 330001, and the sixth gives two different items.
    player()->Activity7DayTexts = {"330001#3", "", "", "", "", "330002#1,369001#2"};
    list({{1, "Seven Days", UI_TYPE_ACTIVITY_7DAY}});
    UIActivity7Day* page = logic->sevenDayPage();
    ASSERT_NE(page, nullptr);
    settle();  // the list rolls on to the day to take
    for (unsigned i = 0; i < 7; ++i) {
        UI7DayScrollView* r = row<UI7DayScrollView>(page, i);
        if (!r) continue;  // the list shows the rows around the day to take
        EXPECT_EQ(shown(r->flag), i < 5) << i;
        EXPECT_EQ(shown(r->getBtn), i == 5) << i;
        EXPECT_EQ(r->day->string(), "Day " + std::to_string(i + 1));
    }
    UI7DayScrollView* sixth = row<UI7DayScrollView>(page, 5);
    ASSERT_NE(sixth, nullptr);
    // Two gifts fill the two slots on the right.
    EXPECT_TRUE(shown(sixth->icons[4]));
    // Slots fill from the right: the first slot used is 4, then 3, so two gifts leave slot 2
    // hidden.
    EXPECT_TRUE(shown(sixth->icons[3]));
    EXPECT_FALSE(shown(sixth->icons[2]));
    logic->onClickButtonCallBack_UI7DayScrollViewGetBtn(sixth->getBtn, {});
    EXPECT_EQ(sent.of<Packets::CGActivity7DaysRewardGet>().size(), 1u);

    // The count of days taken stays at 5 here; today's flag alone must be enough to remove the
    // button.
    player()->setIsTodayReceive_7Day(1);
    Events::raise(Events::CE_ACTIVITY_REWARD_RECEIVED);
    settle();
    // The row is looked up again after the refresh, so the check does not lean on a pointer from
    // before it.
    UI7DayScrollView* refilled = row<UI7DayScrollView>(page, 5);
    ASSERT_NE(refilled, nullptr);
    EXPECT_FALSE(shown(refilled->getBtn)) << "today's gift is taken";
}

// The state decides what a row offers: 3 gives an enabled "Go", 0 a disabled "Claim", and 2 the
// claimed flag in place of the button.
TEST_F(ActivityDailyTest, CarnivalEntriesShowTheirButtonByStateAndTheDayTabsGoRound) {
    auto entry = [](int id, int state, std::string goods) {
        Ref<ActivityItemData> e = ActivityItemData::create();
        e->setActivityRewardId(id);
        e->setState(static_cast<std::uint8_t>(state));
        e->setGoodsStr(std::move(goods));
        return e;
    };
    *activities()->getActivityCarnivalData(1) = {entry(31, 3, "330001#1"), entry(32, 0, "330002"), entry(33, 2, "")};
    list({{107, "Carnival", UI_TYPE_ACTIVITY_7DAY2}});
    // Carnival is shown when its contents arrive, so the event stands in for the server's answer,
    // after the entries are filed.
    Events::raise(Events::ActivityDetailReceived{.activityId = 107});
    frame();
    UIActivity7Day2* page = logic->carnivalPage();
    ASSERT_NE(page, nullptr);
    UI7DayScrollView2* other = row<UI7DayScrollView2>(page, 0);
    UI7DayScrollView2* notYet = row<UI7DayScrollView2>(page, 1);
    UI7DayScrollView2* claimed = row<UI7DayScrollView2>(page, 2);
    ASSERT_TRUE(other && notYet && claimed);
    EXPECT_TRUE(other->getBtn->isEnabled());
    EXPECT_EQ(other->getBtn->titleForState(engine::ControlState::Normal), "Go");
    EXPECT_FALSE(notYet->getBtn->isEnabled());
    EXPECT_EQ(notYet->getBtn->titleForState(engine::ControlState::Normal), "Claim");
    EXPECT_FALSE(shown(notYet->icons[0])) << "a goods part without a count";
    EXPECT_TRUE(shown(claimed->flag));
    EXPECT_FALSE(shown(claimed->getBtn));
    logic->onClickButtonCallBack_UI7DayScrollView2GetBtn(other->getBtn, {});
    ASSERT_EQ(sent.of<Packets::CGActivityRewardGet>().size(), 1u);
    // A "Go" row sends the same reward request as a claim, and the id in it is the entry's own,
    // not its row number.
    EXPECT_EQ(sent.of<Packets::CGActivityRewardGet>()[0].rewardId, 31);

    // The page starts on day 1, so one step back wraps to day 7 and one step forward from there
    // wraps to day 1 again.
    logic->onClickButtonCallBack_UIActivity7Day2VIPPreviousBtn(nullptr, {});
    EXPECT_EQ(logic->carnivalDay(), 7);
    logic->onClickButtonCallBack_UIActivity7Day2NextBtn(nullptr, {});
    EXPECT_EQ(logic->carnivalDay(), 1);
    // With no entry to claim on the day shown, the row's badge goes and the flag is cleared.
    activities()->setCanCarnival(true);
    // This step leads to day 2, for which no entry was filed.
    logic->onClickButtonCallBack_UIActivity7Day2NextBtn(nullptr, {});
    EXPECT_FALSE(activities()->getCanCarnival());
}

TEST_F(ActivityDailyTest, TheCountdownShowsTheFirstGiftNotTakenAndOpensOnlyWhenAskedFor) {
    // Replaces the whole chain of gifts, one for each state and all with the same goods, and then
    // announces it as the server's message would. The countdown is given in seconds.
    auto push = [this](std::vector<int> states, const std::string& goods, int seconds) {
        activities()->countDown.clear();
        for (int state : states) {
            Ref<ActivityCountDownItemData> e = ActivityCountDownItemData::create();
            e->setState(static_cast<std::uint8_t>(state));
            e->setGoodsStr(goods);
            activities()->countDown.push_back(e);
        }
        activities()->setCountDownTime(seconds);
        Events::raise(Events::CE_ACTIVITY_COUNTDOWN_RECEIVED);
        frame();
    };
    // Even a gift ready to take must not open the popup by itself; the request event below has to
    // come first.
    push({1}, "330001#1", 60);
    EXPECT_EQ(logic->countdownPopup(), nullptr) << "nobody asked";
    Events::raise(Events::CE_ACTIVITY_COUNTDOWN_REQUEST);
    EXPECT_EQ(sent.of<Packets::CGActivityCountDown>().size(), 1u);
    // The first gift is taken, so the second counts, and its state 0 disables the button although
    // the third is ready. 3725 seconds are 3600 + 120 + 5, hence 01:02:05.
    push({2, 0, 1}, "330001#1,330002#2", 3725);
    UIActivityCountdown* popup = logic->countdownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getBtn->isEnabled()) << "the second gift is next, and not met";
    EXPECT_EQ(popup->count->string(), "01:02:05");
    EXPECT_TRUE(shown(popup->items[0]));
    EXPECT_TRUE(shown(popup->items[1]));
    EXPECT_FALSE(shown(popup->items[2]));
    // Two goods stand at 530 and 650 of their row, whose middle is the popup's.
    auto centre = [](engine::Node* item) { return (item->boundingBox().minX() + item->boundingBox().maxX()) / 2; };
    EXPECT_FLOAT_EQ(centre(popup->items[0]), 530);
    EXPECT_FLOAT_EQ(centre(popup->items[1]), 650);
    auto worldX = [](engine::Node* node, float x) { return node->convertToWorldSpace({x, 0}).x; };
    // 590 is halfway between 530 and 650. The comparison is made in world space because the row
    // and the popup have different origins.
    EXPECT_NEAR(worldX(popup->items[0]->parent(), 590), worldX(popup, popup->contentSize().width / 2), 0.5);
    // Two gifts are taken, so the third counts and its state 1 enables the button. The hours do
    // not wrap into days: 90000 seconds read 25:00:00. The popup already open is refreshed in
    // place.
    push({2, 2, 1, 0}, "330001#1", 90000);
    EXPECT_TRUE(popup->getBtn->isEnabled());
    EXPECT_EQ(popup->count->string(), "25:00:00");
    // With every gift taken, the look-up stays alone.
    push({2, 2}, "", 0);
    logic->onClickButtonCallBack_UIActivityCountdownLookupBtn(nullptr, {});
    EXPECT_NE(logic->countdownLookup(), nullptr);
    EXPECT_EQ(logic->countdownPopup(), nullptr);
    // The request is used up, so a later arrival does not count as asked for.
    EXPECT_FALSE(logic->countdownRequested());
    EXPECT_EQ(heard(Events::CE_SHARE_STATE_REFRESH), 1u);
}


// Takes two opposite corners into world space, which allows nodes under different parents to be
// compared. It expects nodes that are not rotated.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The six days of a calendar row spread over the row, as far from its right end as from its left, and the chain's
// time stands on the line that announces it, right after "The next comes in:".
TEST_F(ActivityDailyTest, TheCalendarsDaysSpreadOverTheirRowAndTheChainsTimeFollowsItsLine) {
    calendar(30, 0, 0);
    settle();
    ASSERT_NE(logic->signInPage(), nullptr);
    const engine::Rect list = worldBox(logic->signInPage()->list);
    std::vector<engine::Rect> days;
    // Days 1 to 6 are exactly the first row, which is in view when nothing has been signed yet.
    for (int d = 1; d <= 6; ++d) {
        ASSERT_TRUE(shown(day(d))) << d;
        days.push_back(worldBox(day(d)));
    }
    // Each gap is held against the first one, with a tolerance of 1 for rounding.
    for (std::size_t k = 1; k < days.size(); ++k) {
        EXPECT_NEAR(days[k].minX() - days[k - 1].maxX(), days[1].minX() - days[0].maxX(), 1) << "day " << k + 1;
    }
    // Even gaps alone would also hold for a row pushed to one side, so the outer margins are
    // compared too.
    EXPECT_NEAR(days.front().minX() - list.minX(), list.maxX() - days.back().maxX(), 8)
        << "the row is packed to one side";

    activities()->countDown.clear();
    Ref<ActivityCountDownItemData> gift = ActivityCountDownItemData::create();
    gift->setGoodsStr("330001#1");
    activities()->countDown.push_back(gift);
    activities()->setCountDownTime(525);
    logic->onClickButtonCallBack_UIActivityCountdownLookupBtn(nullptr, {});
    frame();
    UICountdownLookup* lookup = logic->countdownLookup();
    ASSERT_NE(lookup, nullptr);
    ASSERT_TRUE(lookup->descLabel01 && lookup->count);
    // On one line, the right edge of the label's box can stand for the place where the sentence
    // ends.
    EXPECT_EQ(lookup->descLabel01->lineCount(), 1) << "the line breaks before the time it announces";
    const engine::Rect line = worldBox(lookup->descLabel01), time = worldBox(lookup->count);
    // Right alignment puts the end of the text at the box's right edge, so the distance measured
    // below is the one a player sees.
    EXPECT_EQ(lookup->descLabel01->horizontalAlignment(), engine::HAlign::Right);
    EXPECT_GE(time.minX(), line.maxX());
    EXPECT_LE(time.minX() - line.maxX(), 16) << "the time stands apart from its line";
    EXPECT_NEAR(time.center().y, line.center().y, 6) << "the time stands on another line";
}

}  // namespace
