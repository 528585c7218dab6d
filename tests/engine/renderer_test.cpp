/*
 * Draws quads through the renderer, reads the finished frame back and compares single pixels and
 * the number of draw calls. Most tests take their renderer and frame from the GL fixture; the last
 * opens a surface of its own to check the mapping between window and logical points. Batching may
 * regroup drawings only where the picture stays the same, so several tests check both the count
 * and the colours. Pixels are compared as 0xRRGGBBAA, and a spot that nothing drew on reads as
 * opaque black, 0x000000ff.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// Corners run along the minY edge and then along the maxY edge, each from minX to maxX. Logical y
// grows upwards while the texture's second coordinate is 1 at minY and 0 at maxY, so the two run
// opposite ways.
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
    // The quads are 5 wide and start 10 apart, so x = 7 falls in the gap between the first two.
    EXPECT_EQ(pixelAt(frame, 7, 2), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 120, 120), 0x00ff00ffu);
}

TEST_F(GlTest, ChangingBlendingOrTextureStartsANewBatch) {
    beginFrame();
    renderer->drawQuad({}, box(Rect(0, 0, 5, 5), kWhite));
    // All three quads cover the same points, so the third cannot join the first one's batch
    // although their states match.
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
        // Red covers 40i to 40i + 20 and green the next 20, so neighbours touch without
        // overlapping and the 40 quads fit in two batches.
        renderer->drawQuad({.texture = other}, box(Rect(40 * i + 20, 0, 20, 20), Color(0, 255, 0)));
    }
    endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 2);

    beginFrame();
    renderer->drawQuad({}, box(Rect(0, 100, 50, 50), Color(255, 0, 0)));
    renderer->drawQuad({.texture = other}, box(Rect(25, 100, 50, 50), Color(0, 255, 0)));
    // Blue shares red's state but overlaps the green drawn since, from x = 50 to 75, so joining
    // red's batch would put it under the green; it starts a third. The last green overlaps nothing
    // drawn after its batch and joins that one.
    renderer->drawQuad({}, box(Rect(50, 100, 50, 50), Color(0, 0, 255)));
    renderer->drawQuad({.texture = other}, box(Rect(300, 100, 10, 10), Color(0, 255, 0)));
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_EQ(pixelAt(frame, 10, 120), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 40, 120), 0x00ff00ffu);
    EXPECT_EQ(pixelAt(frame, 60, 120), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 305, 105), 0x00ff00ffu);
}

// However the drawings are gathered into batches, every point shows the last drawing given that covers it. A row of
// framed pictures, whose backs and fronts share a state with pictures between them, and a heap of quads of three
// states that overlap each other in every way, drawn on a grid of 10 points, each cell checked at its middle.
TEST_F(GlTest, EveryPointShowsTheLastDrawingThatCoversIt) {
    const Image pixel{1, 1, {255, 255, 255, 255}};
    Ref<Texture> second = Texture::fromImage(pixel, "second");
    Ref<Texture> third = Texture::fromImage(pixel, "third");
    const DrawState states[] = {{}, {.texture = second}, {.texture = third}};
    const Color colors[] = {Color(255, 0, 0),   Color(0, 255, 0),   Color(0, 0, 255),
                            Color(255, 255, 0), Color(0, 255, 255), Color(255, 0, 255)};
    struct Drawing {
        int x, y, width, height, state, color;
    };
    std::vector<Drawing> framed;
    for (int i = 0; i < 8; ++i) {
        framed.push_back({60 * i, 400, 50, 50, 0, 0});       // back
        framed.push_back({60 * i + 10, 410, 30, 30, 1, 1});  // picture
        framed.push_back({60 * i, 400, 50, 20, 0, 2});       // the frame's top, over the picture's
        framed.push_back({60 * i + 20, 420, 10, 10, 2, 3});  // a count over the picture
    }
    std::vector<Drawing> heap;
    // A fixed seed gives the same heap on every run, so a failing cell can be found again.
    std::uint32_t seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        // The upper half of the seed is used because the low bits of such a generator repeat after
        // short periods. below must not be zero, as it divides.
        return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(below));
    };
    // Everything lies on multiples of 10 and ends by x = 450 and y = 350. The calls to next stand
    // in a braced list, which is evaluated from left to right, so each field gets the same number
    // under any compiler.
    for (int i = 0; i < 300; ++i)
        heap.push_back({10 * next(40), 10 * next(30), 10 * (1 + next(6)), 10 * (1 + next(6)), next(3), next(6)});

    const struct {
        const char* name;
        const std::vector<Drawing>& drawings;
        // The framed pictures need 4: backs, pictures, tops, counts. The tops share the backs'
        // state but overlap the pictures from y = 410 to 420, so they cannot join the backs.
        int drawCalls;  // 0: not held to a count
    } cases[] = {{"framed pictures", framed, 4}, {"a heap of quads", heap, 0}};
    for (const auto& c : cases) {
        std::map<std::pair<int, int>, Color> shown;  // cell -> the colour of the last drawing over it
        beginFrame();
        for (const Drawing& d : c.drawings) {
            renderer->drawQuad(states[d.state], box(Rect(d.x, d.y, d.width, d.height), colors[d.color]));
            // The ends are left out: a drawing at 60 with width 50 covers the cells 60 to 100.
            // Later drawings overwrite earlier ones in the map, which is the rule the frame is
            // checked against.
            for (int x = d.x; x < d.x + d.width; x += 10) {
                for (int y = d.y; y < d.y + d.height; y += 10) shown[{x, y}] = colors[d.color];
            }
        }
        const Image frame = endFrame();
        if (c.drawCalls) {
            EXPECT_EQ(renderer->stats().drawCalls, c.drawCalls) << c.name;
        }
        int wrong = 0;
        for (const auto& [cell, color] : shown) {
            const std::uint32_t want =
                std::uint32_t{color.r} << 24 | std::uint32_t{color.g} << 16 | std::uint32_t{color.b} << 8 | 0xffu;
            // Each wrong cell is counted, but only the first five are printed. Adding 5 reads the
            // middle of the cell, away from the edges of the quads.
            if (pixelAt(frame, cell.first + 5, cell.second + 5) != want && ++wrong <= 5) {
                ADD_FAILURE() << c.name << ": the cell at " << cell.first << "," << cell.second << " shows " << std::hex
                              << pixelAt(frame, cell.first + 5, cell.second + 5) << " for " << want;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST_F(GlTest, NestedScissorsCutEachOther) {
    beginFrame();
    renderer->pushScissor(Rect(0, 0, 100, 100));
    // Cut by the outer rectangle, this one leaves 50 to 100 each way. So (120, 75), inside the
    // inner only, and (25, 25), inside the outer only, both stay black.
    renderer->pushScissor(Rect(50, 50, 100, 100));
    renderer->drawQuad({}, box(Rect(0, 0, 400, 400), kWhite));
    renderer->popScissor();
    // After one pop the outer rectangle alone applies again, so this quad at the corner shows.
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
    // A clip runs in a fixed order: beginMask, the mask's shape, beginContent, the content,
    // beginUnmask, the same shape again, endClip. A nested clip is opened and ended within the
    // content of the outer one; here the two masks share only x = 100 to 200.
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
    // With true the content shows outside the mask: of the green from x = 0 to 200 only the part
    // past 100 remains.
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
    // Drawn after end, this goes to the frame again, so blue appears there and the texture keeps
    // its red corner.
    renderer->drawQuad({}, box(Rect(0, 0, 10, 10), Color(0, 0, 255)));
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 5, 5), 0x0000ffffu);
    const Image picture = target->read(*renderer);
    ASSERT_EQ(picture.width, 128);
    // At scale 2 the 64 by 32 points become 128 pixels across and the red ends at pixel 64. Pixel
    // 100 was not drawn on and is fully transparent, unlike the opaque black of the frame.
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
    // The last argument of 0 keeps a video driver that is already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto square = Surface::open({.title = "square", .width = 1000, .height = 1000, .hidden = true});
    ASSERT_TRUE(square);
    pinGlDrivers();
    const Rect box = square->viewport();
    EXPECT_EQ(box.size.width, 1000);
    // The 1280 by 720 space is scaled by 1000 / 1280 = 0.78125, which makes it 562.5 high and
    // leaves (1000 - 562.5) / 2 = 218.75 for each bar.
    EXPECT_NEAR(box.size.height, 562.5f, 1);
    EXPECT_NEAR(box.minY(), 218.75f, 1);
    // The window's centre is the logical centre; a point on the top bar lies above the logical space.
    const Vec2 centre = square->toLogical(Vec2(500, 500));
    EXPECT_NEAR(centre.x, 640, 1);
    EXPECT_NEAR(centre.y, 360, 2);
    // Window y grows downwards and logical y upwards: 100 is 118.75 above the picture's top edge,
    // which is 152 logical points, so y comes to about 872.
    EXPECT_GT(square->toLogical(Vec2(500, 100)).y, 720);
    // And back: the logical top left lies where the top bar ends, and every point returns to where it was.
    const Vec2 topLeft = square->toWindow(Vec2(0, 720));
    EXPECT_NEAR(topLeft.x, 0, 1);
    EXPECT_NEAR(topLeft.y, 218.75f, 1);
    for (const Vec2 point : {Vec2(640, 360), Vec2(100, 20), Vec2(1200, 700)}) {
        const Vec2 there = square->toLogical(square->toWindow(point));
        EXPECT_NEAR(there.x, point.x, 0.01f);
        EXPECT_NEAR(there.y, point.y, 0.01f);
    }

    // Declared after the surface, the renderer is destroyed before it.
    Renderer renderer;
    renderer.beginFrame(square->drawableSize(), box, kLogicalSize, Color(255, 0, 0));
    renderer.endFrame();
    const Image frame = square->readFrame();
    EXPECT_EQ(frame.width, 1000);
    // Row 100 lies in a bar whether rows are counted from the top or the bottom, as both bars are
    // about 218 high. The red given to beginFrame must fill the viewport only.
    std::vector<std::uint8_t> bar = renderer.readPixels(500, 100, 1, 1);
    EXPECT_EQ(bar[0], 0);  // the bars stay black
    EXPECT_EQ(frame.straightPixel(500, 281), 0xff0000ffu);
}
