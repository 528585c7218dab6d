/*
 * Drives the reward-task controller through events and button callbacks, then checks what its
 * pages show and which requests it sends. A test fills the model's lists first, then openOn raises
 * the event that opens the frame and turns to the wanted page. List 0 stands behind the accepted
 * page, 1 behind the published page and 2 behind the hall. The lists live in the shared
 * DataManager, so a change made through them in mid-test reaches the controller at its next
 * refresh, click or tick. Outgoing frames pile up in `sent` for the length of a test, so the
 * checks compare running totals or a count taken just before the step.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/features/reward_tasks/reward_tasks_feature.h"
#include "game/protocol/reward_task.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/time_label.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

class RewardTaskTest : public ControllerTest<UIRewardTaskLogic, registerRewardTaskFeature> {
public:
    // The type, SP, head and grade are fixed here, so the "Ring Vault" and "6" that the row checks
    // expect come from this function. The state is narrowed to one byte, so it must stay within 0
    // to 255. takerId and other fill the id and name of the same release character.
    static Ref<RewardTaskItemData> task(int id, int state, int time, const std::string& schedule = "", int takerId = 0,
                                        const std::string& other = "Maren") {
        Ref<RewardTaskItemData> item = RewardTaskItemData::create();
        item->setTaskId(id);
        item->setState(static_cast<std::uint8_t>(state));
        item->setTaskTypeId(2);  // t_rtask 2: kind 5 over the Ring Vault, one target
        item->setSchedule(schedule);
        item->setReleaseCharacterId(takerId);
        item->setReleaseCharacterName(other);
        item->setTime(time);
        item->setSP(6);
        item->setHeadId(100005);
        item->setGrade(12);
        return item;
    }
    static RewardTaskData* model() { return DataManager::getInstance()->getRewardTaskData(); }
    // Returns the model's own list, not a copy, so assigning to it or popping from it changes what
    // the controller reads.
    static RefList<RewardTaskItemData>& list(int kind) { return *model()->getDataList(kind); }
    // Fill the lists before calling this. The event carries the length of list 0 whichever page is
    // wanted, and it leaves the accepted page shown, so only the other pages need showUIItem.
    void openOn(int page) {
        Events::raise(Events::RewardTaskAcceptListReceived{.count = int(list(0).size())});
        if (page != UIRewardTaskLogic::kAccepted) logic->showUIItem(page);
        frame();
    }
    // Asks the data source for the cell directly, so a row can be read without scrolling the table
    // to it. The result can be null, so callers that go on to use the row assert it first.
    static UIRewardTaskBar* row(CustomTableView* table, unsigned index) {
        return rowOf<UIRewardTaskBar>(table->dataSource()->tableCellAtIndex(*table, index));
    }
    // A null node counts as not shown, so EXPECT_FALSE(shown(part)) holds both for a hidden part
    // and for one the row does not have.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }

    SentFrames sent;
};

TEST_F(RewardTaskTest, RowsShowTheirListsPartsAndCountOnlyNonEmptyItems) {
    // The published tasks below store "" and "Brynna" as their names, so "Aldric" in both rows can
    // only come from the player data.
    DataManager::getInstance()->getPlayerData(false)->setName("Aldric");
    // The schedule ",700101,," splits into four items, one of them non-empty, which gives 1/1
    // against the type's single target. The second task has no schedule and gives 0/1.
    list(2) = {task(11, 1, 300, ",700101,,"), task(12, 1, 0)};
    list(1) = {task(21, 1, 50, "", 0, ""), task(22, 2, 50, "", 5, "Brynna")};
    openOn(UIRewardTaskLogic::kHall);
    UIRewardTask* hall = logic->hallPage();
    ASSERT_NE(hall, nullptr);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(hall->unbound().empty()) << hall->unbound().front();
    EXPECT_EQ(hall->list->dataSource()->numberOfCellsInTableView(*hall->list), 2u);
    EXPECT_FALSE(hall->empty->isVisible());
    EXPECT_FALSE(hall->sortBtn->isVisible());
    EXPECT_FALSE(logic->mainFrame()->pageBtns[2]->isEnabled()) << "the shown page's button is off";
    EXPECT_TRUE(logic->mainFrame()->pageBtns[0]->isEnabled());

    UIRewardTaskBar* first = row(hall->list, 0);
    ASSERT_NE(first, nullptr);
    // A row's tag is the kind of list it came from: 2 in the hall, 1 on the published page.
    EXPECT_EQ(first->tag(), 2);
    EXPECT_EQ(first->name->string(), "Maren");
    EXPECT_EQ(first->type->string(), "Ring Vault");
    EXPECT_EQ(first->count->string(), "1/1") << "empty items around and between the commas do not count";
    EXPECT_EQ(first->spCount->string(), "6");
    EXPECT_TRUE(shown(first->getBtn));
    EXPECT_FALSE(shown(first->cancelBtn));
    EXPECT_FALSE(shown(first->gotoBtn));
    EXPECT_FALSE(shown(first->receive));
    // The running count-down is a child added to the row under kTimeTag, and the row's own time
    // label is hidden in its favour. The dynamic cast makes the test fail if some other kind of
    // node carries the tag.
    auto* countdown = dynamic_cast<CustomTimeLabel*>(first->childByTag(UIRewardTaskLogic::kTimeTag));
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isRunning());
    EXPECT_FALSE(first->time->isVisible());
    EXPECT_EQ(row(hall->list, 1)->count->string(), "0/1");

    logic->showUIItem(UIRewardTaskLogic::kPublished);
    UIRewardTaskPublish* published = logic->publishPage();
    ASSERT_NE(published, nullptr);
    EXPECT_FALSE(hall->isVisible()) << "one page at a time";
    struct Case {
        unsigned index;
        bool receive;
        bool cancelEnabled;
    };
    // Row 0 is task 21, state 1 with no taker, so it can still be cancelled. Row 1 is task 22,
    // state 2 and held by character 5, so it shows the receive mark and its cancel button is off.
    for (const Case& c : std::vector<Case>{{0, false, true}, {1, true, false}}) {
        UIRewardTaskBar* bar = row(published->list, c.index);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->tag(), 1);
        EXPECT_EQ(bar->name->string(), "Aldric") << "the player's own tasks carry the player's name";
        EXPECT_EQ(shown(bar->receive), c.receive) << c.index;
        EXPECT_FALSE(shown(bar->spNode));
        EXPECT_FALSE(shown(bar->getBtn));
        EXPECT_EQ(bar->cancelBtn->isEnabled(), c.cancelEnabled) << "recalled only while nobody holds it";
        // This tag is the row's index, 0 or 1, not the task id 21 or 22. The accepted page's
        // buttons carry the task id instead.
        EXPECT_EQ(bar->cancelBtn->tag(), int(c.index));
    }
}

TEST_F(RewardTaskTest, ButtonsSendTheirEntrysIdAndNothingOnceTheListHasShrunk) {
    list(2) = {task(11, 1, 300), task(12, 1, 300)};
    openOn(UIRewardTaskLogic::kHall);
    UIRewardTaskBar* second = row(logic->hallPage()->list, 1);
    ASSERT_NE(second, nullptr);
    // Of the three calls here only this one sends, with row 1's id, 12. After the pop the list has
    // one entry, so the same button no longer has a task behind it, and a null sender names no row
    // at all.
    logic->onClickButtonCallBack_UIRewardTaskBarGetBtn(second->getBtn, {});
    list(2).pop_back();  // the answer of another request removed it
    logic->onClickButtonCallBack_UIRewardTaskBarGetBtn(second->getBtn, {});
    logic->onClickButtonCallBack_UIRewardTaskBarGetBtn(nullptr, {});
    const auto accepts = sent.of<Packets::CGRewardTaskAccept>();
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0].taskId, 12);

    // Search and Change send the same packet type. Search carries the typed text, while Change
    // sends an empty text although "Mar%" was typed just before.
    logic->hallPage()->inputBox->setText("Mar%");
    logic->onClickButtonCallBack_UIRewardTaskSearchBtn(nullptr, {});
    logic->onClickButtonCallBack_UIRewardTaskChangeBtn(nullptr, {});
    const auto searches = sent.of<Packets::CGRewardTaskList>();
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[0].text, "Mar%");
    EXPECT_EQ(searches[1].text, "");
    EXPECT_EQ(logic->hallPage()->inputBox->maxLength(), UIRewardTask::kSearchLength);

    // The look-up shows the row's entry, its heroes up to the ten cards, and their power.
    Ref<RewardTaskItemData> strong = list(2)[0];
    // The four follower lists run in parallel, index i describing one hero, so they must grow
    // together. Twelve heroes are two more than the cards: summing all the powers would give 1266,
    // so 1045 shows that the last two are left out.
    for (int i = 0; i < 12; ++i) {
        strong->followerCharacterIds.push_back(10001 + i % 4);
        strong->followerGrades.push_back(3);
        strong->followerRanks.push_back(1);
        strong->followerPowers.push_back(100 + i);
    }
    // The amount is stored apart from the lists and has to agree with their length.
    strong->setFollowerAmount(12);
    logic->onClickButtonCallBack_UIRewardTaskBarLookupBtn(row(logic->hallPage()->list, 0)->lookupBtn, {});
    ASSERT_NE(logic->lookup(), nullptr);
    EXPECT_EQ(logic->lookup()->name->string(), "Maren");
    EXPECT_EQ(logic->lookup()->totalPower->string(), "1045") << "the first ten: 100 + ... + 109";
    EXPECT_TRUE(shown(logic->lookup()->followers[9]));
    logic->showUIItem(UIRewardTaskLogic::kRules);
    EXPECT_EQ(logic->lookup(), nullptr) << "a page change closes the look-up";
}

TEST_F(RewardTaskTest, TimesCountDownToZeroAndARunOutTimeIsShownAsNone) {
    list(0) = {task(31, 2, -5)};
    list(2) = {task(11, 1, 2), task(12, 1, 0)};
    openOn(UIRewardTaskLogic::kAccepted);
    UIRewardTaskAccept* page = logic->acceptPage();
    ASSERT_NE(page, nullptr);
    auto* countdown = dynamic_cast<CustomTimeLabel*>(page->childByTag(UIRewardTaskLogic::kTimeTag));
    ASSERT_NE(countdown, nullptr) << "a negative time still makes its count-down";
    // The task's time is -5, yet the label holds 0 and does not run.
    EXPECT_EQ(countdown->remaining(), 0);
    EXPECT_FALSE(countdown->isRunning());

    // The tick is called directly, so the test does not wait on a real clock.
    logic->updateTime(1);
    EXPECT_EQ(list(0)[0]->getTime(), 0) << "the shown list's negative time becomes 0";
    EXPECT_EQ(list(2)[0]->getTime(), 2) << "a list not shown keeps its times";
    logic->showUIItem(UIRewardTaskLogic::kHall);
    // Task 11 starts at 2 and goes 1, 0, and the third tick must leave it at 0 rather than take it
    // to -1. Task 12 starts at 0 and must stay there.
    for (int tick = 0; tick < 3; ++tick) logic->updateTime(1);
    EXPECT_EQ(list(2)[0]->getTime(), 0);
    EXPECT_EQ(list(2)[1]->getTime(), 0);

    logic->hideUIRewardTaskMain();
    list(2)[0]->setTime(9);
    logic->updateTime(1);
    EXPECT_EQ(list(2)[0]->getTime(), 9) << "the timer stops with the frame";
    Events::raise(Events::CE_REWARD_TASK_PUBLISH_LIST_RECEIVED);
    EXPECT_EQ(logic->mainFrame(), nullptr) << "a list that arrives while the frame is closed opens nothing";
}

TEST_F(RewardTaskTest, TheAcceptedPageShowsTheFirstTaskOrSaysThereIsNone) {
    // The page shows one task only, the first, so every id checked below is 41 and never 42.
    list(0) = {task(41, 2, 60), task(42, 2, 60)};
    list(0)[0]->followerCharacterIds = {10001, 10002};
    list(0)[0]->followerGrades = {3, 4};
    list(0)[0]->followerRanks = {0, 1};
    list(0)[0]->followerPowers = {120, 80};
    list(0)[0]->setFollowerAmount(2);
    openOn(UIRewardTaskLogic::kAccepted);
    UIRewardTaskAccept* page = logic->acceptPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->unbound().empty()) << page->unbound().front();
    EXPECT_TRUE(shown(page->node));
    EXPECT_FALSE(shown(page->none));
    // Both buttons carry the task id as their tag.
    EXPECT_EQ(page->gotoBtn->tag(), 41);
    EXPECT_EQ(page->cancelBtn->tag(), 41);
    // The total is 120 + 80. Two heroes fill cards 0 and 1, so card 2 is the first hidden one.
    EXPECT_EQ(page->totalPower->string(), "200");
    EXPECT_TRUE(shown(page->followers[1]));
    EXPECT_FALSE(shown(page->followers[2]));

    logic->onClickButtonCallBack_UIRewardTaskAcceptGotoBtn(page->gotoBtn, {});
    logic->onClickButtonCallBack_UIRewardTaskAcceptCancelBtn(page->cancelBtn, {});
    ASSERT_EQ(sent.of<Packets::CGRewardTaskGo>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskGo>()[0].taskId, 41);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskAcceptForgo>()[0].taskId, 41);

    // Given up: the page shows again from the local list, with no new request.
    model()->deleteRewardTaskAcceptList(41);
    model()->deleteRewardTaskAcceptList(42);
    // Counted after both deletions and just before the event, so a frame sent in answer to the
    // event would show as a difference.
    const std::size_t before = sent.frames.size();
    Events::raise(Events::CE_REWARD_TASK_ACCEPT_FORGO_RESULT);
    EXPECT_EQ(sent.frames.size(), before);
    EXPECT_TRUE(shown(page->none));
    EXPECT_FALSE(shown(page->node));
}

TEST_F(RewardTaskTest, ThePublishDialogAsksForATypesContentsOnceAndPublishesWhatIsChosen) {
    // The id set here is the teamId the release request must carry. The team's single hero fills
    // card 0 and leaves card 1 hidden.
    RankData* team = DataManager::getInstance()->getRankData(-1);
    team->setID(1);
    Ref<FollowerData> hero = FollowerData::create();
    hero->setCharacterSetupId(10001);
    hero->setGrade(4);
    team->Followers = {hero};
    // Each entry is a kind and a subject, separated by commas. The first two are equal on purpose:
    // choosing entry 1 must ask for nothing new, while entry 2 differs in its subject and must
    // send a request.
    model()->setRewardTaskTypes("5:1,5:1,5:2");
    // Two parallel lists, ids then states: content 2 has state 1 and enables Publish, content 3
    // has state 0 and disables it.
    model()->setRewardTaskContent({2, 3}, {1, 0});
    openOn(UIRewardTaskLogic::kPublished);
    logic->onClickButtonCallBack_UIRewardTaskPublishBtn(nullptr, {});
    UIRewardTaskRelease* dialog = logic->release();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->unbound().empty()) << dialog->unbound().front();
    auto entry = [](CustomTableView* table, unsigned index) {
        return rowOf<UIRewardTaskReleaseBtn>(table->dataSource()->tableCellAtIndex(*table, index));
    };
    // Opening the dialog is enough to ask for the first type's contents; no entry has been clicked
    // yet.
    ASSERT_EQ(sent.of<Packets::CGRewardTaskTypeContent>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskTypeContent>()[0].typeName, "5:1");
    EXPECT_EQ(dialog->typeName->string(), "Ring Vault");
    EXPECT_EQ(dialog->contentName->string(), "Raid the Vault");
    EXPECT_TRUE(dialog->publishBtn->isEnabled()) << "content state 1";
    EXPECT_TRUE(shown(dialog->followers[0]));
    EXPECT_FALSE(shown(dialog->followers[1])) << "a slot past the team stays hidden";

    // The same kind and subject again only moves the mark.
    UIRewardTaskReleaseBtn* twin = entry(dialog->types, 1);
    ASSERT_NE(twin, nullptr);
    logic->onClickButtonCallBack_UIRewardTaskReleaseBtn(twin->button, {});
    EXPECT_EQ(sent.of<Packets::CGRewardTaskTypeContent>().size(), 1u);
    EXPECT_TRUE(twin->selected->isVisible());
    // The mark is now on entry 1 while the selected index stays 0. Both entries read "5:1", so
    // either index names the same type.
    EXPECT_EQ(logic->selectedTypeIndex(), 0);

    UIRewardTaskReleaseBtn* locked = entry(dialog->contents, 1);
    // The types and the contents share this callback, which has to tell from the button which
    // table the entry belongs to.
    logic->onClickButtonCallBack_UIRewardTaskReleaseBtn(locked->button, {});
    EXPECT_FALSE(dialog->publishBtn->isEnabled()) << "content state 0";
    EXPECT_EQ(dialog->contentName->string(), "Wake the Minotaur");
    const std::size_t before = sent.frames.size();
    // Called directly, the handler sends the chosen content's id, 3, although the button is
    // disabled: the content's state governs the button alone.
    logic->onClickButtonCallBack_UIRewardTaskReleasePublishBtn(nullptr, {});
    ASSERT_EQ(sent.of<Packets::CGRewardTaskRelease>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskRelease>()[0].contentId, 3);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskRelease>()[0].teamId, 1);
    // The published page under the dialog is asked for again behind the request, so that it shows the new task.
    ASSERT_EQ(sent.frames.size(), before + 2);
    EXPECT_EQ(sent.frames[before].id, Packets::CGRewardTaskRelease::kId);
    EXPECT_EQ(sent.frames[before + 1].id, Packets::CGRewardTaskPublishList::kId);

    // Entry 2 is "5:2", a new subject, so this is the second request for contents. Reopening the
    // dialog below makes the third.
    UIRewardTaskReleaseBtn* grotto = entry(dialog->types, 2);
    logic->onClickButtonCallBack_UIRewardTaskReleaseBtn(grotto->button, {});
    ASSERT_EQ(sent.of<Packets::CGRewardTaskTypeContent>().size(), 2u);
    EXPECT_EQ(sent.of<Packets::CGRewardTaskTypeContent>()[1].typeName, "5:2");
    EXPECT_EQ(dialog->typeName->string(), "Charm Grotto");

    // Opened again, the first type is asked for again; with no types, nothing is published.
    logic->hideUIRewardTaskRelease();
    logic->showUIRewardTaskRelease();
    EXPECT_EQ(sent.of<Packets::CGRewardTaskTypeContent>().size(), 3u);
    model()->setRewardTaskTypes("");
    // The count stays at 1, the release sent earlier, so this press added none.
    logic->onClickButtonCallBack_UIRewardTaskReleasePublishBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGRewardTaskRelease>().size(), 1u);
}

TEST_F(RewardTaskTest, TheBattlesEndIsSignedAndOnlyANonNothingResultReopensThePages) {
    DataManager* data = DataManager::getInstance();
    data->setPublicKey("k3y");
    data->clearUIOpenActions();
    struct Case {
        int result;
        bool reopens;
    };
    // Result 2 queues no page, while 1 and 0 queue exactly one. The report itself goes out in all
    // three cases.
    for (const Case& c : std::vector<Case>{{2, false}, {1, true}, {0, true}}) {
        // Emptied for each case, so the size checked below is 0 or 1 for that case alone and does
        // not add up over the loop.
        data->clearUIOpenActions();
        const std::size_t before = sent.of<Packets::CGRewardTaskComplete>().size();
        Events::raise(Events::RewardTaskCompleteSend{.seconds = 42, .result = c.result});
        const auto reports = sent.of<Packets::CGRewardTaskComplete>();
        ASSERT_EQ(reports.size(), before + 1) << c.result;
        // The expected digest is the MD5 hex of getKeyStr for the same battle, result first and
        // seconds second. The two arguments must keep that order to match the report.
        EXPECT_EQ(reports.back().digest, UtilMd5::hex(data->getKeyStr(c.result, 42)));
        EXPECT_EQ(reports.back().secondsUsed, 42);
        EXPECT_EQ(reports.back().result, c.result);
        EXPECT_EQ(data->getUIOpenActions().size(), c.reopens ? 1u : 0u) << c.result;
        if (c.reopens) {
            // Reopening is left in a queue of actions: the entry is the request for the accepted
            // list.
            EXPECT_EQ(data->getUIOpenActions()[0], Events::CE_REWARD_TASK_ACCEPT_LIST_REQUEST);
        }
    }
    const std::size_t before = sent.frames.size();
    // Raised as a bare id, with no seconds or result. All frames are counted, so a packet of any
    // type would fail the check.
    Events::raise(Events::CE_REWARD_TASK_COMPLETE_SEND);
    EXPECT_EQ(sent.frames.size(), before) << "without its block nothing is signed";
}

// A task's row is whole in the cell of either list, a quarter of the list high, and Publish stands under the published
// list's frame, clear of its border.
TEST_F(RewardTaskTest, RowsFitTheirCellsAndPublishStandsUnderItsList) {
    list(2) = {task(11, 1, 300)};
    list(1) = {task(21, 1, 50)};
    openOn(UIRewardTaskLogic::kHall);
    // Turning from the hall to the published page makes both pages, so both tables can be measured
    // in the loop below. The frame run next comes before any measuring.
    logic->showUIItem(UIRewardTaskLogic::kPublished);
    frame();
    // Both corners are converted to the screen, so the box's size includes the scaling of the
    // node's parents.
    const auto box = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    UIRewardTaskPublish* published = logic->publishPage();
    ASSERT_NE(published, nullptr);
    for (CustomTableView* table : {logic->hallPage()->list.get(), published->list.get()}) {
        UIRewardTaskBar* bar = row(table, 0);
        ASSERT_NE(bar, nullptr);
        EXPECT_LE(bar->contentSize().height, table->contentSize().height * 0.25f) << table->name() << " cuts its row";
    }
    // The border belongs to the node two levels above the list, so a change in the layout's
    // nesting changes what is measured. From here on the name `frame` hides the fixture's frame(),
    // which therefore has to run earlier.
    const engine::Rect frame = box(published->list->parent()->parent());
    const engine::Rect publish = box(published->publishBtn);
    // Screen y grows upwards, so the button is under the list when its top edge is no higher than
    // the frame's bottom edge.
    EXPECT_LE(publish.maxY(), frame.minY()) << "Publish straddles the list's border";
    EXPECT_GE(publish.minY(), box(published).minY()) << "Publish leaves its page";
}

}  // namespace
