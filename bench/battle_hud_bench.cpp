// What a whole frame of a battle costs with its HUD over it: the first chapter's scene fielded with five heroes
// against its goblins, the fight stepped, the figures and the HUD drawn from the built pack, alone and against
// draw/floor.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "bench/bench_support.h"
#include "bench/floor_frame.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/surface.h"
#include "engine/scene/director.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/random.h"
#include "game/data/model/data_manager.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/battle/battle_teams.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_progress.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "game/ui/widgets/widget_classes.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

namespace {

using namespace engine;

constexpr int kScene = 430004;
constexpr int kInstance = 700001;
constexpr std::int64_t kSeed = 20261230;

// Five heroes of the main line-up, each with a skill, tough enough that the fight outlasts the measure.
void lineUp() {
    DataManager* data = DataManager::getInstance();
    for (int n = 0; n < 5; ++n) {
        Ref<FollowerData> hero(FollowerData::create());
        hero->setFollowerId(10001 + n);
        hero->setCharacterSetupId(10001 + n);
        hero->setGrade(10);
        hero->setStrength(30);
        hero->setStamina(30);
        hero->setAgility(20);
        hero->setIntelligence(20);
        hero->setMaxHp(500000);
        hero->setMaxMp(200);
        hero->addSkill(SkillData::create(100011 + 10 * n, 1));
        data->addFollowerData(hero);
        data->getRankData(-1)->addFollower(hero);
    }
}

// The battle on screen with its HUD, set up from the pack as the game sets it up, and taken down at its end. Empty,
// with the reason in `error`, when there is nothing to draw on or the pack holds no battle.
class BattleHud {
public:
    BattleHud() {
        if (!surface_) {
            error = "no off-screen GL ES 2.0 surface";
            return;
        }
        CCBLoader::addFeature(registerWidgetClasses);
        CCBLoader::addFeature(registerIconClasses);
        registerTownFeature();
        registerBattleFeature();
        // The folders whose pictures the game shares out in atlases, as it starts.
        CustomAssetManager::shareFolders();
        // Every repetition fields the same fight from the same start: the same draws of chance, a fresh line-up.
        Utils::seedRandom(kSeed);
        // The sheets that the loading scene puts in before a battle, so that the HUD and the figures draw from all the
        // game has.
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
        for (const std::string& sheet : scenes::firstAssetsFor(kScene)) frames.addSheet(sheet);
        for (const std::string& sheet : scenes::hudTextures()) {
            if (sheet.ends_with(".plist")) frames.addSheet(sheet);
        }
        lineUp();
        DataManager* data = DataManager::getInstance();
        data->setSceneType(2);
        data->setCurrentInstanceID(kInstance);
        data->currentSceneId = kScene;
        world::GameMap::getInstance()->initData(kScene, {8, 34});
        director_.setSurface(surface_);
        director_.runWithScene(scenes::GameScene::scene(kScene, {8, 34}));
        director_.step(1.f / 30);
        UIManager::getInstance();
        Events::EVENTPARAM joined;
        joined.i0 = kInstance;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
        UIMainLogic* logic = UIManager::getInstance()->logic<UIMainLogic>();
        if (!logic) {
            error = "no main controller";
            return;
        }
        logic->ShowUIMain(UIMainLogic::UI_TYPE_MAIN_BATTLE);
        shown_ = true;
        if (!logic->battleHud() || !BattleTeams::ownTeam()) {
            error = "no battle: is the pack built?";
            return;
        }
        // The goblins too last the measure.
        for (const auto& team : world::FightManager::getInstance().teams()) {
            for (world::BaseSprite* member : team->members()) {
                member->setTotalHp(member->getTotalHp() * 200);
                member->setHp(member->getTotalHp());
            }
        }
        for (int i = 0; i < 150; ++i) frame();
    }
    BattleHud(const BattleHud&) = delete;
    ~BattleHud() {
        if (shown_) Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
    }

    // A thirtieth of a second of the fight, stepped and drawn, finished.
    void frame() {
        director_.step(1.0f / 30);
        glFinish();
    }
    Surface& surface() const { return *surface_; }
    Renderer& renderer() const { return *director_.renderer(); }
    int drawCalls() const { return director_.stats().drawCalls; }

    const char* error = nullptr;

private:
    Surface* surface_ = benchSurface();
    const PackStage pack_{"battle"};
    Director& director_ = Director::instance();
    bool shown_ = false;
};

void DrawBattleHud(benchmark::State& state) {
    BattleHud hud;
    if (hud.error) return state.SkipWithError(hud.error);
    for (auto _ : state) hud.frame();
    state.counters["draw_calls"] = hud.drawCalls();
}
BENCHMARK(DrawBattleHud)->Name("draw/battle_hud")->Iterations(300)->Unit(benchmark::kMillisecond);

// The HUD's frame over the floor's, both drawn in one process, so that whatever slows the machine meanwhile slows both
// alike. They take turns a block of frames at a time, and the first frame of each block, which finds the caches full
// of the other, is not counted: both are measured warm. The floor is drawn through the director's own renderer, the
// one the HUD draws through, so that the two differ only in what they draw. The time is the HUD's frames in the
// processor time of this thread (GL's own threads are not in it), and `ratio` the HUD's time over the floor's.
void DrawBattleHudRatio(benchmark::State& state) {
    constexpr int kBlock = 10;
    BattleHud hud;
    if (hud.error) return state.SkipWithError(hud.error);
    const FloorFrame& floor = *floorFrame();
    double floorSeconds = 0, hudSeconds = 0;
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const auto block = [&now](const auto& frame) {
        frame();
        const double began = now();
        for (int i = 1; i < kBlock; ++i) frame();
        return (now() - began) / (kBlock - 1);
    };
    int floorDrawCalls = 0;
    for (auto _ : state) {
        floorSeconds += block([&] { floor.draw(hud.surface(), hud.renderer()); });
        floorDrawCalls = hud.renderer().stats().drawCalls;
        const double took = block([&] { hud.frame(); });
        hudSeconds += took;
        state.SetIterationTime(took);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSeconds * 1000 / iterations;
    state.counters["ratio"] = floorSeconds > 0 ? hudSeconds / floorSeconds : 0;
    state.counters["draw_calls"] = hud.drawCalls();
    state.counters["floor_draw_calls"] = floorDrawCalls;
}
// Thirty turns of ten frames each: the same three hundred HUD frames as draw/battle_hud.
BENCHMARK(DrawBattleHudRatio)
    ->Name("draw/battle_hud/ratio")
    ->Iterations(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
