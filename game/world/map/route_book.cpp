/*
 * Plans walks for followers and moves them frame by frame, with one route per follower id and one
 * grid copy per host id. A follower has to be entered first, or moveFollowerTo finds no route to
 * fill and answers nonexistent. It plans over the host's copy and sets the follower walking;
 * walkFollower then advances the route and plans anew toward the stored target when the next cell
 * has closed. Dropping a route keeps its entry, so a stopped follower can be sent off again.
 */
#include "game/world/map/route_book.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/world/combat/fight_manager.h"

namespace world {
namespace {

bool isTeam(const BaseSprite& sprite) {
    const int type = sprite.getSpriteType();
    return type == kPlayerTeam || type == kMonsterTeam || type == kSummonA || type == kSummonB;
}

FightManager& fightOf(const BaseSprite& sprite) {
    return sprite.fight ? *sprite.fight : FightManager::getInstance();
}

// One axis of a follower's step: toward the waypoint, landing on it rather than passing it.
float stepToward(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

}  // namespace

void RouteBook::attach(const WalkGrid* grid) {
    // The search arrays are sized at the first search: a fight on the world map walks the map's book, never its own.
    grid_ = grid;
    // Copies are taken from the grid on first use, so those of the previous one have to go with
    // their routes.
    clear();
}

void RouteBook::clear() {
    walkData_.clear();
    routes_.clear();
}

RouteSet& RouteBook::enter(const Follower& follower) {
    // Entering again replaces the old route by an empty one. The returned reference survives later
    // entries, because an unordered_map keeps its elements in place when it grows; clear() ends
    // it.
    RouteSet& route = routes_[follower.getID()] = RouteSet{};
    getWalkData(follower.getHostId());
    return route;
}

RouteSet* RouteBook::findRoute(int spriteId) {
    const auto it = routes_.find(spriteId);
    return it == routes_.end() ? nullptr : &it->second;
}

const RouteSet* RouteBook::findRoute(int spriteId) const {
    const auto it = routes_.find(spriteId);
    return it == routes_.end() ? nullptr : &it->second;
}

const WalkGrid& RouteBook::gridOf(int walkDataId) {
    return walkDataId == -1 && grid_ ? *grid_ : getWalkData(walkDataId);
}

WalkGrid& RouteBook::getWalkData(int hostId) {
    auto it = walkData_.find(hostId);
    if (it == walkData_.end()) it = walkData_.emplace(hostId, grid_ ? *grid_ : WalkGrid()).first;
    return it->second;
}

int RouteBook::findAIPath(RouteSet& route, int startX, int startY, int targetX, int targetY, int walkDataId) {
    ++searches_;
    if (grid_) return finder_.findAIPath(gridOf(walkDataId), route, startX, startY, targetX, targetY);
    // An open field: one step to the goal's cell.
    const GridCell from = gridCellOf({static_cast<float>(startX), static_cast<float>(startY)});
    const GridCell to = gridCellOf({static_cast<float>(targetX), static_cast<float>(targetY)});
    route.status = kPathNotStarted;
    if (to.x < 0 || to.y < 0) return kPathNonexistent;
    // Within one cell, a route that was read before counts as found and keeps its cells; an unread
    // one is nonexistent. moveFollowerTo empties the route first, so it gets the second answer.
    if (from == to) return route.location != 0 ? kPathFound : kPathNonexistent;
    route.removeAllPath();
    route.addPathX(to.x);
    route.addPathY(to.y);
    route.length = 1;
    route.status = kPathFound;
    PathFinder::readAIPath(route, startX, startY, 1.0f);
    return kPathFound;
}

GridCell RouteBook::getShortThroughSquare(GridCell cell, int layer, int walkDataId) {
    if (!grid_) return cell;
    return world::getShortThroughSquare(gridOf(walkDataId), cell, layer);
}

// Sharing one list across a line-up keeps its members apart, as each cell handed out is added to
// it. When no ring has a free cell, the pixel comes back unchanged and nothing is added.
engine::Vec2 RouteBook::freePlace(engine::Vec2 pixel, int layer, int hostId, std::vector<GridCell>& taken) {
    if (!grid_) return pixel;
    const WalkGrid& copy = getWalkData(hostId);
    const GridCell at = gridCellOf(pixel);
    const auto free = [&](int x, int y) {
        const std::uint8_t byte = copy.at(x, y);
        // The last decimal digit of a cell's byte is its layer: 21 belongs to layer 1.
        return copy.contains(x, y) && byte < kNeverStep && byte % 10 == layer &&
               std::find(taken.begin(), taken.end(), GridCell{x, y}) == taken.end();
    };
    for (int r = 0; r <= 8; ++r) {
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                // Inner cells were already refused by the smaller rings, so just the rim is
                // tested: 16 of the 25 offsets at r = 2.
                if (std::max(std::abs(dx), std::abs(dy)) != r || !free(at.x + dx, at.y + dy)) continue;
                taken.push_back({at.x + dx, at.y + dy});
                return r == 0 ? pixel : cellCentre(taken.back());
            }
        }
    }
    return pixel;
}

bool RouteBook::inBounds(engine::Vec2 p) const {
    if (!grid_) return p.x >= 0 && p.y >= 0;
    return p.x >= 0 && p.x <= 16.0f * grid_->width() && p.y >= 0 && p.y < 16.0f * grid_->height();
}

int RouteBook::moveFollowerTo(Follower& follower, engine::Vec2 p) {
    RouteSet* route = findRoute(follower.getID());
    if (!route) return kPathNonexistent;
    route->removeAllPath();
    GridCell cell = gridCellOf(p);
    // A point off the map, or on another layer, gives way to the nearest cell of the route's layer around the
    // team's formation point.
    const auto nearFormation = [&] {
        const BaseSprite* host = follower.getHoster();
        if (host && host->getLeader()) cell = gridCellOf(host->getRanksPoint());
        cell = getShortThroughSquare(cell, route->layer, follower.getHostId());
        p = cellCentre(cell);
    };
    if (!inBounds(p)) nearFormation();
    if (grid_ && !grid_->contains(cell.x, cell.y)) {
        route->status = kPathNonexistent;
        return kPathNonexistent;
    }
    if (grid_ && grid_->at(cell.x, cell.y) % 10 != route->layer) nearFormation();
    // The returned status overwrites what the search left in the route, such as the not-started
    // mark of an open-field search that ended early.
    route->status = findAIPath(*route, static_cast<int>(follower.position.x), static_cast<int>(follower.position.y),
                               static_cast<int>(p.x), static_cast<int>(p.y), follower.getHostId());
    if (route->status == kPathFound) {
        follower.setState(kWalking);
        route->target = p;
    }
    return route->status;
}

float RouteBook::followerStep(float dt, int moveSpeed) {
    const float step = dt * static_cast<float>(moveSpeed);
    // walkFollower tests just the cell a step lands in, so long frames are cut: 0.1 s at speed 200
    // would be 20 pixels and becomes 8, while exactly 16 passes whole.
    return step > 16.0f ? 8.0f : step;
}

bool RouteBook::walkFollower(Follower& follower, float dt) {
    if (!follower.CanMove() || (!follower.getCanMove() && !follower.is(Status::Fear))) return false;
    if (follower.getState() != kWalking) return false;
    RouteSet* found = findRoute(follower.getID());
    // A failed replan or cleanAIPath leaves the state at walking; this is where it turns to
    // standing.
    if (!found || found->status != kPathFound) {
        follower.setState(kStanding);
        return false;
    }
    RouteSet& route = *found;
    const float step = followerStep(dt, follower.getMoveSpeed());
    if (step < 0) return true;
    const engine::Vec2 from = follower.position;
    PathFinder::readAIPath(route, static_cast<int>(from.x), static_cast<int>(from.y), step);
    const engine::Vec2 waypoint(static_cast<float>(route.waypointX), static_cast<float>(route.waypointY));
    engine::Vec2 to(stepToward(from.x, waypoint.x, step), stepToward(from.y, waypoint.y, step));
    // A diagonal step gives back 30 % on each axis, so that it is not longer than a straight one.
    if (to.x != from.x && to.y != from.y) to = from + (to - from) * 0.7f;
    // On the last leg the shortened diagonal would creep toward the goal without reaching it, so
    // an axis left within one step is set onto the waypoint. With step 10 and 15 pixels to go on
    // both axes, the cut step covers 7, the 8 left are within 10, and the follower lands.
    if (route.location == route.length) {
        if (std::fabs(waypoint.x - to.x) <= step) to.x = waypoint.x;
        if (std::fabs(waypoint.y - to.y) <= step) to.y = waypoint.y;
    }
    bool open = true;
    if (grid_) {
        to.x = std::clamp(to.x, 0.0f, 16.0f * static_cast<float>(grid_->width()) - 1);
        to.y = std::clamp(to.y, 0.0f, 16.0f * static_cast<float>(grid_->height()) - 1);
        const GridCell before = gridCellOf(from), after = gridCellOf(to);
        // Movement inside the current cell is allowed even when that cell has closed, so a
        // follower caught there can still head out.
        open = before == after || getWalkData(follower.getHostId()).at(after.x, after.y) < kNeverStep;
    }
    if (!open) {
        // The next cell closed since the route was found.
        moveFollowerTo(follower, route.target);
        return true;
    }
    follower.setWalk(to);
    if (grid_) follower.setIsActionOpacity(getWalkData(follower.getHostId()).isTran(to));
    // The route was in force when the frame began; another status here means it ended during the
    // step.
    if (route.status != kPathFound && follower.getState() == kWalking) fightOf(follower).stopFollower(follower);
    return true;
}

void RouteBook::dropRoute(const BaseSprite& sprite) {
    if (RouteSet* route = findRoute(sprite.getID())) {
        route->removeAllPath();
        route->status = kPathNonexistent;
    }
}

// Routes and states are reset before the line-up is asked for, so that routes it plans are not
// dropped again. A dead member loses its route but keeps its state.
void RouteBook::setStopAI(BaseSprite& sprite) {
    dropRoute(sprite);
    sprite.setState(kStanding);
    if (!isTeam(sprite)) return;
    FightManager& fight = fightOf(sprite);
    for (const int id : sprite.getFollwerIdAndType().keys()) {
        BaseSprite* member = fight.getTageSprite(id, kMember);
        if (!member) continue;
        dropRoute(*member);
        if (!member->IsDeath()) member->setState(kStanding);
    }
    const BaseSprite* leader = sprite.getLeader();
    if (leader && leader->getState() != kDead) fight.LinedUpWalkFollower(sprite, sprite.getRanksPoint(), -1);
}

// Unlike setStopAI, this looks members up under their stored type and asks for no new line-up.
void RouteBook::cleanAIPath(BaseSprite& sprite) {
    dropRoute(sprite);
    if (!isTeam(sprite)) return;
    FightManager& fight = fightOf(sprite);
    sprite.getFollwerIdAndType().forEach([&](int id, int type) {
        if (BaseSprite* member = fight.getTageSprite(id, type)) dropRoute(*member);
    });
}

}  // namespace world
