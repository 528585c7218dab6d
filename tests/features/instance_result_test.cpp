/*
 * Checks the screens that follow a battle: victory, defeat and their arena forms. A test prepares
 * the shared DataManager, raises a result event, reads the nodes of the screen the logic then
 * holds, and presses buttons by calling their callbacks. What comes out is caught by counters
 * registered for events and by a record of the packets sent. The current instance, the open
 * chapter, the line-up and the guide steps are read from the data model, so they must be set
 * before the event or press that uses them. A screen is fetched from the logic anew after an
 * earlier one was closed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/core/events/event_system.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/protocol/chapter.h"
#include "game/ui/screen/tips.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"
#include "tests/features/reward_line.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Serves for any event. An event without a parameter block raises the count but adds nothing to
// firsts, so the two can differ.
class Counter : public engine::Object {
public:
    int count = 0;
    std::vector<int> firsts;  // the first integer of each block raised
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        ++count;
        if (info.param) firsts.push_back(info.param->i0);
        return Events::EVENT_EXE_DONE;
    }
};

class InstanceResultTest : public InstanceFeatureTest<UIInstanceLogic> {
public:
    void SetUp() override {
        InstanceFeatureTest::SetUp();
        // The base's fatal assertion ends just its own SetUp; without this check the counters
        // would be registered on a fixture that failed to load.
        if (HasFatalFailure()) return;
        home = engine::create<Counter>();
        recharge = engine::create<Counter>();
        Events::EventInterface::PushCallbackEvent(Events::CE_GO_HOME, home.get(), &Counter::onEvent);
        Events::EventInterface::PushCallbackEvent(Events::CE_ENERGY_RECHARGE_DATA_REQUEST, recharge.get(),
                                                  &Counter::onEvent);
        DataManager* data = DataManager::getInstance();
        data->setSceneType(2);
        // Enough energy for the next chapter's cost, so a test that wants a shortage has to lower
        // it.
        data->getPlayerData(true)->setNowSp(60);
    }
    void TearDown() override {
        // Removal goes by object and the counters are two objects, so each needs its own call.
        Events::EventInterface::DelCallbackEventByObject(home.get());
        Events::EventInterface::DelCallbackEventByObject(recharge.get());
        InstanceFeatureTest::TearDown();
    }

    // A chapter victory of the instance the data model holds as current.
    static void win(int instanceId, int stars, int time, int best) {
        // The event does not carry the instance, so the id has to be in the data model before the
        // event is raised.
        DataManager::getInstance()->setInstanceId(instanceId);
        engine::Ref<InstanceResultData> result = InstanceResultData::create();
        result->setStar(stars);
        result->setTime(time);
        result->setMinTime(best);
        // Ids and counts pair up by index: two of 330001 and five of 320002. The gold on the
        // screen is no part of this data; it follows the instance won.
        result->rewardIds = {330001, 320002};
        result->rewardCounts = {2, 5};
        Events::EVENTPARAM param;
        // 1 is a victory and 0 a defeat, which comes without a result object.
        param.i0 = 1;
        // The block gets a plain pointer, and the local Ref keeps the result alive until the event
        // has been handled.
        param.obj184 = result.get();
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_RESULT_SHOW, &param);
    }

    engine::Ref<Counter> home, recharge;
    // Records what is sent during a test, so that a test can also prove that nothing was.
    SentFrames sent;
};

TEST_F(InstanceResultTest, AVictoryShowsItsStarsTimesAndRewardsAndNextJoinsTheFollowingChapter) {
    DataManager::getInstance()->getChapterData()->setOpenChapterId(600012);  // moved on by the first clear
    Events::EVENTPARAM joined;
    joined.i0 = 700011;
    // Tells the logic which instance is being played, as happens when a chapter is joined before
    // its battle.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
    win(700011, 2, 65, 58);
    UIInstanceVictoryNew* screen = logic->victory();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->unbound().empty()) << screen->unbound().front();
    // The stars are indexed from 0, so two stars light 0 and 1 and leave 2 hidden.
    EXPECT_TRUE(screen->stars[1]->isVisible());
    EXPECT_FALSE(screen->stars[2]->isVisible());
    // 65 seconds are one minute and 5 seconds, and both parts are padded to two digits.
    EXPECT_EQ(screen->nowTime->string(), "01:05");
    EXPECT_EQ(screen->bestTime->string(), "00:58");
    EXPECT_TRUE(screen->icons[1]->isVisible());
    EXPECT_EQ(screen->icons[1]->getID(), 320002);
    EXPECT_FALSE(screen->icons[2]->isVisible());
    // Two icons centred 100 and 0 points left of the middle of their row, a width apart.
    const float middle = screen->icons[0]->parent()->contentSize().width / 2;
    for (int i = 0; i < 2; ++i) {
        const UIItemClick* icon = screen->icons[std::size_t(i)];
        // A node's position is that of its anchor. Taking off the anchor's offset gives the left
        // edge, and half the width more gives the centre: at position 100 with an offset of 0 and
        // a width of 80 the centre is 140.
        const float centre = icon->position().x - icon->anchorPointInPoints().x + icon->contentSize().width / 2;
        EXPECT_FLOAT_EQ(centre, middle - 100 + 100.f * float(i)) << i;
    }
    EXPECT_EQ(screen->gold->string(), "600") << "the reward of the instance won";
    EXPECT_TRUE(screen->nextBtn->isVisible());
    // The following chapter is offered because it was set as open above. With 600011 still open,
    // the same victory offers none, as the next test shows.
    EXPECT_EQ(logic->nextChapterId(), 600012);

    // One point below the cost tests the edge: Next then asks for a recharge, sends no packet and
    // leaves the victory open for another press.
    DataManager::getInstance()->getPlayerData(true)->setNowSp(logic->nextSpCost() - 1);
    logic->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(screen->nextBtn, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(recharge->count, 1);
    EXPECT_TRUE(sent.frames.empty());

    DataManager::getInstance()->getPlayerData(true)->setNowSp(60);
    // With enough energy the same button sends one join and closes the screen.
    logic->onClickButtonCallBack_UIInstanceVictoryNewNextBtn(screen->nextBtn, engine::ControlEvent::TouchUpInside);
    const auto joins = sent.of<Packets::CGChapterJoin>();
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].chapterLine, 301);
    EXPECT_EQ(joins[0].chapterId, 600012);
    EXPECT_EQ(logic->victory(), nullptr);

    // The next victory is the joined chapter's, with its own rewards.
    joined.i0 = 700012;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
    win(700012, 3, 40, 40);
    ASSERT_NE(logic->victory(), nullptr);
    EXPECT_EQ(logic->instanceId(), 700012);
    EXPECT_EQ(logic->victory()->gold->string(), "700");
    // Back raises the way home itself, so the count goes up without another press.
    logic->onClickButtonCallBack_UIInstanceVictoryNewBackBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(home->count, 1);
    EXPECT_EQ(logic->victory(), nullptr);
}

TEST_F(InstanceResultTest, NoNextAfterTheFirstChapterOrTheOpenOneOrTheLastOfALine) {
    // The middle pair differs from the victory test above in its open chapter, 600011 in place of
    // 600012, and that alone takes the Next button away.
    const std::pair<int, int> cases[] = {{700001, 0}, {700011, 600011}, {700022, 0}};
    for (auto [instance, open] : cases) {
        DataManager::getInstance()->getChapterData()->setOpenChapterId(open);
        win(instance, 3, 30, 30);
        ASSERT_NE(logic->victory(), nullptr);
        EXPECT_FALSE(logic->victory()->nextBtn->isVisible()) << instance;
        EXPECT_EQ(logic->nextChapterId(), 0) << instance;
        // Closing the screen makes sure that the victory found in the next round is a new one.
        logic->hideUIInstanceVictory();
    }
}

// The figures of the reward line keep clear of the marks beside them whatever their length.
TEST_F(InstanceResultTest, TheRewardLinesFiguresKeepClearOfTheirMarksAtAnyLength) {
    win(700011, 3, 30, 30);
    frame(60);  // the window's opening zoom is over
    UIInstanceVictoryNew* screen = logic->victory();
    ASSERT_NE(screen, nullptr);
    // The gold figure stands between two marks and the experience figure has one beside it, hence
    // the null. The lambda lets the helper run frames of this fixture.
    expectFiguresClearOfTheirMarks(
        {{screen->gold, screen->goldIcon, screen->expIcon}, {screen->exp, screen->expIcon, nullptr}},
        [this] { frame(); });
}

TEST_F(InstanceResultTest, ADefeatGoesHomeAndOpensTheTipAsked) {
    Events::EVENTPARAM param;
    param.i0 = 0;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_RESULT_SHOW, &param);
    ASSERT_NE(logic->lose(), nullptr);
    EXPECT_TRUE(logic->lose()->unbound().empty()) << logic->lose()->unbound().front();
    // A tip button also closes the defeat and goes home, so one press accounts for both checks
    // below.
    logic->onClickButtonCallBack_UIInstanceLoseTips2Btn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->lose(), nullptr);
    EXPECT_EQ(home->count, 1);
}

// Three heroes in the main line-up, and counters of the guide's and the statistics' events.
class ResultTeamTest : public InstanceResultTest {
public:
    void SetUp() override {
        InstanceResultTest::SetUp();
        DataManager* data = DataManager::getInstance();
        for (int n = 0; n < 3; ++n) {
            engine::Ref<FollowerData> hero(FollowerData::create());
            // One number serves as follower, character and avatar id, so a figure's tag can be
            // checked by its place: 10001 + n.
            hero->setFollowerId(10001 + n);
            hero->setCharacterSetupId(10001 + n);
            hero->setAvatar(10001 + n);
            data->addFollowerData(hero);
            // Adding the hero to the data model is not enough; the result screens show those
            // placed in the line-up, in this order.
            data->getRankData(-1)->addFollower(hero);
        }
        for (auto id : {Events::CE_GUIDE_STATE_SEND, Events::CE_STAT_TRACK_EVENT, Events::CE_STAT_STEP}) {
            // One counter per event keeps their numbers apart, so a guide step cannot be mistaken
            // for a statistics entry.
            counters[id] = engine::makeRef<Counter>();
            Events::EventInterface::PushCallbackEvent(id, counters[id].get(), &Counter::onEvent);
        }
    }
    void TearDown() override {
        for (auto& [id, counter] : counters) Events::EventInterface::DelCallbackEventByObject(counter.get());
        InstanceResultTest::TearDown();
    }
    // Fills the integer slots in order, so {1, 5, 3, 7, 100} sets i0 to 1, i4 to 5, i8 to 3, i12
    // to 7 and i16 to 100. It takes at most five values, the number of slots in the table.
    static void raise(Events::CallbackEventID id, std::initializer_list<int> values) {
        Events::EVENTPARAM param;
        int* slots[] = {&param.i0, &param.i4, &param.i8, &param.i12, &param.i16};
        int at = 0;
        for (int value : values) *slots[at++] = value;
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    // The mark is a child found by its tag. A figure may have none, or have one that is hidden,
    // and both count as unmarked.
    static bool marked(const engine::Sprite* figure) {
        const engine::Node* mark = figure->childByTag(999);
        return mark && mark->isVisible();
    }
    std::map<Events::CallbackEventID, engine::Ref<Counter>> counters;
};

TEST_F(ResultTeamTest, TheLineUpCheersAcrossTheVictoryAndHeroesThatRoseAreMarked) {
    // No victory is open yet, so the logic has to remember the hero until the screen is built.
    raise(Events::CE_VICTORY_FOLLOWER_UPGRADE, {10002});  // reported during the battle
    win(700001, 3, 30, 30);
    UIInstanceVictoryNew* screen = logic->victory();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->desc->string(), Language::GetText(910241));
    EXPECT_EQ(screen->bestCaption->string(), Language::GetText(910245));
    const engine::Sprite* first = screen->avatars[0];
    const float middle = first->parent()->contentSize().width / 2;
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* figure = screen->avatars[std::size_t(i)];
        ASSERT_TRUE(figure->isVisible()) << i;
        EXPECT_EQ(figure->tag(), 10001 + i);
        // For three figures the first stands one step left of the middle, giving middle - 80,
        // middle and middle + 80.
        EXPECT_FLOAT_EQ(figure->position().x, middle - 80 + 80.f * float(i)) << "three figures centred, 80 apart";
        EXPECT_EQ(marked(figure), i == 1) << i;
    }
    EXPECT_FALSE(screen->avatars[3]->isVisible());
    frame(10);
    EXPECT_GT(first->position().y, 0) << "the figures hop";
    // With every hero marked, the marks stand apart, and even at the top of a hop under the lowest reward.
    raise(Events::CE_VICTORY_FOLLOWER_UPGRADE, {10001});
    raise(Events::CE_VICTORY_FOLLOWER_UPGRADE, {10003});
    // Marks and reward icons have different parents, so their boxes can be compared only in world
    // space. Converting two opposite corners also takes in the scale of the nodes above them.
    const auto worldBox = [](const engine::Node* node) {
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low, engine::Size(high.x - low.x, high.y - low.y));
    };
    std::vector<engine::Rect> marks;
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* figure = screen->avatars[std::size_t(i)];
        ASSERT_TRUE(marked(figure)) << i;
        engine::Rect box = worldBox(figure->childByTag(999));
        // The hop peaks 50 points up and each figure is somewhere on its way. One now at 30 has
        // its mark lifted by the remaining 20, so the result does not depend on the frame reached.
        box.origin.y += 50 - figure->position().y;  // where the hop's top takes it
        marks.push_back(box);
    }
    EXPECT_FALSE(marks[0].intersects(marks[1]) || marks[1].intersects(marks[2])) << "marks of neighbours apart";
    ASSERT_TRUE(screen->icons[0]->isVisible());
    // The y axis points up, so the mark's upper edge must lie below the icon's lower one.
    EXPECT_LT(marks[1].maxY(), worldBox(screen->icons[0]).minY()) << "a mark stays under the rewards";

    // A level-up told while the victory shows marks its hero at once; the next victory forgets both.
    raise(Events::CE_VICTORY_FOLLOWER_UPGRADE, {10003});
    EXPECT_TRUE(marked(screen->avatars[2]));
    logic->hideUIInstanceVictory();
    win(700001, 3, 30, 30);
    ASSERT_NE(logic->victory(), nullptr);
    for (const auto& figure : logic->victory()->avatars) EXPECT_FALSE(figure->childByTag(999) && marked(figure));

    // The defeat shows the same line-up, turned away and still.
    logic->hideUIInstanceVictory();
    // A lone 0 stands for a defeat; the line-up comes from the data model and needs nothing in the
    // event.
    raise(Events::CE_INSTANCE_RESULT_SHOW, {0});
    ASSERT_NE(logic->lose(), nullptr);
    EXPECT_TRUE(logic->lose()->avatars[2]->isVisible());
    EXPECT_FALSE(logic->lose()->avatars[3]->isVisible());
    EXPECT_EQ(logic->lose()->tip->string(), Language::GetText(910237));
}

TEST_F(ResultTeamTest, ArenaResultsShowThePointsAndADefeatTurnsToTheTipsFirst) {
    struct Case {
        // Named after their place among the values raised: b goes to i4, c to i8 and e to i16. The
        // figure expected is e less b and c: 100 - 5 - 3 = 92 and 40 - 10 - 0 = 30.
        int b, c, e;
        const char* gained;
        // Whether the count is shown: c = 3 shows it and c = 0 hides it.
        bool streak;
    };
    for (const Case& c : {Case{5, 3, 100, "92", true}, Case{10, 0, 40, "30", false}}) {
        raise(Events::CE_ARENA_BATTLE_END, {1, c.b, c.c, 7, c.e});
        UIInstanceVictoryNew* screen = logic->victory();
        ASSERT_NE(screen, nullptr);
        // The arena uses the same victory screen as a chapter but swaps the parts: rewards, times
        // and Next make way for the points.
        EXPECT_TRUE(screen->arenaNode->isVisible());
        EXPECT_FALSE(screen->normalNode->isVisible());
        EXPECT_FALSE(screen->timeNode->isVisible());
        EXPECT_FALSE(screen->nextBtn->isVisible());
        EXPECT_EQ(screen->arenaGained->string(), c.gained);
        EXPECT_EQ(screen->arenaTotal->string(), fmt::format("{}", c.e));
        EXPECT_EQ(screen->arenaCount->isVisible(), c.streak);
        if (c.streak) {
            EXPECT_EQ(screen->arenaCount->string(), Language::GetText(900543, "%d", c.c));
        }
        EXPECT_EQ(screen->arenaItem->getID(), 1001);
        EXPECT_TRUE(screen->avatars[0]->isVisible());
        // Closes the screen, so the second case cannot pass on what the first one left.
        logic->onClickButtonCallBack_UIInstanceVictoryNewBtn(nullptr, {});
        EXPECT_EQ(logic->victory(), nullptr);
    }

    // The first value 0 makes it a defeat. The points follow the same sum as in a victory: 120 - 6
    // - 0 = 114.
    raise(Events::CE_ARENA_BATTLE_END, {0, 6, 0, 0, 120});
    UIInstanceLoseNew* lose = logic->lose();
    ASSERT_NE(lose, nullptr);
    EXPECT_TRUE(lose->arenaNode->isVisible());
    EXPECT_FALSE(lose->btnNode->isVisible());
    EXPECT_EQ(lose->arenaPoints->string(), "114");
    EXPECT_EQ(lose->arenaTotal->string(), "120");
    // Taken as a starting point, because the victories closed above may already have gone home.
    const int homes = home->count;
    logic->onClickButtonCallBack_UIInstanceLoseNewBtn(nullptr, {});
    ASSERT_NE(logic->lose(), nullptr) << "the first press turns to the tips";
    EXPECT_TRUE(lose->btnNode->isVisible());
    EXPECT_FALSE(lose->arenaNode->isVisible());
    EXPECT_EQ(home->count, homes);
    // With the tips already showing, the same button now closes the defeat and goes home once.
    logic->onClickButtonCallBack_UIInstanceLoseNewBtn(nullptr, {});
    EXPECT_EQ(logic->lose(), nullptr);
    EXPECT_EQ(home->count, homes + 1);
}

TEST_F(ResultTeamTest, TheTutorialsVictoriesAndTheWayBackAreReportedOnce) {
    win(500005, 3, 30, 30);
    // Comparing the whole list checks the number of reports as well as their values, so a repeat
    // would fail too.
    EXPECT_EQ(counters[Events::CE_GUIDE_STATE_SEND]->firsts, std::vector<int>{205});
    EXPECT_EQ(counters[Events::CE_STAT_TRACK_EVENT]->firsts, std::vector<int>{1});
    // Leaving by Back reports its own step, 218, on top of the 205 sent when the victory opened.
    logic->onClickButtonCallBack_UIInstanceVictoryNewBackBtn(nullptr, {});
    EXPECT_EQ(counters[Events::CE_GUIDE_STATE_SEND]->firsts, (std::vector<int>{205, 218}));
    EXPECT_EQ(counters[Events::CE_STAT_STEP]->count, 1);

    // Steps the player has done are not told again.
    DataManager::getInstance()->setGuideState(205, true);
    // With both steps marked as done, the same victory and the same way back add nothing, and the
    // count stays at 2.
    DataManager::getInstance()->setGuideState(218, true);
    win(500005, 3, 30, 30);
    logic->onClickButtonCallBack_UIInstanceVictoryNewBackBtn(nullptr, {});
    EXPECT_EQ(counters[Events::CE_GUIDE_STATE_SEND]->count, 2);
    win(570060, 3, 30, 30);
    // The list also shows that the repeated win did not report 1 again; the 8 comes from the other
    // instance.
    EXPECT_EQ(counters[Events::CE_STAT_TRACK_EVENT]->firsts, (std::vector<int>{1, 8}));
}

// 65 is one minute and 5 seconds, and 3599 is 59 * 60 + 59, the longest time that stays below an
// hour.
TEST(ResultClock, TwoDigitsEach) {
    EXPECT_EQ(clockText(65), "01:05");
    EXPECT_EQ(clockText(0), "00:00");
    EXPECT_EQ(clockText(3599), "59:59");
}

}  // namespace
