// The pictures decoded while the update scene fills its bar are all that the login's screens load when they open.
#include <gtest/gtest.h>

#include "engine/render/texture_cache.h"
#include "game/features/login/login_logic.h"
#include "game/features/login/login_scene.h"
#include "game/features/update/update_scene.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

class LoginTexturesTest : public PackTest {};

TEST_F(LoginTexturesTest, NoLoginScreenLoadsAPictureThatWasNotDecodedBeforeTheLogin) {
    registerLoginFeature();
    engine::TextureCache& textures = engine::TextureCache::instance();
    bool warmed = false;
    textures.loadAsync(UpdateScene::loginTextures(), {}, [&] { warmed = true; });
    settleUntil([this] { frame(); }, [&] { return warmed; });
    ASSERT_TRUE(warmed);
    const std::size_t decoded = textures.count();

    const engine::Ref<LoginScene> login(LoginScene::create());
    ASSERT_TRUE(login);
    EXPECT_EQ(textures.count(), decoded) << "the login scene loads a picture of its own";
    for (const std::string& layout : UpdateScene::loginLayouts()) {
        const std::size_t before = textures.count();
        const engine::Ref<UILoginLogic> logic(UILoginLogic::create());
        const engine::Ref<engine::Node> screen(CCBLoader::GetMe()->GetNode(layout.c_str(), logic));
        EXPECT_TRUE(screen) << layout;
        EXPECT_EQ(textures.count(), before) << layout << " loads a picture that was not decoded before";
    }
}

}  // namespace
