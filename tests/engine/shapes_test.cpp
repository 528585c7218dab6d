/*
 * Draws a nine-slice panel and two progress timers from one generated picture and checks single
 * pixels of the frame read back. Expected colours are written as red, green, blue, alpha; y counts
 * upwards, and opaque black is where nothing was drawn.
 */
#include <gtest/gtest.h>

#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/progress_timer.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

// 30x30: a red frame 10 wide around a blue centre.
Ref<Texture> framedPicture() {
    // The centre covers pixels 10 to 19 both ways, so the picture looks the same upside down and
    // row order cannot affect a result.
    Image image{30, 30, std::vector<std::uint8_t>(30 * 30 * 4)};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool centre = x >= 10 && x < 20 && y >= 10 && y < 20;
            std::uint8_t* p = &image.pixels[(y * 30 + x) * 4];
            p[0] = centre ? 0 : 255, p[1] = 0, p[2] = centre ? 255 : 0, p[3] = 255;
        }
    }
    return Texture::fromImage(image);
}

}  // namespace

TEST_F(GlTest, NineSliceSpritesKeepTheirCornersAndStretchTheMiddle) {
    auto texture = framedPicture();
    // The rectangle is the middle slice, which leaves 10 on each side for the frame.
    NineSliceSprite* panel = NineSliceSprite::createWithFrame(SpriteFrame::of(texture), Rect(10, 10, 10, 10));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->contentSize(), Size(30, 30));
    // From (100, 100) the panel reaches (400, 200) and its middle spans (110, 110) to (390, 190).
    // Stretched whole, the picture would have a side frame 100 wide, and x = 150 and 350 would be
    // red.
    panel->setContentSize(Size(300, 100));
    panel->setAnchorPoint(Vec2());
    panel->setPosition(100, 100);
    beginFrame();
    panel->visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 105, 105), 0xff0000ffu);  // a corner, still 10 wide
    // The centre starts 10 in; its stretched texels blend with the frame only near its edge.
    EXPECT_EQ(pixelAt(frame, 150, 150), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 350, 150), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 395, 150), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 250, 195), 0xff0000ffu);  // the top edge stays 10 high
    EXPECT_EQ(renderer->stats().drawCalls, 1);
}

TEST_F(GlTest, ProgressTimersSweepClockwiseOrFillABar) {
    auto texture = framedPicture();
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(texture));
    // Ten times 30 is 300 points, so the picture spans 150 to 450 both ways. The points tested lie
    // 120 from its middle, in the red frame.
    radial->setScale(10);
    radial->setPosition(300, 300);
    radial->setPercentage(25);  // twelve to three o'clock
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithTexture(texture));
    bar->setKind(ProgressTimer::Kind::Bar);
    // The bar grows from the left edge, and only its width changes: at 50 it covers x from 650 to
    // 800.
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setScale(10);
    bar->setPosition(800, 300);
    beginFrame();
    radial->visitAsRoot(*renderer);
    bar->visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 420, 420), 0xff0000ffu);  // top right quarter shows
    EXPECT_EQ(pixelAt(frame, 180, 420), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 420, 180), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 660, 300), 0xff0000ffu);  // the bar fills its left half
    EXPECT_EQ(pixelAt(frame, 940, 300), 0x000000ffu);

    // At 100 the whole picture shows whichever way the sweep runs, here tested in the bottom left
    // quarter.
    radial->setReversed(true);
    radial->setPercentage(100);
    beginFrame();
    radial->visitAsRoot(*renderer);
    EXPECT_EQ(pixelAt(endFrame(), 180, 180), 0xff0000ffu);
}
