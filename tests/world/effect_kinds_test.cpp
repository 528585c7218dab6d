#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

#include "combat_fixture.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/data/model/arena_records.h"
#include "game/world/combat/formulas.h"
#include "game/world/combat/skirmish.h"

namespace world {
namespace {

// A caster in team 1 against a target team 2 of three members, HP 1000, MP 100 of 400.
struct Field {
    FightManager fight;
    BaseSprite* own = nullptr;
    BaseSprite* foe = nullptr;
    BaseSprite* caster = nullptr;
    std::vector<BaseSprite*> targets;
    Field() {
        own = &fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        foe = &fight.addTeam(2, kMonsterTeam, 1, {140, 100});
        caster = &addFighter(fight, *own, 11, 0, 1000, 500);
        addFighter(fight, *own, 12, 1, 1000).setHp(300);
        for (int i = 0; i < 3; ++i) {
            BaseSprite& f = addFighter(fight, *foe, 21 + i, i, 1000);
            f.setTotalMp(400);
            targets.push_back(&f);
        }
        own->setEnemy(2, kMonsterTeam);
        foe->setEnemy(1, kPlayerTeam);
    }
    void apply(const T_SKILL_EFFECT& row, BaseSprite& member) { fight.addSkillEffect(member, row, *caster); }
};

TEST(EffectKinds, StatusKindsTurnRowsIntoTheirArguments) {
    struct Case {
        int kind;
        const char* values;
        int mode;
        std::function<bool(const BaseSprite&)> check;
    };
    const Case cases[] = {
        {1, "500", 2, [](const BaseSprite& f) { return f.block(Status::Bleeding).number == 50; }},  // of base total HP
        {2, "25", 1, [](const BaseSprite& f) { return f.block(Status::ManaBurning).number == 25; }},
        {13, "1000", 2, [](const BaseSprite& f) { return f.block(Status::RecoveryHP).number == 100; }},
        {14, "1000", 2, [](const BaseSprite& f) { return f.block(Status::RecoveryMP).number == 40; }},
        {4, "", 1, [](const BaseSprite& f) { return f.is(Status::Dizzy); }},
        {22, "2500", 1, [](const BaseSprite& f) { return f.reductionFactor() == 0.75f; }},
        {30, "5000", 2,
         [](const BaseSprite& f) { return f.valueOf(Status::Thorns) == 0.02f; }},  // ceil(400 * 0.5) / 10000
        {37, "5000,3000", 2, [](const BaseSprite& f) { return f.block(Status::ManaShield).number == 200; }},
        {41, "5000,300", 2, [](const BaseSprite& f) { return f.block(Status::EnslaveUndead).number == 50; }},
        {44, "40,2500", 1, [](const BaseSprite& f) { return f.block(Status::Rage).number == 40; }},
        {46, "500,100", 1, [](const BaseSprite& f) { return f.block(Status::Resurrection).value == 0.5f; }},
        {60, "3000,2,1", 2, [](const BaseSprite& f) { return f.block(Status::Shield).number == 300; }},
        {61, "100,200,3001,3002", 1, [](const BaseSprite& f) { return f.inspireSkills().size() == 2; }},
        {1912, "1000", 2, [](const BaseSprite& f) { return f.getTotalMp() == 440; }},
        {2013, "30", 1, [](const BaseSprite& f) { return f.getStrength() == 70; }},
        {1918, "10,20", 1, [](const BaseSprite& f) { return f.getStrength() == 110 && f.getIntelligence() == 30; }},
        {37, "5000", 2, [](const BaseSprite& f) { return !f.is(Status::ManaShield); }},  // too few numbers
    };
    for (const Case& c : cases) {
        Field field;
        T_SKILL_EFFECT row = effectRow(c.kind, c.values);
        row.valueMode = c.mode;
        row.propertyList = "1,2";
        field.apply(row, *field.targets[0]);
        EXPECT_TRUE(c.check(*field.targets[0])) << "kind " << c.kind << " values " << c.values;
    }
}

TEST(EffectKinds, InstantKindsActAtOnce) {
    {
        // Sacrifice: x = ceil(400 * 0.1) = 40 below HP; it costs 40 HP and gives ceil(40 * 0.1) = 4 MP.
        Field field;
        field.apply(effectRow(31, "1000"), *field.targets[0]);
        EXPECT_EQ(field.targets[0]->getHp(), 960);
        EXPECT_EQ(field.targets[0]->getMp(), 104);
    }
    {
        // Disaster on the enemy team: each loses ceil((400 - 100) * 0.5) = 150.
        Field field;
        field.apply(effectRow(51, "5000,2,1"), *field.caster);
        EXPECT_EQ(field.targets[0]->getHp(), 850);
        EXPECT_EQ(field.targets[1]->getHp(), 850);
        EXPECT_EQ(field.targets[2]->getHp(), 1000);
    }
    {
        // Bad luck: shares of 100 over three members sum to 100.
        Field field;
        Utils::seedRandom(5);
        field.apply(effectRow(47, "100,3,1"), *field.caster);
        int lost = 0;
        for (BaseSprite* t : field.targets) lost += 1000 - t->getHp();
        EXPECT_EQ(lost, 100);
    }
    {
        // Salvation picks the lowest HP at or under 500 and gives it 200; die trying costs 100 and heals 50 % of it.
        Field field;
        field.apply(effectRow(54, "1,500,200,1"), *field.caster);
        EXPECT_EQ(field.own->members()[1]->getHp(), 500);
        field.apply(effectRow(53, "100,5000,1,2"), *field.caster);
        EXPECT_EQ(field.caster->getHp(), 900);
        EXPECT_EQ(field.own->members()[1]->getHp(), 550);
    }
    {
        // Lethal kills; revive of mode 6 brings back the last to die with the row's HP; damnation gives MP.
        Field field;
        field.apply(effectRow(62, ""), *field.targets[1]);
        EXPECT_TRUE(field.targets[1]->IsDeath());
        field.targets[1]->endDeath(0);  // as the fight does once it has seen the death: the team forgets it
        EXPECT_EQ(field.foe->removedMembers(), std::vector<int>{22});
        BaseSprite& friendOf = *field.targets[0];
        field.fight.addSkillEffect(friendOf, effectRow(64, "300,10,1,6"), *field.caster);
        EXPECT_FALSE(field.targets[1]->IsDeath());
        EXPECT_EQ(field.targets[1]->getHp(), 300);
        field.apply(effectRow(57, "5000,1,1"), *field.caster);  // trunc(100 * 0.5) MP to the first target
        EXPECT_EQ(field.targets[0]->getMp(), 150);
    }
    {
        // Revive of mode 7 takes the first of the team's order that has fallen, not the first to fall.
        Field field;
        for (BaseSprite* fallen : {field.targets[2], field.targets[1]}) {
            field.apply(effectRow(62, ""), *fallen);
            fallen->endDeath(0);
        }
        EXPECT_EQ(field.foe->removedMembers(), (std::vector<int>{23, 22}));
        field.fight.addSkillEffect(*field.targets[0], effectRow(64, "300,10,1,7"), *field.caster);
        EXPECT_FALSE(field.targets[1]->IsDeath()) << "22 stands before 23 in the team";
        EXPECT_TRUE(field.targets[2]->IsDeath());
        EXPECT_EQ(field.foe->removedMembers(), std::vector<int>{23});
    }
    {
        // Immune members refuse control kinds but take the rest; dispel removes helpful statuses.
        Field field;
        field.targets[0]->initImmune(5000);
        field.apply(effectRow(4, ""), *field.targets[0]);
        EXPECT_FALSE(field.targets[0]->is(Status::Dizzy));
        field.apply(effectRow(55, ""), *field.targets[0]);
        EXPECT_TRUE(field.targets[0]->is(Status::Protect));
        T_SKILL_EFFECT dispel = effectRow(17, "");
        dispel.dispelCount = 1;
        field.apply(dispel, *field.targets[0]);
        field.targets[0]->updataSkillEffectAttribute(0.01f);  // the kept candidate ends at the next update
        EXPECT_NE(field.targets[0]->is(Status::Immune), field.targets[0]->is(Status::Protect));
        EXPECT_FALSE(FightManager::isNoImmune(2005));
        EXPECT_TRUE(FightManager::isNoImmune(55));
    }
    {
        // Power of the dead and payback strike with the affected member's strength (500) against the struck
        // member's stamina, by the ordinary attack's numbers, give or take the formula's 5 %.
        Field field;
        SkillDef ordinary;
        ordinary.id = kOrdinaryAttack;
        ordinary.ratio = 10000;
        ordinary.flat = 20;
        field.fight.addSkill(ordinary);
        field.targets[0]->setStamina(40);
        field.caster->setPowerDead(2);
        field.apply(effectRow(42, "10,100"), *field.caster);  // a bonus of 2 x 10 on every member
        const int struck = 1000 - field.targets[0]->getHp();
        EXPECT_NEAR(struck, (500 - 20) + 20 + 20, 24 + 1);
        EXPECT_NEAR(1000 - field.targets[1]->getHp(), 500 + 20 + 20, 25 + 1);
        EXPECT_EQ(field.caster->getPowerDead(), 0);
        field.apply(effectRow(49, "5000,1"), *field.caster);  // half of it to the first by rule 1
        EXPECT_NEAR(1000 - struck - field.targets[0]->getHp(), ((500 - 20) + 20) / 2, 13);
    }
    {
        // Mode 2 attribute texts are shares of the base stats; an unknown property leaves its entry empty.
        Field field;
        T_SKILL_EFFECT row = effectRow(1918, "1000,5000,100");
        row.valueMode = 2;
        row.propertyList = "1,19,99";
        EXPECT_EQ(field.fight.getChanageValueStr(*field.caster, row), "50,500,");
    }
}

TEST(EffectKinds, RowsReachTheMembersTheirSideNames) {
    Field field;
    T_SKILL_EFFECT row = effectRow(5, "", 3000, 2, 2);
    field.fight.activeSkillEffect(*field.caster, field.foe, row);
    EXPECT_TRUE(field.targets[0]->is(Status::Silence));
    EXPECT_TRUE(field.targets[1]->is(Status::Silence));
    EXPECT_FALSE(field.targets[2]->is(Status::Silence));
    row.side = 3;
    field.fight.activeSkillEffect(*field.caster, field.foe, row);
    EXPECT_TRUE(field.caster->is(Status::Silence));
    EXPECT_FALSE(field.own->members()[1]->is(Status::Silence));
    // Knock-back throws every member 3 cells away from the caster, over a short jump; the anchor goes with the
    // leader.
    T_SKILL_EFFECT knock = effectRow(9, "", 0, 2);
    knock.knockBack = 3;
    const engine::Vec2 before = field.foe->getRanksPoint();
    const engine::Vec2 away = (field.foe->position - field.caster->position).normalized() * 48.0f;
    field.fight.activeSkillEffect(*field.caster, field.foe, knock);
    EXPECT_TRUE(field.fight.specialEffects().moving(*field.foe));
    field.fight.specialEffects().update(1.0f);
    EXPECT_FALSE(field.fight.specialEffects().moving(*field.foe));
    EXPECT_NEAR(field.foe->getRanksPoint().x, before.x + away.x, 0.01f);
    EXPECT_NEAR(field.foe->getRanksPoint().y, before.y + away.y, 0.01f);
}

// Knock-back, scatter and charge move a whole team, and the team they reach wears the row's icon: the target team,
// or the caster's own for a row of side 1.
TEST(EffectKinds, TheTeamAWholeTeamMoveReachesWearsItsIcon) {
    const struct {
        int kind, side;
        bool ownTeam;
    } cases[] = {{9, 2, false}, {10, 2, false}, {34, 2, false}, {10, 1, true}};
    for (const auto& c : cases) {
        Field field;
        T_SKILL_EFFECT row = effectRow(c.kind, "", 0, c.side);
        row.knockBack = 2;
        row.iconId = 300040;
        field.fight.activeSkillEffect(*field.caster, field.foe, row);
        const BaseSprite& reached = c.ownTeam ? *field.own : *field.foe;
        const BaseSprite& other = c.ownTeam ? *field.foe : *field.own;
        const auto wears = [&](const BaseSprite& team) {
            return std::count(team.shownStatuses.begin(), team.shownStatuses.end(), c.kind) == 1;
        };
        EXPECT_TRUE(wears(reached)) << c.kind << " side " << c.side;
        EXPECT_FALSE(wears(other)) << c.kind << " side " << c.side;
    }
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST(PvpReplay, QueuesTheServersTargetsWithoutValues) {
    FightManager fight;
    addSkirmishSkills(fight);
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    BaseSprite& foe = fight.addTeam(2, kPlayerTeam, 0, {300, 100});  // one side: nobody casts on their own
    BaseSprite& caster = addFighter(fight, own, 11, 0, 1000);
    BaseSprite& a = addFighter(fight, foe, 21, 0, 1000);
    BaseSprite& b = addFighter(fight, foe, 22, 1, 1000);
    PvpUseSkillData* use = PvpUseSkillData::create();
    use->setFollowerId(caster.getID());
    use->setSkillId(2001);
    use->setLen(2);
    use->targets.push_back({0, 0, {21, 22}});
    use->targets.push_back({0, 0, {22}});
    use->targets.push_back({0, 0, {21}});  // beyond the count: not used
    fight.activeSkill(*use);
    ASSERT_EQ(fight.queued().size(), 2u);
    EXPECT_EQ(fight.queued()[0].ids, (std::vector<int>{21, 22}));
    EXPECT_EQ(fight.queued()[0].values, (std::vector<int>{0, 0}));
    // 2001 throws a projectile after its lag, which carries the flight's time; without the database none can be made,
    // so the hits land at the end of the lag, and change nobody.
    EXPECT_NEAR(fight.queued()[0].delay, 0.2f, 1e-4);
    for (int i = 0; i < 30; ++i) fight.updateAI(1.0f / 30);
    EXPECT_EQ(a.getHp(), 1000);
    EXPECT_EQ(b.getHp(), 1000);
}

class PvpReplayStatuses : public PackRows {};

TEST_F(PvpReplayStatuses, TheServersStatusesShowAndGoWithoutValues) {
    Field field;
    BaseSprite& target = *field.targets[0];
    field.fight.addEffect(effectRow(2002, "500", 3000));  // a kind that would lower a stat
    T_SKILL_EFFECT shown = *field.fight.effect(2002);
    shown.iconId = 4;
    shown.animationId = 70004;
    field.fight.addEffect(shown);
    const int strength = target.getStrength();
    field.fight.pvpAddEffectExcess(2002, target.getID());
    EXPECT_TRUE(target.isExistenceBuff(2002));
    EXPECT_EQ(target.getBuffIcon(0), 4);
    EXPECT_EQ(target.getStrength(), strength);
    field.fight.pvpSubEffectExcess(2002, target.getID());
    EXPECT_FALSE(target.isExistenceBuff(2002));
    EXPECT_EQ(target.getBuffIcon(0), 0);
    field.fight.pvpAddEffectExcess(9999, target.getID());  // an unknown row shows nothing
    field.fight.pvpAddEffectExcess(2002, 4242);            // nor does a member that is gone
    EXPECT_FALSE(target.isExistenceBuff(9999));
}

}  // namespace
}  // namespace world

namespace world {
namespace {

struct Summons : engine::Object {
    std::vector<std::tuple<int, int, int, std::string>> heard;  // time, caster id, caster type, team ids
    Summons() { Events::EventInterface::PushCallbackEvent(Events::CE_MONSTER_CALLED_OUT, this, &Summons::on); }
    ~Summons() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        const std::string* teams = engine::unbox<std::string>(info.param->obj184);
        heard.emplace_back(info.param->i0, info.param->i8, info.param->i12, teams ? *teams : "");
        return Events::EVENT_EXE_DONE;
    }
};

TEST(EffectKinds, ASummonAsksTheSceneForItsTeamsAndLeavesTheSummonersTeamStanding) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& caster = addFighter(fight, team, 11, 0, 1000);
    BaseSprite& friendOf = addFighter(fight, team, 12, 1, 1000);
    T_SKILL_EFFECT summon = effectRow(18, "", 8000, 3);
    summon.summon = "810001,810002";
    summon.iconId = 300006;
    Summons summons;
    fight.addSkillEffect(caster, summon, caster);
    ASSERT_EQ(summons.heard.size(), 1u);
    EXPECT_EQ(summons.heard[0], std::make_tuple(8000, 11, int(kMember), std::string("810001,810002")));
    // The summoner shows the summon's icon for as long as the summons stand, then loses only the icon.
    EXPECT_TRUE(caster.is(Status::CalledOut));
    EXPECT_EQ(caster.getBuffIcon(0), 300006);
    for (int i = 0; i < 30 * 9; ++i) caster.updataSkillEffectAttribute(1.0f / 30);
    EXPECT_FALSE(caster.is(Status::CalledOut));
    EXPECT_EQ(caster.getBuffIcon(0), 0);
    EXPECT_FALSE(caster.IsDeath());
    EXPECT_FALSE(friendOf.IsDeath());
}

TEST(EffectKinds, ASecondSummonReplacesTheSummonsOfTheFirst) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& caster = addFighter(fight, team, 11, 0, 1000);
    BaseSprite& other = addFighter(fight, team, 12, 1, 1000);
    // Two pairs standing: one called by the caster, one by another hero of the team.
    const auto standing = [&](int id, int callerId) -> BaseSprite& {
        GeneralMonster& summoned = *fight.getMonsterCalledOut(id);
        summoned.initCalledOut(8000, callerId, kMember);
        addFighter(fight, summoned, id * 10, 0, 500);
        addFighter(fight, summoned, id * 10 + 1, 1, 500);
        return summoned;
    };
    BaseSprite& first = standing(9999, caster.getID());
    BaseSprite& others = standing(10000, other.getID());
    T_SKILL_EFFECT summon = effectRow(18, "", 8000, 3);
    summon.summon = "810001";
    Summons summons;
    fight.addSkillEffect(caster, summon, caster);
    ASSERT_EQ(summons.heard.size(), 1u);
    EXPECT_TRUE(first.members()[0]->IsDeath());
    EXPECT_TRUE(first.members()[1]->IsDeath());
    EXPECT_FALSE(first.is(Status::CalledOut));
    EXPECT_FALSE(others.members()[0]->IsDeath());
    EXPECT_TRUE(others.is(Status::CalledOut));
}

TEST(EffectKinds, AnEffectOfTwoTeamsReachesTheNearestOtherEnemyInReach) {
    Field field;
    BaseSprite& near = field.fight.addTeam(3, kMonsterTeam, 1, {160, 120});
    BaseSprite& nearMember = addFighter(field.fight, near, 31, 0, 1000);
    BaseSprite& far = field.fight.addTeam(4, kMonsterTeam, 1, {900, 100});
    BaseSprite& farMember = addFighter(field.fight, far, 41, 0, 1000);
    T_SKILL_EFFECT silence = effectRow(5, "", 3000);
    silence.teamCount = 2;
    field.fight.addEffect(silence);
    SkillDef skill;
    skill.id = 3005;
    skill.distance = 200;
    skill.effectIds = {silence.id};
    field.fight.addSkill(skill);
    field.fight.casterSkill(field.caster->getID(), kMember, skill.id, 1, false);
    EXPECT_TRUE(field.targets[0]->is(Status::Silence));
    EXPECT_TRUE(nearMember.is(Status::Silence));
    EXPECT_FALSE(farMember.is(Status::Silence));
    EXPECT_FALSE(field.targets[1]->is(Status::Silence));  // one member a team, as the row says
}

TEST(EffectKinds, ASummonedTeamFallsWhenItsClockEnds) {
    FightManager fight;
    BaseSprite& summoned = fight.addTeam(9999, kSummonA, 0, {0, 0});
    BaseSprite& first = addFighter(fight, summoned, 21, 0, 500);
    BaseSprite& second = addFighter(fight, summoned, 22, 1, 500);
    summoned.initCalledOut(1000, 11, kMember);
    for (int i = 0; i < 29; ++i) summoned.updataSkillEffectAttribute(1.0f / 30);
    EXPECT_FALSE(first.IsDeath());
    for (int i = 0; i < 3; ++i) summoned.updataSkillEffectAttribute(1.0f / 30);
    EXPECT_TRUE(first.IsDeath());
    EXPECT_TRUE(second.IsDeath());
}

}  // namespace
}  // namespace world
