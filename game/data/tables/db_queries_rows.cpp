// DBManager's row and list queries.
#include <algorithm>
#include <set>

#include "game/data/tables/db_query_steps.h"

// Answers table queries by binding ids as parameters to short SQL conditions. Row queries take
// their key out of the record passed in and write the answer over that same record, so the key is
// itself replaced by what the table holds. List queries collect one record or number per match,
// and some feed one query's result into another. The reads share the manager's one helper, whose
// column getters act on the statement last selected, so a result is read to its end and reset
// before another query starts. The two static lookups that return a record and the experience
// lookup fetch the manager themselves and cope with its absence.
void DBManager::queryMap(T_MAP& row) {
    queryRow(row, "f_map_id=?", {row.mapId});
}

void DBManager::queryScene(T_SCENE& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryMonster(T_MONSTER_MODEL& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryMonsterTeam(T_MONSTER_TEAM& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::querySceneMonster(T_SCENE_MONSTER& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryMonsterScript(T_MONSTER_SCRIPT& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryInstance(T_INSTANCE& row) {
    // The three fields the list queries fill are not columns; they survive the read.
    std::string viewText = std::move(row.viewText);
    // Both texts are moved out before the read and moved back after it, so a caller must have set
    // them, and the chapter id, beforehand. Setting them afterwards works too, but the list
    // queries rely on the first order.
    std::string chapterText = std::move(row.chapterText);
    const int chapterId = row.chapterId;
    queryRow(row, "f_id=?", {row.id});
    row.viewText = std::move(viewText);
    row.chapterText = std::move(chapterText);
    row.chapterId = chapterId;
}

void DBManager::queryInstanceDialog(T_INSTANCE_DIALOG& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryInstanceType(T_INSTANCETYPE& row) {
    queryRow(row, "f_instance_type_id=?", {row.instanceTypeId});
}

// Looks backwards along the chain: the caller sets the successor's id and gets the type that leads
// to it. With no predecessor the successor field comes back as 0 too.
void DBManager::queryInstanceTypeNext(T_INSTANCETYPE& row) {
    queryRow(row, "f_next_instance_type_id=?", {row.nextInstanceTypeId});
}

void DBManager::queryInstanceView(T_INSTANCEVIEW& row) {
    queryRow(row, "f_instance_id=?", {row.instanceId});
}

void DBManager::querySection(T_SECTION& row) {
    queryRow(row, "f_section_id=?", {row.sectionId});
}

std::optional<T_SECTION> DBManager::sectionRow(int sectionId) {
    DBManager* database = DBManager::getInstance();
    if (!database || sectionId <= 0) return std::nullopt;
    T_SECTION row;
    row.sectionId = sectionId;
    database->querySection(row);
    // A missing section comes back zeroed, so a row counts as found when its plot or its page is
    // not 0. A stored section with both at 0 would also be reported as nothing.
    if (row.plotId == 0 && row.sectionPage == 0) return std::nullopt;
    return row;
}

T_INSTANCE DBManager::instanceRow(int instanceId) {
    T_INSTANCE row;
    row.id = instanceId;
    // Ids below 1 skip the read, so the row keeps its defaults and the id it was given.
    if (DBManager* database = DBManager::getInstance(); database && instanceId > 0) database->queryInstance(row);
    return row;
}

// The backward step between sections: the row returned is the one whose next section is the id set
// by the caller.
void DBManager::querySectionForNext(T_SECTION& row) {
    queryRow(row, "f_next_section_id=?", {row.nextSectionId});
}

void DBManager::queryChapter(T_CHAPTER& row) {
    queryRow(row, "f_id=?", {row.id});
}

// Finds the chapter by the instance it contains, where queryChapter goes by the chapter's own id.
void DBManager::queryChapter_(T_CHAPTER& row) {
    queryRow(row, "f_instance_id=?", {row.instanceId});
}

// Level and type together form the key, so both must be set before the call.
void DBManager::queryTowerForLevel(T_TOWER& row) {
    queryRow(row, "f_level=? AND f_type=?", {row.level, row.type});
}

void DBManager::queryTowerForInstanceId(T_TOWER& row) {
    queryRow(row, "f_instance_id=?", {row.instanceId});
}

// All four key fields must be set; a field left at 0 is matched as 0 and not ignored.
void DBManager::queryCharacterUpdate(T_CHARACTER_UPDATE& row) {
    queryRow(row, "f_grade=? AND f_quality=? AND f_occupation=? AND f_quality_level=?",
             {row.grade, row.quality, row.occupation, row.qualityLevel});
}

void DBManager::queryStartLevel(T_STAR_LEVEL& row) {
    queryRow(row, "f_quality=? AND f_star_level=?", {row.quality, row.starLevel});
}

int DBManager::requiredExperience(int grade) {
    DBManager* database = DBManager::getInstance();
    if (!database) return 0;
    T_PLAYERGRADE row;
    row.grade = grade;
    database->queryPlayerGrade(row);
    // A grade without a row gives 0 as well, so the result alone does not tell it from a missing
    // database.
    return row.exp;
}

void DBManager::queryPlayerGrade(T_PLAYERGRADE& row) {
    queryRow(row, "f_grade=?", {row.grade});
}

void DBManager::queryGameReward(T_GAMEREWARD& row) {
    queryRow(row, "f_reward_id=?", {row.rewardId});
}

void DBManager::queryActivity(T_ACTIVITY& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryActivityReward(T_ACTIVITYREWARD& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::querySevenDaysActivity(T_SEVENDAYSACTIVITY& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryRTask(T_RTASK& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryTaskByTarget(T_TASK& row) {
    // The bound value is only a view of the text, and the read overwrites row.target. The copy
    // keeps the searched text alive and unchanged until the query is done.
    const std::string target = row.target;
    queryRow(row, "f_target=?", {std::string_view(target)});
}

void DBManager::queryOrnamentType(T_ORNAMENTTYPE& row) {
    queryRow(row, "f_ornament_type_id=?", {row.ornamentTypeId});
}

void DBManager::queryRanking(T_RANKING& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryViewStore(T_VIEWSTORE& row) {
    queryRow(row, "f_id=?", {row.id});
}

void DBManager::queryViewStoreOther(T_VIEWSTORE& row, bool next) {
    if (next) {
        queryViewStore(row);
        return;
    }
    // Looking backwards uses a separate record, so only nextStoreId of the caller's row changes.
    // If store 4 names store 5 as its next, a row with id 5 gets 4 there; the first store in a
    // chain gets 0.
    const int id = row.id;
    T_VIEWSTORE before;
    queryRow(before, "f_next_store_id=?", {id});
    row.nextStoreId = before.id;
}

// The part id decides when it is 1 or more, and the suit id is used only without one. With neither
// set no query runs and the row stays as it was.
void DBManager::queryEquipmentPart(T_EQUIPMENTSUIT& row) {
    if (row.partId >= 1) {
        queryRow(row, "f_part_id=?", {row.partId});
    } else if (row.suitId != 0) {
        queryRow(row, "f_suit_id=?", {row.suitId});
    }
}

std::vector<int> DBManager::queryInts(std::string_view sql, std::initializer_list<SqlValue> values) {
    std::vector<int> numbers;
    const bool ran = helper_->select(sql, values);
    // The body runs before the first test, so the list is never empty: three matches give three
    // numbers, while no match or a failed select gives the single default element. nextRowData
    // returns true once the rows are used up, which ends the loop.
    do {
        numbers.push_back(helper_->getIntDataFromColumn(0));
    } while (ran && !helper_->nextRowData());
    helper_->resetStmt();
    return numbers;
}

std::vector<T_INSTANCE_DIALOG> DBManager::queryInstanceDialog(int instanceId, int dialogType) {
    return queryRows<T_INSTANCE_DIALOG>("f_instance_id=? AND f_dialog_type=?", {instanceId, dialogType});
}

std::vector<T_SCENE_MONSTER> DBManager::querySceneMonsterForTeam(int sceneId) {
    return queryRows<T_SCENE_MONSTER>("f_scene_id=?", {sceneId});
}

// A team placed several times in the scene is listed once.
std::vector<int> DBManager::querySceneMonsterForTeamId(int sceneId) {
    return queryInts("SELECT DISTINCT f_monster_team_id FROM t_scene_monster WHERE f_scene_id=?", {sceneId});
}

std::vector<T_INSTANCEVIEW> DBManager::queryInstanceViewList(int typeId) {
    return queryRows<T_INSTANCEVIEW>("f_instance_type_id=?", {typeId});
}

// Works in two passes: the chapters supply the instance ids, chapter ids and texts, then each
// instance is read in full by its id. Without a matching chapter the one default chapter passes
// through both passes and yields one default instance.
std::vector<T_INSTANCE> DBManager::queryInstanceListForChapter(int sectionId, int difficulty) {
    std::vector<T_INSTANCE> instances;
    for (const T_CHAPTER& chapter :
         queryRows<T_CHAPTER>("f_section_id=? AND f_difficulty=?", {sectionId, difficulty})) {
        T_INSTANCE& instance = instances.emplace_back();
        instance.id = chapter.instanceId;
        instance.chapterId = chapter.id;
        instance.chapterText = chapter.chapterText;
    }
    for (T_INSTANCE& instance : instances) queryInstance(instance);
    return instances;
}

std::vector<T_INSTANCE> DBManager::queryInstanceListForId(int typeId, int index) {
    const std::vector<T_INSTANCEVIEW> views = queryInstanceViewList(typeId);
    std::vector<T_INSTANCE> instances;
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The index counts from 1 and 0 takes every view. With three views, index 2 keeps only
        // views[1]; an index past the end gives an empty list, not a default element.
        if (index != 0 && static_cast<int>(i) + 1 != index) continue;
        T_INSTANCE& instance = instances.emplace_back();
        instance.id = views[i].instanceId;
        instance.viewText = views[i].name;
    }
    for (T_INSTANCE& instance : instances) queryInstance(instance);
    return instances;
}

std::vector<int> DBManager::querySectionChapter(int sectionId, int difficulty) {
    return queryInts("SELECT f_id FROM t_chapter WHERE f_section_id=? AND f_difficulty=?", {sectionId, difficulty});
}

std::vector<int> DBManager::querySectionIdsForPlot(int plotId, int page) {
    return queryInts("SELECT f_section_id FROM t_section WHERE f_plot_id=? AND f_section_page=?", {plotId, page});
}

std::vector<int> DBManager::queryCharacterForSkill(int characterId) {
    return queryInts("SELECT f_skill_id FROM t_skill_active WHERE f_character_id=? ORDER BY rowid", {characterId});
}

std::vector<int> DBManager::querySkillCombine(int characterId) {
    std::vector<int> skills = queryInts("SELECT f_skill_id FROM t_skill_combine WHERE f_character_id=?", {characterId});
    // Removes the 0 that queryInts gives for no match, so a hero without combined skills yields an
    // empty list here.
    std::erase_if(skills, [](int id) { return id <= 0; });
    return skills;
}

std::vector<int> DBManager::querySkillCombineForFollower(int skillId) {
    return queryInts("SELECT DISTINCT f_character_id FROM t_skill_combine WHERE f_skill_id=?", {skillId});
}

// Finds the combined skills whose required heroes are all among the given ones. The first query
// picks skills that name at least one of them, the second checks each skill's full list. If skill
// 7 needs heroes 1 and 2, the ids {1, 3} make it a candidate but not usable, while {1, 2, 3} do
// both.
std::vector<int> DBManager::querySkillCombine(const std::vector<int>& characterIds) {
    if (characterIds.empty()) return {};
    std::string marks;
    std::vector<SqlValue> values;
    for (int id : characterIds) {
        // Builds one mark per id, so three ids give "?,?,?". Marks and values must stay equal in
        // number and order.
        marks += marks.empty() ? "?" : ",?";
        values.emplace_back(std::int64_t{id});
    }
    std::vector<int> candidates;
    if (helper_->select(
            fmt::format("SELECT DISTINCT f_skill_id FROM t_skill_combine WHERE f_character_id IN ({})", marks),
            std::span<const SqlValue>(values))) {
        // Testing for the end first keeps the default element out of the candidates, unlike
        // queryInts.
        while (!helper_->atEnd()) {
            candidates.push_back(helper_->getIntDataFromColumn(0));
            helper_->nextRowData();
        }
    }
    // The candidates are complete and the statement is released here because the queryInts calls
    // below select on the same helper.
    helper_->resetStmt();
    std::vector<int> usable;
    for (int skill : candidates) {
        const std::vector<int> needed =
            queryInts("SELECT f_character_id FROM t_skill_combine WHERE f_skill_id=?", {skill});
        const bool complete = std::all_of(needed.begin(), needed.end(), [&](int hero) {
            return std::find(characterIds.begin(), characterIds.end(), hero) != characterIds.end();
        });
        if (complete) usable.push_back(skill);
    }
    return usable;
}

// The suit id itself comes first and its parts follow, so callers must not read element 0 as a
// part. A suit without parts gives the suit id and then 0.
std::vector<int> DBManager::queryEquipmentForParts(int suitId) {
    std::vector<int> parts{suitId};
    const std::vector<int> found =
        queryInts("SELECT DISTINCT f_part_id FROM t_equipment_suit WHERE f_suit_id=? ORDER BY rowid", {suitId});
    parts.insert(parts.end(), found.begin(), found.end());
    return parts;
}

// Goes from one part to its suit and from there to the whole set. An unknown part leads to suit 0.
std::vector<int> DBManager::queryEquipmentPartForParts(int partId) {
    T_EQUIPMENTSUIT part;
    part.partId = partId;
    queryEquipmentPart(part);
    return queryEquipmentForParts(part.suitId);
}

std::vector<T_LEGIONRANKINGREWARD> DBManager::queryLegionRule(int rewardType) {
    return queryRows<T_LEGIONRANKINGREWARD>("f_reward_type=?", {rewardType});
}

std::map<int, int> DBManager::queryGoodsEffect(int type) {
    std::map<int, int> effects;
    if (helper_->select("SELECT f_goods_model_id, f_value FROM t_goods_effect WHERE f_type=?", {type})) {
        while (!helper_->atEnd()) {
            // When several rows name the same goods, the last one read wins. No match leaves the
            // map empty.
            effects[helper_->getIntDataFromColumn(0)] = helper_->getIntDataFromColumn(1);
            helper_->nextRowData();
        }
    }
    helper_->resetStmt();
    return effects;
}

std::vector<T_INSTANCETYPE> DBManager::queryInstanceType(const std::vector<int>& ids) {
    std::vector<T_INSTANCETYPE> types;
    for (int id : ids) {
        T_INSTANCETYPE& type = types.emplace_back();
        type.instanceTypeId = id;
        queryInstanceType(type);
        // A type that was not found has its id zeroed by the read, so an id that no longer matches
        // marks the element for removal. The result keeps the order of the ids asked for and
        // repeats duplicates.
        if (type.instanceTypeId != id) types.pop_back();
    }
    return types;
}

DBManager::SkillPreview DBManager::querySkillPreview(int skillId) {
    SkillPreview preview;
    if (helper_->select("SELECT f_title, f_scene, f_count, f_hero_id, f_text_a, f_text_b, f_text_c, f_text_d, "
                        "f_number_a, f_number_b, f_number_c, f_number_d FROM t_skill_preview WHERE f_skill_id=?",
                        {skillId}) &&
        !helper_->atEnd()) {
        constexpr int kTexts = 4;
        constexpr int kSlots = 4;
        preview.title = helper_->getDataFromColumn(0);
        preview.scene = helper_->getIntDataFromColumn(1);
        preview.count = helper_->getIntDataFromColumn(2);
        preview.heroId = helper_->getIntDataFromColumn(3);
        // At most four entries exist; a larger count would read past them.
        for (int i = 0; i < std::min(preview.count, kSlots); ++i) {
            // The columns follow the select list: 0 to 3 are the single fields, 4 to 7 the texts,
            // 8 to 11 the numbers. For i = 2 the pair comes from columns 6 and 10. The count is
            // kept as stored, so with a count of 6 the lists hold only four entries; loop over
            // their sizes.
            preview.texts.push_back(helper_->getDataFromColumn(kTexts + i));
            preview.numbers.push_back(helper_->getIntDataFromColumn(kTexts + kSlots + i));
        }
    }
    helper_->resetStmt();
    return preview;
}

T_HORSE_MODEL DBManager::queryHorseModel(int id) {
    T_HORSE_MODEL row;
    queryRow(row, "f_id=?", {id});
    return row;
}

// Searches by the id a mount advances to, the reverse of following its next field.
int DBManager::queryHorseBefor(int jinjieId) {
    return queryValue<int>("SELECT f_id FROM t_horse_model WHERE f_jinjie=?", {jinjieId});
}

T_CIMELIA DBManager::queryCimelia(int id) {
    T_CIMELIA row;
    queryRow(row, "f_id=?", {id});
    return row;
}

// Finds one level of a model, where the overload with a single id goes by the row's own id.
T_CIMELIA DBManager::queryCimelia(int modelId, int level) {
    T_CIMELIA row;
    queryRow(row, "f_model_id=? AND f_level=?", {modelId, level});
    return row;
}

std::string DBManager::queryLianyaohuDesc(int key) {
    return queryValue<std::string>("SELECT f_text FROM t_lianyaohu_text WHERE f_key=?", {key});
}

T_LIANYAOSHI DBManager::queryFurnaceLevel(int id) {
    T_LIANYAOSHI row;
    queryRow(row, "f_id=?", {id});
    return row;
}

T_LIANDAN DBManager::queryElixir(int id) {
    T_LIANDAN row;
    queryRow(row, "f_id=?", {id});
    return row;
}

// The property is the key and must be set by the caller, unlike the queries above that build and
// return their own record.
void DBManager::queryProperty(T_PROPERTYEXCHANGECONFIG& row) {
    queryRow(row, "f_property=?", {row.property});
}
