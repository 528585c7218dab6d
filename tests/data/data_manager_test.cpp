/*
 * Checks the shared model object: its defaults, signed text, line-up lookup, monster drops, reset
 * and small getters. The model is a process-wide instance, so the fixture purges it before and
 * after each test and the first model() call builds it afresh. Several getters create what they
 * are asked for or switch to the reward task's data, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"
#include "game/data/model/signing.h"

namespace {

class Model : public testing::Test {
protected:
    // Purging first protects a test from values an earlier one left behind; purging again
    // afterwards protects tests outside this fixture.
    void SetUp() override { DataManager::purgeSharedDataManager(); }
    void TearDown() override { DataManager::purgeSharedDataManager(); }
    DataManager& model() { return *DataManager::getInstance(); }
};

// Uses one id for both the record and its character setup. The hero is not added to the model
// here; a test must pass it to a line-up or to addFollowerData itself.
FollowerData* hero(int id, int strength = 0, int power = 0) {
    FollowerData* made = FollowerData::create();
    made->setFollowerId(id);
    made->setCharacterSetupId(id);
    made->setStrength(strength);
    made->setZhanDouLi(power);
    return made;
}

}  // namespace

TEST_F(Model, AFreshModelHoldsItsDefaults) {
    DataManager& m = model();
    EXPECT_EQ(m.getDuelGuideStep(), -1);
    EXPECT_EQ(m.getDuelGuideJumpStep(), -1);
    EXPECT_TRUE(m.getIsAutoFighting());
    EXPECT_TRUE(m.getAccountIsBind());
    EXPECT_TRUE(m.getTeamServerDuelAddCheck());
    EXPECT_EQ(m.getTeamOpenNum(), 1);
    EXPECT_EQ(m.getTowerDifficultyType(), 1);
    EXPECT_EQ(m.getTypeHF(), 1);
    EXPECT_EQ(m.getGameSceneForInstanceType(), 4);
    EXPECT_EQ(m.getLeginGoldAmount(), 10000);
    EXPECT_EQ(m.getAddMonsterCurrentId(), 10000);
    EXPECT_EQ(m.getAddMonsterStart(), 10000);
    EXPECT_EQ(m.getPlayerData(true)->OpenLatticeNum, 2);
    EXPECT_EQ(m.getChatFaceArray().size(), 33u);
    EXPECT_EQ(m.getPlayerData(true)->getMoneyNum(0), 0);
    EXPECT_EQ(m.getPlayerData(true)->getMoneyNum(6), 0);
    // Money kind 3 is read from the same value that setNowSp writes, so no separate balance has to
    // be kept in step.
    m.getPlayerData(true)->setNowSp(42);
    EXPECT_EQ(m.getPlayerData(true)->getMoneyNum(3), 42);
}

TEST_F(Model, SignedTextRunsKeyResultConstantTimeAndStrengthTogether) {
    DataManager& m = model();
    const std::string constant(kBattleSigningText);
    // No key yet, and an empty main line-up is made on the way.
    EXPECT_EQ(m.getKeyStr(1, 35), "1" + constant + "350");
    RankData* main = m.getRankData(-1);
    EXPECT_EQ(m.getRankData(-1), main);
    main->setType(1);
    // A strength of 1200 replaces the closing 0, which shows that the text takes the main
    // line-up's strength at the moment of the call.
    main->addFollower(hero(1, 1200));
    m.setPublicKey("k9");
    EXPECT_EQ(m.getKeyStr(1, 35), "k91" + constant + "351200");
    m.setArenaKey("a7");
    // The arena text uses its own key and ignores the public key k9. Result 0 and time -3 are
    // written as they are, so the end reads -3 followed by 1200.
    EXPECT_EQ(m.getArenaKeyStr(0, -3), "a70" + constant + "-31200");
}

TEST_F(Model, MainLineUpIsTheOneOfTypeOneOrTheRewardTasksDuringItsFight) {
    DataManager& m = model();
    // getRankData makes a line-up for an id it has not seen. The one of type 1 is made between two
    // others, so an answer that simply took the first or the last would fail.
    m.getRankData(2)->setType(0);
    RankData* main = m.getRankData(5);
    main->setType(1);
    m.getRankData(7);
    EXPECT_EQ(m.getRankData(-1), main);
    m.setIsRewardTaskScene(true);
    EXPECT_EQ(m.getRankData(-1), m.getRewardTaskData()->getRankData());
    // With false the player follows the reward task fight; with true it stays the own player.
    EXPECT_EQ(m.getPlayerData(false), m.getRewardTaskData()->getPlayerData());
    EXPECT_NE(m.getPlayerData(true), m.getRewardTaskData()->getPlayerData());
}

TEST_F(Model, DropsRecordTheKilledMonstersThatHadThem) {
    DataManager& m = model();
    EXPECT_EQ(m.getDropGoods(3), nullptr);
    EXPECT_EQ(m.getKillMonsterIds(), "");
    // The goods id comes first and the monster id second; lookups afterwards go by the monster id.
    m.addMonsterDeathDropGoods(330001, 5);
    m.addMonsterDeathDropGoods(330002, 9);
    ASSERT_NE(m.getDropGoods(5), nullptr);
    EXPECT_EQ(m.getDropGoods(9)->getGoodId(), 330002);
    // Each id is followed by a comma, the last one included, so code that splits this text meets
    // an empty piece at the end.
    EXPECT_EQ(m.getKillMonsterIds(), "5,9,");
    m.clearMonsterDeathDropGoods();
    EXPECT_EQ(m.getDropGoods(5), nullptr);
    EXPECT_EQ(m.getKillMonsterIds(), "");
}

TEST_F(Model, ResetClearsTheOwnPlayerAndSessionButKeepsHeroesAndLineUps) {
    DataManager& m = model();
    m.addFollowerData(hero(10001));
    m.getRankData(1)->addFollower(m.getFollowerData(10001));
    m.getPlayerData(true)->setShowBookTip(true);
    // The same flag is set on both players, so the checks after the reset can tell which of the
    // two was cleared.
    m.getRewardTaskData()->getPlayerData()->setShowBookTip(true);
    m.setIsRewardTaskScene(true);
    m.addUIOpenAction(101);
    m.setGuideState(3, true);
    m.setGameSceneForInstanceType(2);
    m.resetData();
    EXPECT_FALSE(m.getPlayerData(true)->getShowBookTip());
    EXPECT_TRUE(m.getRewardTaskData()->getPlayerData()->getShowBookTip());
    EXPECT_FALSE(m.getIsRewardTaskScene());
    EXPECT_TRUE(m.getUIOpenActions().empty());
    EXPECT_FALSE(m.getGuideState(3));
    // The reset returns this to its starting value of 4, not to 0.
    EXPECT_EQ(m.getGameSceneForInstanceType(), 4);
    EXPECT_NE(m.getFollowerData(10001), nullptr);
    EXPECT_EQ(m.getRankData(1)->Followers.size(), 1u);
}

TEST_F(Model, SmallValuesAndLists) {
    DataManager& m = model();
    m.setNewAddFollowerNum(0);
    // A count of 0 must not raise the mark, although the setter was called.
    EXPECT_FALSE(m.getShowFollowerKeTisheng());
    m.setNewAddFollowerNum(2);
    EXPECT_TRUE(m.getShowFollowerKeTisheng());
    EXPECT_TRUE(m.getShowNewAddFollowerNum());
    m.headPortraits = {{10001, 1}, {10003, 0}};
    // The argument is a position counted from 0, not a head id. Position 2 is past the end of two
    // entries and gives 0.
    EXPECT_EQ(m.getPlayerHeadId(1), 10003);
    EXPECT_EQ(m.getPlayerHeadId(2), 0);
    // The second number of each pair tells whether that head is in use.
    EXPECT_TRUE(m.getPlayerHeadIsUse(10001));
    EXPECT_FALSE(m.getPlayerHeadIsUse(10003));
    m.instanceScenes = {410001, 410002};
    m.currentSceneId = 410002;
    EXPECT_EQ(m.getInstanceSceneIndex(), 1);
    m.currentSceneId = 1;
    // A scene outside the list gives 0, the same answer as for the first scene, so callers cannot
    // tell the two apart by the index.
    EXPECT_EQ(m.getInstanceSceneIndex(), 0);
    m.setMaxCharacterGrade(30);
    m.getPlayerData(true)->setGrade(12);
    // The maximum was set to 30, yet the getter answers 12 while the own player's grade is 12.
    EXPECT_EQ(m.getMaxCharacterGrade(), 12);
}

TEST_F(Model, PurgeBuildsAFreshModel) {
    model().setTypeHF(2);
    DataManager::purgeSharedDataManager();
    // The changed 2 is gone, so pointers taken from the model before a purge must not be used
    // after it.
    EXPECT_EQ(model().getTypeHF(), 1);
}
