// The pictures that code names by a number (a VIP level, a money type, a quality) are in the sheets the loading
// scene loads: no layout names them, so nothing else would load their sheet.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/assets/files.h"
#include "game/scenes/loading_progress.h"
#include "game/ui/icons/player_heads.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

namespace scenes {
namespace {

class HudSheets : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
        engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    }
    void TearDown() override {
        engine::Files::setSearchPaths({});
        GlTest::TearDown();
    }
};

TEST_F(HudSheets, FramesNamedByNumberAreInTheSheetsTheGameLoads) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    for (const std::string& name : hudTextures()) {
        if (!name.ends_with(".plist")) continue;
        EXPECT_TRUE(frames.addSheet(name)) << name;
    }
    std::vector<std::string> named;
    for (int vip = 1; vip <= UIPlayerActionClick::kMaxVip; ++vip) named.push_back(fmt::format("UI_VIP{}.png", vip));
    for (int vip = 0; vip <= 15; ++vip) {
        named.push_back(fmt::format("UI_VIP_Light_{}.png", vip));
        named.push_back(fmt::format("UI_VIP_Grey_{}.png", vip));
    }
    for (int money : {1, 2, 3, 4, 5, 1001}) named.push_back(fmt::format("UI_Main_Icon_Coin_{}.png", money));
    for (int quality = 1; quality <= 6; ++quality) {
        named.push_back(fmt::format("UI_Player_Head_Back_{}.png", quality));
        named.push_back(fmt::format("UI_Character_Quality_{}.png", quality));
    }
    for (const std::string& name : named) EXPECT_NE(frames.find(name), nullptr) << name;
}

}  // namespace
}  // namespace scenes
