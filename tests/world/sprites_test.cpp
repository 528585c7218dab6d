#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/world/effects/combat_text.h"

namespace world {
namespace {

TEST(Sprites, FacingsFollowTheArtsCountOfDirections) {
    struct Case {
        float angle;
        int count, facing;
    };
    const Case cases[] = {{22, 8, 2},  {23, 8, 3},  {67, 8, 3},  {68, 8, 4},  {336, 8, 1},
                          {337, 8, 2}, {0, 4, 2},   {90, 4, 4},  {180, 4, 6}, {270, 4, 0},
                          {0, 2, 6},   {200, 2, 2}, {100, 5, 4}, {-30, 8, 2}, {45, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(computeDirection(c.angle, c.count), c.facing) << c.angle << " " << c.count;

    BaseSprite figure;
    figure.setDirection(7);
    EXPECT_EQ(figure.frameDirection(), 1);
    EXPECT_TRUE(figure.frameMirrored());
    figure.setDirection({0, 0}, {0, 0});  // no way to face: unchanged
    EXPECT_EQ(figure.getDirection(), 7);
    figure.setDirection(kDirectionDead);
    EXPECT_TRUE(figure.IsDeath());
}

// A team of members in the given slots, with HP 100, 200, ... in joining order.
struct Lineup {
    FightManager fight;
    BaseSprite* team;
    explicit Lineup(std::vector<int> slots) {
        team = &fight.addTeam(1, kPlayerTeam, 0, {400, 400});
        int hp = 0;
        for (int slot : slots) addFighter(fight, *team, 10 + slot, slot, hp += 100);
    }
    int slotOf(const BaseSprite* member) const { return member ? member->getPositionId() : -1; }
};

TEST(Sprites, TargetOrdersPickBySlotAndByRank) {
    Lineup line({0, 3, 7});
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(1, 0)), 0);
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(2, 0)), 7);
    EXPECT_EQ(line.team->getAttackTarget(1, 3), nullptr);
    // Largest HP first, and the member itself, not the slot at the member's index.
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(4, 0)), 7);
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(4, 2)), 0);
    line.team->members()[0]->setHp(300);  // equal to the last: the later member wins
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(4, 0)), 7);
    line.team->members()[0]->setMp(50);
    line.team->members()[2]->setMp(20);
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(5, 0)), 3);

    Lineup comm({1, 8});
    EXPECT_EQ(comm.slotOf(comm.team->getAttackTargetForComm(6)), 1);  // front slot of the back one
    EXPECT_EQ(comm.slotOf(comm.team->getAttackTargetForComm(4)), 1);  // nearest front slot
    EXPECT_EQ(comm.slotOf(comm.team->getAttackTargetForComm(9)), 1);
    EXPECT_EQ(comm.team->getAttackTargetForComm(10), nullptr);
    Lineup back({8});
    EXPECT_EQ(back.slotOf(back.team->getAttackTargetForComm(2)), 8);  // no front row: the back slot, then nearest
}

// The slot rules count the slots in their order, whatever order the members joined in, and a slot taken again
// holds its newer member; the rank rules keep their order among equals in a registry of any size.
TEST(Sprites, TargetOrdersFollowTheSlotsNotTheJoiningOrder) {
    Lineup line({7, 0, 3});
    const struct {
        int order, i, slot;
    } cases[] = {{1, 0, 0}, {1, 1, 3}, {1, 2, 7}, {2, 0, 7}, {2, 2, 0}, {6, 1, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(line.slotOf(line.team->getAttackTarget(c.order, c.i)), c.slot) << c.order << " " << c.i;
    line.team->addFollwerForId(line.team->members()[0], kMember, 0, 0);  // slot 0 again, by the member of slot 7
    EXPECT_EQ(line.team->getAttackTarget(1, 0), line.team->members()[0]);
    EXPECT_EQ(line.team->GetFollowerId(0), line.team->members()[0]);
    line.team->removeFollwerForId(17);
    EXPECT_EQ(line.team->GetFollowerId(7), nullptr);
    EXPECT_EQ(line.slotOf(line.team->getAttackTarget(1, 0)), 3);  // both of its slots go with it

    // Twenty members, more than a line holds, with HP 100, 200, ... 2000 and MP 100 each.
    std::vector<int> slots(20);
    for (int n = 0; n < 20; ++n) slots[static_cast<std::size_t>(n)] = 20 + n;
    Lineup crowd(slots);
    const std::vector<BaseSprite*>& members = crowd.team->members();
    EXPECT_EQ(crowd.team->getAttackTarget(4, 0), members[19]);
    EXPECT_EQ(crowd.team->getAttackTarget(4, 19), members[0]);
    members[3]->setMp(20);
    members[12]->setMp(40);
    // The most MP first, and among the eighteen with equal MP the later member first.
    const struct {
        int i;
        std::size_t member;
    } ranks[] = {{0, 19}, {1, 18}, {6, 13}, {7, 11}, {17, 0}, {18, 12}, {19, 3}};
    for (const auto& r : ranks) EXPECT_EQ(crowd.team->getAttackTarget(5, r.i), members[r.member]) << r.i;
}

TEST(Sprites, TeamListsLoseMembersByIdAndFallWithTheLast) {
    Lineup line({0, 3, 7});
    BaseSprite& team = *line.team;
    EXPECT_EQ(team.getFollwerIDs(), (std::vector<int>{10, 13, 17}));
    team.removeFollwerForId(13);
    EXPECT_EQ(team.getFollwerIDs(), (std::vector<int>{10, 17}));
    EXPECT_EQ(team.GetFollowerId(3), nullptr);
    EXPECT_EQ(team.GetFollowerId(7)->getID(), 17);
    // Back with its slot for its order, as a revival brings a member, it takes no new place in the order.
    team.addFollwerForId(line.fight.getCurrentFollower(13), kMember, 3, 3);
    EXPECT_EQ(team.getFollwerIDs(), (std::vector<int>{10, 17}));
    team.removeFollwerForId(13);

    team.removeFollwerForId2(10);
    team.removeFollwerForId2(10);  // told twice, remembered once
    EXPECT_EQ(team.removedMembers(), std::vector<int>{10});
    EXPECT_EQ(team.getLeader()->getID(), 17);  // the next member leads
    EXPECT_FALSE(team.IsDeath());
    team.removeFollwerForId2(17);
    EXPECT_TRUE(team.IsDeath());
    team.reviveFollower(10);
    EXPECT_EQ(team.removedMembers(), std::vector<int>{17});

    // The anchor from the leader: slot 7 facing left at (200, 300).
    Lineup anchor({7});
    BaseSprite& leader = *anchor.team->getLeader();
    leader.position = {200, 300};
    leader.setDirection(kLeft);
    EXPECT_EQ(anchor.team->getRanksPoint(), engine::Vec2(140, 300));
}

// A figure whose frames are not built has no pace yet; a knock-back holds the member and its team until it lands.
TEST(Sprites, AFigureStandsStillUntilItsFramesAreBuiltAndWhileKnockedBack) {
    FightManager fight;
    Follower* fresh = fight.getFollower(31);
    fresh->setMoveSpeed(120);
    EXPECT_EQ(fresh->getMoveSpeed(), 0);
    fresh->initSpriteData();
    EXPECT_EQ(fresh->getMoveSpeed(), 120);

    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 400});
    BaseSprite& member = addFighter(fight, team, 11, 0, 500);
    BaseSprite& foes = fight.addTeam(2, kMonsterTeam, 1, {300, 400});
    addFighter(fight, foes, 21, 0, 500);
    EXPECT_TRUE(member.getCanMove());
    fight.specialEffects().BezierForBeatBacked(team, 21, kMember, 96, true);
    EXPECT_FALSE(member.getCanMove());
    EXPECT_TRUE(team.getKnockedBack());
    fight.specialEffects().update(SpecialEffectsManager::jumpSeconds(96) / 2);
    EXPECT_FALSE(member.getCanMove()) << "still in the air";
    fight.specialEffects().update(1);
    EXPECT_TRUE(member.getCanMove());
    EXPECT_FALSE(team.getKnockedBack());
}

TEST(Sprites, RemovedMembersArePooledHiddenAndComeBackBlank) {
    Lineup line({0, 1});
    Follower* second = line.fight.getCurrentFollower(11);
    second->initBleeding(3000, 1000, 5);
    line.fight.removeFollower(11);
    EXPECT_FALSE(second->getVisible());
    EXPECT_EQ(line.team->memberById(11), nullptr);
    EXPECT_EQ(line.fight.getCurrentFollower(11), nullptr);
    // The pool gives the same figure back under a new id, visible and with no status.
    Follower* again = line.fight.getFollower(0);
    EXPECT_EQ(again, second);
    EXPECT_EQ(again->getID(), 900001);
    EXPECT_TRUE(again->getVisible());
    EXPECT_FALSE(again->is(Status::Bleeding));
    EXPECT_EQ(again->getHoster(), nullptr);
}

TEST(Sprites, RevivalComesASecondLaterWithItsShare) {
    Lineup line({0});
    BaseSprite& hero = *line.team->getLeader();
    hero.setTotalHp(101);
    hero.initResurrection(5000, 5000, 0);
    hero.hurt(500, 0, 0, false);
    EXPECT_TRUE(hero.IsDeath());
    EXPECT_TRUE(hero.isReviving());
    EXPECT_TRUE(line.team->alive());  // a reviving leader still holds its team
    hero.updateTimers(0.5f);
    EXPECT_TRUE(hero.IsDeath());
    hero.updateTimers(0.6f);
    EXPECT_EQ(hero.getState(), kStanding);
    EXPECT_EQ(hero.getHp(), 51);  // ceil(101 * 0.5)
    EXPECT_FALSE(hero.is(Status::Resurrection));
}

// Continued Life holds a figure up at 0 HP; when it runs out the figure falls, or revives when it also carries
// Resurrection.
TEST(Sprites, ContinuedLifeEndsInAFallOrARevival) {
    for (const bool revives : {false, true}) {
        Lineup line({0});
        BaseSprite& hero = *line.team->getLeader();
        hero.setTotalHp(100);
        hero.setHp(30);
        hero.initContinuedLife(1000);
        if (revives) hero.initResurrection(10000, 5000, 0);
        hero.hurt(50, 0, 0, false);
        EXPECT_FALSE(hero.IsDeath()) << revives;
        EXPECT_EQ(hero.getHp(), 0);
        hero.updataSkillEffectAttribute(1.1f);
        EXPECT_TRUE(hero.IsDeath()) << revives;
        EXPECT_EQ(hero.isReviving(), revives);
        hero.updateTimers(1.1f);
        EXPECT_EQ(hero.IsDeath(), !revives);
        EXPECT_EQ(hero.getHp(), revives ? 50 : 0);
    }
}

// The scripted first fight takes no HP: the main hero's hits add up until 450 (or a hit that would fell it) call in
// the two who join, once; the two themselves hold on at 20 HP. The fight ends with its scene, and the next one
// takes HP again.
// A fight nobody watches leaves its numbers and statuses undrained: a figure keeps only the newest of them, in order.
TEST(Sprites, AFigureNoViewDrainsKeepsOnlyItsNewestNumbersAndStatuses) {
    Lineup line({0});
    BaseSprite& hero = *line.team->members()[0];
    hero.setTotalHp(1 << 30);
    hero.setHp(1 << 30);
    for (int i = 1; i <= 100; ++i) {
        hero.hurt(i, 0, 0, true);
        hero.recovery(i, 0);
        hero.addEffectExcess(i, 0, 0);
    }
    ASSERT_EQ(hero.shownNumbers.size(), 32u);
    EXPECT_EQ(hero.shownNumbers.front(), (BaseSprite::ShownNumber{85, FIGURE_DAMAGE}));
    EXPECT_EQ(hero.shownNumbers.back(), (BaseSprite::ShownNumber{100, FIGURE_HEAL}));
    ASSERT_EQ(hero.shownStatuses.size(), 32u);
    EXPECT_EQ(hero.shownStatuses.front(), 69);
    EXPECT_EQ(hero.shownStatuses.back(), 100);
}

TEST(Sprites, TheScriptedFirstFightCountsHitsAndCallsItsHelpOnce) {
    DataManager* data = DataManager::getInstance();
    data->getPlayerData(true)->setFollowerId(10001);
    data->setFirstInstanceFight(true);
    Lineup line({0, 1, 2});
    BaseSprite& hero = *line.team->members()[0];
    BaseSprite& other = *line.team->members()[1];
    BaseSprite& ally = *line.team->members()[2];
    hero.setCharacterSetupId(10001);
    ally.setCharacterSetupId(10094);
    hero.setTotalHp(1000);
    hero.setHp(1000);
    for (int i = 0; i < 4; ++i) hero.hurt(100, 0, 0, true);
    EXPECT_EQ(hero.getHp(), 1000);
    EXPECT_FALSE(data->getCanEnterStartDialog());
    hero.hurt(100, 0, 0, true);  // 500 in all
    EXPECT_TRUE(data->getCanEnterStartDialog());
    EXPECT_TRUE(data->getCallLVBUandDIAOCHAN());
    EXPECT_EQ(hero.getHp(), 1000);
    EXPECT_EQ(hero.shownNumbers.size(), 5u);  // the hits still show
    data->setCanEnterStartDialog(false);
    hero.hurt(5000, 0, 0, true);  // called once: a later lethal hit changes nothing
    EXPECT_FALSE(data->getCanEnterStartDialog());
    EXPECT_EQ(hero.getHp(), 1000);
    for (int i = 0; i < 30; ++i) other.hurt(50, 0, 0, true);
    EXPECT_EQ(other.getHp(), other.getTotalHp());
    ally.setHp(0);
    ally.hurt(50, 0, 0, true);
    EXPECT_EQ(ally.getHp(), 20);
    EXPECT_FALSE(ally.IsDeath());

    data->setCallLVBUandDIAOCHAN(false);
    Lineup fresh({0});
    BaseSprite& lead = *fresh.team->getLeader();
    lead.setCharacterSetupId(10001);
    lead.hurt(lead.getHp() + 10, 0, 0, true);  // a lethal hit calls at once and leaves 20 HP
    EXPECT_EQ(lead.getHp(), 20);
    EXPECT_TRUE(data->getCanEnterStartDialog());

    data->resetSceneData();
    EXPECT_FALSE(data->getFirstInstanceFight());
    EXPECT_FALSE(data->getCanEnterStartDialog());
    EXPECT_FALSE(data->getCallLVBUandDIAOCHAN());
    lead.hurt(15, 0, 0, true);
    EXPECT_EQ(lead.getHp(), 5);
}

TEST(Monsters, WalkAreaPathAndQueries) {
    struct Area {
        engine::Vec2 birth;
        int radius;
        engine::Rect expected;
    };
    const Area areas[] = {{{3, 40}, 5, {0, 560, 160, 160}},
                          {{98, 2}, 5, {16 * 93, 0, 160, 160}},
                          {{120, 80}, 5, {1600, 960, 160, 160}}};  // kept on the 100 x 60 map
    for (const Area& a : areas) EXPECT_EQ(walkAreaOf(a.birth, a.radius, 100, 60), a.expected);

    GeneralMonster monster;
    monster.setAttackArea(64);
    EXPECT_EQ(monster.getAttackArea({20, 300}), engine::Rect(0, 236, 128, 128));
    Ref<MonsterData> record = MonsterData::createMonsterData(T_SCENE_MONSTER{});
    record->setPathPoint({{1, 1}, {5, 1}, {1, 1}});
    record->setType(2);
    monster.initGeneralMonster(record.get());
    EXPECT_EQ(monster.getNPCTagetPoint(), engine::Vec2());  // not on its path yet
    EXPECT_TRUE(monster.IsDynamic() && monster.IsNotPeace() && !monster.IsAutomatic());
    for (int i = 0; i < 4; ++i) monster.addNPCTagetIndex();
    EXPECT_EQ(monster.getNPCPathIndex(), 0);  // first and last equal: a loop
    EXPECT_FALSE(monster.getNPCPathEnd());
    record->setPathPoint({{4, 4}});
    monster.setNPCPathIndex(-1);
    monster.addNPCTagetIndex();
    EXPECT_EQ(monster.getNPCTagetPoint(), engine::Vec2(4, 4));
    monster.addNPCTagetIndex();
    EXPECT_TRUE(monster.getNPCPathEnd());
    EXPECT_EQ(GeneralMonster().getMonsterOrder(), 1);
}

TEST(Monsters, AFighterRevivesIntoItsSlotWithShares) {
    FightManager fight;
    Ref<MonsterData> record = MonsterData::createMonsterData(T_SCENE_MONSTER{});
    record->setMonsterId(7);
    record->setType(4);
    Ref<FollowerData> fighter = FollowerData::create();
    fighter->setFollowerId(71);
    fighter->setMaxHp(3000);
    fighter->setMaxMp(400);
    fighter->setIndexId(2, 1);
    record->addFollowerData(fighter.get());
    GeneralMonster* monster = fight.getMonster(7);
    monster->initGeneralMonster(record.get());
    addFighter(fight, *monster, 70, 0, 500);  // a leader
    monster->reviveFollower(71, 5000, 2500, 2);
    Follower* revived = fight.getCurrentFollower(71);
    ASSERT_NE(revived, nullptr);
    EXPECT_EQ(revived->getHp(), 1500);
    EXPECT_EQ(revived->getMp(), 100);
    EXPECT_EQ(revived->getPositionId(), 2);
    EXPECT_EQ(revived->getHoster(), monster);
    EXPECT_FALSE(revived->getDeathAnimation());  // kind 4
    EXPECT_EQ(monster->GetFollowerId(2), revived);
}

struct Heard : engine::Object {
    std::vector<std::pair<int, int>> events;
    explicit Heard(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(id), this, &Heard::on);
    }
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        events.emplace_back(info.id, info.param ? info.param->i4 : 0);
        return Events::EVENT_EXE_DONE;
    }
};

// A hero comes back to a team that has its record and a leader still standing; a team fallen whole takes none
// back.
TEST(Players, SearchSizesRevivalsAndTheTeamsPassives) {
    FightManager fight;
    MyPlayer* own = fight.getCurrentPlayer();
    Ref<PlayerData> record = PlayerData::create();
    own->initPlayer(record.get());
    EXPECT_EQ(own->getSearchAttackSize(), engine::Size(1280, 720));
    Ref<OtherPlayerData> data = OtherPlayerData::create();
    data->setId(55);
    Ref<FollowerData> hero = FollowerData::create();
    hero->setFollowerId(551);
    hero->setMaxHp(1000);
    data->heroes.emplace_back(hero);
    OtherPlayer* other = fight.getOtherPlayer(55);
    other->initPlayer(data.get());
    EXPECT_EQ(other->getSearchAttackSize(), engine::Size(2560, 1440));
    other->reviveFollower(551, 100, 0, 1);
    EXPECT_EQ(fight.getCurrentFollower(551), nullptr) << "no leader: the team has fallen";
    addFighter(fight, *other, 550, 1, 500);
    other->reviveFollower(551, 100, 0, 1);
    Follower* revived = fight.getCurrentFollower(551);
    ASSERT_NE(revived, nullptr);
    EXPECT_TRUE(revived->getIsOther());  // another player's hero casts by itself
    EXPECT_EQ(revived->getHp(), 100);

    // The own hero: the HUD hears once even when the list holds the hero twice.
    Heard heard({Events::CE_RE_SKILL_UPDATE});
    Ref<FollowerData> mine = FollowerData::create();
    mine->setFollowerId(11);
    own->setHeroes({mine, mine});
    own->reviveFollower(11, 0, 0, 1);
    EXPECT_EQ(fight.getCurrentFollower(11), nullptr) << "no leader: the own team has fallen";
    addFighter(fight, *own, 10, 1, 500);
    own->reviveFollower(11, 0, 0, 1);
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_FALSE(fight.getCurrentFollower(11)->getIsOther());
    // In a battle the own heroes cast by themselves, and one that comes back does too.
    Ref<FollowerData> second = FollowerData::create();
    second->setFollowerId(12);
    own->setHeroes({mine, second});
    fight.getCurrentFollower(10)->setIsOther(true);
    own->reviveFollower(12, 0, 0, 1);
    ASSERT_NE(fight.getCurrentFollower(12), nullptr);
    EXPECT_TRUE(fight.getCurrentFollower(12)->getIsOther());
}

TEST(Players, PassivesWaitForRangeAndASilencedTeamDecidesButCastsNothing) {
    FightManager fight;
    SkillDef passive;
    passive.id = 300;
    passive.triggerType = 2;
    passive.cooldownMs = 100;
    fight.addSkill(passive);
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    addFighter(fight, own, 11, 0, 1000);
    BaseSprite& foe = fight.addTeam(2, kMonsterTeam, 1, {100 + 7 * 16, 100});
    addFighter(fight, foe, 21, 0, 1000);
    auto& team = static_cast<Player&>(own);
    team.addPassivitySkill(300, 1);
    team.setEnemy(2, kMonsterTeam);
    team.updateSkill(0.2f);
    EXPECT_TRUE(team.readyPassives().empty());  // seven cells off: nothing examined, the list emptied
    EXPECT_EQ(fight.castCount(), 0);
    foe.position = {100 + 6 * 16, 100};
    team.initSilence(5000);
    team.updateSkill(0.2f);
    EXPECT_EQ(fight.castCount(), 0);
    EXPECT_FLOAT_EQ(team.passiveSkills().find(300)->getCDTime(), 0.0f);  // tried: its cooldown restarts
    team.clean(Status::Silence);
    team.updateSkill(0.2f);
    EXPECT_EQ(fight.castCount(), 1);
}

// The battle report's healing received is every heal as cast, the part HP had no room for included, while HP itself
// stops at its total.
TEST(Sprites, HealingReceivedCountsEachHealWholeWhileHpStopsAtItsTotal) {
    Lineup line({0});
    BaseSprite& hero = *line.team->members()[0];
    DataManager* data = DataManager::getInstance();
    data->StatisticsHurtClear();
    data->AddStatisticsHurt(hero.getID(), 10001);
    hero.setTotalHp(1000);
    hero.setHp(900);
    hero.recovery(300, 0);
    EXPECT_EQ(hero.getHp(), 1000);
    hero.recovery(250, 0);
    EXPECT_EQ(hero.getHp(), 1000);
    EXPECT_EQ(data->getStatistics(hero.getID())->getAcceptCure(), 550);
    data->StatisticsHurtClear();
}

}  // namespace
}  // namespace world

namespace world {
namespace {

TEST(Sprites, DispelPurifyAndFreedomEndStatusesAtTheNextUpdate) {
    FightManager fight;
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    BaseSprite& hero = addFighter(fight, team, 11, 0, 1000);
    const auto helpful = [&] {
        hero.initShield(5000, 100, 1, 1);
        hero.initThorns(5000, 2000);
        hero.initChangeAttribute(0, 5000, 30);  // strength up
        hero.initBleeding(5000, 1000, 5);
    };
    helpful();
    hero.setDispel(0);
    hero.updataSkillEffectAttribute(0.01f);
    EXPECT_TRUE(hero.is(Status::Shield) && hero.is(Status::Thorns) && hero.changeOn(0));  // count 0: nothing
    hero.setDispel(9);
    EXPECT_TRUE(hero.is(Status::Shield));  // still on until the update
    hero.updataSkillEffectAttribute(0.01f);
    EXPECT_FALSE(hero.is(Status::Shield) || hero.is(Status::Thorns) || hero.changeOn(0));
    EXPECT_TRUE(hero.is(Status::Bleeding));  // harmful: not the dispel's
    hero.initChangeAttribute(8, 5000, 10);   // strength down
    hero.initEasyHurt(5000, 1000);
    hero.purify(3);
    hero.updataSkillEffectAttribute(0.01f);
    EXPECT_FALSE(hero.is(Status::Bleeding) || hero.changeOn(8) || hero.is(Status::EasyHurt));
    hero.initDizzy(3000);
    hero.freedom();
    hero.updataSkillEffectAttribute(0.01f);
    EXPECT_FALSE(hero.is(Status::Dizzy));
}

// A hit asks for the Protect check or not: only a hit that asks is held off by Protect, as the kills of kinds 62
// and 63 do not ask. It shows as its attack effect gives, a hit that does nothing only as the dodge word; mana
// regained shows too. Every kill raises the killer's enslave-undead count, with the status or without.
TEST(Sprites, HitsTakeTheProtectCheckTheyAskForAndShowAsTheirEffectGives) {
    struct Case {
        bool protect, check;
        int hpAfter;
    };
    for (const Case c : {Case{false, true, 900}, Case{false, false, 900}, Case{true, true, 1000}, Case{true, false, 900}}) {
        SCOPED_TRACE(testing::Message() << "protect " << c.protect << ", check " << c.check);
        Lineup line({0});
        BaseSprite& hero = *line.team->members()[0];
        hero.setTotalHp(1000);
        hero.setHp(1000);
        if (c.protect) hero.initProtect(5000);
        hero.hurt(100, 0, 0, c.check);
        EXPECT_EQ(hero.getHp(), c.hpAfter);
    }
    Lineup line({0});
    BaseSprite& hero = *line.team->members()[0];
    hero.setTotalHp(1000);
    hero.setHp(1000);
    hero.initProtect(5000);
    hero.hurt(hero.getHp(), 0, 0, false);  // kind 62's kill
    EXPECT_TRUE(hero.IsDeath());
    Lineup shown({0, 1});
    BaseSprite& target = *shown.team->members()[0];
    target.setTotalHp(100000);
    target.setHp(100000);
    target.setTotalMp(100);
    target.setMp(0);
    for (const auto& [value, effect] : {std::pair{40, 0}, {0, 0}, {0, 1}, {30, 2}, {50, 3}, {60, 4}})
        target.hurt(value, effect, 0, true);
    target.recovery(25, 0);
    target.replyBlue(9, 0);
    EXPECT_EQ(target.shownNumbers, (std::vector<BaseSprite::ShownNumber>{{40, FIGURE_DAMAGE},
                                                                        {0, FIGURE_DODGE},
                                                                        {30, FIGURE_DODGE_NUMBER},
                                                                        {50, FIGURE_CRIT},
                                                                        {25, FIGURE_HEAL},
                                                                        {9, FIGURE_MANA}}));
    BaseSprite& victim = *shown.team->members()[1];
    victim.setHp(1);
    victim.hurt(5, 0, target.getID(), true);
    EXPECT_TRUE(victim.IsDeath());
    EXPECT_EQ(target.getEnslaveUndeadFrequency(), 1) << "a kill without the status counts";
}

}  // namespace
}  // namespace world
