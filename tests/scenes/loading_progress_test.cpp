#include "game/scenes/loading_progress.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

TEST(LoadingProgress, TheBarFillsByAssetsThenByStages) {
    std::vector<std::string> loaded;
    int maps = 0, huds = 0;
    LoadingProgress loading(
        400000, {[&](const std::string& name) { loaded.push_back(name); }, [&] { ++maps; }, [&] { ++huds; }});
    std::vector<int> bar;
    for (int frame = 0; frame < 6; ++frame) {
        loading.update(1.0f / 30, true);
        bar.push_back(loading.percent());
    }
    EXPECT_EQ(bar, (std::vector<int>{0, 9, 18, 27, 36, 37}));
    EXPECT_EQ(loaded.size(), 5u);
    EXPECT_EQ(maps, 1);
    // One point a frame: above 98 % 62 frames after 37 %, then the hand-over one second later.
    int frames = 0;
    while (loading.percent() <= 98) loading.update(1.0f / 30, true), ++frames;
    EXPECT_EQ(frames, 62);
    EXPECT_EQ(huds, 1);
    EXPECT_TRUE(loading.ended());
    int wait = 0;
    while (!loading.update(1.0f / 30, true)) ++wait;
    EXPECT_EQ(wait, 29);  // the thirtieth frame, a second on
    EXPECT_FALSE(loading.update(1.0f / 30, true));
}

TEST(LoadingProgress, WaitsForTheScenesDataAndCountsFactionFigures) {
    LoadingProgress loading(430002, {});
    std::vector<int> bar;
    for (int frame = 0; frame < 55; ++frame) {
        loading.update(1.0f / 30, false);
        bar.push_back(loading.percent());
    }
    EXPECT_EQ(bar.back(), 44);  // 54 x 45 / 55
    for (int frame = 0; frame < 300; ++frame) EXPECT_FALSE(loading.update(1.0f / 30, false));
    EXPECT_EQ(loading.percent(), 100);
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(loading.update(1.0f / 30, true));
    EXPECT_TRUE(loading.update(1.0f / 30, true));
}

TEST(LoadingProgress, SceneTypesAndAssetLists) {
    EXPECT_EQ(sceneTypeFor(400000), 0);
    EXPECT_EQ(sceneTypeFor(430001), 3);
    EXPECT_EQ(sceneTypeFor(430002), 4);
    EXPECT_FALSE(sceneTypeFor(430004));
    EXPECT_EQ(firstAssetsFor(430002).size(), 55u);
    EXPECT_EQ(firstAssetsFor(430002).back(), "images/ai/10054_1.plist");
    EXPECT_EQ(hudTextures().size(), 23u);  // the HUD's 20 sheets and the town's three backdrop layers
}

}  // namespace
}  // namespace scenes
