/*
 * Drives the shared CustomAssetManager and the icon helpers beside it. Sheets and pictures loaded
 * by name are recorded under a type and let go by type. Character sheets are asked for by id, wait
 * in a queue and call back their targets during later frames, so those tests pass frames before
 * they check. The last test draws the same three pictures from the shared atlas and from their own
 * textures and compares the pixels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "game/core/text/icons.h"
#include "game/core/text/names.h"
#include "game/ui/media/custom_asset_manager.h"
#include "tests/support/log_capture.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// Target of a load's callback: each call adds a line such as "A 10001" to the fixture's list,
// which so shows who was called, for which sheet and in what order.
struct Waiter : Object {
    std::vector<std::string>* heard = nullptr;
    std::string name;
    void onLoaded(Object* id) { heard->push_back(name + " " + std::to_string(*unbox<int>(id))); }
};

class AssetTest : public PackTest {
public:
    void TearDown() override {
        // The manager is shared by the process; purging it lets the next test start with nothing
        // recorded, counted or queued. The assets reference belongs to the purged one and must not
        // be used after this.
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
        // Waits while callbacks are short of the expected number or ids are still queued, for five
        // seconds at most. Running out of time fails nothing here; the caller's checks have to
        // show it.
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
    // The dot belongs to the ending: ".plist" alone is a sheet, "plist" is not.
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
    // Id 0 and an id without an icon share one clear picture, while -1 gives none at all.
    Texture* none = Utils::getTexture2DByIconID(0);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none, Utils::getTexture2DByIconID(123456789)) << "a missing icon is the same clear picture";
    EXPECT_EQ(Utils::getTexture2DByIconID(-1), nullptr);
    // Getting the clear picture for 0 must not try a file first, which would leave an error naming
    // icon1/0-.
    EXPECT_EQ(std::count_if(log.errors.begin(), log.errors.end(),
                            [](const std::string& l) { return l.find("icon1/0-") != std::string::npos; }),
              0);
}

TEST_F(AssetTest, AGroupUnloadsAtOnce) {
    assets.loadAsset("20130603/ResourcesNew/UI_Main_i_1.plist", CUSTOM_ASSET_UI);
    assets.loadAsset("fire.png", CUSTOM_ASSET_UI);
    // A second load of a name adds no second entry, so disposing of the group logs two names for
    // three loads.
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
    // The second request comes while the first is still queued: the sheet is recorded once, but
    // both targets are called and both requests count.
    assets.loadSpriteAsset(10001, a.get(), &Waiter::onLoaded, false);
    assets.loadSpriteAsset(10001, b.get(), &Waiter::onLoaded, false);
    EXPECT_EQ(assets.requestCount(10001), 2);
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"A 10001", "B 10001"}));
    EXPECT_EQ(assets.record(CUSTOM_ASSET_CHARACTER), (std::vector<std::string>{"images/ai/10001_1.plist"}));
    EXPECT_TRUE(SpriteFrameCache::instance().hasSheet("images/ai/10001_1.plist"));

    // Capturing starts after the loads, so the single line expected is the disposal's.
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
    // The queue stands at 10002, 10003, 10004; the urgent id goes in at the second place, not the
    // first, and pushes the other two back.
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
    // One reference is w's own, so a count of 1 leaves none with the queue.
    EXPECT_EQ(w->referenceCount(), 1) << "the queue let go of its target";
    // The sheet on its way still arrives and is recorded, though nobody is called. settle()
    // watches the callbacks and the queue, which no longer tell of it, so the record itself is
    // polled, for about a second.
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
    // The copy lands in high/ under the working directory, so that is moved into the temporary
    // folder. It belongs to the whole process and has to be put back; the checks up to there are
    // EXPECTs, which do not leave the test early.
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

// Shared as the game shares them, the interface's sheets and the icons by id draw from one atlas: a HUD's panel, its
// icon and the mark over it go in one call, each as its own picture showed it, and an icon that the screens let go
// gives its place back for the next.
TEST_F(AssetTest, InterfaceSheetsAndIconsShareOneAtlasAndDrawAsTheirOwnPicturesInOneCall) {
    // Comes before the loads, which then put the sheets into the atlas instead of keeping their
    // own pictures.
    CustomAssetManager::shareFolders();
    const std::string folder = "20130603/ResourcesNew/";
    assets.loadAsset(folder + "UI_Main_e_1.plist", CUSTOM_ASSET_UI);
    assets.loadAsset(folder + "UI_Main_f_1.plist", CUSTOM_ASSET_UI);
    Texture* atlas = TextureCache::instance().find(std::string(CustomAssetManager::kInterfaceSheets) + "atlas");
    ASSERT_TRUE(atlas);
    for (const char* sheet : {"UI_Main_e_1", "UI_Main_f_1"}) {
        EXPECT_EQ(SpriteFrameCache::instance().sheetTexture(folder + sheet + ".plist"), atlas) << sheet;
        EXPECT_FALSE(TextureCache::instance().find(folder + sheet + ".png")) << sheet << "'s own picture is let go";
    }
    constexpr int kHead = 100001;  // 128 x 128 pixels
    const std::string head = Utils::iconPath(kHead);

    // The back of a portrait, the head over it and the mark over both, at whole pixels.
    const auto drawn = [&](SpriteFrame* back, SpriteFrame* icon, SpriteFrame* mark) {
        Node root;
        for (auto [frame, x] : {std::pair(back, 300.f), std::pair(icon, 320.f), std::pair(mark, 400.f)}) {
            Sprite* sprite = Sprite::createWithFrame(frame);
            // With the anchor at the corner the position is the corner, and half a size cannot put
            // a picture between two pixels.
            sprite->setAnchorPoint(Vec2());
            sprite->setPosition(x, 200);
            root.addChild(sprite);
        }
        beginFrame();
        root.visitAsRoot(*renderer);
        return endFrame();
    };
    Ref<Sprite> icon(Sprite::create());
    ASSERT_TRUE(Utils::setTexture2DByIconID(icon.get(), kHead));
    EXPECT_EQ(icon->spriteFrame()->texture(), atlas);
    SpriteFrame* back = SpriteFrameCache::instance().find("UI_pd1.png");
    SpriteFrame* mark = SpriteFrameCache::instance().find("UI_Mark_New.png");
    ASSERT_TRUE(back && mark);
    const Image shared = drawn(back, icon->spriteFrame(), mark);
    // All three frames share the atlas, so no change of texture breaks the batch; below, three
    // textures take three calls.
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    // The same from the pictures' own textures, at the frames' places in their sheets.
    Ref<Texture> ownBack(TextureCache::instance().get(folder + "UI_Main_e_1.png"));
    Ref<Texture> ownMark(TextureCache::instance().get(folder + "UI_Main_f_1.png"));
    Ref<Texture> ownHead(TextureCache::instance().get(head));
    ASSERT_TRUE(ownBack && ownMark && ownHead);
    // The rectangle is the frame's place in its own sheet. Offset and original size are taken over
    // from the atlas's frame, so that both drawings land on the same pixels.
    const Ref<SpriteFrame> apartBack =
        makeRef<SpriteFrame>(ownBack.get(), Rect(0, 0, 98, 98), false, back->offset(), back->originalSize());
    const Ref<SpriteFrame> apartMark =
        makeRef<SpriteFrame>(ownMark.get(), Rect(585, 1132, 28, 28), false, mark->offset(), mark->originalSize());
    // The frame made for the head is a temporary that lives to the end of this statement, long
    // enough to be drawn.
    const Image apart = drawn(apartBack.get(), SpriteFrame::of(ownHead.get()).get(), apartMark.get());
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_TRUE(shared.pixels == apart.pixels) << "the atlas changes no pixel";
    TextureCache::instance().remove(head);

    // Let go by the screens, the head leaves the atlas once no sprite shows it, and comes back to the same place.
    const Rect place = icon->spriteFrame()->rect();
    Utils::clearUIIcon();
    EXPECT_FALSE(SpriteFrameCache::instance().hasSheet(head));
    icon = nullptr;
    // Sprite::create leaves a reference in the pool, so dropping icon alone would keep the sprite,
    // and with it the head's place, until the pool is drained.
    drainPool();
    Ref<Sprite> again(Sprite::create());
    ASSERT_TRUE(Utils::setTexture2DByIconID(again.get(), kHead));
    EXPECT_EQ(again->spriteFrame()->texture(), atlas);
    EXPECT_EQ(again->spriteFrame()->rect(), place);
    // A layout that names the picture loads it again by its name; the icon set over it keeps no copy beside the
    // atlas's.
    ASSERT_TRUE(TextureCache::instance().get(head));
    ASSERT_TRUE(Utils::setTexture2DByIconID(again.get(), kHead));
    EXPECT_FALSE(TextureCache::instance().find(head));
}
