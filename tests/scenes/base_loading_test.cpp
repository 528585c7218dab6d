#include "game/scenes/base_loading.h"

#include <gtest/gtest.h>

namespace scenes {
namespace {

// Loads that wait until the test lets them arrive, in the order they were started.
struct HeldLoads {
    std::vector<std::string> started;
    std::vector<std::function<void(engine::Texture*)>> waiting;
    BaseLoading::AsyncLoad previous = BaseLoading::asyncLoad();

    HeldLoads() {
        BaseLoading::asyncLoad() = [this](const std::string& sheet, int, std::function<void(engine::Texture*)> done) {
            started.push_back(sheet);
            waiting.push_back(std::move(done));
        };
    }
    ~HeldLoads() { BaseLoading::asyncLoad() = previous; }
    // The oldest waiting load arrives, as a failed picture (which still counts).
    void arrive() {
        auto done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(nullptr);
    }
};

TEST(BaseLoading, GroupsLoadOneSheetAfterAnotherAndFinishOnce) {
    HeldLoads loads;
    engine::Ref<BaseLoading> loading = engine::makeRef<BaseLoading>();
    int finishes = 0;
    loading->setFinish([&] { ++finishes; });
    loading->loadSpriteSheetAssetAsync({"a.plist", "b.plist"}, 4, true);
    loading->loadSpriteSheetAssetAsync({"c.plist", "d.plist", "e.plist"}, 4, false);
    EXPECT_EQ(loading->assetsCount(), 5);
    EXPECT_EQ(loads.started, (std::vector<std::string>{"a.plist"}));
    loads.arrive();
    EXPECT_EQ(loads.started.back(), "b.plist");
    loads.arrive();
    // The first group is in: the second starts with its first sheet.
    EXPECT_EQ(loads.started.back(), "c.plist");
    EXPECT_EQ(loads.waiting.size(), 1u);
    loads.arrive();
    loads.arrive();
    EXPECT_FALSE(loading->isAsyncLoadAssetsFinish());
    EXPECT_EQ(finishes, 0);
    loads.arrive();
    EXPECT_EQ(loads.started, (std::vector<std::string>{"a.plist", "b.plist", "c.plist", "d.plist", "e.plist"}));
    EXPECT_TRUE(loading->isAsyncLoadAssetsFinish());
    EXPECT_EQ(finishes, 1);
}

TEST(BaseLoading, AllAtOnceStartsEverySheetAndCountsQueuedAssets) {
    HeldLoads loads;
    engine::Ref<BaseLoading> loading = engine::makeRef<BaseLoading>();
    int finishes = 0;
    loading->setFinish([&] { ++finishes; });
    loading->prepareAssetCount(std::vector<std::string>{"x.plist", "y.plist"}, 4);
    EXPECT_EQ(loading->assetsCount(), 2);
    loading->loadSpriteSheetAssetAsync(std::vector<std::string>{"p.plist", "q.plist", "r.plist"}, 4);
    EXPECT_EQ(loads.started.size(), 3u);
    for (int i = 0; i < 3; ++i) loads.arrive();
    // The two queued ones are still to come.
    EXPECT_EQ(loading->loadedCount(), 3);
    EXPECT_EQ(finishes, 0);
    loading->assetsCountRetain();
    loading->assetsCountRetain();
    EXPECT_EQ(finishes, 1);
    // A group started late, after everything else, starts at once since it is the first group.
    loading->loadSpriteSheetAssetAsync({"z.plist"}, 4, true);
    EXPECT_EQ(loads.started.back(), "z.plist");
}

}  // namespace
}  // namespace scenes
