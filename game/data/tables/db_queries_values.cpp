// DBManager's single values, counts, texts and the computations over several rows.

#include "engine/assets/files.h"
#include "game/core/utils/md5.h"
#include "game/core/utils/random.h"
#include "game/data/tables/db_query_steps.h"

// queryValue takes column 0 of the first row, so an id without a row gives an empty string here
// and 0 from the int queries below, with no separate sign that nothing was found.
std::string DBManager::querySceneName(int id) {
    return queryValue<std::string>("SELECT f_name FROM t_scene WHERE f_id=?", {id});
}

int DBManager::querySceneForMapId(int mapId) {
    return queryValue<int>("SELECT f_id FROM t_scene WHERE f_map_id=?", {mapId});
}

int DBManager::queryChapterForInstanceId(int instanceId) {
    return queryValue<int>("SELECT f_id FROM t_chapter WHERE f_instance_id=?", {instanceId});
}

int DBManager::queryInstanceRecommendPower(int id) {
    return queryValue<int>("SELECT f_recommend_power FROM t_instance WHERE f_id=?", {id});
}

std::string DBManager::queryArenaGroupName(int id) {
    return queryValue<std::string>("SELECT f_name FROM t_arena_group WHERE f_id=?", {id});
}

int DBManager::queryArenaGroupIcon(int id) {
    return queryValue<int>("SELECT f_icon_id FROM t_arena_group WHERE f_id=?", {id});
}

std::string DBManager::queryAnswerbook(int id) {
    return queryValue<std::string>("SELECT f_question FROM t_answerbook WHERE f_id=?", {id});
}

int DBManager::querySignInActivity(int id) {
    return queryValue<int>("SELECT f_reward_id FROM t_sign_in_activity WHERE f_id=?", {id});
}

int DBManager::querySkillActive(int characterId, int skill) {
    return queryValue<int>("SELECT f_active_value FROM t_skill_active WHERE f_character_id=? AND f_skill=?",
                           {characterId, skill});
}

DBManager::QualityStep DBManager::queryQualityUp(int characterId) {
    QualityStep step;
    if (helper_->select("SELECT f_grade_need, f_star_need, f_newcharacter_id FROM t_quality_up "
                        "WHERE f_character_id=?",
                        {characterId}) &&
        !helper_->atEnd()) {
        step = {helper_->getIntDataFromColumn(0), helper_->getIntDataFromColumn(1), helper_->getIntDataFromColumn(2)};
    }
    // The columns are read from the current row, so the reset has to come after them. When nothing
    // matched, step is returned as it was constructed.
    helper_->resetStmt();
    return step;
}

int DBManager::queryQualityUpNext(int characterId) {
    return queryValue<int>("SELECT f_newcharacter_id FROM t_quality_up WHERE f_character_id=?", {characterId});
}

// The way back from queryQualityUpNext: a row with character 10 and new character 20 gives 20 for
// 10 there and 10 for 20 here. With no such row the result is 0.
int DBManager::queryQualityUpFront(int characterId) {
    return queryValue<int>("SELECT f_character_id FROM t_quality_up WHERE f_newcharacter_id=?", {characterId});
}

// The values are bound in the order of the question marks, so grade stands before occupation
// although the parameters come the other way round.
int DBManager::queryEquipmentUpGrade(int occupation, int grade) {
    return queryValue<int>("SELECT f_hero_grade FROM t_equipment_upgrade WHERE f_grade=? AND f_occupation=?",
                           {grade, occupation});
}

int DBManager::queryLatticeLockWithIndex(int slot) {
    return queryValue<int>("SELECT f_chapter_id FROM t_grid_open WHERE f_grid_amount=?", {slot});
}

int DBManager::querySkillLen(int id) {
    return queryValue<int>("SELECT f_length FROM t_action_len WHERE f_id=?", {id});
}

int DBManager::queyrGoodsEffectForSp(int goodsId) {
    return queryValue<int>("SELECT f_sp FROM t_goods_effect WHERE f_goods_model_id=?", {goodsId});
}

// Reduces the four amounts of a goods row to one: the first above zero wins, and kind becomes its
// position counted from 1. Amounts 0, 50, 0, 20 give kind 2 and value 50; the 20 is not reported.
void DBManager::queyrGoodsEffect(int goodsId, int& kind, int& value) {
    int amounts[4] = {};
    if (helper_->select("SELECT f_exp_kind_1, f_exp_kind_2, f_exp_kind_3, f_exp_kind_4 FROM t_goods_effect "
                        "WHERE f_goods_model_id=?",
                        {goodsId}) &&
        !helper_->atEnd()) {
        for (int i = 0; i < 4; ++i) amounts[i] = helper_->getIntDataFromColumn(i);
    }
    // Reset before the search, since the loop below may return early.
    helper_->resetStmt();
    for (int i = 0; i < 4; ++i) {
        if (amounts[i] > 0) {
            kind = i + 1;
            value = amounts[i];
            return;
        }
    }
    // Reached when no amount is above zero: kind keeps what the caller put in it, and value is 0
    // if the goods have no row.
    value = amounts[3];
}

std::string DBManager::queryVipDesc(int vipGrade) {
    return queryValue<std::string>("SELECT f_desc FROM t_vip WHERE f_vip_grade=?", {vipGrade});
}

std::string DBManager::queryMeaningWithIndex(std::string_view code) {
    return queryValue<std::string>("SELECT f_result FROM t_expression_conversion WHERE f_original=?", {code});
}

std::string DBManager::queryIndexWithMeaning(std::string_view meaning) {
    return queryValue<std::string>("SELECT f_original FROM t_expression_conversion WHERE f_result=?", {meaning});
}

std::string DBManager::queryDivineDes(int id) {
    return queryValue<std::string>("SELECT f_desc FROM t_blessing WHERE f_id=?", {id});
}

std::string DBManager::queryLoadingTips(int characterId) {
    return queryValue<std::string>("SELECT f_tip FROM t_loading_characters WHERE f_character_id=?", {characterId});
}

int DBManager::queryTowerSize(int type) {
    return queryValue<int>("SELECT count(*) FROM t_tower WHERE f_type=?", {type});
}

int DBManager::queryOrnamentInstanceCount(int type) {
    return queryValue<int>("SELECT count(*) FROM t_ornament_instance WHERE f_type=?", {type});
}

int DBManager::queryViptableRowCount() {
    return tableRowCount("t_vip");
}

int DBManager::queryRankingtableRowCount() {
    return tableRowCount("t_view_ranking");
}

int DBManager::queryAnswerbookCount() {
    return tableRowCount("t_answerbook");
}

int DBManager::querySceneMonsterRandomCount() {
    return tableRowCount("t_scene_monster_random");
}

// Sums the gold of this grade and all grades below it: with 100, 200 and 300 for grades 1 to 3,
// grade 2 gives 300. SQLite's total() yields 0.0 instead of NULL when no row matches.
int DBManager::queryVipGold(int vipGrade) {
    return queryValue<int>("SELECT total(f_recharge_gold) FROM t_vip WHERE f_vip_grade<=?", {vipGrade});
}

// Counts the different pages, so the result is the last page number only while pages run from 1
// without a gap. Rows on pages 1, 1, 2 and 3 give 3.
int DBManager::querySectionMaxPage() {
    return queryValue<int>("SELECT count(DISTINCT f_section_page) FROM t_section", {});
}

// Finds the grade reached by spending experience from the start of grade, where a row's f_exp is
// the cost of leaving that grade. From grade 5 with cap 10, costs of 100, 200 and 400 for grades 5
// to 7 and 350 experience, the sums 100 and 300 fit and 700 does not, so the result is 7.
int DBManager::queryCharacterUpdateToLevel(int capGrade, std::int64_t experience, int characterId, int grade) {
    // A grade already past the cap comes back as the cap: grade 12 with cap 10 gives 10.
    if (grade >= capGrade) return capGrade;
    const T_CHARACTER* hero = queryCharacter(characterId);
    if (!hero) return grade;
    int result = grade;
    // The order matters, as the sum grows grade by grade and stops at the first one that is too
    // dear. Only grades below capGrade are read, so the result cannot pass the cap.
    if (helper_->select("SELECT f_grade, f_exp FROM t_character_grade WHERE f_quality=? AND f_occupation=? AND "
                        "f_quality_level=? AND f_grade>=? AND f_grade<? ORDER BY f_grade",
                        {hero->quality, hero->occupation, hero->qualityLevel, grade, capGrade})) {
        std::int64_t sum = 0;
        while (!helper_->atEnd()) {
            sum += helper_->getInt64DataFromColumn(1);
            // An exact match still advances: a sum of 300 with 300 experience does not stop here.
            if (sum > experience) break;
            result = helper_->getIntDataFromColumn(0) + 1;
            helper_->nextRowData();
        }
    }
    helper_->resetStmt();
    return result;
}

// The counterpart of queryCharacterUpdateToLevel: the experience needed from the start of grade up
// to targetGrade. With costs of 100, 200 and 400 for grades 5 to 7, going from 5 to 8 gives 700; a
// cap of 7 leaves out grade 7 and gives 300.
std::int64_t DBManager::queryCharacterUpdateToExp(int capGrade, int characterId, int grade, int targetGrade) {
    if (grade >= targetGrade) return 0;
    const T_CHARACTER* hero = queryCharacter(characterId);
    if (!hero) return 0;
    T_CHARACTER_UPDATE own;
    own.grade = grade;
    own.quality = hero->quality;
    own.occupation = hero->occupation;
    own.qualityLevel = hero->qualityLevel;
    queryCharacterUpdate(own);
    // The current grade's cost comes from own, so the sum starts strictly above it; otherwise it
    // would count twice. hero is read again here, so its record has to stay valid across
    // queryCharacterUpdate.
    return own.exp + queryValue<std::int64_t>(
                         "SELECT total(f_exp) FROM t_character_grade WHERE f_quality=? AND "
                         "f_occupation=? AND f_quality_level=? AND f_grade>? AND f_grade<? AND "
                         "f_grade<?",
                         {hero->quality, hero->occupation, hero->qualityLevel, grade, capGrade, targetGrade});
}

// Asks texts_ first and the table only on a miss. An id without a row is passed to the cache as
// well, as a record with no text read into it. The returned reference comes from texts_, not from
// the local record.
const CLanguageData& DBManager::prompt(int id) {
    if (const CLanguageData* cached = texts_.getLanguageDataForCache(id)) return *cached;
    CLanguageData prompt;
    prompt.id = id;
    if (helper_->select("SELECT f_text, f_value, f_colour FROM t_language WHERE id=?", {id}) && !helper_->atEnd()) {
        prompt.text = helper_->getDataFromColumn(0);
        prompt.value = helper_->getIntDataFromColumn(1);
        prompt.colour = helper_->getIntDataFromColumn(2);
    }
    helper_->resetStmt();
    return texts_.addLanguageToCache(std::move(prompt));
}

std::string DBManager::queryShowMsg(int id) {
    return prompt(id).text;
}

int DBManager::queryLanguageColor(int id) {
    return prompt(id).colour;
}

std::string DBManager::queryLanguage(int id) {
    if (const CLanguageFlashData* cached = texts_.flash(id)) return cached->text;
    CLanguageFlashData text;
    text.id = id;
    text.text = queryValue<std::string>("SELECT f_text FROM t_language_flash WHERE f_id=?", {id});
    return texts_.addFlash(std::move(text)).text;
}

// Looks up by key and reads f_key_text, where the id overload reads f_text, so the two may give
// different texts for one row.
std::string DBManager::queryLanguage(std::string_view key) {
    if (const CLanguageFlashData* cached = texts_.flash(key)) return cached->text;
    CLanguageFlashData text;
    text.key = std::string(key);
    text.text = queryValue<std::string>("SELECT f_key_text FROM t_language_flash WHERE keyid=?", {key});
    // An empty key would file the text by id 0; such a key has no row anyway.
    if (key.empty()) return text.text;
    return texts_.addFlash(std::move(text)).text;
}

DBManager::PreviewHurt DBManager::querySkillPreviewHurt(int skillId) {
    PreviewHurt hurt;
    if (helper_->select("SELECT f_hurt, f_hurt_shown FROM t_skill_preview WHERE f_skill_id=?", {skillId}) &&
        !helper_->atEnd()) {
        hurt = {helper_->getIntDataFromColumn(0), helper_->getIntDataFromColumn(1) != 0};
    }
    helper_->resetStmt();
    return hurt;
}

int DBManager::querySkillPreviewRepeatTime(int skillId) {
    return queryValue<int>("SELECT f_repeat_time FROM t_skill_preview WHERE f_skill_id=?", {skillId});
}

int DBManager::querySkillPreviewHurtTime(int skillId) {
    return queryValue<int>("SELECT f_hurt_time FROM t_skill_preview WHERE f_skill_id=?", {skillId});
}

// An id below 1 asks for a random path. The drawn number is used directly as f_id, so the table's
// ids have to run from 1 upwards without gaps; a number that has no row gives an empty path.
std::string DBManager::querySceneMonsterRandomPath(int id) {
    if (id < 1) id = Utils::getRand(1, querySceneMonsterRandomCount() + 1);
    return queryValue<std::string>("SELECT f_path FROM t_scene_monster_random WHERE f_id=?", {id});
}

// Draws a character with its odds as weight: the odds are added up until the sum reaches the drawn
// number. With odds 30, 50 and 20, a draw of 60 passes 30 and stops at 80, the second row. An
// empty table gives 0.
int DBManager::queryLoadingCharacter() {
    const int total = queryValue<int>("SELECT total(f_odds) FROM t_loading_characters", {});
    const int chosen = Utils::getRand(0, total);
    int character = 0;
    if (helper_->select("SELECT f_character_id, f_odds FROM t_loading_characters ORDER BY rowid")) {
        int sum = 0;
        while (!helper_->atEnd()) {
            character = helper_->getIntDataFromColumn(0);
            sum += helper_->getIntDataFromColumn(1);
            // Tested after character is set, so the row that brings the sum up to chosen is the
            // one returned; a draw of exactly 30 in the example still takes the first row.
            if (sum >= chosen) break;
            helper_->nextRowData();
        }
    }
    helper_->resetStmt();
    return character;
}

// The working copy that is open, as the update check reports it.
std::string DBManager::getMD5() const {
    // Hashes the bytes of the file on disk. An empty result means that the file could not be read;
    // a file of zero bytes still has a hash.
    const std::optional<std::string> bytes = engine::Files::readAt(helper_->path());
    return bytes ? UtilMd5::hex(*bytes) : std::string();
}

DBManager::Strengthening DBManager::queryEuipmentStrengThen(int goodsId, int grade) {
    Strengthening values;
    if (helper_->select("SELECT f_cost, f_value, f_chance, f_silver FROM t_euipment_strengthen "
                        "WHERE f_goodmodel_id=? AND f_grade=?",
                        {goodsId, grade}) &&
        !helper_->atEnd()) {
        // The braces fill the members by position, so the SELECT list and the members of
        // Strengthening have to keep the same order.
        values = {helper_->getIntDataFromColumn(0), helper_->getIntDataFromColumn(1), helper_->getIntDataFromColumn(2),
                  helper_->getIntDataFromColumn(3)};
    }
    helper_->resetStmt();
    return values;
}

DBManager::DegreePromotion DBManager::queryEuipmentDegreePromote(int goodsId) {
    DegreePromotion values;
    if (helper_->select("SELECT f_degree, f_next, f_cost, f_value FROM t_equipment_playconfig WHERE f_goodmodel_id=?",
                        {goodsId}) &&
        !helper_->atEnd()) {
        values = {helper_->getIntDataFromColumn(0), helper_->getIntDataFromColumn(1), helper_->getIntDataFromColumn(2),
                  helper_->getIntDataFromColumn(3)};
    }
    helper_->resetStmt();
    return values;
}

engine::Size DBManager::queryImage(int id) {
    engine::Size size;
    if (helper_->select("SELECT f_width, f_height FROM t_image_size WHERE f_id=?", {id}) && !helper_->atEnd()) {
        size = engine::Size(helper_->getIntDataFromColumn(0), helper_->getIntDataFromColumn(1));
    }
    helper_->resetStmt();
    return size;
}

// Growth times are in seconds; the stages before 3 are summed first and then cut to whole hours.
// Two stages of 5400 seconds make 10800, which gives 3, while dividing each on its own would give
// only 2.
int DBManager::querySeedmatureTime(int seedId) {
    constexpr int kSecondsAnHour = 3600;
    return queryValue<int>("SELECT total(f_growth_time) FROM t_plant_model WHERE f_seed_id=? AND f_stage<3", {seedId}) /
           kSecondsAnHour;
}

int DBManager::querySeedWitherTime(int seedId) {
    constexpr int kSecondsAnHour = 3600;
    return queryValue<int>("SELECT f_growth_time FROM t_plant_model WHERE f_seed_id=? AND f_stage=3", {seedId}) /
           kSecondsAnHour;
}

int DBManager::queryWingID(int id) {
    return queryValue<int>("SELECT f_wing_id FROM t_xinghunshenyi WHERE f_id=?", {id});
}

std::string DBManager::queryWingName(int id) {
    return queryValue<std::string>("SELECT f_name FROM t_xinghunshenyi WHERE f_id=?", {id});
}

int DBManager::queryWingLevel(int avatarId) {
    const std::string pattern = "%" + std::to_string(avatarId) + "%";
    return queryValue<int>("SELECT f_id FROM t_xinghunshenyi WHERE f_ava_id LIKE ?", {std::string_view(pattern)});
}

DBManager::GoodsDescription DBManager::querygoodDc(int id) {
    GoodsDescription description;
    if (helper_->select("SELECT f_desc, f_kind FROM t_goods_dc WHERE f_id=?", {id}) && !helper_->atEnd()) {
        description = {helper_->getDataFromColumn(0), helper_->getIntDataFromColumn(1)};
    }
    helper_->resetStmt();
    return description;
}

std::pair<std::string, std::string> DBManager::querygoodDcTip(int id) {
    std::pair<std::string, std::string> texts;
    if (helper_->select("SELECT f_tip, f_name FROM t_goods_dc WHERE f_id=?", {id}) && !helper_->atEnd()) {
        texts = {helper_->getDataFromColumn(0), helper_->getDataFromColumn(1)};
    }
    helper_->resetStmt();
    return texts;
}

std::array<int, 5> DBManager::querygoodDcTarget(int id) {
    std::array<int, 5> targets{};
    if (helper_->select(
            "SELECT f_target_a, f_target_b, f_target_c, f_target_d, f_target_e FROM t_goods_dc WHERE f_id=?", {id}) &&
        !helper_->atEnd()) {
        // The five fits both the array and the column list, so a further target needs all three
        // changed. Without a row the targets stay 0.
        for (int i = 0; i < 5; ++i) targets[static_cast<std::size_t>(i)] = helper_->getIntDataFromColumn(i);
    }
    helper_->resetStmt();
    return targets;
}
