// What a frame of sprites costs: drawn in one raw GL call (the floor), through the scene graph, and the scene graph's
// own work on many moving sprites with nothing rasterised.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "bench/floor_frame.h"
#include "engine/actions/action_manager.h"
#include "engine/actions/actions.h"
#include "engine/render/gl.h"
#include "engine/render/program.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace {

using namespace engine;

// The three benchmarks draw through one Stage, made on first use and kept for the process, so that
// they share its surface, its renderer and the floor's disc texture. Without a surface the floor
// and the renderer stay null, so each benchmark checks the surface before it touches either.
// DrawFloor and DrawScene put the same two backgrounds and 600 discs in the same places, one as a
// prepared batch and the other node by node, so that their times can be set side by side.
struct Stage {
    Surface* surface = benchSurface();
    const FloorFrame* floor = floorFrame();
    std::unique_ptr<Renderer> renderer;

    Stage() {
        if (surface) renderer = std::make_unique<Renderer>();
    }

    void begin() { renderer->beginFrame(surface->drawableSize(), surface->viewport(), kLogicalSize); }
};

Stage& stage() {
    static Stage instance;
    return instance;
}

void DrawFloor(benchmark::State& state) {
    Stage& s = stage();
    if (!s.surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    for (auto _ : state) s.floor->draw(*s.surface, *s.renderer);
    state.counters["draw_calls"] = s.renderer->stats().drawCalls;
}
BENCHMARK(DrawFloor)->Name("draw/floor")->Unit(benchmark::kMillisecond);

Ref<Scene> spriteScene(int count, bool moving) {
    Ref<Scene> scene = makeRef<Scene>();
    for (int i = 0; i < 2; ++i) {
        Sprite* back = Sprite::createWithTexture(stage().floor->texture());
        back->setAnchorPoint(Vec2());
        // Stretched from the disc's 64 units to the whole logical screen, as the floor's two
        // background quads are.
        back->setScale(kLogicalSize.width / kSpriteSize, kLogicalSize.height / kSpriteSize);
        scene->addChild(back);
    }
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(stage().floor->texture());
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(placeOf(i, 0));
        // Out and back in two seconds: the two moves cancel, so a sprite does not wander off
        // however long the run.
        if (moving) sprite->runAction(forever(sequence({moveBy(1, Vec2(40, 10)), moveBy(1, Vec2(-40, -10))})));
        scene->addChild(sprite);
    }
    // No director runs this scene, so it is entered by hand, and the caller must exit it after its
    // loop.
    scene->onEnter();
    drainPool();
    return scene;
}

void DrawScene(benchmark::State& state) {
    Stage& s = stage();
    if (!s.surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    Ref<Scene> scene = spriteScene(kSprites, false);
    for (auto _ : state) {
        s.begin();
        scene->visitAsRoot(*s.renderer);
        s.renderer->endFrame();
        // Waits for GL to finish, so that the time holds the drawing itself and not just the
        // queuing of it.
        glFinish();
    }
    state.counters["draw_calls"] = s.renderer->stats().drawCalls;
    scene->onExit();
}
BENCHMARK(DrawScene)->Name("draw/scene")->Unit(benchmark::kMillisecond);

// Updates the actions of N moving sprites and hands them to GL, clipped to nothing so that no pixel is drawn.
void MovingNodes(benchmark::State& state) {
    Stage& s = stage();
    if (!s.surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    Ref<Scene> scene = spriteScene(static_cast<int>(state.range(0)), true);
    for (auto _ : state) {
        ActionManager::instance().update(1.f / 30);
        s.begin();
        s.renderer->pushScissor(Rect(0, 0, 0, 0));
        scene->visitAsRoot(*s.renderer);
        s.renderer->popScissor();
        s.renderer->endFrame();
        glFinish();
    }
    scene->onExit();
    // The moves repeat forever in an action manager that outlives this run; left there, they would
    // add to the next run's updates.
    scene->cleanup();
}
BENCHMARK(MovingNodes)->Name("nodes")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
