#include "game/app/application.h"

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "game/app/core_wiring.h"
#include "game/app/world_wiring.h"
#include "game/core/config/config_data.h"
#include "game/core/diagnostics/crash_handler.h"
#include "game/core/diagnostics/log_system.h"
#include "game/core/events/event_payload.h"
#include "game/core/events/event_system.h"
#include "game/core/host/device.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/core/storage/files.h"
#include "game/core/utils/random.h"
#include "game/core/utils/time_text.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/features/activity/activity_feature.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/bag/bag_feature.h"
#include "game/features/chapters/chapters_feature.h"
#include "game/features/faction/faction_feature.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/guide/guide_feature.h"
#include "game/features/idle/idle_feature.h"
#include "game/features/instances/instances_feature.h"
#include "game/features/login/login_scene.h"
#include "game/features/reward_tasks/reward_tasks_feature.h"
#include "game/features/legion/legion_feature.h"
#include "game/features/arena/arena_feature.h"
#include "game/features/rankings/rankings_feature.h"
#include "game/features/shop/shop_feature.h"
#include "game/features/equipment/equipment_feature.h"
#include "game/features/synthesis/synthesis_feature.h"
#include "game/features/statistics/statistics.h"
#include "game/features/tasks/tasks_feature.h"
#include "game/features/mail/mail_feature.h"
#include "game/features/social/social_feature.h"
#include "game/features/team/team_feature.h"
#include "game/features/recharge/recharge_feature.h"
#include "game/features/town/main_logic.h"
#include "game/features/update/logo_scene.h"
#include "game/features/update/update_scene.h"
#include "game/handlers/handlers.h"
#include "game/net/net_data_center.h"
#include "game/net/net_manager.h"
#include "game/net/socket_client.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_game_scene.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/node_inspection.h"
#include "game/ui/screen/ui_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

namespace {

// Never destroyed at exit: the singletons its destructor reaches may be gone by then. A host ends it with stop().
engine::Ref<GameApplication>& instance() {
    static auto* application = new engine::Ref<GameApplication>;
    return *application;
}

// Read-only first; a package that only opens for writing is tried so once more.
bool mountPackage(const std::string& path) {
    for (auto access : {engine::Package::Access::ReadOnly, engine::Package::Access::ReadWrite}) {
        if (auto package = engine::Package::open(path, access)) {
            engine::Files::mount(std::move(package));
            return true;
        }
    }
    return false;
}

// The loading scene's classes, and the road from a ready role into the world: the loading scene of the target, at
// the scene's birth cell.
void registerWorldScenes() {
    CCBLoader::addFeature(scenes::addSceneClasses);
    scenes::GameScene::loginScene() = [] { return static_cast<engine::Scene*>(nextLoginScene()); };
    UILoginLogic::enterWorld() = [](int sceneId) {
        T_SCENE row;
        row.id = sceneId;
        if (DBManager* db = DBManager::getInstance()) db->queryScene(row);
        const engine::Vec2 cell(row.birthX, row.birthY);
        if (engine::Scene* loading = scenes::LoadingGameScene::scene(sceneId, cell)) {
            engine::Director::instance().replaceScene(loading);
        }
    };
}

// The order the controllers start in, and so the order in which they answer one event: the instance controller
// sets up a joined instance before the town's reads its waves.
std::vector<std::string> controllerOrder() {
    return {"UIPassportLogic",   "UIMemberLogic",        "UIPackageLogic",     "UITaskLogic",      "UIChapterLogic",
            "UIInstanceLogic",   "UIRankingListLogic",   "UIShopLogic",        "UIRechargeLogic",  "UIActivityLogic",
            "UISettingLogic",    "UIFactionBattleLogic", "UIMailNewLogic",     "UIArenaLogic",     "UIHangLogic",
            "UILegionLogic",     "UIOrnamentBarLogic",   "UIAchievementLogic", "UIGuideLogic",     "UIRewardTaskLogic",
            "UIMainLogic",       "UISynthsisLogic",      "UITeamLogic",        "Statistics"};
}

template <class F, class... Args>
void run(const F& step, Args&&... args) {
    if (step) step(std::forward<Args>(args)...);
}

}  // namespace

GameApplication::Plugins& GameApplication::plugins() {
    static Plugins installed;
    return installed;
}

void GameApplication::startRenderer(int width, int height) {
    if (instance()) return;
    run(plugins().setFrameSize, static_cast<float>(width), static_cast<float>(height));
    instance() = engine::makeRef<GameApplication>();
    instance()->applicationDidFinishLaunching();
}

GameApplication* GameApplication::running() {
    return instance();
}

void GameApplication::stop() {
    instance() = nullptr;
}

bool GameApplication::applicationDidFinishLaunching() {
    engine::Memory::keepLargeBlocksApart();
    CrashHandler::InitCrashReport();
    CoreWiring::install();
    CrashHandler::setReporter(Utils::notifyNativeCrash);
    Utils::seedRandom(Utils::getMicrosecondsTime());
    ConfigData::getInstance()->initData();
    Utils::getScardPath();
    Utils::getPackageName();
    Utils::getRandom_0_1();
    run(plugins().setupDirector);
    CustomAssetManager::shareFolders();
    // Downloaded files come first; a host without storage has packaged files only.
    const std::string save = Utils::getSaveFilePath();
    if (save.empty()) {
        engine::Files::setSearchPaths({"high"});
    } else {
        engine::Files::setSearchPaths({save + "high", "high"});
    }
    g_pPacketFactoryManager = new Packets::PacketFactoryManager;
    g_pPacketFactoryManager->Init();
    Handlers::registerHandlers();
    WorldWiring::install();
    NetManager::getInstance();
    run(plugins().preloadMusic);
    run(plugins().installKeypad);
    LoginResults::hooks().initScene = [] { initScene(); };
    LoginResults::hooks().restartAnimation = [] {
        if (plugins().startAnimation) plugins().startAnimation();
    };
    LoginResults::registerEntries();
    // Each start makes its controllers afresh: those of an earlier run in this process go, and every feature adds
    // its own once, so that no event is answered twice.
    UIManager::purgeSharedUIManager();
    UIManager::clearLogicList();
    UIManager::setStartOrder(controllerOrder());
    registerLoginFeature();
    registerWorldScenes();
    registerTownFeature();
    registerBattleFeature();
    registerChapterFeature();
    registerInstanceFeature();
    registerHeroesFeature();
    registerStatisticsFeature();
    registerRewardTaskFeature();
    registerTasksFeature();
    registerBagFeature();
    registerIdleFeature();
    registerGuideFeature();
    registerShopFeature();
    registerSynthesisFeature();
    registerEquipmentFeature();
    registerTeamFeature();
    registerMailFeature();
    registerSocialFeature();
    registerFactionFeature();
    registerLegionFeature();
    registerArenaFeature();
    registerRankingsFeature();
    registerRechargeFeature();
    registerActivityFeature();
    UIManager::getInstance();  // the features' controllers hear events from the start
    if (!plugins().runStartScene) plugins().runStartScene = [] { return LogoScene::run(); };
    if (!plugins().copyResource) plugins().copyResource = [](const std::string& name) { return copyResource(name); };
    if (!plugins().initLoginScene) {
        plugins().initLoginScene = [](engine::Object* logo) {
            // The logo's own timer moves on, so a host that runs a scene of its own in the logo's place keeps it.
            if (auto* layer = dynamic_cast<engine::Node*>(logo)) LogoScene::initLoginScene(layer);
        };
    }
    if (plugins().runStartScene) setLogoScene(plugins().runStartScene());
    UtilJNI::setGameInto();
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    run(plugins().pause);
    Events::raise(Events::CE_APP_ENTER_BACKGROUND);
}

void GameApplication::applicationWillEnterForeground() {
    run(plugins().resume);
    Events::raise(Events::CE_APP_ENTER_FOREGROUND);
}

void GameApplication::initScene() {
    if (plugins().copyResource && !plugins().copyResource("logo.db")) {
        engine::Log::info("copyResource logo.apk to SD fail !");
    }
    const std::string path = engine::Files::locate("logo.db").value_or("logo.db").string();
    const bool mounted = plugins().mountPackage ? plugins().mountPackage(path) : mountPackage(path);
    if (!mounted) engine::Log::warn("load zpk error ! Path = {}", path);
    if (pLogoScene) run(plugins().initLoginScene, pLogoScene);
}

GameApplication::~GameApplication() {
    // The controllers end with the run that made them, while the data and the bus they hold onto are still there.
    UIManager::purgeSharedUIManager();
    delete g_pPacketFactoryManager;
    g_pPacketFactoryManager = nullptr;
    CCBLoader::Release();
    UINameMgr::Release();
    for (auto step = plugins().shutdown.rbegin(); step != plugins().shutdown.rend(); ++step) run(*step);
    clearLogoScene();
    world::FightManager::purgeSharedFightManager();
    world::GameMap::purgeSharedGameMap();
    CustomAssetManager::purgeSharedAssetManager();
    // The listeners go before the bus, so that none of them reaches for it again on its way out.
    DataManager::purgeSharedDataManager();
    DBManager::purgeSharedDBManager();
    NetManager::purgeSharedNetManager();
    SocketClient::purge();
    CCNetDataCenter::purge();
    ConfigData::purge();
    Events::EventInterface::Release();
    LogSystem::Release();
}
