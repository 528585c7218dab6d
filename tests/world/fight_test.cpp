#include <gtest/gtest.h>

#include "game/world/combat/skirmish.h"

namespace world {
namespace {

struct Outcome {
    int winner = -1;
    int frames = 0;
    std::uint64_t digest = 0;
    std::uint64_t midDigest = 0;
    int midDead = 0;
};

Outcome fightOut(std::int64_t seed, SkirmishSize size) {
    FightManager fight;
    setUpSkirmish(fight, size, seed);
    Outcome outcome;
    while (fight.winnerSide() < 0 && outcome.frames < 30 * 600) {
        fight.updateAI(1.0f / 30);
        if (++outcome.frames == 30 * 5) outcome.midDigest = fightDigest(fight);
    }
    outcome.winner = fight.winnerSide();
    outcome.digest = fightDigest(fight);
    for (const auto& team : fight.teams()) {
        for (const auto& m : team->members) {
            EXPECT_GE(m->getHp(), 0);
            EXPECT_LE(m->getHp(), m->getTotalHp());
        }
    }
    return outcome;
}

TEST(Fight, TwoFullTeamsFightToTheEndAndAgainTheSame) {
    const Outcome first = fightOut(20261228, {1, 5});
    const Outcome second = fightOut(20261228, {1, 5});
    ASSERT_GE(first.winner, 0) << "still fighting after " << first.frames << " frames";
    EXPECT_GT(first.frames, 30 * 5);  // a real fight, not a one-frame wipe
    EXPECT_EQ(first.winner, second.winner);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.midDigest, second.midDigest);
    EXPECT_EQ(first.digest, second.digest);
    // Another seed plays another fight.
    EXPECT_NE(fightOut(7, {1, 5}).midDigest, first.midDigest);
}

TEST(Fight, ManyTeamsOnTwoSidesEnd) {
    const Outcome outcome = fightOut(3, {6, 5});
    EXPECT_GE(outcome.winner, 0);
}

TEST(Fight, TeamsWalkIntoRangeAndCast) {
    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 1);
    const float start = fight.teams()[0]->anchor.x;
    for (int i = 0; i < 30; ++i) fight.updateAI(1.0f / 30);
    EXPECT_GT(fight.teams()[0]->anchor.x, start);  // walked toward the other side
    EXPECT_EQ(fight.teams()[0]->enemyId, fight.teams()[1]->id);
    for (int i = 0; i < 30 * 5; ++i) fight.updateAI(1.0f / 30);
    EXPECT_GT(fight.castCount(), 10);
}

}  // namespace
}  // namespace world
