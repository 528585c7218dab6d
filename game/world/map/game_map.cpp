#include "game/world/map/game_map.h"

#include <fmt/format.h>

#include <cstdlib>

#include "game/core/storage/files.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/tables/db_manager.h"

namespace world {
namespace {

engine::Ref<GameMap>& shared() {
    static engine::Ref<GameMap> map;
    return map;
}

std::string readGameFile(const std::string& name) {
    return Utils::readFile(Utils::getFullPath(name));
}

}  // namespace

GameMap* GameMap::getInstance() {
    engine::Ref<GameMap>& map = shared();
    if (!map) {
        map = engine::Ref<GameMap>(new GameMap());
        map->setAnchorPoint({0, 0});
    }
    return map.get();
}

void GameMap::purgeSharedGameMap() {
    shared() = nullptr;
}

void GameMap::initData(int sceneId, engine::Vec2 spawnCell) {
    (void)spawnCell;
    T_SCENE scene;
    scene.id = sceneId;
    DBManager::getInstance()->queryScene(scene);
    removeAllChildren(true);
    loadMapData(scene.mapId);
    setContentSize(getMapSize());
    const T_RESOURCE* portal = DBManager::getInstance()->queryAnimat(184003);
    setTeleports(scene.teleports, portal ? engine::Vec2(portal->offsetX, portal->offsetY) : engine::Vec2());
}

void GameMap::loadMapData(int mapId) {
    T_MAP row;
    row.mapId = mapId;
    DBManager::getInstance()->queryMap(row);
    loadMapData(row, readGameFile);
}

void GameMap::loadMapData(const T_MAP& row, const FileReader& read) {
    mapId_ = row.mapId;
    mapType_ = row.mapType;
    grid_.reset(row.width, row.height);
    finder_.resize(row.width, row.height);
    walkData_.clear();
    for (auto& column : blocks_) column.fill(0);
    const int columns = 16 * row.width / 256, rows = 16 * row.height / 256;
    if (mapType_ == 0) {
        grid_.readXml(read(fmt::format("xml/{}.xml", mapId_)), 0, 0);
        return;
    }
    if (mapType_ != 1 && mapType_ != 2) {
        for (auto& column : blocks_) column.fill(1);
        return;
    }
    std::vector<std::string> entries;
    Utils::split(row.blocks, ",", entries);
    for (int i = 0; i < columns && i < 25; ++i) {
        for (int j = 0; j < rows && j < 25; ++j) {
            const int entry = blockListEntry(mapType_, i, j, columns, rows);
            if (entry < 0 || entry >= static_cast<int>(entries.size())) continue;
            const int block = std::atoi(entries[entry].c_str());
            blocks_[i][j] = static_cast<std::int16_t>(block);
            grid_.readXml(read(fmt::format("xml_ran/{}.xml", block)), i, j);
        }
    }
}

void GameMap::setTeleports(const std::string& list, engine::Vec2 offset) {
    hasTeleport_ = false;
    if (list.size() <= 3) return;
    std::vector<std::string> entries;
    Utils::split(list, ";", entries);
    if (entries.empty()) return;
    std::vector<std::string> parts;
    Utils::split(entries[Utils::getRand(0, static_cast<int>(entries.size()))], ",", parts);
    if (parts.size() < 2) return;
    const float x = static_cast<float>(std::atoi(parts[0].c_str())),
                y = static_cast<float>(std::atoi(parts[1].c_str()));
    teleport_ = {16.0f * (x + 0.5f) + offset.x, 16.0f * (static_cast<float>(height()) - y - 0.5f) + offset.y};
    hasTeleport_ = true;
}

void GameMap::resetMap() {
    removeAllChildren(true);
    routes_.clear();
    walkData_.clear();
    setPosition({0, 0});
}

int GameMap::blockId(int column, int row) const {
    return column >= 0 && row >= 0 && column < 25 && row < 25 ? blocks_[column][row] : 0;
}

std::string GameMap::getMapPath(int column, int row) const {
    if (mapType_ == 1 || mapType_ == 2) return fmt::format("tmap_ran/{}.png", blockId(column, row));
    return fmt::format("tmap/{}/layer_{:02d}_{:02d}.jpg", mapId_, row, column);
}

const WalkGrid& GameMap::gridOf(int walkDataId) {
    return walkDataId == -1 ? grid_ : getWalkData(walkDataId);
}

WalkGrid& GameMap::getWalkData(int hostId) {
    auto it = walkData_.find(hostId);
    if (it == walkData_.end()) it = walkData_.emplace(hostId, grid_).first;
    return it->second;
}

int GameMap::findAIPath(RouteSet& route, int startX, int startY, int targetX, int targetY, int walkDataId) {
    return finder_.findAIPath(gridOf(walkDataId), route, startX, startY, targetX, targetY);
}

GridCell GameMap::getShortThroughSquare(GridCell cell, int layer, int walkDataId) {
    return world::getShortThroughSquare(gridOf(walkDataId), cell, layer);
}

}  // namespace world
