#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/core/events/event_ids.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/random.h"
#include "game/protocol/legion.h"
#include "game/world/map/walk_grid.h"
#include "tests/features/feature_fixture.h"
#include "tests/world/combat_fixture.h"

namespace world {
namespace {

bool inTeams(const FightManager& fight, const BaseSprite* team) {
    return std::find(fight.teams().begin(), fight.teams().end(), team) != fight.teams().end();
}

TEST(FightRegistry, NearbyMonstersAreAtMostCountLessOneAndNeverTheGivenOne) {
    // Monsters 1-5 stand on a line at x = 0, 50, 100, 150, 200; the search is around the origin.
    struct Case {
        const char* what;
        int id;
        float radius;
        int count;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"all within reach, a count of four gives three", 0, 1000, 4, {1, 2, 3}},
        {"the given id is passed over", 2, 1000, 4, {1, 3, 4}},
        {"strictly nearer than the radius", 0, 100, 9, {1, 2}},
        {"a count of one gives none", 0, 1000, 1, {}},
        {"nobody within reach", 1, 30, 9, {}},
    };
    FightManager fight;
    for (int id = 1; id <= 5; ++id) fight.addTeam(id, kMonsterTeam, 1, {50.0f * (id - 1), 0});
    // Another player's team at the origin is not a monster.
    fight.addTeam(90, kPlayerTeam, 0, {500, 500});
    fight.addTeam(91, kPlayerTeam, 0, {0, 0});
    for (const Case& c : cases) {
        std::vector<int> ids;
        for (GeneralMonster* monster : fight.getOtherTagetEnemys(c.id, {0, 0}, c.radius, c.count))
            ids.push_back(monster->getID());
        EXPECT_EQ(ids, c.expected) << c.what;
    }
}

TEST(FightRegistry, RemovingAMonsterForGoodTakesItsMembersAndANegativeIdsSpare) {
    struct Case {
        int id;
        bool spareStays;
    };
    for (const Case c : {Case{5, true}, Case{-5, false}}) {
        FightManager fight;
        GeneralMonster* first = fight.getMonster(c.id);
        GeneralMonster* second = fight.getMonster(8);
        fight.removeSprite(c.id, kMonsterTeam);
        fight.removeSprite(8, kMonsterTeam);
        // Both are spares now, the first one oldest; the monster of the id is no longer on the map.
        fight.removeMonster(c.id);
        GeneralMonster* next = fight.getMonster(20);
        EXPECT_EQ(next, c.spareStays ? first : second) << c.id;

        BaseSprite& present = fight.addTeam(c.id, kMonsterTeam, 1, {100, 100});
        Follower& member = fight.addMember(present, 301, 0, {});
        fight.removeMonster(c.id);
        EXPECT_EQ(fight.getCurrentMonster(c.id), nullptr) << c.id;
        EXPECT_EQ(fight.teamById(c.id), nullptr) << c.id;
        EXPECT_EQ(fight.getCurrentFollower(301), nullptr) << c.id;
        EXPECT_FALSE(member.getVisible()) << c.id;
        EXPECT_EQ(fight.getCurrentMonster(20), next) << c.id;
    }
}

TEST(FightRegistry, OtherPlayersComeOnceAndLeaveWithTheirMembers) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    addFighter(fight, own, 10, 0, 100);
    for (int id : {30, 20, 40}) {
        BaseSprite& other = fight.addTeam(id, kPlayerTeam, 1, {300, 100});
        addFighter(fight, other, id * 10, 0, 100);
    }
    EXPECT_EQ(fight.getOtherPlayerIDs(), (std::vector<int>{30, 20, 40}));
    EXPECT_EQ(fight.getOtherPlayerArena(), fight.getCurrentPlayer(30));

    // A player announced again keeps the sprite it came with.
    OtherPlayer* present = fight.getOtherPlayer(20);
    auto again = std::make_unique<OtherPlayer>();
    again->setID(20);
    EXPECT_EQ(fight.addOtherPlayer(std::move(again)), present);
    auto newcomer = std::make_unique<OtherPlayer>();
    newcomer->setID(50);
    OtherPlayer* added = fight.addOtherPlayer(std::move(newcomer));
    EXPECT_EQ(fight.getTageSprite(50, kPlayerTeam), added);
    EXPECT_TRUE(inTeams(fight, added));

    fight.removeOtherPlayer(20);
    EXPECT_EQ(fight.getOtherPlayerIDs(), (std::vector<int>{30, 40, 50}));
    EXPECT_EQ(fight.getCurrentFollower(200), nullptr);
    EXPECT_NE(fight.getCurrentFollower(300), nullptr);

    fight.removeAllOtherPlayer();
    EXPECT_TRUE(fight.getOtherPlayerIDs().empty());
    EXPECT_EQ(fight.getOtherPlayerArena(), nullptr);
    // The own team is not another player, and its member stays.
    ASSERT_EQ(fight.followers().size(), 1u);
    EXPECT_EQ(fight.followers()[0]->getID(), 10);
    EXPECT_EQ(fight.teams(), (std::vector<BaseSprite*>{&own}));
}

TEST(FightRegistry, ARememberedEnemyIsLookedUpAgainOnceTheRegistryOrTheOwnTeamChanges) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    addFighter(fight, own, 10, 0, 100);
    BaseSprite& monster = fight.addTeam(5, kMonsterTeam, 1, {300, 100});
    addFighter(fight, monster, 50, 0, 100);
    monster.setEnemy(1, kPlayerTeam);
    EXPECT_EQ(monster.getEnemy(), &own);
    fight.updateAI(1.0f / 30);
    EXPECT_EQ(monster.getEnemy(), &own);

    // A team that enters under the id is found, and one that leaves is let go.
    monster.setEnemy(7, kMonsterTeam);
    EXPECT_EQ(monster.getEnemy(), nullptr);
    BaseSprite& newcomer = fight.addTeam(7, kMonsterTeam, 0, {500, 100});
    EXPECT_EQ(monster.getEnemy(), &newcomer);
    fight.removeMonster(7);
    EXPECT_EQ(monster.getEnemy(), nullptr);

    // The own team answers to a new id without entering the registry again: the next frame finds it under it.
    monster.setEnemy(2, kPlayerTeam);
    EXPECT_EQ(monster.getEnemy(), nullptr);
    own.setID(2);
    fight.updateAI(1.0f / 30);
    EXPECT_EQ(monster.getEnemy(), &own);
}

// A hit queued a second before it lands remembers the caster and the target it was cast with. Whatever leaves the
// registry meanwhile is let go: the hit lands on whoever is listed under the ids by then, and the thorns of the
// target go back to the caster listed then, never to a sprite that went to the spares.
TEST(FightRegistry, AQueuedHitLandsOnlyOnFiguresStillListedUnderItsIds) {
    struct Case {
        const char* what;
        int leaving;      // 0: nobody
        bool comesBack;   // another sprite enters under the id that left
        bool targetHit;   // the sprite the cast struck
        bool casterHurt;  // the sprite that cast, by the thorns
    };
    const Case cases[] = {
        {"nobody leaves", 0, false, true, true},
        {"the target leaves", 21, false, false, false},
        {"the target leaves and another takes its id", 21, true, false, true},
        {"the caster leaves", 11, false, true, false},
        {"the caster leaves and another takes its id", 11, true, true, false},
    };
    for (const Case& c : cases) {
        ManualFight manual;
        Utils::seedRandom(1);
        FightManager fight;
        BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
        BaseSprite& caster = addFighter(fight, heroes, 11, 0, 1000);
        addFighter(fight, heroes, 12, 1, 1000);
        BaseSprite& monsters = fight.addTeam(2, kMonsterTeam, 1, {260, 200});
        BaseSprite& target = addFighter(fight, monsters, 21, 0, 1000);
        addFighter(fight, monsters, 22, 1, 1000);
        target.initThorns(5000, 5000);
        // A spare ready before the leaver, so that a sprite taken under the id again is another one.
        fight.removeFollower(addFighter(fight, monsters, 99, 2, 1000).getID());
        heroes.setEnemy(2, kMonsterTeam);
        fight.addSkill(slowSkill(1));
        ASSERT_GT(fight.casterSkill(caster.getID(), kMember, 9100, 1, false), 0) << c.what;

        BaseSprite* newcomer = nullptr;
        if (c.leaving) {
            fight.removeFollower(c.leaving);
            if (c.comesBack) {
                newcomer = &addFighter(fight, c.leaving == 21 ? monsters : heroes, c.leaving, 2, 1000);
                ASSERT_NE(newcomer, c.leaving == 21 ? &target : &caster) << c.what;
                if (c.leaving == 21) newcomer->initThorns(5000, 5000);
            }
        }
        for (int i = 0; i < 40; ++i) fight.updateAI(1.0f / 30);
        EXPECT_EQ(target.getHp() < 1000, c.targetHit) << c.what;
        EXPECT_EQ(caster.getHp() < 1000, c.casterHurt) << c.what;
        if (newcomer) {
            EXPECT_LT(newcomer->getHp(), 1000) << c.what << ": the one listed when the hit lands";
        }
    }
}

// A member casting under its own id is the caster only while the registry lists it under that id, as a lookup of
// the id would say: a spare, or a member that took another id since it entered, casts nothing.
TEST(FightRegistry, AMemberCastsUnderItsOwnIdOnlyWhileListedUnderIt) {
    struct Case {
        const char* what;
        bool removed;
        int renamed;  // 0: keeps its id
        bool casts;
    };
    const Case cases[] = {
        {"listed", false, 0, true},
        {"a spare", true, 0, false},
        {"under another id than it entered with", false, 77, false},
    };
    for (const Case& c : cases) {
        ManualFight manual;
        FightManager fight;
        BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
        BaseSprite& member = addFighter(fight, heroes, 11, 0, 1000);
        addFighter(fight, heroes, 12, 1, 1000);  // keeps the team standing without the first
        SkillDef heal;
        heal.id = 9200;
        heal.type = 2;
        heal.ratio = 10000;
        fight.addSkill(heal);
        if (c.removed) fight.removeFollower(11);
        if (c.renamed) member.setID(c.renamed);
        // A spare still names its old team, so that only the registry tells it from a listed member.
        member.team = &heroes;
        fight.castOwnSkill(member, 9200, 1, false);
        EXPECT_EQ(fight.castCount(), c.casts ? 1 : 0) << c.what;
    }
}

// Whoever hears that a fallen monster leaves its goods may change the registry at once, in the middle of the walk
// over the monsters: here the fallen team leaves.
struct LeavesWithItsGoods : engine::Object {
    FightManager& fight;
    int leaving;
    LeavesWithItsGoods(FightManager& f, int id) : fight(f), leaving(id) {
        Events::EventInterface::PushCallbackEvent(Events::CE_DROP_GOODS, this, &LeavesWithItsGoods::on);
    }
    ~LeavesWithItsGoods() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo&) {
        fight.removeSprite(leaving, kMonsterTeam);
        return Events::EVENT_EXE_DONE;
    }
};

// The walk over the monsters takes each team in the registry's order; a team that leaves during the walk moves
// the others up, and each of them is still stepped once: here two turrets beside the own team take it on.
TEST(FightRegistry, AMonsterTeamLeavingDuringTheWalkLeavesNoOtherUnstepped) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {200, 200});
    addFighter(fight, own, 10, 0, 1000);
    // Fallen, its dying already ended, and its goods not yet offered: the walk offers them.
    auto& fallen = static_cast<GeneralMonster&>(fight.addTeam(802, kMonsterTeam, 1, {600, 600}));
    DataManager::getInstance()->addMonsterDeathDropGoods(7003, fallen.getID());
    fallen.setMonsterType(1);
    addFighter(fight, fallen, 20, 0, 1000).setDeath();
    fallen.setDeath();
    fallen.deathEnded = true;
    std::vector<GeneralMonster*> turrets;
    for (int id : {3, 4}) {
        auto& turret = static_cast<GeneralMonster&>(fight.addTeam(id, kMonsterTeam, 1, {240, 200}));
        turret.setMonsterType(3);
        addFighter(fight, turret, id * 10, 0, 1000);
        turrets.push_back(&turret);
    }
    LeavesWithItsGoods leaves(fight, fallen.getID());
    fight.updateAI(1.0f / 30);
    ASSERT_EQ(fight.getCurrentMonster(802), nullptr);
    for (const GeneralMonster* turret : turrets) EXPECT_EQ(turret->getEnemyId(), 1) << turret->getID();
}

TEST(FightRegistry, CleanEmptiesMonstersSparesAndOtherPlayersButNotSummons) {
    FightManager fight;
    fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    // Summons share the monsters' spares: this one is made before there is any.
    GeneralMonster* summon = fight.getMonsterCalledOut(9999);
    BaseSprite& monster = fight.addTeam(5, kMonsterTeam, 1, {200, 100});
    addFighter(fight, monster, 50, 0, 100);
    BaseSprite& spare = fight.addTeam(6, kMonsterTeam, 1, {200, 100});
    Follower& leftBehind = fight.addMember(spare, 60, 0, {});
    fight.removeSprite(6, kMonsterTeam);
    fight.addTeam(7, kPlayerTeam, 1, {300, 100});

    fight.clean();
    EXPECT_TRUE(fight.getCurrentMonsters().empty());
    EXPECT_TRUE(fight.getCurrentPlayers().empty());
    EXPECT_EQ(fight.getCurrentMonsterCalledOut(9999), summon);
    // A member whose team was a spare goes with the spare.
    EXPECT_EQ(fight.getCurrentFollower(60), nullptr);
    EXPECT_FALSE(leftBehind.getVisible());
    EXPECT_EQ(fight.getCurrentFollower(50), nullptr);
    // No spare is left: a new monster is a new sprite, not the one with the member.
    EXPECT_EQ(fight.getMonster(8)->members().size(), 0u);
}

TEST(FightRegistry, HostsAreTeamsAndMembersOnly) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    BaseSprite& member = addFighter(fight, own, 10, 0, 100);
    BaseSprite& monster = fight.addTeam(5, kMonsterTeam, 1, {200, 100});
    GeneralMonster* summon = fight.getMonsterCalledOut(9999);
    struct Case {
        int id, type;
        const BaseSprite* expected;
    };
    const Case cases[] = {
        {1, kPlayerTeam, &own},    {5, kMonsterTeam, &monster},
        {10, kMember, &member},    {9999, kMonsterTeam, summon},  // as the registry looks up a monster
        {9999, kSummonA, nullptr}, {9999, kSummonB, nullptr},
        {5, kPlayerTeam, nullptr}, {77, kMember, nullptr},
        {1, 3, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(fight.getHoster(c.id, c.type), c.expected) << c.id << " " << c.type;
}

TEST(FightRegistry, ATapOnATownWalkerAsksAboutItsPlayerOnly) {
    FightManager fight;
    SentFrames sent;
    Follower* walker = fight.getMainPlayerWalk(0);
    EXPECT_GT(walker->getID(), 900000);
    walker->setMainCharacterId(4242);
    walker->position = {100, 100};
    Follower* fighter = fight.getFollower(0);
    fighter->setMainCharacterId(77);
    fighter->position = {400, 100};

    EXPECT_TRUE(walker->touchBegan(walker->getActualPosition()));
    EXPECT_TRUE(fighter->touchBegan(fighter->getActualPosition()));
    EXPECT_FALSE(walker->touchBegan({700, 700}));
    auto asked = sent.of<Packets::CGPlayerMessage>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].characterId, 4242);

    // A spare walker that comes back as a fighter no longer asks.
    fight.removeFollower(walker->getID());
    Follower* reused = fight.getFollower(0);
    ASSERT_EQ(reused, walker);
    EXPECT_TRUE(reused->getVisible());
    reused->position = {100, 100};
    reused->touchBegan(reused->getActualPosition());
    EXPECT_EQ(sent.of<Packets::CGPlayerMessage>().size(), 1u);
}

TEST(FightRegistry, AnotherPlayerWalksToTheNetCellTheServerNames) {
    constexpr int kSize = 20;
    WalkGrid grid(kSize, kSize);
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) grid.set(x, y, 0);
    }
    FightManager fight;
    BaseSprite& other = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    (void)other;
    BaseSprite& walker = fight.addTeam(2, kPlayerTeam, 1, {100, 100});
    addFighter(fight, walker, 20, 0, 100);
    EXPECT_FALSE(fight.netOtherPlayerWalk(2, {10, 3}));  // no grid to place the cell on
    fight.setWalkGrid(&grid);
    ASSERT_TRUE(fight.netOtherPlayerWalk(2, {10, 3}));
    // Net rows count from the top: row 3 of 20 is the 17th from the bottom.
    EXPECT_EQ(walker.getTargetPoint(), engine::Vec2(168, 264));
    EXPECT_TRUE(walker.getIsFormation());
    EXPECT_FALSE(fight.netOtherPlayerWalk(1, {10, 3}));  // the own team is not another player
    EXPECT_FALSE(fight.netOtherPlayerWalk(9, {10, 3}));
    walker.members()[0]->setDeath();
    EXPECT_FALSE(fight.netOtherPlayerWalk(2, {4, 4}));
}

TEST(FightRegistry, AFormationFacesFromTheAnchorTowardsThePoint) {
    // Three line-ups of the same team: facing left and right by hand, and taken from the point.
    const auto placesAfter = [](auto lineUp) {
        FightManager fight;
        BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 400});
        for (int slot : {0, 1, 5}) addFighter(fight, team, 10 + slot, slot, 100);
        lineUp(fight, team);
        std::vector<engine::Vec2> places;
        for (const BaseSprite* member : team.members())
            places.push_back(fight.walks().findRoute(member->getID())->target);
        return places;
    };
    const engine::Vec2 westward{200, 400}, eastward{600, 400};
    const auto facing = [](engine::Vec2 point, int dir) {
        return [=](FightManager& fight, BaseSprite& team) { fight.formationFollower2(team, point, dir); };
    };
    const auto towards = [](engine::Vec2 point) {
        return [=](FightManager& fight, BaseSprite& team) { fight.formationFollower(team, point); };
    };
    EXPECT_EQ(placesAfter(towards(westward)), placesAfter(facing(westward, kLeft)));
    EXPECT_EQ(placesAfter(towards(eastward)), placesAfter(facing(eastward, kRight)));
    EXPECT_NE(placesAfter(facing(westward, kLeft)), placesAfter(facing(westward, kRight)));
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// A fallen team let go leaves with its members for their pools, without dropping anything a second time, and the
// teams raised after it take up its sprites; the own team is never let go.
TEST(FightRegistry, AFallenTeamLetGoLeavesWithItsMembersAndItsSpritesServeTheNextTeams) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    fight.addMember(own, 101, 0, {});
    BaseSprite& fallen = fight.addTeam(2, kMonsterTeam, 1, {100, 0});
    Follower& soldier = fight.addMember(fallen, 201, 0, {});
    BaseSprite& standing = fight.addTeam(3, kMonsterTeam, 1, {200, 0});
    fight.addMember(standing, 301, 0, {});

    fight.letGo(2, kMonsterTeam);
    fight.letGo(1, kPlayerTeam);
    EXPECT_EQ(fight.getCurrentMonster(2), nullptr);
    EXPECT_EQ(fight.getCurrentFollower(201), nullptr);
    EXPECT_FALSE(inTeams(fight, &fallen));
    EXPECT_NE(fight.getCurrentFollower(101), nullptr) << "the own team stays";
    EXPECT_NE(fight.getCurrentFollower(301), nullptr) << "another team keeps its member";
    EXPECT_EQ(fight.followers().size(), 2u);

    EXPECT_EQ(fight.getMonster(4), &fallen) << "the next monster team is the spare";
    EXPECT_EQ(fight.getFollower(0), &soldier) << "and so is its next member";
}

// A member whose dying has ended leaves the fight but keeps its place in its team's order, so that the line-up still
// counts it (the stars count survivors of the whole line-up) and a revival brings it back there; a member that leaves
// standing takes its place with it.
TEST(FightRegistry, AFallenMemberLeavesTheFightButKeepsItsPlaceInItsTeamsOrder) {
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {0, 0});
    for (int id : {11, 12, 13}) fight.addMember(own, id, id - 11, {});
    Follower& fallen = *fight.getCurrentFollower(12);
    fallen.setDeath();
    fallen.endDeath(0);
    fight.removeSprite(12, kMember);
    EXPECT_EQ(fight.getCurrentFollower(12), nullptr);
    EXPECT_EQ(own.memberById(12), nullptr);
    EXPECT_EQ(own.getFollwerIDs(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(own.getFollwerTotal(), 3);
    EXPECT_EQ(own.removedMembers(), std::vector<int>{12});
    fight.removeSprite(13, kMember);
    EXPECT_EQ(own.getFollwerIDs(), (std::vector<int>{11, 12}));
}

}  // namespace
}  // namespace world
