// What a whole frame of the town costs: the HUD over both picture layers of the strip, drawn through the scene graph
// from the built content pack, with the folders shared as the game shares them. Compare with draw/floor; its
// texture_bytes are those of every texture in being, as the driver's `stats` counts them.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "game/core/events/event_system.h"
#include "game/features/town/main_logic.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "game/ui/widgets/widget_classes.h"

namespace {

using namespace engine;

void registerTownBadge(CCBLoader& classes) {
    if (!classes.find("UINumTip")) classes.add<UINumTip>("UINumTip");
}

void DrawTown(benchmark::State& state) {
    Surface* surface = benchSurface();
    if (!surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    auto renderer = std::make_unique<Renderer>();
    const PackStage pack("town");

    CCBLoader::addFeature(registerWidgetClasses);
    CCBLoader::addFeature(registerTownBadge);
    registerTownFeature();
    CustomAssetManager::shareFolders();
    Ref<Scene> scene = makeRef<Scene>();
    Director& director = Director::instance();
    director.runWithScene(scene);
    director.step(1.f / 30);
    UIManager::getInstance();
    Events::EVENTPARAM town;
    town.i0 = UIMainLogic::UI_TYPE_MAIN_TOWN;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    if (scene->children().empty()) return state.SkipWithError("the town did not open: is the pack built?");
    director.step(1.f / 30);

    for (auto _ : state) {
        renderer->beginFrame(surface->drawableSize(), surface->viewport(), kLogicalSize);
        scene->visitAsRoot(*renderer);
        renderer->endFrame();
        glFinish();
    }
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    double textureBytes = 0;
    for (const auto& [name, bytes] : Texture::bytesInBeing()) textureBytes += static_cast<double>(bytes);
    state.counters["texture_bytes"] = textureBytes;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
}
BENCHMARK(DrawTown)->Name("draw/town")->Unit(benchmark::kMillisecond);

}  // namespace
