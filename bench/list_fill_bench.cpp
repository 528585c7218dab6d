// What opening a screen with a long list costs the frame that opens it: the fastest clears' ranking answered with 10
// and 100 rows, opened and run one frame, from the built content pack; its drawing and closing are not timed. A frame
// has 16 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/instance_records.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/instances_feature.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "game/ui/widgets/widget_classes.h"

namespace {

using namespace engine;

// Each timed pass raises the event that carries the ranking, checks that the screen opened and
// steps the director once, so that the building of the rows is what the clock sees. The rest of
// the pass runs with the clock paused: the scene is drawn, for the draw call count, and the
// ranking hidden, so that the next pass opens it again.
void FillRanking(benchmark::State& state) {
    Surface* surface = benchSurface();
    if (!surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    auto renderer = std::make_unique<Renderer>();
    // Declared ahead of the scene and the ranking, so that it is destroyed after them, on the
    // early returns too.
    const PackStage pack("ranking");

    CCBLoader::addFeature(registerWidgetClasses);
    // Needed on each run, since the end of PackStage clears the controllers, and the lookup of
    // UIInstanceLogic below relies on it.
    registerInstanceFeature();
    Ref<Scene> scene = makeRef<Scene>();
    Director& director = Director::instance();
    director.runWithScene(scene);
    director.step(1.f / 30);
    UIManager::getInstance();
    auto* logic = UIManager::getInstance()->logic<UIInstanceLogic>();
    if (!logic) return state.SkipWithError("no instance controller");

    Ref<InstanceSpeedData> ranking = makeRef<InstanceSpeedData>();
    ranking->setTime(95);
    // The numbers rise with the row: of 100 rows the first holds 1 and 60, the last 100 and 159.
    for (int i = 0; i < state.range(0); ++i) ranking->entries.push_back({i + 1, "Aldric", 60 + i, 0});
    int drawCalls = 0;
    for (auto _ : state) {
        Events::raise(Events::InstanceSpeedRankingReceived{.ranking = ranking.get()});
        if (!logic->speedRanking()) return state.SkipWithError("the ranking did not open: is the pack built?");
        director.step(1.f / 30);
        state.PauseTiming();
        renderer->beginFrame(surface->drawableSize(), surface->viewport(), kLogicalSize);
        scene->visitAsRoot(*renderer);
        renderer->endFrame();
        // Finished inside the pause, so that no pending GL work runs on into the next timed
        // opening.
        glFinish();
        drawCalls = renderer->stats().drawCalls;
        logic->hideUIInstanceRanking();
        // Stepped before the clock resumes, so that whatever the hiding leaves to the next frame
        // is not charged to the next opening.
        director.step(1.f / 30);
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = drawCalls;
    logic->deleteUI();
}
BENCHMARK(FillRanking)->Name("open/ranking")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
