// The one world map: its walk grid and path finder, the block layout of assembled maps, the hosts' grid copies,
// the walkers' routes, the teleport point, and every conversion between net cells, map pixels and the screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/layer.h"
#include "game/world/map/path_finder.h"

struct T_MAP;

namespace world {

class GameMap : public engine::Layer {
public:
    static GameMap* getInstance();
    static void purgeSharedGameMap();

    using FileReader = std::function<std::string(const std::string& name)>;
    // Prepares the map of a scene: its row, the walk files, the teleport point. Reads through the game's files
    // unless a reader is given.
    void initData(int sceneId, engine::Vec2 spawnCell);
    void loadMapData(int mapId);
    void loadMapData(const T_MAP& row, const FileReader& read);
    void setTeleports(const std::string& list, engine::Vec2 offset);
    void resetMap();

    int getGameMapId() const { return mapId_; }
    int width() const { return grid_.width(); }
    int height() const { return grid_.height(); }
    int mapType() const { return mapType_; }
    int blockId(int column, int row) const;
    // "tmap_ran/<block>.png" for assembled maps, "tmap/<map>/layer_<row>_<column>.jpg" for the others.
    std::string getMapPath(int column, int row) const;
    engine::Size getMapSize() const { return {16.0f * width(), 16.0f * height()}; }
    const WalkGrid& grid() const { return grid_; }
    bool hasTeleport() const { return hasTeleport_; }
    engine::Vec2 teleportPoint() const { return teleport_; }

    engine::Vec2 getMapToNetPoint(engine::Vec2 pixel) const { return mapToNetPoint(pixel, height()); }
    engine::Vec2 getNetForMapPoint(engine::Vec2 cell) const { return netToMapPoint(cell, height()); }
    int isNoWalk(engine::Vec2 pixel) const { return grid_.isNoWalk(pixel); }
    bool checkPoint(engine::Vec2 pixel) const { return grid_.checkPoint(pixel); }
    bool checkPointForFollower(float x, float y) const {
        return x >= 0 && x <= 16.0f * width() && y >= 0 && y < 16.0f * height();
    }

    // -1 searches the map's own grid, any other id that host's copy.
    int findAIPath(RouteSet& route, int startX, int startY, int targetX, int targetY, int walkDataId);
    WalkGrid& getWalkData(int hostId);
    GridCell getShortThroughSquare(GridCell cell, int layer, int walkDataId);
    RouteSet& routeOf(int spriteId) { return routes_[spriteId]; }

private:
    GameMap() = default;
    const WalkGrid& gridOf(int walkDataId);

    int mapId_ = 0;
    int mapType_ = 0;
    std::array<std::array<std::int16_t, 25>, 25> blocks_{};
    WalkGrid grid_;
    PathFinder finder_;
    std::map<int, WalkGrid> walkData_;
    std::map<int, RouteSet> routes_;
    engine::Vec2 teleport_;
    bool hasTeleport_ = false;
};

}  // namespace world
