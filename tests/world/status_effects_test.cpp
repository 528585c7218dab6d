/*
 * Checks combat statuses at two levels. The first tests drive SkillEffectAttribute alone through a
 * recording subclass: an init call starts a status, update calls advance its clock, and the
 * recorded hooks or the status block show the outcome. The later tests place fighters in a
 * FightManager's team, where statuses change stats, close gates, cost health and show icons. Init
 * durations are in milliseconds but updates take seconds, so time has to be stepped past duration
 * / 1000 before an end is expected.
 */
#include "game/world/combat/status_effects.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/data/model/data_manager.h"

namespace world {
namespace {

// Records the hooks a status calls.
class Probe : public SkillEffectAttribute {
public:
    std::vector<std::pair<Status, int>> ticks;
    std::vector<Status> ends;
    std::vector<int> changeEnds;

protected:
    void onTick(Status s, int n) override { ticks.emplace_back(s, n); }
    void onEnd(Status s) override { ends.push_back(s); }
    // Changed attributes report their end here by index, not through onEnd, so they need a list of
    // their own.
    void onEndChange(int index) override { changeEnds.push_back(index); }
};

void run(Probe& probe, float seconds, float dt = 1.0f / 30) {
    // The small margin keeps rounding in t from adding a frame: 3.3 s at 0.3 s gives 11 updates,
    // not 12. Time moves in whole frames, so a length that is no multiple of dt overshoots.
    for (float t = 0; t < seconds - 1e-4f; t += dt) probe.updataSkillEffectAttribute(dt);
}

TEST(Statuses, EveryKindHasItsShapeAndOrder) {
    struct Case {
        int kind;
        Status status;
        StatusShape shape;
    };
    const Case cases[] = {
        {1, Status::Bleeding, StatusShape::Periodic},     {4, Status::Dizzy, StatusShape::Control},
        {37, Status::ManaShield, StatusShape::TimedPast}, {60, Status::Shield, StatusShape::Timed},
        {1918, Status::AddAttribute, StatusShape::Timed}, {46, Status::Resurrection, StatusShape::Timed}};
    for (const Case& c : cases) {
        EXPECT_EQ(statusOfKind(c.kind), c.status) << c.kind;
        EXPECT_EQ(statusInfo(c.status).shape, c.shape) << c.kind;
    }
    // Status::Count doubles as the answer for a kind that has no lasting status.
    for (int instant : {9, 10, 17, 31, 34, 57, 64, 8}) EXPECT_EQ(statusOfKind(instant), Status::Count) << instant;
    // The info table is indexed by the enum's value, so its rows must stay in enum order.
    for (int i = 0; i < kStatusCount; ++i) EXPECT_EQ(statusInfo(static_cast<Status>(i)).status, static_cast<Status>(i));
}

TEST(Statuses, PeriodicTicksDriftAndEndPastTheirTime) {
    Probe probe;
    // 3000 ms every 1000 ms at a frame of 0.3 s: ticks at 1.2 and 2.4 s; the third would fall at 3.6 s, after the end.
    probe.initBleeding(3000, 1000, 25);
    // The tick clock restarts from zero and drops the 0.2 s excess. Carrying it over would put the
    // second tick at 2.1 s and leave room for a third.
    run(probe, 3.3f, 0.3f);
    EXPECT_EQ(probe.ticks.size(), 2u);
    EXPECT_EQ(probe.ticks[0], std::make_pair(Status::Bleeding, 25));
    EXPECT_FALSE(probe.is(Status::Bleeding));
    EXPECT_EQ(probe.ends, std::vector<Status>{Status::Bleeding});

    // A zero duration never starts; re-applying restarts clocks and number.
    Probe quiet;
    quiet.initRecoveryHP(0, 100, 5);
    run(quiet, 1);
    EXPECT_TRUE(quiet.ticks.empty());
    // A status that never started reports no end either.
    EXPECT_TRUE(quiet.ends.empty());
    quiet.initManaBurning(2000, 500, 3);
    // 0.4 s is short of the 500 ms interval but leaves the clock above zero, so the check for 0
    // below proves the restart.
    run(quiet, 0.4f);
    quiet.initManaBurning(2000, 500, 9);
    EXPECT_EQ(quiet.block(Status::ManaBurning).elapsed, 0.0f);
    EXPECT_EQ(quiet.block(Status::ManaBurning).number, 9);
}

TEST(Statuses, ControlStatusesExcludeEachOther) {
    Probe probe;
    probe.initSilence(5000);
    // Drops whatever starting Silence reported, so that the list below comes from Dizzy alone.
    probe.ends.clear();
    probe.initDizzy(1000);
    EXPECT_FALSE(probe.is(Status::Silence));
    EXPECT_TRUE(probe.is(Status::Dizzy));
    const std::vector<Status> all{Status::Bladestorm, Status::Dizzy, Status::Silence, Status::Fear, Status::Blindness};
    // Starting one control reports the end of the whole group, including those that were not
    // running and Dizzy itself, which is active afterwards all the same.
    EXPECT_EQ(probe.ends, all);
    // A flagged status ends on the frame its time is reached; a duration of 0 ends at the first update.
    probe.initTaunt(0);
    probe.updataSkillEffectAttribute(0.001f);
    EXPECT_FALSE(probe.is(Status::Taunt));
}

TEST(Statuses, AttributeListsAndTheirSlots) {
    Probe probe;
    // Types and values pair up by position; the third type has no value, so nothing is added for
    // it.
    probe.initAddAttribute(1000, "1,2,3", "50,60");
    EXPECT_EQ(probe.addedOf(kStrength), 50);
    EXPECT_EQ(probe.addedOf(kIntelligence), 60);
    EXPECT_EQ(probe.addedOf(kAgility), 0);
    // The unknown type still uses up its value: 23 gets 8, not 5.
    probe.initReduceAttribute(1000, "19,7,23", "100,5,8");  // 7 names no slot
    EXPECT_EQ(probe.reducedOf(kTotalHp), 100);
    EXPECT_EQ(probe.reducedOf(kMoveSpeed), 8);
    // Base slots: 23 selects move speed; an unknown type keeps the slot before it.
    probe.initAddBaseAttribute(1000, "23,5", "30,40");
    // Both values went to slot 1 and the later one replaced the earlier: 40, not 70.
    EXPECT_EQ(probe.addedBase(1), 40);
    EXPECT_EQ(probe.addedBase(0), 0);
    probe.initChangeAttribute(8, 500, 15);
    EXPECT_EQ(probe.changeOf(8), 15);
    run(probe, 0.6f);
    EXPECT_EQ(probe.changeOf(8), 0);
    EXPECT_EQ(probe.changeEnds, std::vector<int>{8});
    EXPECT_EQ(changeAttributeKind(8), 2013);
    // 1.1 s have now passed in total, beyond the 1000 ms of the lists.
    run(probe, 0.5f);
    EXPECT_EQ(probe.addedOf(kStrength), 0);  // ended: its slots are cleared
    EXPECT_EQ(probe.addedBase(1), 0);
}

TEST(Statuses, ValuesKeptAsFractionsAndShieldsEndWhenFull) {
    Probe probe;
    // Rates come in ten-thousandths: 3000 becomes 0.3, and the factor left for damage is 1 - 0.3 =
    // 0.7.
    probe.initReductionHurt(1000, 3000);
    EXPECT_FLOAT_EQ(probe.reductionFactor(), 0.7f);
    probe.initRage(1000, 2500, 40);  // by position: chance, then value
    EXPECT_FLOAT_EQ(probe.block(Status::Rage).value, 0.25f);
    EXPECT_EQ(probe.block(Status::Rage).number, 40);
    probe.initManaShield(1000, 80, 5000);
    // second holds the amount already absorbed: 80 - 30 leaves 50, and 90 leaves 0 rather than
    // -10.
    probe.block(Status::ManaShield).second = 30;
    EXPECT_EQ(probe.manaShieldToHurt(), 50);
    probe.block(Status::ManaShield).second = 90;
    EXPECT_EQ(probe.manaShieldToHurt(), 0);
    probe.initShield(10000, 100, 3, 1);
    // The shield's 100 points are used up, so the next update ends it with nearly all of its 10 s
    // left.
    probe.block(Status::Shield).second = 100;
    probe.updataSkillEffectAttribute(0.01f);
    EXPECT_FALSE(probe.is(Status::Shield));
    // Only 0.01 s has passed, so the reset clears these statuses, not their 1000 ms running out.
    probe.reinit();
    EXPECT_FLOAT_EQ(probe.reductionFactor(), 1.0f);
    EXPECT_FALSE(probe.is(Status::Rage));
}

TEST(Statuses, FigureEffectiveStatsAndGates) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& f = addFighter(fight, team, 1, 0, 500, 100);
    f.initAddAttribute(1000, "1", "50");
    f.initChangeAttribute(0, 1000, 7);
    f.initReduceAttribute(1000, "1", "20");
    // 100 + 50 added + 7 changed - 20 reduced = 137; the base figure ignores all three.
    EXPECT_EQ(f.getStrength(), 137);
    EXPECT_EQ(f.getBaseStrength(), 100);
    f.initReduceBaseAttribute(1000, "23", "-30");  // reduce-base values are added as given
    EXPECT_EQ(f.getMoveSpeed(), 66);
    EXPECT_TRUE(f.getCanSkill());
    f.initSilence(1000);
    EXPECT_FALSE(f.getCanSkill());
    EXPECT_TRUE(f.getCanBaseSkill());
    EXPECT_TRUE(f.getCanMove());
    f.initFear(1000);
    EXPECT_FALSE(f.getCanMove());
    // Bleeding lands through hurt, which protect blocks.
    f.initBleeding(1000, 100, 30);
    f.updataSkillEffectAttribute(0.1f);
    EXPECT_EQ(f.getHp(), 470);
    f.initProtect(5000);
    // A second bleeding tick is due here, so unchanged health shows that the hit was blocked, not
    // missing.
    f.updataSkillEffectAttribute(0.1f);
    EXPECT_EQ(f.getHp(), 470);
}

TEST(Statuses, EachControlClosesItsOwnGates) {
    struct Case {
        const char* what;
        void (*start)(BaseSprite&);
        bool move, skill, baseSkill, skillEffect;
    };
    const Case cases[] = {
        {"none", [](BaseSprite&) {}, true, true, true, true},
        {"dizzy", [](BaseSprite& f) { f.initDizzy(1000); }, false, false, false, false},
        {"silence", [](BaseSprite& f) { f.initSilence(1000); }, true, false, true, false},
        {"fear", [](BaseSprite& f) { f.initFear(1000); }, false, false, false, false},
        {"blindness", [](BaseSprite& f) { f.initBlindness(1000); }, true, true, true, false},
        {"exile", [](BaseSprite& f) { f.initExile(1000, 5000); }, true, false, false, false},
        {"protect", [](BaseSprite& f) { f.initProtect(1000); }, true, false, false, true},
        {"bladestorm", [](BaseSprite& f) { f.initBladestorm(1000); }, false, true, true, true},
    };
    for (const Case& c : cases) {
        // A fresh fight per case, because one control ends another and other statuses would add up
        // their closed gates.
        FightManager fight;
        BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
        BaseSprite& f = addFighter(fight, team, 1, 0, 500);
        c.start(f);
        EXPECT_EQ(f.getCanMove(), c.move) << c.what;
        EXPECT_EQ(f.getCanSkill(), c.skill) << c.what;
        EXPECT_EQ(f.getCanBaseSkill(), c.baseSkill) << c.what;
        EXPECT_EQ(f.getCanSkillEffect(), c.skillEffect) << c.what;
    }
}

TEST(Statuses, TimedTauntLeavesTheTeamsListWhenItEnds) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& f = addFighter(fight, team, 1, 0, 500);
    fight.addSkillEffect(f, effectRow(27, "", 500), f);
    EXPECT_EQ(team.getTauntFollwer(), &f);
    // 20 updates of 0.05 s make 1 s, well past the taunt's 500 ms.
    for (int i = 0; i < 20; ++i) f.updataSkillEffectAttribute(0.05f);
    EXPECT_EQ(team.getTauntFollwer(), nullptr);
}

}  // namespace
}  // namespace world

namespace world {
namespace {

class StatusRegistry : public PackRows {};

TEST_F(StatusRegistry, IconsFollowTheirStatusesAndTheSetting) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& f = addFighter(fight, team, 1, 0, 500);
    T_SKILL_EFFECT silence = effectRow(5, "", 500);
    silence.iconId = 300010;
    silence.animationId = 180014;
    T_SKILL_EFFECT shield = effectRow(60, "100,0,1", 5000);
    shield.iconId = 300011;
    fight.addSkillEffect(f, silence, f);
    fight.addSkillEffect(f, shield, f);
    // Icons are listed in the order applied, and an index past the last one gives 0.
    EXPECT_EQ(f.getBuffIcon(0), 300010);
    EXPECT_EQ(f.getBuffIcon(1), 300011);
    EXPECT_EQ(f.getBuffIcon(2), 0);
    EXPECT_TRUE(f.isExistenceBuff(5));
    // Re-applying moves the icon to the end; the end of a status takes its icon and node away.
    fight.addSkillEffect(f, silence, f);
    EXPECT_EQ(f.getBuffIcon(0), 300011);
    for (int i = 0; i < 20; ++i) f.updataSkillEffectAttribute(0.05f);
    EXPECT_EQ(f.getBuffIcon(0), 300011);
    EXPECT_EQ(f.getBuffIcon(1), 0);
    EXPECT_FALSE(f.isExistenceBuff(5));
    // Instant kinds and a switched-off setting show only the floating picture.
    f.shownStatuses.clear();
    T_SKILL_EFFECT lethal = effectRow(62, "");
    lethal.iconId = 300012;
    BaseSprite& g = addFighter(fight, team, 2, 1, 500);
    fight.addSkillEffect(g, lethal, f);
    EXPECT_EQ(g.getBuffIcon(0), 0);
    EXPECT_EQ(g.shownStatuses, std::vector<int>{62});
    DataManager::getInstance()->setNoSpecialEffects(true);
    fight.addSkillEffect(f, silence, f);
    // The setting lives in a shared instance; left on, it would also hide the icon expected for h
    // below.
    DataManager::getInstance()->setNoSpecialEffects(false);
    EXPECT_EQ(f.getBuffIcon(1), 0);
    EXPECT_EQ(f.shownStatuses, std::vector<int>{5});
    // An animation that has no row plays nothing, so the kind holds no node; its icon still shows.
    T_SKILL_EFFECT unknown = effectRow(7, "", 500);
    unknown.iconId = 300013;
    unknown.animationId = 999999;
    BaseSprite& h = addFighter(fight, team, 3, 2, 500);
    fight.addSkillEffect(h, unknown, f);
    EXPECT_TRUE(h.is(Status::Blindness));
    EXPECT_FALSE(h.isExistenceBuff(7));
    EXPECT_EQ(h.getBuffIcon(0), 300013);
    // Death takes every icon away.
    f.setDeath();
    EXPECT_EQ(f.getBuffIcon(0), 0);
}

}  // namespace
}  // namespace world
