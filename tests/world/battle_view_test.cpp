#include "game/world/figures/battle_view.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/files.h"
#include "engine/scene/director.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/world/combat/skirmish.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/particle_manager.h"
#include "game/world/map/game_map.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

namespace world {
namespace {

// With the pack's database, so that skills throw their projectiles and show their hit animations.
class BattleViewTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        DBManager::purgeSharedDBManager();
        DatabasePlace place;
        place.saveFolder = save.path();
        place.readVersion = [this] { return version; };
        place.writeVersion = [this](const std::string& v) { version = v; };
        DBManager::setPlace(place);
    }
    void TearDown() override {
        CBoneAnimatManager::getInstance().reSet();
        ParticleManager::getInstance().initParticleCache();
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(DatabasePlace{});
        GlTest::TearDown();
    }
    TempFolder save;
    std::string version;
};

// Draws the middle of a seeded fight of two full teams in the open field of the farm. The picture goes to
// BRENMOOR_SHOTS when that names a folder, so that a person can look at it.
TEST_F(BattleViewTest, DrawsTheMiddleOfAFight) {
    // The pack is built by the content target; without it there is nothing to draw.
    if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    ASSERT_NE(DBManager::getInstance(), nullptr);
    // The farm, its walk grid from the pack, and the two teams in the field about cell (112, 45).
    T_MAP road;
    road.mapId = 410002;
    road.width = 160;
    road.height = 96;
    GameMap* map = GameMap::getInstance();
    map->loadMapData(road, [](const std::string& name) { return engine::Files::read(name).value_or(""); });
    ASSERT_TRUE(map->checkPoint(map->getNetForMapPoint({112, 45})));
    FightManager fight;
    fight.setWalkGrid(&map->grid());
    setUpSkirmish(fight, {1, 5, 160, map->getNetForMapPoint({112, 45})}, 20261228);
    engine::Director& director = engine::Director::instance();
    director.setSurface(surface.get());
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    ASSERT_TRUE(view->init(&fight, 410002, {160, 96},
                           {{{10001, 10002, 10003, 10004, 10005}, {20001, 20002, 20003, 20004, 20005}}}));
    scene->addChild(view.get());
    director.runWithScene(scene);
    const char* folder = std::getenv("BRENMOOR_SHOTS");
    std::vector<engine::Image> shots;
    std::size_t mostInFlight = 0;
    for (int frame = 1; frame <= 30 * 8 && !fight.fightOver(); ++frame) {
        fight.updateAI(1.0f / 30);
        view->refresh(1.0f / 30);
        director.step(1.0f / 30);
        mostInFlight = std::max(mostInFlight, fight.flySkills().flying().size());
        if (frame % 60 == 0 || (folder && frame % 15 == 0 && !fight.flySkills().flying().empty())) {
            shots.push_back(director.screenshot());
            if (folder)
                engine::savePng(shots.back(), std::filesystem::path(folder) / fmt::format("battle_{:03d}.png", frame));
        }
    }
    ASSERT_GE(shots.size(), 3u);
    // Projectiles flew, and hits showed their animations.
    EXPECT_GT(mostInFlight, 0u);
    EXPECT_GT(CBoneAnimatManager::getInstance().poolSize(70001), 0u);
    // The ground is drawn (not the clear colour) and figures stand on it: the picture has many colours.
    const engine::Image& shot = shots[2];
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height; y += 7) {
        for (int x = 0; x < shot.width; x += 7) colours.insert(pixelAt(shot, x, y));
    }
    EXPECT_GT(colours.size(), 200u);
    director.end();
    GameMap::purgeSharedGameMap();
}

}  // namespace
}  // namespace world
