#include <gtest/gtest.h>

#include "game/core/utils/geometry.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/pvp.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"
#include "tests/features/feature_fixture.h"
#include "tests/world/combat_fixture.h"

namespace world {
namespace {

constexpr int kSize = 32;  // cells a side

// A 32 x 32 map of one walk file: layer 0 everywhere but a wall of blocked cells in column 10 (rows 0-20 from the
// bottom), a layer-2 square in columns 20-25, rows 20-25 from the bottom, and one cell under cover at (28, 3).
std::string walkFile() {
    std::string tiles;
    for (int x = 0; x < kSize; ++x) {
        for (int y = 0; y < kSize; ++y) {
            const int fromBottom = kSize - 1 - y;
            int s = 0;
            if (x == 10 && fromBottom <= 20) s = 1;
            if (x >= 20 && x <= 25 && fromBottom >= 20 && fromBottom <= 25) s = 2;
            const int cover = x == 28 && fromBottom == 3 ? 1 : 0;
            tiles += "<tile x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' s='" + std::to_string(s) +
                     "' m='" + std::to_string(cover) + "'/>";
        }
    }
    return "<map><info><grid grid_h='32' grid_v='32'/></info><cells>" + tiles + "</cells></map>";
}

engine::Vec2 centre(int x, int y) {
    return cellCentre({x, y});
}

class MapMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        T_MAP row;
        row.mapId = 1;
        row.width = kSize;
        row.height = kSize;
        map = GameMap::getInstance();
        map->loadMapData(row, [](const std::string&) { return walkFile(); });
        fight.reinitAI();
        fight.setWalkGrid(&map->grid());
        own = &fight.addTeam(7, kPlayerTeam, 0, centre(5, 5));
        leader = &addFighter(fight, *own, 101, 0, 500);
        map->addFollower(static_cast<Follower*>(leader), map->getMapToNetPoint(centre(5, 5)), 0);
    }
    void TearDown() override {
        fight.setWalkGrid(nullptr);
        fight.reinitAI();
        GameMap::purgeSharedGameMap();
    }
    // A member of the own team with a route set on the map, standing at a cell.
    Follower& placed(int id, GridCell cell, int speed) {
        Follower& member = static_cast<Follower&>(addFighter(fight, *own, id, 1, 500));
        member.setMoveSpeed(speed);
        map->addFollower(&member, map->getMapToNetPoint(centre(cell.x, cell.y)), 0);
        return member;
    }

    ManualFight manual;
    FightManager& fight = FightManager::getInstance();
    GameMap* map = nullptr;
    BaseSprite* own = nullptr;
    BaseSprite* leader = nullptr;
};

TEST_F(MapMovementTest, ATapWalksTheOwnTeamOntoItsLayerFromTheCamera) {
    GameCamera::getInstance().setCameraPoint({32, 16});
    struct Case {
        const char* what;
        engine::Vec2 ownAt;
        engine::Vec2 tap;  // screen point
        int code;
        int layer;  // of the cell walked to
    };
    const Case cases[] = {
        {"an open cell", centre(5, 5), centre(15, 3) - engine::Vec2(32, 16), kWalkGiven, 0},
        {"the wall", centre(5, 5), centre(10, 4) - engine::Vec2(32, 16), kWalkGiven, 0},
        {"the raised square from below", centre(5, 5), centre(22, 22) - engine::Vec2(32, 16), kWalkGiven, 0},
        {"the ground from the raised square", centre(22, 22), centre(5, 5) - engine::Vec2(32, 16), kWalkGiven, 2},
        {"off the map", centre(5, 5), {-100, 200}, kWalkOffMap, -1},
        {"standing on the wall", centre(10, 2), centre(5, 5) - engine::Vec2(32, 16), kWalkRefused, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        own->position = c.ownAt;
        own->setIsFormation(false);
        const engine::Vec2 before = own->getTargetPoint();
        EXPECT_EQ(map->movePlayerTo(c.tap), c.code);
        if (c.layer < 0) {
            EXPECT_EQ(own->getTargetPoint(), before);
            continue;
        }
        const GridCell to = gridCellOf(own->getTargetPoint());
        EXPECT_EQ(map->grid().at(to.x, to.y) % 10, c.layer);
        EXPECT_EQ(map->walkLayer(), c.layer);
        EXPECT_TRUE(own->getIsFormation());
        EXPECT_EQ(own->getTargetPoint(), map->walkTarget());
    }
    // The tapped open cell is walked to as tapped, the camera added.
    own->position = centre(5, 5);
    map->movePlayerTo(centre(15, 3) - engine::Vec2(32, 16));
    EXPECT_EQ(own->getTargetPoint(), centre(15, 3));
    GameCamera::getInstance().setCameraPoint({});
}

TEST_F(MapMovementTest, TheFightsOrderNeedsAWalkableTargetAndAFreeTeam) {
    EXPECT_EQ(map->movePlayerTo_InMap(centre(15, 3)), kWalkGivenInMap);
    EXPECT_EQ(own->getTargetPoint(), centre(15, 3));
    EXPECT_EQ(map->movePlayerTo_InMap(centre(10, 3)), kWalkOffMap);
    own->setCharge(true);  // a charging team cannot be ordered
    EXPECT_EQ(map->movePlayerTo_InMap(centre(15, 3)), kWalkRefused);
}

TEST_F(MapMovementTest, AFollowerStepsAtMostHalfACellAndGivesBackOnDiagonals) {
    struct Case {
        float dt;
        int speed;
        float step;
    };
    for (const Case& c : {Case{0.1f, 300, 8}, Case{0.05f, 300, 15}, Case{0.1f, 96, 9.6f}})
        EXPECT_FLOAT_EQ(GameMap::followerStep(c.dt, c.speed), c.step) << c.dt << " s at " << c.speed;

    Follower& straight = placed(201, {2, 2}, 300);
    ASSERT_EQ(map->moveFollowerTo(&straight, centre(8, 2)), kPathFound);
    EXPECT_EQ(straight.getState(), kWalking);
    const engine::Vec2 from = straight.position;
    EXPECT_TRUE(map->walkFollower(&straight, 0.1f));
    EXPECT_FLOAT_EQ(straight.position.x - from.x, 8);
    EXPECT_FLOAT_EQ(straight.position.y, from.y);

    Follower& diagonal = placed(202, {2, 12}, 300);
    ASSERT_EQ(map->moveFollowerTo(&diagonal, centre(8, 18)), kPathFound);
    const engine::Vec2 start = diagonal.position;
    map->walkFollower(&diagonal, 0.1f);
    EXPECT_NEAR(diagonal.position.x - start.x, 5.6f, 1e-4);
    EXPECT_NEAR(diagonal.position.y - start.y, 5.6f, 1e-4);
    // Walked to the end, it stands on its target.
    for (int i = 0; i < 60 && diagonal.getState() == kWalking; ++i) map->walkFollower(&diagonal, 0.1f);
    EXPECT_EQ(diagonal.position, centre(8, 18));
    EXPECT_EQ(diagonal.getState(), kStanding);
}

TEST_F(MapMovementTest, AFollowerGoesRoundTheWallAndNeverLeavesTheMap) {
    Follower& member = placed(203, {8, 5}, 300);
    ASSERT_EQ(map->moveFollowerTo(&member, centre(12, 5)), kPathFound);
    // The wall's top is row 20: the way round climbs over it.
    float highest = member.position.y;
    for (int i = 0; i < 200 && member.getState() == kWalking; ++i) {
        map->walkFollower(&member, 0.1f);
        highest = std::max(highest, member.position.y);
        EXPECT_GE(member.position.x, 0);
        EXPECT_GE(member.position.y, 0);
    }
    EXPECT_GE(highest, centre(10, 20).y);
    EXPECT_EQ(member.position, centre(12, 5));
    // A target off the map gives way to the nearest open cell around the team.
    EXPECT_EQ(map->moveFollowerTo(&member, {-50, -50}), kPathFound);
    EXPECT_TRUE(map->checkPoint(map->findRoute(member.getID())->target));
    // Without a route set of the map, nothing is planned.
    Follower& unplaced = static_cast<Follower&>(addFighter(fight, *own, 204, 2, 500));
    EXPECT_EQ(map->moveFollowerTo(&unplaced, centre(3, 3)), kPathNonexistent);
    EXPECT_FALSE(map->walkFollower(&unplaced, 0.1f));
}

TEST_F(MapMovementTest, StoppingATeamStandsEveryMemberAndLinesItUpAgain) {
    Follower& member = placed(205, {3, 3}, 300);
    ASSERT_EQ(map->moveFollowerTo(&member, centre(8, 3)), kPathFound);
    map->setStopAI(&member);
    EXPECT_EQ(member.getState(), kStanding);
    EXPECT_FALSE(own->getIsFormation());  // a member alone leaves its team be

    ASSERT_EQ(map->moveFollowerTo(&member, centre(8, 3)), kPathFound);
    leader->setState(kWalking);
    map->setStopAI(own);
    // Each member, stopped on its way, sets off to its place around the anchor (the anchor stays on the map, so
    // the leader too has a few pixels to go).
    const engine::Size size = map->getMapSize();
    for (BaseSprite* walker : {leader, static_cast<BaseSprite*>(&member)}) {
        const engine::Vec2 place = Utils::getqueueFormationPoint2(walker->getPositionId(), size.width, size.height,
                                                                  leader->getDirection(), own->getRanksPoint());
        EXPECT_EQ(walker->getState(), kWalking);
        EXPECT_EQ(map->findRoute(walker->getID())->target, place);
    }
    EXPECT_TRUE(own->getIsFormation());
    EXPECT_EQ(own->getTargetPoint(), own->position);
}

TEST_F(MapMovementTest, TheOwnTeamPutOnACoveredCellIsDrawnTranslucent) {
    struct Case {
        GridCell cell;
        bool covered;
    };
    for (const Case c : {Case{{28, 3}, true}, Case{{27, 3}, false}, Case{{28, 3}, true}, Case{{28, 4}, false}}) {
        map->setPalyerPostion({static_cast<float>(c.cell.x), static_cast<float>(kSize - 1 - c.cell.y)});
        EXPECT_EQ(own->position, centre(c.cell.x, c.cell.y));
        EXPECT_EQ(own->getIsActionOpacity(), c.covered) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(MapMovementTest, TheWalkMessageNamesTheLeadersCellAndItsRoutesLast) {
    Follower& member = placed(206, {4, 4}, 300);
    SentFrames sent;
    ASSERT_EQ(map->moveFollowerTo(&member, centre(5, 4)), kPathFound);
    ASSERT_EQ(map->findRoute(member.getID())->length, 1u);
    map->sendWalkPlayer(&member);
    ASSERT_EQ(map->moveFollowerTo(&member, centre(9, 6)), kPathFound);
    map->sendWalkPlayer(&member);
    const auto walks = sent.of<Packets::CGWalk>();
    ASSERT_EQ(walks.size(), 2u);
    // A route of one cell: from and to are the same; net rows count from the top.
    EXPECT_EQ(walks[0].mode, 0);
    EXPECT_EQ(walks[0].fromX, 4);
    EXPECT_EQ(walks[0].fromY, kSize - 1 - 4);
    EXPECT_EQ(walks[0].toX, 4);
    EXPECT_EQ(walks[0].toY, kSize - 1 - 4);
    EXPECT_EQ(walks[1].toX, 9);
    EXPECT_EQ(walks[1].toY, kSize - 1 - 6);
}

TEST_F(MapMovementTest, OnTheSharedMapTheOwnTeamTellsTheServerWhereItSetsOff) {
    DataManager* data = DataManager::getInstance();
    data->setIsPVP(true);
    SentFrames sent;
    const engine::Vec2 target = centre(12, 16);
    fight.LinedUpWalkFollower(*own, target, -1);
    // Lining up where it stands says nothing; setting off for the target does, once.
    for (int i = 0; i < 60; ++i) fight.updateAI(1.0f / 30);
    const auto walks = sent.of<Packets::CGWalk>();
    data->setIsPVP(false);
    ASSERT_EQ(walks.size(), 1u);
    const engine::Size size = map->getMapSize();
    const GridCell place = gridCellOf(Utils::getqueueFormationPoint2(leader->getPositionId(), size.width, size.height,
                                                                     leader->getDirection(), target));
    EXPECT_EQ(walks[0].toX, place.x);
    EXPECT_EQ(walks[0].toY, kSize - 1 - place.y);
}

TEST_F(MapMovementTest, AFollowerPlacedOnTheWallStandsOnTheNearestOpenCell) {
    Follower& member = static_cast<Follower&>(addFighter(fight, *own, 207, 3, 500));
    map->addFollower(&member, map->getMapToNetPoint(centre(10, 6)), 0);
    const GridCell at = gridCellOf(member.position);
    EXPECT_TRUE(map->checkPoint(member.position));
    EXPECT_EQ(std::abs(at.x - 10) + std::abs(at.y - 6) <= 2, true);
    ASSERT_NE(map->findRoute(member.getID()), nullptr);
}

TEST_F(MapMovementTest, AMemberThrownOffItsPlaceWalksBackAsItsTeamWalks) {
    Follower& member = placed(208, {5, 5}, 240);
    member.position = fight.slotPoint(*own, member.getPositionId()) + engine::Vec2(0, 96);
    fight.LinedUpWalkFollower(*own, centre(8, 9), -1);
    engine::Vec2 last = member.position;
    float longest = 0;
    for (int i = 0; i < 120; ++i) {
        fight.updateAI(1.0f / 30);
        longest = std::max(longest, member.position.distanceTo(last));
        last = member.position;
    }
    // Steps of a follower (two at the end of a route), never the jump back to its slot; in its place's cell once
    // the team has arrived.
    EXPECT_LE(longest, 16.0f);
    EXPECT_FALSE(own->getIsFormation());
    EXPECT_EQ(gridCellOf(member.position), gridCellOf(fight.slotPoint(*own, member.getPositionId())));
}

TEST_F(MapMovementTest, ATouchForgetsTheWalkEndButLeavesTheBattlesAutomaticFight) {
    DataManager* data = DataManager::getInstance();
    data->setIsAutoFighting(true);
    bool called = false;
    map->moveFinishCallBack([&] { called = true; });
    map->moveFinishCancel();
    map->moveFinish();
    EXPECT_FALSE(called);
    EXPECT_TRUE(data->getIsAutoFighting());
    data->setIsAutoFighting(false);
}

}  // namespace
}  // namespace world
