// What a frame of sprites costs: drawn in one raw GL call (the floor), through the scene graph, and the scene graph's
// own work on many moving sprites with nothing rasterised.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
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

constexpr int kSprites = 600;
constexpr float kSpriteSize = 64;

struct Stage {
    Surface* surface = benchSurface();
    std::unique_ptr<Renderer> renderer;
    Ref<Texture> texture;

    Stage() {
        if (!surface) return;
        renderer = std::make_unique<Renderer>();
        // A soft disc, translucent at its rim, so that blending does real work.
        Image image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float d = Vec2(x - 31.5f, y - 31.5f).length() / 32;
                const auto a = static_cast<std::uint8_t>(255 * std::clamp(1.2f - d, 0.f, 1.f));
                std::uint8_t* p = &image.pixels[(y * 64 + x) * 4];
                p[0] = static_cast<std::uint8_t>(a * x / 64), p[1] = static_cast<std::uint8_t>(a * y / 64), p[2] = a;
                p[3] = a;
            }
        }
        texture = Texture::fromImage(image, "bench");
    }

    void begin() { renderer->beginFrame(surface->drawableSize(), surface->viewport(), kLogicalSize); }
};

Stage& stage() {
    static Stage instance;
    return instance;
}

// Where sprite i sits in frame `frame`: spread over the screen, drifting.
Vec2 placeOf(int i, int frame) {
    const float x = static_cast<float>((i * 97 + frame * 3) % 1280);
    const float y = static_cast<float>((i * 61 + frame * 2) % 720);
    return {x, y};
}

void DrawFloor(benchmark::State& state) {
    Stage& s = stage();
    if (!s.surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    auto quad = [&](Rect r) {
        const auto base = static_cast<std::uint16_t>(vertices.size());
        vertices.push_back({r.origin, 0, 1});
        vertices.push_back({Vec2(r.maxX(), r.minY()), 1, 1});
        vertices.push_back({Vec2(r.minX(), r.maxY()), 0, 0});
        vertices.push_back({Vec2(r.maxX(), r.maxY()), 1, 0});
        for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
    };
    quad(Rect(Vec2(), kLogicalSize));
    quad(Rect(Vec2(), kLogicalSize));
    for (int i = 0; i < kSprites; ++i) quad(Rect(placeOf(i, 0), Size(kSpriteSize, kSpriteSize)));

    for (auto _ : state) {
        s.begin();
        // The renderer takes the whole frame as one batch and issues one glDrawElements.
        s.renderer->drawTriangles({s.texture, nullptr, kBlendNormal}, vertices, indices);
        s.renderer->endFrame();
        glFinish();
    }
    state.counters["draw_calls"] = s.renderer->stats().drawCalls;
}
BENCHMARK(DrawFloor)->Name("draw/floor")->Unit(benchmark::kMillisecond);

Ref<Scene> spriteScene(int count, bool moving) {
    Ref<Scene> scene = makeRef<Scene>();
    for (int i = 0; i < 2; ++i) {
        Sprite* back = Sprite::createWithTexture(stage().texture);
        back->setAnchorPoint(Vec2());
        back->setScale(kLogicalSize.width / kSpriteSize, kLogicalSize.height / kSpriteSize);
        scene->addChild(back);
    }
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithTexture(stage().texture);
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(placeOf(i, 0));
        if (moving) sprite->runAction(forever(sequence({moveBy(1, Vec2(40, 10)), moveBy(1, Vec2(-40, -10))})));
        scene->addChild(sprite);
    }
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
    scene->cleanup();
}
BENCHMARK(MovingNodes)->Name("nodes")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
