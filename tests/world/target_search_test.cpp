#include <gtest/gtest.h>

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "tests/world/combat_fixture.h"

namespace world {
namespace {

// A monster team of the other side, standing at a point; kind 0 is a plain one, and a team may have lost its members.
struct Foe {
    engine::Vec2 at;
    int kind = 1;
    bool fallen = false;
    bool empty = false;
};

// Player team 1 stands at (1000, 1000) and looks within the rectangle; foes are registered in the order given and
// take ids 101, 102, ... The answer is the foe's index, or -1.
int nearestFoe(const std::vector<Foe>& foes, engine::Rect rect = engine::Rect(0, 0, 1e7f, 1e7f)) {
    FightManager fight;
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {1000, 1000});
    addFighter(fight, heroes, 11, 0, 100);
    int memberId = 200;
    for (std::size_t i = 0; i < foes.size(); ++i) {
        auto& monster =
            static_cast<GeneralMonster&>(fight.addTeam(101 + static_cast<int>(i), kMonsterTeam, 1, foes[i].at));
        monster.setMonsterType(foes[i].kind);
        if (foes[i].empty) continue;
        BaseSprite& member = addFighter(fight, monster, ++memberId, 0, 100);
        if (foes[i].fallen) member.setDeath();
    }
    int id = 0, type = 0;
    fight.searchEnemy(heroes, rect, id, type);
    if (id < 0) {
        EXPECT_EQ(type, 0);
        return -1;
    }
    EXPECT_EQ(type, kMonsterTeam);
    return id - 101;
}

TEST(TargetSearch, TheNearestFoeWinsAndTheFirstRegisteredBreaksATie) {
    struct Case {
        const char* what;
        std::vector<Foe> foes;
        int expected;
    };
    const Case cases[] = {
        {"nearest", {{{1300, 1000}}, {{1000, 1100}}, {{1200, 1200}}}, 1},
        {"equal distances: the first", {{{1000, 1300}}, {{700, 1000}}, {{1300, 1000}}}, 0},
        {"a tie after a nearer one", {{{1500, 1000}}, {{1100, 1000}}, {{1000, 900}}}, 1},
        {"escorts, chests and summons are not for heroes",
         {{{1010, 1000}, 5}, {{1000, 1010}, 4}, {{990, 1000}, 6}},
         -1},
        {"past the escort to a plain one", {{{1010, 1000}, 5}, {{1400, 1000}}}, 1},
        {"a team without members is passed over", {{{1010, 1000}, 1, false, true}, {{1400, 1000}}}, 1},
        {"beyond the search's reach of 9999 px", {{{12000, 1000}}}, -1},
        {"just within it", {{{10998, 1000}}}, 0},
        {"a fallen team is found all the same", {{{1010, 1000}, 1, true}, {{1600, 1000}}}, 0},
        {"nobody", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(nearestFoe(c.foes), c.expected) << c.what;
    // Only anchors inside the rectangle count, however near the others are.
    const std::vector<Foe> spread = {{{1001, 1000}}, {{2100, 1000}}, {{2500, 1000}}};
    EXPECT_EQ(nearestFoe(spread, engine::Rect(2000, 0, 1000, 2000)), 1);
    EXPECT_EQ(nearestFoe(spread, engine::Rect(3000, 0, 1000, 2000)), -1);
}

// A searching skill cast without a living target takes the nearest team with a leader, here one whose leader has
// just fallen, rather than the living team beyond; the next step lets the fallen team go.
TEST(TargetSearch, ASearchingSkillTakesTheNearerFallenTeamWhichTheNextStepLetsGo) {
    ManualFight manual;
    FightManager fight;
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {1000, 1000});
    BaseSprite& caster = addFighter(fight, heroes, 11, 0, 1000);
    caster.position = {1000, 1000};
    const auto monsterAt = [&](int id, float x) -> BaseSprite& {
        auto& monster = static_cast<GeneralMonster&>(fight.addTeam(id, kMonsterTeam, 1, {x, 1000}));
        monster.setMonsterType(2);
        return addFighter(fight, monster, id * 10, 0, 1000);
    };
    monsterAt(101, 1100).setDeath();
    monsterAt(102, 1200);
    SkillDef skill;
    skill.id = 9100;
    skill.type = 1;
    skill.targetKind = 2;
    skill.useLimit = 1;
    skill.teamCount = 1;
    skill.distance = 300;
    skill.ratio = 10000;
    fight.addSkill(skill);
    fight.casterSkill(caster.getID(), kMember, skill.id, 1, true);
    EXPECT_EQ(heroes.getEnemyId(), 101);
    fight.updateAI(1.0f / 30);
    EXPECT_FALSE(heroes.getIsEnemy());
}

TEST(TargetSearch, ASkillsExtraTargetsComeInOrderWithinTheRadius) {
    FightManager fight;
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {500, 500});
    addFighter(fight, heroes, 11, 0, 100);
    BaseSprite& friends = fight.addTeam(2, kPlayerTeam, 0, {520, 500});
    addFighter(fight, friends, 21, 0, 100);
    const engine::Vec2 foes[] = {{600, 500}, {700, 500}, {550, 500}, {500, 600}, {800, 800}, {560, 500}};
    std::vector<BaseSprite*> teams;
    for (std::size_t i = 0; i < std::size(foes); ++i) {
        auto& monster =
            static_cast<GeneralMonster&>(fight.addTeam(101 + static_cast<int>(i), kMonsterTeam, 1, foes[i]));
        monster.setMonsterType(i == 5 ? 5 : 1);  // the last is an escort, never an extra target
        addFighter(fight, monster, 201 + static_cast<int>(i), 0, 100);
        teams.push_back(&monster);
    }
    const auto ids = [](const std::vector<BaseSprite*>& found) {
        std::vector<int> out;
        for (const BaseSprite* team : found) out.push_back(team->getID());
        return out;
    };
    // Strictly within 100 px of the point, in the order the teams came, never the primary target.
    EXPECT_EQ(ids(fight.selectAttackTage({500, 500}, 100, 9, heroes, nullptr, false)), (std::vector<int>{103}));
    EXPECT_EQ(ids(fight.selectAttackTage({500, 500}, 101, 9, heroes, nullptr, false)),
              (std::vector<int>{101, 103, 104}));
    EXPECT_EQ(ids(fight.selectAttackTage({500, 500}, 101, 9, heroes, teams[0], false)), (std::vector<int>{103, 104}));
    EXPECT_EQ(ids(fight.selectAttackTage({500, 500}, 1000, 2, heroes, nullptr, false)), (std::vector<int>{101, 102}));
    // Help reaches the caster's own side, but never the caster.
    EXPECT_EQ(ids(fight.selectAttackTage({500, 500}, 100, 9, heroes, nullptr, true)), (std::vector<int>{2}));
    // Only monster teams help others.
    EXPECT_TRUE(fight.selectReplyTage({500, 500}, 1000, 9, heroes, nullptr).empty());
    EXPECT_EQ(ids(fight.selectReplyTage({600, 500}, 101, 9, *teams[0], nullptr)), (std::vector<int>{102, 103}));
}


// Who a monster takes on: the escort inside its area, else a player team's summon anywhere, else the own team.
TEST(TargetSearch, AMonsterTakesTheEscortThenAPlayersSummonThenTheOwnTeam) {
    struct Case {
        const char* what;
        bool escortInside, escortOutside, playersSummon, monstersSummon, summonFallen, ownFallen;
        int expected;  // the chosen team's id, 0 for none
    };
    const Case cases[] = {
        {"the escort inside the area", true, false, true, false, false, false, 105},
        {"an escort outside: the players' summon, far off as it is", false, true, true, false, false, false, 9999},
        {"a monster's summon is no target", false, true, false, true, false, false, 1},
        {"a fallen summon is passed over", false, false, true, false, true, false, 1},
        {"the own team fallen: nobody", false, false, false, true, false, true, 0},
    };
    for (const Case& c : cases) {
        FightManager fight;
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {1000, 1000});
        BaseSprite& hero = addFighter(fight, own, 11, 0, 100);
        if (c.ownFallen) hero.setDeath();
        const auto monsterAt = [&](int id, int kind, engine::Vec2 at) -> GeneralMonster& {
            auto& m = static_cast<GeneralMonster&>(fight.addTeam(id, kMonsterTeam, 1, at));
            m.setMonsterType(kind);
            addFighter(fight, m, id * 10, 0, 100);
            return m;
        };
        monsterAt(101, 1, {1100, 1000});
        if (c.escortOutside) monsterAt(104, 5, {5000, 1000});
        if (c.escortInside) monsterAt(105, 5, {1150, 1000});
        const auto summon = [&](int casterTeam, int casterType) {
            GeneralMonster& s = *fight.getMonsterCalledOut(fight.getNewMosterCalledOutId());
            s.side = casterType == kPlayerTeam ? 0 : 1;
            s.setHostId(casterTeam);
            s.setHostType(casterType);
            s.position = {8000, 8000};
            BaseSprite& m = addFighter(fight, s, 7000 + s.getID(), 0, 100);
            if (c.summonFallen) m.setDeath();
        };
        if (c.monstersSummon) summon(101, kMonsterTeam);
        if (c.playersSummon) summon(1, kPlayerTeam);
        const BaseSprite* chosen = fight.choiceMonsterTarget({1100, 1000}, engine::Rect(900, 800, 400, 400));
        EXPECT_EQ(chosen ? chosen->getID() : 0, c.expected) << c.what;
    }
}

struct TargetsHeard : engine::Object {
    std::vector<std::pair<int, int>> heard;
    TargetsHeard() {
        Events::EventInterface::PushCallbackEvent(Events::CE_ATTACK_TARGET_CHANGED, this, &TargetsHeard::on);
    }
    ~TargetsHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        heard.emplace_back(info.param->i0, info.param->i4);
        return Events::EVENT_EXE_DONE;
    }
};

// In a step: a monster in whose area another player's team stands nearer still goes for the own team; the own
// team looks for enemies only in automatic fight and once its search timer allows, and the HUD hears what it found.
TEST(TargetSearch, MonstersGoForTheOwnTeamWhichSearchesOnlyInAutomaticFightOnItsTimer) {
    for (const bool automatic : {false, true}) {
        ManualFight manual;
        DataManager::getInstance()->setIsAutoFighting(automatic);
        FightManager fight;
        TargetsHeard targets;
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {1000, 1000});
        addFighter(fight, own, 11, 0, 5000);
        BaseSprite& friends = fight.addTeam(2, kPlayerTeam, 0, {1500, 1000});
        addFighter(fight, friends, 21, 0, 5000);
        auto& goblin = static_cast<GeneralMonster&>(fight.addTeam(101, kMonsterTeam, 1, {1600, 1000}));
        goblin.setMonsterType(1);
        goblin.setAttackArea(700);
        addFighter(fight, goblin, 1011, 0, 5000);
        // A harmless monster nearer than the goblin, that only the own team's search can find.
        auto& sheep = static_cast<GeneralMonster&>(fight.addTeam(102, kMonsterTeam, 1, {700, 1000}));
        sheep.setMonsterType(2);
        addFighter(fight, sheep, 1021, 0, 5000);
        fight.updateAI(1.0f / 30);
        EXPECT_EQ(goblin.getEnemyId(), own.getID()) << automatic;
        EXPECT_EQ(goblin.getEnemyType(), kPlayerTeam);
        // Within the first second the own team's search timer allows no search.
        for (int frame = 0; frame < 24; ++frame) fight.updateAI(1.0f / 30);
        EXPECT_FALSE(own.getIsEnemy()) << automatic;
        EXPECT_TRUE(targets.heard.empty());
        for (int frame = 0; frame < 15; ++frame) fight.updateAI(1.0f / 30);
        if (!automatic) {
            EXPECT_FALSE(own.getIsEnemy());
            EXPECT_TRUE(targets.heard.empty());
            continue;
        }
        ASSERT_TRUE(own.getIsEnemy());
        EXPECT_EQ(own.getEnemyId(), sheep.getID());
        ASSERT_EQ(targets.heard.size(), 1u);
        EXPECT_EQ(targets.heard[0], std::make_pair(sheep.getID(), static_cast<int>(kMonsterTeam)));
    }
}

// Another player's team looks for enemies only within its search size around it, once its search timer allows.
TEST(TargetSearch, AnotherPlayersTeamLooksOnlyWithinItsSearchSize) {
    for (const float away : {150.0f, 600.0f}) {
        FightManager fight;
        fight.setWithoutOwnTeam(true);
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {5000, 5000});
        addFighter(fight, own, 11, 0, 5000);
        BaseSprite& other = fight.addTeam(2, kPlayerTeam, 0, {1000, 1000});
        addFighter(fight, other, 21, 0, 5000);
        other.setSearchAttackSize({800, 800});
        auto& sheep = static_cast<GeneralMonster&>(fight.addTeam(101, kMonsterTeam, 1, {1000 + away, 1000}));
        sheep.setMonsterType(2);
        addFighter(fight, sheep, 1011, 0, 5000);
        fight.updateAI(1.0f / 30);
        EXPECT_FALSE(other.getIsEnemy()) << "before its timer allows, " << away;
        for (int frame = 0; frame < 40; ++frame) fight.updateAI(1.0f / 30);
        EXPECT_EQ(other.getIsEnemy(), away < 400) << away;
    }
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// The ordinary attack strikes the member facing the caster's own slot, the nearest in its row when that slot is
// empty; other skills follow their order.
TEST(TargetSearch, TheOrdinaryAttackAimsAtTheEnemyInTheCastersSlot) {
    struct Case {
        int skillId;
        int casterSlot;
        int struckSlot;
    };
    const Case cases[] = {{kOrdinaryAttack, 4, 4}, {kOrdinaryAttack, 9, 4}, {kOrdinaryAttack, 3, 4},
                          {kOrdinaryAttack, 1, 0}, {2010, 4, 0}};
    for (const Case& c : cases) {
        FightManager fight;
        SkillDef attack;
        attack.id = c.skillId;
        attack.distance = 200;
        fight.addSkill(attack);
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
        auto& foes = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {200, 100}));
        foes.setMonsterType(1);
        BaseSprite& caster = addFighter(fight, own, 11, c.casterSlot, 1000);
        for (const int slot : {0, 4, 8}) addFighter(fight, foes, 20 + slot, slot, 1000);
        own.setEnemy(foes.getID(), foes.getSpriteType());
        fight.casterSkill(caster, c.skillId, 1);
        ASSERT_EQ(fight.queued().size(), 1u);
        ASSERT_EQ(fight.queued()[0].ids.size(), 1u);
        EXPECT_EQ(fight.queued()[0].ids[0], 20 + c.struckSlot) << c.skillId << " from slot " << c.casterSlot;
    }
}

}  // namespace
}  // namespace world
