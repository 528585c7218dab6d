// What the world costs: a corner-to-corner route among obstacles, a combat step of many teams with nothing
// rasterised, and a whole drawn frame of a ten-hero fight on a map of the pack.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/files.h"
#include "engine/render/gl.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/world/figures/battle_view.h"
#include "game/world/map/game_map.h"

#include "game/world/combat/skirmish.h"
#include "game/world/map/path_finder.h"

namespace {

using namespace world;

// Walls with gaps at alternating ends, so that the route snakes across the whole map.
WalkGrid mazeOf(int size) {
    WalkGrid grid(size, size);
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) grid.set(x, y, 0);
    }
    for (int wall = 8; wall < size - 1; wall += 8) {
        const bool gapHigh = (wall / 8) % 2 == 0;
        for (int y = 0; y < size; ++y) {
            const bool gap = gapHigh ? y >= size - 3 : y < 3;
            if (!gap) grid.set(wall, y, 1);
        }
    }
    return grid;
}

void Path(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const WalkGrid grid = mazeOf(size);
    PathFinder finder;
    finder.resize(size, size);
    RouteSet route;
    const int far = size * 16 - 8;
    for (auto _ : state) {
        route.removeAllPath();
        const int status = finder.findAIPath(grid, route, 8, 8, far, far);
        if (status != kPathFound) return state.SkipWithError("no route");
        benchmark::DoNotOptimize(route.length);
    }
}
BENCHMARK(Path)->Name("path")->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

void Fight(benchmark::State& state) {
    const int teams = static_cast<int>(state.range(0));
    FightManager fight;
    setUpSkirmish(fight, {teams / 2, 5, 60}, 42);
    // In combat at every step: pairs stand face to face, and nobody falls while the clock runs.
    const auto& all = fight.teams();
    for (std::size_t n = 0; n < all.size(); ++n) {
        const int pair = static_cast<int>(n % (all.size() / 2));
        const float side = static_cast<float>(all[n]->side);
        fight.placeTeam(*all[n],
                        {static_cast<float>(200 * (pair / 10)) + 70 * side, static_cast<float>(160 * (pair % 10))});
        for (BaseSprite* member : all[n]->members()) {
            member->setTotalHp(1 << 30);
            member->setHp(1 << 30);
        }
    }
    for (int i = 0; i < 90; ++i) fight.updateAI(1.0f / 30);
    for (auto _ : state) fight.updateAI(1.0f / 30);
    int living = 0, fighting = 0;
    for (const auto& team : fight.teams()) {
        living += team->alive();
        fighting += team->alive() && team->leader()->state != kWalking;
    }
    state.counters["living"] = living;
    state.counters["fighting"] = fighting;
    state.counters["casts"] = fight.castCount();
}
// Ten seconds of fight each, so that both sizes step the same stretch of it.
BENCHMARK(Fight)->Name("fight")->Arg(60)->Arg(600)->Iterations(300)->Unit(benchmark::kMillisecond);

void DrawBattle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static std::unique_ptr<engine::Surface> surface =
        engine::Surface::open({.title = "bench", .resizable = false, .hidden = true});
    if (!surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    const auto content = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "content";
    engine::Files::setSearchPaths({content / "high", content});
    // The pack's database, so that skills throw their projectiles and show their hits.
    const auto save = std::filesystem::temp_directory_path() / fmt::format("brenmoor-bench-{}", getpid());
    DatabasePlace place;
    place.saveFolder = save;
    std::string version;
    place.readVersion = [&] { return version; };
    place.writeVersion = [&](const std::string& v) { version = v; };
    DBManager::setPlace(place);
    T_MAP road;
    road.mapId = 430004;
    road.width = 128;
    road.height = 80;
    GameMap* map = GameMap::getInstance();
    map->loadMapData(road, [](const std::string& name) { return engine::Files::read(name).value_or(""); });
    FightManager fight;
    fight.setWalkGrid(&map->grid());
    setUpSkirmish(fight, {1, 5, 160, map->getNetForMapPoint({8, 34}) + engine::Vec2(40, 0)}, 20261228);
    // Long enough a fight that every measured frame is of its middle.
    for (const auto& team : fight.teams()) {
        for (BaseSprite* member : team->members()) {
            member->setTotalHp(member->getTotalHp() * 100);
            member->setHp(member->getTotalHp());
        }
    }
    engine::Director& director = engine::Director::instance();
    director.setSurface(surface.get());
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<BattleView> view = engine::makeRef<BattleView>();
    view->init(&fight, 430004, {128, 80}, {{{10001, 10002, 10003, 10004, 10005}, {20001, 20002, 20003, 20004, 20005}}});
    scene->addChild(view.get());
    director.runWithScene(scene);
    const auto frame = [&] {
        fight.updateAI(1.0f / 30);
        view->refresh(1.0f / 30);
        director.step(1.0f / 30);
        glFinish();
    };
    for (int i = 0; i < 150; ++i) frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = director.stats().drawCalls;
    state.counters["in_flight"] = static_cast<double>(fight.flySkills().flying().size());
    director.end();
    fight.reinitAI();
    GameMap::purgeSharedGameMap();
    DBManager::purgeSharedDBManager();
    DBManager::setPlace(DatabasePlace{});
    std::filesystem::remove_all(save);
}
BENCHMARK(DrawBattle)->Name("draw/battle")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
