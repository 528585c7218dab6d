#include "game/world/combat/formulas.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace world {
namespace {

TEST(Formulas, HitChanceByGradeAndIntelligence) {
    struct Case {
        int a, b, c, d;
        float chance;
    };
    // ((a - b) k1 + 9000 + (c - d) k2) / 10000, k1 33 below the target's grade else 5, k2 6 below its intelligence.
    const Case cases[] = {{10, 10, 50, 50, 0.9f},
                          {5, 10, 50, 50, 0.8835f},
                          {15, 10, 50, 50, 0.9025f},
                          {10, 10, 40, 50, 0.894f},
                          {10, 10, 60, 50, 0.901f}};
    for (const Case& c : cases) {
        for (float draw : {c.chance - 0.002f, c.chance + 0.002f}) {
            seedSuch([&] {
                const float r = Utils::getRandom_0_1();
                return std::abs(r - draw) < 0.001f;
            });
            EXPECT_EQ(IsHit(c.a, c.b, c.c, c.d), draw < c.chance) << c.a << " " << c.b << " " << c.c << " " << draw;
        }
    }
}

TEST(Formulas, CriticalChanceAndZeroAgility) {
    // Equal agility: 0.3 / 2 = 15 %; burst adds to it.
    seedSuch([] { return std::abs(Utils::getRandom_0_1() - 0.16f) < 0.002f; });
    EXPECT_FALSE(IsCrit(40, 40, 0));
    seedSuch([] { return std::abs(Utils::getRandom_0_1() - 0.16f) < 0.002f; });
    EXPECT_TRUE(IsCrit(40, 40, 0.05f));
    seedSuch([] { return Utils::getRandom_0_1() > 0.001f; });
    EXPECT_FALSE(IsCrit(0, 0, 0));  // no divisor: no chance
}

TEST(Formulas, RawDamageAndHealing) {
    struct Case {
        int strength, stamina, ratio, flat, spread, expected;
    };
    // trunc((strength - stamina / 2) / 10000 * ratio * spread / 100 + flat)
    const Case cases[] = {{1000, 400, 10000, 50, 100, 850},
                          {1000, 400, 5000, 0, 95, 380},
                          {1000, 0, 10000, 0, 104, 1040},
                          {300, 500, 10000, 7, 100, 57}};
    for (const Case& c : cases) {
        seedSuch([&] { return Utils::getRand(95, 105) == c.spread; });
        EXPECT_EQ(getHurt(c.strength, c.stamina, c.ratio, c.flat), c.expected);
    }
    // Nothing left after resistance: 1 to 9, the second draw.
    seedSuch([] { return Utils::getRand(95, 105) >= 0 && Utils::getRand(1, 10) == 4; });
    EXPECT_EQ(getHurt(100, 400, 10000, 0), 4);
    // ceil(mp * spread / 100 * ratio / 10000 + flat)
    seedSuch([] { return Utils::getRand(95, 105) == 95; });
    EXPECT_EQ(getRecovery(1000, 5000, 3), 478);
}

struct Duel {
    FightManager fight;
    BaseSprite* own = nullptr;
    BaseSprite* foe = nullptr;
    BaseSprite* caster = nullptr;
    BaseSprite* target = nullptr;
    Duel() {
        own = &fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        foe = &fight.addTeam(2, kMonsterTeam, 1, {140, 100});
        caster = &addFighter(fight, *own, 11, 0, 1000, 1000);
        target = &addFighter(fight, *foe, 21, 0, 2000, 100, 400);
        own->setEnemy(2, kMonsterTeam);
    }
};

TEST(Formulas, AttackValueThroughItsSteps) {
    const SkillNumbers skill{2001, 10000, 50, false};
    {
        Duel duel;
        duel.caster->initBlindness(1000);
        const HitValue hit = attackValue(*duel.caster, casterStatsOf(*duel.caster), *duel.target, skill, 0);
        EXPECT_EQ(hit.value, 0);
        EXPECT_EQ(hit.effect, kEffectNone);
    }
    {
        // A fixed hurt HP skips every test; easy hurt then adds half.
        Duel duel;
        duel.target->setHurtHp(40);
        duel.target->initEasyHurt(1000, 5000);
        const HitValue hit = attackValue(*duel.caster, casterStatsOf(*duel.caster), *duel.target, skill, 0);
        EXPECT_EQ(hit.value, 60);
    }
    {
        // Percentage attack: 10 % of 2000, then a critical raises it to 300.
        Duel duel;
        duel.caster->setAttackHp(1000);
        seedSuch([] { return Utils::getRandom_0_1() < 0.1f; });
        const HitValue hit = attackValue(*duel.caster, casterStatsOf(*duel.caster), *duel.target, skill, 0);
        EXPECT_EQ(hit.value, 300);
        EXPECT_EQ(hit.effect, kEffectCritical);
    }
    {
        // A miss halves the raw 850 (spread 100) to 425.
        Duel duel;
        seedSuch([] { return Utils::getRand(95, 105) == 100 && Utils::getRandom_0_1() > 0.95f; });
        const HitValue hit = attackValue(*duel.caster, casterStatsOf(*duel.caster), *duel.target, skill, 0);
        EXPECT_EQ(hit.value, 425);
        EXPECT_EQ(hit.effect, kEffectGlancing);
    }
    {
        // Signing adds frequency x value to the ordinary attack; exile multiplies the whole.
        Duel duel;
        duel.caster->initSigning(1000, 20);
        duel.caster->block(Status::Signing).third = 3;
        duel.caster->initExile(1000, 1000);
        duel.target->setHurtHp(100);
        const HitValue hit =
            attackValue(*duel.caster, casterStatsOf(*duel.caster), *duel.target, {kOrdinaryAttack, 10000, 0, false}, 0);
        EXPECT_EQ(hit.value, 176);  // trunc((100 + 60) * 1.1)
    }
}

TEST(Formulas, AppliedValueMeetsShieldsAndSharing) {
    SkillDef attack;
    attack.id = 2001;
    {
        // A shield of 100 with 30 used absorbs all of a 50 hit.
        Duel duel;
        duel.target->initShield(5000, 100, 0, 1);
        duel.target->block(Status::Shield).second = 30;
        duel.fight.skillToTaget(*duel.target, 50, 0, 11, kMember, attack);
        EXPECT_EQ(duel.target->getHp(), 2000);
        EXPECT_EQ(duel.target->block(Status::Shield).second, 80);
    }
    {
        // Shield and reduction: the reduction of the incoming 100 replaces what the shield left.
        Duel duel;
        duel.target->initShield(5000, 60, 0, 1);
        duel.target->initReductionHurt(5000, 5000);
        duel.fight.skillToTaget(*duel.target, 100, 0, 11, kMember, attack);
        EXPECT_EQ(duel.target->getHp(), 1950);
        EXPECT_EQ(duel.target->block(Status::Shield).second, 60);
    }
    {
        // Soul link on a team of 3 splits 100 into 34 each; thorns of 50 % return 17 to the caster.
        Duel duel;
        addFighter(duel.fight, *duel.foe, 22, 1, 2000);
        addFighter(duel.fight, *duel.foe, 23, 2, 2000);
        duel.target->initSoulLink(5000);
        duel.target->initThorns(5000, 5000);
        duel.fight.skillToTaget(*duel.target, 100, 0, 11, kMember, attack);
        for (auto& member : duel.foe->members()) EXPECT_EQ(member->getHp(), 1966);
        EXPECT_EQ(duel.caster->getHp(), 983);
    }
    {
        // Light echo heals by the share instead; reflection sends the share back.
        Duel duel;
        duel.target->setHp(1000);
        duel.target->initLightEcho(5000, 2000);
        duel.fight.skillToTaget(*duel.target, 100, 0, 11, kMember, attack);
        EXPECT_EQ(duel.target->getHp(), 1020);
        duel.target->clean(Status::LightEcho);
        duel.target->initReflex(5000, 3000);
        duel.fight.skillToTaget(*duel.target, 100, 0, 11, kMember, attack);
        EXPECT_EQ(duel.caster->getHp(), 970);
        EXPECT_EQ(duel.target->getHp(), 1020);
    }
    {
        // A dead figure is not hit again, and negative damage stops at the total.
        Duel duel;
        duel.fight.skillToTaget(*duel.target, 5000, 0, 11, kMember, attack);
        EXPECT_TRUE(duel.target->IsDeath());
        EXPECT_EQ(duel.caster->kills, 1);
        duel.fight.skillToTaget(*duel.target, 5000, 0, 11, kMember, attack);
        EXPECT_EQ(duel.caster->kills, 1);
        duel.caster->hurt(-500, 0, 0, true);
        EXPECT_EQ(duel.caster->getHp(), 1000);
    }
    {
        // Drains: type 2 heals ceil(203 x 0.3) = 61 of the damage dealt, type 1 its value; blue smoke gives MP.
        Duel duel;
        duel.caster->setHp(500);
        duel.caster->initSuckblood(5000, 3000, 2);
        duel.fight.skillToTaget(*duel.target, 203, 0, 11, kMember, attack);
        EXPECT_EQ(duel.caster->getHp(), 561);
        duel.caster->initSuckblood(5000, 25, 1);
        duel.caster->setMp(0);
        duel.caster->initBlueSmoke(5000, 40, 1);
        duel.fight.skillToTaget(*duel.target, 203, 0, 11, kMember, attack);
        EXPECT_EQ(duel.caster->getHp(), 586);
        EXPECT_EQ(duel.caster->getMp(), 40);
        // A heal drains too: the healer gains the share of what it healed.
        SkillDef heal;
        heal.id = 2002;
        heal.type = 2;
        duel.fight.skillToTaget(*duel.caster, 10, 0, 11, kMember, heal);
        EXPECT_EQ(duel.caster->getHp(), 621);  // 586 + 10 healed + 25 drained
    }
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST(Formulas, ACombinationCastsWithItsHeroesAverages) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& a = addFighter(fight, team, 11, 0, 1000, 100, 20);
    BaseSprite& b = addFighter(fight, team, 12, 1, 1000, 51, 31);
    addFighter(fight, team, 13, 2, 1000, 999, 999).setCharacterSetupId(10003);  // not of the combination
    a.setCharacterSetupId(10001);
    b.setCharacterSetupId(10002);
    b.setGrade(13);
    CasterStats stats = casterStatsOf(a);
    // Three heroes listed, one absent: ceil((100 + 51) / 3) = 51, ceil((20 + 31) / 3) = 17, grades ceil(23 / 3) = 8,
    // total MP ceil(200 / 3) = 67.
    combineStats(a, {10001, 10002, 10099}, stats);
    EXPECT_EQ(stats.strength, 51);
    EXPECT_EQ(stats.stamina, 17);
    EXPECT_EQ(stats.grade, 8);
    EXPECT_EQ(stats.baseTotalMp, 67);
    EXPECT_EQ(stats.intelligence, 7);  // ceil(20 / 3)
}

}  // namespace
}  // namespace world
