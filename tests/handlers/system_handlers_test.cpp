/*
 * Checks how packets about tips, tutorial steps, feature switches and level-ups turn into events,
 * stored state and shown messages. The handlers write to the client data, to the player's record
 * and to the static switches of StaticVariable. Tests that send several packets build on the state
 * left by the one before, so their order matters.
 */
#include <vector>

#include "game/core/switches/static_variable.h"
#include "game/protocol/player.h"
#include "game/protocol/system.h"
#include "game/protocol/tutorial.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using SystemHandlers = HandlerTest;

TEST_F(SystemHandlers, ServerTipsWithMeaningsOfTheirOwn) {
    struct Case {
        int id;
        std::vector<int> events;
        bool shown;
        bool hidesWait;
    };
    // Id 2000 raises its event without showing a message, 2340 and 2137 also touch the wait layer,
    // and 17 stands for a plain tip that is shown and does nothing more.
    const Case cases[] = {
        {2000, {CE_KICKED_OUT}, false, false},
        {2340, {CE_ENERGY_RECHARGE_DATA_REQUEST}, true, true},
        {2137, {}, true, true},
        {2433, {CE_SHOW_MSG_2433}, true, false},
        {2691, {CE_SHOW_MSG_2691}, true, false},
        {17, {}, true, false},
    };
    for (const auto& c : cases) {
        // The records are shared by all cases, so each starts by emptying them; otherwise an
        // earlier tip would count for a later one.
        recorder->events.clear();
        shownMsgs.clear();
        waiting.clear();
        GCShowMsg tip;
        tip.tipKind = 3;
        tip.showMsgId = c.id;
        tip.arguments = {"x"};
        run(tip);
        EXPECT_EQ(ids(), c.events) << c.id;
        EXPECT_EQ(!shownMsgs.empty(), c.shown) << c.id;
        EXPECT_EQ(!waiting.empty(), c.hidesWait) << c.id;
        if (c.shown) {
            EXPECT_EQ(shownKind, 3);
            EXPECT_EQ(shownArguments, (std::vector<std::string>{"x"}));
        }
    }
    EXPECT_TRUE(data()->getIsTiren());
}

TEST_F(SystemHandlers, TutorialListReplacesTheStatesAndMarksWhatTheyImply) {
    // State 50 is set beforehand and missing from the list, so it must be open again afterwards:
    // the list replaces the states and is not merged into them.
    data()->setGuideState(50, true);
    GCNoviceBootList list;
    list.guideIds = {3};
    run(list);
    // The server names only 3; states 5, 6 and 34 are marked along with it, while 1, 10 and 11
    // stay open.
    for (int done : {3, 5, 6, 34}) EXPECT_TRUE(data()->getGuideState(done)) << done;
    for (int open : {1, 10, 11, 50}) EXPECT_FALSE(data()->getGuideState(open)) << open;
    EXPECT_TRUE(StaticVariable::s_bGuideShop);

    GCNoviceBoot refused;
    refused.guideId = 7;
    refused.result = 1;
    run(refused);
    EXPECT_FALSE(data()->getGuideState(7));
    GCNoviceBoot accepted;
    accepted.guideId = 7;
    run(accepted);
    EXPECT_TRUE(data()->getGuideState(7));
}

TEST_F(SystemHandlers, SwitchesAreOnOnlyForTheByteOne) {
    GCGameUIOpen open;
    open.recharge = 1;
    // A value of 2 is not zero, yet the switch stays off; a plain truth test would turn it on.
    open.arena = 2;
    open.shareUrl = "u";
    open.maxFactionMemberAmount = 30;
    run(open);
    EXPECT_TRUE(StaticVariable::s_bIsOpenRecharge);
    EXPECT_FALSE(StaticVariable::s_bIsArena);
    EXPECT_FALSE(StaticVariable::s_bOpenAD);
    EXPECT_EQ(StaticVariable::s_sShareUrl, "u");
    EXPECT_EQ(StaticVariable::s_nMaxfactionMemberAmount, 30);
    // Static members outlive the fixture, so they are reset here. The checks above are EXPECTs,
    // which let the test reach this line even after a failure.
    StaticVariable::OnResetGame();
}

TEST_F(SystemHandlers, LevelUpAnnouncesOnlyARealRise) {
    player()->setGrade(10);
    player()->setMaxSp(50);
    GCPlayerUpgrade same;
    same.grade = 10;
    same.nowSp = 3;
    same.maxSp = 60;
    run(same);
    // An equal grade still refreshes the level statistics and the player data; only the level-up
    // event is left out.
    EXPECT_EQ(ids(), (std::vector<int>{CE_STAT_SET_LEVEL, CE_PLAYER_DATA_CHANGED}));
    EXPECT_EQ(player()->getNowSp(), 3);

    recorder->events.clear();
    GCPlayerUpgrade risen = same;
    risen.grade = 11;
    risen.maxSp = 70;
    run(risen);
    EXPECT_EQ(ids(), (std::vector<int>{CE_STAT_SET_LEVEL, CE_PLAYER_LEVEL_UP, CE_PLAYER_DATA_CHANGED}));
    const auto* levelUp = recorder->find(CE_PLAYER_LEVEL_UP);
    EXPECT_EQ(levelUp->param.i0, 10);
    EXPECT_EQ(levelUp->param.i4, 11);
    // The old maximum is 60 and not 50, because the first answer already stored its own. The event
    // carries old and new grade, 10 and 11, then old and new maximum, 60 and 70.
    EXPECT_EQ(levelUp->param.i8, 60);
    EXPECT_EQ(levelUp->param.i12, 70);
}

}  // namespace
