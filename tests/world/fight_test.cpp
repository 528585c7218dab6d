#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/core/events/event_payloads.h"
#include "game/data/tables/rows_world.h"
#include "game/world/combat/skirmish.h"
#include "tests/world/combat_fixture.h"

namespace world {
namespace {

struct Outcome {
    int winner = -1;
    int frames = 0;
    std::uint64_t digest = 0;
    std::uint64_t midDigest = 0;
    int midDead = 0;
};

Outcome fightOut(std::int64_t seed, SkirmishSize size) {
    FightManager fight;
    setUpSkirmish(fight, size, seed);
    Outcome outcome;
    while (!fight.fightOver() && outcome.frames < 30 * 600) {
        fight.updateAI(1.0f / 30);
        if (++outcome.frames == 30 * 5) outcome.midDigest = fightDigest(fight);
    }
    outcome.winner = fight.winnerSide();
    outcome.digest = fightDigest(fight);
    for (const auto& team : fight.teams()) {
        for (const auto& m : team->members()) {
            EXPECT_GE(m->getHp(), 0);
            EXPECT_LE(m->getHp(), m->getTotalHp());
        }
    }
    return outcome;
}

TEST(Fight, TwoFullTeamsFightToTheEndAndAgainTheSame) {
    const Outcome first = fightOut(20261228, {1, 5});
    const Outcome second = fightOut(20261228, {1, 5});
    ASSERT_GE(first.winner, 0) << "still fighting after " << first.frames << " frames";
    EXPECT_GT(first.frames, 30 * 5);  // a real fight, not a one-frame wipe
    EXPECT_EQ(first.winner, second.winner);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.midDigest, second.midDigest);
    EXPECT_EQ(first.digest, second.digest);
    // Another seed plays another fight.
    EXPECT_NE(fightOut(7, {1, 5}).midDigest, first.midDigest);
}

TEST(Fight, ManyTeamsOnTwoSidesEnd) {
    const Outcome outcome = fightOut(3, {6, 5});
    EXPECT_GE(outcome.winner, 0);
}

// Every team's target at every frame, folded into one number with the end of the fight: a change in how targets
// are found shows here even where the fight happens to end the same. The numbers were taken from the plain scan
// over every team, which a faster search must repeat exactly, ties included, with the ordinary attack aimed at the
// enemy in the caster's slot.
TEST(Fight, SeededFightsChooseTheSameTargetsFrameByFrame) {
    struct Case {
        std::int64_t seed;
        SkirmishSize size;
        std::uint64_t targets;
        std::uint64_t digest;
        int frames;
    };
    const Case cases[] = {
        {20261228, {1, 5}, 10587472892804056275ull, 14562112720915181538ull, 989},
        {3, {6, 5}, 2357961179505771272ull, 4344869590502108943ull, 1126},
        {11, {12, 3, 96}, 8381586554174974081ull, 3302277705857537156ull, 1234},
        {42, {30, 2, 64}, 4281898731234683198ull, 4364878632452364007ull, 1301},
    };
    for (const Case& c : cases) {
        FightManager fight;
        setUpSkirmish(fight, c.size, c.seed);
        std::uint64_t targets = 1469598103934665603ull;
        int frames = 0;
        while (!fight.fightOver() && frames < 30 * 120) {
            fight.updateAI(1.0f / 30);
            ++frames;
            for (const BaseSprite* team : fight.teams()) {
                targets = (targets ^ static_cast<std::uint64_t>(team->getEnemyId())) * 1099511628211ull;
                targets = (targets ^ static_cast<std::uint64_t>(team->getEnemyType())) * 1099511628211ull;
            }
        }
        SCOPED_TRACE(c.seed);
        EXPECT_EQ(targets, c.targets);
        EXPECT_EQ(fightDigest(fight), c.digest);
        EXPECT_EQ(frames, c.frames);
    }
}

// A team whose leader has just fallen still stands while another member does: the fight is not over until the
// step hands the team on, or its last member falls.
TEST(Fight, AFightIsNotOverWhileAFallenLeadersTeamStillHasMembersStanding) {
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
    addFighter(fight, heroes, 11, 0, 100);
    BaseSprite& foes = fight.addTeam(2, kMonsterTeam, 1, {2000, 200});
    BaseSprite& leader = addFighter(fight, foes, 21, 0, 100);
    BaseSprite& second = addFighter(fight, foes, 22, 1, 100);
    leader.setDeath();
    EXPECT_FALSE(fight.fightOver());
    EXPECT_EQ(fight.winnerSide(), -1);
    second.setDeath();
    EXPECT_TRUE(fight.fightOver());
    EXPECT_EQ(fight.winnerSide(), 0);
}

// However a member falls, and after however many frames in which nobody fell, the next step ends its dying: its team
// forgets it and the next member leads.
TEST(Fight, AMemberThatFallsAfterQuietFramesEndsItsDyingAtTheNextStep) {
    struct Case {
        const char* what;
        int slot;  // of three members, 0 the leader
        std::function<void(BaseSprite&)> fall;
    };
    const Case cases[] = {
        {"the leader, by its death", 0, [](BaseSprite& m) { m.setDeath(); }},
        {"the last, by its death", 2, [](BaseSprite& m) { m.setDeath(); }},
        {"the leader, by its state", 0, [](BaseSprite& m) { m.setState(kDead); }},
        {"the second, by its state", 1, [](BaseSprite& m) { m.setState(kDead); }},
        {"the leader, by the facing of the dead", 0, [](BaseSprite& m) { m.setDirection(kDirectionDead); }},
        {"the second, by a killing hit", 1, [](BaseSprite& m) { m.hurt(1000, 0, 0, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FightManager fight;
        fight.setWithoutOwnTeam(true);
        // One side only: nobody to fight, nobody falls by itself.
        BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {300, 300});
        std::vector<BaseSprite*> members;
        for (int slot = 0; slot < 3; ++slot) members.push_back(&addFighter(fight, team, 11 + slot, slot, 100));
        for (int i = 0; i < 5; ++i) fight.updateAI(1.0f / 30);
        ASSERT_EQ(team.members().size(), 3u);
        BaseSprite& fallen = *members[static_cast<std::size_t>(c.slot)];
        c.fall(fallen);
        ASSERT_TRUE(fallen.IsDeath());
        fight.updateAI(1.0f / 30);
        EXPECT_EQ(team.memberById(fallen.getID()), nullptr);
        ASSERT_EQ(team.members().size(), 2u);
        EXPECT_EQ(team.getLeader(), c.slot == 0 ? members[1] : members[0]);
        EXPECT_TRUE(team.alive());
    }
}

TEST(Fight, TeamsWalkIntoRangeAndCast) {
    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 1);
    const float start = fight.teams()[0]->position.x;
    // The own team looks for its enemy once its search timer has run a second.
    for (int i = 0; i < 25; ++i) fight.updateAI(1.0f / 30);
    EXPECT_FALSE(fight.teams()[0]->getIsEnemy());
    for (int i = 0; i < 30; ++i) fight.updateAI(1.0f / 30);
    EXPECT_GT(fight.teams()[0]->position.x, start);  // walked toward the other side
    EXPECT_EQ(fight.teams()[0]->getEnemyId(), fight.teams()[1]->getID());
    for (int i = 0; i < 30 * 5; ++i) fight.updateAI(1.0f / 30);
    EXPECT_GT(fight.castCount(), 10);
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST(Fight, SkillsComeFromTheirRowsAndTheHudCasts) {
    T_SKILL row;
    row.id = 100011;
    row.type = 1;
    row.targetType = 2;
    row.useLimit = 2;
    row.targetOrder = 2;
    row.distance = 8;  // cells
    row.cooldown = 6000;
    row.lag = 400;
    row.startResource = 70001;
    row.flySpeed = 300;
    T_SKILL_UPGRADE grade;
    grade.ratio = 12000;
    grade.flatAmount = 30;
    grade.effectList = "50001,50002";
    const SkillDef def = skillFromRows(row, grade);
    EXPECT_EQ(def.distance, 128);
    EXPECT_EQ(def.flySpeed, 300);
    EXPECT_EQ(def.teamCount, 1);
    EXPECT_EQ(def.effectIds, (std::vector<int>{50001, 50002}));
    EXPECT_EQ(def.ratio, 12000);

    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 3);
    BaseSprite& own = *fight.teams()[0];
    BaseSprite& foe = *fight.teams()[1];
    EXPECT_EQ(fight.getTageSprite(own.getID(), kPlayerTeam), &own);        // the team sprite itself
    EXPECT_EQ(&fight.addTeam(own.getID(), kPlayerTeam, 0, {0, 0}), &own);  // announced again: ignored
    EXPECT_EQ(fight.teams().size(), 2u);
    EXPECT_EQ(fight.getTageSprite(own.getID(), kMonsterTeam), nullptr);
    // From the HUD, with a search: the team looks only as far as the skill reaches from the caster. Beyond that
    // the skill is cast on nobody; within it the team takes the enemy and the skill strikes.
    const BaseSprite& caster = *own.members()[1];
    const float reach = static_cast<float>(fight.skill(2002)->distance);
    fight.placeTeam(foe, caster.position + engine::Vec2(reach + 40, 0));
    EXPECT_EQ(fight.casterSkill(caster.getID(), kMember, 2002, 1, true), 0);
    EXPECT_FALSE(own.getIsEnemy());
    ASSERT_FALSE(fight.queued().empty());
    EXPECT_TRUE(fight.queued().back().ids.empty());
    fight.placeTeam(foe, own.position + engine::Vec2(reach - 30, 0));
    EXPECT_GT(fight.casterSkill(caster.getID(), kMember, 2002, 1, true), 0);
    EXPECT_EQ(own.getEnemyId(), foe.getID());
    // A target team that walks off past the skill's reach, anchor to anchor, is struck no more.
    fight.placeTeam(foe, own.position + engine::Vec2(reach + 1, 0));
    EXPECT_EQ(fight.casterSkill(caster.getID(), kMember, 2002, 1, true), 0);
    EXPECT_TRUE(fight.queued().back().ids.empty());
    EXPECT_EQ(own.getEnemyId(), foe.getID());
    fight.setMonstersAllDeath();
    EXPECT_EQ(fight.winnerSide(), 0);
}

// A strike turns the caster's team to the team it strikes: it lines up again where it stands, facing it. A team on
// its way somewhere in formation keeps going.
TEST(Fight, AStrikeTurnsTheCastersTeamToItsTargetUnlessItIsOnItsWay) {
    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 3);
    BaseSprite& own = *fight.teams()[0];
    BaseSprite& foe = *fight.teams()[1];
    fight.placeTeam(foe, own.position + engine::Vec2(static_cast<float>(fight.skill(2002)->distance) - 10, 0));
    own.setEnemy(foe.getID(), foe.getSpriteType());
    const int toFoe = Utils::getPointForDir(foe.position - own.position);
    const int away = (toFoe + 4) % 8;
    for (BaseSprite* member : own.members()) member->setDirection(away);
    own.setIsFormation(false);
    EXPECT_GT(fight.casterSkill(own.members()[1]->getID(), kMember, 2002, 1, false), 0);
    EXPECT_TRUE(own.getIsFormation());
    EXPECT_EQ(own.getTargetPoint(), own.position);

    // A member thrown off its place still walks back to it when the team is sent on: the line-up is under way.
    const engine::Vec2 far = own.position + engine::Vec2(0, 300);
    own.members()[0]->position += engine::Vec2(0, 90);
    fight.LinedUpWalkFollower(own, far, -1);
    ASSERT_FALSE(own.isFormationEnd());
    for (BaseSprite* member : own.members()) member->setDirection(away);
    fight.casterSkill(own.members()[1]->getID(), kMember, 2002, 1, false);
    EXPECT_EQ(own.getTargetPoint(), far);
}

// A cast sounds what it does: a strike that blindness, avoidance or protection turns away sounds the block for each
// member it misses that way, a helping cast sounds the help, and an ordinary strike neither.
TEST(Fight, BlockedStrikesAndHelpingCastsHaveTheirOwnSounds) {
    struct Case {
        const char* name;
        int skillId;
        std::function<void(BaseSprite& caster, BaseSprite& foe)> prepare;
        int blocked;  // sounds of the block
        int helps;    // sounds of the help
    };
    const std::vector<Case> cases = {
        {"a strike", 2002, [](BaseSprite&, BaseSprite&) {}, 0, 0},
        {"a blinded caster's strike", 2002, [](BaseSprite& c, BaseSprite&) { c.initBlindness(5000); }, 3, 0},
        {"a strike on the protected", 2002,
         [](BaseSprite&, BaseSprite& foe) {
             for (BaseSprite* m : foe.members()) m->initProtect(5000);
         },
         3, 0},
        {"a heal", 2003, [](BaseSprite&, BaseSprite&) {}, 0, 1},
    };
    for (const Case& c : cases) {
        FightManager fight;
        setUpSkirmish(fight, {1, 5}, 3);
        fight.setKeepLandedHits(true);
        BaseSprite& own = *fight.teams()[0];
        BaseSprite& foe = *fight.teams()[1];
        fight.placeTeam(foe, own.position + engine::Vec2(static_cast<float>(fight.skill(2002)->distance) - 30, 0));
        own.setEnemy(foe.getID(), foe.getSpriteType());
        BaseSprite& caster = *own.members()[1];
        c.prepare(caster, foe);
        fight.castSounds().clear();
        fight.casterSkill(caster.getID(), kMember, c.skillId, 1, false);
        const std::vector<int>& sounds = fight.castSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), FightManager::kBlockedSound), c.blocked) << c.name;
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), FightManager::kHelpSound), c.helps) << c.name;
    }
}

// The sounds decoded with a battle's scene are every sound its casts then make, each listed once; a skill that no
// member holds adds none.
TEST(Fight, TheSoundsOfCastsHoldEverySoundTheFightMakes) {
    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 3);
    SkillDef loud = *fight.skill(2002);
    loud.soundId = 1077;
    fight.addSkill(loud);
    SkillDef unheld = loud;
    unheld.id = 2999;
    unheld.soundId = 1099;
    fight.addSkill(unheld);
    const std::vector<int> decoded = fight.soundsOfCasts();
    EXPECT_TRUE(std::is_sorted(decoded.begin(), decoded.end()));
    EXPECT_EQ(std::adjacent_find(decoded.begin(), decoded.end()), decoded.end());
    const auto listed = [&](int sound) { return std::binary_search(decoded.begin(), decoded.end(), sound); };
    EXPECT_TRUE(listed(1077));
    EXPECT_FALSE(listed(1099));
    fight.setKeepLandedHits(true);
    std::set<int> heard;
    for (int frame = 0; frame < 30 * 40 && !fight.fightOver(); ++frame) {
        fight.updateAI(1.0f / 30);
        heard.insert(fight.castSounds().begin(), fight.castSounds().end());
        fight.castSounds().clear();
        fight.landedHits().clear();
        fight.castsToShow().clear();
    }
    EXPECT_TRUE(heard.contains(1077)) << "the skill with its own sound was cast";
    EXPECT_GE(heard.size(), 3u);
    for (int sound : heard) EXPECT_TRUE(listed(sound)) << sound;
}

struct DropsAsked : engine::Object {
    int count = 0;
    DropsAsked() { Events::EventInterface::PushCallbackEvent(Events::CE_DROP_GOODS, this, &DropsAsked::on); }
    ~DropsAsked() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo&) {
        ++count;
        return Events::EVENT_EXE_DONE;
    }
};

TEST(Fight, OnlyAFallenMonsterTeamAsksForItsGoods) {
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    DataManager* data = DataManager::getInstance();
    BaseSprite& monsters = fight.addTeam(2, kMonsterTeam, 1, {400, 200});
    addFighter(fight, monsters, 21, 0, 100);
    GeneralMonster& summoned = *fight.getMonsterCalledOut(9999);
    summoned.side = 0;
    addFighter(fight, summoned, 31, 0, 100);
    // Goods wait under both ids; only the monster team's are asked for, once.
    data->addMonsterDeathDropGoods(7001, monsters.getID());
    data->addMonsterDeathDropGoods(7002, summoned.getID());
    DropsAsked drops;
    monsters.members()[0]->setDeath();
    summoned.members()[0]->setDeath();
    for (int i = 0; i < 60; ++i) fight.updateAI(1.0f / 30);
    EXPECT_FALSE(monsters.alive());
    EXPECT_FALSE(summoned.alive());
    EXPECT_EQ(drops.count, 1);
    // While the server runs the fight (PvP), a falling monster team leaves nothing.
    FightManager shared;
    shared.setWithoutOwnTeam(true);
    data->setIsPVP(true);
    BaseSprite& raiders = shared.addTeam(3, kMonsterTeam, 1, {400, 200});
    addFighter(shared, raiders, 41, 0, 100);
    data->addMonsterDeathDropGoods(7003, raiders.getID());
    raiders.members()[0]->setDeath();
    for (int i = 0; i < 60; ++i) shared.updateAI(1.0f / 30);
    EXPECT_FALSE(raiders.alive());
    EXPECT_EQ(drops.count, 1);
    data->setIsPVP(false);
    DataManager::purgeSharedDataManager();
}

struct TriggersHeard : engine::Object {
    std::vector<Events::MonsterTrigger> heard;
    TriggersHeard() { Events::EventInterface::PushCallbackEvent(Events::CE_MONSTER_TRIGGER, this, &TriggersHeard::on); }
    ~TriggersHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        if (const auto trigger = Events::payloadOf<Events::MonsterTrigger>(info)) heard.push_back(*trigger);
        return Events::EVENT_EXE_DONE;
    }
};

// A monster team that falls in an ordinary fight wakes the monster it triggers, once, where it was bound; one that
// never walked wakes it where it stood, and a team that triggers none wakes nobody.
TEST(Fight, AFallenMonsterTeamWakesTheMonsterItTriggersOnce) {
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    auto& walked = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {400, 200}));
    auto& stood = static_cast<GeneralMonster&>(fight.addTeam(3, kMonsterTeam, 1, {700, 300}));
    auto& plain = static_cast<GeneralMonster&>(fight.addTeam(4, kMonsterTeam, 1, {900, 300}));
    Ref<MonsterData> wakes = MonsterData::createMonsterData(T_SCENE_MONSTER{});
    wakes->setTriggerMonster(77);
    Ref<MonsterData> wakesOther = MonsterData::createMonsterData(T_SCENE_MONSTER{});
    wakesOther->setTriggerMonster(78);
    walked.initGeneralMonster(wakes.get());
    stood.initGeneralMonster(wakesOther.get());
    for (BaseSprite* team : {static_cast<BaseSprite*>(&walked), static_cast<BaseSprite*>(&stood),
                             static_cast<BaseSprite*>(&plain)})
        addFighter(fight, *team, team->getID() * 10, 0, 100);
    walked.setTargetPoint({480, 240});
    TriggersHeard triggers;
    for (BaseSprite* team : {static_cast<BaseSprite*>(&walked), static_cast<BaseSprite*>(&stood),
                             static_cast<BaseSprite*>(&plain)})
        team->members()[0]->setDeath();
    for (int i = 0; i < 60; ++i) fight.updateAI(1.0f / 30);
    ASSERT_EQ(triggers.heard.size(), 2u);
    EXPECT_EQ(triggers.heard[0].monsterId, 77);
    EXPECT_EQ(engine::Vec2(triggers.heard[0].x, triggers.heard[0].y), engine::Vec2(480, 240));
    EXPECT_EQ(triggers.heard[1].monsterId, 78);
    EXPECT_EQ(engine::Vec2(triggers.heard[1].x, triggers.heard[1].y), stood.position);
    // Taken off the map afterwards, it wakes nobody again.
    fight.removeSprite(walked.getID(), kMonsterTeam);
    EXPECT_EQ(triggers.heard.size(), 2u);
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST(Fight, MonsterTeamsWanderInTheirAreaAndNoticeWithinTheirAlert) {
    EXPECT_EQ(walkAreaOf({3, 40}, 5, 100, 60), engine::Rect(0, 560, 160, 160));
    EXPECT_EQ(walkAreaOf({98, 2}, 5, 100, 60), engine::Rect(16 * 93, 0, 160, 160));

    FightManager fight;
    addSkirmishSkills(fight);
    Utils::seedRandom(4);
    auto& monsters = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {1000, 1000}));
    fight.addMember(monsters, 21, 0, {}).setMoveSpeed(96);
    monsters.setWalkArea(engine::Rect(920, 920, 160, 160));
    monsters.setAttackArea(300);
    monsters.setMonsterType(1);
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    fight.addMember(heroes, 11, 0, {}).setMoveSpeed(0);  // stands far off
    bool moved = false;
    for (int frame = 0; frame < 30 * 40; ++frame) {
        fight.updateAI(1.0f / 30);
        const engine::Vec2 at = monsters.position;
        moved = moved || at.x != 1000 || at.y != 1000;
        ASSERT_TRUE(at.x >= 919 && at.x <= 1081 && at.y >= 919 && at.y <= 1081) << at.x << " " << at.y;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(monsters.getIsEnemy());  // the heroes stand beyond its alert distance
    fight.placeTeam(heroes, {1100, 1000});
    fight.updateAI(1.0f / 30);
    EXPECT_EQ(monsters.getEnemyId(), heroes.getID());
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// The battle report reads these: what each fighter of the line-up dealt by attack and skill, took and was healed.
TEST(Fight, TheLineUpsStatisticsCountWhatItDealsAndTakes) {
    FightManager fight;
    setUpSkirmish(fight, {1, 5}, 20261228);
    DataManager* data = DataManager::getInstance();
    data->StatisticsHurtClear();
    const BaseSprite& own = *fight.teams()[0];
    for (const auto& member : own.members()) data->AddStatisticsHurt(member->getID(), 10001);
    for (int frame = 0; frame < 30 * 600 && !fight.fightOver(); ++frame) fight.updateAI(1.0f / 30);

    std::int64_t attacks = 0, dealt = 0, taken = 0;
    for (const auto& member : own.members()) {
        const AIStatisticsData* statistics = data->getStatistics(member->getID());
        ASSERT_NE(statistics, nullptr);
        attacks += statistics->getCommTime();
        dealt += std::int64_t(statistics->getCommHurt()) + statistics->getSkillHurt();
        taken += statistics->getAcceptHurt();
    }
    EXPECT_GT(attacks, 0);
    EXPECT_GT(dealt, 0);
    EXPECT_GT(taken, 0);
    // The other side has no record, and its hits made none.
    for (const auto& member : fight.teams()[1]->members()) EXPECT_EQ(data->getStatistics(member->getID()), nullptr);
    data->StatisticsHurtClear();
}

// The scripted first instance ends when its combined skill is cast: two seconds later every monster falls but the
// escorts, chests and summons; outside it the same skill is an ordinary cast.
TEST(Fight, TheTutorialsCombinedSkillFellsTheMonstersTwoSecondsLater) {
    ManualFight manual;
    DataManager* data = DataManager::getInstance();
    for (const bool tutorial : {true, false}) {
        FightManager fight;
        SkillDef combined;
        combined.id = 11007;
        combined.combine = true;
        fight.addSkill(combined);
        BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
        BaseSprite& hero = addFighter(fight, own, 10, 0, 100);
        std::vector<BaseSprite*> fighters, spared;
        // Far apart, and each alert only close by: nobody takes on anybody in these two seconds.
        for (const int kind : {1, 5, 2, 4}) {
            auto& monster = static_cast<GeneralMonster&>(
                fight.addTeam(100 + kind, kMonsterTeam, 1, {9000, 2000.0f * static_cast<float>(kind)}));
            monster.setMonsterType(kind);
            monster.setAttackArea(200);
            BaseSprite& member = addFighter(fight, monster, 200 + kind, 0, 100);
            (kind == 4 || kind == 5 ? spared : fighters).push_back(&member);
        }
        data->setFirstInstanceFight(tutorial);
        EXPECT_EQ(fight.casterSkill(hero, combined.id, 1), 0);
        data->setFirstInstanceFight(false);
        for (int frame = 0; frame < 59; ++frame) fight.updateAI(1.0f / 30);
        for (const BaseSprite* member : fighters) EXPECT_FALSE(member->IsDeath()) << tutorial;
        fight.updateAI(1.0f / 30);
        fight.updateAI(1.0f / 30);
        for (const BaseSprite* member : fighters) EXPECT_EQ(member->IsDeath(), tutorial);
        for (const BaseSprite* member : spared) EXPECT_FALSE(member->IsDeath()) << tutorial;
    }
}

}  // namespace
}  // namespace world

namespace world {
namespace {

struct TargetsHeard : engine::Object {
    std::vector<Events::AttackTargetChanged> heard;
    TargetsHeard() {
        Events::EventInterface::PushCallbackEvent(Events::CE_ATTACK_TARGET_CHANGED, this, &TargetsHeard::on);
    }
    ~TargetsHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        if (const auto changed = Events::payloadOf<Events::AttackTargetChanged>(info)) heard.push_back(*changed);
        return Events::EVENT_EXE_DONE;
    }
};

// A caster who hurts for 33 set on a monster team of three who each hurt for 55.
struct CasterAndFoes {
    BaseSprite& caster;
    GeneralMonster& foes;
};
CasterAndFoes casterAgainstThree(FightManager& fight) {
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
    BaseSprite& caster = addFighter(fight, heroes, 11, 0, 1000);
    caster.setHurtHp(33);
    auto& foes = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {260, 200}));
    foes.setMonsterType(1);
    for (int i = 0; i < 3; ++i) addFighter(fight, foes, 21 + i, i, 1000).setHurtHp(55);
    heroes.setEnemy(foes.getID(), kMonsterTeam);
    return {caster, foes};
}

// The own team's member strikes a monster team: the struck team turns on the own team at once and walks at it,
// unless it is a box, an escort or harmless, or already fights someone; an extra team of the skill turns as well
// as the first.
TEST(Fight, AStruckMonsterTeamTurnsOnTheCastersTeamAsTheSkillIsCast) {
    const struct {
        const char* name;
        int kind;
        bool busy;   // already on another team
        bool extra;  // struck as the skill's second team
        bool turns;
    } cases[] = {
        {"a roaming monster", 2, false, false, true}, {"an aggressive one", 1, false, false, true},
        {"a box", 4, false, false, false},            {"an escort", 5, false, false, false},
        {"a harmless one", 6, false, false, false},   {"one that fights another team", 1, true, false, false},
        {"the second team struck", 1, false, true, true},
    };
    for (const auto& c : cases) {
        ManualFight manual;
        FightManager fight;
        BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
        BaseSprite& caster = addFighter(fight, heroes, 11, 0, 1000);
        auto& first = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {260, 200}));
        first.setMonsterType(1);
        addFighter(fight, first, 21, 0, 1000);
        GeneralMonster* struck = &first;
        if (c.extra) {
            struck = &static_cast<GeneralMonster&>(fight.addTeam(3, kMonsterTeam, 1, {280, 240}));
            addFighter(fight, *struck, 31, 0, 1000);
        }
        struck->setMonsterType(c.kind);
        if (c.busy) struck->setEnemy(77, kPlayerTeam);
        heroes.setEnemy(first.getID(), kMonsterTeam);
        fight.addSkill(slowSkill(1, 2, 1, c.extra ? 2 : 1));
        fight.casterSkill(caster.getID(), kMember, 9100, 1, false);
        EXPECT_EQ(struck->getEnemyId() == heroes.getID(), c.turns) << c.name;
        EXPECT_EQ(struck->getIsFormation(), c.turns) << c.name << ": it walks at the team it takes on";
        if (c.busy) {
            EXPECT_EQ(struck->getEnemyId(), 77) << c.name;
        }
    }
}

// A monster's member strikes a player's team that has no target yet: the team takes the monster on as the skill is
// cast, long before the hit lands, once its search timer allows it to strike back; the HUD hears of the own team's.
// A help skill turns nobody, and a team with a target keeps it.
TEST(Fight, AStruckPlayersTeamWithoutATargetTurnsAsTheSkillIsCast) {
    const struct {
        const char* name;
        bool own;
        int type;
        float searchTime;
        bool hasTarget;
        bool turns;
    } cases[] = {
        {"the own team", true, 1, 1.0f, false, true},
        {"another player's team", false, 1, 1.0f, false, true},
        {"a help skill", true, 2, 1.0f, false, false},
        {"a team that cannot strike back yet", true, 1, 0.5f, false, false},
        {"a team with a target", true, 1, 1.0f, true, false},
    };
    for (const auto& c : cases) {
        ManualFight manual;
        FightManager fight;
        if (!c.own) fight.addTeam(5, kPlayerTeam, 0, {900, 900});  // the own team, elsewhere
        BaseSprite& struck = fight.addTeam(1, kPlayerTeam, c.own ? 0 : 1, {200, 200});
        addFighter(fight, struck, 11, 0, 1000);
        auto& monsters = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {260, 200}));
        monsters.setMonsterType(1);
        BaseSprite& caster = addFighter(fight, monsters, 21, 0, 1000);
        monsters.setEnemy(struck.getID(), kPlayerTeam);
        struck.setAutomaticSearchTime(c.searchTime);
        if (c.hasTarget) struck.setEnemy(77, kMonsterTeam);
        fight.addSkill(slowSkill(c.type));
        TargetsHeard heard;
        fight.casterSkill(caster.getID(), kMember, 9100, 1, false);
        EXPECT_EQ(struck.getEnemyId() == monsters.getID(), c.turns) << c.name;
        const bool told = std::any_of(heard.heard.begin(), heard.heard.end(), [&](const auto& e) {
            return e.targetId == monsters.getID() && e.targetType == kMonsterTeam;
        });
        EXPECT_EQ(told, c.turns && c.own) << c.name;
    }
}

// What a skill queues by its target kind: the use limit's members of the target team (none for a limit of 0), or
// for kind 3 one entry under the caster's own id, weighed against the target team's taunter or, without one,
// against the caster itself.
TEST(Fight, ASkillQueuesItsEntriesByTargetKindAndUseLimit) {
    const struct {
        const char* name;
        int targetKind, useLimit;
        bool taunter;
        std::vector<int> ids;
        std::vector<int> values;
    } cases[] = {
        {"a use limit of 0", 2, 0, false, {}, {}},
        {"a use limit of 2", 2, 2, false, {21, 22}, {55, 55}},
        {"kind 3", 3, 1, false, {11}, {33}},
        {"kind 3 against a taunter", 3, 1, true, {11}, {77}},
    };
    for (const auto& c : cases) {
        ManualFight manual;
        FightManager fight;
        auto [caster, foes] = casterAgainstThree(fight);
        if (c.taunter) {
            foes.members()[2]->setHurtHp(77);
            foes.addTauntFollwerId(23, kMember);
        }
        fight.addSkill(slowSkill(1, c.targetKind, c.useLimit));
        fight.casterSkill(caster.getID(), kMember, 9100, 1, false);
        ASSERT_FALSE(fight.queued().empty()) << c.name;
        EXPECT_EQ(fight.queued().back().ids, c.ids) << c.name;
        EXPECT_EQ(fight.queued().back().values, c.values) << c.name;
    }
}

// The lists of a hit that has landed serve a later cast, which queues its own entries and none of the old ones.
TEST(Fight, ACastAfterAHitHasLandedQueuesOnlyItsOwnEntries) {
    ManualFight manual;
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    auto [caster, foes] = casterAgainstThree(fight);
    SkillDef wide = slowSkill(1, 2, 3), narrow = slowSkill(1, 2, 1);
    narrow.id = 9101;
    fight.addSkill(wide);
    fight.addSkill(narrow);
    fight.casterSkill(caster.getID(), kMember, wide.id, 1, false);
    ASSERT_EQ(fight.queued().back().ids, (std::vector<int>{21, 22, 23}));
    fight.updateAI(1.1f);
    EXPECT_LT(foes.members()[0]->getHp(), 1000);  // the hit landed, and the next step lends its lists
    fight.updateAI(0.01f);
    fight.casterSkill(caster.getID(), kMember, narrow.id, 1, false);
    ASSERT_FALSE(fight.queued().empty());
    EXPECT_EQ(fight.queued().back().skillId, narrow.id);
    EXPECT_EQ(fight.queued().back().ids, std::vector<int>{21});
    EXPECT_EQ(fight.queued().back().values, std::vector<int>{55});
    EXPECT_EQ(fight.queued().back().effects.size(), 1u);
    EXPECT_FLOAT_EQ(fight.queued().back().elapsed, 0);
}

// A monster chases its target as far as its pursuit square reaches, and looks at the square only when it would
// follow again: after more than a second beyond 6 cells. Within 6 cells it fights on, however small its square.
TEST(Fight, AMonsterLetsGoOnlyWhenItWouldFollowItsTargetOutOfItsPursuitSquare) {
    const struct {
        const char* name;
        float square, away;
        float seconds;
        bool kept;
    } cases[] = {
        {"a small square, 5 cells off", 40, 80, 3.0f, true},
        {"beyond 6 cells, for a second", 200, 300, 0.9f, true},
        {"beyond 6 cells, past a second", 200, 300, 1.2f, false},
    };
    for (const auto& c : cases) {
        ManualFight manual;
        FightManager fight;
        BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {400 + c.away, 400});
        addFighter(fight, heroes, 11, 0, 1 << 20).setMoveSpeed(0);
        auto& monsters = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {400, 400}));
        monsters.setMonsterType(2);
        monsters.setPursuitArea(c.square);
        addFighter(fight, monsters, 21, 0, 1 << 20).setMoveSpeed(0);
        fight.placeTeam(heroes, {400 + c.away, 400});
        fight.placeTeam(monsters, {400, 400});
        monsters.setEnemy(heroes.getID(), kPlayerTeam);
        for (int frame = 0; frame < static_cast<int>(c.seconds * 30); ++frame) fight.updateAI(1.0f / 30);
        EXPECT_EQ(monsters.getEnemyId() == heroes.getID(), c.kept) << c.name;
    }
}

}  // namespace
}  // namespace world
