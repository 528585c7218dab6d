/*
 * Exercises the records that hold game state in memory: how they file entries by kind, which
 * entries they refuse or replace, and what they answer for an unknown kind or index. Most tests
 * build a record by hand, feed it through its setters or list pointers and read it back, with no
 * database. The achievement tests are the exception, since an achievement is accepted only when
 * its id is in the static table. The statistics test works on the shared DataManager and so resets
 * it before and after.
 */
#include <gtest/gtest.h>

#include "game/data/model/battle_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_items.h"
#include "game/data/model/tip_icons.h"
#include "game/data/model/unproduced_records.h"
#include "tests/data/database_fixture.h"

namespace {

// Opens the database before each test, because addAchievement looks up the kind of an id there.
// The statuses used below are 1 for running, 2 for a reward that waits to be claimed and 3 for one
// already taken.
class Achievements : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        database();
    }
    // Sample achievements: 9000101 to 9000104 of kind 1, then one of each kind 2 to 7 (9000201 ... 9000701).
    AchievementItemData* item(int id, int status) {
        AchievementItemData* made = AchievementItemData::create();
        made->setID(id);
        made->setStatus(status);
        return made;
    }
    // Held by a Ref as a member, so the record lives through the whole test and each test starts
    // with an empty one.
    Ref<AchievementData> data = AchievementData::create();
};

}  // namespace

TEST_F(Achievements, DisplayOrderAndRewardCounts) {
    // The return value is the kind found for the id: 9000101 gives 1 and 9000201 gives 2. 0 means
    // the item was refused.
    EXPECT_EQ(data->addAchievement(item(9000101, 1)), 1);
    EXPECT_EQ(data->addAchievement(item(9000201, 2)), 2);
    EXPECT_EQ(data->addAchievement(item(1, 2)), 0);  // not in the static table
    EXPECT_EQ(data->getAchievementRewardNum(2), 1);
    EXPECT_TRUE(data->getShowAchievementRewardNum());
    EXPECT_EQ(data->getCount(1), 1);
    EXPECT_EQ(data->getAchievementItemData(2, 0)->getID(), 9000201);
    // Kind 2 holds one item, so position 1 is past its end and gives null. A kind that does not
    // exist, such as 9, gives null as well.
    EXPECT_EQ(data->getAchievementItemData(2, 1), nullptr);
    EXPECT_EQ(data->getAchievementItemData(9, 0), nullptr);
    EXPECT_EQ(data->getAchievementRewardNum(8), 0);

    // Replacing the waiting item with a claimed one leaves no count behind.
    data->addAchievement(item(9000201, 3));
    EXPECT_EQ(data->getAchievementRewardNum(2), 0);
    // Puts the item back to waiting, so that the delete has a count to take away.
    data->addAchievement(item(9000201, 2));
    data->deleteAchievement(9000201);
    EXPECT_EQ(data->getAchievementRewardNum(2), 0);
    EXPECT_EQ(data->getCount(2), 0);
    EXPECT_EQ(data->getAchievementItemData(2, 0), nullptr);
    // The count of kind 2 is back to 0, but the flag stays set after a delete. In this test it is
    // clear() that drops it.
    EXPECT_TRUE(data->getShowAchievementRewardNum());
    data->clear();
    EXPECT_FALSE(data->getShowAchievementRewardNum());
    EXPECT_EQ(data->getCount(1), 0);
}

TEST_F(Achievements, DisplayListRunsWaitingThenRunningThenTaken) {
    data->addAchievement(item(9000103, 1));
    data->addAchievement(item(9000101, 2));
    data->addAchievement(item(9000104, 3));
    data->addAchievement(item(9000102, 1));
    std::vector<int> order;
    for (int i = 0; i < data->getCount(1); ++i) order.push_back(data->getAchievementItemData(1, i)->getID());
    // Added as 103, 101, 104, 102. The waiting 9000101 leads, the two running ones follow by id,
    // and the taken 9000104 ends the list.
    EXPECT_EQ(order, (std::vector<int>{9000101, 9000102, 9000103, 9000104}));
    EXPECT_EQ(data->getAchievementRewardNum(1), 1);
    // A cached list stays until it is emptied.
    data->addAchievement(item(9000104, 2));
    EXPECT_EQ(data->getAchievementItemData(1, 0)->getID(), 9000101);
    // Empties the sorted list of kind 1 but keeps the items, so the next read sorts them again.
    // 9000104 is waiting by now and moves from the last place to position 1, ahead of the running
    // ones.
    data->clearAchievementDataId(1);
    EXPECT_EQ(data->getAchievementItemData(1, 1)->getID(), 9000104);
    // 9000101 and 9000104 both wait now.
    EXPECT_EQ(data->getAchievementRewardNum(1), 2);
}

TEST(HangRecord, GoodsTextMarksNewGoods) {
    HangData* hang = HangData::create();
    // Goods are separated by commas, and each is an id and an amount joined by '#'. The two result
    // lists run in parallel: 1002 at position 1 has its amount 5 at position 1.
    hang->setGoodStr("1001#2,1002#5");
    EXPECT_EQ(hang->goodsIds, (std::vector<int>{1001, 1002}));
    EXPECT_EQ(hang->goodsAmounts, (std::vector<int>{2, 5}));
    EXPECT_TRUE(hang->getShowGoodIdTips());
    // The same text again brings nothing new, so the mark set by the first call goes out.
    hang->setGoodStr("1001#2,1002#5");
    EXPECT_FALSE(hang->getShowGoodIdTips());
    // The item 1003 has no amount and is left out of the ids, yet this longer text raises the mark
    // again.
    hang->setGoodStr("1001#2,1002#5,1003");
    EXPECT_EQ(hang->goodsIds.size(), 2u);
    EXPECT_TRUE(hang->getShowGoodIdTips());
    // An empty text clears the earlier goods as well as the mark.
    hang->setGoodStr("");
    EXPECT_TRUE(hang->goodsIds.empty());
    EXPECT_FALSE(hang->getShowGoodIdTips());
}

TEST(CampWar, HistoryStepsAndReplay) {
    FactionFightingData* war = FactionFightingData::create();
    war->processTimes = {10, 20, 30};
    war->godSurvivors = {9, 8, 7};
    war->demonSurvivors = {9, 6, 3};
    // The history starts at index 0, and the "next" getter looks one step ahead without moving:
    // position 1 holds 8.
    EXPECT_EQ(war->getHistoryGodSurviveForNext(), 8);
    for (int i = 0; i < 2; ++i) war->addWarHistoryIndex();
    // After two steps the index is 2, the last entry, which still counts as part of the history.
    // There is nothing after it, so the next survivors read as 0.
    EXPECT_FALSE(war->isOverWarHistory());
    EXPECT_EQ(war->getHistoryDemonSurvive(), 3);
    EXPECT_EQ(war->getHistoryGodSurviveForNext(), 0);
    // The third step goes past the three entries. Only now is the history over, and reading it
    // gives 0 instead of reaching outside the lists.
    war->addWarHistoryIndex();
    EXPECT_TRUE(war->isOverWarHistory());
    EXPECT_EQ(war->getHistoryProcessTime(), 0);
    war->setGodAmount(12);
    war->setDemonAmount(11);
    war->setProcessTime(99);
    // Starts the replay: the history is at its first entry again, the running time falls from 99
    // to 0, and each side has its full number, 12 and 11, alive.
    war->playbackWar();
    EXPECT_EQ(war->getHistoryProcessTime(), 10);
    EXPECT_EQ(war->getProcessTime(), 0);
    EXPECT_EQ(war->getGodSurvivalAmount(), 12);
    EXPECT_EQ(war->getDemonSurvivalAmount(), 11);
}

TEST(WireSizes, RecordsReportTheSizeOfTheirWireForm) {
    FriendsData* friendEntry = FriendsData::createData();
    friendEntry->setViewName("ab");
    friendEntry->setParty("xyz");
    // The two texts take 2 + 3 = 5, which leaves 26 for the rest of the record.
    EXPECT_EQ(friendEntry->getDataSize(), 31);

    TeamRoomData* room = TeamRoomData::create();
    room->setPlayerAmount(2);
    for (const char* name : {"abc", "abcde"}) {
        TeamPlayerData* player = TeamPlayerData::create();
        player->name = name;
        room->players.emplace_back(player);
    }
    // 20 for the room, then 14 plus the length of the name for each player: 17 for "abc" and 19
    // for "abcde".
    EXPECT_EQ(room->getSize(), 20 + 17 + 19);
    // The amount now says three while the list holds two. The size must come from the players that
    // exist, so it stays 56.
    room->setPlayerAmount(3);
    EXPECT_EQ(room->getSize(), 56);

    PvpRankData* unit = PvpRankData::create();
    EXPECT_EQ(unit->getSize(false), 9);
    unit->setName("abcd");
    unit->members.push_back({.skillIds = "12345"});
    // 28 for the unit and 4 for its name, then 53 for its one member and 5 for that member's skill
    // text.
    EXPECT_EQ(unit->getSize(true), 28 + 4 + 53 + 5);
    PvpUseSkillData* use = PvpUseSkillData::create();
    use->setLen(2);
    use->targets = {{}, {.values = {1, 2, 3}}};
    EXPECT_EQ(use->getSize(), 42);
    PvpBuffInfo* buffs = PvpBuffInfo::create();
    // Even with a length of -2 the size stays positive.
    buffs->setLen(-2);
    EXPECT_EQ(buffs->getSize(), 8);

    CommentItemData* comment = CommentItemData::create();
    comment->setMsg("sixsix");
    comment->setName("four");
    // The texts take 6 + 4 = 10 of the 27.
    EXPECT_EQ(comment->getDataLen(), 27);
}

TEST(RewardTasks, ListsByKindAndContent) {
    RewardTaskData* tasks = RewardTaskData::create();
    for (int kind : {0, 1, 2}) {
        RewardTaskItemData* task = RewardTaskItemData::create();
        task->setTaskId(10 + kind);
        // getDataList hands out the list itself, so adding through the pointer fills the record.
        // Kinds 0 to 2 get the task ids 10, 11 and 12.
        tasks->getDataList(kind)->emplace_back(task);
    }
    EXPECT_EQ(tasks->getDataList(3), nullptr);
    // The position comes first and the kind second, the reverse of what the loop above may
    // suggest.
    EXPECT_EQ(tasks->getRewardTaskItemData(0, 1)->getTaskId(), 11);
    EXPECT_EQ(tasks->getRewardTaskItemData(0, 2)->getTaskId(), 12);
    EXPECT_EQ(tasks->getRewardTaskItemData(1, 2), nullptr);
    // An id that is not in the list changes nothing. Task 11, of kind 1, is then found by its id
    // and removed.
    tasks->deleteRewardTaskPublishList(99);
    EXPECT_EQ(tasks->getDataList(1)->size(), 1u);
    tasks->deleteRewardTaskPublishList(11);
    EXPECT_TRUE(tasks->getDataList(1)->empty());
    tasks->setRewardTaskTypes("Escort,Raid,Hunt");
    EXPECT_EQ(tasks->getRewardTaskType(1), "Raid");
    EXPECT_EQ(tasks->getRewardTaskType(5), "");
    tasks->setRewardTaskContent({1, 2, 3}, {0, 1, 2});
    // The shorter content replaces the longer one completely, so position 1 reads 0 and not the
    // earlier 2.
    tasks->setRewardTaskContent({7}, {1});
    EXPECT_EQ(tasks->getRewardTaskContent(0), 7);
    EXPECT_EQ(tasks->getRewardTaskContent(1), 0);
    EXPECT_EQ(tasks->getRewardTaskContentState(0), 1);
}

TEST(Goods, JewelsContainersAndRecipes) {
    // The id decides what one jewel counts for: three of 20013 give 60 each, seven of 30002 give 1
    // each, and id 1 gives nothing.
    EXPECT_EQ(BaseGoods::getJewelSum(20013, 3), 180);
    EXPECT_EQ(BaseGoods::getJewelSum(30002, 7), 7);
    EXPECT_EQ(BaseGoods::getJewelSum(1, 7), 0);
    GoodsData* goods = GoodsData::create();
    EXPECT_EQ(goods->getItem(280), nullptr);
    EXPECT_EQ(goods->getEquipPoint(0), nullptr);
    // Each tuple is index, goods id, count and expired flag. The three stacks share goods id 5 and
    // differ in their index.
    for (auto [index, id, count, expired] : {std::tuple{100, 5, 2, 0}, {101, 5, 3, 1}, {102, 5, 4, 0}}) {
        PackageGoods* stack = engine::create<PackageGoods>();
        stack->setIndex(static_cast<std::int16_t>(index));
        stack->setId(id);
        stack->setCount(count);
        stack->setExpire(static_cast<std::uint8_t>(expired));
        goods->addGoodsToDict(stack, 2);
    }
    // Only the stacks that have not expired count, 2 + 4. The expired stack of 3 is still found
    // under its index.
    EXPECT_EQ(goods->getPackageItemNum(5), 6);
    EXPECT_EQ(goods->getItem(101)->getCount(), 3);
    DangYao* recipe = DangYao::create();
    // Materials are pairs of id and count. "102" has one part and "103,1,5" has three, so both are
    // skipped, and 104 becomes the second material.
    recipe->setneedGood("101,2;102;103,1,5;104,3");
    const auto materials = recipe->getNeedgGoods();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->goodsId, 101);
    EXPECT_EQ(materials[1]->count, 3);
}

TEST(TipIcons, TypedTipsAreCappedAndNoticesKeptOnce) {
    TipIconFactory* tips = TipIconFactory::create();
    FlowerTipItem* flowers = FlowerTipItem::create();
    flowers->setTipType(20040);
    for (int i = 0; i < 21; ++i) {
        flowers->setCount(i);
        // The factory keeps a copy: the same object is changed and passed again each time, and the
        // entry at position 19 still reads 19 after the object has moved on to 20.
        tips->addTipIconToDict(*flowers);
    }
    // The 21st tip is refused and the older ones stay, unlike a chat channel, which drops its
    // oldest line.
    EXPECT_EQ(tips->getItemCountByTipType(20040), 20);
    EXPECT_EQ(static_cast<FlowerTipItem*>(tips->getTipIcon(20040, 19))->getCount(), 19);
    CommonTipItem* notice = CommonTipItem::create();
    notice->setTipType(20100);
    notice->setIndex(4);
    tips->addTipIconToDict(*notice);
    // The same type and index a second time adds no second notice.
    tips->addTipIconToDict(*notice);
    EXPECT_EQ(tips->getItemCountByTipType(20100), 1);
    EXPECT_NE(tips->getTipIcon(20100, 0), nullptr);
    notice->setTipType(20050);
    // A common notice under type 20050 is not kept at all.
    tips->addTipIconToDict(*notice);
    EXPECT_EQ(tips->getItemCountByTipType(20050), 0);
    EXPECT_TRUE(tips->removeTipIconByType(20040));
    // The remove calls report whether they removed something, so a second removal of the same tips
    // is false.
    EXPECT_FALSE(tips->removeTipIcon(20040, 0));
    EXPECT_TRUE(tips->removeAllTipIcon());
    EXPECT_FALSE(tips->removeAllTipIcon());
}

TEST(Chat, AChannelKeepsItsLastFiftyLines) {
    ChatData* chat = ChatData::create();
    for (int i = 0; i < 51; ++i) {
        ChatInfo* line = ChatInfo::create();
        line->setLineNum(i);
        chat->addChatInfo(1, line);
    }
    ASSERT_EQ(chat->getChatInfoArray(1)->size(), 50u);
    EXPECT_EQ(chat->getChatInfoArray(1)->front()->getLineNum(), 1);
    EXPECT_EQ(chat->getChatInfoArray(5), nullptr);
}

TEST(Activities, CarnivalTextsAndKinds) {
    ActivityData* activities = ActivityData::create();
    EXPECT_EQ(activities->getActivityCarnivalForReceiveIndex(), 1);
    for (int day : {3, 5}) {
        ActivityItemData* entry = ActivityItemData::create();
        entry->setState(1);
        activities->getActivityCarnivalData(day)->emplace_back(entry);
    }
    // Days 3 and 5 both have an entry in state 1, and the earlier day wins. Without such an entry
    // the answer is 1.
    EXPECT_EQ(activities->getActivityCarnivalForReceiveIndex(), 3);
    EXPECT_EQ(activities->getActivityTime(77), "");
    EXPECT_EQ(activities->getActivityShopData(3), nullptr);
    ActivityItemData* entry = ActivityItemData::create();
    entry->setActivityRewardId(12);
    // Three ways to store an activity follow. This call keeps its texts and leaves the kind lists
    // empty, the second sets the single entry, and the third fills the list of kind 9.
    activities->applyActivity(1, 11, "desc", "time", {entry});
    EXPECT_EQ(activities->getActivityDesc(1), "desc");
    EXPECT_TRUE(activities->kindLists.empty());
    activities->applyActivity(2, 15, "", "", {entry});
    EXPECT_EQ(activities->singleEntry->getActivityRewardId(), 12);
    activities->applyActivity(3, 9, "", "", {entry});
    EXPECT_EQ(activities->listOfKind(9)->size(), 1u);
}

TEST(Activities, TheWelfareMarkWaitsOnlyForAGiftNotYetTakenToday) {
    // A gift waits when the player has been told of it and its taken count is 0, so a 0 that was
    // never told does not light the mark. The carnival lights it without a gift.
    struct Case {
        bool sevenDaysTold;
        int sevenDaysTaken;
        bool signInTold;
        int signInTaken;
        bool carnival;
        bool ready;
    };
    for (const Case& c : std::vector<Case>{{false, 0, false, 0, false, false},
                                           {true, 0, false, 0, false, true},
                                           {true, 1, false, 0, false, false},
                                           {false, 0, true, 0, false, true},
                                           {false, 0, true, 1, false, false},
                                           {true, 1, true, 1, false, false},  // both of the day's gifts taken
                                           {true, 1, true, 1, true, true}}) {
        PlayerData me;
        me.setShowIsTodayReceive_7Day(c.sevenDaysTold);
        me.setIsTodayReceive_7Day(c.sevenDaysTaken);
        me.setShowIsTodayReceive_SignIn(c.signInTold);
        me.setIsTodayReceive_SignIn(c.signInTaken);
        ActivityData* activities = ActivityData::create();
        activities->setCanCarnival(c.carnival);
        EXPECT_EQ(activities->welfareReady(me), c.ready)
            << c.sevenDaysTold << c.sevenDaysTaken << c.signInTold << c.signInTaken << c.carnival;
        // The activities mark is separate and stays off, even in the row where the carnival is
        // open.
        EXPECT_FALSE(activities->activitiesReady());
    }
}

TEST(SmallRecords, DefaultsAndSteps) {
    EXPECT_EQ(LegionInfoData::create()->getMaxNumber(), 50);
    EXPECT_EQ(ChatSocialData::create()->getRoleId(), -1);
    EXPECT_TRUE(OtherPlayerData::create()->heroes.empty());
    EXPECT_FALSE(OtherPlayerData::create()->getIsRobot());
    EXPECT_EQ(InstanceDataTypeItem::create()->getSpDiscount(), 6);
    EXPECT_TRUE(InstanceResultData_GuaJi::create()->getIsWin());
    EXPECT_TRUE(ChapterData::create()->isNoviceCheckpoint());
    ScriptData* step = ScriptData::create(T_MONSTER_SCRIPT{.repeatTime = 2500});
    // The row holds milliseconds and the step holds seconds: 2500 becomes 2.5.
    EXPECT_FLOAT_EQ(step->getRepeatTime(), 2.5f);
    EXPECT_FLOAT_EQ(step->getTrrigerDelay(), 0.0f);
    EXPECT_FLOAT_EQ(step->getRecordRepeatTime(), 100.0f);
    EXPECT_FALSE(step->getIsComplete());
    // The cast picks the overload, since a bare nullptr would fit more than one. A null row gives
    // null, while a null item, further down, gives a fresh item with zeros.
    EXPECT_EQ(TransOutItem::create(static_cast<const T_TRANSPORT*>(nullptr)), nullptr);
    TransOutItem* hand = TransOutItem::create();
    hand->setX(4);
    hand->setScene(9);
    TransOutItem* copy = TransOutItem::create(hand);
    EXPECT_EQ(copy->getX(), 4);
    EXPECT_EQ(copy->getScene(), 9);
    EXPECT_EQ(TransOutItem::create(static_cast<const TransOutItem*>(nullptr))->getX(), 0);

    LegionData* legion = engine::create<LegionData>();
    legion->contribution.roleIds = {5, 6, 5};
    legion->contribution.gold = {1, 1, 1};
    legion->contribution.prosperity = {0, 0, 0};
    legion->setMyGoldAndPro(5, 900, 3);
    // Role 5 stands in the list twice, and both of its places get the new gold.
    EXPECT_EQ(legion->contribution.gold, (std::vector<std::int64_t>{900, 1, 900}));
    // Role 7 is not in the list, and the call simply has to return.
    legion->setMyGoldAndPro(7, 1, 1);
    EXPECT_EQ(legion->getLegionMemberInfoData(-1), nullptr);
    EXPECT_EQ(legion->getLegionMemberInfoData(0), nullptr);

    CimeliaData cimelia;
    cimelia.addCimeliaToDict({.id = 1, .type = 2});
    cimelia.addCimeliaToDict({.id = 3, .type = 2});
    // Treasures are filed by type, so the second of type 2 replaces the first.
    EXPECT_EQ(cimelia.getCimeliaCount(), 1);
    EXPECT_EQ(cimelia.getCimeliaByType(2)->id, 3);
}

TEST(Statistics, OrdinaryAttacksSkillsAndHeals) {
    // The manager is shared by the whole process. Without this reset, totals from another test
    // could leak into the counts below.
    DataManager::purgeSharedDataManager();
    DataManager& model = *DataManager::getInstance();
    // Registers fighter 1. Fighter 2 is never registered, so its hit below is dropped and its
    // statistics stay null.
    model.AddStatisticsHurt(1, 10001);
    model.AddStatisticsHurtData(1, 10000, false, 1, 30);
    model.AddStatisticsHurtData(1, 10000, false, 1, 40);
    model.AddStatisticsHurtData(1, 100012, false, 2, 50);
    model.AddStatisticsHurtData(1, 20001, true, 3, 70);
    model.AddStatisticsHurtData(2, 10000, false, 1, 30);
    model.AcceptHurt(1, 5);
    AIStatisticsData* s = model.getStatistics(1);
    EXPECT_EQ(s->getCommTime(), 2);
    // Two ordinary attacks, 30 + 40. The 50 goes to healing and the 70 of the combination skill to
    // a total of its own, without raising the skill count.
    EXPECT_EQ(s->getCommHurt(), 70);
    EXPECT_EQ(s->getSkillTime(), 1);
    EXPECT_EQ(s->getSkillCure(), 50);
    EXPECT_EQ(s->getCombinSkillHurt(), 70);
    EXPECT_EQ(s->getAcceptHurt(), 5);
    EXPECT_EQ(model.getStatistics(2), nullptr);
    EXPECT_EQ(model.getNetPlayerData()->getName(), "Tom");
    DataManager::purgeSharedDataManager();
}

TEST(Lottery, ReadyBoxes) {
    LotteryData* lottery = LotteryData::create();
    lottery->boxes = {{.secondsToFree = 0, .freeDraws = 1}, {.secondsToFree = 30, .freeDraws = 1}};
    // A box is ready when its wait is over and it has a free draw left. The second still has 30
    // seconds to go.
    EXPECT_EQ(lottery->readyBoxes(), 1);
}

TEST(Social, ListsByKindAndTheirWireSizes) {
    SocialData* social = SocialData::create();
    EXPECT_EQ(social->getSocialDataWithType(0), nullptr);
    EXPECT_EQ(social->getSocialDataWithType(6), nullptr);
    for (int id : {1, 2}) {
        FriendsData* entry = FriendsData::createData();
        entry->setId(id);
        entry->setViewName("ab");
        social->addFriendsToDict(entry);
    }
    SearchData* found = SearchData::createData();
    found->setId(5);
    found->setViewName("abcd");
    social->addSearchDataToDict(found);
    // Each friend takes 26 plus the 2 letters of the name.
    EXPECT_EQ(social->getFriendDicLen(), 2 * 28);
    EXPECT_EQ(social->getSearchDictlen(), 13);
    EXPECT_EQ(SocialData::getMaxFriendDicLen(), 788 * 500);
    social->removeFriends();
    EXPECT_EQ(social->getFriendDicLen(), 0);

    RechargeData* recharge = RechargeData::create();
    recharge->kind = 4;
    recharge->tiers.resize(2);
    // Clears the tiers for the next fill but leaves the kind as it was.
    recharge->clearData();
    EXPECT_TRUE(recharge->tiers.empty());
    EXPECT_EQ(recharge->kind, 4);
}
