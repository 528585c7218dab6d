// Every scene of the pack, entered through the loading scene and drawn: the ground streams in around the spawn and
// around the middle of the map. The pictures go to BRENMOOR_SHOTS when that names a folder, for a person to look at.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/sqlite_helper.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_game_scene.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"
#include "tests/data/database_fixture.h"
#include "tests/engine/gl_fixture.h"

namespace scenes {
namespace {

class WorldMaps : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        if (IsSkipped()) return;
        CCBLoader::addFeature(addSceneClasses);
        surface = openTestSurface();
        ASSERT_TRUE(surface) << "no off-screen GL ES 2.0 surface";
        engine::Director::instance().setSurface(surface.get());
    }
    void TearDown() override {
        engine::Director::instance().end();
        world::GameMap::purgeSharedGameMap();
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        surface.reset();
        PackFiles::TearDown();
    }

    // Frames, with time for the loader thread between them, until every block on the map has its picture.
    static void settle() {
        for (int i = 0; i < 120; ++i) {
            engine::Director::instance().step(1.0f / 30);
            bool all = true;
            for (const auto& [key, tile] : world::GameMap::getInstance()->tiledManager()->tiles())
                all = all && tile->loaded();
            if (all) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static std::size_t colours(const engine::Image& shot) {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < shot.height; y += 9) {
            for (int x = 0; x < shot.width; x += 9) seen.insert(shot.straightPixel(x, y));
        }
        return seen.size();
    }

    void shoot(const std::string& name) {
        const engine::Image shot = engine::Director::instance().screenshot();
        EXPECT_GT(colours(shot), 150u) << name << ": the ground is not drawn";
        if (const char* folder = std::getenv("BRENMOOR_SHOTS"))
            engine::savePng(shot, std::filesystem::path(folder) / (name + ".png"));
    }

    std::unique_ptr<engine::Surface> surface;
};

TEST_F(WorldMaps, EachSceneStreamsItsGroundAroundTheViewAndSpawnsOnAWalkableCell) {
    Sqlite3Helper& helper = *database().helper();
    ASSERT_TRUE(helper.select("SELECT f_id, f_birth_x, f_birth_y FROM t_scene"));
    std::vector<std::tuple<int, int, int>> rows;
    for (; !helper.atEnd(); helper.nextRowData()) {
        rows.emplace_back(helper.getIntDataFromColumn(0), helper.getIntDataFromColumn(1),
                          helper.getIntDataFromColumn(2));
    }
    ASSERT_GE(rows.size(), 6u);
    engine::Director& director = engine::Director::instance();
    std::set<int> blockMaps;
    for (const auto& [id, x, y] : rows) {
        DataManager::getInstance()->setSceneType(2);
        DataManager::getInstance()->setInitNetData(true);
        director.replaceScene(LoadingGameScene::scene(id, engine::Vec2(x, y)));
        director.step(1.0f / 30);  // the loading scene takes the stage
        for (int frame = 0; frame < 200 && !GameScene::running(); ++frame) director.step(1.0f / 30);
        ASSERT_NE(GameScene::running(), nullptr) << id;
        world::GameMap* map = world::GameMap::getInstance();
        EXPECT_TRUE(map->checkPoint(map->getNetForMapPoint(engine::Vec2(x, y)))) << id << ": spawn on a blocked cell";
        if (map->mapType() != 0) blockMaps.insert(id);
        if (id == 400000) {
            // The town walks on its map but shows its own picture instead of the ground.
            EXPECT_FALSE(map->groundShown());
            EXPECT_TRUE(map->tiledManager()->tiles().empty());
            EXPECT_EQ(map->width(), 224);
            continue;
        }
        // The window around the view: at most 8 columns, every block of it drawn.
        settle();
        const auto& tiles = map->tiledManager()->tiles();
        EXPECT_FALSE(tiles.empty()) << id;
        std::set<int> columns;
        for (const auto& [key, tile] : tiles) {
            columns.insert(tile->column());
            EXPECT_TRUE(tile->loaded()) << id << " block " << key;
        }
        EXPECT_LE(columns.size(), 8u) << id;
        shoot(fmt::format("map_{}_spawn", id));

        // The middle of the map: the blocks it needs stream in, those far behind leave.
        map->updateMap(engine::Vec2(map->getMapSize().width / 2, map->getMapSize().height / 2));
        settle();
        const engine::Vec2 camera = world::GameCamera::getInstance().getCameraPoint();
        for (const auto& [key, tile] : map->tiledManager()->tiles()) {
            EXPECT_GE(tile->position().x + 256, camera.x - 2 * 256) << id << " block " << key;
            EXPECT_TRUE(tile->loaded()) << id << " block " << key;
        }
        shoot(fmt::format("map_{}_middle", id));
    }
    EXPECT_FALSE(blockMaps.empty()) << "no scene stands on a map built of blocks";
}

}  // namespace
}  // namespace scenes
