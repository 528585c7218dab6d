// Members walk on routes of their own: a line-up gives each its place around the anchor, the formation step walks
// them on to the target, the team's anchor follows its leader, and routes are planned by line-ups, not by frames.
#include <gtest/gtest.h>

#include <set>

#include "game/core/utils/geometry.h"
#include "game/world/combat/skirmish.h"
#include "tests/world/combat_fixture.h"

namespace world {
namespace {

// A walk grid open everywhere.
WalkGrid openField(int width, int height) {
    WalkGrid grid(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) grid.set(x, y, 0);
    }
    return grid;
}

engine::Vec2 placeOf(const FightManager& fight, int slot, int dir, engine::Vec2 anchor) {
    const engine::Size map = fight.mapSize();
    return Utils::getqueueFormationPoint2(slot, map.width, map.height, dir, anchor);
}

TEST(LineUp, MembersFormAroundTheAnchorThenWalkToTheirPlacesAroundThePoint) {
    ManualFight manual;
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {400, 400});
    for (int slot : {2, 1, 5}) addFighter(fight, team, 10 + slot, slot, 500);
    fight.placeTeam(team, {400, 400});
    // One member thrown off its place before the order.
    BaseSprite& thrown = *team.members()[1];
    thrown.position += engine::Vec2(0, 90);
    const engine::Vec2 anchor = team.getRanksPoint();
    EXPECT_EQ(anchor, engine::Vec2(400, 400));
    fight.LinedUpWalkFollower(team, {700, 400}, -1);
    EXPECT_TRUE(team.getIsFormation());
    EXPECT_EQ(team.getTargetPoint(), engine::Vec2(700, 400));
    // First the line-up where the team stands, facing the way it goes: only the thrown member has to walk.
    EXPECT_EQ(thrown.getState(), kWalking);
    EXPECT_EQ(gridCellOf(fight.walks().findRoute(thrown.getID())->target), gridCellOf(placeOf(fight, 1, 2, anchor)));
    for (BaseSprite* member : {team.members()[0], team.members()[2]}) {
        EXPECT_EQ(member->getState(), kStanding);
        EXPECT_EQ(member->getDirection(), kRight);
    }
    int frames = 0;
    while (team.getIsFormation() && frames < 300) {
        fight.updateAI(1.0f / 30);
        ++frames;
    }
    ASSERT_LT(frames, 300);
    // Then every member walks to its own place around the point; the anchor goes with the leader.
    for (BaseSprite* member : team.members()) EXPECT_EQ(member->getState(), kWalking);
    engine::Vec2 last = team.position;
    for (int i = 0; i < 30 * 6; ++i) {
        fight.updateAI(1.0f / 30);
        EXPECT_EQ(team.position, team.getRanksPoint());
        EXPECT_GE(team.position.x, last.x);
        last = team.position;
    }
    for (BaseSprite* member : team.members()) {
        EXPECT_EQ(member->getState(), kStanding);
        EXPECT_EQ(gridCellOf(member->position),
                  gridCellOf(placeOf(fight, member->getPositionId(), team.getLeader()->getDirection(), {700, 400})));
    }
    EXPECT_LT(team.position.distanceTo({700, 400}), 16.0f);
}

// On the shared map the server moves other players: a walk it sends lines the team up where it stands, and the
// formation step then walks it on to the point.
TEST(LineUp, AnotherPlayerOnTheSharedMapWalksWhereTheServerSendsIt) {
    ManualFight manual;
    DataManager* data = DataManager::getInstance();
    data->setIsPVP(true);
    FightManager fight;
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    addFighter(fight, own, 11, 0, 500);
    BaseSprite& other = fight.addTeam(2, kPlayerTeam, 1, {400, 400});
    for (int slot : {0, 1}) addFighter(fight, other, 20 + slot, slot, 500);
    fight.placeTeam(other, {400, 400});
    fight.LinedUpWalkFollower(other, {800, 400}, -1);
    for (int i = 0; i < 30 * 8; ++i) fight.updateAI(1.0f / 30);
    data->setIsPVP(false);
    EXPECT_LT(other.position.distanceTo({800, 400}), 16.0f);
    for (const BaseSprite* member : other.members()) EXPECT_EQ(member->getState(), kStanding);
}

TEST(LineUp, PlacesOnAWallOrTakenSpreadToOpenCellsOfTheirOwn) {
    // An open field with a wall along row 10: a line-up on the wall sends no two members to one cell.
    WalkGrid grid = openField(40, 30);
    for (int x = 0; x < 40; ++x) {
        for (int y = 9; y <= 11; ++y) grid.set(x, y, 1);
    }
    FightManager fight;
    fight.setWalkGrid(&grid);
    fight.setWithoutOwnTeam(true);
    BaseSprite& team = fight.addTeam(1, kPlayerTeam, 0, {200, 300});
    for (int slot = 0; slot < 5; ++slot) addFighter(fight, team, 20 + slot, slot, 500);
    fight.placeTeam(team, cellCentre({12, 22}));
    fight.LinedUpWalkFollower(team, team.getRanksPoint(), kRight);
    fight.LinedUpWalkFollower1(team, cellCentre({20, 10}));
    std::set<std::pair<int, int>> cells;
    for (BaseSprite* member : team.members()) {
        const RouteSet* route = fight.walks().findRoute(member->getID());
        ASSERT_NE(route, nullptr);
        const engine::Vec2 goal = route->status == kPathFound ? route->target : member->position;
        const GridCell cell = gridCellOf(goal);
        EXPECT_EQ(grid.at(cell.x, cell.y), 0) << cell.x << " " << cell.y;
        cells.insert({cell.x, cell.y});
    }
    EXPECT_EQ(cells.size(), team.members().size());
}

TEST(LineUp, RoutesArePlannedByLineUpsAndTheFramesOnlyWalkThem) {
    const WalkGrid grid = openField(64, 48);
    FightManager fight;
    fight.setWalkGrid(&grid);
    setUpSkirmish(fight, {1, 5, 160, {200, 380}}, 5);
    const int before = fight.walks().searches();
    int framesWithSearches = 0;
    for (int frame = 0; frame < 30 * 8; ++frame) {
        const int searches = fight.walks().searches();
        fight.updateAI(1.0f / 30);
        framesWithSearches += fight.walks().searches() != searches;
    }
    // The two teams met and fight, standing, from their places facing each other.
    BaseSprite& left = *fight.teams()[0];
    BaseSprite& right = *fight.teams()[1];
    EXPECT_TRUE(left.getISFighting());
    EXPECT_TRUE(right.getISFighting());
    EXPECT_LE(Utils::getTwoPointDistance(left.position, right.position), 6 * 16.0f);
    EXPECT_GT(fight.castCount(), 10);
    // A line-up plans one route a member; a frame plans none unless a team lines up or a closed cell is met.
    EXPECT_GT(fight.walks().searches(), before);
    EXPECT_LT(framesWithSearches, 30);
}

TEST(LineUp, ASummonWalksBackToItsSummonerAndFightsItsTargetWithoutLiningUpEveryFrame) {
    ManualFight manual;
    FightManager fight;
    fight.setWithoutOwnTeam(true);
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {400, 400});
    BaseSprite& summoner = addFighter(fight, heroes, 11, 2, 5000);
    GeneralMonster& summon = *fight.getMonsterCalledOut(fight.getNewMosterCalledOutId());
    summon.side = 0;
    summon.initCalledOut(60000, summoner.getID(), kMember);
    addFighter(fight, summon, 31, 2, 5000);
    fight.placeTeam(summon, {100, 400});
    for (int i = 0; i < 30 * 6; ++i) fight.updateAI(1.0f / 30);
    // Idle and far from its summoner's team, it walks back to a point within 64 px of it on each axis.
    EXPECT_LE(std::abs(summon.position.x - heroes.position.x), 64.0f + 16);
    EXPECT_LE(std::abs(summon.position.y - heroes.position.y), 64.0f + 16);
    // The summoner's team takes on a foe standing near: the summon takes the same target and fights it.
    BaseSprite& foes = fight.addTeam(2, kMonsterTeam, 1, {480, 400});
    addFighter(fight, foes, 21, 2, 1 << 20).setMoveSpeed(0);
    fight.placeTeam(foes, {480, 400});
    heroes.setEnemy(foes.getID(), kMonsterTeam);
    for (int i = 0; i < 30 * 3; ++i) fight.updateAI(1.0f / 30);
    EXPECT_EQ(summon.getEnemyId(), foes.getID());
    EXPECT_TRUE(summon.getISFighting());
    const int searches = fight.walks().searches();
    for (int i = 0; i < 30; ++i) fight.updateAI(1.0f / 30);
    EXPECT_EQ(fight.walks().searches(), searches);
}

TEST(LineUp, InAutomaticFightWithNobodyToFightTheOwnTeamWandersInStepsAndTurnsAtTheEdge) {
    const WalkGrid grid = openField(30, 20);
    FightManager fight;
    fight.setWalkGrid(&grid);
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {200, 160});
    addFighter(fight, heroes, 11, 2, 500).setMoveSpeed(200);
    fight.placeTeam(heroes, cellCentre({12, 10}));
    ASSERT_EQ(fight.getWanderDirection(), kRight);
    std::vector<float> stops;
    for (int i = 0; i < 30 * 20 && fight.getWanderDirection() == kRight; ++i) {
        fight.updateAI(1.0f / 30);
        if (heroes.getLeader()->state == kStanding && (stops.empty() || stops.back() != heroes.position.x))
            stops.push_back(heroes.position.x);
    }
    // Steps of 64 px to the right, one a second at most, until the edge is within 80 px; then a turn.
    ASSERT_GE(stops.size(), 3u);
    for (std::size_t i = 1; i < stops.size(); ++i) EXPECT_NEAR(stops[i] - stops[i - 1], 64.0f, 8.0f);
    EXPECT_GE(stops.back(), 30 * 16 - 80);
    EXPECT_NE(fight.getWanderDirection(), kRight);
    EXPECT_EQ(heroes.position.y, cellCentre({12, 10}).y);
}

TEST(LineUp, ASwipeChargesTheMembersAndAMonsterInTheWayIsThrownBack) {
    FightManager fight;
    BaseSprite& heroes = fight.addTeam(1, kPlayerTeam, 0, {300, 400});
    for (int slot : {2, 1}) addFighter(fight, heroes, 10 + slot, slot, 1 << 20);
    fight.placeTeam(heroes, {300, 400});
    auto& monsters = static_cast<GeneralMonster&>(fight.addTeam(2, kMonsterTeam, 1, {420, 400}));
    monsters.setMonsterType(1);
    addFighter(fight, monsters, 21, 2, 1 << 20).setMoveSpeed(0);
    fight.placeTeam(monsters, {420, 400});
    fight.SlidingScreen({200, 0}, heroes);
    EXPECT_TRUE(heroes.getCharge());
    EXPECT_EQ(fight.getWanderDirection(), kRight);
    bool thrown = false;
    for (int i = 0; i < 30 && heroes.getCharge(); ++i) {
        fight.updateAI(1.0f / 30);
        thrown = thrown || fight.specialEffects().getBeatBacked(*monsters.getLeader());
    }
    // The charge ended on the monster, which took the heroes on; the heroes form up where they stopped.
    EXPECT_TRUE(thrown);
    EXPECT_FALSE(heroes.getCharge());
    EXPECT_EQ(monsters.getEnemyId(), heroes.getID());
    EXPECT_LT(heroes.position.x, 300 + SpecialEffectsManager::kCharge);
    EXPECT_TRUE(heroes.getIsFormation());
}

}  // namespace
}  // namespace world
