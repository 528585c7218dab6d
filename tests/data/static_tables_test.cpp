/*
 * Checks the built table pack against the code that reads it: column counts, links between sample
 * rows, answers for missing keys, and content rules over whole tables. Most cases share the
 * fixture's database and its one Sqlite3Helper, which works on one current statement at a time. A
 * case that walks a result itself therefore runs select, reads while atEnd is false, steps with
 * nextRowData and ends with resetStmt. Cases that look at error messages open a LogCapture before
 * the calls that should log.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>

#include "game/data/tables/table_read.h"
#include "tests/data/database_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using StaticTables = PackDatabase;

// A row type reads the columns of its table one to one; a shifted or missing column would misread every later field.
template <class Row>
void expectColumnsMatch(DBManager& database) {
    Sqlite3Helper& helper = *database.helper();
    // SELECT * makes the statement as wide as the table, and LIMIT 1 keeps the read small, since
    // the width is what counts. The assertion leaves just this instantiation, so the remaining
    // tables are still checked.
    ASSERT_TRUE(helper.select(fmt::format("SELECT * FROM {} LIMIT 1", Row::table))) << Row::table;
    EXPECT_EQ(helper.columnCount(), static_cast<int>(columnCount<Row>())) << Row::table;
    helper.resetStmt();
}

// The comma fold calls the check once per type, from left to right. A fatal failure inside one
// call does not stop the next.
template <class... Rows>
void expectAllColumnsMatch(DBManager& database) {
    (expectColumnsMatch<Rows>(database), ...);
}

}  // namespace

TEST_F(StaticTables, EveryRowTypeMatchesItsTableInTheBuiltPack) {
    // Nothing registers row types by itself: a new one is checked once it is added to this list.
    expectAllColumnsMatch<T_CHARACTER, T_CHARACTER_UPDATE, T_STAR_LEVEL, T_SKILL, T_SKILL_EFFECT, T_SKILL_UPGRADE,
                          T_RESOURCE, T_CONTINUUM_KILL, T_GOODMODEL, T_EQUIPMENT, T_EQUIPMENTSUIT, T_ORNAMENT,
                          T_ORNAMENTTYPE, T_ORNAMENTINSTANCE, T_SCENE, T_MAP, T_NPC, T_TRANSPORT, T_SCENE_MONSTER,
                          T_MONSTER_TEAM, T_MONSTER_MODEL, T_MONSTER_SCRIPT, T_INSTANCE, T_INSTANCETYPE, T_INSTANCEVIEW,
                          T_INSTANCE_DIALOG, T_CHAPTER, T_SECTION, T_TOWER, T_TASK, T_TASK_SECTION, T_ACHIEVEMENT,
                          T_RTASK, T_GAMEREWARD, T_ACTIVITY, T_ACTIVITYREWARD, T_SEVENDAYSACTIVITY, T_VIEWSTORE,
                          T_RANKING, T_PLAYERGRADE, T_LEGIONRANKINGREWARD>(database());
}

TEST_F(StaticTables, SampleHeroesCoverEveryOccupationQualityAndElement) {
    DBManager& db = database();
    std::set<int> occupations, qualities, elements;
    std::vector<int> ids;
    // These 54 heroes plus the two pushed below make 56. A hero outside them does not help to
    // cover the value sets at the end.
    for (int id = 10001; id <= 10054; ++id) ids.push_back(id);
    ids.push_back(10094);
    ids.push_back(10227);
    for (int id : ids) {
        // The lines below read through this pointer, so a missing hero has to end the test here
        // instead of merely counting as a failure.
        const T_CHARACTER* hero = db.queryCharacter(id);
        ASSERT_NE(hero, nullptr) << id;
        EXPECT_FALSE(hero->name.empty()) << id;
        EXPECT_GT(hero->iconId, 0) << id;
        EXPECT_GT(hero->avatarId, 0) << id;
        occupations.insert(hero->occupation);
        qualities.insert(hero->quality);
        elements.insert(hero->attribute);
        // A hero needs at least one skill, and each listed id has to resolve in the skill table,
        // just as the soul stone id has to resolve to a goods model.
        const std::vector<int> skills = db.queryCharacterForSkill(id);
        ASSERT_FALSE(skills.empty());
        for (int skill : skills) EXPECT_NE(db.querySkill(skill), nullptr) << id << " " << skill;
        EXPECT_NE(db.queryGoodModel(hero->soulStoneId), nullptr) << id;
    }
    // Set equality works both ways: a value no hero has fails, and so does a new one. A hero of
    // quality 7 would need the set below extended.
    EXPECT_EQ(occupations, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(qualities, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(elements, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(StaticTables, OrdinaryAttackCanBeUsed) {
    DBManager& db = database();
    const T_SKILL* attack = db.querySkill(10000);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->chance, 10000);
    // The distance is a lower bound while the chance must match exactly, so the pack may raise the
    // distance without touching this case.
    EXPECT_GE(attack->distance, 7);
    EXPECT_NE(db.querySkillUpgrade(10000, 1), nullptr);
}

TEST_F(StaticTables, EquipmentIsFiledByOccupationWithItsSuitParts) {
    DBManager& db = database();
    // Id 0 is asked before the capture opens, so nothing is said here about whether it logs. The
    // unknown id below has to log exactly one error.
    EXPECT_EQ(db.queryEquipment(0), nullptr);
    LogCapture log;
    EXPECT_EQ(db.queryEquipment(999999), nullptr);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("not find queryEquipment nGoodId:999999"), std::string::npos);

    const T_EQUIPMENT* blade = db.queryEquipment(353103);
    ASSERT_NE(blade, nullptr);
    // The six slots fill from the front and unused ones stay 0. Blade 353103 has two parts; 353101
    // below has none, which equals a value-initialised array.
    EXPECT_EQ(blade->suitParts, (std::array<int, 6>{357101, 357102, 0, 0, 0, 0}));
    const T_EQUIPMENT* plain = db.queryEquipment(353101);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->suitParts, (std::array<int, 6>{}));

    // The argument is the occupation. Its size of 3 makes 0 to 2 the valid positions for
    // queryEquipmentOcc, so position 3 below gives null, as does position 0 of occupation 5, which
    // has no equipment.
    EXPECT_EQ(db.queryEquipmentSize(1), 3);
    EXPECT_EQ(db.queryEquipmentSize(5), 0);
    // Load order follows f_bind.
    ASSERT_NE(db.queryEquipmentOcc(1, 2), nullptr);
    EXPECT_EQ(db.queryEquipmentOcc(1, 2)->goodsId, 353103);
    EXPECT_EQ(db.queryEquipmentOcc(5, 0), nullptr);
    EXPECT_EQ(db.queryEquipmentOcc(1, 3), nullptr);
}

TEST_F(StaticTables, MissingKeysAreReportedAndGiveEmptyFields) {
    DBManager& db = database();
    LogCapture log;
    EXPECT_EQ(db.queryGoodName(1), "");
    EXPECT_EQ(db.queryGoodColor(1), 0);
    // The two lookups above log two errors between them, and the first names the missing id. The
    // queries below are not covered by this count.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("not found nID:1"), std::string::npos);
    EXPECT_EQ(db.queryGoodName(340001), "Prism Soul Stone");
    // An unknown hero gives -1, not 0 as the colour lookup does. The pair is checked in both
    // directions: 10001 to stone 300001, and stone 300094 back to 10094.
    EXPECT_EQ(db.queryCharacterToHunshi(1), -1);
    EXPECT_EQ(db.queryCharacterToHunshi(10001), 300001);
    EXPECT_EQ(db.queryCharacterForHunshi(300094)->id, 10094);
}

TEST_F(StaticTables, EveryTableOfTheGameHasSampleRows) {
    // Only the older item tables, which no screen reaches, are left empty.
    const std::set<std::string> older{"t_equipment_playconfig", "t_euipment_strengthen", "t_fabao",
                                      "t_horse_model",          "t_image_size",          "t_liandan",
                                      "t_lianyaohu_text",       "t_lianyaoshi",          "t_plant_model",
                                      "t_property_exchange",    "t_xinghunshenyi",       "t_goods_dc"};
    Sqlite3Helper& helper = *database().helper();
    std::vector<std::string> tables;
    // The names are collected and the statement reset before rows are counted, so the walk does
    // not depend on whether tableRowCount uses the same helper.
    ASSERT_TRUE(helper.select("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
    while (!helper.atEnd()) {
        tables.push_back(helper.getDataFromColumn(0));
        helper.nextRowData();
    }
    helper.resetStmt();
    // Without a lower bound, a listing that came back empty would pass the loop below untested.
    EXPECT_GE(tables.size(), 69u);
    for (const std::string& table : tables) {
        const int rows = database().tableRowCount(table);
        // The comparison holds both ways: an empty table must be in the set, and a listed table
        // that gains rows must be taken out of it.
        EXPECT_EQ(rows == 0, older.contains(table)) << table << " has " << rows << " rows";
    }
    EXPECT_EQ(database().queryContinuumKill(2)->kills, 5);
    // The row is both key and result: id goes in, and the query fills the other fields in place.
    T_ACTIVITYREWARD step;
    step.id = 3;
    database().queryActivityReward(step);
    EXPECT_EQ(step.goods, "340001#1");
}

TEST(TableReadWithoutHelper, ReportsAndLeavesTargetsAlone) {
    LogCapture log;
    TableRead in(nullptr);
    // The starting values differ from 0 and the empty string, the fallbacks of a missing row, so
    // an overwrite would show.
    int value = 7;
    std::string text = "kept";
    in >> value >> text;
    in.getRowData(value, 3);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(text, "kept");
    // Three reads went through the reader, yet one error is expected: the report does not repeat
    // with each read.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("m_pDataInterface"), std::string::npos);
}

TEST_F(StaticTables, EveryBattleJudgedByItsTimeGivesEachStarATimeWithinTheBattle) {
    // The treasure rooms count survivors instead; every other battle shows its three times on the HUD. An instance
    // without stages is a story told, not a battle.
    constexpr int kTreasureRooms = 5;
    Sqlite3Helper& helper = *database().helper();
    // COALESCE turns a NULL f_stages into an empty text, so both forms of an instance without
    // stages drop out. The type to exclude is bound to the question mark.
    ASSERT_TRUE(
        helper.select("SELECT f_id, f_star_time_1, f_star_time_2, f_star_time_3, f_battle_time FROM t_instance "
                      "WHERE f_type != ? AND COALESCE(f_stages, '') != ''",
                      {std::int64_t{kTreasureRooms}}));
    int rows = 0;
    for (; !helper.atEnd(); helper.nextRowData(), ++rows) {
        const int id = helper.getIntDataFromColumn(0), first = helper.getIntDataFromColumn(1);
        const int second = helper.getIntDataFromColumn(2), third = helper.getIntDataFromColumn(3);
        // The third star has the shortest time. Times of 120, 90 and 60 in a battle of 180 pass,
        // and equal neighbours pass too, but a third time of 0 fails.
        EXPECT_TRUE(0 < third && third <= second && second <= first && first <= helper.getIntDataFromColumn(4))
            << id << ": " << first << ", " << second << ", " << third;
    }
    helper.resetStmt();
    EXPECT_GT(rows, 200);
}

TEST_F(StaticTables, EveryChapterOfTheStoryHasANameDescriptionAndLineOfItsOwn) {
    // The chapter list shows all three: numbered stand-ins or one text shared by many read as unfinished.
    Sqlite3Helper& helper = *database().helper();
    // The join drops a chapter whose instance id has no row, so such a chapter shows up at most in
    // the row count at the end.
    ASSERT_TRUE(
        helper.select("SELECT i.f_id, i.f_name, i.f_desc, c.f_chapter_text FROM t_chapter c "
                      "JOIN t_instance i ON i.f_id = c.f_instance_id"));
    // One set serves all three columns, so a name that equals another chapter's description, or
    // its own, fails as well.
    std::set<std::string> seen;
    int rows = 0;
    for (; !helper.atEnd(); helper.nextRowData(), ++rows) {
        const int id = helper.getIntDataFromColumn(0);
        for (int column = 1; column <= 3; ++column) {
            const std::string text = helper.getDataFromColumn(column);
            EXPECT_FALSE(text.empty()) << id;
            // Just the last character matters: "Gate 12" fails while "The 12 Gates" passes. The
            // cast is there because isdigit is undefined for negative char values.
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(text.back()))) << id << ": " << text;
            EXPECT_TRUE(seen.insert(text).second) << id << " repeats \"" << text << "\"";
        }
    }
    helper.resetStmt();
    EXPECT_GT(rows, 30);
}

TEST_F(StaticTables, ReadingPastTheRowsGivesNullFallbacks) {
    Sqlite3Helper& helper = *database().helper();
    ASSERT_TRUE(helper.select("SELECT f_id, f_name, f_scale FROM t_skill_resource WHERE f_id=?", {std::int64_t{1}}));
    // A query that matches no row still succeeds and stands at its end at once. Reads then give 0,
    // empty text and 0.0.
    EXPECT_TRUE(helper.atEnd());
    EXPECT_EQ(helper.getIntDataFromColumn(0), 0);
    EXPECT_EQ(helper.getDataFromColumn(1), "");
    EXPECT_EQ(helper.getDoubleDataFromColumn(2), 0.0);
    // Stepping past the end also returns true, so a loop has to test atEnd and not this result.
    EXPECT_TRUE(helper.nextRowData());
    EXPECT_FALSE(helper.select("SELECT f_nothing FROM t_skill"));
    EXPECT_EQ(helper.getIntDataFromColumn(), 0);
    // A text column read as a number gives what SQLite makes of it; a column past the last one, its fallback.
    ASSERT_TRUE(helper.select("SELECT f_name, f_scale FROM t_skill_resource WHERE f_id=70000"));
    // The reader takes columns from left to right: f_name into number, f_scale into scale, and
    // then a third column the query does not have into flag. Each target starts at a value other
    // than the expected one, so each must be written.
    TableRead in(&helper);
    int number = -1;
    float scale = 0;
    in >> number >> scale;
    EXPECT_EQ(number, 0);
    EXPECT_FLOAT_EQ(scale, 1.0f);
    bool flag = true;
    in >> flag;
    EXPECT_FALSE(flag);
    helper.resetStmt();
}

TEST_F(StaticTables, EveryTaskCountsWhatSomeEventOfTheGameReports) {
    // The trackers feed these target types: chapter won (1), monster killed or hero grade (2), hero gained or gold (3),
    // goods or skill (5), star (8), arena (9), battle (10), the chapter kinds (11-16), instance (17), grade risen (18),
    // shop purchase (19), draw (20) and expedition (22); type 21 is done when every other daily task is. A row of any
    // other type would sit at nought with a Go that leads nowhere.
    const std::set<int> counted = {1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    Sqlite3Helper& helper = *database().helper();
    ASSERT_TRUE(helper.select("SELECT f_id, f_target_type FROM t_task"));
    int rows = 0;
    // Types 4, 6 and 7 are absent from the set, so a row with one of them fails. The message reads
    // the current row, which is why stepping waits for the loop header.
    for (; !helper.atEnd(); helper.nextRowData(), ++rows)
        EXPECT_TRUE(counted.contains(helper.getIntDataFromColumn(1)))
            << helper.getIntDataFromColumn(0) << " has target type " << helper.getIntDataFromColumn(1);
    helper.resetStmt();
    EXPECT_GT(rows, 10);
}
