// The pictures decoded while the update scene fills its bar are all that the login's screens load when they open.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_scene.h"
#include "game/features/update/update_scene.h"
#include "game/world/effects/bone_animat_manager.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

// Both tests measure what the update scene prepares by counting shared, process-wide stores before
// and after a scene is made. The first decodes the update scene's list of pictures, then opens the
// login scene and each login layout, and the texture count must not grow. The second makes update
// scenes and reads the size of each effect pool.
class LoginTexturesTest : public PackTest {};

TEST_F(LoginTexturesTest, NoLoginScreenLoadsAPictureThatWasNotDecodedBeforeTheLogin) {
    registerLoginFeature();
    engine::TextureCache& textures = engine::TextureCache::instance();
    bool warmed = false;
    textures.loadAsync(UpdateScene::loginTextures(), {}, [&] { warmed = true; });
    // The loading is asynchronous, so frames must run until the callback sets warmed; a count
    // taken earlier could miss pictures.
    settleUntil([this] { frame(); }, [&] { return warmed; });
    ASSERT_TRUE(warmed);
    const std::size_t decoded = textures.count();

    const engine::Ref<LoginScene> login(LoginScene::create());
    ASSERT_TRUE(login);
    EXPECT_EQ(textures.count(), decoded) << "the login scene loads a picture of its own";
    for (const std::string& layout : UpdateScene::loginLayouts()) {
        // Counted afresh for each layout, so a failure names the layout that loaded the picture
        // and not those after it.
        const std::size_t before = textures.count();
        const engine::Ref<UILoginLogic> logic(UILoginLogic::create());
        const engine::Ref<engine::Node> screen(CCBLoader::GetMe()->GetNode(layout.c_str(), logic));
        EXPECT_TRUE(screen) << layout;
        EXPECT_EQ(textures.count(), before) << layout << " loads a picture that was not decoded before";
    }
}

TEST_F(LoginTexturesTest, TheUpdateSceneMakesThePooledEffectsOfTheFirstFightsBeforeTheLogin) {
    world::CBoneAnimatManager& effects = world::CBoneAnimatManager::getInstance();
    // The manager outlives a single test, so its pools are emptied first and again at the end.
    effects.reSet();
    for (int id = 190000; id <= 190006; ++id) ASSERT_EQ(effects.poolSize(id), 0u) << id;
    const engine::Ref<UpdateScene> update(UpdateScene::create());
    ASSERT_TRUE(update);
    for (int id = 190000; id <= 190006; ++id) EXPECT_EQ(effects.poolSize(id), 1u) << id;
    EXPECT_EQ(effects.poolSize(190007), 0u);
    // Made once: a second scene takes the same free nodes.
    const engine::Ref<UpdateScene> again(UpdateScene::create());
    for (int id = 190000; id <= 190006; ++id) EXPECT_EQ(effects.poolSize(id), 1u) << id;
    effects.reSet();
}

}  // namespace
