/*
 * Creates the shared model on demand and implements its lookups, resets, drop bookkeeping and
 * battle statistics. Records sit in maps by id, and a lookup mostly answers null for an unknown
 * id, though line-ups are created when asked for. While a reward-task fight runs, the player and
 * main line-up lookups can hand out that fight's borrowed records instead of the player's own.
 * Statistics need a fighter to be registered before its hits are counted.
 */
#include "game/data/model/data_manager.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/core/events/event_payload.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/signing.h"
#include "game/data/tables/db_manager.h"

namespace {

Ref<DataManager>& instance() {
    static Ref<DataManager> model;
    return model;
}

}  // namespace

DataManager* DataManager::getInstance() {
    Ref<DataManager>& model = instance();
    // After a purge the next call builds a fresh model, so pointers taken from the old one must
    // not be kept across it.
    if (!model) model = engine::makeRef<DataManager>();
    return model;
}

void DataManager::purgeSharedDataManager() {
    instance().reset();
}

DataManager::DataManager()
    : chatFaces_{2, 5, 9, 2, 2, 3, 7, 5, 6, 6, 2, 5, 2, 3, 2, 6, 6, 7, 2, 9, 7, 6, 8, 6, 5, 7, 2, 5, 2, 6, 2, 6, 2} {
    netPlayerData_->setName("Tom");
}

DataManager::~DataManager() = default;

PlayerData* DataManager::getPlayerData(bool real) {
    if (!real && getIsRewardTaskScene() && rewardTaskData_) return rewardTaskData_->getPlayerData();
    return playerData_;
}

RankData* DataManager::getRankData(int id) {
    if (id != -1) {
        // The reference points into the map, so filling it stores the new line-up, which
        // getRankDatas then shows as well.
        Ref<RankData>& rank = rankDatas_[id];
        if (!rank) rank = RankData::create();
        return rank;
    }
    if (getIsRewardTaskScene() && rewardTaskData_) return rewardTaskData_->getRankData();
    if (rankDatas_.empty()) return rankDatas_[-1] = RankData::create();
    RankData* chosen = nullptr;
    // Walks the ids in ascending order and stops at the first line-up of type 1. Without one, the
    // line-up with the highest id is returned: among 2, 5 and 7 that is 7.
    for (const auto& [key, rank] : rankDatas_) {
        chosen = rank;
        if (rank->getType() == 1) break;
    }
    return chosen;
}

FollowerData* DataManager::getFollowerData(int heroId) const {
    auto found = followers_.find(heroId);
    return found == followers_.end() ? nullptr : found->second.get();
}

void DataManager::addFollowerData(FollowerData* hero) {
    if (hero) followers_[hero->getFollowerId()] = hero;
}

std::string DataManager::signedText(const std::string& key, int first, int second) {
    // During a reward-task fight getRankData(-1) gives the borrowed line-up, and its value goes
    // into the text.
    return battleSignedText(key, first, second, getRankData(-1)->getLiLiang());
}

std::string DataManager::getKeyStr(int first, int second) {
    return signedText(publicKey_, first, second);
}

std::string DataManager::getArenaKeyStr(int first, int second) {
    return signedText(arenaKey_, first, second);
}

bool DataManager::getGuideState(int guide) const {
    auto found = guideStates_.find(guide);
    return found != guideStates_.end() && found->second;
}

void DataManager::addMonsterDeathDropGoods(int goods, int key) {
    engine::Log::info("addMonsterDeathDropGoods = {}", key);
    DropData* drop = DropData::create();
    drop->setGoodId(goods);
    // A second drop under the same key replaces the first.
    drops_[key] = drop;
}

void DataManager::addMonsterDeathDropGoods(DropData* drop, int key) {
    if (drop) drops_[key] = drop;
}

DropData* DataManager::getDropGoods(int key) {
    engine::Log::info("getDropGoods = {}", key);
    auto found = drops_.find(key);
    if (found == drops_.end()) return nullptr;
    // More than a lookup: each successful call adds the key to the kill list, so finding 12 and
    // then 15 leaves "12,15,". The drop stays in the map, and an unknown key leaves the list
    // alone.
    setKillMonsterIds(getKillMonsterIds() + std::to_string(key) + ",");
    return found->second;
}

void DataManager::clearMonsterDeathDropGoods() {
    setKillMonsterIds("");
    drops_.clear();
}

int DataManager::getMaxCharacterGrade() {
    // The player's own grade counts even in a reward-task fight. A cap of 60 and a grade of 45
    // give 45; until a cap is set the result is 0.
    return std::min<int>(maxCharacterGrade_, getPlayerData(true)->getGrade());
}

void DataManager::setNewAddFollowerNum(int count) {
    newAddFollowerNum_ = count;
    // A count of zero leaves both flags as they are; resetData is what lowers them here.
    if (count > 0) {
        setShowFollowerKeTisheng(true);
        setShowNewAddFollowerNum(true);
    }
}

int DataManager::getInstanceSceneIndex() const {
    for (std::size_t i = 0; i < instanceScenes.size(); ++i) {
        if (instanceScenes[i] == currentSceneId) return static_cast<int>(i);
    }
    // Zero also stands for a scene that is not in the list, so it does not prove that the first
    // wave is running.
    return 0;
}

int DataManager::getPlayerHeadId(int index) const {
    if (index < 0 || index >= static_cast<int>(headPortraits.size())) return 0;
    // Positions follow ascending hero ids: with portraits 3, 8 and 20, index 1 gives 8. An index
    // out of range gives 0.
    return std::next(headPortraits.begin(), index)->first;
}

bool DataManager::getPlayerHeadIsUse(int id) const {
    auto found = headPortraits.find(id);
    return found != headPortraits.end() && found->second == 1;
}

// Drops, statistics and fallenHeroes are left alone, so they carry over from one wave to the next.
void DataManager::resetSceneData() {
    setGameOver(false);
    setSceneOver(false);
    setPKTime(0);
    setJudgeGameTime(0);
    setISNetReconnect(false);
    // The scripted first fight ends with its scene, even one left before its last words.
    setFirstInstanceFight(false);
    setSlowLoseHp(false);
    setCanEnterStartDialog(false);
    setCallLVBUandDIAOCHAN(false);
    sceneObjects.clear();
}

void DataManager::resetData() {
    setMemoryTotalTime(0);
    setInitNetData(false);
    setIsGameFist(false);
    setGameCheat(false);
    setNetworkOff(false);
    StaticVariable::OnReset();
    achievementData_->clear();
    setShowFollowerKeTisheng(false);
    setShowNewAddFollowerNum(false);
    // Taken from the field because the reward-task flag is lowered only further down;
    // getPlayerData(false) could still return the borrowed player here.
    PlayerData* player = playerData_;
    player->setShowBookTip(false);
    player->setShowIsTodayReceive_7Day(false);
    player->setShowIsTodayReceive_SignIn(false);
    setNetReconnectCount(0);
    setISNetReconnect(false);
    clearGuideData();
    setGameSceneForInstanceId(0);
    // Back to the field's initial value, which is 4 and not zero.
    setGameSceneForInstanceType(4);
    instanceTimeCarried = 0;
    instanceScenes.clear();
    fallenHeroes.clear();
    setIsRewardTaskScene(false);
    chapterData_->clearData();
    clearPacageData();
    ornamentData_->cleanOrnamentDic();
    clearUIOpenActions();
    setQuery7Days(false);
    // The PvP flag, the rank point and sceneObjects are cleared only after this call, so moving
    // lines across it changes what a listener run inside it would find.
    Events::raise(Events::CE_DATA_RESET);
    setIsPVP(false);
    setPVPMyRankPoint({});
    sceneObjects.clear();
}

void DataManager::StatisticsHurtClear() {
    setStatisticsBattleTime(0);
    statistics_.clear();
}

void DataManager::AddStatisticsHurt(int fighterId, int setupId) {
    AIStatisticsData* record = AIStatisticsData::create();
    record->setCharacterSetupId(setupId);
    // Registering a fighter again starts its totals from zero.
    statistics_[fighterId] = record;
}

AIStatisticsData* DataManager::getStatistics(int fighterId) const {
    auto found = statistics_.find(fighterId);
    return found == statistics_.end() ? nullptr : found->second.get();
}

void DataManager::AddStatisticsHurtData(int fighterId, int skillId, bool combination, int skillType, int amount) {
    AIStatisticsData* s = getStatistics(fighterId);
    if (!s) return;
    constexpr int kOrdinaryAttack = 10000;
    // Tested first, so for an ordinary attack the combination flag and skill type play no part.
    if (skillId == kOrdinaryAttack) {
        s->setCommTime(s->getCommTime() + 1);
        s->setCommHurt(s->getCommHurt() + amount);
        return;
    }
    // A combination skill of type 3 with amount 200 adds one use and 200 hurt; with type 2 the 200
    // goes to the cure total.
    const bool hurts = skillType == 1 || skillType == 3;
    if (combination) {
        s->setCombinSkillTime(s->getCombinSkillTime() + 1);
        hurts ? s->setCombinSkillHurt(s->getCombinSkillHurt() + amount)
              : s->setCombinSkillCure(s->getCombinSkillCure() + amount);
    } else {
        s->setSkillTime(s->getSkillTime() + 1);
        hurts ? s->setSkillHurt(s->getSkillHurt() + amount) : s->setSkillCure(s->getSkillCure() + amount);
    }
}

void DataManager::AcceptHurt(int fighterId, int amount) {
    if (AIStatisticsData* s = getStatistics(fighterId)) s->setAcceptHurt(s->getAcceptHurt() + amount);
}

void DataManager::AcceptCure(int fighterId, int amount) {
    if (AIStatisticsData* s = getStatistics(fighterId)) s->setAcceptCure(s->getAcceptCure() + amount);
}

TextCache* DataManager::getLanguageFlashCache() const {
    DBManager* database = DBManager::getInstance();
    return database ? &database->texts() : nullptr;
}

const CLanguageData* DataManager::getLanguageDataForCache(int id) const {
    const TextCache* cache = getLanguageFlashCache();
    return cache ? cache->getLanguageDataForCache(id) : nullptr;
}

void DataManager::addLanguageToCache(CLanguageData prompt) {
    if (TextCache* cache = getLanguageFlashCache()) cache->addLanguageToCache(std::move(prompt));
}

bool DataManager::getIsNewNextBattle() const {
    DBManager* database = DBManager::getInstance();
    // Covers 7200011 to 7200014, the upper bound being excluded.
    for (int taskId = 7200011; taskId < 7200015; ++taskId) {
        const TaskEntry* task = taskData_->getGrowthTask(taskId);
        const T_TASK* row = task && database ? database->queryTask(taskId) : nullptr;
        // A task the player lacks, or one without a table row, does not count; without a database
        // the answer is therefore true.
        if (!row) continue;
        if (task->state == TASK_DONE) return false;
        // Progress is compared as well as the state, so a task at 3 of 3 gives false before its
        // state becomes TASK_DONE, unless it is already rewarded.
        const bool met = taskData_->getTargetHaveNum(taskId, row->targetType) >=
                         taskData_->getTargetNeedNum(taskId, row->targetType);
        if (met && task->state != TASK_REWARDED) return false;
    }
    return true;
}
