// The one world map: its walk grid and path finder, the block layout of assembled maps, the hosts' grid copies,
// the walkers' routes and steps, the own team's walk orders and tap marker, the teleport point, and every conversion
// between net cells, map pixels and the screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "game/world/map/path_finder.h"
#include "game/world/map/route_book.h"
#include "game/world/map/tiled_manager.h"

struct T_MAP;

namespace world {

class BaseSprite;
class Follower;
class MyPlayer;

// What a walk order of the own team came to.
enum WalkOrder {
    kWalkRefused = 1,    // no own team, no leader, or it stands where nobody walks
    kWalkOffMap = 2,     // the target lies outside the grid (a map point: not walkable)
    kWalkGiven = 3,      // a tap's order
    kWalkGivenInMap = 0  // the fight's order
};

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
    // Empties the map when the game scene ends: the tap marker, the ground, the routes, the teleport point.
    void resetMap();
    // Starts the ground of the loaded map around a map pixel, unless the ground is not shown.
    void startGround(engine::Vec2 spawnPixel);
    // The town keeps its map for walking and hides its ground under the town's own picture.
    void setGroundShown(bool shown) { groundShown_ = shown; }
    bool groundShown() const { return groundShown_; }
    CTiledManager* tiledManager() const { return tiles_.get(); }

    int getGameMapId() const { return mapId_; }
    void setGameMapId(int id) { mapId_ = id; }
    bool getAutoSick() const { return autoSick_; }
    void setAutoSick(bool on) { autoSick_ = on; }
    bool getPlayerTopShow() const { return playerTopShow_; }
    void setPlayerTopShow(bool on) { playerTopShow_ = on; }

    // The layer's scene operations: itself, a scene change, and the sprite sheets it adds and removes.
    GameMap* goLayer() { return this; }
    void toScene(engine::Scene* scene);
    void loadRes(const std::vector<std::string>& sheets);
    void releaseRes(const std::vector<std::string>& sheets);
    // Reads a walk file into a block of the grid; the map's own file for a map of one piece.
    bool addMapDataXML(int blockColumn, int blockRow);

    // Town folk on the map by id. A figure stands shown only within half a screen of the own team on both axes.
    void addNPC(int id, engine::Node* npc);
    engine::Node* getNPCWithID(int id) const;
    void setNPCRender();
    void setRender(engine::Node* npc, engine::Vec2 ownTeam) const;
    // The scene's monster points come again (the tables hold none); then the folk are culled.
    void initPointMonsters(int sceneId);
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
    engine::Vec2 getLogicPoint(engine::Vec2 pixel) const { return mapToNetPoint(pixel, height()); }
    engine::Vec2 getNetForMapPoint(engine::Vec2 cell) const { return netToMapPoint(cell, height()); }
    engine::Vec2 ChangeMapPoint(engine::Vec2 cell) const { return netToMapPoint(cell, height()); }
    // A screen point as a map pixel: by the map's scale, from the camera point.
    engine::Vec2 getUIToMap(engine::Vec2 screen) const;
    static int getYPath(engine::Vec2 pixel) { return static_cast<int>(pixel.y / 16.0f); }
    // Whether a monster may appear at a net cell: inside the logic screen from the camera point.
    bool CanMonsterBirth(engine::Vec2 cell) const;

    // Puts the camera on a team's formation point (at half the width and 40 % of the height of the view, kept on
    // the map) and streams the ground for it.
    void updateMap(engine::Vec2 formationPoint);
    // The own team's view each frame: the cover overlay and the camera on its formation point, and the shakes.
    void walkPlayerSprite(float dt);
    // The dark cover around the own team, or none.
    void initOrnamentCovoer(bool show);
    engine::Node* coverOverlay() const { return cover_.get(); }
    // Takes over the walk layer of a net cell and puts the view on it.
    void reviseMapPostion(engine::Vec2 cell);
    int walkLayer() const { return walkLayer_; }
    engine::Size visibleSize() const { return visible_; }
    void setVisibleSize(engine::Size size) { visible_ = size; }

    // A one-shot animation on the map; answers the shake delay it scheduled, 0 for none, -1 without a node.
    float addEffect(int animationId, engine::Vec2 point);
    // The end of a map effect or a projectile: the node is free again and leaves the map.
    static void magicCallBackDown(engine::Node* node);
    // The tap marker moves to a map pixel (created on the first tap after a reset, restarted on the others).
    void showTapMarker(engine::Vec2 target);
    engine::Node* tapMarker() const { return tapMarker_.get(); }

    // The own team: placed at a net cell, walked to a tapped screen point (showing the tap marker), to the net
    // cell of a link (y from the bottom when asked), or by the fight to a map pixel. Codes are WalkOrder's.
    void addPlayer(MyPlayer* player, engine::Vec2 cell);
    void setPalyerPostion(engine::Vec2 cell);
    void movePlayerTo(engine::Vec2 screen, int unused);
    int movePlayerTo(engine::Vec2 screen);
    void movePlayerTo(engine::Vec2 cell, bool fromBottom);
    int movePlayerTo_InMap(engine::Vec2 pixel);
    engine::Vec2 walkTarget() const { return walkTarget_; }
    engine::Vec2 startPoint() const { return startPoint_; }
    // Tells the server where the own team's leader walks: its cell and the last cell of its route.
    void sendWalkPlayer(const BaseSprite* leader);

    // Followers: placed at a net cell (effect 1 plays the arrival animation), sent along a route over their host's
    // grid copy, and stepped once a frame; false when the follower did not walk.
    void addFollower(Follower* follower, engine::Vec2 cell, int effect);
    int moveFollowerTo(Follower* follower, engine::Vec2 pixel);
    bool walkFollower(Follower* follower, float dt);
    // Stands a sprite (a team with all its members, which then line up again); or only drops their routes.
    void setStopAI(BaseSprite* sprite);
    void cleanAIPath(BaseSprite* sprite);
    static float followerStep(float dt, int moveSpeed) { return RouteBook::followerStep(dt, moveSpeed); }

    // What to do once the own team has walked to its target: stored, called over and forgotten.
    void moveFinishCallBack(std::function<void()> callback) { walkEnd_ = std::move(callback); }
    void moveFinish() {
        if (walkEnd_) walkEnd_();
    }
    // Also drops the route of an auto-walk link; a touch on the map cancels both.
    void moveFinishCancel();

    // Screen shakes: one scheduled `delay` seconds from now; shakes due in one frame run as one.
    void addVibration(float delay);
    void updateVibration(float dt);
    void vibration(int kind);
    std::size_t pendingVibrations() const { return shakes_.size(); }
    int isNoWalk(engine::Vec2 pixel) const { return grid_.isNoWalk(pixel); }
    bool checkPoint(engine::Vec2 pixel) const { return grid_.checkPoint(pixel); }
    bool checkPointForFollower(float x, float y) const { return walks_.inBounds({x, y}); }

    // -1 searches the map's own grid, any other id that host's copy.
    int findAIPath(RouteSet& route, int startX, int startY, int targetX, int targetY, int walkDataId) {
        return walks_.findAIPath(route, startX, startY, targetX, targetY, walkDataId);
    }
    WalkGrid& getWalkData(int hostId) { return walks_.getWalkData(hostId); }
    GridCell getShortThroughSquare(GridCell cell, int layer, int walkDataId) {
        return walks_.getShortThroughSquare(cell, layer, walkDataId);
    }
    const RouteSet* findRoute(int spriteId) const { return walks_.findRoute(spriteId); }
    // The followers' routes over the map's grid.
    RouteBook& walks() { return walks_; }

private:
    GameMap() = default;
    // The walk layer of a cell's low digit when it is one (reviseMapPostion also reads 1 as layer 0).
    void takeOverLayer(engine::Vec2 pixel, bool blockedIsGround);
    // The own team lines up for a target on its layer; the point it walks to.
    engine::Vec2 sendOwnTeam(MyPlayer& own, engine::Vec2 target);

    int mapId_ = 0;
    int mapType_ = 0;
    std::array<std::array<std::int16_t, 25>, 25> blocks_{};
    WalkGrid grid_;
    RouteBook walks_;
    engine::Vec2 teleport_;
    bool hasTeleport_ = false;
    engine::Ref<CTiledManager> tiles_;
    engine::Ref<engine::Node> tapMarker_;
    engine::Size visible_{1280, 720};
    std::vector<float> shakes_;  // seconds of the shake clock at which each is due
    float shakeClock_ = 0;
    std::function<void()> walkEnd_;
    int walkLayer_ = 0;                     // of the own team: 0 or 2
    engine::Vec2 walkTarget_, startPoint_;  // map pixels
    bool markerDue_ = false;                // the next walk order shows the tap marker
    bool autoSick_ = false;
    bool groundShown_ = true;
    bool playerTopShow_ = false;
    std::map<int, engine::Ref<engine::Node>> npcs_;
    engine::Ref<engine::Node> cover_;
};

}  // namespace world
