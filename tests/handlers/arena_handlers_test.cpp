/*
 * Builds server messages as plain structs, hands them to run, and checks what the handlers store
 * behind data() and which events they raise. Events gather in the order raised, so the lists
 * compared with ids() pin order as well as content. Several inputs are picked so that a narrowed
 * integer, an unsorted list or a swapped count would give a visibly different result.
 */
#include <vector>

#include "game/protocol/arena.h"
#include "game/protocol/faction.h"
#include "game/protocol/ranking.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using ArenaHandlers = PackHandlerTest;

ArenaHero opponent(int setupId, std::uint8_t screenSlot, int moveSpeed, std::string skills = "") {
    ArenaHero hero;
    hero.characterSetupId = setupId;
    hero.screenSlot = screenSlot;
    hero.moveSpeed = moveSpeed;
    hero.skills = std::move(skills);
    return hero;
}

// Every opponent hero is kept, whatever its formation index, in the order of those indices.
TEST_F(ArenaHandlers, OpponentKeepsEveryHeroInFormationOrder) {
    GCArenaBattle battle;
    battle.opponentId = 77;
    battle.isRobot = 1;
    // The second argument is a screen slot, not the formation index: slots 0, 6 and 1 come out at
    // indices 0, 3 and 5. Setup id 99 is not among the three heroes expected.
    battle.heroes = {opponent(10001, 1, 10, "5*2,7*0,9"), opponent(10002, 6, 11), opponent(99, 0, 50),
                     opponent(10003, 0, 12)};
    run(battle);

    OtherPlayerData* other = data()->getOtherPlayerData();
    EXPECT_EQ(other->getId(), 77);
    EXPECT_TRUE(other->getIsRobot());
    ASSERT_EQ(other->heroes.size(), 3u);
    EXPECT_EQ(other->heroes[0]->getCharacterSetupId(), 10003);  // index 0
    EXPECT_EQ(other->heroes[1]->getCharacterSetupId(), 10002);  // index 3
    EXPECT_EQ(other->heroes[2]->getCharacterSetupId(), 10001);  // index 5
    // This equals the mean of the three kept speeds, (10 + 11 + 12) / 3; counting the 50 of setup
    // id 99 would give 20.
    EXPECT_EQ(other->getMoveSpeed(), 11);
    const auto& skills = other->heroes[2]->getSkills();
    // Of "5*2,7*0,9" just 5*2 survives: 7 has level 0 and 9 names no level.
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->getId(), 5);
    EXPECT_EQ(skills[0]->getLevel(), 2);
    EXPECT_EQ(ids(), (std::vector<int>{CE_ARENA_CLOSE, CE_ARENA_GO}));
}

// The record keeps the day's fights as the server counts them: used, of the allowance.
TEST_F(ArenaHandlers, StandingKeepsTheFightsUsedOfTheAllowance) {
    for (const int used : {0, 3, 5}) {
        GCArenaInfo standing;
        standing.usedGames = used;
        standing.canTotalGames = 5;
        run(standing);
        // With 3 of 5 used the getter gives 3, not the 2 still left.
        EXPECT_EQ(data()->getArenaData()->getCanGames(), used);
        EXPECT_EQ(data()->getArenaData()->getCanTotalGames(), 5);
    }
}

TEST_F(ArenaHandlers, RankingKeepsPlacesBeyondSixteenBits) {
    GCRanking ranking;
    // Cut to 16 bits, 70000 would read 4464.
    ranking.myRanking = 70000;
    RankingEntry entry;
    entry.rank = 70000;
    entry.name = "n";
    ranking.entries = {entry};
    run(ranking);
    EXPECT_EQ(data()->getRankingData()->getMyranking(), 70000);
    ASSERT_EQ(data()->getRankingData()->entries.size(), 1u);
    EXPECT_EQ(data()->getRankingData()->entries[0].third, 70000);
}

// A visit after a war that ran to its last second starts its clock at the war's start, not at its end.
TEST_F(ArenaHandlers, CampWarSituationStartsTheWarTimeAgain) {
    data()->getFactionFightingData()->setProcessTime(900'000);
    GCFactionBattleSituation situation;
    situation.godAmount = 100;
    situation.demonAmount = 80;
    run(situation);
    EXPECT_EQ(data()->getFactionFightingData()->getProcessTime(), 0);
    EXPECT_EQ(data()->getFactionFightingData()->getGodSurvivalAmount(), 100);
}

TEST_F(ArenaHandlers, CampWarOutcomeIsAnnouncedOnlyWhenTheWarJustEnded) {
    GCFactionBattleEnd end;
    end.isHistory = 1;
    end.isGodWin = 1;
    // The shift needs a 64-bit operand, and the value's low 32 bits are all zero, so a narrowed
    // power would be stored as 0.
    end.godPower = std::int64_t{1} << 33;
    run(end);
    // An outcome marked as history is still stored, but raises no event.
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(data()->getFactionFightingData()->getIsGodWin());
    EXPECT_EQ(data()->getFactionFightingData()->getGodPower(), std::int64_t{1} << 33);
    end.isHistory = 0;
    run(end);
    EXPECT_EQ(ids(), (std::vector<int>{CE_FACTION_BATTLE_END}));
}

TEST_F(ArenaHandlers, PersonalReportIsOrderedByNumberKeepingTheLaterOfTwo) {
    GCFactionBattleEnrollPersonal report;
    // Number 1 comes twice: the later entry replaces the earlier, so its list holds 4 and not 2.
    report.entries = {{5, {{1, 1}}}, {1, {{2, 2}}}, {3, {{3, 3}}}, {1, {{4, 4}}}};
    run(report);
    const auto& stored = data()->getFactionEnrollData()->heroReports;
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].first, (std::vector<int>{4}));
    EXPECT_EQ(stored[1].first, (std::vector<int>{3}));
    EXPECT_EQ(stored[2].first, (std::vector<int>{1}));
    // Each keeps its number, which the hero report asks by.
    EXPECT_EQ(stored[0].number, 1);
    EXPECT_EQ(stored[2].number, 5);
}

}  // namespace
