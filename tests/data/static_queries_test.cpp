/*
 * Checks the queries on the static tables against the sample pack. There are three styles of
 * query: some fill a record whose key fields the caller has set, some return a list, and some
 * return a single value. What each gives when nothing matches is checked along with the hits,
 * because callers depend on it: a zeroed record, a list with a single zero, an empty list, 0 or
 * null. Texts take a path of their own, through a cache that outlives the open database.
 */
#include <gtest/gtest.h>

#include "tests/data/database_fixture.h"

namespace {

using StaticQueries = PackDatabase;

}  // namespace

// Sample growth: every quality and occupation needs 100 x grade^2 experience to leave a grade.
TEST_F(StaticQueries, GradeFromExperience) {
    DBManager& db = database();
    // The cap is the highest grade allowed, the experience is what is there to spend, and the
    // grade is where the count starts. Experience is used up grade by grade, and what does not
    // cover a whole grade is ignored.
    struct Case {
        int cap;
        std::int64_t experience;
        int grade;
        int expected;
    };
    for (const Case& c : {Case{80, 99, 1, 1},     // not even the first grade's 100
                          Case{80, 100, 1, 2},    // exactly the first
                          Case{80, 1399, 1, 3},   // 100 + 400 = 500 covered, 1400 not
                          Case{80, 1400, 1, 4},   // 100 + 400 + 900
                          Case{80, 2500, 3, 5},   // from grade 3: 900 + 1600
                          Case{3, 100000, 1, 3},  // the cap stops it
                          Case{5, 0, 5, 5},       // at the cap already
                          Case{5, 0, 7, 5}}) {    // above it
        EXPECT_EQ(db.queryCharacterUpdateToLevel(c.cap, c.experience, 10001, c.grade), c.expected)
            << c.cap << " " << c.experience << " " << c.grade;
    }
    // The amount does not fit in 32 bits, so it has to stay 64 bits wide on the way in. Grades 1
    // to 79 need 16,748,000 together, so the cap is reached.
    EXPECT_EQ(db.queryCharacterUpdateToLevel(80, 5000000000LL, 10001, 1), 80);
}

TEST_F(StaticQueries, ExperienceToAGrade) {
    DBManager& db = database();
    // Adds the cost of leaving grades 2, 3 and 4. The target grade itself is not paid for.
    EXPECT_EQ(db.queryCharacterUpdateToExp(80, 10001, 2, 5), 400 + 900 + 1600);
    // The cap of 4 takes the place of the target 5, so the cost of leaving grade 4 drops out.
    EXPECT_EQ(db.queryCharacterUpdateToExp(4, 10001, 2, 5), 400 + 900);
    EXPECT_EQ(db.queryCharacterUpdateToExp(80, 10001, 5, 5), 0);
    // Starting above the target costs nothing, and the result is not negative.
    EXPECT_EQ(db.queryCharacterUpdateToExp(80, 10001, 6, 5), 0);
}

TEST_F(StaticQueries, CombinationSkillsNeedEveryHeroOfTheirs) {
    DBManager& db = database();
    EXPECT_TRUE(db.querySkillCombine(std::vector<int>{}).empty());
    EXPECT_EQ(db.querySkillCombine(std::vector<int>{10001, 10002}), (std::vector<int>{20001}));
    EXPECT_TRUE(db.querySkillCombine(std::vector<int>{10003, 10004}).empty());  // 10005 is missing
    // The order of the team does not matter, and a hero too many does no harm. Hero 10001 alone
    // does not bring 20001, which the team with 10002 had.
    EXPECT_EQ(db.querySkillCombine(std::vector<int>{10005, 10004, 10003, 10001}), (std::vector<int>{20002}));
    // Given one hero instead of a team, the query returns the skills that hero takes part in, with
    // no check on the partners.
    EXPECT_EQ(db.querySkillCombine(10094), (std::vector<int>{20003}));
    EXPECT_TRUE(db.querySkillCombine(10040).empty());
    EXPECT_EQ(db.querySkillCombineForFollower(20002), (std::vector<int>{10003, 10004, 10005}));
}

TEST_F(StaticQueries, RowQueriesFillEveryFieldOrZeroThem) {
    DBManager& db = database();
    T_SCENE town;
    // The id is set first because the query reads its key from the record it fills.
    town.id = 400000;
    db.queryScene(town);
    EXPECT_EQ(town.mapId, 400000);
    EXPECT_EQ(town.name, "Brenmoor");
    T_MAP map;
    map.mapId = town.mapId;
    db.queryMap(map);
    EXPECT_EQ(map.width, 224);
    EXPECT_EQ(map.height, 128);

    T_SCENE none;
    none.id = 1;
    // Filled on purpose: a miss must wipe what the record held before, its key included, so
    // callers can test the id for 0.
    none.name = "left over";
    db.queryScene(none);
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.name, "");

    T_TASK byTarget;
    byTarget.target = "600001#1*3";
    db.queryTaskByTarget(byTarget);
    EXPECT_EQ(byTarget.id, 7200012);
    // The same record is used again, so the id of the task found before must not survive the miss.
    byTarget.target = "no such target";
    db.queryTaskByTarget(byTarget);
    EXPECT_EQ(byTarget.id, 0);
    EXPECT_EQ(byTarget.name, "");

    T_VIEWSTORE store;
    store.id = 2;
    // The flag chooses the neighbour that is reported for store 2: 3 when it is true and 1 when it
    // is false.
    db.queryViewStoreOther(store, true);
    EXPECT_EQ(store.nextStoreId, 3);
    db.queryViewStoreOther(store, false);
    EXPECT_EQ(store.id, 2);
    EXPECT_EQ(store.nextStoreId, 1);

    T_CHARACTER_UPDATE growth;
    // These four fields together are the key. Grade 3 needs 100 x 9 = 900.
    growth.grade = 3;
    growth.quality = 2;
    growth.occupation = 4;
    growth.qualityLevel = 1;
    db.queryCharacterUpdate(growth);
    EXPECT_EQ(growth.exp, 900);
}

TEST_F(StaticQueries, ListQueriesAndTheirZeroRecord) {
    DBManager& db = database();
    const std::vector<T_INSTANCE> chapter = db.queryInstanceListForChapter(1, 1);
    ASSERT_EQ(chapter.size(), 5u);
    EXPECT_EQ(chapter[0].id, 700001);
    EXPECT_EQ(chapter[4].id, 700013);
    // Each instance carries the id and the text of its chapter along with its own fields.
    EXPECT_EQ(chapter[0].chapterId, 600001);
    EXPECT_EQ(chapter[0].chapterText, "The road out of town.");
    EXPECT_EQ(chapter[1].name, "The Minotaur Bridge");
    EXPECT_EQ(chapter[1].scenes, "430006");

    const std::vector<T_INSTANCE> second = db.queryInstanceListForId(1, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].id, 700202);
    EXPECT_EQ(second[0].viewText, "Tower Floor 2");
    // With 0 as the second argument two rows come back, where 2 gave one.
    EXPECT_EQ(db.queryInstanceListForId(1, 0).size(), 2u);

    // A list with no match still holds one record of zeros, which the dialog screens take for "no dialog".
    const std::vector<T_INSTANCE_DIALOG> none = db.queryInstanceDialog(700003, 1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].id, 0);
    EXPECT_EQ(db.queryInstanceDialog(700001, 1).size(), 2u);
    // A list of plain numbers follows the same rule: no match gives a single 0, not an empty list.
    EXPECT_EQ(db.querySectionChapter(9, 1), (std::vector<int>{0}));
    EXPECT_EQ(db.querySectionChapter(1, 1), (std::vector<int>{600001, 600002, 600011, 600012, 600013}));
    // The part that was asked for leads the list, and the matches follow. With no match the 0
    // takes their place, as for 353101 below.
    EXPECT_EQ(db.queryEquipmentForParts(353103), (std::vector<int>{353103, 357101, 357102}));
    EXPECT_EQ(db.queryEquipmentForParts(353101), (std::vector<int>{353101, 0}));
    // In this direction the part that was asked for comes last.
    EXPECT_EQ(db.queryEquipmentPartForParts(357401), (std::vector<int>{353402, 357401}));
    EXPECT_EQ(db.querySceneMonsterForTeamId(430004), (std::vector<int>{810001}));
    EXPECT_EQ(db.querySceneMonsterForTeamId(430006), (std::vector<int>{810002}));
    EXPECT_EQ(db.queryLegionRule(1).size(), 1u);
    // Combination skills first in the table, then the hero's own, in table order.
    EXPECT_EQ(db.queryCharacterForSkill(10001), (std::vector<int>{20001, 100011, 100012}));
}

TEST_F(StaticQueries, ValuesCountsAndSums) {
    DBManager& db = database();
    // The sum runs over the levels 0 to 3, both ends included.
    EXPECT_EQ(db.queryVipGold(3), 0 + 10 + 100 + 500);
    EXPECT_EQ(db.queryVipGold(0), 0);
    // A tower's size is its floor count: levels 1 to the size each have their row, and the next has none.
    for (const int type : {1, 2}) {
        const int size = db.queryTowerSize(type);
        EXPECT_GT(size, 0) << type;
        // The first floor, the last one and the one just past it are enough to show that the size
        // is right at both ends.
        for (const int level : {1, size, size + 1}) {
            // A new record for each level, since a miss sets its key fields to zero too.
            T_TOWER floor;
            floor.level = level;
            floor.type = type;
            db.queryTowerForLevel(floor);
            EXPECT_EQ(floor.instanceId != 0, level <= size) << type << " " << level;
        }
    }
    EXPECT_EQ(db.queryTowerSize(3), 0);
    // A kind's treasure instances are numbered from 1 without a gap.
    for (const int kind : {1, 2}) {
        const int count = db.queryOrnamentInstanceCount(kind);
        EXPECT_GT(count, 0) << kind;
        // The highest number exists and the one after it gives null, so the count can serve as the
        // last valid number.
        EXPECT_NE(db.queryOrnamentInstance(kind, count), nullptr) << kind;
        EXPECT_EQ(db.queryOrnamentInstance(kind, count + 1), nullptr) << kind;
    }
    EXPECT_EQ(db.querySectionMaxPage(), 1);
    EXPECT_EQ(db.queryViptableRowCount(), 11);
    EXPECT_EQ(db.querySceneName(430005), "Lake Kuuma");
    EXPECT_EQ(db.querySceneForMapId(430001), 430001);
    EXPECT_EQ(db.queryChapterForInstanceId(700003), 600003);
    EXPECT_EQ(db.queryInstanceRecommendPower(700003), 800);
    EXPECT_EQ(db.queryArenaGroupName(8), "Legend");
    // The steps form a chain that can be walked both ways: 10049 leads to 10094, and 10227 leads
    // back to it. 0 marks the end, as for 10001, which has nothing before it.
    EXPECT_EQ(db.queryQualityUpNext(10049), 10094);
    EXPECT_EQ(db.queryQualityUpFront(10227), 10094);
    EXPECT_EQ(db.queryQualityUpNext(10001), 10022);
    EXPECT_EQ(db.queryQualityUpFront(10001), 0);
    EXPECT_EQ(db.queryQualityUp(10094).gradeNeed, 50);
    EXPECT_EQ(db.queryQualityUp(10094).starNeed, 5);
    EXPECT_EQ(db.queryLatticeLockWithIndex(3), 600001);
    EXPECT_EQ(db.queryLatticeLockWithIndex(2), 0);
    EXPECT_EQ(db.querySkillLen(10000), 600);
    // The two lookups run in opposite directions, from the typed word to its code and from a code
    // to its word.
    EXPECT_EQ(db.queryMeaningWithIndex("/laugh"), "#02");
    EXPECT_EQ(db.queryIndexWithMeaning("#01"), "/smile");

    struct Effect {
        int goods, kindBefore, kind, value;
    };
    for (const Effect& e : {Effect{330001, 9, 1, 500}, Effect{320001, 9, 4, 20}, Effect{340001, 9, 9, 0}}) {
        // The start values show what the query writes. For 340001 the kind keeps the 9 it came
        // with, while the value changes from -1 to 0, so a caller has to give the kind a sensible
        // start.
        int kind = e.kindBefore, value = -1;
        db.queyrGoodsEffect(e.goods, kind, value);
        EXPECT_EQ(kind, e.kind) << e.goods;
        EXPECT_EQ(value, e.value) << e.goods;
    }
    EXPECT_EQ(db.queyrGoodsEffectForSp(320001), 20);
    // All goods of kind 1 with their values. The 500 of 330001 agrees with the single lookup
    // above.
    EXPECT_EQ(db.queryGoodsEffect(1), (std::map<int, int>{{330001, 500}, {330002, 2000}, {330003, 10000}}));
}

TEST_F(StaticQueries, TextsAreReadOnceAndCachedEvenWhenMissing) {
    DBManager& db = database();
    EXPECT_EQ(db.queryLanguage(900633), "Servers $1 - $2");
    EXPECT_EQ(db.queryShowMsg(1), "Not enough diamonds.");
    EXPECT_EQ(db.queryLanguageColor(2000), 2);
    // A text without a row reads as an empty string, whether it is asked for by number or by key.
    EXPECT_EQ(db.queryLanguage(123), "");
    EXPECT_EQ(db.queryShowMsg(std::string_view("some key")), "");
    ASSERT_NE(db.texts().flash(123), nullptr);
    ASSERT_NE(db.texts().getLanguageDataForCache(2000), nullptr);
    // With the database gone, cached texts still answer and the reload keeps them.
    db.helper()->closeDataBase();
    EXPECT_EQ(db.queryLanguage(900633), "Servers $1 - $2");
    EXPECT_EQ(db.queryShowMsg(1), "Not enough diamonds.");
    // This text was not asked for before the database was closed, so nothing is cached for it and
    // it reads as empty.
    EXPECT_EQ(db.queryLanguage(900634), "");
}

TEST_F(StaticQueries, SkillPreviewsAndLoadingTips) {
    DBManager& db = database();
    const DBManager::SkillPreview preview = db.querySkillPreview(100011);
    EXPECT_EQ(preview.title, "Aldric's Strike");
    EXPECT_EQ(preview.texts, (std::vector<std::string>{"Aldric charges in.", "The blow lands hard."}));
    // The numbers are parallel to the texts, one for each line of the preview.
    EXPECT_EQ(preview.numbers, (std::vector<int>{10001, 800001}));
    EXPECT_EQ(db.querySkillPreviewHurt(100011).hurt, 250);
    EXPECT_TRUE(db.querySkillPreviewHurt(100011).shown);
    EXPECT_EQ(db.querySkillPreviewRepeatTime(100011), 3000);
    EXPECT_EQ(db.querySkillPreviewHurtTime(100011), 800);
    // An unknown skill gives a preview without lines.
    EXPECT_TRUE(db.querySkillPreview(1).texts.empty());
    EXPECT_EQ(db.queryLoadingTips(10094), "Combination skills need every hero of theirs in the team.");
}

TEST_F(StaticQueries, RandomPathsAndLoadingCharactersComeFromTheirRows) {
    DBManager& db = database();
    EXPECT_EQ(db.querySceneMonsterRandomPath(2), "30,30;40,30");
    // The answers are drawn at random, so no single value can be expected. Each of the 20 draws
    // must be one of the two sample rows.
    for (int i = 0; i < 20; ++i) {
        const std::string path = db.querySceneMonsterRandomPath(0);
        EXPECT_TRUE(path == "10,10;20,10;20,20" || path == "30,30;40,30") << path;
        const int character = db.queryLoadingCharacter();
        EXPECT_TRUE(character == 10001 || character == 10094) << character;
    }
}
