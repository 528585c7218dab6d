#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "game/core/text/icons.h"
#include "game/ui/media/custom_asset_manager.h"
#include "tests/support/log_capture.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

struct Waiter : Object {
    std::vector<std::string>* heard = nullptr;
    std::string name;
    void onLoaded(Object* id) { heard->push_back(name + " " + std::to_string(*unbox<int>(id))); }
};

class AssetTest : public PackTest {
public:
    void TearDown() override {
        CustomAssetManager::purgeSharedAssetManager();
        PackTest::TearDown();
    }
    CustomAssetManager& assets = *CustomAssetManager::sharedAssetManager();

    Ref<Waiter> waiter(const std::string& name) {
        Ref<Waiter> result = makeRef<Waiter>();
        result->heard = &heard;
        result->name = name;
        return result;
    }
    // Frames until the loads on their way are in: the pictures decode on the engine's worker thread.
    void settle(std::size_t expected = 0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until && (heard.size() < expected || !assets.queuedIds().empty())) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        frame(3);
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(AssetTest, OnlyANameEndingInPlistIsASheet) {
    for (auto [name, sheet] : std::vector<std::pair<std::string, bool>>{{"images/npc/npc_1.plist", true},
                                                                        {"a.png", false},
                                                                        {"plist", false},
                                                                        {"x.plist.png", false},
                                                                        {".plist", true}}) {
        EXPECT_EQ(CustomAssetManager::isSheet(name), sheet) << name;
    }
}

TEST_F(AssetTest, AnIconIdOfNoneDrawsNothingAndAsksForNoFile) {
    LogCapture log;
    Texture* none = Utils::getTexture2DByIconID(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none, Utils::getTexture2DByIconID(123456789)) << "a missing icon is the same clear picture";
    EXPECT_EQ(Utils::getTexture2DByIconID(-1), nullptr);
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& l) { return l.find("icon1/0-") != std::string::npos; }),
              0);
}

TEST_F(AssetTest, AGroupUnloadsAtOnce) {
    assets.loadAsset("20130603/ResourcesNew/UI_Main_i_1.plist", CUSTOM_ASSET_UI);
    assets.loadAsset("fire.png", CUSTOM_ASSET_UI);
    assets.loadAsset("fire.png", CUSTOM_ASSET_UI);
    EXPECT_EQ(assets.record(CUSTOM_ASSET_UI),
              (std::vector<std::string>{"20130603/ResourcesNew/UI_Main_i_1.plist", "fire.png"}));
    EXPECT_TRUE(SpriteFrameCache::instance().hasSheet("20130603/ResourcesNew/UI_Main_i_1.plist"));
    LogCapture log;
    assets.disposeAssets(CUSTOM_ASSET_UI);
    EXPECT_FALSE(SpriteFrameCache::instance().hasSheet("20130603/ResourcesNew/UI_Main_i_1.plist"));
    EXPECT_FALSE(TextureCache::instance().find("fire.png"));
    EXPECT_TRUE(assets.record(CUSTOM_ASSET_UI).empty());
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("dispose res name : ") != std::string::npos; }),
              2);
    assets.disposeAssets(CUSTOM_ASSET_ASYNC_SPRITE, "never.png");
    assets.loadAsset("fire.png", 16);
    EXPECT_TRUE(assets.record(16).empty()) << "a type out of range is refused";
}

TEST_F(AssetTest, CharacterSheetsCallBackOncePerRequestInOrderAndCountEachRequest) {
    Ref<Waiter> a = waiter("A"), b = waiter("B");
    assets.loadSpriteAsset(10001, a.get(), &Waiter::onLoaded, false);
    assets.loadSpriteAsset(10001, b.get(), &Waiter::onLoaded, false);
    EXPECT_EQ(assets.requestCount(10001), 2);
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"A 10001", "B 10001"}));
    EXPECT_EQ(assets.record(CUSTOM_ASSET_CHARACTER), (std::vector<std::string>{"images/ai/10001_1.plist"}));
    EXPECT_TRUE(SpriteFrameCache::instance().hasSheet("images/ai/10001_1.plist"));

    LogCapture log;
    assets.disposeSpriteFrameAssets(CUSTOM_ASSET_CHARACTER_COUNT);
    EXPECT_EQ(assets.requestCount(10001), 0);
    EXPECT_FALSE(SpriteFrameCache::instance().hasSheet("images/ai/10001_1.plist"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "RemoveTexture name :images/ai/10001_1.plist");
}

TEST_F(AssetTest, AnUrgentRequestGoesRightBehindTheOldest) {
    Ref<Waiter> w = waiter("w");
    assets.loadSpriteAsset(10002, w.get(), &Waiter::onLoaded, true);
    EXPECT_EQ(assets.queuedIds(), (std::vector<int>{10002})) << "on an empty queue it is first";
    for (int id : {10003, 10004}) assets.loadSpriteAsset(id, w.get(), &Waiter::onLoaded, false);
    assets.loadSpriteAsset(10005, w.get(), &Waiter::onLoaded, true);
    EXPECT_EQ(assets.queuedIds(), (std::vector<int>{10002, 10005, 10003, 10004}));
    settle();
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(AssetTest, ASheetThatFailsIsDroppedAndAStoppedQueueCallsNobody) {
    Ref<Waiter> w = waiter("w");
    {
        LogCapture log;
        assets.loadSpriteAsset(99999, w.get(), &Waiter::onLoaded, false);
        settle();
        EXPECT_TRUE(assets.queuedIds().empty()) << "a request that can never complete is not left waiting";
        EXPECT_FALSE(log.errors.empty());
    }
    assets.loadSpriteAsset(10006, w.get(), &Waiter::onLoaded, false);
    assets.stopLoadAsset();
    EXPECT_EQ(w->referenceCount(), 1) << "the queue let go of its target";
    for (int i = 0; i < 100 && assets.record(CUSTOM_ASSET_CHARACTER).empty(); ++i) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(assets.record(CUSTOM_ASSET_CHARACTER), (std::vector<std::string>{"images/ai/10006_1.plist"}));
}

TEST_F(AssetTest, APackagedFileIsCopiedOnceAndAFailedCopyLeavesNothing) {
    TempFolder work;
    work.write("assets/high/font.ttf", "glyphs");
    Files::setSearchPaths({work.path()});
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    EXPECT_TRUE(copyResource("font.ttf"));
    EXPECT_EQ(Files::tryRead((work.path() / "high/font.ttf").string()).value_or(""), "glyphs");
    EXPECT_FALSE(copyResource("font.ttf")) << "it is there already";
    {
        LogCapture log;
        EXPECT_FALSE(copyResource("missing.db"));
    }
    EXPECT_FALSE(std::filesystem::exists(work.path() / "high/missing.db")) << "no empty file stands in for it";
    std::filesystem::current_path(before);
}
