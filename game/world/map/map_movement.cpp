// The map's walking: the own team's orders, taps and walk messages, and the followers' routes and steps.
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "game/data/model/data_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/pvp.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"

namespace world {
namespace {

constexpr int kArrivalEffect = 1802312;
constexpr int kCoverByte = 9;  // cell bytes above it are drawn translucent

// A sprite tied to a fight of its own uses that one, others the shared manager, so setStopAI and
// cleanAIPath reach the route book that holds the sprite's route.
FightManager& fightOf(const BaseSprite& sprite) {
    return sprite.fight ? *sprite.fight : FightManager::getInstance();
}

}  // namespace

// The last digit of a cell byte is its layer: 12 reads as layer 2, and being above kCoverByte it
// is also drawn translucent. A digit that is neither a layer nor the accepted blocked one leaves
// walkLayer_ as it was, as does a pixel outside the grid.
void GameMap::takeOverLayer(engine::Vec2 pixel, bool blockedIsGround) {
    const GridCell cell = gridCellOf(pixel);
    if (!grid_.contains(cell.x, cell.y)) return;
    const int digit = grid_.at(cell.x, cell.y) % 10;
    if (digit == 0 || digit == 2)
        walkLayer_ = digit;
    else if (digit == kBlockedDigit && blockedIsGround)
        walkLayer_ = 0;
}

void GameMap::reviseMapPostion(engine::Vec2 cell) {
    // The layer comes first, because setPalyerPostion moves the team to the nearest cell of
    // walkLayer_.
    takeOverLayer(getNetForMapPoint(cell), true);
    setPalyerPostion(cell);
}

void GameMap::setPalyerPostion(engine::Vec2 cell) {
    MyPlayer* own = FightManager::getInstance().getCurrentPlayerIfAny();
    if (!own || cell.x < 0 || cell.y < 0 || cell.x >= width() || cell.y >= height()) return;
    // Net rows count from the top, map pixels from the bottom. On a map 100 cells high, cell (3.7,
    // 10) gives x = 16 * 3 + 8 = 56 and y = 16 * 89 + 8 = 1432, the centre of the cell.
    const engine::Vec2 p(16.0f * std::floor(cell.x) + 8,
                         16.0f * (static_cast<float>(height()) - std::floor(cell.y) - 1) + 8);
    own->position = correctionPoint(grid_, p, walkLayer_);
    updateMap(own->position);
    own->setPlayerOpacity(grid_.at(gridCellOf(p).x, gridCellOf(p).y) > kCoverByte);
}

void GameMap::addPlayer(MyPlayer* player, engine::Vec2 cell) {
    if (!player) return;
    engine::Vec2 p = correctionPoint(
        grid_, {(cell.x + 0.5f) * 16.0f, (static_cast<float>(height()) - cell.y - 0.5f) * 16.0f}, walkLayer_);
    const GridCell at = gridCellOf(p);
    if (!checkPoint(p)) {
        p = cellCentre(world::getShortThroughSquare(grid_, {0, 0}, walkLayer_));
    } else if (grid_.at(at.x, at.y) % 10 != walkLayer_) {
        // correctionPoint does no search for a point outside the grid, so its answer may still lie
        // on another layer.
        p = cellCentre(world::getShortThroughSquare(grid_, at, walkLayer_));
    }
    startPoint_ = p;
    updateMap(player->position);
}

// The target must lie inside the grid, since its cell is read here unchecked; both callers test it
// first. The returned point may differ from the asked one, and the tap marker is put on the
// returned one.
engine::Vec2 GameMap::sendOwnTeam(MyPlayer& own, engine::Vec2 target) {
    // A target on another layer, or blocked, gives way to the nearest cell of the own team's layer.
    const GridCell cell = gridCellOf(target);
    if (grid_.at(cell.x, cell.y) % 10 != walkLayer_)
        target = cellCentre(world::getShortThroughSquare(grid_, cell, walkLayer_));
    walkTarget_ = target;
    FightManager& fight = FightManager::getInstance();
    if (own.getIsEnemy()) {
        fight.LinedUpAttackFollower(own, target);
    } else {
        fight.LinedUpWalkFollower(own, target, -1);
    }
    return target;
}

void GameMap::movePlayerTo(engine::Vec2 screen, int unused) {
    (void)unused;
    // The flag outlives a refused or off-map order and is cleared by the next one that is given.
    markerDue_ = true;
    movePlayerTo(screen);
}

int GameMap::movePlayerTo(engine::Vec2 screen) {
    engine::Log::info("{}", fmt::sprintf("GameMap::movePlayerTo %f,%f", screen.x, screen.y));
    MyPlayer* own = FightManager::getInstance().getCurrentPlayerIfAny();
    if (!own || !own->getLeader()) return kWalkRefused;
    if (!checkPoint(own->position)) return kWalkRefused;
    // The layer is read again from where the team stands now; a blocked cell keeps the old layer
    // here, unlike in reviseMapPostion.
    takeOverLayer(own->position, false);
    const engine::Vec2 tapped = screen + GameCamera::getInstance().getCameraPoint();
    if (isNoWalk(tapped) == 0) return kWalkOffMap;
    const engine::Vec2 target = sendOwnTeam(*own, tapped);
    if (markerDue_) {
        markerDue_ = false;
        showTapMarker(target);
    }
    return kWalkGiven;
}

void GameMap::movePlayerTo(engine::Vec2 cell, bool fromBottom) {
    const float y = fromBottom ? cell.y + 0.5f : static_cast<float>(height()) - 0.5f - cell.y;
    // The camera point is taken off because the called overload adds it back. With a height of
    // 100, row 10 becomes pixel y 168 from the bottom and 1432 from the top.
    movePlayerTo(engine::Vec2((cell.x + 0.5f) * 16.0f, y * 16.0f) - GameCamera::getInstance().getCameraPoint());
}

// Stricter than a tap: the duel and instance guides and a team that cannot move refuse the order.
// The target is already a map pixel, so no camera point is added, and no marker is shown.
int GameMap::movePlayerTo_InMap(engine::Vec2 pixel) {
    const DataManager* data = DataManager::getInstance();
    if (data && (data->getDuelGuide() || data->getInstanceGuide())) return kWalkRefused;
    MyPlayer* own = FightManager::getInstance().getCurrentPlayerIfAny();
    if (!own || !own->getLeader() || !own->CanMove()) return kWalkRefused;
    if (isNoWalk(own->position) == 0) return kWalkRefused;
    takeOverLayer(own->position, false);
    if (!checkPoint(pixel)) return kWalkOffMap;
    sendOwnTeam(*own, pixel);
    return kWalkGivenInMap;
}

void GameMap::sendWalkPlayer(const BaseSprite* leader) {
    if (!leader) return;
    const RouteSet* route = findRoute(leader->getID());
    if (!route) return;
    Packets::CGWalk walk;
    walk.mode = 0;
    walk.fromX = static_cast<int>(leader->position.x / 16);
    // Turns the row back to net counting: height 100 and pixel y 1432 give 100 - 89 - 1 = 10.
    walk.fromY = height() - static_cast<int>(leader->position.y / 16) - 1;
    walk.toX = walk.fromX;
    walk.toY = walk.fromY;
    // With a route of one cell or none, the message names the leader's own cell as its target.
    if (route->length > 1) {
        walk.toX = route->xs.back();
        walk.toY = height() - 1 - route->ys.back();
    }
    Packets::send(walk);
}

void GameMap::addFollower(Follower* follower, engine::Vec2 cell, int effect) {
    if (!follower) return;
    walks_.enter(*follower);
    const WalkGrid& copy = getWalkData(follower->getHostId());
    engine::Vec2 p((cell.x + 0.5f) * 16.0f, (static_cast<float>(height()) - cell.y - 0.5f) * 16.0f);
    // Whether the point will do is asked of the map's grid, but the replacement is searched in the
    // host's copy, on the own team's layer.
    if (!checkPoint(p)) p = cellCentre(world::getShortThroughSquare(copy, gridCellOf(p), walkLayer_));
    follower->position = p;
    const GridCell at = gridCellOf(p);
    follower->setIsActionOpacity(grid_.at(at.x, at.y) > kCoverByte);
    if (effect == 1) addEffect(kArrivalEffect, p);
}

int GameMap::moveFollowerTo(Follower* follower, engine::Vec2 p) {
    return follower ? walks_.moveFollowerTo(*follower, p) : kPathNonexistent;
}

bool GameMap::walkFollower(Follower* follower, float dt) {
    return follower && walks_.walkFollower(*follower, dt);
}

void GameMap::setStopAI(BaseSprite* sprite) {
    if (sprite) fightOf(*sprite).walks().setStopAI(*sprite);
}

void GameMap::cleanAIPath(BaseSprite* sprite) {
    if (sprite) fightOf(*sprite).walks().cleanAIPath(*sprite);
}

}  // namespace world
