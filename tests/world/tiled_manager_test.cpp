#include "game/world/map/tiled_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <tuple>

#include "engine/assets/files.h"
#include "engine/base/main_thread.h"
#include "engine/render/image.h"
#include "engine/scene/sprite.h"
#include "game/data/tables/rows_world.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

namespace world {
namespace {

// A block map of `columns` x `rows` blocks whose block (c, r) is picture tmap_ran/<c * 100 + r + 1>.png; `missing`
// blocks have no id in the list.
class TiledManagerTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        engine::Files::setSearchPaths({folder.path()});
    }
    void TearDown() override {
        GameMap::purgeSharedGameMap();
        GlTest::TearDown();
    }

    // The colour of block (c, r) when its picture is of full size.
    static engine::Color blockColor(int c, int r) {
        return {static_cast<std::uint8_t>(20 * c + 10), static_cast<std::uint8_t>(100 * r + 50), 128};
    }

    // Pictures of `pixels` pixels a side, one colour each.
    GameMap* blockMap(int columns, int rows, int missingFrom = 1 << 20, int pixels = 4) {
        T_MAP row;
        row.mapId = 1;
        row.width = 16 * columns;
        row.height = 16 * rows;
        row.mapType = 1;
        for (int r = rows - 1; r >= 0; --r) {
            for (int c = 0; c < columns; ++c) {
                const int id = c * 100 + r + 1;
                const int entry = c + columns * (rows - 1 - r);
                row.blocks += (row.blocks.empty() ? "" : ",") + std::to_string(entry >= missingFrom ? 0 : id);
                if (!written.count(id)) {
                    std::filesystem::create_directories(folder.path() / "tmap_ran");
                    engine::Image picture{pixels, pixels,
                                          std::vector<std::uint8_t>(static_cast<std::size_t>(pixels * pixels) * 4, 200)};
                    if (pixels == 256) {
                        const engine::Color color = blockColor(c, r);
                        for (std::size_t p = 0; p < picture.pixels.size(); p += 4) {
                            picture.pixels[p] = color.r, picture.pixels[p + 1] = color.g;
                            picture.pixels[p + 2] = color.b, picture.pixels[p + 3] = 255;
                        }
                    }
                    engine::savePng(picture, folder.path() / "tmap_ran" / (std::to_string(id) + ".png"));
                    written.insert(id);
                }
            }
        }
        GameMap* map = GameMap::getInstance();
        map->loadMapData(row, [](const std::string&) { return std::string(); });
        return map;
    }

    // Runs the rendering thread's posted work until every block has its picture, or a second has passed.
    static void settle(const CTiledManager& tiles) {
        for (int i = 0; i < 200; ++i) {
            engine::MainThread::runPosted();
            bool all = true;
            for (const auto& [key, tile] : tiles.tiles()) all = all && tile->loaded();
            if (all) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static std::set<int> keys(const CTiledManager& tiles) {
        std::set<int> result;
        for (const auto& [key, tile] : tiles.tiles()) result.insert(key);
        return result;
    }

    TempFolder folder;
    std::set<int> written;
};

TEST_F(TiledManagerTest, StreamsBlocksAsTheCameraCrossesThem) {
    GameMap* map = blockMap(12, 6);
    map->startGround({100, 100});
    const CTiledManager& tiles = *map->tiledManager();
    // The spawn's block is (1, 1): columns 0-7 and every row from 0 to the top, each loaded at once.
    EXPECT_EQ(tiles.tiles().size(), 8u * 6u);
    const CMapTiled* block = tiles.tiles().at(402);
    EXPECT_EQ(block->column(), 3);
    EXPECT_EQ(block->row(), 1);
    EXPECT_EQ(block->position(), engine::Vec2(768, 256));
    EXPECT_EQ(block->path(), "tmap_ran/302.png");
    EXPECT_EQ(block->parent(), map);
    EXPECT_EQ(block->zOrder(), -2);
    EXPECT_TRUE(block->loaded());

    // Inside one block nothing is rebuilt; up to x = 512 the window still starts at column 0.
    map->tiledManager()->upDateTiled({100, 100});
    map->tiledManager()->upDateTiled({512, 200});
    EXPECT_EQ(keys(tiles).count(101), 1u);
    EXPECT_EQ(tiles.tiles().size(), 48u);

    // Just past 512 the camera's block is column 3: column 0 leaves, column 8 comes, column 3 keeps its sprite.
    engine::Ref<CMapTiled> column0 = tiles.tiles().at(101);
    map->tiledManager()->upDateTiled({513, 200});
    EXPECT_EQ(tiles.tiles().size(), 48u);
    EXPECT_EQ(keys(tiles).count(101), 0u);
    EXPECT_EQ(column0->parent(), nullptr);
    EXPECT_EQ(tiles.tiles().at(402).get(), block);
    ASSERT_EQ(keys(tiles).count(901), 1u);
    const CMapTiled* streamed = tiles.tiles().at(901);
    EXPECT_EQ(streamed->parent(), map);
    EXPECT_FALSE(streamed->loaded());  // its picture comes from the loader thread
    settle(tiles);
    EXPECT_TRUE(streamed->loaded());
    EXPECT_EQ(streamed->position(), engine::Vec2(2048, 0));

    // Rows below the camera's leave too: rows from two below it to the top stay.
    map->tiledManager()->upDateTiled({513, 1000});
    for (int key : keys(tiles)) EXPECT_GE(key % 100 - 1, 2) << key;
    EXPECT_EQ(keys(tiles).count(406), 1u);  // the top row
    // Far past the map the window keeps to its last column.
    map->tiledManager()->upDateTiled({1e5f, 1e5f});
    EXPECT_EQ(keys(tiles), (std::set<int>{1206}));
}

TEST_F(TiledManagerTest, TheWindowsBlocksDrawFromOnePageInOneCallEachShowingItsOwnPicture) {
    GameMap* map = blockMap(10, 2, 1 << 20, 256);
    map->startGround({100, 100});
    CTiledManager& tiles = *map->tiledManager();
    // The blocks as the map lays them out, an eighth of their size: one call, and each block's colour at its centre.
    const auto drawn = [&] {
        engine::Node root;
        root.setScale(0.125f);
        for (const auto& [key, tile] : tiles.tiles()) {
            if (!tile->loaded()) continue;
            engine::Sprite* sprite = engine::Sprite::createWithFrame(tile->spriteFrame());
            sprite->setAnchorPoint({});
            sprite->setPosition(tile->position());
            root.addChild(sprite);
        }
        beginFrame();
        root.visitAsRoot(*renderer);
        const engine::Image frame = endFrame();
        EXPECT_EQ(renderer->stats().drawCalls, 1);
        for (const auto& [key, tile] : tiles.tiles()) {
            const engine::Color color = blockColor(tile->column(), tile->row());
            const std::uint32_t expected = std::uint32_t{color.r} << 24 | color.g << 16 | color.b << 8 | 255u;
            EXPECT_EQ(pixelAt(frame, 32 * tile->column() + 16, 32 * tile->row() + 16), expected) << key;
        }
    };
    ASSERT_EQ(tiles.tiles().size(), 16u);
    ASSERT_TRUE(tiles.page());
    for (const auto& [key, tile] : tiles.tiles()) EXPECT_EQ(tile->texture(), tiles.page()) << key;
    // Eight columns of two rows: the page holds the window and no more.
    EXPECT_EQ(tiles.page()->pixelWidth(), 2048);
    EXPECT_EQ(tiles.page()->pixelHeight(), 512);
    drawn();
    // Column 8 streams in where column 0 was, and the others keep showing theirs.
    tiles.upDateTiled({513, 200});
    settle(tiles);
    ASSERT_EQ(keys(tiles).count(901), 1u);
    EXPECT_EQ(tiles.tiles().at(901)->texture(), tiles.page());
    drawn();
}

TEST_F(TiledManagerTest, SkipsBlocksOutsideTheMapAndItsList) {
    // Three columns: the whole width at once.
    GameMap* map = blockMap(3, 2);
    map->startGround({700, 10});
    EXPECT_EQ(keys(*map->tiledManager()), (std::set<int>{101, 102, 201, 202, 301, 302}));

    // A list that stops short leaves its last blocks without a picture: no block is made for them.
    map = blockMap(4, 2, 6);
    map->startGround({0, 0});
    EXPECT_EQ(keys(*map->tiledManager()), (std::set<int>{101, 102, 201, 202, 302, 402}));

    // Wider than the block table holds (25 columns): the columns past it are skipped.
    map = blockMap(27, 1);
    map->startGround({25 * 256, 0});
    map->tiledManager()->upDateTiled({24 * 256, 0});
    for (int key : keys(*map->tiledManager())) EXPECT_LE(key / 100, 25) << key;
    EXPECT_FALSE(keys(*map->tiledManager()).empty());

    // A map with no size has no blocks, wherever the camera goes.
    T_MAP empty;
    map->loadMapData(empty, [](const std::string&) { return std::string(); });
    map->startGround({0, 0});
    map->tiledManager()->upDateTiled({-300, 900});
    EXPECT_TRUE(map->tiledManager()->tiles().empty());
}

TEST_F(TiledManagerTest, TheCameraFollowsTheOwnTeamAndKeepsToTheMap) {
    GameMap* map = blockMap(12, 6);  // 3072 x 1536 pixels
    map->startGround({100, 100});
    FightManager& fight = FightManager::getInstance();
    BaseSprite& own = fight.addTeam(7, kPlayerTeam, 0, {1500, 800});
    fight.addMember(own, 71, 0, {});
    // Half the width and 40 % of the height of the view from the team, but never past the map's edges.
    for (const auto& [anchor, camera] : std::vector<std::pair<engine::Vec2, engine::Vec2>>{
             {{1500, 800}, {860, 512}}, {{50, 50}, {0, 0}}, {{3000, 1500}, {1792, 816}}}) {
        own.position = anchor;
        map->walkPlayerSprite(1.0f / 30);
        EXPECT_EQ(GameCamera::getInstance().getCameraPoint(), camera) << anchor.x;
    }
    // The ground went along: the blocks from two columns left of the view's to the map's right edge.
    std::set<int> columns;
    for (const auto& [key, tile] : map->tiledManager()->tiles()) columns.insert(tile->column());
    EXPECT_EQ(*columns.begin(), 5);
    EXPECT_EQ(*columns.rbegin(), 11);
    fight.reinitAI();
}

TEST_F(TiledManagerTest, TheCoverOverlayStaysOnTheOwnTeam) {
    std::filesystem::create_directories(folder.path() / "images");
    engine::savePng(engine::Image{4, 4, std::vector<std::uint8_t>(64, 90)},
                    folder.path() / "images/ornament_covoer.png");
    GameMap* map = blockMap(4, 3);
    FightManager& fight = FightManager::getInstance();
    BaseSprite& own = fight.addTeam(7, kPlayerTeam, 0, {300, 200});
    fight.addMember(own, 71, 0, {});
    map->initOrnamentCovoer(true);
    const engine::Ref<engine::Node> cover(map->coverOverlay());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->parent(), map);
    EXPECT_EQ(cover->zOrder(), 999);
    EXPECT_EQ(cover->scale(), 20.0f);
    EXPECT_EQ(cover->position(), engine::Vec2(300, 200));
    own.position = {500, 260};
    map->walkPlayerSprite(1.0f / 30);
    EXPECT_EQ(cover->position(), engine::Vec2(500, 260));
    map->initOrnamentCovoer(false);
    EXPECT_EQ(map->coverOverlay(), nullptr);
    EXPECT_EQ(cover->parent(), nullptr);
    fight.reinitAI();
}

TEST(TiledManager, BlockIndexAndKey) {
    int column = 0, row = 0;
    for (const auto& [point, c, r] : std::vector<std::tuple<engine::Vec2, int, int>>{
             {{0, 0}, 0, 0}, {{1, 1}, 1, 1}, {{256, 512}, 1, 2}, {{257, 0}, 2, 0}, {{-10, -300}, 0, -1}}) {
        CTiledManager::blockIndexOf(point, column, row);
        EXPECT_EQ(column, c) << point.x;
        EXPECT_EQ(row, r) << point.y;
    }
    EXPECT_EQ(CTiledManager::blockKey(3, 1), 402);
    EXPECT_EQ(CTiledManager::blockKey(0, 0), 101);
}

}  // namespace
}  // namespace world
