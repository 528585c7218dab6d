// What the world costs: a corner-to-corner route among obstacles, a combat step of many teams with nothing
// rasterised, and a whole drawn frame of a ten-hero fight on a map of the pack.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <filesystem>

#include <fmt/format.h>
#include <unistd.h>

#include "bench/bench_support.h"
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

// A field of pairs in combat at every step: the two teams of a pair stand face to face, in columns of ten pairs,
// and nobody falls while the clock runs. The monsters wait to be struck, so that each takes on the team of its own
// pair, which strikes first: left to look for a fight, they walk off after teams of other pairs, the more of them
// the larger the field, and the two sizes would not fight alike (three in ten of 600 teams against three in four
// of 60).
struct PairedField {
    FightManager fight;

    explicit PairedField(int teams) {
        setUpSkirmish(fight, {teams / 2, 5, 60}, 42);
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
            if (auto* monster = dynamic_cast<GeneralMonster*>(all[n])) monster->setMonsterType(0);
        }
        // Three seconds for the pairs to close and cast, and for the caches to warm.
        for (int i = 0; i < 90; ++i) step();
    }
    void step() { fight.updateAI(1.0f / 30); }
    void count(benchmark::State& state, const std::string& prefix = {}) {
        int living = 0, fighting = 0;
        for (const auto& team : fight.teams()) {
            living += team->alive();
            fighting += team->alive() && team->leader()->state != kWalking;
        }
        state.counters[prefix + "living"] = living;
        state.counters[prefix + "fighting"] = fighting;
        state.counters[prefix + "casts"] = fight.castCount();
    }
};

void Fight(benchmark::State& state) {
    // The pack's database, so that the skills' effects come from their tables as in the game.
    const PackStage pack("fight");
    PairedField field(static_cast<int>(state.range(0)));
    for (auto _ : state) field.step();
    field.count(state);
}
// Ten seconds of fight each, so that both sizes step the same stretch of it.
BENCHMARK(Fight)->Name("fight")->Arg(60)->Arg(600)->Iterations(300)->Unit(benchmark::kMillisecond);

// What ten times the teams costs, both fields stepped in one process, so that whatever slows the machine meanwhile
// slows both alike. They take turns a block of steps at a time, and the first step of each block, which finds the
// caches full of the other field, is not counted: both sizes are measured warm. The time is the large field's steps
// in processor time, and `ratio` the large field's time over the small one's.
void FightRatio(benchmark::State& state) {
    constexpr int kBlock = 10;
    const PackStage pack("fight");
    PairedField small(60), large(600);
    double smallSeconds = 0, largeSeconds = 0;
    // In the processor time of this thread, which other processes do not stretch.
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const auto block = [&now](PairedField& field) {
        field.step();
        const double began = now();
        for (int i = 1; i < kBlock; ++i) field.step();
        return (now() - began) / (kBlock - 1);
    };
    for (auto _ : state) {
        smallSeconds += block(small);
        const double took = block(large);
        largeSeconds += took;
        state.SetIterationTime(took);
    }
    state.counters["small_ms"] = smallSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    large.count(state);
    small.count(state, "small_");
}
BENCHMARK(FightRatio)->Name("fight/ratio")->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void DrawBattle(benchmark::State& state) {
    engine::Surface* surface = benchSurface();
    if (!surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    // The pack's database, so that skills throw their projectiles and show their hits.
    const PackStage pack("world");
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
    director.setSurface(surface);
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
    // The scene's figures show this fight: they go before it does.
    director.end();
    fight.reinitAI();
}
BENCHMARK(DrawBattle)->Name("draw/battle")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
