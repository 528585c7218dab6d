/*
 * Checks the layer that draws combat texts as rows of sprite pieces, from the picture frames of a
 * real content pack. The fixture puts the shared layer into a fresh scene, each test asks for
 * texts through showMessage, and the director is stepped by hand at 30 frames a second, so nothing
 * depends on real time. Results are read from the shown pieces, their positions and the pool
 * counts. The layer, frame cache, camera and random generator are shared state, so the tests
 * clear, restore or seed what they touch.
 */
#include "game/world/effects/effect_layer.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "game/core/utils/random.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

namespace world {
namespace {

class EffectLayerTest : public GlTest {
protected:
    // The search path has to be set before the number sheet is added, since the sheet is looked up
    // through it. Without a content pack the skip leaves this method early, with scene still null.
    void SetUp() override {
        GlTest::SetUp();
        if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata"))
            GTEST_SKIP() << "no content pack built";
        engine::Files::setSearchPaths({contentFolder() / "high"});
        engine::SpriteFrameCache::instance().addSheet(kNumberSheet);
        // The layer lives for the whole run: texts that other views began are not this test's.
        layer()->removeAll();
        scene = engine::create<engine::Scene>();
        scene->addChild(layer());
        engine::Director::instance().setSurface(surface.get());
        engine::Director::instance().runWithScene(scene);
    }
    // GoogleTest calls this after a skipped SetUp too, so these calls must also work when no scene
    // was started. The layer is detached before the director ends because it outlives the scene.
    void TearDown() override {
        layer()->removeAll();
        layer()->removeFromParent(false);
        engine::Director::instance().end();
        GameMap::purgeSharedGameMap();
        GlTest::TearDown();
    }
    static EffectLayer* layer() { return EffectLayer::getInstance(); }
    // The step count is truncated: 1.2 seconds give 36 steps, while 0.45 seconds give 13 (13.5 cut
    // down), about 0.43 seconds.
    static void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) engine::Director::instance().step(1.0f / 30);
    }
    // The shown pieces' frames, left to right, among the pictures of two kinds of text.
    static std::vector<std::string> row() {
        // Only crit and damage pictures are candidates; a piece showing another picture adds no
        // name to the result.
        std::vector<std::string> candidates{"effect_bj_baoji.png", "effect_zm_jian.png"};
        for (int d = 0; d < 10; ++d) {
            candidates.push_back("effect_bj_" + std::to_string(d) + ".png");
            candidates.push_back("effect_zm_" + std::to_string(d) + ".png");
        }
        std::vector<const engine::Sprite*> pieces;
        for (const auto& piece : layer()->shownPieces()) pieces.push_back(piece.get());
        // Sorting by x makes the result independent of the order in which the layer stores its
        // pieces.
        std::sort(pieces.begin(), pieces.end(),
                  [](const engine::Sprite* a, const engine::Sprite* b) { return a->position().x < b->position().x; });
        std::vector<std::string> names;
        for (const engine::Sprite* piece : pieces) {
            for (const std::string& name : candidates) {
                if (engine::SpriteFrameCache::instance().find(name) == piece->spriteFrame()) names.push_back(name);
            }
        }
        return names;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(EffectLayerTest, BuildsTextsLeftToRightAroundTheirPoint) {
    layer()->showMessage(1234, FIGURE_CRIT, {500, 300}, {40, 60}, true, 4, nullptr);
    EXPECT_EQ(row(), (std::vector<std::string>{"effect_bj_baoji.png", "effect_bj_1.png", "effect_bj_2.png",
                                               "effect_bj_3.png", "effect_bj_4.png"}));
    // A piece's x is taken as its left edge, so the text's right end is the largest x plus width.
    // The middle of both ends must fall on the given x of 500, within the jitter.
    float left = 1e9f, right = -1e9f;
    for (const auto& piece : layer()->shownPieces()) {
        left = std::min(left, piece->position().x);
        right = std::max(right, piece->position().x + piece->contentSize().width);
        EXPECT_NEAR(piece->position().y, 360, 30.5f);  // raised by the figure's height, with its jitter
    }
    EXPECT_NEAR((left + right) / 2, 500, 31.0f);
    layer()->removeAll();
    // A value of 0 still draws its digit.
    layer()->showMessage(0, FIGURE_DAMAGE, {0, 0}, {40, 60}, true, 4, nullptr);
    EXPECT_EQ(row(), (std::vector<std::string>{"effect_zm_jian.png", "effect_zm_0.png"}));
    layer()->removeAll();
    // Neither call may leave a piece: kind 11 has no pictures, and no buff picture exists for
    // 424242.
    layer()->showMessage(7, 11, {0, 0}, {40, 60}, true, 4, nullptr);
    layer()->showMessage(424242, FIGURE_BUFF, {0, 0}, {40, 60}, true, 4, nullptr);
    EXPECT_EQ(layer()->shown(), 0u);
}

// A digit whose picture is missing leaves no piece and no gap: "1234" without the picture of 2 stands exactly as
// "134" does, centred on the width of the pieces made, under the same jitter.
TEST_F(EffectLayerTest, AMissingDigitMakesNoPieceAndTakesNoWidth) {
    const auto show = [](int value) {
        // Seeding before each text gives both the same jitter, which allows the exact comparison
        // of positions at the end.
        Utils::seedRandom(20261231);
        layer()->showMessage(value, FIGURE_CRIT, {500, 300}, {40, 60}, true, 4, nullptr);
        std::vector<engine::Vec2> placed;
        for (const auto& piece : layer()->shownPieces()) placed.push_back(piece->position());
        std::sort(placed.begin(), placed.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
        return placed;
    };
    const std::vector<engine::Vec2> whole = show(134);
    ASSERT_EQ(whole.size(), 4u);
    layer()->removeAll();

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // This reference keeps the frame alive while the cache no longer holds it.
    const engine::Ref<engine::SpriteFrame> two(frames.find("effect_bj_2.png"));
    ASSERT_TRUE(two);
    frames.remove("effect_bj_2.png");
    const std::vector<engine::Vec2> lacking = show(1234);
    const std::vector<std::string> names = row();
    // The picture goes back before anything is checked, so a failed expectation cannot leave the
    // shared cache without it for later tests.
    frames.add("effect_bj_2.png", two.get());
    EXPECT_EQ(names, (std::vector<std::string>{"effect_bj_baoji.png", "effect_bj_1.png", "effect_bj_3.png",
                                               "effect_bj_4.png"}));
    EXPECT_EQ(layer()->shown(), 4u);
    EXPECT_EQ(lacking, whole);
}

TEST_F(EffectLayerTest, AtTheFigureTheTextStandsOnTheScreenWhateverTheCamera) {
    GameMap::getInstance();
    GameCamera::getInstance().setCameraPoint({1000, 400});
    layer()->showMessage(5, FIGURE_DAMAGE, {1100, 500}, {40, 60}, false, 4, nullptr);
    // The camera's y is taken off the point, 500 - 400 = 100, and the expected lift is 48 instead
    // of the full height of 60.
    for (const auto& piece : layer()->shownPieces()) EXPECT_NEAR(piece->position().y, 100 + 48, 30.5f);
    GameCamera::getInstance().setCameraPoint({0, 0});
}

TEST_F(EffectLayerTest, FinishedPiecesHideInThePoolAndComeBackForTheNextText) {
    engine::Ref<engine::Node> figure = engine::makeRef<engine::Node>();
    scene->addChild(figure.get());
    layer()->showMessage(12, FIGURE_HEAL, {0, 0}, {40, 60}, true, 4, figure.get());
    ASSERT_EQ(layer()->shown(), 3u);
    run(1.2f);
    EXPECT_EQ(layer()->shown(), 0u);
    EXPECT_EQ(layer()->pooled(), 3u);
    for (const auto& child : figure->children()) EXPECT_FALSE(child->isVisible());
    // The next text under the layer takes the pooled pieces and moves them over.
    layer()->showMessage(3, FIGURE_MANA, {0, 0}, {40, 60}, true, 4, nullptr);
    // The heal text of 12 left three pieces, its sign and two digits. The mana text of 3 needs
    // two, so one stays pooled and remains a hidden child of the figure.
    EXPECT_EQ(layer()->pooled(), 1u);
    EXPECT_EQ(figure->childCount(), 1u);
    for (const auto& piece : layer()->shownPieces()) EXPECT_EQ(piece->parent(), layer());
}

TEST_F(EffectLayerTest, APoolOfTwoHundredAndSlidesBySide) {
    // Each text has four pieces, the word and three digits, so 70 texts make 280, more than the
    // pool keeps.
    for (int i = 0; i < 70; ++i) layer()->showMessage(123, FIGURE_DAMAGE, {0, 0}, {40, 60}, true, 4, nullptr);
    ASSERT_EQ(layer()->shown(), 280u);
    run(1.2f);
    EXPECT_EQ(layer()->pooled(), EffectLayer::kPoolSize);
    EXPECT_EQ(layer()->childCount(), EffectLayer::kPoolSize);  // the rest left their parent

    // A dodge of a figure facing right (2) slides left; otherwise right.
    for (int direction : {2, 4}) {
        layer()->removeAll();
        layer()->showMessage(0, FIGURE_DODGE, {500, 300}, {40, 60}, true, direction, nullptr);
        const engine::Sprite* piece = layer()->shownPieces().front().get();
        const float start = piece->position().x;
        // The slide is sampled midway, well before the 1.2 seconds after which the other tests
        // expect texts to be finished.
        run(0.45f);
        if (direction == 2)
            EXPECT_LT(piece->position().x, start - 50);
        else
            EXPECT_GT(piece->position().x, start + 50);
    }
}

}  // namespace
}  // namespace world
