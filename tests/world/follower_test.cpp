#include "game/world/figures/follower.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/data/model/battle_records.h"
#include "game/data/tables/rows_world.h"

namespace world {
namespace {

// A monster member far from the own team, and two skills that help the caster's side.
struct Field {
    FightManager fight;
    BaseSprite* monsters;
    BaseSprite* heroes;
    Follower* member;
    Field() {
        for (int id : {400, 401, 402}) {
            SkillDef heal;
            heal.id = id;
            heal.type = 2;
            heal.targetKind = 3;
            heal.cooldownMs = 1000;
            fight.addSkill(heal);
        }
        heroes = &fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        addFighter(fight, *heroes, 11, 0, 1000);
        monsters = &fight.addTeam(2, kMonsterTeam, 1, {100 + 20 * 16, 100});
        member = &static_cast<Follower&>(addFighter(fight, *monsters, 21, 0, 1000));
        monsters->setEnemy(1, kPlayerTeam);
    }
    ScriptData* script(int type, int value, int valueType, int repeats, int delayMs = 0) {
        T_MONSTER_SCRIPT row;
        row.id = 1;
        row.type = type;
        row.conditionValue = value;
        row.conditionValueType = valueType;
        row.triggerSkill = "400*1";
        row.repeatInterval = repeats;
        row.triggerDelay = delayMs;
        ScriptData* step = ScriptData::create(row);
        member->addScript(step);
        return step;
    }
    int castsAfter(float dt = 1.0f / 30) {
        const int before = fight.castCount();
        member->updateSkill(dt);
        return fight.castCount() - before;
    }
};

TEST(Follower, AnHpScriptFiresAtItsShareAgainOnlyAfterRisingAndUpToItsCount) {
    Field field;
    field.script(1, 3000, 2, 2);
    Follower& m = *field.member;
    EXPECT_EQ(field.castsAfter(), 0);  // at full HP
    m.setHp(300);                      // exactly 30 %: met, and with no delay cast in the same frame
    EXPECT_EQ(field.castsAfter(), 1);
    EXPECT_EQ(field.castsAfter(), 0);  // still low: already complete
    m.setHp(301);
    EXPECT_EQ(field.castsAfter(), 0);  // above: re-armed
    m.setHp(100);
    EXPECT_EQ(field.castsAfter(), 1);
    m.setHp(900);
    EXPECT_EQ(field.castsAfter(), 0);
    m.setHp(100);
    EXPECT_EQ(field.castsAfter(), 0);  // two firings were its count
}

TEST(Follower, ADelayedScriptCastsOnceItsDelayHasRun) {
    Field field;
    field.script(3, 1, 0, 0, 500);  // the host team has at most one member
    // The frame that meets the condition counts twice: 0.15 + 0.15, then 0.45, then 0.6 > 0.5.
    EXPECT_EQ(field.castsAfter(0.15f), 0);
    EXPECT_EQ(field.castsAfter(0.15f), 0);
    EXPECT_EQ(field.castsAfter(0.15f), 1);
    // A trigger text without a grade fires nothing, and the pending firing is cleared all the same.
    ScriptData* broken = field.script(3, 1, 0, 0);
    broken->setTrrigerSkill("400");
    broken->setIsComplete(false);
    EXPECT_EQ(field.castsAfter(), 0);
    EXPECT_FLOAT_EQ(broken->getRecordTrrigerDelay(), 0.0f);
}

// A team counts its casts by skill, whatever order the skills come in; the script that waits for a count of one
// skill fires at that count and starts it again, leaving the others' counts as they were.
TEST(Follower, AScriptOnATeamsCastsOfASkillFiresAtItsCountAndStartsItAgain) {
    Field field;
    field.script(9, 2, 402, 0);
    BaseSprite& team = *field.monsters;
    for (int id : {402, 401, 10000, 400}) team.addScriptSkillCount(id);
    EXPECT_EQ(field.castsAfter(), 0);  // one cast of 402
    team.addScriptSkillCount(402);
    team.addScriptSkillCount(10000);
    EXPECT_EQ(team.getScriptSkillCount(402), 2);
    EXPECT_EQ(field.castsAfter(), 1);  // 400, which counts too
    for (const auto& [id, count] : {std::pair{400, 2}, std::pair{401, 1}, std::pair{402, 0}, std::pair{10000, 2},
                                    std::pair{399, 0}, std::pair{10001, 0}})
        EXPECT_EQ(team.getScriptSkillCount(id), count) << id;
}

TEST(Follower, ItsOwnSkillsOnlyWhenItPlaysByItselfAndOneAFrame) {
    Field field;
    Follower& m = *field.member;
    m.addInitiativeSkill(401, 1);
    m.addInitiativeSkill(402, 1);
    EXPECT_EQ(field.castsAfter(1.1f), 0);  // a member of the own side waits for the buttons
    m.setIsOther(true);
    m.initiativeSkills().find(401)->setCDTime(0);
    m.initiativeSkills().find(402)->setCDTime(0);
    EXPECT_EQ(field.castsAfter(1.1f), 1);  // both ready: the first in order
    EXPECT_EQ(field.castsAfter(0.0f), 1);  // then the other
    EXPECT_EQ(field.castsAfter(0.0f), 0);
    // Without a living enemy a member of the own side does nothing at all.
    field.monsters->cleanEnemy();
    m.setIsOther(false);
    field.script(3, 1, 0, 0);
    EXPECT_EQ(field.castsAfter(), 0);
}

// Before its normal attack a standing member turns to the enemy's point from where it stands itself, be that on
// the far side of the enemy from its own team's point; a walking one keeps its facing.
TEST(Follower, ANormalAttackTurnsAStandingMemberToTheEnemyFromItsOwnPlace) {
    struct Case {
        float x;
        int state;
        int facing;
    };
    for (const Case c : {Case{50, kStanding, kRight}, Case{150, kStanding, kLeft}, Case{50, kWalking, kDown}}) {
        SCOPED_TRACE(c.x);
        FightManager fight;
        BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        addFighter(fight, heroes, 11, 0, 1000);
        BaseSprite& monsters = fight.addTeam(2, kMonsterTeam, 1, {100 + 4 * 16, 100});
        Follower& member = static_cast<Follower&>(addFighter(fight, monsters, 21, 0, 1000));
        monsters.setEnemy(1, kPlayerTeam);
        member.position = {c.x, 100};
        member.setDirection(kDown);
        member.state = c.state;
        const int before = fight.castCount();
        member.updateSkill(1.1f);
        ASSERT_EQ(fight.castCount() - before, 1) << "the normal attack";
        EXPECT_EQ(member.getDirection(), c.facing);
    }
}

TEST(Follower, RangeIsSixWholeCellsBetweenTheTeams) {
    BaseSprite a, b;
    a.position = {0, 0};
    for (auto [cells, inRange] : {std::pair{7.0f, false}, {6.9f, true}, {6.0f, true}}) {
        b.position = {cells * 16, 0};
        EXPECT_EQ(Follower::inRange(a, b), inRange) << cells;
    }
}

TEST(Follower, RegeneratesOnTicksAndDiesIntoItsTeamsRecord) {
    Field field;
    Ref<FollowerData> data = FollowerData::create();
    data->setMaxHp(1000);
    data->setMaxMp(200);
    data->setHpRegen(40);
    data->setMpRegen(500);
    data->setMultiple(10);
    Follower& m = *field.member;
    m.initFollower(data.get(), false);
    EXPECT_FLOAT_EQ(m.getScale(), 1.5f);
    m.setHp(500);
    m.setMp(0);
    m.recovery(false);
    EXPECT_EQ(m.getHp(), 500);
    m.recovery(true);
    EXPECT_EQ(m.getHp(), 540);
    EXPECT_EQ(m.getMp(), 200);  // never past the total
    m.position = {77, 88};
    m.hurt(5000, 0, 11, false);
    EXPECT_EQ(field.fight.getCurrentFollower(11)->kills, 1);
    m.hurt(5000, 0, 11, false);  // a dead figure is not hit again, nor counted twice
    EXPECT_EQ(field.fight.getCurrentFollower(11)->kills, 1);
    m.endDeath(0);
    EXPECT_EQ(field.monsters->getDeathPoint(), engine::Vec2(77, 88));
    EXPECT_TRUE(field.monsters->IsDeath());  // its only member fell
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// A hero's worn treasures add to its four attributes, HP and MP in battle, and so to the damage it deals.
TEST(Follower, WornTreasuresCountInBattle) {
    const auto bind = [](Follower& figure, int bonus) {
        Ref<FollowerData> hero = FollowerData::create();
        hero->setStrength(100);
        hero->setIntelligence(50);
        hero->setAgility(40);
        hero->setStamina(30);
        hero->setMaxHp(1000);
        hero->setMaxMp(200);
        hero->setGrade(10);
        hero->setOrnamentStrength(bonus);
        hero->setOrnamentIntelligence(bonus);
        hero->setOrnamentAgility(bonus);
        hero->setOrnamentStamina(bonus);
        hero->setOrnamentHp(10 * bonus);
        hero->setOrnamentMp(bonus);
        figure.initFollower(hero.get(), false);
    };
    Field field;
    Follower& plain = static_cast<Follower&>(addFighter(field.fight, *field.heroes, 12, 1, 1000));
    Follower& dressed = static_cast<Follower&>(addFighter(field.fight, *field.heroes, 13, 2, 1000));
    bind(plain, 0);
    bind(dressed, 60);
    EXPECT_EQ(dressed.getStrength(), 160);
    EXPECT_EQ(dressed.getIntelligence(), 110);
    EXPECT_EQ(dressed.getAgility(), 100);
    EXPECT_EQ(dressed.getStamina(), 90);
    EXPECT_EQ(dressed.getTotalHp(), 1600);
    EXPECT_EQ(dressed.getHp(), 1600);
    EXPECT_EQ(dressed.getTotalMp(), 260);
    EXPECT_EQ(dressed.getMp(), 260);
    const auto strike = [&field](Follower& by) {
        Utils::seedRandom(5);
        return attackValue(by, casterStatsOf(by), *field.member, {kOrdinaryAttack, 10000, 0, false}, 0).value;
    };
    EXPECT_GT(strike(dressed), strike(plain));
}

}  // namespace
}  // namespace world
