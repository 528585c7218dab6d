// What the world's logic costs: a corner-to-corner route among obstacles, and a combat step of many teams with
// nothing rasterised.
#include <benchmark/benchmark.h>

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
    // In combat from the first step: the two sides stand face to face.
    setUpSkirmish(fight, {teams / 2, 5, 60}, 42);
    for (int i = 0; i < 150; ++i) fight.updateAI(1.0f / 30);
    for (auto _ : state) fight.updateAI(1.0f / 30);
    state.counters["living"] = static_cast<double>(fight.teams().size());
}
BENCHMARK(Fight)->Name("fight")->Arg(60)->Arg(600)->Unit(benchmark::kMillisecond);

}  // namespace
