// The widgets whose look is their point, drawn with the pack: the outlined label and a label's outline, the grey
// nine-slice sprite and the label of its own shader. With BRENMOOR_WIDGET_PNGS=<folder> the sheet is written there
// as looks.png.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/ui/widgets/shaded_labels.h"
#include "game/ui/widgets/stroke_labels.h"
#include "tests/support/log_capture.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// Reads a drawn frame back by logical coordinates, so the checks name the same points that the
// widgets were placed with.
class WidgetsLookTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        SpriteFrameCache::instance().addSheet("20130603/ResourcesNew/UI_Main_b_1.plist");
    }
    // The straight RGBA under a logical point of the frame.
    static std::uint32_t at(const Image& shot, float x, float y) {
        // One scale, taken from the width, serves both axes, so the shot must keep the logical
        // frame's proportions. In a shot twice as wide as the logical size, point (10, 20) becomes
        // pixel (20, 40).
        const float scale = static_cast<float>(shot.width) / kLogicalSize.width;
        return pixelAt(shot, static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
    static int red(std::uint32_t rgba) { return static_cast<int>(rgba >> 24); }
    static int green(std::uint32_t rgba) { return static_cast<int>(rgba >> 16 & 0xff); }
    static int blue(std::uint32_t rgba) { return static_cast<int>(rgba >> 8 & 0xff); }
    // Each neighbouring pair of channels may differ by 2, so (100, 102, 104) passes and (100, 103,
    // 103) does not. Alpha is not looked at.
    static bool grey(std::uint32_t rgba) {
        return std::abs(red(rgba) - green(rgba)) <= 2 && std::abs(green(rgba) - blue(rgba)) <= 2;
    }

    void write(const Image& shot) {
        // getenv gives null for an unset variable, and then nothing is written.
        if (const char* out = std::getenv("BRENMOOR_WIDGET_PNGS")) {
            std::filesystem::create_directories(out);
            EXPECT_TRUE(savePng(shot, std::filesystem::path(out) / "looks.png"));
        }
    }
};

// Counts direct children by their z order alone, each comparison adding 0 or 1. Another child
// placed at kZ would be counted as an outline too.
int strokeChildren(const Node& label) {
    int count = 0;
    for (const auto& child : label.children()) count += child->zOrder() == CustomStrokeLabelTTF::kZ;
    return count;
}

TEST_F(WidgetsLookTest, OutlinesSitUnderTheirTextTheGreyPanelStretchesAndTheFilteredLabelIsRed) {
    auto* stroked = CustomStrokeLabelTTF::create("Outlined", "default", 64);
    ASSERT_TRUE(stroked);
    stroked->setColor(Color(40, 60, 200));
    stroked->setAnchorPoint({0, 0});
    stroked->setPosition(80, 560);
    scene->addChild(stroked);
    EXPECT_EQ(stroked->stroke(), nullptr) << "made at the first drawing";
    draw();
    ASSERT_TRUE(stroked->stroke());
    // Kept only to compare addresses. Once the text changes the old outline may be gone, so this
    // pointer must not be dereferenced after the next drawing.
    Sprite* first = stroked->stroke();
    stroked->setText("Outlined text");
    draw();
    EXPECT_NE(stroked->stroke(), first) << "a new text, a new outline";
    EXPECT_EQ(strokeChildren(*stroked), 1) << "and only the one";
    Sprite* second = stroked->stroke();
    draw();
    EXPECT_EQ(stroked->stroke(), second) << "nothing changed: drawn again, not made again";
    // The outline is 4 wider than the text and cut to a whole number: a label 201.5 wide gets an
    // outline of 205.
    EXPECT_EQ(stroked->stroke()->contentSize().width, std::trunc(stroked->contentSize().width + 4));
    EXPECT_EQ(stroked->blendFunc(), kBlendNormal);

    auto* plain = Label::create("Stroked by hand", "default", 56);
    plain->setColor(Color(255, 255, 255));
    plain->setPosition(400, 440);
    scene->addChild(plain, 1);
    Sprite* outline = NodeUtility::createStroke(plain, 3, Color(200, 0, 0), renderer.get());
    ASSERT_TRUE(outline);
    // Making the outline must leave the label as it was: place, colour, blending and visibility
    // are each compared with what was set before the call.
    EXPECT_EQ(plain->position(), Vec2(400, 440));
    EXPECT_EQ(plain->color(), Color(255, 255, 255));
    EXPECT_EQ(plain->blendFunc(), kBlendNormal);
    EXPECT_TRUE(plain->isVisible());
    // The label is anchored at its middle, so half its size leads to its corner. A label of 300 by
    // 60 at (400, 440) has its corner at (250, 410), and its outline of 3 sits at (247, 407).
    const Vec2 lowerLeft = plain->position() - Vec2(plain->contentSize().width / 2, plain->contentSize().height / 2);
    EXPECT_EQ(outline->position(), lowerLeft - Vec2(3, 3));
    // The label went in at z 1, so z 0 puts the outline beneath it.
    scene->addChild(outline, 0);

    auto* normal = NineSliceSprite::createWithFrameName("UI_Button_Green_Normal.png");
    auto* greyed = Gray9Sprite::createGray9SpriteWithSpriteFrame("UI_Button_Green_Normal.png");
    ASSERT_TRUE(normal && greyed);
    EXPECT_FALSE(Gray9Sprite::createGray9SpriteWithSpriteFrame("UI_No_Such_Frame.png"));
    // The cast gives both list entries one pointer type, without which the braced list could not
    // be deduced.
    for (NineSliceSprite* panel : {normal, static_cast<NineSliceSprite*>(greyed)}) {
        panel->setContentSize({320, 110});
        panel->setAnchorPoint({0, 0});
        scene->addChild(panel);
    }
    normal->setPosition(80, 220);
    greyed->setPosition(460, 220);
    greyed->setColor(Color(255, 0, 0));  // the node's colour does not tint it

    auto* filtered = CostomFilterFontTTF::create("Filtered", "default", 64);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->color(), Color(255, 0, 0));
    EXPECT_TRUE(filtered->program()) << "its shader comes from the pack";
    filtered->setPosition(1000, 280);
    scene->addChild(filtered);

    const Image shot = draw();
    write(shot);
    // The outline lies outside the glyphs: just below the baseline of the stroked text there is yellow.
    bool yellow = false;
    // Walks the label's area point by point from 4 below its lower edge, and both loops end at the
    // first hit. The text's own colour (40, 60, 200) fails all three limits, so the fill cannot
    // pass for the outline.
    for (float x = 80; x < 80 + stroked->contentSize().width && !yellow; x += 1) {
        for (float y = 556; y < 560 + stroked->contentSize().height && !yellow; y += 1) {
            const std::uint32_t p = at(shot, x, y);
            yellow = red(p) > 200 && green(p) > 200 && blue(p) < 90;
        }
    }
    EXPECT_TRUE(yellow);
    // Half of 320 by 110 is added to each panel's corner, so both samples are taken at the middle.
    const std::uint32_t greenMiddle = at(shot, 80 + 160, 220 + 55);
    const std::uint32_t greyMiddle = at(shot, 460 + 160, 220 + 55);
    EXPECT_GT(green(greenMiddle), red(greenMiddle) + 20) << "the plain panel keeps its colour";
    EXPECT_TRUE(grey(greyMiddle)) << std::hex << greyMiddle;
    // 315 of 320 is 5 points inside the right edge, which only a panel stretched to its full width
    // covers.
    EXPECT_TRUE(grey(at(shot, 460 + 315, 220 + 55))) << "stretched to its whole width";
    EXPECT_NE(greyMiddle, 0x282c34ffu) << "and drawn at all";
}

TEST_F(WidgetsLookTest, AFilteredLabelWithoutItsShaderIsAPlainRedLabelAndSaysWhichFileIsMissing) {
    // Narrows the search to one folder for the creation alone, so that the shader is not found
    // there.
    Files::setSearchPaths({contentFolder() / "high" / "20130603"});
    LogCapture log;
    auto* filtered = CostomFilterFontTTF::create("Filtered", "default", 30);
    // The paths are put back before the first ASSERT, which could leave the test early with the
    // narrow search still set.
    Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    ASSERT_TRUE(filtered);
    EXPECT_FALSE(filtered->program());
    EXPECT_EQ(filtered->color(), Color(255, 0, 0));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find("FONT2"), std::string::npos);
}

}  // namespace
