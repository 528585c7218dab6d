/*
 * Runs the loading screen from its creation to the handover to the game scene, and checks what it
 * sets, frees and reports on the way. The tests either step the director frame by frame or hold
 * back the loader's callbacks, so that they decide when progress may happen. The shared map, the
 * effect pool, the texture and sheet caches and the data manager outlive a single scene, so the
 * fixtures empty or purge much of this between tests. Tests that look at pictures add an
 * off-screen GL surface, which has to outlast the textures made on it.
 */
#include "game/scenes/loading_game_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/host/host_bridge.h"
#include "engine/host/method_table.h"
#include "engine/layout/timeline_player.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/core/host/util_jni.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/scenes/game_scene.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/map/game_map.h"
#include "tests/data/database_fixture.h"
#include "tests/engine/gl_fixture.h"

namespace scenes {
namespace {

class LoadingGameSceneTest : public PackFiles {
protected:
    void SetUp() override {
        PackFiles::SetUp();
        // A skip in the base only leaves the base's own SetUp, so it has to be asked for again
        // here.
        if (IsSkipped()) return;
        CCBLoader::addFeature(addSceneClasses);
    }
    void TearDown() override {
        // The director lets go of its scenes first, as a game scene may still be the parent of the
        // shared map purged next.
        engine::Director::instance().end();
        world::GameMap::purgeSharedGameMap();
        PackFiles::TearDown();
    }
};

TEST_F(LoadingGameSceneTest, LoadsTheMapAndHandsOverOnceTheSceneDataCame) {
    // Type 2 is there to show that it survives; the false flag holds back the handover, so the
    // loading can be seen finished and still waiting.
    DataManager::getInstance()->setSceneType(2);
    DataManager::getInstance()->setInitNetData(false);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(LoadingGameScene::scene(430004, {8, 34}));
    director.step(1.0f / 30);
    // A plain pointer into the running scene: it is good only until the handover, and is not used
    // after that.
    auto* loading = dynamic_cast<LoadingGameScene*>(director.runningScene()->children().front().get());
    ASSERT_NE(loading, nullptr) << "the layout's root is no loading screen";
    EXPECT_EQ(DataManager::getInstance()->getSceneType(), 2);  // 430004 keeps the type its caller set
    // 120 frames of 1/30 are four seconds of game time, the room given for the bar to fill.
    for (int frame = 0; frame < 120; ++frame) director.step(1.0f / 30);
    EXPECT_EQ(loading->barPercent(), 100.0f);
    EXPECT_EQ(world::GameMap::getInstance()->width(), 128);
    EXPECT_TRUE(world::GameMap::getInstance()->checkPoint(world::GameMap::getInstance()->getNetForMapPoint({8, 34})));
    EXPECT_EQ(GameScene::running(), nullptr);  // the scene's data have not come

    DataManager::getInstance()->setInitNetData(true);
    // Stops at the first frame in which the game scene runs; 40 frames is only the limit.
    for (int frame = 0; frame < 40 && !GameScene::running(); ++frame) director.step(1.0f / 30);
    GameScene* game = GameScene::running();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->sceneId(), 430004);
    // The one shared map now hangs under the new scene.
    EXPECT_EQ(world::GameMap::getInstance()->parent(), game);
}

TEST_F(LoadingGameSceneTest, SheetsFromTheLoaderThreadFillTheBarAndThenTheMapIsMade) {
    BaseLoading::AsyncLoad previous = BaseLoading::asyncLoad();
    std::vector<std::function<void(engine::Texture*)>> waiting;
    // Stands in for the loader thread: it keeps each callback instead of loading, so the test
    // chooses when a sheet arrives.
    BaseLoading::asyncLoad() = [&](const std::string&, int, std::function<void(engine::Texture*)> done) {
        waiting.push_back(std::move(done));
    };
    auto* loading =
        dynamic_cast<LoadingGameScene*>(LoadingGameScene::scene(430005, {12, 56})->children().front().get());
    ASSERT_NE(loading, nullptr);
    loading->loadSpriteSheetAssetAsync({"images/ai/10001_1.plist", "images/ai/10002_1.plist"}, 4, true);
    // Two sheets were given but only one is asked for: the second request comes out of the first
    // one's callback.
    ASSERT_EQ(waiting.size(), 1u);
    // Moved out before it is called, because the call appends to the vector, which may reallocate
    // and destroy a function still running inside it.
    auto first = std::move(waiting.front());
    first(nullptr);
    // One sheet of two gives 50; a null texture counts as arrived too.
    EXPECT_EQ(loading->barPercent(), 50.0f);
    EXPECT_FALSE(loading->progress()->ended());
    ASSERT_EQ(waiting.size(), 2u);
    waiting.back()(nullptr);
    EXPECT_EQ(loading->barPercent(), 100.0f);
    EXPECT_TRUE(loading->progress()->ended());
    EXPECT_EQ(world::GameMap::getInstance()->getGameMapId(), 430005);
    BaseLoading::asyncLoad() = previous;
}

TEST_F(LoadingGameSceneTest, EnteringGivesBackThePooledEffects) {
    engine::Ref<engine::Node> stage = engine::makeRef<engine::Node>();
    engine::Ref<engine::Node> effect(world::CBoneAnimatManager::getInstance().getBoneAnimat(180001, true));
    ASSERT_NE(effect, nullptr);
    effect->setTag(1);
    stage->addChild(effect.get());
    engine::Director& director = engine::Director::instance();
    director.runWithScene(LoadingGameScene::scene(430004, {8, 34}));
    director.step(1.0f / 30);
    // The stage still lives and never left the effect itself, so it is the loading scene's entry
    // that took the effect off it.
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_EQ(world::CBoneAnimatManager::getInstance().poolSize(180001), 0u);
}

// The picture of the first sprite under the node, depth first, or null.
engine::Texture* firstPicture(const engine::Node& node) {
    // A sprite without a texture doesn't end the search; its children are still looked through.
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture())
        return sprite->texture();
    for (const auto& child : node.children()) {
        if (engine::Texture* texture = firstPicture(*child)) return texture;
    }
    return nullptr;
}

// Adds a GL surface to the loading fixture, for tests that need real textures.
class LoadingGameSceneDrawn : public LoadingGameSceneTest {
protected:
    void SetUp() override {
        LoadingGameSceneTest::SetUp();
        if (IsSkipped()) return;
        surface = openTestSurface();
        ASSERT_TRUE(surface) << "no off-screen GL ES 2.0 surface";
    }
    void TearDown() override {
        // Effects go first, then the sheets, then the textures, and the surface last, so that the
        // textures let go here still have their GL context.
        world::CBoneAnimatManager::getInstance().reSet();
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        LoadingGameSceneTest::TearDown();
        surface.reset();
    }

    std::unique_ptr<engine::Surface> surface;
};

// A fight's effects bring their sheets in as they first play; the scene that follows must not keep them, nor their
// pictures, once the effects that showed them are gone.
TEST_F(LoadingGameSceneDrawn, LeavingGivesBackTheSheetsOfTheEffectsPlayed) {
    for (const int animation : {180001, 180012}) {
        engine::Ref<engine::Node> effect(world::CBoneAnimatManager::getInstance().getBoneAnimat(animation, true));
        ASSERT_NE(effect, nullptr) << animation;
        engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(effect.get());
        ASSERT_NE(player, nullptr) << animation;
        // An effect's timeline is named by its own number, such as "180001".
        ASSERT_TRUE(player->play(std::to_string(animation))) << animation;
        engine::Texture* picture = firstPicture(*effect);
        ASSERT_NE(picture, nullptr) << animation;
        const std::string name = picture->name();
        // Swaps the ending: "a/b.png" loses four characters and becomes "a/b.plist". The name has
        // to end in ".png" for this.
        const std::string sheet = name.substr(0, name.size() - std::string_view(".png").size()) + ".plist";
        ASSERT_TRUE(engine::SpriteFrameCache::instance().hasSheet(sheet)) << sheet;
        // Keeps the texture alive, so the pointer compared at the end can't belong to a new
        // texture at the same address.
        const engine::Ref<engine::Texture> held(picture);
        // The effect has played to its end, its last picture still on it.
        player->stop();

        engine::Director& director = engine::Director::instance();
        director.runWithScene(LoadingGameScene::scene(430004, {8, 34}));
        director.step(1.0f / 30);
        // The effect goes on showing its picture while it is kept; the caches have let it go.
        EXPECT_FALSE(engine::SpriteFrameCache::instance().hasSheet(sheet)) << sheet;
        EXPECT_EQ(engine::TextureCache::instance().find(name), nullptr) << name;
        EXPECT_EQ(firstPicture(*effect), picture) << animation;
        // Ends the run so that the next animation can start with runWithScene again.
        director.end();
    }
}

// The effects a fight's figures use come in while its scene loads: played to their ends afterwards they bring in no
// picture, which a battle frame would otherwise decode, and the scene after gives their sheets back all the same.
TEST_F(LoadingGameSceneDrawn, TheEffectsHandedOverComeInBeforeTheyPlay) {
    const std::map<int, int> effects = {{180001, 1}, {180012, 2}};
    engine::Director& director = engine::Director::instance();
    director.runWithScene(engine::create<engine::Scene>());
    director.step(1.0f / 30);
    // Sizes by picture name, taken before the preloading, to tell its pictures from those already
    // there.
    const std::map<std::string, std::size_t> before = engine::Texture::bytesInBeing();
    // In a frame of its own, as the scene's loading makes it.
    world::CBoneAnimatManager::getInstance().preLoading(effects);
    director.step(1.0f / 30);
    const std::map<std::string, std::size_t> loaded = engine::Texture::bytesInBeing();
    // With no new picture, the last loop would have nothing to check.
    ASSERT_GT(loaded.size(), before.size());
    for (const auto& [animation, figures] : effects) {
        engine::Ref<engine::Node> effect(world::CBoneAnimatManager::getInstance().getBoneAnimat(animation, true));
        ASSERT_NE(effect, nullptr) << animation;
        engine::layout::TimelinePlayer* player = engine::layout::TimelinePlayer::of(effect.get());
        ASSERT_NE(player, nullptr) << animation;
        ASSERT_TRUE(player->play(std::to_string(animation))) << animation;
        // Advanced by hand, as the effect is in no scene. The limit of 600 frames, 20 seconds,
        // keeps an endless timeline from hanging the test; it then fails the next check.
        for (int frame = 0; frame < 600 && player->isPlaying(); ++frame) player->advance(1.0f / 30);
        EXPECT_FALSE(player->isPlaying()) << animation;
        // Comparing the whole maps catches a new picture as well as one that went or changed size.
        EXPECT_EQ(engine::Texture::bytesInBeing(), loaded) << animation;
        player->stop();
    }

    director.replaceScene(LoadingGameScene::scene(430004, {8, 34}));
    director.step(1.0f / 30);
    for (const auto& [name, bytes] : loaded) {
        // Pictures there before the preloading are left out, since the effects didn't bring them
        // in.
        if (before.count(name) == 0) {
            EXPECT_EQ(engine::TextureCache::instance().find(name), nullptr) << name;
        }
    }
}

TEST_F(LoadingGameSceneTest, SetsTheSceneTypeOfTheCampsAndTheTown) {
    const std::pair<int, int> cases[] = {{400000, 0}, {430001, 3}, {430002, 4}};
    for (auto [scene, type] : cases) {
        // 9 is none of the expected types, so a type left unset can't pass by chance. No frame is
        // stepped: scene() itself must set it.
        DataManager::getInstance()->setSceneType(9);
        LoadingGameScene::scene(scene, {0, 0});
        EXPECT_EQ(DataManager::getInstance()->getSceneType(), type) << scene;
    }
}

TEST_F(LoadingGameSceneTest, TheServersAdvertisingShowsOverTheLoadingAndPausesWhenItEnds) {
    auto host = std::make_shared<engine::Host::MethodTable>();
    std::vector<std::string> calls;
    for (const char* method : {"showStartAdView", "showPauseAdView"}) {
        // The method name is captured by value, as the loop variable changes; the list by
        // reference, so it must outlive the installed host.
        ASSERT_TRUE(host->add(UtilJNI::kBridgeClass, method, "()V", [&calls, method] { calls.emplace_back(method); }));
    }
    engine::Host::install(host);
    for (const bool advertising : {false, true}) {
        StaticVariable::s_bOpenAD = advertising;
        calls.clear();
        engine::Ref<engine::Scene> scene(LoadingGameScene::scene(430004, {8, 34}));
        EXPECT_EQ(calls, advertising ? std::vector<std::string>{"showStartAdView"} : std::vector<std::string>{});
        // Taking the children off and draining the pool drops the loading screen while its scene
        // is still held; the pause call is due only then.
        scene->removeAllChildren();
        engine::drainPool();
        EXPECT_EQ(calls, advertising ? (std::vector<std::string>{"showStartAdView", "showPauseAdView"})
                                     : std::vector<std::string>{});
    }
    StaticVariable::s_bOpenAD = false;
    // The host's functions point at the local list, so the host is taken out before the list goes.
    engine::Host::install(nullptr);
}

}  // namespace
}  // namespace scenes
