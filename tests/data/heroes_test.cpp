/*
 * Checks heroes from the static tables through to the screens: stone marks, roster filters and
 * sorting, rebirth, equipment choice, combat values, treasures, monsters and line-up skills. Tests
 * on the Heroes fixture open the packed database and start with an empty model; the HeroRecord
 * tests work on a single hero without tables. Marks and roster lists are stored results, so a test
 * changes heroes or goods first, then calls the update or refresh, then reads. The last two tests
 * check the table content itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "game/data/model/data_manager.h"
#include "tests/data/database_fixture.h"

namespace {

class Heroes : public PackModel {
protected:
    // Adds a hero built from its table row; the id must exist there, since the row is used without
    // a check. Grade 0 stands for a hero not yet owned. The hero goes into both the store and the
    // index by quality and occupation, which are separate and must be filled together.
    FollowerData* add(int id, int grade, int star = 0, int power = 0) {
        const T_CHARACTER* row = database().queryCharacter(id);
        FollowerData* hero = FollowerData::create();
        hero->setFollowerId(id);
        hero->setCharacterSetupId(id);
        hero->setQuality(row->quality);
        hero->setOccupation(row->occupation);
        hero->setAttribute(row->attribute);
        hero->setGrade(grade);
        hero->setStarLevel(star);
        hero->setZhanDouLi(power);
        model().addFollowerData(hero);
        model().addFollowerIndex(id, row->quality, row->occupation);
        return hero;
    }
    // Puts a stack straight into the package. Marks do not change until updateFollowerData runs.
    void hold(int goodsId, int amount) {
        PackageData* stack = PackageData::create();
        stack->setGoodsId(goodsId);
        stack->setAmount(amount);
        model().addPackageData(stack);
    }
};

}  // namespace

// Sample stones: hero 10001 (quality 1) needs 10 to be recruited; star s of quality q costs 10 q + 10 s q.
TEST_F(Heroes, ActivationAndStarMarksFollowTheStones) {
    FollowerData* locked = add(10001, 0);
    hold(300001, 10);
    model().updateFollowerData(10001);
    // The second call must not count the same hero again: the number of activatable heroes stays
    // 1.
    model().updateFollowerData(10001);
    EXPECT_TRUE(locked->getKeJihuo());
    EXPECT_EQ(model().getFollowerKeJihuo(), 1);
    EXPECT_TRUE(model().getShowFollowerKeTisheng());

    FollowerData* owned = add(10002, 5, 1);  // quality 1, star 1: needs 20
    // Stones belong to one hero: 300002 serves 10002. With 15 of the 20 needed the mark stays off,
    // and 5 prism stones close the gap exactly.
    hold(300002, 15);
    model().updateFollowerData(10002);
    EXPECT_FALSE(owned->getKeTisheng());
    hold(340001, 5);  // the prism stone counts for every hero
    model().updateFollowerData(10002);
    EXPECT_TRUE(owned->getKeTisheng());
    EXPECT_EQ(model().getFollowerKeTisheng(), 1);

    // At star 7 there is no further rise, so even 1000 stones must clear the mark and take the
    // hero out of the count.
    owned->setStarLevel(7);
    hold(300002, 1000);
    // Without an id every hero is gone through again; 10001 keeps its activation mark, so that
    // count is still 1.
    model().updateFollowerData();
    EXPECT_FALSE(owned->getKeTisheng());
    EXPECT_EQ(model().getFollowerKeTisheng(), 0);
    EXPECT_EQ(model().getFollowerKeJihuo(), 1);
}

TEST_F(Heroes, RosterListsOwnedThenActivatableThenLocked) {
    add(10002, 20, 0, 900);  // occupation 1
    add(10006, 30, 0, 500);  // occupation 1
    add(10005, 10, 0, 700);  // occupation 2
    add(10009, 0);           // occupation 1, locked
    add(10013, 0);           // occupation 1, quality 2, activatable below
    // Goods 300013 are the stones of hero 10013, which moves it ahead of the locked 10009.
    hold(300013, 100);
    model().updateFollowerData();

    // The arguments are sort rule, ownership filter, occupations, a further filter, elements,
    // which of the two lists to fill, and excluded ids. Here 0 in the occupations and 7 in the
    // elements let everything through. Rule 0 sorts the owned heroes by grade: 30, 20, 10.
    model().refreshUIShowFollower(0, 0, {0}, {0}, {7}, false, nullptr);
    EXPECT_EQ(model().getUIShowFollowerIDList(false), (std::vector<int>{10006, 10002, 10005, 10013, 10009}));
    // Rule 1 sorts by power, so 10002 with 900 now precedes 10006 with 500. Occupation 1 leaves
    // out 10005, and the result goes into the second list.
    model().refreshUIShowFollower(1, 0, {1}, {0}, {7}, true, nullptr);
    EXPECT_EQ(model().getUIShowFollowerIDList(true), (std::vector<int>{10002, 10006, 10013, 10009}));
    // Ownership filter 1 keeps owned heroes; 2, used next, keeps those not owned, the activatable
    // one first.
    model().refreshUIShowFollower(0, 1, {0}, {0}, {7}, false, nullptr);
    EXPECT_EQ(model().getUIShowFollowerIDList(false), (std::vector<int>{10006, 10002, 10005}));
    model().refreshUIShowFollower(0, 2, {0}, {0}, {7}, false, nullptr);
    EXPECT_EQ(model().getUIShowFollowerIDList(false), (std::vector<int>{10013, 10009}));
    const std::set<int> excluded{10006};
    model().refreshUIShowFollower(0, 1, {2}, {0}, {7}, false, &excluded);
    EXPECT_EQ(model().getUIShowFollowerIDList(false), (std::vector<int>{10005}));
    // Elements filter too: 10002 is of element 1, 10006 of element 5.
    model().refreshUIShowFollower(0, 1, {0}, {0}, {1}, false, nullptr);
    EXPECT_EQ(model().getUIShowFollowerIDList(false), (std::vector<int>{10002}));
    // The second list still holds its earlier result: refreshing one list leaves the other alone.
    EXPECT_EQ(model().getUIShowFollowerIDList(true), (std::vector<int>{10002, 10006, 10013, 10009}));
}

TEST_F(Heroes, SortFollowerIsDescendingAndUnknownRulesKeepTheOrder) {
    add(10001, 5, 0, 100);
    add(10002, 5, 0, 300);
    add(10003, 9, 0, 200);
    std::vector<int> ids{10001, 10002, 10003};
    // Rule 4 is unknown, so the ids stay as they were given.
    model().sortFollower(ids, 4);
    EXPECT_EQ(ids, (std::vector<int>{10001, 10002, 10003}));
    model().sortFollower(ids, 0);
    EXPECT_EQ(ids, (std::vector<int>{10003, 10002, 10001}));  // swapping moves 10001 behind its equal
    model().sortFollower(ids, 1);
    EXPECT_EQ(ids, (std::vector<int>{10002, 10003, 10001}));
}

TEST_F(Heroes, RebirthHoldsCombinationSkillsBackAndClearsGrowth) {
    model().addRebornFollower(10001);
    FollowerData* hero = model().getFollowerData(10001);
    ASSERT_NE(hero, nullptr);
    std::vector<int> skills;
    // Packs id and level into one number: skill 100011 at level 0 becomes 1000110. The combination
    // skill 20001 comes last, after the hero's other skills.
    for (const auto& skill : hero->getSkills()) skills.push_back(skill->getId() * 10 + skill->getLevel());
    EXPECT_EQ(skills, (std::vector<int>{1000110, 1000120, 200010}));
    // The index is keyed by quality 1 and occupation 4, so adding a reborn hero fills it without a
    // separate call.
    EXPECT_EQ(model().getFollowerIndex(1, 4), (std::vector<int>{10001}));
    // Quality 7 goes under key 8.
    model().addFollowerIndex(10099, 7, 2);
    EXPECT_EQ(model().getFollowerIndex(8, 2), (std::vector<int>{10099}));
    EXPECT_TRUE(model().getFollowerIndex(7, 2).empty());

    hero->setGrade(30);
    hero->setStrength(99);
    hero->setMultiple(14);
    hero->setIndexId(4, 1);
    hero->getSkills()[0]->setLevel(5);
    model().clearRebornFollower(10001);
    // The pointer taken before clearing is still used here: clearing resets the same record and
    // keeps its skills, with their level back at 0.
    EXPECT_EQ(hero->getGrade(), 0);
    EXPECT_EQ(hero->getStrength(), 0);
    // The resting value of the multiple is 10, as on a new hero, not 0.
    EXPECT_EQ(hero->getMultiple(), 10);
    EXPECT_EQ(hero->getIndexId(1, false), 0);
    EXPECT_EQ(hero->getSkills()[0]->getLevel(), 0);

    // Deleting removes the hero from the store and from the index. An id left in the index would
    // lead to a null hero.
    model().deleteRebornFollower(10001);
    EXPECT_EQ(model().getFollowerData(10001), nullptr);
    EXPECT_TRUE(model().getFollowerIndex(1, 4).empty());
}

TEST_F(Heroes, EquipmentScreenOffersOwnedHeroesOfTheOccupationAndGrade) {
    add(10001, 20);  // occupation 4
    add(10005, 10);  // occupation 2
    add(10002, 30);  // occupation 1
    add(10009, 0);
    // Occupation 1 with grade at least 15 leaves only 10002, since 10009 has grade 0 and is not
    // owned.
    EXPECT_EQ(model().getEquipmentFollowerId(1, 15), (std::vector<int>{10002}));
    // Occupation 0 means all. The ids come by occupation 1, 2, 4 and not by grade, which would put
    // 10001 before 10005.
    EXPECT_EQ(model().getEquipmentFollowerId(0, 0), (std::vector<int>{10002, 10005, 10001}));
    EXPECT_EQ(model().getEquipmentFollowerIdSize(2, 0), 1);
}

TEST(HeroRecord, TeamIdsAddAndRemove) {
    FollowerData* hero = FollowerData::create();
    struct Case {
        std::string before;
        int team;
        bool add;
        std::string after;
    };
    // Leaving team 3 takes out both of its entries and leaves no stray comma; leaving a team that
    // is not listed changes nothing. The first team added to an empty text gets no comma before
    // it.
    for (const Case& c : {Case{"3,5,3", 3, false, "5"}, Case{"3", 3, false, ""}, Case{"", 3, false, ""},
                          Case{"", 7, true, "7"}, Case{"1", 7, true, "1,7"}}) {
        hero->setTeamId(c.before);
        c.add ? hero->addRankId(c.team) : hero->subRankId(c.team);
        EXPECT_EQ(hero->getTeamId(), c.after) << c.before << " " << c.team;
    }
}

TEST(HeroRecord, SlotsOutsideTheFormationAreLeftOut) {
    FollowerData* hero = FollowerData::create();
    hero->setIndexId(7, 2);
    // Slot 12 lies outside the formation, so team 2 keeps slot 7. Slot -1 is refused too, so team
    // 3 gets no entry at all.
    hero->setIndexId(12, 2);
    hero->setIndexId(-1, 3);
    EXPECT_EQ(hero->getIndexId(2, false), 7);
    // With true the slot is turned into its screen position. The screen order of slots is 0, 5, 1,
    // 6, 2, 7, so slot 7 is at position 5, counted from 0.
    EXPECT_EQ(hero->getIndexId(2, true), 5);
    EXPECT_FALSE(hero->hasIndexId(3));
}

TEST(HeroRecord, CombatValuesFromPercentages) {
    FollowerData* hero = FollowerData::create();
    EXPECT_EQ(hero->getMultiple(), 10);
    // 250 is read as 2.5 and rounded up to 3.
    hero->setPorpery(19, 5, 250);
    EXPECT_EQ(hero->getMaxHp(), 3);
    // Strength has to be set first, because the attack below is worked out from it at the time of
    // the call.
    hero->setStrength(33);
    hero->setPorpery(11, 1, 150);  // 1.5 x 33 = 49.5
    EXPECT_EQ(hero->getAttack(), 50);
    // Property 21 does not touch the attack, which stays at 50.
    hero->setPorpery(21, 1, 150);
    EXPECT_EQ(hero->getAttack(), 50);
    // Updating a skill the hero does not have is ignored and does not add it.
    hero->updateSkillData(5, 3);
    EXPECT_TRUE(hero->getSkills().empty());
    EquipmentItemData* piece = EquipmentItemData::create();
    hero->setEquipmentData(piece);
    // Null does not take the equipment off; the piece set before stays.
    hero->setEquipmentData(nullptr);
    EXPECT_EQ(hero->getEquipmentData(), piece);
}

TEST(HeroRecord, TreasureBonusesOfTheWornTreasures) {
    FollowerData* hero = FollowerData::create();
    hero->setStrength(200);
    hero->setMaxHp(1000);
    OrnamentItemData* ring = OrnamentItemData::create();
    ring->addEntry(1, 1, 2501);  // 25.01 % of strength 200 = 50.02, rounded up
    // The first number chooses the kind of bonus: 1 is a share of the hero's own value, 0 a fixed
    // amount. So 300 is added as it is and not taken from the 1000 HP.
    ring->addEntry(0, 19, 300);
    ring->addEntry(0, 11, 40);  // attack is not a treasure bonus
    ring->setNewAmount(3);
    hero->ornaments().emplace_back(ring);
    // The result is 1 although the new amount is 3: it does not add up the amounts.
    EXPECT_EQ(hero->refreshOrnamentData(), 1);
    EXPECT_EQ(hero->ornamentStrength, 51);
    EXPECT_EQ(hero->ornamentHp, 300);
    EXPECT_EQ(hero->ornamentIntelligence, 0);
}

TEST_F(Heroes, MonsterFightersFromTheirModels) {
    T_MONSTER_MODEL wolf;
    // The id is filled in before the query, which finds the row by it and writes the other fields
    // into the same struct.
    wolf.id = 800001;
    database().queryMonster(wolf);
    FollowerData* fighter = FollowerData::create(wolf);
    EXPECT_EQ(fighter->getCharacterSetupId(), 800001);
    // The exact value is 4.5, so this also shows that monster attributes are rounded up.
    EXPECT_EQ(fighter->getStrength(), 5);  // ceil(150 / 10000 x 300)
    EXPECT_EQ(fighter->getAgility(), 9);
    EXPECT_EQ(fighter->getMaxHp(), 1500);
    EXPECT_EQ(fighter->getMoveSpeeds(), 120);
    EXPECT_EQ(fighter->getName(), "Goblin");
    T_MONSTER_MODEL troll;
    troll.id = 800002;
    database().queryMonster(troll);
    EXPECT_EQ(FollowerData::create(troll)->getMaxHp(), 450);  // its HP ratio 1.5 scales 300
}

TEST_F(Heroes, ALineUpMakesTheCombinationSkillsOfItsMembers) {
    RankData* rank = model().getRankData(2);
    // The id is set before anyone joins, because joining writes it into the member's team ids; the
    // check at the end finds 2 there.
    rank->setID(2);
    rank->addFollower(add(10001, 5));
    rank->addFollower(add(10003, 5));
    // Two of the three heroes are not enough: the skill appears only when 10002 completes the
    // group.
    EXPECT_TRUE(rank->getCombinationSkillIds().empty());
    rank->addFollower(add(10002, 5));
    EXPECT_EQ(rank->getCombinationSkillIds(), (std::vector<int>{20001}));
    EXPECT_EQ(rank->getTeamIds(), (std::map<int, int>{{10001, 10001}, {10002, 10002}, {10003, 10003}}));
    // Here the heroes come in the order they joined, while the map above is sorted by id.
    EXPECT_EQ(model().getAllRankFollower(), (std::vector<int>{10001, 10003, 10002}));
    EXPECT_EQ(model().getFollowerData(10003)->getTeamId(), "2");
}

// The skill pane shows the next level's row below the maximum, and the server prices a rise by the current one:
// every skill of every hero has a row for each of its levels.
TEST_F(Heroes, EverySkillHasARowForEachOfItsLevels) {
    // These two ids lie outside the unbroken run from 10001 to 10054 and have to be named
    // separately.
    std::vector<int> heroes{10094, 10227};
    for (int id = 10001; id <= 10054; ++id) heroes.push_back(id);
    int checked = 0;
    for (int hero : heroes) {
        for (int skill : database().queryCharacterForSkill(hero)) {
            const T_SKILL* row = database().querySkill(skill);
            // Stops the test here, because the loop below reads the maximum level from this row.
            ASSERT_NE(row, nullptr) << skill;
            for (int level = 1; level <= row->maxLevel; ++level) {
                EXPECT_NE(database().querySkillUpgrade(skill, level), nullptr) << skill << " level " << level;
                ++checked;
            }
        }
    }
    // With empty skill lists the loops would pass without checking anything; the count makes sure
    // that real rows were looked at.
    EXPECT_GT(checked, 1000);
}

// The combination list shows each skill's card: its cooldown, its count of targets and its first level's power and
// words. No two combination skills show the same card.
TEST_F(Heroes, EachCombinationSkillShowsACardOfItsOwn) {
    // A set keeps equal cards once, so two skills with the same five values would leave fewer than
    // three entries.
    std::set<std::tuple<int, int, int, int, std::string>> cards;
    for (int skill : {20001, 20002, 20003}) {
        const T_SKILL* row = database().querySkill(skill);
        const T_SKILL_UPGRADE* first = database().querySkillUpgrade(skill, 1);
        // Both rows are read below, so a missing one ends the test instead of being used as null.
        ASSERT_TRUE(row && first) << skill;
        EXPECT_EQ(row->combine, 1) << skill;
        cards.insert({row->cooldown, row->useLimit, first->ratio, first->flatAmount, first->effectDesc});
    }
    EXPECT_EQ(cards.size(), 3u);
}
