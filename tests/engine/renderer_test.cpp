#include <gtest/gtest.h>

#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

std::array<Vertex, 4> box(Rect rect, Color color) {
    const std::uint32_t c = vertexColor(color);
    return {{{Vec2(rect.minX(), rect.minY()), 0, 1, c},
             {Vec2(rect.maxX(), rect.minY()), 1, 1, c},
             {Vec2(rect.minX(), rect.maxY()), 0, 0, c},
             {Vec2(rect.maxX(), rect.maxY()), 1, 0, c}}};
}

}  // namespace

TEST_F(GlTest, QuadsOfOneStateShareADrawCallAndLandInLogicalPoints) {
    beginFrame();
    for (int i = 0; i < 100; ++i) renderer->drawQuad({}, box(Rect(10 * i, 0, 5, 5), Color(255, 0, 0)));
    renderer->drawQuad({}, box(Rect(100, 100, 50, 50), Color(0, 255, 0)));
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(frame.width, 1280);
    EXPECT_EQ(pixelAt(frame, 2, 2), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 7, 2), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 120, 120), 0x00ff00ffu);
}

TEST_F(GlTest, ChangingBlendingOrTextureStartsANewBatch) {
    beginFrame();
    renderer->drawQuad({}, box(Rect(0, 0, 5, 5), kWhite));
    renderer->drawQuad({.blend = kBlendAdditive}, box(Rect(0, 0, 5, 5), kWhite));
    renderer->drawQuad({}, box(Rect(0, 0, 5, 5), kWhite));
    endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
}

// Text and the pictures under it take turns: drawings that overlap nothing drawn since join their state's batch, and
// an overlap keeps the order that was given.
TEST_F(GlTest, TakingTurnsStatesBatchApartUnlessTheyOverlap) {
    const Image pixel{1, 1, {255, 255, 255, 255}};
    Ref<Texture> other = Texture::fromImage(pixel, "other");
    beginFrame();
    for (int i = 0; i < 20; ++i) {
        renderer->drawQuad({}, box(Rect(40 * i, 0, 20, 20), Color(255, 0, 0)));
        renderer->drawQuad({.texture = other}, box(Rect(40 * i + 20, 0, 20, 20), Color(0, 255, 0)));
    }
    endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);

    beginFrame();
    renderer->drawQuad({}, box(Rect(0, 100, 50, 50), Color(255, 0, 0)));
    renderer->drawQuad({.texture = other}, box(Rect(25, 100, 50, 50), Color(0, 255, 0)));
    renderer->drawQuad({}, box(Rect(50, 100, 50, 50), Color(0, 0, 255)));
    renderer->drawQuad({.texture = other}, box(Rect(300, 100, 10, 10), Color(0, 255, 0)));
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_EQ(pixelAt(frame, 10, 120), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 40, 120), 0x00ff00ffu);
    EXPECT_EQ(pixelAt(frame, 60, 120), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 305, 105), 0x00ff00ffu);
}

TEST_F(GlTest, NestedScissorsCutEachOther) {
    beginFrame();
    renderer->pushScissor(Rect(0, 0, 100, 100));
    renderer->pushScissor(Rect(50, 50, 100, 100));
    renderer->drawQuad({}, box(Rect(0, 0, 400, 400), kWhite));
    renderer->popScissor();
    renderer->drawQuad({}, box(Rect(0, 0, 20, 20), Color(0, 0, 255)));
    renderer->popScissor();
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 75, 75), 0xffffffffu);
    EXPECT_EQ(pixelAt(frame, 120, 75), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 25, 25), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x0000ffffu);
    EXPECT_FALSE(renderer->isScissored());
}

TEST_F(GlTest, StencilClipsNestAndInvert) {
    beginFrame();
    renderer->beginMask();
    renderer->drawQuad({}, box(Rect(0, 0, 200, 200), kWhite));
    renderer->beginContent();
    renderer->beginMask();
    renderer->drawQuad({}, box(Rect(100, 0, 200, 200), kWhite));
    renderer->beginContent();
    renderer->drawQuad({}, box(Rect(0, 0, 400, 400), Color(255, 0, 0)));
    renderer->beginUnmask();
    renderer->drawQuad({}, box(Rect(100, 0, 200, 200), kWhite));
    renderer->endClip();
    renderer->beginUnmask();
    renderer->drawQuad({}, box(Rect(0, 0, 200, 200), kWhite));
    renderer->endClip();
    renderer->beginMask();
    renderer->drawQuad({}, box(Rect(0, 300, 100, 100), kWhite));
    renderer->beginContent(true);
    renderer->drawQuad({}, box(Rect(0, 300, 200, 100), Color(0, 255, 0)));
    renderer->beginUnmask();
    renderer->drawQuad({}, box(Rect(0, 300, 100, 100), kWhite));
    renderer->endClip();
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 150, 100), 0xff0000ffu);  // inside both masks
    EXPECT_EQ(pixelAt(frame, 50, 100), 0x000000ffu);   // inside the outer only
    EXPECT_EQ(pixelAt(frame, 250, 100), 0x000000ffu);  // inside the inner only
    EXPECT_EQ(pixelAt(frame, 50, 350), 0x000000ffu);   // an inverted mask hides its inside
    EXPECT_EQ(pixelAt(frame, 150, 350), 0x00ff00ffu);
    EXPECT_EQ(renderer->clipDepth(), 0);
}

TEST_F(GlTest, RenderTextureHoldsWhatWasDrawnIntoIt) {
    auto target = RenderTexture::create(Size(64, 32), 2);
    ASSERT_TRUE(target);
    beginFrame();
    target->begin(*renderer);
    renderer->drawQuad({}, box(Rect(0, 0, 32, 32), Color(255, 0, 0)));
    target->end(*renderer);
    renderer->drawQuad({}, box(Rect(0, 0, 10, 10), Color(0, 0, 255)));
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 5, 5), 0x0000ffffu);
    const Image picture = target->read(*renderer);
    ASSERT_EQ(picture.width, 128);
    EXPECT_EQ(picture.straightPixel(10, 10), 0xff0000ffu);
    EXPECT_EQ(picture.straightPixel(100, 10), 0u);
}

TEST_F(GlTest, ShadersFromFilesAndBrokenOnesGiveNullWithALogLine) {
    auto broken = Program::fromSource("void main() { nonsense }", "void main() {}", "broken");
    EXPECT_FALSE(broken);
    EXPECT_TRUE(Programs::textured());
    EXPECT_TRUE(Programs::grey());
    EXPECT_TRUE(Programs::alphaTest());
}

TEST(Surface, TheLogicalSpaceIsLetterboxedIntoAnyWindow) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto square = Surface::open({.title = "square", .width = 1000, .height = 1000, .hidden = true});
    ASSERT_TRUE(square);
    pinGlDrivers();
    const Rect box = square->viewport();
    EXPECT_EQ(box.size.width, 1000);
    EXPECT_NEAR(box.size.height, 562.5f, 1);
    EXPECT_NEAR(box.minY(), 218.75f, 1);
    // The window's centre is the logical centre; a point on the top bar lies above the logical space.
    const Vec2 centre = square->toLogical(Vec2(500, 500));
    EXPECT_NEAR(centre.x, 640, 1);
    EXPECT_NEAR(centre.y, 360, 2);
    EXPECT_GT(square->toLogical(Vec2(500, 100)).y, 720);

    Renderer renderer;
    renderer.beginFrame(square->drawableSize(), box, kLogicalSize, Color(255, 0, 0));
    renderer.endFrame();
    const Image frame = square->readFrame();
    EXPECT_EQ(frame.width, 1000);
    std::vector<std::uint8_t> bar = renderer.readPixels(500, 100, 1, 1);
    EXPECT_EQ(bar[0], 0);  // the bars stay black
    EXPECT_EQ(frame.straightPixel(500, 281), 0xff0000ffu);
}
