/*
 * Builds the screen shown between two world scenes and drives it to the hand-over. scene() makes
 * it from its layout, and initLoading then swaps the bar sprite for a progress timer, gives
 * LoadingProgress its three loading steps and starts the frame updates. From there update polls
 * progress_, copies its percentage to the bar and, once told to hand over, replaces the running
 * scene. Sheets arriving on the loader thread report through loadAssetAsyncCallBack, which can end
 * the progress early. Construction and destruction each dispose a different set of asset types, so
 * the order of building, loading and leaving matters.
 */
#include "game/scenes/loading_game_scene.h"

#include "engine/scene/director.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/scenes/game_scene.h"
#include "game/ui/media/custom_asset_manager.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/effects/particle_manager.h"
#include "game/world/map/game_map.h"

namespace scenes {
namespace {

// Sheets loaded under this type live until the next loading screen is constructed, since its
// constructor disposes type 4.
constexpr int kSheetAsset = 4;
// Neither the constructor nor the destructor disposes type 2, so the HUD textures stay across
// loadings as far as this screen is concerned.
constexpr int kTextureAsset = 2;
constexpr int kTown = 400000;

}  // namespace

engine::Scene* LoadingGameScene::scene(int sceneId, engine::Vec2 cell) {
    // An id without a known type leaves the scene type as it was.
    if (const auto type = sceneTypeFor(sceneId)) DataManager::getInstance()->setSceneType(*type);
    engine::Scene* scene = engine::create<engine::Scene>();
    auto* loading = dynamic_cast<LoadingGameScene*>(CCBLoader::GetMe()->GetNode(kLayout, nullptr));
    if (!loading) return scene;
    // Has to follow GetNode, because it reads the bar sprite that the layout binds.
    loading->initLoading(sceneId, cell);
    scene->addChild(loading);
    return scene;
}

LoadingGameScene::LoadingGameScene() {
    // The server switches the host's advertising on: it shows over the loading and pauses once the scene is up.
    if (StaticVariable::s_bOpenAD) UtilJNI::showStartAdView();
    // The figures and effects of the scene being left: the next scene loads its own.
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // This runs inside GetNode, before initLoading sets up the steps. Disposing type 4 any later
    // would throw out the sheets just loaded for the new scene.
    for (int type : {4, 5, 15}) assets->disposeSpriteFrameAssets(type);
}

// In the normal hand-over the world scene is already built when this runs, so the lists leave out
// types 4 and 2, under which the loading steps fetched its sheets and HUD textures.
LoadingGameScene::~LoadingGameScene() {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    assets->disposeSpriteFrameAssets(13);
    for (int type : {10, 11, 1}) assets->disposeAssets(type);
    UITipsWaiting::hideUI();
    if (StaticVariable::s_bOpenAD) UtilJNI::showPauseAdView();
}

LoadingGameScene* LoadingGameScene::running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return nullptr;
    // Looking at direct children is enough, as scene() adds the screen straight to the scene.
    for (const auto& child : scene->children())
        if (auto* loading = dynamic_cast<LoadingGameScene*>(child.get())) return loading;
    return nullptr;
}

void LoadingGameScene::bind(Binder& layout) {
    // The rest of the file: its backdrop and a hero card for a random presentation that this game leaves empty.
    static constexpr std::array<const char*, 26> kPresentation = {"LoadingGameSceneBackImage",
                                                                  "LoadingGameSceneLogo01",
                                                                  "LoadingGameSceneNode1",
                                                                  "LoadingGameSceneRandomImage",
                                                                  "LoadingGameSceneRandomImage2",
                                                                  "LoadingGameSceneBack01",
                                                                  "LoadingGameSceneWing1",
                                                                  "LoadingGameSceneWing2",
                                                                  "LoadingGameSceneOccupationAttack",
                                                                  "LoadingGameSceneOccupationHeal",
                                                                  "LoadingGameSceneOccupationAssist",
                                                                  "LoadingGameSceneOccupationDefence",
                                                                  "LoadingGameSceneDark",
                                                                  "LoadingGameSceneLight",
                                                                  "LoadingGameSceneFire",
                                                                  "LoadingGameSceneTree",
                                                                  "LoadingGameSceneWater",
                                                                  "LoadingGameSceneName",
                                                                  "LoadingGameSceneTitle",
                                                                  "LoadingGameSceneFaction",
                                                                  "LoadingGameSceneRace",
                                                                  "LoadingGameSceneQuality",
                                                                  "LoadingGameSceneAvatar",
                                                                  "LoadingGameSceneDesc",
                                                                  "LoadingGameSceneTipsLabel",
                                                                  "LoadingGameSceneNode2"};
    // Names and slots pair by index, so the 26 here and the size of presentation_ in the header
    // must change together.
    for (std::size_t i = 0; i < kPresentation.size(); ++i) layout.member(kPresentation[i], presentation_[i]);
}

void LoadingGameScene::initLoading(int sceneId, engine::Vec2 cell) {
    sceneId_ = sceneId;
    cell_ = cell;
    // A layout without the sprite leaves bar_ null, which is why update and the loader callback
    // test it first.
    if (barSprite_) {
        // The bar grows from the left where its sprite stood.
        engine::Node* parent = barSprite_->parent();
        // Parent, position and anchor are read before the sprite is removed, since removal clears
        // its parent. The change rate {1, 0} grows the width alone: at 25 percent the left quarter
        // shows at full height.
        bar_ = engine::ProgressTimer::create(barSprite_.get());
        bar_->setKind(engine::ProgressTimer::Kind::Bar);
        bar_->setMidpoint({0, 0});
        bar_->setBarChangeRate({1, 0});
        bar_->setPosition(barSprite_->position());
        bar_->setAnchorPoint(barSprite_->anchorPoint());
        barSprite_->removeFromParent();
        (parent ? parent : this)->addChild(bar_.get());
    }
    // The map step captures this, so the steps must not outlive the screen; progress_, which it
    // owns, holds them.
    progress_ = std::make_unique<LoadingProgress>(
        sceneId, LoadingProgress::Steps{
                     [](const std::string& sheet) {
                         CustomAssetManager::sharedAssetManager()->loadAssetToSpriteFrameCache(sheet, kSheetAsset);
                     },
                     [this] {
                         // The town shows its own picture over the map: its ground is not loaded.
                         world::GameMap* map = world::GameMap::getInstance();
                         // Set for each scene and not just the town, because the map is a
                         // singleton: the false passed for 400000 could otherwise carry over to
                         // 20223. It comes before initData so that the choice is in place when the
                         // map loads.
                         map->setGroundShown(sceneId_ != kTown);
                         map->initData(sceneId_, cell_);
                         world::ParticleManager::getInstance().initParticleCache();
                     },
                     [] {
                         for (const std::string& sheet : hudTextures()) {
                             CustomAssetManager::sharedAssetManager()->loadAsset(sheet, kTextureAsset);
                         }
                     }});
    // Comes last, so the first update finds progress_ and the bar ready.
    scheduleUpdate();
}

void LoadingGameScene::update(float dt) {
    if (!progress_) return;
    const bool handOver = progress_->update(dt, DataManager::getInstance()->getInitNetData());
    if (bar_) bar_->setPercentage(static_cast<float>(progress_->percent()));
    if (!handOver) return;
    // Stops the updates first, so that a further frame cannot ask for the scene change a second
    // time.
    unscheduleUpdate();
    engine::Director::instance().replaceScene(GameScene::scene(sceneId_, cell_));
}

void LoadingGameScene::onEnter() {
    if (desc1_) desc1_->setString(Language::GetText(900509));
    if (desc2_) desc2_->setString(Language::GetText(900510));
    if (desc3_) desc3_->setString(Language::GetText(910376));
    world::CBoneAnimatManager::getInstance().reSet();
    Screen<LoadingGameScene, UIBaseLogic, BaseLoading>::onEnter();
}

void LoadingGameScene::loadAssetAsyncCallBack() {
    BaseLoading::loadAssetAsyncCallBack();
    // The multiplication comes before the division to keep whole counts from rounding to 0: 3 of 8
    // gives 300 / 8 = 37. With no assets the division is skipped, and the code below goes straight
    // on to the map.
    if (bar_ && assetsCount() > 0) bar_->setPercentage(static_cast<float>(loadedCount() * 100 / assetsCount()));
    if (loadedCount() < assetsCount()) return;
    world::GameMap::getInstance()->initData(sceneId_, cell_);
    // The scene change itself stays in update, which learns of the end through progress_.
    if (progress_) progress_->endNow();
}

void addSceneClasses(CCBLoader& classes) {
    // Must run before the first scene() call: if the loader cannot make this class for the
    // layout's root, the cast there fails and the caller gets an empty scene.
    classes.add<LoadingGameScene>("LoadingGameScene");
}

}  // namespace scenes
