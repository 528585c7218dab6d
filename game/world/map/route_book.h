// The walkers' side of one walk grid: a route set for each follower, a copy of the grid for each host team, the one
// search they share, and the steps that move followers along their routes. Without a grid every route is a straight
// line to the cell of its goal.
#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "game/world/map/path_finder.h"

namespace world {

class BaseSprite;
class Follower;

class RouteBook {
public:
    // The grid the routes are searched on; routes and copies of an earlier grid are dropped.
    void attach(const WalkGrid* grid);
    const WalkGrid* grid() const { return grid_; }
    void clear();

    // A follower comes onto the grid: a fresh route set, and its host's copy of the grid unless one was made.
    RouteSet& enter(const Follower& follower);
    RouteSet* findRoute(int spriteId);
    const RouteSet* findRoute(int spriteId) const;

    // -1 searches the grid itself, any other id that host's copy.
    int findAIPath(RouteSet& route, int startX, int startY, int targetX, int targetY, int walkDataId);
    WalkGrid& getWalkData(int hostId);
    GridCell getShortThroughSquare(GridCell cell, int layer, int walkDataId);
    // The place a member of a line-up walks to: the pixel itself when its cell is open and nobody of the line-up
    // took it, else the centre of the nearest such cell, ring by ring in a fixed order (at most eight rings out).
    engine::Vec2 freePlace(engine::Vec2 pixel, int layer, int hostId, std::vector<GridCell>& taken);

    // Plans a follower's walk to a map pixel over its host's copy: found (1) sets it walking, else nonexistent (2).
    int moveFollowerTo(Follower& follower, engine::Vec2 pixel);
    // One frame of a follower along its route; false when it did not walk.
    bool walkFollower(Follower& follower, float dt);
    // Stands a sprite and, for a team, each member, then lines the team up again where it stands.
    void setStopAI(BaseSprite& sprite);
    // Drops the routes of a sprite and of a team's members, changing no state.
    void cleanAIPath(BaseSprite& sprite);
    // Pixels a follower steps in a frame: dt times its speed, a step of over a cell cut to half a cell.
    static float followerStep(float dt, int moveSpeed);
    // Within the grid's pixel rectangle (its right edge included); anywhere not negative without a grid.
    bool inBounds(engine::Vec2 p) const;
    // Searches made so far; the line-ups plan routes, the frames only walk them.
    int searches() const { return searches_; }
    std::size_t searchBytes() const { return finder_.bytes(); }

private:
    const WalkGrid& gridOf(int walkDataId);
    void dropRoute(const BaseSprite& sprite);

    const WalkGrid* grid_ = nullptr;
    int searches_ = 0;
    PathFinder finder_;
    std::map<int, WalkGrid> walkData_;  // by host id
    // By follower id, never walked in order: every walking member and every stop looks its route up, and a tree
    // of thousands of routes costs a line a level.
    std::unordered_map<int, RouteSet> routes_;
};

}  // namespace world
