#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/text/label.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using namespace engine;

TEST(Label, ItsSizeIsValidAsSoonAsItsTextIsSetWithoutAnyDrawing) {
    Label* label = Label::create("Brenmoor", "Arial", 20);
    ASSERT_TRUE(label);
    const Size one = label->contentSize();
    EXPECT_GT(one.width, 40);
    EXPECT_NEAR(one.height, label->font()->lineHeight(), 1e-3);
    label->setString("Brenmoor\nBrenmoor");
    EXPECT_EQ(label->lineCount(), 2);
    EXPECT_NEAR(label->contentSize().width, one.width, 1e-3);
    EXPECT_NEAR(label->contentSize().height, 2 * one.height, 1e-3);
    label->setLineSpacing(5);
    EXPECT_NEAR(label->contentSize().height, 2 * one.height + 5, 1e-3);
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size());
}

// Setting the text it already shows leaves a label as it is; every other change lays it out again, and a label made
// with no text still takes the box it was given.
TEST(Label, EveryNewTextIsLaidOutAgainAndTheSameTextLeavesItAsItIs) {
    const float ab = Label::create("ab", "Arial", 20)->contentSize().width;
    const float abcd = Label::create("abcd", "Arial", 20)->contentSize().width;
    ASSERT_GT(abcd, ab);
    struct Case {
        const char* made;
        Size box;
        std::vector<const char*> texts;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"", Size(200, 100), {}, 200, 0},
        {"", Size(200, 100), {"", ""}, 200, 0},
        {"", Size(), {"ab"}, ab, 1},
        {"ab", Size(), {"ab", "ab"}, ab, 1},
        {"ab", Size(), {"abcd"}, abcd, 1},
        {"abcd", Size(), {"ab", "ab"}, ab, 1},
        {"ab", Size(), {"ab\nab", "ab\nab"}, ab, 2},
        {"ab", Size(), {"abcd", "ab"}, ab, 1},
        {"ab", Size(), {""}, 0, 0},
    };
    for (const Case& each : cases) {
        Label* label = Label::create(each.made, "Arial", 20, each.box);
        ASSERT_TRUE(label);
        std::string said = std::string("made with \"") + each.made + "\"";
        for (const char* text : each.texts) {
            label->setString(text);
            said += std::string(", then \"") + text + "\"";
        }
        SCOPED_TRACE(said);
        EXPECT_NEAR(label->contentSize().width, each.width, 1e-3);
        EXPECT_EQ(label->lineCount(), each.lines);
        EXPECT_EQ(label->characterPositions().size(), label->string().size());
    }
}

TEST(Label, WrapsAtWholeCharactersAndTheFallbackFontCoversChinese) {
    Label* latin = Label::create("abcdefghij", "Arial", 20);
    const float width = latin->contentSize().width;
    latin->setDimensions(Size(width * 0.55f, 0));
    EXPECT_EQ(latin->lineCount(), 2);
    EXPECT_EQ(latin->contentSize().width, width * 0.55f);

    // Each of these has a glyph only in the fallback face.
    Label* chinese = Label::create("\xe5\xb8\x83\xe4\xbc\xa6\xe6\x91\xa9\xe5\xb0\x94", "Arial", 20);
    ASSERT_TRUE(chinese);
    EXPECT_GT(chinese->contentSize().width, 60);
    const float each = chinese->contentSize().width / 4;
    chinese->setDimensions(Size(each * 2.5f, 0));
    EXPECT_EQ(chinese->lineCount(), 2);
    const auto& pens = chinese->characterPositions();
    EXPECT_NEAR(pens[2].x, 0, 1e-3);
    EXPECT_LT(pens[2].y, pens[1].y);

    // A space where the line is full ends it instead of opening the next.
    const float word = Label::create("abcde", "Arial", 20)->contentSize().width;
    Label* words = Label::create("abcde abcde", "Arial", 20, Size(word + 1, 0));
    EXPECT_EQ(words->lineCount(), 2);
    EXPECT_NEAR(words->characterPositions()[6].x, 0, 1e-3);

    // A word that does not fit moves whole to the next line; one longer than the line breaks where it must.
    Label* sentence = Label::create("ab abcde", "Arial", 20, Size(word + 1, 0));
    EXPECT_EQ(sentence->lineCount(), 2);
    EXPECT_NEAR(sentence->characterPositions()[3].x, 0, 1e-3);
    EXPECT_GT(sentence->characterPositions()[1].y, sentence->characterPositions()[3].y);
    const float ab = Label::create("ab", "Arial", 20)->contentSize().width;
    EXPECT_NEAR(sentence->contentSize().width, word + 1, 1e-3);
    Label* alignedRight = Label::create("ab abcde", "Arial", 20, Size(word + 1, 0), HAlign::Right);
    EXPECT_NEAR(alignedRight->characterPositions()[0].x, word + 1 - ab, 1e-3);

    // A closing mark set off by a space stays with the word before it: the line breaks before the word instead, and a
    // space that does not fit before the mark takes the word along too.
    for (const char* fits : {"abcde !", "ab abcde"}) {
        const float room = Label::create(fits, "Arial", 20)->contentSize().width + 1;
        SCOPED_TRACE(fits);
        Label* called = Label::create("ab abcde !", "Arial", 20, Size(room, 0));
        const auto& at = called->characterPositions();
        ASSERT_EQ(at.size(), 10u);
        EXPECT_EQ(called->lineCount(), 2);
        EXPECT_NEAR(at[3].x, 0, 1e-3);
        EXPECT_FLOAT_EQ(at[9].y, at[3].y);
    }

    // Damaged bytes become a replacement character instead of breaking the text.
    Label* damaged = Label::create("ab\xff", "Arial", 20);
    EXPECT_EQ(damaged->characterPositions().size(), 3u);
}

TEST(Label, AlignsLinesInItsBoxAndSpacesLetters) {
    Label* label = Label::create("ab\nabcd", "Arial", 20, Size(200, 100), HAlign::Right, VAlign::Bottom);
    const auto& pens = label->characterPositions();
    const float shortLine = label->font()->metrics(U'a').advance + label->font()->metrics(U'b').advance;
    EXPECT_NEAR(pens[0].x, 200 - shortLine, 1e-3);
    EXPECT_EQ(label->contentSize(), Size(200, 100));
    // The last baseline sits a descent above the bottom.
    EXPECT_NEAR(pens[3].y, label->font()->lineHeight() - label->font()->ascender(), 1e-3);
    label->setHorizontalAlignment(HAlign::Center);
    EXPECT_NEAR(label->characterPositions()[0].x, (200 - shortLine) / 2, 1e-3);

    label->setHorizontalAlignment(HAlign::Left);
    label->setLetterSpacing(3);
    EXPECT_NEAR(label->characterPositions()[1].x, label->font()->metrics(U'a').advance + 3, 1e-3);
}

TEST(Label, FacesOnDiskAreReadAsNeededAndThoseInPackagesWhole) {
    const auto bytes = Files::readAt("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(bytes);
    TempFolder folder;
    folder.write("fonts/disk.ttf", *bytes);
    auto package = Package::create(folder.path() / "addres.db");
    ASSERT_TRUE(package->add("fonts/packed.ttf", *bytes));
    Files::mount(package);
    Files::setSearchPaths({folder.path()});
    FontCache& fonts = FontCache::instance();
    fonts.clear();
    Label* disk = Label::create("Brenmoor", "fonts/disk.ttf", 20);
    ASSERT_TRUE(disk);
    EXPECT_EQ(fonts.heldBytes(), 0u);  // the fallback face is a file on disk too
    Label* packed = Label::create("Brenmoor", "fonts/packed.ttf", 20);
    ASSERT_TRUE(packed);
    EXPECT_EQ(fonts.heldBytes(), bytes->size());
    EXPECT_EQ(packed->contentSize(), disk->contentSize());
    Files::unmount(folder.path() / "addres.db");
    fonts.clear();
}

TEST(Label, AMissingOrDamagedFontGivesNullAndOneLineNamingIt) {
    TempFolder folder;
    folder.write("fonts/broken.ttf", "no font at all");
    Files::setSearchPaths({folder.path()});
    LogCapture log;
    EXPECT_EQ(Label::create("x", "fonts/absent.ttf", 20), nullptr);
    EXPECT_EQ(Label::create("x", "fonts/broken.ttf", 20), nullptr);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("fonts/absent.ttf"), std::string::npos);
    EXPECT_NE(log.errors[1].find("fonts/broken.ttf"), std::string::npos);
    Label* label = Label::create("x", "Arial", 20);
    EXPECT_FALSE(label->setFont("fonts/absent.ttf", 20));
    EXPECT_EQ(label->fontSize(), 20);
}

TEST_F(GlTest, LabelsShareTheGlyphAtlasInOneDrawCallWithOutlinesAndShadows) {
    Label* title = Label::create("HHHH", "Arial", 40);
    title->setAnchorPoint(Vec2());
    title->setPosition(100, 100);
    title->setColor(Color(255, 0, 0));
    Label* other = Label::create("\xe5\xb8\x83\xe4\xbc\xa6", "Arial", 40);
    other->setPosition(400, 400);
    other->enableOutline(Color(0, 255, 0), 3);
    other->enableShadow(Color(0, 0, 255), Vec2(4, -4));
    beginFrame();
    title->visitAsRoot(*renderer);
    other->visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);

    // The stem of the first H, a few points in from the left and halfway up the capitals.
    const auto& pens = title->characterPositions();
    const int x = static_cast<int>(100 + pens[0].x + 4), y = static_cast<int>(100 + pens[0].y + 10);
    EXPECT_EQ(pixelAt(frame, x, y), 0xff0000ffu);
    // A custom program reaches glyphs too: this one draws their whole quads in yellow.
    Ref<Program> flat = Program::fromSource(
        Programs::vertexSource(), "precision mediump float; void main() { gl_FragColor = vec4(1, 1, 0, 1); }");
    ASSERT_TRUE(flat);
    Label* custom = Label::create("H", "Arial", 40);
    custom->setProgram(flat);
    custom->setPosition(900, 100);
    int green = 0;
    for (int px = 370; px < 430; ++px) {
        for (int py = 370; py < 430; ++py) green += pixelAt(frame, px, py) == 0x00ff00ffu;
    }
    EXPECT_GT(green, 20);

    beginFrame();
    custom->visitAsRoot(*renderer);
    EXPECT_EQ(pixelAt(endFrame(), 900, 100), 0xffff00ffu);
}

// A label drawn every frame keeps drawing what it holds now: after each change it draws as a label made that way.
TEST_F(GlTest, ALabelDrawnBeforeAChangeDrawsAsOneMadeAfterIt) {
    struct Case {
        const char* what;
        std::function<void(Label&)> change;
    };
    const std::vector<Case> cases = {
        {"another text of the same length", [](Label& l) { l.setString("WWWW"); }},
        {"an outline", [](Label& l) { l.enableOutline(Color(0, 255, 0), 3); }},
        {"a shadow", [](Label& l) { l.enableShadow(Color(0, 0, 255), Vec2(4, -4)); }},
        {"another size", [](Label& l) { l.setFontSize(30); }},
    };
    const auto drawn = [&](Label& label) {
        beginFrame();
        label.visitAsRoot(*renderer);
        return endFrame().pixels;
    };
    for (const Case& c : cases) {
        Label* shown = Label::create("IIII", "Arial", 40);
        Label* fresh = Label::create("IIII", "Arial", 40);
        for (Label* label : {shown, fresh}) label->setPosition(300, 300);
        const auto before = drawn(*shown);
        c.change(*shown);
        c.change(*fresh);
        const auto after = drawn(*shown);
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(after, drawn(*fresh)) << c.what;
    }
}
