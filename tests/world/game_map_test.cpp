#include "game/world/map/game_map.h"

#include <gtest/gtest.h>

#include "game/core/utils/random.h"
#include "game/data/tables/rows_world.h"
#include "game/world/figures/general_monster.h"

namespace world {
namespace {

// A 16 x 16 block walk file whose cell (0, 0) from the top carries the block id as its byte.
std::string blockFile(int value) {
    return "<map><info><grid grid_h='16' grid_v='16'/></info><cells><tile x='0' y='0' s='" +
           std::to_string(value % 10) + "' m='" + std::to_string(value / 10) + "'/></cells></map>";
}

// The map of one 16 x 16 block whose walk file sets cell (0, 15) to `value`.
GameMap* oneBlockMap(int value) {
    T_MAP row;
    row.mapId = 1;
    row.width = 16;
    row.height = 16;
    GameMap* map = GameMap::getInstance();
    map->loadMapData(row, [value](const std::string&) { return blockFile(value); });
    return map;
}

TEST(GameMap, AssemblesBlockMapsAndNamesTheirPictures) {
    T_MAP row;
    row.mapId = 430003;
    row.width = 48;   // 3 block columns
    row.height = 32;  // 2 block rows
    row.mapType = 1;
    row.blocks = "1001,1002,1003,1004,1005,1006";
    std::vector<std::string> read;
    GameMap* map = GameMap::getInstance();
    map->loadMapData(row, [&](const std::string& name) {
        read.push_back(name);
        return blockFile(static_cast<int>(read.size()) * 10);
    });
    // The list runs row by row from the top: block (0, 0) is entry 3, block (0, 1) entry 0.
    EXPECT_EQ(map->blockId(0, 0), 1004);
    EXPECT_EQ(map->blockId(0, 1), 1001);
    EXPECT_EQ(map->blockId(2, 0), 1006);
    EXPECT_EQ(map->getMapPath(0, 1), "tmap_ran/1001.png");
    EXPECT_EQ(read.front(), "xml_ran/1004.xml");
    EXPECT_EQ(read.size(), 6u);
    EXPECT_EQ(map->grid().at(0, 15), 10);  // the top row of the bottom-left block
    EXPECT_EQ(map->grid().at(1, 15), 1);   // unset: blocked

    row.mapType = 0;
    row.mapId = 410001;
    map->loadMapData(row, [](const std::string&) { return std::string(); });
    EXPECT_EQ(map->getMapPath(2, 1), "tmap/410001/layer_01_02.jpg");
    EXPECT_EQ(map->isNoWalk({8, 8}), 3);  // a missing walk file leaves every cell blocked
}

// A monster team wanders within its patrol radius of the cell it was born on, where it stands on the map that was
// loaded last: the record's cell counts its row from the top, the map's pixels from the bottom.
TEST(GameMap, AMonsterTeamWandersWithinTheLoadedMap) {
    T_MAP row;
    row.mapId = 2;
    row.width = 100;
    row.height = 60;
    row.mapType = 9;  // no walk files
    GameMap::getInstance()->loadMapData(row, [](const std::string&) { return std::string(); });
    struct Case {
        engine::Vec2 birth;
        engine::Rect area;
    };
    const Case cases[] = {{{50, 10}, {720, 704, 160, 160}}, {{120, 80}, {1600, 0, 160, 160}}};
    for (const Case& c : cases) {
        T_SCENE_MONSTER placed;
        Ref<MonsterData> record = MonsterData::createMonsterData(placed);
        record->setSceneX(static_cast<int>(c.birth.x));
        record->setSceneY(static_cast<int>(c.birth.y));
        record->setPatrol(5);
        GeneralMonster monster;
        monster.initGeneralMonster(record.get());
        EXPECT_EQ(monster.WalkingArea(), c.area) << c.birth.x;
        if (c.birth.x < 100) {
            EXPECT_TRUE(c.area.contains(GameMap::getInstance()->getNetForMapPoint(c.birth)));
        }
    }
}

TEST(GameMap, TeleportsAndHostCopies) {
    GameMap* map = oneBlockMap(0);
    map->setTeleports("1,2", {0, 0});
    EXPECT_FALSE(map->hasTeleport());
    map->setTeleports("13,4", {5, -5});
    ASSERT_TRUE(map->hasTeleport());
    EXPECT_EQ(map->teleportPoint().x, 16 * 13.5f + 5);
    EXPECT_EQ(map->teleportPoint().y, 16 * (16 - 4 - 0.5f) - 5);
    // A host's copy is the grid at copy time; changing it leaves the map's own grid alone.
    map->getWalkData(7).set(0, 15, 1);
    EXPECT_EQ(map->grid().at(0, 15), 0);
    GameMap::purgeSharedGameMap();
}

TEST(GameMap, HostCopiesShareTheGridUntilOneIsWritten) {
    GameMap* map = oneBlockMap(0);
    // A camp war's field: every team's copy reads the one grid.
    for (int host = 1; host <= 600; ++host) {
        EXPECT_TRUE(map->getWalkData(host).sharesCells(map->grid())) << host;
    }
    map->getWalkData(7).set(3, 4, 2);
    map->getWalkData(7).set(3, 5, 2);
    EXPECT_FALSE(map->getWalkData(7).sharesCells(map->grid()));
    EXPECT_EQ(map->getWalkData(7).at(3, 4), 2);
    EXPECT_EQ(map->getWalkData(7).at(3, 5), 2);
    EXPECT_EQ(map->getWalkData(7).at(0, 15), 0);  // the rest of the grid came along
    for (const int host : {1, 6, 8, 600}) {
        EXPECT_EQ(map->getWalkData(host).at(3, 4), kBlockedDigit) << host;
        EXPECT_TRUE(map->getWalkData(host).sharesCells(map->grid())) << host;
    }
    EXPECT_EQ(map->grid().at(3, 4), kBlockedDigit);
    // A new map drops the copies; the next ones read it.
    oneBlockMap(2);
    EXPECT_EQ(map->getWalkData(7).at(0, 15), 2);
    EXPECT_EQ(map->getWalkData(7).at(3, 4), kBlockedDigit);
    GameMap::purgeSharedGameMap();
}

TEST(WalkGrid, ACopyKeepsTheGridAsItWasWhenCopied) {
    WalkGrid grid(3, 2);
    grid.set(0, 0, 0);
    const WalkGrid copy = grid;
    WalkGrid written = grid;
    written.set(1, 1, 12);
    // The grid copied from changes after the copies were made.
    grid.set(0, 0, 2);
    grid.set(2, 1, 0);
    grid.reset(3, 2);
    EXPECT_EQ(copy.at(0, 0), 0);
    EXPECT_EQ(copy.at(2, 1), kBlockedDigit);
    EXPECT_EQ(copy.at(1, 1), kBlockedDigit);
    EXPECT_EQ(written.at(0, 0), 0);
    EXPECT_EQ(written.at(1, 1), 12);
    EXPECT_EQ(grid.at(0, 0), kBlockedDigit);
    EXPECT_FALSE(copy.sharesCells(written));
    EXPECT_FALSE(copy.sharesCells(grid));
    // A write of the value already there leaves the cells shared.
    WalkGrid same = copy;
    same.set(0, 0, 0);
    EXPECT_TRUE(same.sharesCells(copy));
    // Grids of no cells share nothing.
    EXPECT_FALSE(WalkGrid().sharesCells(WalkGrid()));
}

TEST(GameMap, FolkShowWithinHalfAScreenOfTheOwnTeam) {
    GameMap* map = GameMap::getInstance();
    engine::Ref<engine::Node> npc = engine::makeRef<engine::Node>();
    map->addNPC(3, npc.get());
    EXPECT_EQ(map->getNPCWithID(3), npc.get());
    EXPECT_EQ(map->getNPCWithID(4), nullptr);
    const engine::Vec2 own(1000, 500);
    struct Case {
        engine::Vec2 at;
        bool shown;
    };
    for (const Case& c : {Case{{1640, 500}, true}, Case{{1641, 500}, false}, Case{{360, 500}, true},
                          Case{{359, 500}, false}, Case{{1000, 860}, true}, Case{{1000, 861}, false}}) {
        npc->setPosition(c.at);
        map->setRender(npc.get(), own);
        EXPECT_EQ(npc->isVisible(), c.shown) << c.at.x << "," << c.at.y;
    }
    map->resetMap();
    EXPECT_EQ(map->getNPCWithID(3), nullptr);
    EXPECT_EQ(npc->parent(), nullptr);
    GameMap::purgeSharedGameMap();
}

TEST(GameMap, ShakesDueInOneFrameRunAsOne) {
    GameMap* map = GameMap::getInstance();
    map->addVibration(0.1f);
    map->addVibration(0.1f);
    map->addVibration(0.5f);
    map->updateVibration(0.2f);
    EXPECT_EQ(map->pendingVibrations(), 1u);
    EXPECT_EQ(map->runningActionCount(), 1);  // one shake for the two due
    map->updateVibration(0.4f);
    EXPECT_EQ(map->pendingVibrations(), 0u);
    GameMap::purgeSharedGameMap();
}

}  // namespace
}  // namespace world
