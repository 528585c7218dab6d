/*
 * Checks the task window, its rows, its reward popup and progress tracking by filling the task
 * lists in DataManager and then raising events or calling the controller. The screen fixture
 * supplies a listener that records events in order, helpers that append sections, and a reader for
 * the rows on show. Sections are usually added before the window opens, because opening chooses
 * the page from the lists as they stand. Results are read from the controller, the recorded events
 * and the captured outgoing frames. The tracking tests work without opening the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/scheduler.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/signing.h"
#include "game/features/tasks/task_logic.h"
#include "game/features/tasks/tasks_feature.h"
#include "game/protocol/task.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

// Keeps the ids of the events it hears, in order.
class Heard : public engine::Object {
public:
    std::vector<int> ids;
    // Runs parallel to ids: an event raised without a parameter still stores a default one, so
    // params[i] belongs to ids[i]. Tests that read both must clear both together.
    std::vector<Events::EVENTPARAM> params;
    Events::EVENT_EXE on(Events::EventInfo& info) {
        ids.push_back(info.id);
        params.push_back(info.param ? *info.param : Events::EVENTPARAM{});
        return Events::EVENT_EXE_DONE;
    }
    // Registers this object under one id. The subscription lasts until it is deleted by object,
    // which the fixture does in TearDown.
    void listen(Events::CallbackEventID id) { Events::EventInterface::PushCallbackEvent(id, this, &Heard::on); }
};

// The pack's lines: demon 720001 -> 720002, hard 720020 alone, daily 730001.
class TaskScreen : public ControllerTest<UITaskLogic, registerTasksFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        heard = engine::create<Heard>();
        // This switch is a static and outlives the fixture, so TearDown sets it back to false.
        // Otherwise the setting would carry over into later tests in the same process.
        StaticVariable::s_bGuideDayAndEliteTask = true;
    }
    void TearDown() override {
        // Unsubscribes while the listener still exists and before the base fixture is taken down.
        // The listener itself is released later, when the fixture object is destroyed.
        Events::EventInterface::DelCallbackEventByObject(heard.get());
        StaticVariable::s_bGuideDayAndEliteTask = false;
        ControllerTest::TearDown();
    }

    static TaskData* tasks() { return DataManager::getInstance()->getTaskData(); }
    // Appends one section holding the given tasks. Repeated calls build up growthLists in call
    // order, so a test that needs a fresh set clears the lists first. The refresh comes after the
    // add, so that it sees the new section.
    static void section(int id, std::uint8_t kind, std::vector<TaskEntry> entries) {
        CGrowthTaskList list;
        list.chapterId = id;
        list.kind = kind;
        list.tasks = std::move(entries);
        tasks()->addGrowthTaskChapterList({list});
        tasks()->RefreshTaskTarget();
    }
    // Returns the rows on show in table order. The cells are sorted by index here, so the result
    // does not depend on the order in which usedCells gives them. Without a window or a table the
    // result is empty. The rows belong to the table, so fetch them again after changing the tab.
    std::vector<UITaskBar*> rows() const {
        std::vector<UITaskBar*> shown;
        if (!logic->screen() || !logic->screen()->table) return shown;
        auto cells = logic->screen()->table->usedCells();
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a->index() < b->index(); });
        for (const auto& cell : cells)
            if (auto* row = rowOf<UITaskBar>(cell)) shown.push_back(row);
        return shown;
    }
    // The window opens through its event, as in the game, and one frame then runs before a test
    // reads the rows.
    void open() {
        Events::raise(Events::CE_TASK_SHOW);
        frame();
    }

    engine::Ref<Heard> heard;
    SentFrames sent;
};

// TASK_DONE means finished but not yet claimed, and TASK_REWARDED means claimed. A finished task
// decides the page first, then the first page with something unclaimed, and the last page serves
// when nothing is left.
TEST_F(TaskScreen, AGrowthTabOpensAtItsFirstPageWithARewardElseItsFirstUnclaimedElseItsLast) {
    struct Case {
        const char* what;
        std::uint8_t first, second;
        int page;
    };
    // In the first case page 1 is claimed and page 2 holds a finished task, so page 2 opens. With
    // both running, page 1 is the first unclaimed. With page 1 claimed and page 2 running, page 2
    // is. With both claimed, the last page is 2.
    const Case cases[] = {{"a reward waits on the second page", TASK_REWARDED, TASK_DONE, 2},
                          {"the first page is still running", TASK_RUNNING, TASK_RUNNING, 1},
                          {"the first page is claimed, the second running", TASK_REWARDED, TASK_RUNNING, 2},
                          {"everything claimed", TASK_REWARDED, TASK_REWARDED, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lists outlast each pass and section() appends to them, so without this the earlier
        // cases' states would still be there.
        tasks()->growthLists.clear();
        tasks()->setCommSectionId(720002);
        section(720001, 1, {{7200011, "1", c.first}});
        section(720002, 1, {{7200021, "0", c.second}});
        open();
        ASSERT_NE(logic->screen(), nullptr);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(logic->screen()->unbound().empty()) << logic->screen()->unbound().front();
        EXPECT_EQ(logic->currentTab(), UITaskLogic::kDemon);
        // The first section twice, then the chain up to the player's section.
        ASSERT_EQ(logic->pages().size(), 3u);
        EXPECT_EQ(logic->page(), c.page);
        // The pages are 720001, 720001, 720002. Index 0 repeats the first section, so page numbers
        // count from 1: page 1 shows 7200011 and page 2 shows 7200021.
        EXPECT_EQ(logic->shownIds(), std::vector<int>{c.page == 1 ? 7200011 : 7200021});
        // Closes the window so that the next case chooses its page in a new opening.
        logic->hideUITask();
    }
}

TEST_F(TaskScreen, PagesStopAtTheChainsEndsAndAPageOutsideTheListShowsNothing) {
    tasks()->setCommSectionId(720002);
    section(720001, 1, {{7200011, "0", TASK_RUNNING}});
    section(720002, 1, {{7200021, "0", TASK_RUNNING}});
    open();
    EXPECT_EQ(logic->page(), 1);
    logic->previousPage();
    EXPECT_EQ(logic->page(), 1);
    // The first step goes from page 1 to page 2. The second finds the chain's end and must leave
    // the page at 2.
    logic->nextPage();
    logic->nextPage();
    EXPECT_EQ(logic->page(), 2);
    EXPECT_EQ(logic->screen()->sectionName->string(), "The Old Mill");
    // The hard line has a section but no list of it: the search stops without a page.
    logic->showLeftItem(UITaskLogic::kHard);
    EXPECT_TRUE(logic->shownIds().empty());
    // One index lies above the page list and one below it. Both must leave no tasks and an empty
    // section name, not the content of the page shown before.
    logic->setTaskSction(7);
    logic->setTaskSction(-1);
    EXPECT_TRUE(logic->shownIds().empty());
    EXPECT_EQ(logic->screen()->sectionName->string(), "");
    // The daily tab always shows its one section, without page buttons.
    tasks()->addDailyTaskList({{7300001, "1", TASK_RUNNING}});
    logic->showLeftItem(UITaskLogic::kDaily);
    EXPECT_EQ(logic->shownIds(), std::vector<int>{7300001});
    EXPECT_FALSE(logic->screen()->nextBtn->isVisible());
}

// The count comes from the progress text: the number after "*" where there is one, otherwise the
// whole text. "600001#1*2" therefore reads as 2 of 3, and "5" as 5 of 5.
TEST_F(TaskScreen, ARowReadsItsProgressAndOffersGoToClaimOrItsMask) {
    section(720001, 1,
            {{7200012, "600001#1*2", TASK_RUNNING},
             {7200013, "320002*5", TASK_RUNNING},
             {7200011, "1", TASK_DONE},
             {7200014, "5", TASK_REWARDED}});
    open();
    const auto shown = rows();
    ASSERT_EQ(shown.size(), 4u);
    struct Expect {
        const char* count;
        bool gotoShown, getShown, maskShown;
    };
    // Rows follow the order of the list. The second task was entered as TASK_RUNNING, yet its
    // progress of 5 out of 5 is enough to offer the claim. Only the task already rewarded shows
    // the mask, and then neither button is visible.
    const Expect expected[] = {{"(2/3)", true, false, false},
                               {"(5/5)", false, true, false},
                               {"(1/1)", false, true, false},
                               {"(5/5)", false, false, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->count->string(), expected[i].count);
        EXPECT_EQ(shown[i]->gotoBtn->isVisible(), expected[i].gotoShown);
        EXPECT_EQ(shown[i]->getBtn->isVisible(), expected[i].getShown);
        EXPECT_EQ(shown[i]->mask->isVisible(), expected[i].maskShown);
        // The icons are the reward's goods alone; experience and diamonds have their own counts, none left out.
        EXPECT_TRUE(shown[i]->icons[0]->isVisible());
        EXPECT_FALSE(shown[i]->icons[1]->isVisible());
        // An icon carries its goods id as a boxed int in its user object. The pointer is asserted
        // before it is read, because an icon without such a value would give null.
        const int* first = engine::unbox<int>(shown[i]->icons[0]->userObject());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, 330001);
        EXPECT_TRUE(shown[i]->reward->isVisible());
        EXPECT_EQ(shown[i]->expLabel->string(), "50");
        EXPECT_EQ(shown[i]->goldLabel->string(), "0");
        EXPECT_TRUE(shown[i]->goldLabel->isVisible());
    }

    // A daily task gives experience, diamonds and silver but no goods: no icon, and its caption stays.
    tasks()->addDailyTaskList({{7300001, "1", TASK_RUNNING}});
    logic->showLeftItem(UITaskLogic::kDaily);
    // The table gets a frame to refill after the tab change, and the rows are then fetched anew
    // instead of reusing the earlier pointers.
    frame();
    const auto daily = rows();
    ASSERT_FALSE(daily.empty());
    EXPECT_FALSE(daily[0]->icons[0]->isVisible());
    EXPECT_TRUE(daily[0]->reward->isVisible());
    EXPECT_EQ(daily[0]->goldLabel->string(), "2");
}

// Every close of the task window, its claim popup and the feats window takes down an item popup, also when its own
// window was not open: the level-up closes the task window whether or not it is shown.
TEST_F(TaskScreen, EveryCloseHidesTheItemPopupWhetherOrNotItsWindowWasOpen) {
    heard->listen(Events::CE_ITEM_INFO_HIDE);
    heard->listen(Events::CE_ACHIEVEMENT_RED_POINT_REFRESH);
    struct Case {
        const char* close;
        bool open;
        std::function<void()> run;
        std::vector<int> raised;
    };
    // Only the two ids subscribed above can be recorded. 73 is the hiding of the item popup,
    // expected from every close, and 67 is the red point refresh, which the feats window adds
    // after it.
    const std::vector<Case> cases{
        {"task window, closed", false, [] { Events::raise(Events::CE_TASK_HIDE); }, {73}},
        {"task window, open", true, [] { Events::raise(Events::CE_TASK_HIDE); }, {73}},
        {"claim popup, closed", false, [this] { logic->hideUITaskReward(); }, {73}},
        {"feats window, closed", false, [] { Events::raise(Events::CE_ACHIEVEMENT_HIDE); }, {73, 67}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        if (c.open) open();
        // Cleared after the optional opening, so that only events raised by the close itself are
        // compared. The comparison is exact, so a popup hidden twice would fail as well.
        heard->ids.clear();
        c.run();
        EXPECT_EQ(heard->ids, c.raised);
    }
}

// Once 7200011 is claimed, the demon tab holds only 7200012 with no progress, while 7200204 on the
// hard tab is finished. The window must therefore leave the demon tab for the hard one.
TEST_F(TaskScreen, AClaimCountsAtOnceAndMovesToTheTabThatStillHasARewardWaiting) {
    section(720001, 1, {{7200011, "1", TASK_DONE}, {7200012, "600001#1*0", TASK_RUNNING}});
    section(720020, 2, {{7200204, "1", TASK_DONE}});
    open();
    ASSERT_EQ(logic->currentTab(), UITaskLogic::kDemon);
    const auto shown = rows();
    ASSERT_FALSE(shown.empty());
    // The first row is 7200011, as the rows keep the list's order. The click must send exactly one
    // claim for it.
    logic->onClickButtonCallBack_UITaskBarGetBtn(shown[0]->getBtn, {});
    ASSERT_EQ(sent.of<Packets::CGTaskReward>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGTaskReward>()[0].taskId, 7200011);
    // No server answer is played in this test, so the state and the new place at the list's end
    // come from the click alone.
    EXPECT_EQ(tasks()->getGrowthTask(7200011)->state, TASK_REWARDED);
    EXPECT_EQ(tasks()->growthLists[0].tasks.back().taskId, 7200011);
    EXPECT_EQ(logic->currentTab(), UITaskLogic::kHard);
    EXPECT_EQ(logic->shownIds(), std::vector<int>{7200204});
}

TEST_F(TaskScreen, AGoToOpensItsTargetsScreenAndClosesTheWindowButType21AndUnknownTasksStay) {
    struct Case {
        int task;
        Events::CallbackEventID event;
        // The integer fields expected in the event's parameter. A chapter target passes its
        // chapter in i4, and the targets without a chapter expect 0 there.
        int i0, i4;
    };
    // 7200011: type 1 (chapter 600001); 7200012: type 2 (the chapter before "#"); 7200013: type 5 (heroes);
    // 7200014: type 11 (devil chapters); 7200015: type 9 (arena); 7300001: type 10 (devil chapters).
    const Case cases[] = {{7200011, Events::CE_CHAPTER_SHOW_AT, 301, 600001},
                          {7200012, Events::CE_CHAPTER_SHOW_AT, 301, 600001},
                          {7200013, Events::CE_MEMBER_LIST_REQUEST, 0, 0},
                          {7200014, Events::CE_CHAPTER_SHOW, 301, 0},
                          {7200015, Events::CE_ARENA_SHOW, 0, 0},
                          {7300001, Events::CE_CHAPTER_SHOW, 301, 0}};
    for (auto id :
         {Events::CE_CHAPTER_SHOW_AT, Events::CE_MEMBER_LIST_REQUEST, Events::CE_ARENA_SHOW, Events::CE_CHAPTER_SHOW})
        heard->listen(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // Each go-to that finds its target closes the window, so every pass opens it again. The
        // records are cleared after opening, which leaves just the go-to's own event.
        open();
        heard->ids.clear();
        heard->params.clear();
        // No section is added in this test: the go-to works from the task id and does not need the
        // task to be in a list.
        logic->taskGoto(c.task);
        ASSERT_EQ(heard->ids, std::vector<int>{c.event});
        EXPECT_EQ(heard->params[0].i0, c.i0);
        EXPECT_EQ(heard->params[0].i4, c.i4);
        EXPECT_EQ(logic->screen(), nullptr);
    }
    open();
    heard->ids.clear();
    logic->taskGoto(7300003);  // type 21
    logic->taskGoto(1);        // no such task
    EXPECT_TRUE(heard->ids.empty());
    EXPECT_NE(logic->screen(), nullptr);
}

TEST_F(TaskScreen, TheGuidePressesTheGoToOfTheFirstRowAndNothingWithoutRows) {
    heard->listen(Events::CE_CHAPTER_SHOW_AT);
    // Raised before any window exists. The guide's press must then do nothing.
    Events::raise(Events::CE_GUIDE_TASK_GOTO);
    open();
    Events::raise(Events::CE_GUIDE_TASK_GOTO);  // no lists: an empty table
    EXPECT_TRUE(heard->ids.empty());
    EXPECT_NE(logic->screen(), nullptr);
    // Closed here so that the next opening builds its rows from the section added below.
    logic->hideUITask();
    tasks()->setCommSectionId(720001);
    section(720001, 1, {{7200012, "600001#1*0", TASK_RUNNING}, {7200011, "0", TASK_RUNNING}});
    open();
    Events::raise(Events::CE_GUIDE_TASK_GOTO);
    ASSERT_EQ(heard->ids, std::vector<int>{Events::CE_CHAPTER_SHOW_AT});
    EXPECT_EQ(heard->params[0].i4, 600001);
    EXPECT_EQ(logic->screen(), nullptr);
}

// The guide step is not raised at opening but scheduled for later, and closing has to cancel it.
// Otherwise the guide would appear for a window that is gone.
TEST_F(TaskScreen, ClosingWithinHalfASecondCancelsTheGuideStep) {
    DataManager::getInstance()->setGuideState(1, true);
    heard->listen(Events::CE_GUIDE_SHOW);
    open();
    EXPECT_TRUE(logic->guideScheduled());
    logic->hideUITask();
    EXPECT_FALSE(logic->guideScheduled());
    // The same wait of thirty frames is used twice. After the second opening it is long enough for
    // the step to be raised, which shows that the silence here comes from the cancel and not from
    // too short a wait.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(heard->ids.empty());
    open();
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(heard->ids, std::vector<int>{Events::CE_GUIDE_SHOW});
    EXPECT_EQ(heard->params[0].i0, 10);
}

TEST_F(TaskScreen, TheRewardPopupCentresItsItemsAndShowsSevenAtMost) {
    heard->listen(Events::CE_TASK_REWARD_CLOSED);
    TaskReward reward;
    reward.values = {120, 0, 0, 7, 0};
    reward.goods = {{330001, 1}, {330002, 2}};
    // The show event carries no parameter, so the popup takes its content from lastReward, which
    // must be set before the event is raised.
    tasks()->lastReward = reward;
    Events::raise(Events::CE_TASK_REWARD_SHOW);
    UITaskRewardNew* popup = logic->rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->unbound().empty()) << popup->unbound().front();
    EXPECT_EQ(popup->expNum->string(), "120");
    EXPECT_EQ(popup->goldNum->string(), "7");
    const float w = popup->icons[0]->contentSize().width;
    const float middle = popup->icons[0]->parent()->contentSize().width / 2;
    // With two icons of width w the first stands at middle - w and the second at middle. Taken as
    // left edges, the pair reaches w to either side of the centre.
    EXPECT_FLOAT_EQ(popup->icons[0]->position().x, middle - w);
    EXPECT_FLOAT_EQ(popup->icons[1]->position().x, middle);
    EXPECT_FALSE(popup->icons[2]->isVisible());

    // A pay of none still reads 0.
    reward.values = {0, 0, 0, 0, 0};
    // Eight goods for a popup that shows seven. The call refills the popup that is already open,
    // so the pointer taken above is still the one checked below.
    reward.goods.assign(8, {330001, 1});
    logic->showUITaskReward(reward);
    EXPECT_EQ(popup->expNum->string(), "0");
    EXPECT_EQ(popup->goldNum->string(), "0");
    for (const engine::Node* node : {(engine::Node*)popup->expMark, (engine::Node*)popup->expNum,
                                     (engine::Node*)popup->goldMark, (engine::Node*)popup->goldNum})
        EXPECT_TRUE(node->isVisible());
    EXPECT_TRUE(popup->icons[6]->isVisible());
    // Icons are not placed from left to right by index: the seventh stands furthest left. With w =
    // 80 and middle = 400 its x is 400 - 40 - 240 = 120.
    EXPECT_FLOAT_EQ(popup->icons[6]->position().x, middle - w / 2 - 3 * w);  // seven: no even shift
    logic->onClickButtonCallBack_UITaskRewardNewBtn(nullptr, {});
    EXPECT_EQ(logic->rewardPopup(), nullptr);
    EXPECT_EQ(heard->ids, std::vector<int>{Events::CE_TASK_REWARD_CLOSED});
}

// The section's name, under the tab strip, keeps clear of the tabs whatever its length: a long name runs under
// their row no more than a short one.
TEST_F(TaskScreen, TheSectionsNameStandsClearOfTheTabs) {
    // Gives a node's rectangle in world space, so that nodes with different parents can be
    // compared. Both corners are converted and then put in order, because a mirrored parent could
    // swap them and give a negative size.
    const auto onScreen = [](const engine::Node* node) {
        const engine::Vec2 a = node->convertToWorldSpace({0, 0});
        const engine::Vec2 b = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    tasks()->setCommSectionId(720001);
    section(720001, 1, {{7200011, "0", TASK_RUNNING}});
    open();
    frame(60);  // the window's opening timeline is over
    ASSERT_NE(logic->screen(), nullptr);
    const UITask& screen = *logic->screen();
    for (const char* name : {"First Steps", "Daily Duties", "A section whose name is long"}) {
        SCOPED_TRACE(name);
        // The name is set directly on the label, past the controller, and measured afterwards
        // because the label's size depends on its text.
        screen.sectionName->setString(name);
        const engine::Rect label = onScreen(screen.sectionName);
        for (const engine::Node* tab : {(engine::Node*)screen.dailyBtn, (engine::Node*)screen.demonBtn,
                                        (engine::Node*)screen.hardBtn}) {
            // A hidden tab covers nothing on screen, so an overlap with it does not count.
            if (!tab->isVisible()) continue;
            EXPECT_FALSE(label.intersects(onScreen(tab))) << "the name runs under the tab " << tab->name();
        }
    }
    logic->hideUITask();
}

class TaskTracking : public TaskScreen {
public:
    std::vector<Packets::CGTaskSchedule> reports() const { return sent.of<Packets::CGTaskSchedule>(); }
};

TEST_F(TaskTracking, AKeyedEventUpdatesTheTaskThatListsItAndReportsEveryTargetOfItsType) {
    // Two goods targets: 7200013 keeps iron ore, 7200023 experience potions.
    section(720001, 1, {{7200013, "320002*1", TASK_RUNNING}});
    section(720002, 1, {{7200023, "330001*1", TASK_RUNNING}});
    // No task lists this goods id, so nothing is sent, not even the standing values of the other
    // goods targets.
    Events::raise(Events::TaskTrackGoods{.goodsId = 999999, .amount = 4});
    EXPECT_TRUE(reports().empty());
    // The event's amount replaces the stored count and is not added to it: "320002*1" becomes
    // "320002*4", not 5. Both goods targets are then reported, though only one of them changed.
    Events::raise(Events::TaskTrackGoods{.goodsId = 320002, .amount = 4});
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[0].taskId, 7200013);
    EXPECT_EQ(reports()[0].target, "320002*4");
    // The digest is the MD5 of the task id in decimal followed by the signing text. The progress
    // is not part of it.
    EXPECT_EQ(reports()[0].digest, UtilMd5::hex(std::string("7200013") + std::string(kTaskSigningText)));
    EXPECT_EQ(reports()[1].taskId, 7200023);
    EXPECT_EQ(reports()[1].target, "330001*1");  // reported as it stands
    // Tracking runs with the window closed, and a growth list entry takes the new text.
    EXPECT_EQ(logic->screen(), nullptr);
    EXPECT_EQ(tasks()->getGrowthTask(7200013)->progress, "320002*4");
}

TEST_F(TaskTracking, AChapterEventCountsOnlyTheTaskOfThatChapterAndCountedTargetsAreCapped) {
    section(720001, 1, {{7200011, "0", TASK_RUNNING}, {7200021, "0", TASK_RUNNING}, {7200015, "2", TASK_RUNNING}});
    // Unlike the goods event, this one reports only the task it changes. 7200011 has the same kind
    // of target but another chapter, so it stays at "0" and is not sent.
    Events::raise(Events::TaskTrackChapter{.chapterId = 600002});
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].taskId, 7200021);
    EXPECT_EQ(reports()[0].target, "1");
    Events::raise(Events::TaskTrackChapter{.chapterId = 600002});
    EXPECT_EQ(reports().size(), 1u);  // reached: neither changed nor reported
    // The count starts at 2 and stops at 4, so the three events give 3, 4 and no change. Two new
    // reports join the earlier one, which makes three.
    for (int i = 0; i < 3; ++i) Events::raise(Events::CE_TASK_TRACK_ARENA);
    EXPECT_EQ(tasks()->getGrowthTask(7200015)->progress, "4");
    EXPECT_EQ(reports().size(), 3u);
}

// Progress events may arrive before any task list does, both with a parameter and without one.
// They must pass without sending anything.
TEST_F(TaskTracking, NoListsMeansNoReports) {
    Events::raise(Events::TaskTrackChapter{.chapterId = 600001});
    Events::raise(Events::CE_TASK_TRACK_FIGHT);
    EXPECT_TRUE(reports().empty());
}

}  // namespace
