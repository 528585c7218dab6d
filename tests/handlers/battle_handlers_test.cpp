/*
 * Feeds battle and scene messages to the handlers through run and checks three kinds of effect:
 * state behind data(), events in the order raised with their parameters, and the calls gathered in
 * waiting and shownMsgs. These records add up within a test, so a test that sends several messages
 * clears recorder->events between those it checks apart. One test instead swaps a global hook to
 * see the values handed on.
 */
#include <vector>

#include "game/protocol/chapter.h"
#include "game/protocol/expedition.h"
#include "game/protocol/pvp.h"
#include "game/protocol/scene.h"
#include "game/protocol/tower.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using BattleHandlers = HandlerTest;

TEST_F(BattleHandlers, ChapterVerdictsOtherThanAWinOrARefusal) {
    struct Case {
        int verdict;
        std::vector<int> events;
    };
    // A verdict of 1 goes home, while 2 and -1 raise nothing; all three still hide the wait and
    // leave the cheat flag unset.
    for (const auto& c : {Case{1, {CE_GO_HOME}}, Case{2, {}}, Case{-1, {}}}) {
        recorder->events.clear();
        waiting.clear();
        GCChapterEnd end;
        end.verdict = c.verdict;
        end.chapterFlag = 1;
        run(end);
        EXPECT_EQ(ids(), c.events) << c.verdict;
        EXPECT_EQ(waiting, (std::vector<int>{0})) << c.verdict;
        EXPECT_FALSE(data()->getGameCheat());
    }
}

TEST_F(BattleHandlers, RefusedResultsMarkTheCheatInTheirOwnOrder) {
    GCChapterEnd chapter;
    chapter.verdict = 3100;
    chapter.id = 5;
    run(chapter);
    // A chapter refusal reports the cheat before the failed mission and the tower does the
    // reverse, so the two sequences cannot be merged without changing one of them.
    EXPECT_EQ(ids(), (std::vector<int>{CE_STAT_CHEAT, CE_STAT_MISSION_FAILED, CE_GO_HOME}));
    EXPECT_EQ(shownMsgs, (std::vector<int>{3100}));
    EXPECT_TRUE(data()->getGameCheat());

    recorder->events.clear();
    GCBabelBattleEnd tower;
    tower.verdict = 3;
    tower.instanceId = 8;
    run(tower);
    EXPECT_EQ(ids(), (std::vector<int>{CE_STAT_MISSION_FAILED, CE_STAT_CHEAT, CE_GO_HOME}));
    EXPECT_EQ(recorder->events[0].param.i0, 8);

    recorder->events.clear();
    GCChapterEnd_GuaJi idle;
    idle.verdict = 2;
    idle.chapterId = 6;
    run(idle);
    ASSERT_EQ(ids(), (std::vector<int>{CE_GUAJI_RESULT_SHOW}));
    // The idle result is shown even for verdict 2, with 0 as its first parameter, and nothing
    // sends the player home.
    EXPECT_EQ(recorder->events[0].param.i0, 0);
}

TEST_F(BattleHandlers, GameSceneSetsTheSceneOnlyForTheThreeKinds) {
    GCGameScene none;
    none.publicKey = "k";
    none.instanceId = 4;
    none.instanceType = 4;
    // Kind 4 must run before kind 1: it stores the instance id, and the scene type and open
    // actions are then checked at their starting values.
    run(none);
    EXPECT_EQ(data()->getGameSceneForInstanceId(), 4);
    EXPECT_EQ(data()->getSceneType(), 0);
    EXPECT_TRUE(data()->getUIOpenActions().empty());

    GCGameScene treasure = none;
    treasure.instanceType = 1;
    run(treasure);
    // Kind 1 becomes scene type 5; the two numberings are not the same.
    EXPECT_EQ(data()->getSceneType(), 5);
    EXPECT_EQ(data()->getUIOpenActions(), (std::vector<int>{CE_GAME_SCENE_INSTANCE_INIT}));
}

TEST_F(BattleHandlers, SettingsAreOnOnlyForTheByteOne) {
    std::vector<bool> applied;
    // This is a copy of the global hooks. It is put back before the check because the lambda
    // refers to a local vector and must not outlive this test.
    const auto installed = Handlers::worldHooks();
    Handlers::worldHooks().applySettings = [&](bool music, bool effects, bool names) {
        applied = {music, effects, names};
    };
    GCGameSet set;
    set.music = 1;
    // Any byte but 1 means off, so 2 must not pass as true.
    set.effects = 2;
    set.skillNames = 0;
    run(set);
    Handlers::worldHooks() = installed;
    EXPECT_EQ(applied, (std::vector<bool>{true, false, false}));
}

TEST_F(BattleHandlers, DeathCarriesTheDeadUnitAtByteEightAndOneDropPerEvent) {
    GCPvpDeath death;
    // A dead id of 0 means no unit died: the target is refreshed, but no death event goes out.
    death.deadId = 0;
    death.target1 = 1;
    run(death);
    EXPECT_EQ(ids(), (std::vector<int>{CE_PVP_TARGET_REFRESH}));

    recorder->events.clear();
    death.deadId = 31;
    death.drops = {{7, 1}, {8, 2}, {9, 3}};
    run(death);
    EXPECT_EQ(ids(),
              (std::vector<int>{CE_PVP_DEATH, CE_PVP_TARGET_REFRESH, CE_DROP_GOODS, CE_DROP_GOODS, CE_DROP_GOODS}));
    EXPECT_EQ(recorder->events[0].param.i8, 31);
    // The first and the last drop event point to one shared object, so a receiver that changes it
    // changes it for the others.
    EXPECT_EQ(recorder->events[2].param.obj180, recorder->events[4].param.obj180);
}

TEST_F(BattleHandlers, ExpeditionKindsComeOpenFirstAndAnExitOfTwoOnlyHidesTheWait) {
    GCOrnamentType kinds;
    kinds.types = {{1, 1}, {2, 0}, {3, 1}};
    run(kinds);
    ASSERT_EQ(ids(), (std::vector<int>{CE_ORNAMENT_SHOW}));
    auto* shown = engine::unbox<RefList<InstanceDataTypeItem>>(recorder->events[0].param.obj180);
    ASSERT_NE(shown, nullptr);
    std::vector<int> order;
    for (const auto& kind : *shown) order.push_back(kind->getInstanceTypeID());
    // Open kinds 1 and 3 keep their message order and the closed 2 moves behind them.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));

    recorder->events.clear();
    data()->setGuideState(207, true);
    GCOrnamentExit exit;
    exit.result = 2;
    run(exit);
    EXPECT_TRUE(recorder->events.empty());
    EXPECT_EQ(waiting, (std::vector<int>{0}));

    GCOrnamentExit won;
    won.star = 0;
    run(won);
    EXPECT_EQ(ids(), (std::vector<int>{CE_ORNAMENT_VICTORY_SHOW}));
    // A win with star 0 is shown with 1.
    EXPECT_EQ(recorder->events[0].param.i32, 1);
}

}  // namespace
