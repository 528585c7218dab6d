/*
 * Checks the cell index against a plain scan over the same teams: both must name the same list
 * index for the nearest team, or -1 when none counts. Field owns the teams and draws the random
 * points, and its two lookups share one distance function and one filter, so a mismatch points at
 * the cells. One test queries a freshly built index, the other moves teams and reports each move
 * before searching again.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/core/utils/geometry.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/combat/team_cells.h"

namespace world {
namespace {

// Teams on a lattice of 40 px, so that equal distances are common, over a field a few squares wide.
struct Field {
    FightManager fight;
    // A fixed seed repeats the same draws on each run, so a failing round can be reproduced;
    // adding or reordering a draw shifts the points drawn after it.
    std::mt19937 draw{17};

    // Each coordinate runs from -80 to 40 * spread px, so teams can have negative positions; a
    // spread of 0 still leaves -80, -40 and 0.
    engine::Vec2 point(int spread) {
        std::uniform_int_distribution<int> at(-2, spread);
        return {static_cast<float>(40 * at(draw)), static_cast<float>(40 * at(draw))};
    }
    void fill(int count, int spread) {
        for (int id = 1; id <= count; ++id) fight.addTeam(id, kMonsterTeam, 1, point(spread));
    }
    const std::vector<BaseSprite*>& teams() const { return fight.teams(); }

    // The plain scan: the smallest distance below the limit, the first of equal ones; odd numbers may not count.
    int scan(engine::Vec2 from, float limit, bool evenOnly) const {
        int found = -1;
        float best = limit;
        for (int n = 0; n < static_cast<int>(teams().size()); ++n) {
            if (evenOnly && n % 2 != 0) continue;
            const float d = Utils::getTwoPointDistance(from, teams()[static_cast<std::size_t>(n)]->position);
            if (d < best) {
                best = d;
                found = n;
            }
        }
        return found;
    }
    int search(const TeamCells& cells, engine::Vec2 from, float limit, bool evenOnly) const {
        return cells.nearest(from, limit, [&](int n) {
            // A negative distance tells nearest() to pass over the team; 0 would not do, as a
            // searcher may stand exactly on one.
            if (evenOnly && n % 2 != 0) return -1.0f;
            return Utils::getTwoPointDistance(from, teams()[static_cast<std::size_t>(n)]->position);
        });
    }
};

TEST(TeamCells, TheNearestIsTheOneThePlainScanFindsTiesIncluded) {
    struct Case {
        int teams;
        int spread;  // lattice steps
        float limit;
    };
    for (const Case c :
         {Case{1, 0, 9999}, Case{60, 40, 9999}, Case{300, 150, 9999}, Case{300, 150, 200}, Case{40, 2000, 9999}}) {
        Field field;
        field.fill(c.teams, c.spread);
        TeamCells cells;
        cells.rebuild(field.teams(), 1);
        ASSERT_TRUE(cells.fresh(1));
        EXPECT_FALSE(cells.fresh(2));
        for (int i = 0; i < 400; ++i) {
            // Searchers on the field and far off it.
            const engine::Vec2 from =
                i % 10 == 0 ? field.point(c.spread * 3) - engine::Vec2(3000, 0) : field.point(c.spread);
            const bool evenOnly = i % 3 == 0;
            ASSERT_EQ(field.search(cells, from, c.limit, evenOnly), field.scan(from, c.limit, evenOnly))
                << c.teams << " teams, from " << from.x << "," << from.y;
        }
    }
}

TEST(TeamCells, WalkersAreFoundWhereTheyWentAndTheAreaAroundAPointHoldsAllWithinIt) {
    Field field;
    field.fill(200, 60);
    TeamCells cells;
    cells.rebuild(field.teams(), 1);
    for (int round = 0; round < 50; ++round) {
        // 7 and 200 share no factor, so the 50 rounds move 50 different teams: 0, 7, 14 and so on,
        // with round 29 wrapping to 3.
        BaseSprite* walker = field.teams()[static_cast<std::size_t>(round * 7 % 200)];
        walker->position = field.point(60);
        cells.moved(*walker);
        ASSERT_TRUE(cells.fresh(1));
        const engine::Vec2 from = field.point(60);
        ASSERT_EQ(field.search(cells, from, 9999, false), field.scan(from, 9999, false));
        std::vector<int> near;
        cells.around(from, 130, near);
        for (int n = 0; n < 200; ++n) {
            // Only a missing team fails here; around() is free to return some beyond 130 px as
            // well.
            if (Utils::getTwoPointDistance(from, field.teams()[static_cast<std::size_t>(n)]->position) < 130) {
                EXPECT_NE(std::find(near.begin(), near.end(), n), near.end()) << n;
            }
        }
    }
    // One that walks off the squares sends the next search to sort them again.
    field.teams()[3]->position = {1e6f, -1e6f};
    cells.moved(*field.teams()[3]);
    EXPECT_FALSE(cells.fresh(1));
}

}  // namespace
}  // namespace world
