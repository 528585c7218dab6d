#include "game/world/figures/skill.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace world {
namespace {

SkillDef defOf(int id, int cooldownMs, int chance = 10000) {
    SkillDef def;
    def.id = id;
    def.cooldownMs = cooldownMs;
    def.chance = chance;
    def.distance = 48;
    return def;
}

TEST(Skills, CooldownCostChanceAndReach) {
    const SkillDef quick = defOf(7, 3000);
    Skill skill = Skill::create(7, &quick);
    skill.setAttackSpeed(500);
    EXPECT_FLOAT_EQ(skill.getTotalCDTime(), 2.0f);  // 3 s / (1 + 500 / 1000)
    // An attack speed that would make the divisor 0 or less still leaves a positive cooldown.
    skill.setAttackSpeed(-1000);
    EXPECT_GT(skill.getTotalCDTime(), 0.0f);
    EXPECT_EQ(skill.getAttackRect({10, 200}), engine::Rect(0, 152, 96, 96));

    struct Cost {
        int kind, mode, value, hp, mp, totalMp;
        bool affordable;
        int hpAfter, mpAfter;
    };
    const Cost costs[] = {
        {1, 1, 100, 100, 0, 0, false, 100, 0},   // must keep 1 HP
        {1, 1, 100, 101, 0, 0, true, 1, 0},      // and may keep exactly 1
        {2, 2, 5000, 10, 60, 101, true, 10, 9},  // ceil(101 * 0.5) = 51 MP
        {2, 1, 61, 10, 60, 101, false, 10, 60}, {0, 1, 999, 10, 0, 0, true, 10, 0},
        {3, 1, 1, 10, 60, 0, false, 10, 60},  // an unknown kind never pays
    };
    for (const Cost& c : costs) {
        SkillDef def = defOf(8, 1000);
        def.costKind = c.kind, def.costMode = c.mode, def.costValue = c.value;
        const Skill costly = Skill::create(8, &def);
        BaseAttribute figure;
        figure.setTotalHp(1000), figure.setHp(c.hp), figure.setTotalMp(c.totalMp), figure.setMp(c.mp);
        EXPECT_EQ(costly.CanPlayForConsume(&figure, true), c.affordable) << c.kind << " " << c.value;
        EXPECT_EQ(figure.getHp(), c.hpAfter);
        EXPECT_EQ(figure.getMp(), c.mpAfter);
    }
    EXPECT_FALSE(Skill::create(9, nullptr).CanPlayForConsume(nullptr, false));

    const SkillDef always = defOf(10, 0, 10000), never = defOf(11, 0, 0);
    int sure = 0, none = 0;
    for (int i = 0; i < 200; ++i) {
        sure += Skill::create(10, &always).CanPlayForProbability();
        none += Skill::create(11, &never).CanPlayForProbability();
    }
    EXPECT_EQ(sure, 200);
    EXPECT_EQ(none, 0);
    // Without a row: the defaults of no row.
    const Skill missing = Skill::create(12, nullptr);
    EXPECT_EQ(missing.getName(), "skill is kong");
    EXPECT_EQ(missing.getTrrigerType(), 2);
    EXPECT_EQ(missing.getSkillResId0(), -1);
    EXPECT_EQ(missing.getKillSpeed(), 300);
    EXPECT_TRUE(missing.CanUse());
}

TEST(Skills, TheSkillSetAdvancesItsClocksAndCollectsReadyPassives) {
    SkillBook book;
    book.add(defOf(21, 1000));
    book.add(defOf(22, 500));
    SkillDef attack = defOf(kOrdinaryAttack, 1000);
    attack.startResource = 70010;
    book.add(attack);
    SkillControl control;
    control.setSkillBook(&book);
    control.addPassivitySkill("21*1,,22*2,5,0*3,23*0");  // two entries are whole; the others are skipped
    EXPECT_EQ(control.passiveList(), (std::vector<int>{21, 22}));
    EXPECT_EQ(control.passiveSkills().find(22)->getGrade(), 2);
    control.addInitiativeSkill(24, 1);
    control.initiativeSkills().find(24)->setTotalCDTime(2);

    for (int frame = 0; frame < 3; ++frame) control.updateSkill(0.6f);
    // 22 is ready from the first frame, 21 from the second: it stays listed each frame until someone takes it.
    EXPECT_EQ(control.readyPassives(), (std::vector<int>{22, 21, 22, 21, 22}));
    EXPECT_FLOAT_EQ(control.normalAttack().getCDTime(), 1.8f);  // grows without a limit
    EXPECT_FLOAT_EQ(control.initiativeSkills().find(24)->getCDTime(), 1.8f);
    // The normal attack shows the table's resource unless the figure has its own.
    EXPECT_EQ(control.normalAttack().getSkillResId1(), 70010);
    control.setCommonAttackEffect(70020);
    EXPECT_EQ(control.normalAttack().getSkillResId1(), 70020);
    EXPECT_EQ(control.getSkillAllEffctIDs(), (std::vector<int>{70020}));
    // The rows of the skills' effects are listed too, for the animations of the statuses they give.
    SkillDef bolt = defOf(25, 1000);
    bolt.effectResource = 70030;
    bolt.effectIds = {9001, 9002};
    book.add(bolt);
    control.addInitiativeSkill(25, 1);
    EXPECT_EQ(control.getSkillAllEffctIDs(), (std::vector<int>{70030, 70020}));
    EXPECT_EQ(control.getSkillAllEffectRows(), (std::vector<int>{9001, 9002}));
    control.addCombinedSkill(31, 1);
    control.addCombinedSkill(32, 1);
    EXPECT_EQ(control.getCombinedSkillId(), 31);
    EXPECT_EQ(control.getCombinedSkillId(1), 32);
    EXPECT_EQ(control.getCombinedSkillId(2), 0);
}

}  // namespace
}  // namespace world
