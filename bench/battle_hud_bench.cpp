// What a whole frame of a battle costs with its HUD over it: the first chapter's scene fielded with five heroes
// against its goblins, the fight stepped, the figures and the HUD drawn from the built pack. Compare with
// draw/floor.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_support.h"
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

void DrawBattleHud(benchmark::State& state) {
    Surface* surface = benchSurface();
    if (!surface) return state.SkipWithError("no off-screen GL ES 2.0 surface");
    const PackStage pack("battle");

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
    Director& director = Director::instance();
    director.setSurface(surface);
    director.runWithScene(scenes::GameScene::scene(kScene, {8, 34}));
    director.step(1.f / 30);
    UIManager::getInstance();
    Events::EVENTPARAM joined;
    joined.i0 = kInstance;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
    UIMainLogic* logic = UIManager::getInstance()->logic<UIMainLogic>();
    if (!logic) return state.SkipWithError("no main controller");
    logic->ShowUIMain(UIMainLogic::UI_TYPE_MAIN_BATTLE);
    if (!logic->battleHud() || !BattleTeams::ownTeam()) return state.SkipWithError("no battle: is the pack built?");
    // The goblins too last the measure.
    for (const auto& team : world::FightManager::getInstance().teams()) {
        for (world::BaseSprite* member : team->members()) {
            member->setTotalHp(member->getTotalHp() * 200);
            member->setHp(member->getTotalHp());
        }
    }
    const auto frame = [&] {
        director.step(1.0f / 30);
        glFinish();
    };
    for (int i = 0; i < 150; ++i) frame();
    for (auto _ : state) frame();
    state.counters["draw_calls"] = director.stats().drawCalls;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
}
BENCHMARK(DrawBattleHud)->Name("draw/battle_hud")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
