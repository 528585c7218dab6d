/*
 * Draws small scenes and reads single pixels to see where a clip let its children through. Scissor
 * nodes cut to a screen box, clipping nodes to what their stencil node draws, and nested clips
 * leave only the overlap. pixelAt takes points in scene coordinates and gives red, green, blue and
 * alpha from the highest byte down; 0x000000ff is the untouched background. After a visit the
 * renderer must hold no clip, or later drawing would be cut too.
 */
#include <gtest/gtest.h>

#include "engine/scene/clipping.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "tests/engine/gl_fixture.h"

using namespace engine;

namespace {

ColorLayer* filler(Color color) {
    return ColorLayer::create(color, Size(1280, 720));
}

DrawNode* square(Rect rect) {
    DrawNode* shape = create<DrawNode>();
    shape->drawRect(rect, kWhite);
    return shape;
}

}  // namespace

TEST_F(GlTest, ScissorNodesCutTheirChildrenToTheirScreenBoxAndNest) {
    Node root;
    ScissorNode* outer = create<ScissorNode>();
    outer->setContentSize(Size(200, 40));
    outer->setPosition(100, 300);
    // Children draw shifted by minus the offset, here (+150, +300), while the outer box stays at
    // (100, 300)..(300, 340).
    outer->setCameraOffset(Vec2(-150, -300));  // a scrolled container: only its drawing moves
    root.addChild(outer);
    ScissorNode* inner = create<ScissorNode>();
    inner->setContentSize(Size(50, 100));
    inner->setPosition(-100, -300);  // at the world's origin, but drawn at (150, 300)
    outer->addChild(inner);
    inner->addChild(filler(Color(255, 0, 0)));

    beginFrame();
    root.visitAsRoot(*renderer);
    const Image frame = endFrame();
    // The inner clip lies at (150, 300)..(200, 400) on screen; the outer cuts it to y 340.
    EXPECT_EQ(pixelAt(frame, 175, 320), 0xff0000ffu);
    // Each of these points lies in just one box: y 360 is above the outer, x 120 and x 210 are
    // left and right of the inner.
    EXPECT_EQ(pixelAt(frame, 175, 360), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 120, 320), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 210, 320), 0x000000ffu);
    EXPECT_FALSE(renderer->isScissored());
}

TEST_F(GlTest, ClippingNodesShowTheirChildrenInsideTheStencilNestedOrInverted) {
    Node root;
    ClippingNode* outer = create<ClippingNode>(square(Rect(0, 0, 200, 200)));
    root.addChild(outer);
    // Overlaps the outer square in x 100..200 only, so x 150 shows red while 50 and 250, each
    // inside one square, do not.
    ClippingNode* inner = create<ClippingNode>(square(Rect(100, 0, 200, 200)));
    outer->addChild(inner);
    inner->addChild(filler(Color(255, 0, 0)));
    ClippingNode* hole = create<ClippingNode>(square(Rect(500, 0, 100, 100)));
    hole->setInverted(true);
    hole->addChild(ColorLayer::create(Color(0, 255, 0), Size(200, 100)));
    hole->setPosition(-100, 0);
    root.addChild(hole);

    beginFrame();
    root.visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 150, 150), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 50, 150), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 250, 150), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 50, 50), 0x00ff00ffu);   // outside the hole
    EXPECT_EQ(pixelAt(frame, 450, 50), 0x000000ffu);  // the hole, moved with its node
    EXPECT_EQ(renderer->clipDepth(), 0);
}

TEST_F(GlTest, AStencilPolygonCutsACircle) {
    // As a circular clip makes its stencil: a regular polygon around a centre.
    std::vector<Vec2> points;
    // With 32 corners the edges stay within about half a point of the circle, since 100 * cos(5.6
    // degrees) is about 99.5.
    for (int i = 0; i < 32; ++i) {
        const float angle = toRadians(i * 360.f / 32);
        points.emplace_back(640 + 100 * std::cos(angle), 360 + 100 * std::sin(angle));
    }
    DrawNode* circle = create<DrawNode>();
    // The stencil is green but its centre reads white below: a stencil marks where children show
    // and leaves no colour of its own.
    circle->drawPolygon(points, Color(0, 255, 0));
    ClippingNode clip(circle);
    clip.addChild(filler(kWhite));
    beginFrame();
    clip.visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 640, 360), 0xffffffffu);
    EXPECT_EQ(pixelAt(frame, 730, 360), 0xffffffffu);
    EXPECT_EQ(pixelAt(frame, 725, 445), 0x000000ffu);  // the square's corner, outside the circle
}

TEST_F(GlTest, WithAnAlphaThresholdAPictureIsTheMask) {
    // A picture that is opaque on its left half and clear on its right.
    Image half{20, 20, std::vector<std::uint8_t>(20 * 20 * 4)};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x) std::fill_n(&half.pixels[(y * 20 + x) * 4], 4, 255);
    }
    auto texture = Texture::fromImage(half);
    Sprite* mask = Sprite::createWithTexture(texture);
    // Anchored at its corner and scaled by 10, the mask covers (0, 0)..(200, 200), with the opaque
    // half ending at x 100.
    mask->setAnchorPoint(Vec2());
    mask->setScale(10);
    ClippingNode clip(mask);
    clip.addChild(filler(Color(255, 0, 0)));
    clip.setAlphaThreshold(0.5f);
    beginFrame();
    clip.visitAsRoot(*renderer);
    Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 50, 100), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 150, 100), 0x000000ffu);
    EXPECT_EQ(mask->program(), nullptr);  // the mask draws as before outside the clip

    clip.setAlphaThreshold(1);  // the whole quad counts
    beginFrame();
    clip.visitAsRoot(*renderer);
    frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 150, 100), 0xff0000ffu);
}

TEST_F(GlTest, DrawNodesDrawDotsAndSegmentsInTheirColour) {
    DrawNode shapes;
    // Shifted by 10, the dot centres on (110, 100): 15 above is inside the radius of 20, 25 above
    // is outside. The segment's 10 is its full thickness, so 3 off the line is blue and 8 is not.
    shapes.drawDot(Vec2(100, 100), 20, Color(255, 0, 0));
    shapes.drawSegment(Vec2(200, 100), Vec2(400, 100), 10, Color(0, 0, 255));
    shapes.setPosition(10, 0);
    beginFrame();
    shapes.visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(pixelAt(frame, 110, 115), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 110, 125), 0x000000ffu);
    EXPECT_EQ(pixelAt(frame, 300, 103), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 300, 108), 0x000000ffu);
    shapes.clear();
    beginFrame();
    shapes.visitAsRoot(*renderer);
    EXPECT_EQ(pixelAt(endFrame(), 110, 100), 0x000000ffu);
}
