// The single entry to the static game data: the tables kept in memory from start-up, and every query that reads
// the database when asked. Records from the memory tables stay the manager's until the next reload; row and list
// queries hand out values the caller owns.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "game/data/tables/database_file.h"
#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/data/tables/sqlite_helper.h"
#include "game/data/tables/text_cache.h"

class DBManager : public engine::Object {
public:
    // Where the working copy is placed. Unset parts default to the save folder and the "last_version" of the resource
    // configuration store; either way it takes effect at the next getInstance.
    static void setPlace(DatabasePlace place);
    static const DatabasePlace& place();

    // Null, with the reason logged once, while the database cannot be opened; it is tried again after the next
    // setPlace or purge.
    static DBManager* getInstance();
    // The database already open, or null: nothing is opened, and nothing logged, by asking.
    static DBManager* opened();
    static void purgeSharedDBManager();
    // Whether the file could take the working copy's place: it opens as a whole database and holds every table read
    // at start-up. An empty file, or an empty database, does not.
    static bool isUsable(const std::filesystem::path& file);

    ~DBManager() override;
    bool init();
    bool initTable();
    void releaseTable();
    // Reopens the working copy (an update may have replaced the file) and reloads the memory tables. Pointers taken
    // before are void after it.
    bool againTableData();

    // Lookups in the memory tables; a missing key is reported and gives null.
    const T_NPC* queryNpc(int id) const;
    const T_CHARACTER* queryCharacter(int id) const;
    const T_SKILL* querySkill(int id) const;
    const T_SKILL_EFFECT* querySkillEffect(int id) const;
    const T_GOODMODEL* queryGoodModel(int id) const;
    const T_TASK* queryTask(int taskId) const;
    const T_TASK_SECTION* queryTaskSection(int sectionId) const;
    const T_ACHIEVEMENT* queryAchievement(int id) const;
    const T_RESOURCE* queryAnimat(int id) const;
    const T_ORNAMENT* queryOrnament(int key) const;
    const T_CONTINUUM_KILL* queryContinuumKill(int id);
    const T_TRANSPORT* queryTransport(int id);
    const std::map<int, T_RESOURCE>& getAnimatTable() const { return resources_; }
    const std::map<int, T_TASK_SECTION>& getTaskSectionTable() const { return taskSections_; }
    const std::map<int, T_NPC>& getNPCData() const { return npcs_; }

    // Equipment by goods id (ids below 1 give null silently), by occupation 1-4 and load order.
    const T_EQUIPMENT* queryEquipment(int goodsId) const;
    const T_EQUIPMENT* queryEquipmentOcc(int occupation, int index) const;
    int queryEquipmentSize(int occupation) const;

    // Scans of the memory tables: the first match in key order, or null.
    const T_CHARACTER* queryCharacterForHeadId(int headId) const;
    const T_CHARACTER* queryCharacterForHunshi(int goodsId) const;
    int queryCharacterToHunshi(int id) const;  // -1 when the hero is unknown
    const T_NPC* queryNpcForFuncion(int functionId) const;
    const T_SKILL_UPGRADE* querySkillUpgrade(int skillId, int level) const;
    const T_ORNAMENTINSTANCE* queryOrnamentInstance(int type, int index) const;
    const T_ORNAMENTINSTANCE* queryOrnamentInstanceforInstanceId(int instanceId) const;
    const T_ORNAMENTINSTANCE* queryOrnamentInstanceForInstance(int instanceId) const {
        return queryOrnamentInstanceforInstanceId(instanceId);
    }
    std::vector<const T_TRANSPORT*> querySceneTransport(int sceneId);

    // One field of a lookup; the lookup's report and then the empty text or 0 when the record is missing.
    std::string queryGoodName(int id) const;
    std::string queryGoodDesc(int id) const;
    std::string queryGoodUseDesc(int id) const { return queryGoodDesc(id); }
    int queryGoodBigIcon(int id) const;
    int queryGoodColor(int id) const;
    int queryGoodSalePrice(int id) const;
    std::string queryNPCName(int id) const;
    int queryNPCIconID(int id) const;
    int queryOrnamentIcon(int key) const;
    std::string queryTaskName(int taskId) const;

    // Row queries: the caller sets the key field; every field is overwritten, with 0 and empty texts when no row
    // matches.
    void queryMap(T_MAP& row);
    void queryScene(T_SCENE& row);
    void queryMonster(T_MONSTER_MODEL& row);
    void queryMonsterTeam(T_MONSTER_TEAM& row);
    void querySceneMonster(T_SCENE_MONSTER& row);
    void queryMonsterScript(T_MONSTER_SCRIPT& row);
    void queryInstance(T_INSTANCE& row);
    void queryInstanceDialog(T_INSTANCE_DIALOG& row);
    void queryInstanceType(T_INSTANCETYPE& row);
    void queryInstanceTypeNext(T_INSTANCETYPE& row);
    void queryInstanceView(T_INSTANCEVIEW& row);
    void querySection(T_SECTION& row);
    // The section of that id, or nothing when there is no database or it has no such section.
    static std::optional<T_SECTION> sectionRow(int sectionId);
    // The instance of that id; a row holding only the id when there is no database or it has no such instance.
    static T_INSTANCE instanceRow(int instanceId);
    void querySectionForNext(T_SECTION& row);
    void queryChapter(T_CHAPTER& row);
    void queryChapter_(T_CHAPTER& row);
    void queryTowerForLevel(T_TOWER& row);
    void queryTowerForInstanceId(T_TOWER& row);
    void queryCharacterUpdate(T_CHARACTER_UPDATE& row);
    void queryStartLevel(T_STAR_LEVEL& row);
    void queryPlayerGrade(T_PLAYERGRADE& row);
    // The experience that the player's grade asks for, 0 without a database.
    static int requiredExperience(int grade);
    void queryGameReward(T_GAMEREWARD& row);
    void queryActivity(T_ACTIVITY& row);
    void queryActivityReward(T_ACTIVITYREWARD& row);
    void querySevenDaysActivity(T_SEVENDAYSACTIVITY& row);
    void queryRTask(T_RTASK& row);
    void queryTaskByTarget(T_TASK& row);
    void queryOrnamentType(T_ORNAMENTTYPE& row);
    void queryRanking(T_RANKING& row);
    void queryViewStore(T_VIEWSTORE& row);
    // next true: the store's own row; false: the store before it, whose id goes into nextStoreId.
    void queryViewStoreOther(T_VIEWSTORE& row, bool next);
    void queryEquipmentPart(T_EQUIPMENTSUIT& row);

    // List queries. A query that matches no row gives one element of defaults, which callers take for "none".
    std::vector<T_INSTANCE_DIALOG> queryInstanceDialog(int instanceId, int dialogType);
    std::vector<T_SCENE_MONSTER> querySceneMonsterForTeam(int sceneId);
    std::vector<int> querySceneMonsterForTeamId(int sceneId);
    std::vector<T_INSTANCEVIEW> queryInstanceViewList(int typeId);
    std::vector<T_INSTANCE> queryInstanceListForChapter(int sectionId, int difficulty);
    std::vector<T_INSTANCE> queryInstanceListForId(int typeId, int index);
    std::vector<int> querySectionChapter(int sectionId, int difficulty);
    std::vector<int> querySectionIdsForPlot(int plotId, int page);
    std::vector<int> queryCharacterForSkill(int characterId);
    std::vector<int> querySkillCombine(int characterId);
    std::vector<int> querySkillCombineForFollower(int skillId);
    std::vector<int> querySkillCombine(const std::vector<int>& characterIds);
    std::vector<int> queryEquipmentForParts(int suitId);
    std::vector<int> queryEquipmentPartForParts(int partId);
    std::vector<T_LEGIONRANKINGREWARD> queryLegionRule(int rewardType);
    // Goods id -> the effect value, for every goods with an effect of that type.
    std::map<int, int> queryGoodsEffect(int type);
    std::vector<T_INSTANCETYPE> queryInstanceType(const std::vector<int>& ids);

    struct SkillPreview {
        std::string title;
        int scene = 0;
        int count = 0;
        int heroId = 0;
        std::vector<std::string> texts;
        std::vector<int> numbers;
    };
    SkillPreview querySkillPreview(int skillId);
    struct PreviewHurt {
        int hurt = 0;
        bool shown = false;
    };
    PreviewHurt querySkillPreviewHurt(int skillId);
    int querySkillPreviewRepeatTime(int skillId);
    int querySkillPreviewHurtTime(int skillId);

    // Single values: 0 or the empty text when no row matches.
    std::string querySceneName(int id);
    int querySceneForMapId(int mapId);
    int queryChapterForInstanceId(int instanceId);
    int queryInstanceRecommendPower(int id);
    std::string queryArenaGroupName(int id);
    int queryArenaGroupIcon(int id);
    std::string queryAnswerbook(int id);
    int querySignInActivity(int id);
    int querySkillActive(int characterId, int skill);
    struct QualityStep {
        int gradeNeed = 0;
        int starNeed = 0;
        int nextCharacterId = 0;  // below 1 when the hero has no next quality
    };
    QualityStep queryQualityUp(int characterId);
    int queryQualityUpNext(int characterId);
    int queryQualityUpFront(int characterId);
    int queryEquipmentUpGrade(int occupation, int grade);
    // The chapter whose clearing opens the line-up slot.
    int queryLatticeLockWithIndex(int slot);
    int querySkillLen(int id);
    int queyrGoodsEffectForSp(int goodsId);
    // The first positive of the four effect amounts gives kind 1-4 and its value; with none the kind is left as it
    // was and the value is the fourth amount.
    void queyrGoodsEffect(int goodsId, int& kind, int& value);
    std::string queryVipDesc(int vipGrade);
    std::string queryMeaningWithIndex(std::string_view code);
    std::string queryIndexWithMeaning(std::string_view meaning);
    std::string queryDivineDes(int id);
    std::string queryLoadingTips(int characterId);

    // Counts and sums.
    int queryTowerSize(int type);
    int queryOrnamentInstanceCount(int type);
    int queryViptableRowCount();
    int queryRankingtableRowCount();
    int queryAnswerbookCount();
    int querySceneMonsterRandomCount();
    int queryVipGold(int vipGrade);
    int querySectionMaxPage();
    // A patrol path by id; an id below 1 picks a row at random.
    std::string querySceneMonsterRandomPath(int id);
    // A character for the loading screen, chosen at random by the rows' odds.
    int queryLoadingCharacter();

    // Older item tables that no screen of this game reaches; rows of zeros when the id has no row.
    T_HORSE_MODEL queryHorseModel(int id);
    std::string queryHorseName(int id) { return queryHorseModel(id).name; }
    int queryHorseIconID(int id) { return queryHorseModel(id).iconId; }
    int queryHorseNext(int id) { return queryHorseModel(id).next; }
    int queryHorseAvatarID(int id) { return queryHorseModel(id).avatarId; }
    struct Mount {
        int iconId = 0, value = 0;
        std::string name;
    };
    Mount queryHorse(int id) {
        const T_HORSE_MODEL row = queryHorseModel(id);
        return {row.iconId, row.value, row.name};
    }
    std::array<int, 4> queryHorseGoode(int id) { return queryHorseModel(id).goods; }
    // The mount that leads to this one.
    int queryHorseBefor(int jinjieId);
    T_CIMELIA queryCimelia(int id);
    T_CIMELIA queryCimelia(int modelId, int level);
    std::string queryCimeName(int id) { return queryCimelia(id).name; }
    std::string queryLianyaohuDesc(int key);
    T_LIANYAOSHI queryFurnaceLevel(int id);
    std::string querylyslevel(int id) { return queryFurnaceLevel(id).name; }
    T_LIANDAN queryElixir(int id);
    struct Strengthening {
        int cost = 0, value = 0, chance = 0, silver = 0;
    };
    Strengthening queryEuipmentStrengThen(int goodsId, int grade);
    struct DegreePromotion {
        int degree = 0, next = 0, cost = 0, value = 0;
    };
    DegreePromotion queryEuipmentDegreePromote(int goodsId);
    void queryProperty(T_PROPERTYEXCHANGECONFIG& row);
    engine::Size queryImage(int id);
    // Wings: the wing and name of a row, and the row whose avatar list holds an avatar id.
    int queryWingID(int id);
    std::string queryWingName(int id);
    int queryWingLevel(int avatarId);
    // Goods descriptions: the description and kind, the tip and name, and the five target values.
    struct GoodsDescription {
        std::string text;
        int kind = 0;
    };
    GoodsDescription querygoodDc(int id);
    std::pair<std::string, std::string> querygoodDcTip(int id);
    std::array<int, 5> querygoodDcTarget(int id);
    // Whole hours a seed takes to ripen (stages below 3), and to wither (stage 3).
    int querySeedmatureTime(int seedId);
    int querySeedWitherTime(int seedId);

    // The MD5 of the database file as 32 lower-case hexadecimal digits; empty when it cannot be read.
    std::string getMD5() const;

    // The grade a hero reaches with the experience, from its grade, below the cap.
    int queryCharacterUpdateToLevel(int capGrade, std::int64_t experience, int characterId, int grade);
    // The experience from a grade to the target grade, below the cap.
    std::int64_t queryCharacterUpdateToExp(int capGrade, int characterId, int grade, int targetGrade);

    // Texts through the caches: each distinct id or key reads the database once for the whole run.
    std::string queryShowMsg(int id);
    std::string queryShowMsg(std::string_view) { return {}; }
    int queryLanguageColor(int id);
    std::string queryLanguage(int id);
    std::string queryLanguage(std::string_view key);
    TextCache& texts() { return texts_; }

    // Tasks in the order of their lowest grade.
    static bool sortTaskTable(const T_TASK& a, const T_TASK& b) { return a.minGrade < b.minGrade; }

    // The row count of a table, for checks of the pack.
    int tableRowCount(std::string_view table);
    Sqlite3Helper* helper() const { return helper_; }

private:
    template <class Row>
    bool loadTable(std::map<int, Row>& table, std::string_view order = {});
    bool loadEquipment();
    template <class Row>
    void queryRow(Row& row, std::string_view condition, std::initializer_list<SqlValue> values);
    template <class Row>
    std::vector<Row> queryRows(std::string_view condition, std::initializer_list<SqlValue> values);
    std::vector<int> queryInts(std::string_view sql, std::initializer_list<SqlValue> values);
    template <class T>
    T queryValue(std::string_view sql, std::initializer_list<SqlValue> values);
    const CLanguageData& prompt(int id);

    engine::Ref<Sqlite3Helper> helper_;
    std::map<int, T_RESOURCE> resources_;
    std::map<int, T_TASK> tasks_;
    std::map<int, T_TASK_SECTION> taskSections_;
    std::map<int, T_ACHIEVEMENT> achievements_;
    std::map<int, T_CONTINUUM_KILL> continuumKills_;
    std::map<int, T_NPC> npcs_;
    std::map<int, T_TRANSPORT> transports_;
    std::map<int, T_CHARACTER> characters_;
    std::map<int, T_SKILL> skills_;
    std::map<int, T_SKILL_EFFECT> skillEffects_;
    std::map<int, T_SKILL_UPGRADE> skillUpgrades_;
    std::map<int, T_GOODMODEL> goodsModels_;
    std::array<std::map<int, T_EQUIPMENT>, 4> equipment_;
    std::array<std::vector<int>, 4> equipmentOrder_;
    std::map<int, T_ORNAMENT> ornaments_;
    std::map<int, T_ORNAMENTINSTANCE> ornamentInstances_;
    TextCache texts_;
};
