/*
 * Runs the one map on screen: it loads a scene's grid and ground, scrolls the view after the own
 * team, and draws effects, the tap marker, figures and screen shakes on top. initData sets a scene
 * up from the tables, walkPlayerSprite then drives it frame by frame, and resetMap empties it. The
 * map is itself the node the shared camera moves, so the camera point set in updateMap decides
 * which tiles are drawn and how screen points turn into map points. Cells are 16 pixels, counted
 * from the top, while node positions count from the bottom; the conversions here flip y by the
 * map's height.
 */
#include "game/world/map/game_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/action.h"
#include "engine/actions/actions.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "game/core/storage/files.h"
#include "game/core/text/icons.h"
#include "game/core/utils/random.h"
#include "game/core/utils/strings.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/widgets/link_router.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/particle_manager.h"
#include "game/world/figures/player.h"
#include "game/world/map/game_camera.h"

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

// Creates the map on first use and makes it the camera's node; until then the camera point reads
// as the origin and setting it does nothing.
GameMap* GameMap::getInstance() {
    engine::Ref<GameMap>& map = shared();
    if (!map) {
        map = engine::Ref<GameMap>(new GameMap());
        map->setAnchorPoint({0, 0});
        map->tiles_ = engine::Ref<CTiledManager>(CTiledManager::create());
        GameCamera::getInstance().setCamera(map.get());
    }
    return map.get();
}

GameCamera& GameCamera::getInstance() {
    static GameCamera camera;
    return camera;
}

// The camera holds a reference of its own and has to let go too, or the old map would stay alive.
// The next getInstance builds a new one.
void GameMap::purgeSharedGameMap() {
    GameCamera::getInstance().setCamera(nullptr);
    shared() = nullptr;
}

// The order matters: old children go first, and the map data is loaded before the size, the spawn
// point and the teleport are worked out, as they depend on the new map's dimensions.
void GameMap::initData(int sceneId, engine::Vec2 spawnCell) {
    T_SCENE scene;
    scene.id = sceneId;
    DBManager::getInstance()->queryScene(scene);
    removeAllChildren(true);
    loadMapData(scene.mapId);
    setContentSize(getMapSize());
    startGround(getNetForMapPoint(spawnCell));
    shakes_.clear();
    shakeClock_ = 0;
    const auto& animations = DBManager::getInstance()->getAnimatTable();
    const auto portal = animations.find(184003);
    // The teleport's point is moved by the offsets of this animation's row, or left alone when the
    // table lacks it.
    setTeleports(scene.teleports, portal != animations.end() ? engine::Vec2(static_cast<float>(portal->second.offsetX),
                                                                            static_cast<float>(portal->second.offsetY))
                                                             : engine::Vec2());
}

void GameMap::startGround(engine::Vec2 spawnPixel) {
    setContentSize(getMapSize());
    // Old tiles are cleared even when the ground is hidden, so none of the last map's stay behind.
    tiles_->clear();
    if (!groundShown_) return;
    tiles_->initParameters(spawnPixel, {CTiledManager::kBlock, CTiledManager::kBlock}, this, mapId_);
}

void GameMap::loadMapData(int mapId) {
    T_MAP row;
    row.mapId = mapId;
    DBManager::getInstance()->queryMap(row);
    loadMapData(row, readGameFile);
}

// Files come through the given reader, so the map can be filled from another source than the
// game's folders.
void GameMap::loadMapData(const T_MAP& row, const FileReader& read) {
    mapId_ = row.mapId;
    mapType_ = row.mapType;
    // Monster teams take their walk areas within the map's size in cells.
    if (DataManager* data = DataManager::getInstance()) {
        data->setMapWidth(row.width);
        data->setMapHeight(row.height);
    }
    grid_.reset(row.width, row.height);
    walks_.attach(&grid_);
    // The table outlives a map, so the last map's blocks are wiped before new ones are written.
    for (auto& column : blocks_) column.fill(0);
    // A block is 256 pixels, or 16 cells, and only whole blocks count: a width of 100 cells is
    // 1600 pixels and gives 6 columns.
    const int columns = 16 * row.width / 256, rows = 16 * row.height / 256;
    // This type has one file for the whole map, read at block (0, 0); types 1 and 2 are put
    // together from a file per block.
    if (mapType_ == 0) {
        grid_.readXml(read(fmt::format("xml/{}.xml", mapId_)), 0, 0);
        return;
    }
    // For other types no file is read: the grid stays as the reset left it and the blocks are set
    // to 1.
    if (mapType_ != 1 && mapType_ != 2) {
        for (auto& column : blocks_) column.fill(1);
        return;
    }
    std::vector<std::string> entries;
    Utils::split(row.blocks, ",", entries);
    // The bound of 25 is the size of the block table. An entry missing from the list leaves its
    // block at 0, which getMapPath takes as no picture.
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

// Picks one "x,y" entry of the list at random. A list of three characters or fewer, or an entry
// without both parts, leaves the map without a teleport.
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
    // The middle of the cell, with y flipped: on a map 100 cells high, cell (10, 20) lies at (168,
    // 1272) before the offset.
    teleport_ = {16.0f * (x + 0.5f) + offset.x, 16.0f * (static_cast<float>(height()) - y - 0.5f) + offset.y};
    hasTeleport_ = true;
}

// Takes the map back to empty but keeps the object, its grid and its tile manager for the next
// scene. References held here are dropped along with the children, so that later frames do not
// move nodes that have left the map.
void GameMap::resetMap() {
    if (tapMarker_) tapMarker_->removeFromParent(true);
    tapMarker_ = nullptr;
    for (const auto& [id, npc] : npcs_) npc->removeFromParent(true);
    npcs_.clear();
    setPosition({0, 0});
    ParticleManager::getInstance().resetPlayerEffect();
    walks_.clear();
    removeAllChildren(true);
    cover_ = nullptr;
    tiles_->clear();
    shakes_.clear();
    shakeClock_ = 0;
    hasTeleport_ = false;
    teleport_ = {};
    walkLayer_ = 0;
    GameCamera::getInstance().setCameraPoint({});
}

// A scale of 0 counts as 1 to avoid dividing by it. At scale 2 with the camera at (100, 50),
// screen point (640, 360) is map point (420, 230).
engine::Vec2 GameMap::getUIToMap(engine::Vec2 screen) const {
    const float s = scale() != 0 ? scale() : 1.0f;
    return screen / s + GameCamera::getInstance().getCameraPoint();
}

// True when the cell's corner lies in the 1280 by 720 area that starts at the camera point,
// borders included.
bool GameMap::CanMonsterBirth(engine::Vec2 cell) const {
    const engine::Vec2 p(16.0f * cell.x, 16.0f * static_cast<float>(height()) - 16.0f * cell.y);
    const engine::Vec2 origin = GameCamera::getInstance().getCameraPoint();
    return p.x >= origin.x && p.y >= origin.y && p.x <= origin.x + 1280 && p.y <= origin.y + 720;
}

// Places the team halfway across the view and 40% up from its bottom, working in scaled pixels. At
// scale 1, with a 1280 by 720 view, a map 3200 pixels square and the team at (1000, 1000), the
// camera goes to (360, 712).
void GameMap::updateMap(engine::Vec2 formationPoint) {
    const float s = scale() != 0 ? scale() : 1.0f;
    const engine::Size v = visible_, l{1280, 720};
    const engine::Vec2 a = formationPoint * s;
    const engine::Size m{getMapSize().width * s, getMapSize().height * s};
    // The limit at 0 is applied last, so a map smaller than the view is held at its left and
    // bottom edges instead of getting a negative offset.
    const float x = std::max(std::min(a.x - 0.5f * v.width, m.width - v.width), 0.0f);
    const float y = std::max(std::min(a.y - 0.4f * v.height, m.height - v.height), 0.0f);
    // The camera point belongs to the 1280 by 720 layout, so a larger view adds its share of the
    // surplus: 1600 pixels of width add 160. Dividing by the scale goes back to map pixels.
    const engine::Vec2 camera =
        (engine::Vec2(x, y) + engine::Vec2((v.width - l.width) * 0.5f, (v.height - l.height) * 0.4f)) / s;
    GameCamera::getInstance().setCameraPoint(camera);
    if (groundShown_) tiles_->upDateTiled(camera);
}

// Returns -1 when the row or its node is missing, 0 when nothing will shake, and otherwise the
// seconds until the shake.
float GameMap::addEffect(int animationId, engine::Vec2 point) {
    const T_RESOURCE* row = CBoneAnimatManager::row(animationId);
    if (!row) return -1;
    engine::Node* node = CBoneAnimatManager::getInstance().getBoneAnimat(animationId, true);
    if (!node) return -1;
    engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(node);
    const std::string timeline = fmt::format("{}", animationId);
    const std::vector<std::string> names = player ? player->names() : std::vector<std::string>();
    // A node without a player has no names and leaves here too, so player is not null below.
    if (std::find(names.begin(), names.end(), timeline) == names.end()) return 0;
    node->setPosition(point + engine::Vec2(static_cast<float>(row->offsetX), static_cast<float>(row->offsetY) + 25));
    // The node may come with a parent. Already on this map it only changes its order; from
    // elsewhere it is detached first, without cleanup.
    if (node->parent() == this) {
        reorderChild(node, height());
    } else {
        node->removeFromParent(false);
        addChild(node, height());
    }
    node->setTag(1);
    // The tag is 1 while the effect plays; the completion sets it to 0 and takes the node off the
    // map. It is set before play, so that even a very short timeline ends through it.
    player->setCompletion([](engine::Node* root, const std::string&) { magicCallBackDown(root); });
    node->stopAllActions();
    player->play(timeline);
    // A row with a delay shakes the screen that many milliseconds after the effect starts.
    if (row->delay <= 0) return 0;
    const float delay = static_cast<float>(row->delay) / 1000.0f;
    addVibration(delay);
    return delay;
}

void GameMap::magicCallBackDown(engine::Node* node) {
    if (!node) return;
    node->setTag(0);
    node->removeFromParent(true);
}

void GameMap::showTapMarker(engine::Vec2 target) {
    if (!tapMarker_) {
        engine::Node* marker = ParticleManager::getInstance().getParticle(PARTICLE_TAP_MARKER);
        if (!marker) return;
        tapMarker_ = marker;
        addChild(marker, height() + 1);
    } else {
        Utils::resetParticleSystem(tapMarker_.get());
        // The last line adds the target to the marker's position, so the old target has to be
        // cleared first or the taps would add up.
        tapMarker_->setPosition(ParticleManager::kParked);
        if (auto* player = engine::layout::TimelinePlayer::of(tapMarker_.get()); player && !player->autoplay().empty())
            player->play(player->autoplay());
    }
    tapMarker_->setPosition(target + tapMarker_->position());
}

void GameMap::toScene(engine::Scene* scene) {
    if (scene) engine::Director::instance().replaceScene(scene);
}

void GameMap::loadRes(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets) engine::SpriteFrameCache::instance().addSheet(sheet);
}

void GameMap::releaseRes(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets) engine::SpriteFrameCache::instance().removeSheet(sheet);
}

// Reads one block's cells into the grid, choosing between block file and map file by the same map
// types as loadMapData.
bool GameMap::addMapDataXML(int blockColumn, int blockRow) {
    const std::string name = mapType_ == 1 || mapType_ == 2
                                 ? fmt::format("xml_ran/{}.xml", blockId(blockColumn, blockRow))
                                 : fmt::format("xml/{}.xml", mapId_);
    return grid_.readXml(readGameFile(name), blockColumn, blockRow);
}

void GameMap::addNPC(int id, engine::Node* npc) {
    if (!npc) return;
    npcs_[id] = npc;
    // The draw order comes from the figure's y, so its position has to be set before this call. A
    // node that already has a parent stays where it is.
    if (!npc->parent()) addChild(npc, drawOrderOf(npc->position().y, height()));
}

engine::Node* GameMap::getNPCWithID(int id) const {
    const auto found = npcs_.find(id);
    return found == npcs_.end() ? nullptr : found->second.get();
}

// Shows the figure only within half the view's width and height of the own team: in a 1280-pixel
// view, up to 640 pixels to either side.
void GameMap::setRender(engine::Node* npc, engine::Vec2 ownTeam) const {
    if (!npc) return;
    const engine::Vec2 at = npc->position();
    npc->setVisible(std::fabs(at.x - ownTeam.x) <= visible_.width / 2 &&
                    std::fabs(at.y - ownTeam.y) <= visible_.height / 2);
}

void GameMap::setNPCRender() {
    const MyPlayer* own = FightManager::getInstance().getCurrentPlayerIfAny();
    // Without an own team there is nothing to measure from, and the figures keep the visibility
    // they have.
    if (!own) return;
    for (const auto& [id, npc] : npcs_) setRender(npc.get(), own->position);
}

void GameMap::initPointMonsters(int sceneId) {
    (void)sceneId;
    setNPCRender();
}

void GameMap::walkPlayerSprite(float dt) {
    const MyPlayer* own = FightManager::getInstance().getCurrentPlayerIfAny();
    // Runs before the test for a team and leader, so pending shakes still come due while the team
    // has none.
    updateVibration(dt);
    if (!own || !own->leader()) return;
    if (cover_) cover_->setPosition(own->position);
    updateMap(own->position);
}

void GameMap::initOrnamentCovoer(bool show) {
    if (cover_) cover_->removeFromParent(true);
    cover_ = nullptr;
    if (!show) return;
    engine::Sprite* cover = engine::Sprite::create("images/ornament_covoer.png");
    if (!cover) return;
    cover->setScale(20);
    cover_ = cover;
    addChild(cover, 999);
    // A step of no time puts the cover on the team at once instead of at the map's corner until
    // the next frame.
    walkPlayerSprite(0);
}

void GameMap::moveFinishCancel() {
    walkEnd_ = nullptr;
    // The link's own walking stops; a battle's automatic fight is the HUD's and stays as it is.
    CustomLabelLinkManage::getInstance()->moveListClear();
}

void GameMap::addVibration(float delay) {
    // Stored as a moment on the shake clock, not as time left, so a frame only advances the one
    // clock.
    shakes_.push_back(shakeClock_ + delay);
}

// The clock runs only while shakes wait and returns to 0 once none do. With a delay of 0.5 s and
// frames of 0.2 s, the third frame brings it to 0.6 and the shake starts. Several that come due in
// one frame make a single shake.
void GameMap::updateVibration(float dt) {
    if (shakes_.empty()) {
        shakeClock_ = 0;
        return;
    }
    shakeClock_ += dt;
    const auto due = std::remove_if(shakes_.begin(), shakes_.end(), [&](float at) { return at < shakeClock_; });
    const bool shake = due != shakes_.end();
    shakes_.erase(due, shakes_.end());
    if (shake) vibration(7);
}

void GameMap::vibration(int kind) {
    // A higher kind shakes less, and the strength follows the view's height. For kind 7 and a
    // height of 720 the factor is about 0.19, so the first move is some 38 pixels down.
    const float k = (1.0f / static_cast<float>(kind)) * (visible_.height / 540.0f);
    // Vertical moves that add up to nothing, so the map ends where it started.
    struct Move {
        float by, seconds;
        int curve;  // 0 back in, 1 back out, 2 in, 3 out
    };
    // A changed distance has to be balanced by another, or the map would drift a little with each
    // shake. The whole run takes 0.36 s.
    static constexpr Move kMoves[] = {{-200, 0.08f, 0}, {330, 0.04f, 1}, {-220, 0.04f, 2}, {150, 0.04f, 3},
                                      {-100, 0.04f, 3}, {60, 0.04f, 3},  {-30, 0.04f, 2},  {10, 0.04f, 3}};
    std::vector<engine::FiniteAction*> steps;
    for (const Move& move : kMoves) {
        engine::FiniteAction* step = engine::moveBy(move.seconds, {0, move.by * k});
        const engine::Ease::Curve curve = move.curve == 0   ? engine::Ease::backIn()
                                          : move.curve == 1 ? engine::Ease::backOut()
                                          : move.curve == 2 ? engine::Ease::in(2)
                                                            : engine::Ease::out(2);
        steps.push_back(engine::ease(step, curve));
    }
    // The steps are named one by one, so a move added to the table has to be added here as well.
    runAction(engine::sequence({steps[0], steps[1], steps[2], steps[3], steps[4], steps[5], steps[6], steps[7]}));
}

// Answers 0 both outside the table and for a block that was not filled.
int GameMap::blockId(int column, int row) const {
    return column >= 0 && row >= 0 && column < 25 && row < 25 ? blocks_[column][row] : 0;
}

std::string GameMap::getMapPath(int column, int row) const {
    // Width and height are in cells and a block spans 16, so a width of 100 allows columns 0 to 6,
    // the last one only partly covered.
    if (column < 0 || row < 0 || 16 * column >= width() || 16 * row >= height()) return {};
    if (mapType_ == 1 || mapType_ == 2) {
        // A block beyond the table, or one the list left out, has no picture.
        const int block = blockId(column, row);
        return block > 0 ? fmt::format("tmap_ran/{}.png", block) : std::string();
    }
    // The row comes before the column in the file name: column 2, row 3 of map 5 is
    // "tmap/5/layer_03_02.jpg".
    return fmt::format("tmap/{}/layer_{:02d}_{:02d}.jpg", mapId_, row, column);
}

}  // namespace world
