/*
 * Checks a line-up of heroes: which slots they take, how two positions are exchanged, and how the
 * members' values are combined. A hero carries its slot under the line-up's id, so the tests read
 * positions from the hero. Joining a line-up also refreshes its totals, and for the main one the
 * player's power. The model is purged around each test because that player lives in it.
 */
#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"

namespace {

class LineUp : public testing::Test {
protected:
    void SetUp() override { DataManager::purgeSharedDataManager(); }
    void TearDown() override { DataManager::purgeSharedDataManager(); }
};

FollowerData* hero(int id) {
    FollowerData* made = FollowerData::create();
    made->setFollowerId(id);
    made->setCharacterSetupId(id);
    return made;
}

// Lists the slots in the order the members are stored, which for a line-up filled without gaps is
// the order of joining.
std::vector<int> slotsInOrder(const RankData& rank) {
    std::vector<int> slots;
    for (const auto& member : rank.Followers) slots.push_back(member->getIndexId(rank.getID(), false));
    return slots;
}

}  // namespace

TEST_F(LineUp, HeroesFillSlotsInScreenOrderAndAnEleventhStaysOut) {
    RankData* rank = RankData::create();
    for (int id = 1; id <= 11; ++id) rank->addFollower(hero(id));
    // Joining alternates between slots 0 to 4 and 5 to 9. All ten are taken after hero 10, so hero
    // 11 is not added.
    EXPECT_EQ(slotsInOrder(*rank), (std::vector<int>{0, 5, 1, 6, 2, 7, 3, 8, 4, 9}));
    EXPECT_FALSE(rank->isRankFollower(11));
    // Slot 6 is the fourth in this order, so it holds hero 4.
    EXPECT_EQ(rank->GetFollowerDataForIndex(6)->getFollowerId(), 4);

    rank->leaveFollowerId(2);
    // The other members do not move up when one leaves; the gap at slot 5 stays until hero 12
    // fills it.
    EXPECT_EQ(rank->GetFollowerDataForIndex(5), nullptr);
    rank->addFollower(hero(12));
    EXPECT_EQ(rank->GetFollowerDataForIndex(5)->getFollowerId(), 12);
}

TEST_F(LineUp, RearrangementSwapsTwoSlotsAndMovesAMemberOntoAnEmptyOneEitherWay) {
    // Hero 1 on screen position 0 (slot 0), hero 2 on position 1 (slot 5); position 2 (slot 1) is empty.
    const struct {
        // These are screen positions, while the two numbers below are slots. Position 2 means slot
        // 1, so {2, 0} takes hero 1 from slot 0 to slot 1.
        int a, b;
        int first, second;  // their slots afterwards
    } cases[] = {
        {0, 1, 5, 0},  // both slots held: a swap
        {2, 0, 1, 5},  // slot A empty: the member on B moves onto it
        {0, 2, 1, 5},  // slot B empty: the member on A moves onto it
        {1, 1, 0, 5},  // one slot: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // Each case needs a new line-up, since the one before has already moved its members.
        RankData* rank = RankData::create();
        FollowerData* first = hero(1);
        FollowerData* second = hero(2);
        rank->addFollower(first);
        rank->addFollower(second);
        rank->rearrangement(c.a, c.b);
        EXPECT_EQ(first->getIndexId(rank->getID(), false), c.first);
        EXPECT_EQ(second->getIndexId(rank->getID(), false), c.second);
    }
}

TEST_F(LineUp, AveragesRoundUpAndTreasuresOnlyRaiseTheBaseAttributes) {
    RankData* rank = RankData::create();
    // strength, treasure strength, attack, power
    const int members[3][4] = {{10, 0, 7, 100}, {10, 0, 7, 200}, {11, 3, 8, 300}};
    for (int i = 0; i < 3; ++i) {
        FollowerData* member = hero(i + 1);
        member->setStrength(members[i][0]);
        member->setOrnamentStrength(members[i][1]);
        member->setAttack(members[i][2]);
        member->setZhanDouLi(members[i][3]);
        member->setMaxHp(100);
        member->setOrnamentHp(i == 0 ? 50 : 0);
        rank->addFollower(member);
    }
    // Strength 10 + 10 + 11 plus treasure strength 3 makes 34. The sum is rounded once, after the
    // division; 11.33 becomes 12.
    EXPECT_EQ(rank->getStrength(), 12);    // ceil(34 / 3)
    EXPECT_EQ(rank->getAttack(), 8);       // ceil(22 / 3)
    EXPECT_EQ(rank->getMaxHp(), 117);      // ceil(350 / 3)
    EXPECT_EQ(rank->getZhanDouLi(), 600);  // summed, not averaged
    // This value adds the plain sums of strength and HP, treasures included, and not the rounded
    // averages 12 and 117.
    EXPECT_EQ(rank->getLiLiang(), 34 + 350);
    // Without members the average must be 0 and not a division by zero.
    EXPECT_TRUE(RankData::create()->getStrength() == 0);
}

TEST_F(LineUp, MainLineUpTracksThePlayersPowerAndItsGain) {
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    RankData* rank = RankData::create();
    // The type is set before the hero joins, because only the main line-up, type 1, reports its
    // power to the player.
    rank->setType(1);
    FollowerData* member = hero(1);
    member->setZhanDouLi(500);
    rank->addFollower(member);
    EXPECT_EQ(rank->getPowerAdd(), 0);  // the first refresh has nothing to compare with
    EXPECT_EQ(player->getCurrentZhandouli(), 500);
    member->setZhanDouLi(800);
    // Changing a member does not reach the line-up by itself; the refresh compares 800 with the
    // earlier 500 and records a gain of 300.
    rank->refreshData();
    EXPECT_EQ(rank->getPowerAdd(), 300);
    member->setZhanDouLi(600);
    rank->refreshData();
    // A fall to 600 leaves the last gain at 300. The current power follows down, while the highest
    // one stays at 800.
    EXPECT_EQ(rank->getPowerAdd(), 300);
    EXPECT_EQ(player->getCurrentZhandouli(), 600);
    EXPECT_EQ(player->getMaxHistoryZhandouli(), 800);
}

TEST_F(LineUp, IsFullAgainstTheOpenSlots) {
    RankData* rank = RankData::create();
    rank->addFollower(hero(1));
    EXPECT_FALSE(rank->isFull());
    rank->addFollower(hero(2));
    // A fresh player has two open slots, so two members fill the line-up although the formation
    // has ten.
    EXPECT_TRUE(rank->isFull());
}
