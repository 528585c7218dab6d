/*
 * Builds monster teams from rows of the sample pack and checks what the finished objects report,
 * with the database opened before each test because createMonsterData is handed only an id or a
 * placement.
 */
#include <gtest/gtest.h>

#include "game/data/model/monster_data.h"
#include "tests/data/database_fixture.h"

namespace {

class Monsters : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        database();
    }
};

}  // namespace

TEST_F(Monsters, TeamMembersKeepTheirSlotsAndGapsCountInTheAverageSpeed) {
    T_SCENE_MONSTER placed;
    placed.id = 3;
    database().querySceneMonster(placed);
    MonsterData* ghost = MonsterData::createMonsterData(placed);
    EXPECT_EQ(ghost->getMonsterTeamId(), 810003);
    EXPECT_EQ(ghost->getBirthPoint(), Vec2(41, 59));
    EXPECT_EQ(ghost->getMonsterLostGameRawordID(), 1001);
    EXPECT_EQ(ghost->getNames(), "The Skeleton Knight");
    // Members "800001,0,800004": two fighters on slots 0 and 2, speeds 120 and 100 over three places.
    const auto& fighters = ghost->getFollowerDatas();
    ASSERT_EQ(fighters.size(), 2u);
    EXPECT_EQ(fighters[0]->getIndexId(1, false), 0);
    EXPECT_EQ(fighters[1]->getIndexId(1, false), 2);
    EXPECT_EQ(ghost->getMoveSpeed(), 74);  // ceil(220 / 3)
    // The member on slot 2 reports the team's 74 and not its own 100, so a team moves as one.
    EXPECT_EQ(fighters[1]->getMoveSpeed(), 74);
    ghost->addAttributePlus(25);
    // The bonus was given to the team and is read from a member, so it has to reach the fighters.
    EXPECT_EQ(fighters[0]->getStrength(), 8);
}

TEST_F(Monsters, PathPointsSkipShortItems) {
    MonsterData* wolves = MonsterData::createMonsterData(810001);
    ASSERT_NE(wolves, nullptr);
    EXPECT_EQ(wolves->getPathPoint(), (std::vector<Vec2>{{20, 30}, {30, 30}, {30, 40}}));
    // An id without a row gives null, so callers must check before use.
    EXPECT_EQ(MonsterData::createMonsterData(1), nullptr);
}

TEST_F(Monsters, ATeamWithoutMembersStandsStill) {
    MonsterData* camp = MonsterData::createMonsterData(810004);
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->getFollowerDatas().empty());
    // With no places to average over, the speed is 0.
    EXPECT_EQ(camp->getMoveSpeed(), 0);
}
