#include "game/world/map/path_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/core/utils/random.h"
#include "game/world/map/route_book.h"

namespace world {
namespace {

// Rows are given top first, as they are drawn: '#' blocked, '.' layer 0, '2' layer 2, 'c' cover, 'x' byte 100.
WalkGrid gridOf(std::initializer_list<std::string_view> rows) {
    const int height = static_cast<int>(rows.size());
    WalkGrid grid(static_cast<int>(rows.begin()->size()), height);
    int y = height - 1;
    for (std::string_view row : rows) {
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[x];
            grid.set(x, y, c == '#' ? 1 : c == '2' ? 2 : c == 'c' ? 10 : c == 'x' ? 100 : 0);
        }
        --y;
    }
    return grid;
}

int px(int cell) {
    return 16 * cell + 8;
}

TEST(PathFinder, FindsRoutesWithTheMapsRules) {
    PathFinder finder;
    const WalkGrid open = gridOf({"......", "......", "......", "......"});
    RouteSet route;
    // Diagonals cost as much as straight steps: corner to corner is 3 diagonal steps plus 2 straight ones.
    ASSERT_EQ(finder.findAIPath(open, route, px(0), px(0), px(5), px(3)), kPathFound);
    EXPECT_EQ(route.length, 5u);
    EXPECT_EQ(route.xs.back(), 5);
    EXPECT_EQ(route.ys.back(), 3);
    EXPECT_EQ(route.location, 1u);
    EXPECT_EQ(route.waypointX, px(route.xs[0]));

    // Cells that touch only at a corner, with blocked or other-layer sides, are not connected.
    const WalkGrid corner = gridOf({"#.", ".#"});
    RouteSet cut;
    EXPECT_EQ(finder.findAIPath(corner, cut, px(0), px(0), px(1), px(1)), kPathNonexistent);
    const WalkGrid layered = gridOf({"2.", ".#"});
    EXPECT_EQ(finder.findAIPath(layered, cut, px(0), px(0), px(1), px(1)), kPathNonexistent);

    // A blocked target parks the waypoint on the start pixel; outside the grid nothing runs.
    const WalkGrid wall = gridOf({"..#", "..."});
    RouteSet parked;
    EXPECT_EQ(finder.findAIPath(wall, parked, px(0), px(0), px(2), px(1)), kPathNonexistent);
    EXPECT_EQ(parked.waypointX, px(0));
    EXPECT_EQ(finder.findAIPath(wall, parked, -10, px(0), px(1), px(1)), kPathNonexistent);

    // Same cell: found only while the route is being walked. Byte 100 is never stepped on.
    RouteSet same;
    EXPECT_EQ(finder.findAIPath(open, same, px(1), px(1), px(1) + 3, px(1)), kPathNonexistent);
    same.location = 1;
    EXPECT_EQ(finder.findAIPath(open, same, px(1), px(1), px(1) + 3, px(1)), kPathFound);
    RouteSet blocked;
    EXPECT_EQ(finder.findAIPath(gridOf({".x."}), blocked, px(0), px(0), px(2), px(0)), kPathNonexistent);
}

TEST(PathFinder, WalksAroundAWallAndKeepsItsMarks) {
    PathFinder finder;
    const WalkGrid grid = gridOf({".....", ".###.", ".#...", ".#.#.", "...#."});
    RouteSet route;
    for (int round = 0; round < 3; ++round) {
        route.removeAllPath();
        ASSERT_EQ(finder.findAIPath(grid, route, px(2), px(1), px(4), px(0)), kPathFound);
        for (std::size_t i = 0; i < route.xs.size(); ++i) EXPECT_NE(grid.at(route.xs[i], route.ys[i]) % 10, 1);
    }
    EXPECT_EQ(finder.closedMark(), 16);
    // Past the limit every mark is cleared before the search.
    finder.setClosedMark(1000001);
    route.removeAllPath();
    EXPECT_EQ(finder.findAIPath(grid, route, px(2), px(1), px(4), px(0)), kPathFound);
    EXPECT_EQ(finder.closedMark(), 12);
}

TEST(PathFinder, SearchArraysAreMadeAtTheFirstSearchForTheGridSearched) {
    WalkGrid large(64, 48), small(8, 6);
    for (WalkGrid* grid : {&large, &small}) {
        for (int x = 0; x < grid->width(); ++x)
            for (int y = 0; y < grid->height(); ++y) grid->set(x, y, 0);
    }
    // A book attached to the map's grid but never searched, as a fight's own is on the world map, holds none.
    RouteBook book;
    book.attach(&large);
    EXPECT_EQ(book.searchBytes(), 0u);
    RouteSet route;
    ASSERT_EQ(book.findAIPath(route, px(0), px(0), px(40), px(30), -1), kPathFound);
    EXPECT_GE(book.searchBytes(), std::size_t{64 * 48 * 11 * sizeof(int)});
    // After a large map, a small one's search holds only the small one's arrays.
    PathFinder onlySmall, both;
    RouteSet a, b, c;
    ASSERT_EQ(onlySmall.findAIPath(small, a, px(0), px(0), px(7), px(5)), kPathFound);
    ASSERT_EQ(both.findAIPath(large, b, px(0), px(0), px(40), px(30)), kPathFound);
    ASSERT_EQ(both.findAIPath(small, c, px(0), px(0), px(7), px(5)), kPathFound);
    EXPECT_EQ(both.bytes(), onlySmall.bytes());
    EXPECT_EQ(c.xs, a.xs);
    EXPECT_EQ(c.ys, a.ys);
}

TEST(PathFinder, ReaderAdvancesOnlyStrictlyWithinReach) {
    RouteSet route;
    route.status = kPathFound;
    route.xs = {1, 2};
    route.ys = {0, 0};
    route.length = 2;
    PathFinder::readAIPath(route, px(0), px(0), 1.0f);
    EXPECT_EQ(route.location, 1u);
    PathFinder::readAIPath(route, px(1) - 1, px(0), 1.0f);  // one pixel off: not within a reach of 1
    EXPECT_EQ(route.location, 1u);
    PathFinder::readAIPath(route, px(1), px(0), 1.0f);
    EXPECT_EQ(route.location, 2u);
    EXPECT_EQ(route.status, kPathFound);
    PathFinder::readAIPath(route, px(2), px(0), 1.0f);
    EXPECT_EQ(route.status, kPathNotStarted);
    EXPECT_EQ(route.getX(9), 0);
}

TEST(PathFinder, NearestCellAndLineProbe) {
    Utils::seedRandom(7);
    const WalkGrid grid = gridOf({"x....", "#####", "##.##", "#####", "....."});
    for (int draw = 0; draw < 8; ++draw) {
        // The ring of radius 1 around the centre holds only blocked cells, radius 2 the rows of layer 0.
        const GridCell near = getShortThroughSquare(grid, {2, 2}, 0);
        EXPECT_TRUE(near.y == 0 || near.y == 4);
        EXPECT_NE(grid.at(near.x, near.y), 100);
    }
    EXPECT_EQ(getShortThroughSquare(gridOf({"#"}), {0, 0}, 0), (GridCell{0, 0}));
    EXPECT_EQ(correctionPoint(grid, {40, 40}, 0).x, 40);
    EXPECT_EQ(correctionPoint(grid, {-40, 40}, 0).x, 0);

    const WalkGrid corridor = gridOf({"....#"});
    EXPECT_EQ(getEffectivePointToLine(corridor, {8, 8}, {1, 0}, 1000).x, 56);
    EXPECT_EQ(getEffectivePointToLine(corridor, {56, 8}, {1, 0}, 1000).x, 56);  // into the wall: the start
    EXPECT_EQ(getEffectivePointToLine(corridor, {8, 8}, {1, 0}, 20).x, 24);
    // A charge at a target on the caster's own spot has no direction: it stays put rather than step for ever.
    EXPECT_EQ(getEffectivePointToLine(corridor, {24, 8}, {0, 0}, 1000).x, 24);
    EXPECT_EQ(getEffectivePointToLine(corridor, {24, 8}, {1, 0}, std::nanf("")).x, 24);
}

TEST(PathFinder, EachRingOrderFindsItsOwnCellFirst) {
    // Around the centre (2, 2) the ring of radius 1 holds four open cells: one on the row above, one on the row
    // below, one on either column.
    const WalkGrid grid = gridOf({"#####", "###.#", "#.#.#", "##.##", "#####"});
    const GridCell firsts[] = {{3, 3}, {2, 1}, {1, 2}, {3, 2}};
    for (int order = 0; order < 4; ++order) {
        const std::optional<GridCell> found = getCircumferencePoint(grid, {2, 2}, 1, 0, order);
        ASSERT_TRUE(found) << order;
        EXPECT_EQ(*found, firsts[order]) << order;
    }
    EXPECT_FALSE(getCircumferencePoint(grid, {2, 2}, 1, 2, 0));  // no cell of layer 2
    EXPECT_FALSE(getCircumferencePoint(grid, {2, 2}, 2, 0, 1));  // the outer ring is all blocked
    EXPECT_FALSE(getCircumferencePoint(grid, {2, 2}, 1, 0, 4));
    // A drawn order gives one of the four.
    Utils::seedRandom(3);
    for (int draw = 0; draw < 8; ++draw) {
        const GridCell cell = getCircumferencePoint(grid, {2, 2}, 1, 0).value();
        EXPECT_NE(std::find(std::begin(firsts), std::end(firsts), cell), std::end(firsts));
    }
}

TEST(PathFinder, TakingACellOutKeepsTheWaypointBeingWalkedTo) {
    struct Case {
        int index;
        unsigned location;
        std::vector<int> xs;
        unsigned length, locationAfter;
    };
    const Case cases[] = {
        {1, 3, {2, 3}, 2, 2},     // before the waypoint: it moves down with its cell
        {3, 2, {1, 2}, 2, 2},     // after it
        {2, 2, {1, 3}, 2, 2},     // the waypoint itself: the next cell is walked to
        {3, 3, {1, 2}, 2, 2},     // the last one, being walked to
        {0, 2, {1, 2, 3}, 3, 2},  // not a cell
        {4, 2, {1, 2, 3}, 3, 2},  // past the end
    };
    for (const Case& c : cases) {
        RouteSet route;
        route.xs = {1, 2, 3};
        route.ys = {7, 8, 9};
        route.length = 3;
        route.location = c.location;
        route.removeForIndex(c.index);
        EXPECT_EQ(route.xs, c.xs) << c.index;
        EXPECT_EQ(route.ys.size(), c.xs.size()) << c.index;
        EXPECT_EQ(route.length, c.length) << c.index;
        EXPECT_EQ(route.location, c.locationAfter) << c.index;
        EXPECT_EQ(route.getX(0), c.xs[c.locationAfter - 1]) << c.index;
    }
}

TEST(WalkGrid, CellsConversionsAndBlockLists) {
    EXPECT_EQ(gridCellOf({7.9f, 24}), (GridCell{0, 1}));
    EXPECT_EQ(netToMapPoint({0, 0}, 10).y, 152);
    EXPECT_EQ(mapToNetPoint({20, 152}, 10).y, 0);
    WalkGrid grid(4, 1);
    const std::uint8_t bytes[] = {12, 11, 21, 20};
    for (int x = 0; x < 4; ++x) grid.set(x, 0, bytes[x]);
    int expected[] = {2, 3, 3, 1};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(grid.isNoWalk({16.0f * x + 8, 8}), expected[x]) << x;
    EXPECT_EQ(grid.isNoWalk({100, 8}), 0);

    const int type2[] = {0, 1, 2, 3, 4, 2, 3, 5, 6};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(blockListEntry(2, i, 0, 9, 1), type2[i]);
    EXPECT_EQ(blockListEntry(1, 0, 0, 3, 2), 3);
    EXPECT_EQ(blockListEntry(1, 0, 1, 3, 2), 0);
    EXPECT_EQ(blockListEntry(1, 3, 0, 3, 2), -1);
}

TEST(WalkGrid, ReadsAWalkFileAndSkipsWhatFallsOutside) {
    WalkGrid grid(2, 2);
    ASSERT_TRUE(
        grid.readXml("<map><info><grid grid_h='2' grid_v='2'/></info><cells><tile x='0' y='0' s='0' m='1'/>"
                     "<cell x='1' y='1' s='2' m='0'/><tile x='7' y='0' s='0' m='0'/></cells></map>",
                     0, 0));
    EXPECT_EQ(grid.at(0, 1), 10);  // y from the top
    EXPECT_EQ(grid.at(1, 0), 2);
    EXPECT_EQ(grid.at(0, 0), 1);  // never set: blocked
    EXPECT_FALSE(grid.readXml("not a walk file", 0, 0));
}

}  // namespace
}  // namespace world
