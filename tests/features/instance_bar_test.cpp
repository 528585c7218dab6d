/*
 * Drives the instance bar through the events and button handlers that a player's actions reach,
 * then checks what the bar shows and which packets leave. A test puts chapter progress into
 * DataManager, raises the show event, calls a handler directly and reads the recorded frames.
 * Progress and task ids go in before the bar is shown or refreshed, because the rows take their
 * state from them at that point. Server replies are played by raising the events they would lead
 * to. The rules for idle joins, rankings and discounts are static functions, so they are also
 * checked as plain tables of cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/task.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/features/prompt_probe.h"
#include "tests/ui/pack_fixture.h"

namespace {

class InstanceBarTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    // Stores one chapter's progress under its id, replacing an earlier entry, so a second call for
    // the same chapter changes its state mid-test. Normal and hard chapters go into the same map.
    // A chapter never entered here has no entry, which the bar shows as locked. The default of 3
    // free entries keeps battle and sweep from asking for payment; pass 0 to get the question.
    static void enter(int chapterId, int score, int canEnter, int free = 3) {
        auto* item = ChapterDataItem::create();
        item->setChapterId(chapterId);
        item->setScore(score);
        item->setIsCanEnter(canEnter);
        item->setFreeNum(free);
        item->setPrice(20);
        DataManager::getInstance()->getChapterData()->mainLine[chapterId] = item;
    }
    // Opens the bar the way the game does, through the event, with the four values in the slots
    // its handler reads. The handler runs inside the call, so logic->bar() can be checked on the
    // next line. A chapter of 0 asks for none in particular and selects the first row.
    static void showBar(int section, int difficulty, int plot, int chapter) {
        Events::EVENTPARAM param;
        param.i0 = section;
        param.i4 = difficulty;
        param.i8 = plot;
        param.i12 = chapter;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_SHOW, &param);
    }
    // Collects the row widgets from the cells the list is using now, skipping a cell that yields
    // no row. The tests index the result in row order, so shown[1] is the section's second
    // chapter. Call it again after a refresh instead of keeping the old pointers.
    std::vector<UIInstanceBarScrollView*> rows() const {
        std::vector<UIInstanceBarScrollView*> shown;
        for (const auto& cell : logic->bar()->list->usedCells()) {
            if (auto* row = rowOf<UIInstanceBarScrollView>(cell.get())) shown.push_back(row);
        }
        return shown;
    }

    // The first section's task ids, as its reply brings them: the tasks of its first two chapters are running.
    static void holdFirstSectionsTasks() {
        // A fatal assertion in a helper returns from the helper only, so callers wrap this in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well. The task ids are looked up by their
        // target, the chapter id as text, so no task id is written into the tests.
        DBManager* database = DBManager::getInstance();
        std::map<int, int> states;
        for (const int chapter : {600001, 600002}) {
            T_TASK task;
            task.target = std::to_string(chapter);
            database->queryTaskByTarget(task);
            ASSERT_GT(task.id, 0) << chapter;
            states[task.id] = 1;
        }
        DataManager::getInstance()->addSectionWithTaskids(1, states);
    }

    // Frames pile up over the whole test, and of<T>() picks out those of one packet type. Counts
    // are therefore running totals unless a test clears the frames or notes their number first.
    SentFrames sent;
};

// Covers the plain path from opening to joining. Chapter 600001 has three stars and 600002 has
// none, so asking for 600002 shows both kinds of row at once and proves that the selection follows
// the request and not the first row.
TEST_F(InstanceBarTest, ASectionOpensOnItsChapterAndTheBattleJoinsIt) {
    enter(600001, 3, 1);
    enter(600002, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 600002);
    frame();
    UIInstanceBar* bar = logic->bar();
    ASSERT_NE(bar, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(bar->unbound().empty()) << bar->unbound().front();
    ASSERT_EQ(logic->rows().size(), 5u);
    EXPECT_EQ(logic->instanceId(), 700002);
    EXPECT_EQ(bar->title->string(), "The Minotaur Bridge");
    EXPECT_EQ(bar->count->string(), "3");
    EXPECT_TRUE(bar->battleBtn->isEnabled());
    EXPECT_FALSE(bar->autoBtn->isEnabled()) << "a sweep needs three stars";

    std::vector<UIInstanceBarScrollView*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(shown[0]->unbound().empty()) << shown[0]->unbound().front();
    // Index 2 is the third star, lit because the chapter's score is 3.
    EXPECT_TRUE(shown[0]->stars[2]->isVisible());
    EXPECT_TRUE(shown[1]->select->isVisible());
    EXPECT_FALSE(shown[0]->select->isVisible());
    EXPECT_TRUE(shown[2]->enterLevelNode->isVisible()) << "no progress entry yet";

    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(bar->battleBtn, engine::ControlEvent::TouchUpInside);
    const auto joins = sent.of<Packets::CGChapterJoin>();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].chapterLine, 301);
    EXPECT_EQ(joins[0].chapterId, 600002);

    // The join's handler closes the bar.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_HIDE);
    EXPECT_EQ(logic->bar(), nullptr);
}

// Follows one selection through its changes: the default row, a picked row, then the other
// difficulty. The presses build on each other, so the packet counts and the selected chapter
// depend on the order of the steps.
TEST_F(InstanceBarTest, ARowPickAndTheDifficultyButtonsChooseWhatTheBattleJoins) {
    enter(600001, 1, 1);
    enter(600011, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    ASSERT_NE(logic->bar(), nullptr);
    EXPECT_EQ(logic->instanceId(), 700001) << "no chapter asked for: the first row";
    std::vector<UIInstanceBarScrollView*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    // Rows follow the section's chapter list and not consecutive ids: the third row, at index 2,
    // is chapter 600011 with instance 700011. The pick alone sends nothing; it changes what the
    // next battle press joins.
    logic->onClickButtonCallBack_UIInstanceBarScrollViewBtn(shown[2]->button, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->instanceId(), 700011);
    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(logic->bar()->battleBtn, engine::ControlEvent::TouchUpInside);
    ASSERT_EQ(sent.of<Packets::CGChapterJoin>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGChapterJoin>()[0].chapterId, 600011);
    // A level-up told with no victory on screen waits for the next one; a join from the bar forgets it.
    Events::EVENTPARAM risen;
    risen.i0 = 10002;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_VICTORY_FOLLOWER_UPGRADE, &risen);
    ASSERT_EQ(logic->levelUpHeroIds(), std::vector<int>{10002});
    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(logic->bar()->battleBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(sent.of<Packets::CGChapterJoin>().size(), 2u);
    EXPECT_TRUE(logic->levelUpHeroIds().empty());
    // Raised again because the join has already emptied the list. Without a waiting level-up, the
    // check after the sweep would pass with nothing to forget.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_VICTORY_FOLLOWER_UPGRADE, &risen);
    logic->sendInstanceSweep();
    EXPECT_EQ(sent.of<Packets::CGInstanceSweep>().size(), 1u);
    EXPECT_TRUE(logic->levelUpHeroIds().empty()) << "nor does a sweep keep them";

    // Switching difficulty replaces the rows, so the selection moves to the hard list's first
    // chapter, 600014. The button of the difficulty in use is disabled and the other stays open.
    // No progress was entered for 600014, which is why the battle button goes dark.
    logic->onClickButtonCallBack_UIInstanceBarHardBtn(logic->bar()->hardBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->difficulty(), UIInstanceLogic::kHard);
    EXPECT_FALSE(logic->bar()->hardBtn->isEnabled());
    EXPECT_TRUE(logic->bar()->normalBtn->isEnabled());
    EXPECT_EQ(logic->rows().front().chapterId, 600014);
    EXPECT_FALSE(logic->bar()->battleBtn->isEnabled()) << "a chapter without progress cannot be entered";
}

// A chapter not won yet shows its first-clear task's reward in place of its stars, once the section's task ids are in.
TEST_F(InstanceBarTest, UnwonChaptersOfTheSectionsTasksShowTheirFirstClearReward) {
    // Must come before the bar is shown, since the rows decide between stars and reward as they
    // are filled. Only the tasks of 600001 and 600002 are held: the first is won and keeps its
    // stars, the second shows its reward, and the third row has no held task.
    ASSERT_NO_FATAL_FAILURE(holdFirstSectionsTasks());
    enter(600001, 3, 1);
    enter(600002, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    const std::vector<UIInstanceBarScrollView*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_FALSE(shown[0]->taskRewardNode->isVisible()) << "won already";
    EXPECT_TRUE(shown[0]->starBacks[0]->isVisible());
    EXPECT_TRUE(shown[1]->taskRewardNode->isVisible());
    EXPECT_TRUE(shown[1]->taskRewards[0]->isVisible());
    EXPECT_FALSE(shown[1]->starBacks[0]->isVisible());
    EXPECT_FALSE(shown[2]->taskRewardNode->isVisible()) << "its task is not among the section's";

    // A section without task ids shows none.
    DataManager::getInstance()->sectionTaskIds.clear();
    // Clearing the ids does not touch rows already filled; the refresh makes them read the ids
    // again. The rows are then fetched afresh for the check.
    logic->refreshUIInstanceBarLeft(0);
    for (UIInstanceBarScrollView* row : rows()) EXPECT_FALSE(row->taskRewardNode->isVisible());
}

// A chapter whose free entries are spent is paid for: battle and sweep ask first, and only OK sends.
TEST_F(InstanceBarTest, APaidEntryAsksBeforeItsBattleOrSweepAndCancelSendsNothing) {
    // The last argument leaves no free entry, which makes the bar show its price tip and ask
    // before spending.
    enter(600001, 3, 1, 0);
    showBar(1, UIInstanceLogic::kNormal, 301, 600001);
    UIInstanceBar* bar = logic->bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->payInTip->isVisible());
    UIInstanceLogic& bars = *logic;
    // Both buttons must obey the same rule, so they run through the same steps: press and cancel,
    // then press and confirm. Over the loop that makes four questions but two sends, one join and
    // one sweep.
    const std::function<void()> presses[] = {
        [&] { bars.onClickButtonCallBack_UIInstanceBarBattleBtn(nullptr, engine::ControlEvent::TouchUpInside); },
        [&] { bars.onClickButtonCallBack_UIInstanceBarAutoBtn(nullptr, engine::ControlEvent::TouchUpInside); },
    };
    for (const auto& press : presses) {
        // Taken anew for each button, because the sweep's turn starts with the join's frame
        // already recorded.
        const std::size_t before = sent.frames.size();
        press();
        ASSERT_NE(UITips2::shown(), nullptr);
        EXPECT_EQ(sent.frames.size(), before);
        UITips2::shown()->onClickButtonCallBack_UITips2CancelBtn(nullptr, engine::ControlEvent::TouchUpInside);
        // A frame runs before the count is compared, so a send put off to the next frame would be
        // noticed too.
        frame();
        EXPECT_EQ(sent.frames.size(), before);
        press();
        ASSERT_NE(UITips2::shown(), nullptr);
        UITips2::shown()->onClickButtonCallBack_UITips2ConfirmBtn(nullptr, engine::ControlEvent::TouchUpInside);
        frame();
    }
    ASSERT_EQ(sent.of<Packets::CGChapterJoin>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGChapterJoin>()[0].chapterId, 600001);
    ASSERT_EQ(sent.of<Packets::CGInstanceSweep>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGInstanceSweep>()[0].id, 600001);
    // Until its result arrives, a sweep is not taken as done: a refused one leaves the bar following the progress.
    EXPECT_FALSE(logic->sweepResultShown());
    // Stands in for the server's answer to the sweep. Sending the packet leaves sweepResultShown()
    // false; the result event with its sweep flag set turns it true.
    Events::raise(Events::InstanceResultShow{.kind = 0, .sweep = true});
    EXPECT_TRUE(logic->sweepResultShown());

    // With free entries left nothing is asked.
    enter(600001, 3, 1, 2);
    // The new entry changes only the stored data. The open bar still shows the price tip until it
    // is refreshed.
    logic->refreshUIInstanceBar();
    EXPECT_FALSE(bar->payInTip->isVisible());
    logic->onClickButtonCallBack_UIInstanceBarBattleBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(UITips2::shown(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGChapterJoin>().size(), 2u);
}

// A return to town that asked for the bar brings it back once, and the tutorial's step presses its battle.
TEST_F(InstanceBarTest, TheBarComesBackOnceWhenAskedAndTheGuidePressesItsBattle) {
    // Both events are raised too early on purpose: the guide's press needs an open bar, and the
    // restore needs the request flag. Each must do nothing.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUIDE_INSTANCE_BATTLE);
    EXPECT_TRUE(sent.frames.empty()) << "no bar, no battle";
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_RESTORE);
    EXPECT_EQ(logic->bar(), nullptr) << "nothing asked for it";

    enter(600002, 0, 1);
    DataManager* data = DataManager::getInstance();
    // The flag asks for the bar, and the four values after it say where to open it: the same
    // section, difficulty, plot and chapter that showBar() passes by event. Restoring clears the
    // flag, so a later return to town does not open the bar again.
    data->setShowUIInstanceBar(true);
    data->setsectionId(1);
    data->setdifficulty(UIInstanceLogic::kNormal);
    data->setplotId(301);
    data->setchapterId(600002);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_BAR_RESTORE);
    ASSERT_NE(logic->bar(), nullptr);
    EXPECT_EQ(logic->instanceId(), 700002);
    EXPECT_FALSE(data->getShowUIInstanceBar());

    Events::EventInterface::ExecuteCallbackEvent(Events::CE_GUIDE_INSTANCE_BATTLE);
    ASSERT_EQ(sent.of<Packets::CGChapterJoin>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGChapterJoin>()[0].chapterId, 600002);
}

// Records the tutorial steps shown.
class GuideProbe : public engine::Object {
public:
    std::vector<int> shown;  // guide types
    // Keeps the guide type from the event's first slot. An event raised without a parameter is
    // left out of the list, so an empty list means that no step with a type was shown.
    Events::EVENT_EXE onShow(Events::EventInfo& info) {
        if (info.param) shown.push_back(info.param->i0);
        return Events::EVENT_EXE_DONE;
    }
};

// After the step before it, the tutorial points at the bar half a second after it opens; a bar closed by then does not.
TEST_F(InstanceBarTest, TheTutorialsStepOnTheBarFollowsItOnceAndNotAClosedOne) {
    // The probe is registered by plain pointer, so the reference must outlive the registration and
    // the last line takes it out again. The checks in between are EXPECTs, which do not return
    // early, so that removal is reached.
    engine::Ref<GuideProbe> probe = engine::create<GuideProbe>();
    Events::EventInterface::PushCallbackEvent(Events::CE_GUIDE_SHOW, probe.get(), &GuideProbe::onShow);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    // The cast drops the fraction of a frame, so the time run can fall just short of 0.6 seconds.
    // With frames shorter than 0.1 seconds it still passes the half second after which the step
    // would appear.
    frame(int(0.6f / kFrame));
    EXPECT_TRUE(probe->shown.empty()) << "the step before it is not done";

    // Marks step 10 as done, which is what step 11 waits for. The bar is then closed before any
    // frame has run, so the pending step finds no bar and stays silent.
    DataManager::getInstance()->setGuideState(10, true);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    logic->hideUIInstanceBar();
    frame(int(0.6f / kFrame));
    EXPECT_TRUE(probe->shown.empty());

    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    // Runs about three times the delay, so the exact list with a single 11 shows both that the
    // step appears and that it does not repeat while the bar stays open.
    frame(int(1.6f / kFrame));
    EXPECT_EQ(probe->shown, (std::vector<int>{11}));
    Events::EventInterface::DelCallbackEventByObject(probe.get());
}

// Walks from section 1 to section 2 in three stages: refused for low power, allowed and asking the
// server, then opened by the reply. The arrows follow the open range, so with two sections open
// the first offers only Next and the last only Previous.
TEST_F(InstanceBarTest, TheNextSectionAsksForItsTaskIdsOnceAndIsRefusedBelowItsPower) {
    DataManager::getInstance()->getChapterData()->setOpenMaxSectionId(2);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    ASSERT_NE(logic->bar(), nullptr);
    EXPECT_TRUE(logic->bar()->nextBtn->isVisible());
    EXPECT_FALSE(logic->bar()->previousBtn->isVisible());

    DataManager::getInstance()->getPlayerData(true)->setMaxHistoryZhandouli(100);
    // The listener is in place just for this one press and is removed before the assertions, so a
    // failed check cannot leave it registered.
    const engine::Ref<PromptProbe> prompts = engine::makeRef<PromptProbe>();
    Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, prompts.get(), &PromptProbe::onEvent);
    logic->onClickButtonCallBack_UIInstanceBarNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    Events::EventInterface::DelCallbackEventByObject(prompts.get());
    EXPECT_TRUE(sent.frames.empty()) << "section 2 asks for 500 power";
    EXPECT_EQ(prompts->texts, std::vector<std::string>{"Your power is too low for the next part."});
    EXPECT_EQ(prompts->kinds, std::vector<int>{5});

    // Exactly the required 500 is enough; the limit is inclusive, while 100 was refused with a
    // prompt and no packet.
    DataManager::getInstance()->getPlayerData(true)->setMaxHistoryZhandouli(500);
    logic->onClickButtonCallBack_UIInstanceBarNextBtn(nullptr, engine::ControlEvent::TouchUpInside);
    const auto asked = sent.of<Packets::CGChaptersTaskReward>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].sectionId, 2);
    EXPECT_EQ(asked[0].taskIds.size(), 5u);
    EXPECT_EQ(DataManager::getInstance()->getdealType(), 2);

    // The reply raises 136, which opens the bar on the section's first chapter.
    Events::EVENTPARAM param;
    param.i0 = 2;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_SECTION_SHOW, &param);
    EXPECT_EQ(logic->sectionId(), 2);
    EXPECT_EQ(logic->instanceId(), 700003);
    EXPECT_TRUE(logic->bar()->previousBtn->isVisible());
    EXPECT_FALSE(logic->bar()->nextBtn->isVisible()) << "section 2 is the last one open";
}

// The battle button runs a normal chapter of a type other than 2 as an idle battle; hard chapters, chapters of type 2
// and the joins a result's Next makes are fought.
TEST_F(InstanceBarTest, TheBattleRunsOnlyANormalChapterOfAnotherTypeIdle) {
    // Each case opens a bar of its own and expects one kind of packet and none of the other. Both
    // 600032 and 600031 are normal chapters of the same plot, so their differing results come from
    // the chapter type; 600037 is fought because it is hard.
    struct Case {
        int section, difficulty, plot, chapter;
        bool idle;
    };
    for (const Case& c : {Case{3, UIInstanceLogic::kNormal, 302, 600032, true},
                          Case{3, UIInstanceLogic::kNormal, 302, 600031, false},
                          Case{3, UIInstanceLogic::kHard, 302, 600037, false}}) {
        enter(c.chapter, 0, 1);
        showBar(c.section, c.difficulty, c.plot, c.chapter);
        ASSERT_NE(logic->bar(), nullptr) << c.chapter;
        // Emptied for each case, so the counts of 1 and 0 below belong to this press alone.
        sent.frames.clear();
        logic->onClickButtonCallBack_UIInstanceBarBattleBtn(logic->bar()->battleBtn, engine::ControlEvent::TouchUpInside);
        const auto idle = sent.of<Packets::CGChapterGuaJi>();
        const auto fought = sent.of<Packets::CGChapterJoin>();
        ASSERT_EQ(idle.size(), c.idle ? 1u : 0u) << c.chapter;
        ASSERT_EQ(fought.size(), c.idle ? 0u : 1u) << c.chapter;
        // Only the chosen branch is evaluated, and the two assertions above guarantee that its
        // list holds one packet.
        EXPECT_EQ(c.idle ? idle[0].chapterId : fought[0].chapterId, c.chapter);
        logic->hideUIInstanceBar();
    }
    // The first chapter is fought in this pack, so its bar offers the fastest clears like every other.
    enter(600001, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 600001);
    ASSERT_NE(logic->bar(), nullptr);
    EXPECT_TRUE(logic->bar()->rankingBtn->isVisible());
    logic->hideUIInstanceBar();
    // The ranking is withheld only when three things meet: chapter 600001, normal difficulty and a
    // type that is not fought. Changing any one of them, as the other checks do in turn, brings it
    // back.
    for (const int type : {0, 1, 3}) {
        EXPECT_FALSE(UIInstanceLogic::ranksChapter(600001, UIInstanceLogic::kNormal, type)) << type;
        EXPECT_TRUE(UIInstanceLogic::ranksChapter(600001, UIInstanceLogic::kHard, type)) << type;
        EXPECT_TRUE(UIInstanceLogic::ranksChapter(600032, UIInstanceLogic::kNormal, type)) << type;
    }
    EXPECT_TRUE(UIInstanceLogic::ranksChapter(600001, UIInstanceLogic::kNormal, UIInstanceLogic::kFoughtChapter));

    // Checks the idle rule without a bar. The fourth row repeats the first with fromResult set and
    // turns from idle to fought, which isolates the effect of a join made from a result.
    struct Rule {
        int difficulty;
        bool fromResult;
        int type;
        bool idle;
    };
    for (const Rule& r : {Rule{UIInstanceLogic::kNormal, false, 1, true}, Rule{UIInstanceLogic::kNormal, false, 0, true},
                          Rule{UIInstanceLogic::kNormal, false, 2, false}, Rule{UIInstanceLogic::kNormal, true, 1, false},
                          Rule{UIInstanceLogic::kHard, false, 1, false}}) {
        EXPECT_EQ(UIInstanceLogic::joinsIdle(r.difficulty, r.fromResult, r.type), r.idle)
            << r.difficulty << " " << r.fromResult << " " << r.type;
    }
}

// The discount counts in sixths, so 6 is the full price. A cost of 10 at 5 gives 50 / 6 = 8.33: 8
// for an instance and 9 for a chapter. A cost of 7 at 3 gives 3.5, so 3 and 4. Exact results such
// as 6 at 6 must not be rounded up further.
TEST(InstanceCosts, InstancesTruncateAndChaptersRoundUp) {
    struct Case {
        int cost, discount;
        bool chapter;
        int expected;
    };
    // The last case guards the multiplication: 2000000000 x 6 is 12000000000, beyond a 32-bit int,
    // so the product needs a wider type even though the result fits.
    for (const Case& c : {Case{10, 5, false, 8}, Case{10, 5, true, 9}, Case{6, 6, true, 6}, Case{12, 6, false, 12},
                          Case{7, 3, true, 4}, Case{7, 3, false, 3}, Case{2000000000, 6, false, 2000000000}}) {
        EXPECT_EQ(UIInstanceLogic::discountedCost(c.cost, c.discount, c.chapter), c.expected)
            << c.cost << " x " << c.discount << "/6 " << (c.chapter ? "chapter" : "instance");
    }
}

}  // namespace

// Six slots share the reward list, each a sixth of its width and narrower than a slot: the slots are shrunk so that
// neighbours keep a gap and every slot stays inside the list.
TEST_F(InstanceBarTest, RewardSlotsKeepAGapBetweenThemInsideTheList) {
    // The first two chapters are won so that the third, the one whose rewards are measured, is
    // selected in a section with normal progress.
    enter(600001, 3, 1);
    enter(600002, 3, 1);
    enter(600011, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 600011);
    frame();
    ASSERT_NE(logic->bar(), nullptr);
    CustomTableView* list = logic->bar()->rewards;
    std::vector<engine::Rect> boxes;
    for (const auto& cell : list->usedCells()) {
        // Cells without a visible slot have nothing to measure, and front() needs at least one
        // child.
        if (!cell->isVisible() || cell->children().empty()) continue;
        engine::Node* slot = cell->children().front().get();
        // The bounding box is in the cell's space and already includes the slot's own scale.
        // Converting its two corners through the cell adds the scale of everything above, so the
        // boxes can be compared with the list's in world units.
        const engine::Rect local = slot->boundingBox();
        const engine::Vec2 low = cell->convertToWorldSpace(local.origin);
        const engine::Vec2 high = cell->convertToWorldSpace({local.maxX(), local.maxY()});
        boxes.emplace_back(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    ASSERT_GE(boxes.size(), 2u) << "the shrine gives two goods";
    // The gap check compares each box with the one before it, which means neighbours only when the
    // boxes run from left to right; the order of the used cells is not relied on.
    std::sort(boxes.begin(), boxes.end(),
              [](const engine::Rect& a, const engine::Rect& b) { return a.minX() < b.minX(); });
    const engine::Vec2 viewLow = list->convertToWorldSpace({0, 0});
    // Uses the view size, the window the player sees, and not the size of the scrolled content.
    const engine::Vec2 viewHigh = list->convertToWorldSpace({list->viewSize().width, list->viewSize().height});
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].minY(), viewLow.y);
        EXPECT_LE(boxes[i].maxY(), viewHigh.y);
        EXPECT_GE(boxes[i].minX(), viewLow.x);
        // The first slot has no left neighbour, and i - 1 would wrap around at 0 because the index
        // is unsigned.
        if (i > 0) {
            EXPECT_GE(boxes[i].minX() - boxes[i - 1].maxX(), 6.0f) << "slots " << i - 1 << " and " << i;
        }
    }
}

// A locked row of the first section, as the first start shows it: its padlock stands inside the row's border and right
// of the stamina cost, and the first-clear reward keeps clear of the longest name.
TEST_F(InstanceBarTest, ALockedRowKeepsItsLockInsideItsBorderAndItsNameClearOfTheFirstClearReward) {
    ASSERT_NO_FATAL_FAILURE(holdFirstSectionsTasks());
    // Only the first chapter gets progress, so the second row is locked, while its held task still
    // makes it show a reward. That puts padlock, cost, name and reward in one row, the tightest
    // case for the layout.
    enter(600001, 0, 1);
    showBar(1, UIInstanceLogic::kNormal, 301, 0);
    frame();
    const std::vector<UIInstanceBarScrollView*> shown = rows();
    ASSERT_GE(shown.size(), 2u);
    UIInstanceBarScrollView* row = shown[1];
    ASSERT_TRUE(row->enterLevelNode->isVisible()) << "the second chapter is locked";
    ASSERT_TRUE(row->taskRewardNode->isVisible());
    EXPECT_EQ(row->name->string(), "The Minotaur Bridge");
    // Measures a node from its own corners, (0, 0) to its content size, so its own scale is
    // applied by the conversion along with its parents'. It needs no bounding box and works for
    // the row and its parts alike.
    const auto worldBox = [](const engine::Node& node) {
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    const engine::Rect whole = worldBox(*row), lock = worldBox(*row->enterLevelNode);
    const engine::Rect cost = worldBox(*row->spCount), name = worldBox(*row->name);
    const engine::Rect reward = worldBox(*row->taskRewards[0]);
    // The row's frame stands 8 in from its sides and 3 from its top, inside a border 8 wide, at the row's scale.
    const float scale = whole.size.width / row->contentSize().width;
    // The 16 is the 8 the frame stands in plus the 8 of its border; the 11 below is 3 plus 8. Both
    // are in the row's own units, hence the scale: at 0.5 the lock would have to end 8 world units
    // before the row's edge.
    EXPECT_LE(lock.maxX(), whole.maxX() - 16 * scale) << "the lock inside the row's right border";
    EXPECT_LE(lock.maxY(), whole.maxY() - 11 * scale) << "the lock under the row's top border";
    // The 2 here and the 8 below are plain world distances, not multiplied by the row's scale, so
    // they stay the same if the row is resized.
    EXPECT_GE(lock.minX(), cost.maxX() + 2) << "the lock clear of the stamina cost";
    EXPECT_GE(reward.minX(), name.maxX() + 8) << "the first-clear reward clear of the name";
}
