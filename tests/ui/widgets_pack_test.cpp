// The widgets that screens show as panels, drawn with the pack: a cut layer inside another cuts to what both share
// and gives the outer cut back, count-down labels read the pack's day text, and a sheet of list, bar, edit box and
// count-downs is written to BRENMOOR_WIDGET_PNGS=<folder> when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/actions/actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/ui/widgets/clips.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/custom_tree.h"
#include "game/ui/widgets/distort_tab.h"
#include "game/ui/widgets/edit_box.h"
#include "game/ui/widgets/progress_bar.h"
#include "game/ui/widgets/scroll_bar.h"
#include "game/ui/widgets/shaded_labels.h"
#include "game/ui/widgets/tabs.h"
#include "game/ui/widgets/time_label.h"
#include "tests/ui/pack_fixture.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

// Adds three sprite sheets and a recording audio to the pack's set-up for each test.
class WidgetsPackTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        RecordingAudio::install();
        for (const char* sheet : {"UI_Main_1", "UI_Main_c_1", "UI_Main_f_1"}) {
            SpriteFrameCache::instance().addSheet(fmt::format("20130603/ResourcesNew/{}.plist", sheet));
        }
    }
    void TearDown() override {
        // The base tear-down runs first, so the recorder is still installed while it works, and
        // the audio is reset only afterwards.
        PackTest::TearDown();
        CustomAudio::reset(nullptr);
    }
    // The straight RGBA under a logical point of the frame.
    static std::uint32_t at(const Image& shot, float x, float y) {
        // The scale comes from the width and is used for both axes, so the shot must have the
        // logical frame's proportions.
        const float scale = static_cast<float>(shot.width) / kLogicalSize.width;
        return pixelAt(shot, static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
};

// The outer cut covers 100..300 on both axes and the inner one 200..400, so they share 200..300.
// The sample points follow from that: 150 is in the outer only, 250 in both, 350 in the inner only
// and 450 in neither.
TEST_F(WidgetsPackTest, ACutLayerInsideAnotherCutsToWhatBothShareAndTheOuterCutHoldsAfterIt) {
    auto* outer = CustomCutLayer::create();
    outer->setContentSize({200, 200});
    outer->setPosition(100, 100);
    auto* inner = CustomCutLayer::create();
    inner->setContentSize({200, 200});
    inner->setPosition(100, 100);  // world 200..400: half outside the outer cut
    // At 400 square the red reaches from 200 to 600, past both cuts, so wherever it ends a cut has
    // ended it.
    inner->addChild(ColorLayer::create(Color(255, 0, 0), Size(400, 400)));
    outer->addChild(inner);
    // Drawn after the inner cut: a green square reaching far beyond the outer one.
    auto* after = ColorLayer::create(Color(0, 255, 0), Size(600, 600));
    // z 1 draws the green after the inner layer. If the inner layer dropped the outer cut instead
    // of restoring it, the green would show at 450.
    outer->addChild(after, 1);
    after->setPosition(-50, -50);
    scene->addChild(outer);
    frame();
    const Image shot = draw();
    EXPECT_EQ(at(shot, 150, 150), 0x00ff00ffu) << "inside the outer cut";
    // The mask leaves alpha out of the comparison; 0x282c34 is the colour where nothing has been
    // drawn.
    EXPECT_EQ(at(shot, 450, 450) & 0xffffff00u, 0x282c3400u) << "the green stops at the outer cut";
    // The green covers the red, so it is hidden and the frame drawn again. The lambda is called on
    // the spot, which lets the image be const.
    const Image without = [&] {
        after->setVisible(false);
        return draw();
    }();
    EXPECT_EQ(at(without, 250, 250), 0xff0000ffu) << "inside both cuts";
    EXPECT_EQ(at(without, 350, 350) & 0xffffff00u, 0x282c3400u) << "inside the inner cut only";
    scene->removeAllChildren();
}

TEST_F(WidgetsPackTest, ACountDownShowsHoursMinutesSecondsWithDaysInFrontAndTicksWholeSeconds) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // 3725 is 3600 + 2 * 60 + 5, hence 01:02:05. 90061 is 86400 + 3600 + 60 + 1, so one day is
    // split off and 01:01:01 stays. A negative count is shown as zero.
    for (const Case c : {Case{3725, "01:02:05"}, Case{59, "00:00:59"}, Case{86399, "23:59:59"},
                         Case{90061, "1 d 01:01:01"}, Case{172800, "2 d 00:00:00"}, Case{-4, "00:00:00"}}) {
        EXPECT_EQ(CustomTimeLabel::timeFormatting(c.seconds), c.text);
    }
    // Creation refuses a negative time, although the formatting above accepts one.
    EXPECT_EQ(CustomTimeLabel::create(-5, "", 20), nullptr);
    CustomTimeLabel* idle = CustomTimeLabel::create(0LL, "", 20);
    ASSERT_TRUE(idle);
    // With no time to count, becoming visible does not start the label.
    idle->onVisible(true);
    EXPECT_FALSE(idle->isRunning());

    CustomTimeLabel* label = CustomTimeLabel::create(100LL, "", 20);
    scene->addChild(label);
    label->onVisible(true);
    // Only whole seconds are taken: 100 - 2 leaves 98, which is 00:01:38.
    label->updateTime(2.6f);
    EXPECT_EQ(label->string(), "00:01:38") << "a hitch of 2.6 s takes 2";
    label->onVisible(false);
    // 98 - 30 leaves 68, shown as 00:01:08. The 0.6 s left over from before cannot change this,
    // since 30.6 holds 30 whole seconds too.
    label->updateTime(30);
    label->onVisible(true);
    EXPECT_EQ(label->string(), "00:01:08") << "hidden, it went on counting";
    label->setTime(2);
    label->updateTime(1);
    EXPECT_EQ(label->string(), "00:00:01");
    // Reaching zero empties the text instead of showing 00:00:00, and the count stops.
    label->updateTime(1);
    EXPECT_EQ(label->string(), "");
    EXPECT_FALSE(label->isRunning());
    scene->removeAllChildren();
}

// Rows of a coloured band and a number, for the sheet.
class Bands : public TableViewDataSource {
public:
    // 30 rows of 60 make a content height of 1800, the figure that the scroll bar's check is
    // worked out from.
    unsigned numberOfCellsInTableView(TableView&) override { return 30; }
    Size cellSizeForTable(TableView&) override { return {360, 60}; }
    TableViewCell* tableCellAtIndex(TableView& table, unsigned index) override {
        // A null here means there is no used cell to take over, so one is built. The build makes
        // only the fixed parts; text and colour are set below for new and reused cells alike,
        // because a reused one still carries those of another row.
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = create<TableViewCell>();
            cell->setContentSize({360, 60});
            auto* row = ColorLayer::create(Color(70, 52, 36), Size(360, 60));
            Label* text = Label::create("", "default", 22);
            // The tag is how the label is found again when the cell is reused.
            text->setTag(1);
            text->setPosition(180, 30);
            row->addChild(text);
            cell->addChild(row);
        }
        // The cast is unchecked and relies on the build above: the band is the cell's first child
        // and holds the label under tag 1. Change one and the other must follow.
        auto* text = static_cast<Label*>(cell->children().front()->childByTag(1));
        text->setString(fmt::format("Row {}", index + 1));
        cell->children().front()->setColor(index % 2 ? Color(90, 66, 44) : Color(70, 52, 36));
        return cell;
    }
};

TEST_F(WidgetsPackTest, ListsBarsEditBoxesAndCountDownsDrawOnOneSheet) {
    // The table is given this object's address, so it has to outlive the table's use of it. The
    // scene is emptied at the end of the test, before this local goes.
    Bands bands;
    auto* table = CustomTableView::create();
    table->setViewSize({360, 300});
    table->setDirection(ScrollDirection::Vertical);
    table->setDataSource(&bands);
    table->setPosition(60, 340);
    scene->addChild(table);
    table->updateViewContent(true);
    table->tableViewNextPage(3);
    frame(10);

    auto* track = NineSliceSprite::createWithFrameName("UI_Bar_Back.png");
    auto* thumb = NineSliceSprite::createWithFrameName("UI_Bar_Fill_Gold.png");
    ASSERT_TRUE(track && thumb);
    track->setContentSize({14, 300});
    thumb->setContentSize({14, 60});
    for (auto* part : {track, thumb}) {
        part->setAnchorPoint({0, 0});
        part->setPosition(430, 340);
    }
    CustomScrollBar* bar = CustomScrollBar::create(track, thumb, table, SclBarVertical);
    ASSERT_TRUE(bar);
    scene->addChild(bar, 2);
    frame();
    EXPECT_TRUE(bar->isVisible()) << "30 rows do not fit in the view";
    // 300 of 1800 are in view, a sixth, so the thumb should cover a sixth of the 300 long track:
    // 50 points. It was made 60 long, which puts its scale near 0.833.
    EXPECT_NEAR(thumb->scaleY() * 60, 300.f * 300 / 1800, 0.5f) << "the thumb spans the share in view";

    auto* box = CustomEditBox::create();
    box->setCustomTitle("Name of the legion");
    box->setCustomPreferredSize({360, 50});
    box->setCustomFontSize(22);
    box->setCustomLabelAnchorPoint({0, 0.5f});
    box->setCustomSpriteFrame(SpriteFrameCache::instance().find("cursorbackground.png"));
    // Called by hand in place of a layout reader, after the custom properties are set. The checks
    // below show what it makes of them: the title becomes both text and placeholder, and the input
    // starts as numeric.
    box->onNodeLoaded({});
    box->setPosition(520, 600);
    scene->addChild(box);
    EXPECT_EQ(box->getText(), "Name of the legion");
    EXPECT_EQ(box->placeholder(), "Name of the legion");
    EXPECT_EQ(box->inputMode(), InputMode::Numeric);
    EXPECT_EQ(box->maxLength(), CustomEditBox::kLoadedMaxLength);
    // Follows from the label anchor's x of 0 given above.
    EXPECT_EQ(box->labelDirection(), LabelAlignment::Left);
    // Starting the box this way lifts the numeric limit that loading had set.
    box->initString(64, nullptr);
    EXPECT_EQ(box->inputMode(), InputMode::Any);

    // 90061 seconds is more than a day, so this label needs the pack's day text, while the 3725 of
    // the clock below does not.
    CustomTimeLabel* days = CustomTimeLabel::create(90061LL, "", 26);
    days->setAnchorPoint({0, 0.5f});
    days->setPosition(520, 520);
    scene->addChild(days);
    days->onVisible(true);
    CustomTimeLabel* clock = CustomTimeLabel::create(3725LL, "", 26);
    clock->setAnchorPoint({0, 0.5f});
    clock->setPosition(520, 480);
    scene->addChild(clock);
    clock->onVisible(true);

    CustomProgressBar* ring = CustomProgressBar::createCustomProgressBarForFrameName("UI_iczhezhao.png", nullptr);
    ASSERT_TRUE(ring);
    ring->setPosition(900, 500);
    ring->setReversed(true);
    ring->setPercentage(70);
    scene->addChild(ring);
    CustomProgressBar* fill = CustomProgressBar::create(Sprite::createWithFrameName("UI_Bar_Fill_Green.png"));
    fill->setKind(ProgressTimer::Kind::Bar);
    // The midpoint at the left edge and a change rate of (1, 0) make the bar grow from the left in
    // width only, so 40 percent shows its left two fifths at full height.
    fill->setMidpoint({0, 0.5f});
    fill->setBarChangeRate({1, 0});
    fill->setPercentage(40);
    fill->setPosition(900, 380);
    scene->addChild(fill);

    // The notice starts at the cut's corner and is not wrapped, so what runs past 300 points
    // should be cut away.
    auto* cut = CustomCutLayer::create();
    cut->setContentSize({300, 40});
    cut->setPosition(520, 400);
    Label* news = Label::create("A notice that runs far past the edge of its bar", "default", 24);
    news->setAnchorPoint({0, 0});
    cut->addChild(news);
    scene->addChild(cut);
    frame(3);

    const Image shot = draw();
    EXPECT_FALSE(shot.isEmpty());
    // The picture is for looking at. Without the variable the test asks only that the shot is not
    // empty.
    if (const char* out = std::getenv("BRENMOOR_WIDGET_PNGS")) {
        std::filesystem::create_directories(out);
        EXPECT_TRUE(savePng(shot, std::filesystem::path(out) / "widgets.png"));
    }
    // Takes the table off the scene while its data source still exists.
    scene->removeAllChildren();
}

}  // namespace

namespace {

TEST_F(WidgetsPackTest, AnAsyncSpriteStartsItsLoadItsDelayAfterEnteringTheSceneAndOnce) {
    // The Ref keeps the sprite alive outside the scene, both before it is first added and while it
    // is taken out below.
    const engine::Ref<CCAsyncSprite> sprite(CCAsyncSprite::create("fire.png", 0.5f));
    frame(30);  // a second out of the scene
    EXPECT_FALSE(sprite->hasStartedLoading());
    scene->addChild(sprite);
    // 30 frames are a second, so 9 are 0.3 s, short of the delay of 0.5 s. The next 9 bring it to
    // 0.6 s and past it. Had the second outside the scene counted, the load would have started
    // already.
    frame(9);
    EXPECT_FALSE(sprite->hasStartedLoading());
    frame(9);
    EXPECT_TRUE(sprite->hasStartedLoading());
    // Taken out and put back, it does not start again.
    sprite->removeFromParent(false);
    scene->addChild(sprite);
    frame(30);
    EXPECT_TRUE(sprite->hasStartedLoading());
    scene->removeAllChildren();
}

TEST_F(WidgetsPackTest, ALoadedEditBoxStaysWhereItsLayoutPlacedItAndClipsItsTextShortOfItsRightEdge) {
    struct Case {
        engine::Vec2 labelAnchor;
        engine::Size preferred;
    };
    // The first two cases leave the preferred size empty, so the box has to keep the 360 by 50 it
    // was given; the third asks for that same size. One set of expected numbers therefore serves
    // all three.
    for (const Case& c : std::vector<Case>{{{0, 0.5f}, {}}, {{0.5f, 0.5f}, {}}, {{0, 0}, {360, 50}}}) {
        auto* box = CustomEditBox::create();
        // As the layout reader leaves it: the button's box, centred on its position.
        box->setContentSize({360, 50});
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(200, 100);
        box->setCustomPreferredSize(c.preferred);
        box->setCustomLabelAnchorPoint(c.labelAnchor);
        box->onNodeLoaded({});
        const engine::Size size = box->contentSize();
        EXPECT_FLOAT_EQ(size.width, 360);
        // The corner is worked out from the anchor the box has now, so loading may change anchor
        // and position together as long as the box does not move on screen: 200 - 180 is 20 and
        // 100 - 25 is 75.
        const engine::Vec2 corner =
            box->position() - engine::Vec2(box->anchorPoint().x * size.width, box->anchorPoint().y * size.height);
        EXPECT_FLOAT_EQ(corner.x, 20) << c.labelAnchor.x;
        EXPECT_FLOAT_EQ(corner.y, 75) << c.labelAnchor.y;
        // The text is clipped from the box's left edge to 5 points short of its right one.
        const engine::Node* clip = box->textClip();
        // Takes the clip's origin to world space and back into the box's space, so the result
        // holds however deep the clip sits inside the box.
        const engine::Vec2 clipCorner = box->convertToNodeSpace(clip->convertToWorldSpace({}));
        EXPECT_FLOAT_EQ(clipCorner.x, 0) << c.labelAnchor.x;
        EXPECT_FLOAT_EQ(clipCorner.y, 0) << c.labelAnchor.x;
        EXPECT_FLOAT_EQ(clip->contentSize().width, 355) << c.labelAnchor.x;
        EXPECT_FLOAT_EQ(clip->contentSize().height, 50) << c.labelAnchor.x;
    }
}

TEST_F(WidgetsPackTest, AGreySpriteDrawsTheGreyOfItsPictureWhateverItsOpacityAndOutlinedTextFramesItsText) {
    Ref<Texture> red = Texture::blank(8, 8, "red");
    const std::vector<std::uint8_t> pixels(8 * 8 * 4, 0);
    std::vector<std::uint8_t> redPixels = pixels;
    // Each step of 4 bytes is one RGBA pixel. Only red and alpha are raised, which leaves opaque
    // pure red.
    for (std::size_t i = 0; i < redPixels.size(); i += 4) {
        redPixels[i] = 255;
        redPixels[i + 3] = 255;
    }
    red->update(0, 0, 8, 8, redPixels.data());
    GraySprite* grey = GraySprite::createGraySprite();
    grey->setSpriteFrame(Sprite::createWithTexture(red)->spriteFrame());
    // 8 pixels become 160 points, so the sample at the sprite's position lies far from its edges.
    grey->setScale(20);
    grey->setPosition(300, 300);
    // Half opacity is set to show that it has no effect. Blended with the background's red of 40,
    // the grey of 76 would come out near 58, well outside the tolerance.
    grey->setOpacity(128);
    scene->addChild(grey);
    frame();
    const Image shot = draw();
    const std::uint32_t pixel = at(shot, 300, 300);
    // 0.299 * 255 is about 76.
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 76, 2) << "0.299 of full red";
    EXPECT_EQ(pixel >> 24, (pixel >> 16) & 0xff);

    Custom5LabelTTF* label = Custom5LabelTTF::create("Moor", "default", 30);
    ASSERT_TRUE(label);
    const Vec2 centre = label->contentSize().center();
    std::vector<Vec2> offsets;
    // Offsets are taken from the label's centre, so they do not depend on how wide the text turns
    // out.
    for (const auto& copy : label->copies()) {
        offsets.push_back(copy->position() - centre);
        EXPECT_EQ(copy->color(), Color(0, 0, 0));
        EXPECT_EQ(copy->string(), "Moor");
    }
    // The vectors are compared in order, so the sequence of the copies is fixed as well: above,
    // left, right, below.
    EXPECT_EQ(offsets, (std::vector<Vec2>{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}));
    scene->removeAllChildren();
}

}  // namespace

namespace {

TEST_F(WidgetsPackTest, TheDistortedTabsStandAroundTheSelectedOneAndATapOnASideTabSelectsIt) {
    Image picture;
    picture.width = 100;
    picture.height = 40;
    // The value 200 fills all four channels of each pixel; only the picture's size of 100 by 40
    // matters to the checks.
    picture.pixels.assign(100 * 40 * 4, 200);
    ASSERT_TRUE(savePng(picture, save.path() / "tab.png"));
    const std::string file = (save.path() / "tab.png").string();
    DistortTab* tab = DistortTab::create({file, file, file, file}, 60);
    ASSERT_TRUE(tab);
    ASSERT_EQ(tab->getTabSize(), 4);
    scene->addChild(tab);
    ASSERT_TRUE(tab->setDistort(1, 0.2f));
    // Half a second passes before the places are compared exactly, so any movement has to be over
    // by then.
    frame(15);
    const auto& tabs = tab->tabs();
    // The tabs next to the selected one stand 120 from it, twice the 60 given at creation, and
    // those further out follow at 60: 50, 170, 290, 350.
    EXPECT_EQ(tabs[0]->position().x, 50);
    EXPECT_EQ(tabs[1]->position(), Vec2(170, 22));
    EXPECT_EQ(tabs[2]->position().x, 290);
    EXPECT_EQ(tabs[3]->position().x, 350);
    // The selected tab is on top. To its right the order falls with distance, 2 and then 1, so a
    // nearer tab covers a farther one.
    EXPECT_EQ(tabs[0]->zOrder(), 0);
    EXPECT_EQ(tabs[1]->zOrder(), 5);
    EXPECT_EQ(tabs[2]->zOrder(), 2);
    EXPECT_EQ(tabs[3]->zOrder(), 1);
    // A distortion of 0.2 on 100 by 40 takes 20 off the width and 8 off each end of the right
    // edge, which leaves x at 80 and y from 8 to 32.
    EXPECT_EQ(tabs[0]->corners()[2], Vec2(80, 32)) << "the right edge squeezed";
    EXPECT_EQ(tabs[0]->corners()[3], Vec2(80, 8));

    int picked = -1;
    // picked starts at -1, which is no tab's index, so a selector that was not called shows up.
    tab->setSelector([&](DistortTab*, int index) { picked = index; });
    // The fourth tab's own part, right of the third: world x of its unsqueezed right half.
    const Vec2 onFourth = tabs[3]->convertToWorldSpace({90, 20});
    // Local x 90 on a tab centred at 350 is world x 390, while the third tab ends at 340. Only the
    // fourth can take this touch, although it lies lower in the drawing order.
    dispatcher.began(1, onFourth);
    dispatcher.ended(1, onFourth);
    frame(10);
    EXPECT_EQ(picked, 3);
    EXPECT_EQ(tab->getSeletIndex(), 3);
    EXPECT_EQ(tabs[3]->corners(), tabs[3]->original()) << "the selected tab stands flat";

    // A move by offsets and its reverse bring a tab back to its corners.
    const DistortCorners before = tabs[0]->corners();
    // One offset for each corner, all different, so that a mix-up of corners or signs would show
    // after the way back.
    DistortMoveBy* by = DistortMoveBy::create(0.1f, {Vec2(3, -2), Vec2(1, 1), Vec2(-4, 0), Vec2(0, 5)});
    tabs[0]->runAction(sequence({by, by->reverse()}));
    // The two moves of 0.1 s need 6 frames, so 10 see both finished. The comparison allows for the
    // rounding that adding and subtracting floats leaves behind.
    frame(10);
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(tabs[0]->corners()[i].x, before[i].x, 1e-3f);
        EXPECT_NEAR(tabs[0]->corners()[i].y, before[i].y, 1e-3f);
    }
    scene->removeAllChildren();
}

}  // namespace

namespace {

// Works on the middle parent, whose three entries give its list a height; the last parent's y
// tells whether the layout moved.
TEST_F(WidgetsPackTest, OpeningAParentOfTheTreeMovesTheParentsBelowItDownByItsListAndClosingItBringsThemBack) {
    const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>
<key>A</key><dict><key>1</key><string>a1</string></dict>
<key>B</key><dict><key>1</key><string>b1</string><key>2</key><string>b2</string><key>3</key><string>b3</string></dict>
<key>C</key><dict><key>1</key><string>c1</string></dict>
</dict></dict></plist>)";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the tree reads it.
    std::ofstream(save.path() / "tree.plist") << plist;
    CustomTree* tree = CustomTree::createWithPlist((save.path() / "tree.plist").string());
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->parents().size(), 3u);
    // A file that does not exist gives null, not an empty tree.
    EXPECT_EQ(CustomTree::createWithPlist((save.path() / "none.plist").string()), nullptr);
    const float closed = tree->parents()[2]->position().y;
    const float list = tree->childLayers()[1]->contentSize().height;
    EXPECT_GT(list, 0);
    tree->onClickParent(tree->parents()[1]);
    EXPECT_TRUE(tree->childLayers()[1]->isVisible());
    // y grows upwards, so moving down by the list's height is a subtraction.
    EXPECT_FLOAT_EQ(tree->parents()[2]->position().y, closed - list);
    // The same call opens and closes, depending on the state the parent is in.
    tree->onClickParent(tree->parents()[1]);
    EXPECT_FALSE(tree->childLayers()[1]->isVisible());
    EXPECT_FLOAT_EQ(tree->parents()[2]->position().y, closed);
}

}  // namespace
