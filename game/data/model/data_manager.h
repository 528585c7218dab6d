// The client's run-time state between server messages: the values screens, the fight and the handlers share, one
// record per feature, the bag and hero indexes, the queue of screens to open after a scene change, and the text from
// which battle results are signed. Handlers write it; screens and the world read it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/model/achievement_data.h"
#include "game/data/model/activity_data.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/chat_data.h"
#include "game/data/model/faction_data.h"
#include "game/data/model/follower_data.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/hang_data.h"
#include "game/data/model/instance_records.h"
#include "game/data/model/legion_data.h"
#include "game/data/model/monster_data.h"
#include "game/data/model/ornament_data.h"
#include "game/data/model/player_data.h"
#include "game/data/model/rank_data.h"
#include "game/data/model/ranking_data.h"
#include "game/data/model/record.h"
#include "game/data/model/reward_task_data.h"
#include "game/data/model/server_list_data.h"
#include "game/data/model/shop_records.h"
#include "game/data/model/social_data.h"
#include "game/data/model/task_data.h"
#include "game/data/model/team_data.h"
#include "game/data/model/world_records.h"
#include "game/protocol/mail.h"
#include "game/data/tables/text_cache.h"

class DataManager : public engine::Object {
    DATA_VALUE(int, UIMemberSortKey, 0)
    DATA_VALUE(int, TeamOpenNum, 1)
    DATA_VALUE(int, FollowerTotalNum1, 0)
    DATA_VALUE(int, FollowerTotalNum2, 0)
    DATA_VALUE(int, FollowerTotalNum3, 0)
    DATA_VALUE(int, FollowerTotalNum4, 0)
    DATA_VALUE(int, MapWidth, 0)
    DATA_VALUE(int, MapHeight, 0)
    DATA_VALUE(int, CurrentInstanceID, 0)
    DATA_VALUE(bool, CurrentInstanceDialog, false)
    DATA_VALUE(bool, SceneOver, false)
    DATA_VALUE(bool, GameOver, false)
    DATA_VALUE(int, PKTime, 0)
    DATA_VALUE(bool, IsAutoFighting, true)
    DATA_VALUE(int, SceneType, 0)
    DATA_VALUE(int, FollowerKeJihuo, 0)
    DATA_VALUE(int, FollowerKeTisheng, 0)
    DATA_VALUE(std::string, KillMonsterIds, {})
    DATA_VALUE(bool, AutomaticOpenTask, false)
    DATA_VALUE(int, JudgeGameTime, 0)
    DATA_VALUE(std::int64_t, ServerGameTime, 0)
    DATA_VALUE(bool, GameCheat, false)
    DATA_VALUE(bool, NetworkOff, false)
    DATA_VALUE(int, NetReconnectCount, 0)
    DATA_VALUE(bool, ISNetReconnect, false)
    DATA_VALUE(bool, IsLoseBetByBackGround, false)
    DATA_VALUE(int, KillMonsterNum, 0)
    DATA_VALUE(bool, ShowNewAddFollowerNum, false)
    DATA_VALUE(bool, ShowFollowerKeTisheng, false)
    DATA_VALUE(bool, AccountIsBind, true)
    DATA_VALUE(bool, NoSpecialEffects, false)
    DATA_VALUE(int, LeginGoldAmount, 10000)
    DATA_VALUE(int, AttributeHurtRatio, 1)
    DATA_VALUE(int, OPenFollowerGrade, 0)
    DATA_VALUE(int, LegionCreateGrade, 0)
    DATA_VALUE(int, ResurrectionPrice, 0)
    DATA_VALUE(std::int64_t, ResurrectionLastTime, 0)
    DATA_VALUE(int, GameSceneForInstanceId, 0)
    DATA_VALUE(int, GameSceneForInstanceType, 4)
    DATA_VALUE(int, TowerDifficultyType, 1)
    DATA_VALUE(int, InstanceId, 0)
    DATA_VALUE(int, NextInstanceId, 0)
    DATA_VALUE(bool, IsTiren, false)
    DATA_VALUE(bool, IsRewardTaskScene, false)
    DATA_VALUE(int, BoxContentType, 0)
    DATA_VALUE(bool, Query7Days, false)
    DATA_VALUE(bool, IsGameFist, false)
    DATA_VALUE(bool, IsFromUIMainLogout, false)
    DATA_VALUE(bool, InitNetData, false)
    DATA_VALUE(float, MemoryTotalTime, 0)
    DATA_VALUE(bool, IsGuide, false)
    DATA_VALUE(int, GuideType, 0)
    DATA_VALUE(bool, IsPVP, false)
    DATA_VALUE(Vec2, PVPMyRankPoint, {})
    DATA_VALUE(bool, CanEnterStartDialog, false)
    DATA_VALUE(bool, SlowLoseHp, false)
    DATA_VALUE(bool, CallLVBUandDIAOCHAN, false)
    DATA_VALUE(bool, IsGongGaoShow20084, false)
    DATA_VALUE(bool, IsAutoLogin, false)
    DATA_VALUE(bool, ShowMsgLoginSuc, false)
    DATA_VALUE(int, PowerAddSev, 0)
    DATA_VALUE(int, OpenLevelAttr, 0)
    DATA_VALUE(int, TypeHF, 1)
    DATA_VALUE(int, VipId, 0)
    DATA_VALUE(int, VipPage, 0)
    DATA_VALUE(bool, IsShowVip, false)
    DATA_VALUE(std::string, AnnContent, {})
    DATA_VALUE(std::string, AnnTitle, {})
    DATA_VALUE(bool, AnnOccurFromSwithAccount, false)
    DATA_VALUE(bool, IsNoticeReturnByServer, false)
    DATA_VALUE(bool, IsShowNoticeLogin, false)
    DATA_VALUE(bool, IsShowNoticeMain, false)
    DATA_VALUE(std::int64_t, RoleCreateTimeServer, 0)
    DATA_VALUE(std::int64_t, RoleLevelUpTimeServer, 0)
    DATA_VALUE(int, MonthPayDayNum, 0)
    DATA_VALUE(int, VitalityRecoveryNextTime, 0)
    DATA_VALUE(bool, FrontDuelGuide, false)
    DATA_VALUE(int, ShenTongTime, 0)
    DATA_VALUE(bool, TaskRun, false)
    DATA_VALUE(std::string, InvitationCode, {})
    DATA_VALUE(bool, DuelGuide, false)
    DATA_VALUE(int, DuelGuideStep, -1)
    DATA_VALUE(int, DuelGuideJumpStep, -1)
    DATA_VALUE(bool, UISit, false)
    DATA_VALUE(bool, InstanceGuide, false)
    DATA_VALUE(int, ActivityFlickerNum, 0)
    DATA_VALUE(bool, ZhiZun, false)
    DATA_VALUE(bool, XYZPan, false)
    DATA_VALUE(bool, KFHDong, false)
    DATA_VALUE(int, AnalogyAnimationType, 0)
    DATA_VALUE(bool, IsAnalogyAnimation, false)
    DATA_VALUE(int, IsAnalogyAnimationNet, 0)
    DATA_VALUE(int, FristPayType, 0)
    DATA_VALUE(int, FactionZhuWeiIsOpen, 0)
    DATA_VALUE(int, InstanceGuideStep, 0)
    DATA_VALUE(float, AttackTimeRecord, 0)
    DATA_VALUE(bool, TeamServerDuelAddCheck, true)
    DATA_VALUE(int, TeamServerDuelInto, 0)
    DATA_VALUE(int, AddMonsterCurrentId, 10000)
    DATA_VALUE(int, AddMonsterStart, 10000)
    DATA_VALUE(bool, ShowUIInstanceBar, false)
    DATA_VALUE(int, sectionId, 0)
    DATA_VALUE(int, difficulty, 0)
    DATA_VALUE(int, plotId, 0)
    DATA_VALUE(int, chapterId, 0)
    DATA_VALUE(bool, FirstInstanceFight, false)
    DATA_VALUE(int, dealType, 0)
    DATA_VALUE(int, DiffcultyType, 0)
    DATA_VALUE(int, StatisticsBattleTime, 0)

public:
    // Building the model reads the static database (the legion's reward rules, through DBManager), so it is first
    // asked for once the logo scene has put the database in place.
    static DataManager* getInstance();
    static void purgeSharedDataManager();
    static void clearDataManager() { purgeSharedDataManager(); }

    DataManager();
    ~DataManager() override;

    // Back to the logged-out form before a new login; heroes, line-ups and caches stay.
    void resetData();
    void resetSceneData();

    // With real false during a reward-task fight, the borrowed player of that fight.
    PlayerData* getPlayerData(bool real);
    // -1 is the main line-up (type 1); any other id is created empty when missing.
    RankData* getRankData(int id);
    const std::map<int, Ref<RankData>>& getRankDatas() const { return rankDatas_; }

    // The texts already read from the static database; they outlive reloads of its tables. Null without one.
    TextCache* getLanguageFlashCache() const;
    const CLanguageData* getLanguageDataForCache(int id) const;
    void addLanguageToCache(CLanguageData prompt);

    // Heroes by hero id.
    FollowerData* getFollowerData(int heroId) const;
    void addFollowerData(FollowerData* hero);
    const std::map<int, Ref<FollowerData>>& getFollowerDatas() const { return followers_; }
    OrnamentData* getOrnamentData() const { return ornamentData_; }
    RewardTaskData* getRewardTaskData() const { return rewardTaskData_; }
    CommentData* getCommentData() const { return commentData_; }
    InstanceData* getInstanceData() const { return instanceData_; }
    AchievementData* getAchievementData() const { return achievementData_; }
    ShopData* getShopData() const { return shopData_; }
    LotteryData* getLotteryData() const { return lotteryData_; }
    OtherPlayerData* getOtherPlayerData() const { return otherPlayerData_; }
    LegionData* getLegionData() const { return legionData_; }
    FactionFightingData* getFactionFightingData() const { return factionFightingData_; }
    FactionEnrollData* getFactionEnrollData() const { return factionEnrollData_; }
    HangData* getHangData() const { return hangData_; }
    HangGetRewardData* getHangGetRewardData() const { return hangGetRewardData_; }
    HangAddData* getHangAddData() const { return hangAddData_; }
    HangStopData* getHangStopData() const { return hangStopData_; }
    AssistantData* getAssistantData() const { return assistantData_; }
    TeamData* getTeamData() const { return teamData_; }
    NetPlayerData* getNetPlayerData() const { return netPlayerData_; }
    ChapterData* getChapterData() const { return chapterData_; }
    TaskData* getTaskData() const { return taskData_; }
    ServerListData* getServerListData() const { return serverListData_; }
    // False while one of the first growth tasks waits for its reward or has met its target unclaimed.
    bool getIsNewNextBattle() const;
    RankingData* getRankingData() const { return rankingData_; }
    ArenaData* getArenaData() const { return arenaData_; }
    ArenaDataItem* getArenaDataItem() const { return arenaDataItem_; }
    ActivityData* getActivityData() const { return activityData_; }
    ChatData* getChatData() const { return chatData_; }
    SocialData* getSocialData() const { return socialData_; }
    ChatSocialData* getChatSocialData() const { return chatSocialData_; }
    RechargeData* getRechargeData() const { return rechargeData_; }
    PlayersWalkData* getPlayersWalkData() const { return playersWalkData_; }
    // Arena opponents seen this run.
    void addOtherDataCache(OtherPlayerData* other) {
        if (other) otherPlayers_.emplace_back(other);
    }
    const RefList<OtherPlayerData>& getOtherDataCache() const { return otherPlayers_; }

    // Signing of battle results: key, first, the signing constant, second and the main line-up's strength.
    void setPublicKey(std::string key) { publicKey_ = std::move(key); }
    void setArenaKey(std::string key) { arenaKey_ = std::move(key); }
    std::string getKeyStr(int first, int second);
    std::string getArenaKeyStr(int first, int second);

    // Screens to open when the game scene is next built, as callback event ids in call order.
    void addUIOpenAction(int eventId) { uiOpenActions_.push_back(eventId); }
    const std::vector<int>& getUIOpenActions() const { return uiOpenActions_; }
    void clearUIOpenActions() { uiOpenActions_.clear(); }

    void setGuideState(int guide, bool state) { guideStates_[guide] = state; }
    bool getGuideState(int guide) const;
    void clearGuideData() { guideStates_.clear(); }

    // Drops of the running battle, by killed-monster key.
    void addMonsterDeathDropGoods(int goods, int key);
    void addMonsterDeathDropGoods(DropData* drop, int key);
    DropData* getDropGoods(int key);
    void clearMonsterDeathDropGoods();

    void setMaxCharacterGrade(int grade) { maxCharacterGrade_ = grade; }
    // The lower of the server's cap and the player's own grade.
    int getMaxCharacterGrade();
    void setNewAddFollowerNum(int count);
    int getNewAddFollowerNum() const { return newAddFollowerNum_; }
    void setNotRewardEamilNum(int count) { notRewardMails_ = count; }
    int getNotRewardEamilNum() const { return notRewardMails_; }
    void setEmailTotalNum(int count) { mailTotal_ = count; }
    int getEmailTotalNum() const { return mailTotal_; }
    void setBoxContent(std::vector<int> ids) { boxContent_ = std::move(ids); }
    const std::vector<int>& getBoxContent() const { return boxContent_; }

    // The current instance's scenes in wave order, and the running scene among them.
    std::vector<int> instanceScenes;
    int currentSceneId = 0;
    int instanceTimeCarried = 0;
    // Own heroes that fell in earlier waves; they start the next wave dead.
    std::vector<int> fallenHeroes;
    // The player is being asked whether to leave the battle, which then counts as lost: no verdict is reached meanwhile.
    bool battleLeaveAsked = false;
    int getInstanceSceneIndex() const;

    // Frames of each chat face, in face order.
    const std::vector<int>& getChatFaceArray() const { return chatFaces_; }

    // Objects of the running scene that the PvP view handler keeps; emptied with the scene.
    RefList<engine::Object> sceneObjects;
    // Monster teams of the running map by id.
    std::map<int, Ref<MonsterData>> monsters;

    // Combination skills: skill id -> its heroes as "id,id"; and those all of whose heroes are owned, or not.
    std::map<int, std::string> combinationSkills;
    std::vector<int> combinationReady;
    std::vector<int> combinationNotReady;

    // The two activity groups the activity screens switch between by TypeHF.
    struct ActivityGroup {
        std::vector<int> ids;
        std::map<int, int> kinds;  // activity id -> kind
        std::vector<std::string> names;
    };
    std::array<ActivityGroup, 2> activityGroups;
    const std::vector<int>& getActivityIDs() const { return getActivityIDsHF(getTypeHF()); }
    const std::vector<std::string>& getActivityNames() const { return getActivityNamesHF(getTypeHF()); }
    const std::map<int, int>& getActivityIDType() const { return getActivityIDTypeHF(getTypeHF()); }
    const std::vector<int>& getActivityIDsHF(int group) const { return activityGroups[group == 1 ? 0 : 1].ids; }
    const std::vector<std::string>& getActivityNamesHF(int group) const {
        return activityGroups[group == 1 ? 0 : 1].names;
    }
    const std::map<int, int>& getActivityIDTypeHF(int group) const { return activityGroups[group == 1 ? 0 : 1].kinds; }

    std::array<std::vector<int>, 2> monthPayLists;
    // The open mail and the mail list, as the mail messages deliver them.
    Packets::CEamil mail;
    std::vector<Packets::CEamilList::CEamilBar> mailBars;
    // Section id -> task id -> state, from the chapter task rewards.
    std::map<int, std::map<int, int>> sectionTaskIds;
    void addSectionWithTaskids(int section, std::map<int, int> tasks) { sectionTaskIds[section] = std::move(tasks); }
    std::map<int, std::vector<int>> starUpCache;
    void addStarUpInfoForCache(std::vector<int> values, int key) { starUpCache[key] = std::move(values); }

    // Head portraits the player may use: hero id -> 1 when usable.
    std::map<int, int> headPortraits;
    // The leaderboards' kinds the server enables, in the order of their tabs (the game-open message's list).
    std::vector<int> rankingTypes;
    int getPlayerHeadId(int index) const;
    bool getPlayerHeadIsUse(int id) const;

    // The bag: stacks by goods id, and goods ids by goods type 1-75 (DB_TYPE_GOOD).
    static constexpr int kGoodsTypes = 75;
    void addPackageData(PackageData* stack);
    PackageData* getPackageData(int goodsId) const;
    void addPackageDataId(int goodsId, int type);
    void removePackage(int goodsId, int type);
    void clearPacageData();
    // Every type's ids by colour grade, highest first; the order within a colour stays.
    void sortPackageData();
    const std::vector<int>& getPackageIdsOfType(int type) const;
    // The ids a bag page shows (UI_TYPE_PACKAGE), rebuilt only when the page, key or type changed.
    const std::vector<int>& getPackageDataIds(int page, int key, int type);
    // Forgets the page list, so that the next look rebuilds it from the stacks held now.
    void resetPackageFilter();
    const std::vector<int>& getEquipmentId(int occupation, int grade, int quality);
    int getEquipmentIdSize(int occupation, int grade, int quality) {
        return static_cast<int>(getEquipmentId(occupation, grade, quality).size());
    }
    const std::vector<int>& getEquipmentPartId(int occupation, int grade, int quality);
    int getEquipmentPartIdSize(int occupation, int grade, int quality) {
        return static_cast<int>(getEquipmentPartId(occupation, grade, quality).size());
    }
    // Forgets the equipment, part and hero filters, so that the next look lists the bag and the roster anew.
    void initEquipmentFilter() {
        equipmentFilter_ = {};
        partFilter_ = {};
        heroFilter_ = {};
    }
    int getEquipmentForCount() const;
    // The experience the bag's experience goods would give.
    std::int64_t getPackageExps() const;

    // The hero index (key -> occupation -> ascending hero ids, the key being the quality, or 8 for quality 7) and
    // the roster lists of the hero screens.
    void addFollowerIndex(int heroId, int quality, int occupation);
    const std::vector<int>& getFollowerIndex(int key, int occupation) const;
    void updateFollowerData(int heroId);
    void updateFollowerData();
    void refreshUIShowFollower(int rule, int activation, std::vector<int> occupations, std::vector<int> qualities,
                               std::vector<int> attributes, bool second, const std::set<int>* excluded);
    const std::vector<int>& getUIShowFollowerIDList(bool second) const { return second ? roster_[1] : roster_[0]; }
    // Descending by the rule's key (0 grade, 1 power, 2 star, 3 quality, 5 soul stones held); others keep the order.
    void sortFollower(std::vector<int>& ids, int rule) const;
    void addRebornFollower(int characterId);
    void clearRebornFollower(int heroId);
    void deleteRebornFollower(int heroId);
    const std::vector<int>& getEquipmentFollowerId(int occupation, int grade);
    int getEquipmentFollowerIdSize(int occupation, int grade) {
        return static_cast<int>(getEquipmentFollowerId(occupation, grade).size());
    }
    std::vector<int> getAllRankFollower() const;
    void removeFollowerListRanks(int heroId);

    // Statistics of the running battle by fighter id. The ordinary attack is skill 10000; a skill's type 1 or 3
    // hurts, others heal.
    void StatisticsHurtClear();
    void AddStatisticsHurt(int fighterId, int setupId);
    void AddStatisticsHurtData(int fighterId, int skillId, bool combination, int skillType, int amount);
    void AcceptHurt(int fighterId, int amount);
    void AcceptCure(int fighterId, int amount);
    AIStatisticsData* getStatistics(int fighterId) const;

private:
    struct GoodsFilter {
        int occupation = 5;
        int grade = 100;
        int quality = 7;
        std::vector<int> ids;
    };
    std::string signedText(const std::string& key, int first, int second);
    void rebuildPackageList(int page, int key, int type);
    void filterGoods(GoodsFilter& filter, int goodsType, int occupation, int grade, int quality, bool parts);
    int soulStonesHeld(int heroId) const;
    void judgeFollower(FollowerData& hero);

    std::map<int, Ref<PackageData>> bag_;
    std::array<std::vector<int>, kGoodsTypes + 1> goodsTypes_;
    std::vector<int> packageList_;
    int packagePage_ = -1;
    int packageKey_ = 0;
    int packageType_ = 0;
    GoodsFilter equipmentFilter_;
    GoodsFilter partFilter_;
    GoodsFilter heroFilter_;
    std::map<int, std::vector<std::vector<int>>> heroIndex_;
    std::array<std::vector<int>, 2> roster_;
    Ref<RankData> spareRank_ = RankData::create();

    std::string publicKey_;
    std::string arenaKey_;
    int maxCharacterGrade_ = 0;
    int newAddFollowerNum_ = 0;
    int notRewardMails_ = 0;
    int mailTotal_ = 0;
    std::vector<int> boxContent_;
    std::vector<int> chatFaces_;
    std::vector<int> uiOpenActions_;
    std::map<int, bool> guideStates_;
    std::map<int, Ref<DropData>> drops_;
    std::map<int, Ref<AIStatisticsData>> statistics_;

    Ref<PlayerData> playerData_ = PlayerData::create();
    Ref<RewardTaskData> rewardTaskData_ = RewardTaskData::create();
    Ref<CommentData> commentData_ = CommentData::create();
    Ref<InstanceData> instanceData_ = InstanceData::create();
    Ref<AchievementData> achievementData_ = AchievementData::create();
    Ref<ShopData> shopData_ = ShopData::create();
    Ref<LotteryData> lotteryData_ = LotteryData::create();
    Ref<OtherPlayerData> otherPlayerData_ = OtherPlayerData::create();
    Ref<LegionData> legionData_ = LegionData::create();
    Ref<FactionFightingData> factionFightingData_ = FactionFightingData::create();
    Ref<FactionEnrollData> factionEnrollData_ = FactionEnrollData::create();
    Ref<HangData> hangData_ = HangData::create();
    Ref<HangGetRewardData> hangGetRewardData_ = HangGetRewardData::create();
    Ref<HangAddData> hangAddData_ = HangAddData::create();
    Ref<HangStopData> hangStopData_ = HangStopData::create();
    Ref<AssistantData> assistantData_ = AssistantData::create();
    Ref<TeamData> teamData_ = TeamData::create();
    Ref<NetPlayerData> netPlayerData_ = NetPlayerData::create();
    Ref<ChapterData> chapterData_ = ChapterData::create();
    Ref<TaskData> taskData_ = TaskData::create();
    Ref<ServerListData> serverListData_ = ServerListData::create();
    Ref<RankingData> rankingData_ = RankingData::create();
    Ref<ArenaData> arenaData_ = ArenaData::create();
    Ref<ArenaDataItem> arenaDataItem_ = ArenaDataItem::create();
    Ref<ActivityData> activityData_ = ActivityData::create();
    Ref<ChatData> chatData_ = ChatData::create();
    Ref<SocialData> socialData_ = SocialData::create();
    Ref<ChatSocialData> chatSocialData_ = ChatSocialData::create();
    Ref<RechargeData> rechargeData_ = RechargeData::create();
    Ref<PlayersWalkData> playersWalkData_ = PlayersWalkData::create();
    RefList<OtherPlayerData> otherPlayers_;
    std::map<int, Ref<RankData>> rankDatas_;
    std::map<int, Ref<FollowerData>> followers_;
    Ref<OrnamentData> ornamentData_ = OrnamentData::create();
};
