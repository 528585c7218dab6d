#include <gtest/gtest.h>

#include <string>

#include "engine/assets/files.h"
#include "engine/base/main_thread.h"
#include "engine/render/gl.h"
#include "engine/render/sheet_atlas.h"
#include "engine/scene/sprite.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/label.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

using namespace engine;

namespace {

// `size` x `size` pixels (16 unless given) in four squares, from the top left clockwise: the first, second, fourth
// and third colour.
Image squares(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight, int size = 16) {
    Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    const int half = size / 2;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color c = y < half ? (x < half ? topLeft : topRight) : (x < half ? bottomLeft : bottomRight);
            std::uint8_t* p = &image.pixels[(y * size + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    }
    return image;
}

const Color kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);

// Three frames of a 16x16 picture: its top left square, its bottom half and its right half turned.
std::string sheetOf(const std::string& prefix, const std::string& picture) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>P_corner.png</key><dict>
      <key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
    <key>P_bottom.png</key><dict>
      <key>frame</key><string>{{0,8},{16,8}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{16,8}</string></dict>
    <key>P_turned.png</key><dict>
      <key>frame</key><string>{{8,0},{16,8}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{16,8}</string></dict>
  </dict>
  <key>metadata</key><dict>
    <key>textureFileName</key><string>PICTURE</string><key>size</key><string>{16,16}</string></dict>
</dict></plist>)";
    for (std::size_t at; (at = text.find("P_")) != std::string::npos;) text.replace(at, 2, prefix + "_");
    text.replace(text.find("PICTURE"), 7, picture);
    return text;
}

class SheetAtlasTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // "shared/" holds every sheet; "small/" only the first that comes.
        for (const char* dir : {"shared", "small", "own"}) {
            folder.write(std::string(dir) + "/a.plist", sheetOf(std::string(dir) + "a", "a.png"));
            folder.write(std::string(dir) + "/b.plist", sheetOf(std::string(dir) + "b", "b.png"));
            ASSERT_TRUE(savePng(squares(kRed, kGreen, kBlue, kYellow), folder.path() / dir / "a.png"));
            ASSERT_TRUE(savePng(squares(kYellow, kBlue, kGreen, kRed), folder.path() / dir / "b.png"));
        }
        Files::setSearchPaths({folder.path()});
        SpriteFrameCache::instance().shareFolder("shared/", Size(64, 64));
        SpriteFrameCache::instance().shareFolder("small/", Size(40, 20));
    }

    // Draws the frames side by side, overlapping, ten times their size: 80 points a square.
    Image draw(const std::vector<std::string>& frames) {
        Node root;
        float x = 100;
        for (const std::string& name : frames) {
            Sprite* sprite = Sprite::createWithFrameName(name);
            if (!sprite) continue;
            sprite->setAnchorPoint(Vec2());
            sprite->setScale(10);
            sprite->setPosition(x, 100);
            root.addChild(sprite);
            x += 60;
        }
        beginFrame();
        root.visitAsRoot(*renderer);
        return endFrame();
    }

    static Texture* textureOf(const std::string& frame) {
        SpriteFrame* found = SpriteFrameCache::instance().find(frame);
        return found ? found->texture() : nullptr;
    }

    TempFolder folder;
};

// Every pixel of a texture, rows from the top as uploaded.
Image readTexture(Texture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    Image image{texture.pixelWidth(), texture.pixelHeight(), {}};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return image;
}

}  // namespace

TEST_F(SheetAtlasTest, SheetsOfASharedFolderDrawFromOneAtlasInOneCall) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("shared/a.plist"));
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("shared/b.plist"));
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("own/a.plist"));
    Texture* atlas = TextureCache::instance().find("shared/atlas");
    ASSERT_TRUE(atlas);
    for (const char* frame : {"shareda_corner.png", "sharedb_bottom.png", "sharedb_turned.png"})
        EXPECT_EQ(textureOf(frame), atlas) << frame;
    EXPECT_EQ(SpriteFrameCache::instance().sheetTexture("shared/b.plist"), atlas);
    // The sheets' own pictures are no longer kept; a sheet of another folder keeps its own.
    EXPECT_FALSE(TextureCache::instance().find("shared/a.png"));
    EXPECT_FALSE(TextureCache::instance().find("shared/b.png"));
    EXPECT_EQ(textureOf("owna_corner.png"), TextureCache::instance().find("own/a.png"));

    // Overlapping sprites of the two sheets take turns: one call, and each shows its own picture.
    const Image frame = draw({"shareda_corner.png", "sharedb_corner.png", "shareda_bottom.png", "sharedb_turned.png"});
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(pixelAt(frame, 120, 120), 0xff0000ffu);  // a's red corner, under b's
    EXPECT_EQ(pixelAt(frame, 200, 140), 0xffff00ffu);  // b's yellow corner
    EXPECT_EQ(pixelAt(frame, 250, 140), 0x0000ffffu);  // a's bottom half begins blue
    // b's right half is blue over red; turned back a quarter, blue shows on the left.
    EXPECT_EQ(pixelAt(frame, 320, 140), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 400, 140), 0xff0000ffu);
}

TEST_F(SheetAtlasTest, AnAsyncSheetArrivesInTheAtlas) {
    Texture* delivered = nullptr;
    TextureCache::instance().loadAsync("shared/b.plist", [&](Texture* texture) { delivered = texture; });
    ASSERT_TRUE(PendingWork::waitUntilIdle(std::chrono::seconds(10)));
    MainThread::runPosted();
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered, TextureCache::instance().find("shared/atlas"));
    EXPECT_EQ(textureOf("sharedb_corner.png"), delivered);
    EXPECT_FALSE(TextureCache::instance().find("shared/b.png"));
    EXPECT_EQ(pixelAt(draw({"sharedb_corner.png"}), 140, 140), 0xffff00ffu);
}

TEST_F(SheetAtlasTest, AFullAtlasLeavesASheetItsPictureAndTakesAPlaceBackOnceNothingShowsIt) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSheet("small/a.plist"));
    ASSERT_TRUE(frames.addSheet("small/b.plist"));
    Texture* atlas = TextureCache::instance().find("small/atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(textureOf("smalla_corner.png"), atlas);
    EXPECT_EQ(textureOf("smallb_corner.png"), TextureCache::instance().find("small/b.png"));

    // While a sprite shows a's corner, a's places stay a's, even with its sheet gone.
    Ref<Sprite> shown(Sprite::createWithFrameName("smalla_corner.png"));
    frames.removeSheet("small/a.plist");
    frames.removeSheet("small/b.plist");
    ASSERT_TRUE(frames.addSheet("small/b.plist"));
    EXPECT_NE(textureOf("smallb_corner.png"), atlas);
    shown->setAnchorPoint(Vec2());
    shown->setScale(10);
    shown->setPosition(100, 100);
    beginFrame();
    shown->visitAsRoot(*renderer);
    EXPECT_EQ(pixelAt(endFrame(), 140, 140), 0xff0000ffu);

    shown = nullptr;
    drainPool();
    frames.removeSheet("small/b.plist");
    ASSERT_TRUE(frames.addSheet("small/b.plist"));
    ASSERT_TRUE(TextureCache::instance().find("small/atlas"));
    EXPECT_EQ(textureOf("smallb_corner.png"), TextureCache::instance().find("small/atlas"));
    EXPECT_EQ(pixelAt(draw({"smallb_corner.png"}), 140, 140), 0xffff00ffu);
    // With its last sheet gone the atlas goes too.
    drainPool();
    frames.removeSheet("small/b.plist");
    EXPECT_FALSE(TextureCache::instance().find("small/atlas"));
}

TEST_F(SheetAtlasTest, AFrameTakesItsNeighboursPixelsAsItsBorderAndRepeatsItsEdgeWhereTheSourceEnds) {
    Texture* source = TextureCache::instance().get("own/a.png");
    ASSERT_TRUE(source);
    SheetAtlas atlas("test atlas", 32, 32);
    const Rect regions[] = {Rect(0, 0, 8, 8), Rect(8, 8, 8, 8)};
    const auto places = atlas.place(*source, regions);
    ASSERT_TRUE(places);
    ASSERT_TRUE(atlas.page());
    const Image page = readTexture(*atlas.page());
    const auto at = [&](float x, float y) { return page.straightPixel(static_cast<int>(x), static_cast<int>(y)); };
    // The red top left square: its left and top borders repeat red, its right border is the green beside it and its
    // bottom border the blue below.
    const Rect red = (*places)[0];
    EXPECT_EQ(at(red.minX(), red.minY()), 0xff0000ffu);
    EXPECT_EQ(at(red.minX() - 1, red.minY() + 3), 0xff0000ffu);
    EXPECT_EQ(at(red.minX() + 3, red.minY() - 1), 0xff0000ffu);
    EXPECT_EQ(at(red.minX() - 1, red.minY() - 1), 0xff0000ffu);
    EXPECT_EQ(at(red.maxX(), red.minY() + 3), 0x00ff00ffu);
    EXPECT_EQ(at(red.minX() + 3, red.maxY()), 0x0000ffffu);
    // The yellow bottom right: green above, blue to the left, its own yellow beyond the source's edges.
    const Rect yellow = (*places)[1];
    EXPECT_EQ(at(yellow.minX() + 3, yellow.minY() - 1), 0x00ff00ffu);
    EXPECT_EQ(at(yellow.minX() - 1, yellow.minY() + 3), 0x0000ffffu);
    EXPECT_EQ(at(yellow.maxX(), yellow.maxY()), 0xffff00ffu);
    EXPECT_EQ(at(yellow.maxX(), yellow.minY() + 3), 0xffff00ffu);
    // What does not fit is not placed at all.
    const Rect large[] = {Rect(0, 0, 16, 16), Rect(0, 0, 16, 16)};
    EXPECT_FALSE(atlas.place(*source, large));
}

TEST_F(SheetAtlasTest, ThePageHoldsOnlyTheRowsOfFramesInUseAndItsFramesDrawRightAsItGrowsAndShrinks) {
    // Frames of 200x200 pixels take a row each, 202 with their border, in a page of at most 256 x 1024.
    Ref<Texture> first = Texture::fromImage(squares(kRed, kGreen, kBlue, kYellow, 200));
    Ref<Texture> second = Texture::fromImage(squares(kYellow, kBlue, kGreen, kRed, 200));
    ASSERT_TRUE(first && second);
    SheetAtlas atlas("test atlas", 256, 1024);
    const Rect whole[] = {Rect(0, 0, 200, 200)};
    const auto pageRows = [&] { return atlas.page() ? atlas.page()->pixelHeight() : 0; };
    // A sprite of a frame in the page, 200 points wide with its corner at (100, 100): its top left quarter, and
    // its bottom right.
    const auto drawn = [&](const Rect& place) {
        Ref<Sprite> sprite(Sprite::createWithFrame(makeRef<SpriteFrame>(atlas.page(), place).get()));
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(100, 100);
        beginFrame();
        sprite->visitAsRoot(*renderer);
        const Image frame = endFrame();
        return std::pair(pixelAt(frame, 150, 250), pixelAt(frame, 250, 150));
    };
    const std::pair redOverYellow(0xff0000ffu, 0xffff00ffu), yellowOverRed(0xffff00ffu, 0xff0000ffu);

    const auto a = atlas.place(*first, whole);
    ASSERT_TRUE(a);
    EXPECT_EQ(pageRows(), 256);
    EXPECT_EQ(drawn(a->front()), redOverYellow);
    Texture* page = atlas.page();
    const auto b = atlas.place(*second, whole);
    ASSERT_TRUE(b);
    // Grown in place, the same texture: what the first frame copied stays and draws where it did.
    EXPECT_EQ(atlas.page(), page);
    EXPECT_EQ(pageRows(), 512);
    EXPECT_EQ(drawn(a->front()), redOverYellow);
    EXPECT_EQ(drawn(b->front()), yellowOverRed);

    // The second frame given back: the page drops its rows, and the first still draws.
    atlas.release(*b, {});
    EXPECT_EQ(pageRows(), 256);
    EXPECT_EQ(drawn(a->front()), redOverYellow);
    // A third takes the rows the second left, not new ones under them.
    const auto c = atlas.place(*second, whole);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->front(), b->front());
    EXPECT_EQ(pageRows(), 512);
    // The page keeps the rows down to the lowest frame in use, and goes with the last.
    atlas.release(*a, {});
    EXPECT_EQ(pageRows(), 512);
    EXPECT_EQ(drawn(c->front()), yellowOverRed);
    atlas.release(*c, {});
    EXPECT_FALSE(atlas.page());
}

TEST_F(SheetAtlasTest, SinglePicturesOfASharedFolderDrawFromItsAtlasAndLeaveItOnceNothingShowsThem) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    // "own/b" goes with the shared folder; the rest of "own/" keeps its pictures.
    frames.shareWith("own/b", "shared/");
    frames.shareWith("own/a", "nowhere/");
    Ref<SpriteFrame> a = frames.pictureFrame("shared/a.png");
    Ref<SpriteFrame> b = frames.pictureFrame("own/b.png");
    Ref<SpriteFrame> own = frames.pictureFrame("own/a.png");
    ASSERT_TRUE(a && b && own);
    Texture* atlas = TextureCache::instance().find("shared/atlas");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(a->texture(), atlas);
    EXPECT_EQ(b->texture(), atlas);
    EXPECT_EQ(frames.pictureFrame("shared/a.png"), a) << "asked again, the same place";
    EXPECT_FALSE(TextureCache::instance().find("shared/a.png"));
    EXPECT_EQ(own->texture(), TextureCache::instance().find("own/a.png"));
    EXPECT_FALSE(frames.pictureFrame("shared/none.png"));

    // Side by side, overlapping, ten times their size: one call, each its own four squares.
    Node root;
    for (auto [frame, x] : {std::pair(a, 100.f), std::pair(b, 220.f)}) {
        Sprite* sprite = Sprite::createWithFrame(frame.get());
        sprite->setAnchorPoint(Vec2());
        sprite->setScale(10);
        sprite->setPosition(x, 100);
        root.addChild(sprite);
    }
    beginFrame();
    root.visitAsRoot(*renderer);
    const Image drawn = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    struct Case {
        int x, y;
        std::uint32_t color;
    };
    for (const Case& c : {Case{140, 220, 0xff0000ffu}, Case{200, 220, 0x00ff00ffu}, Case{140, 140, 0x0000ffffu},
                          Case{200, 140, 0xffff00ffu}, Case{260, 220, 0xffff00ffu}, Case{340, 220, 0x0000ffffu},
                          Case{260, 140, 0x00ff00ffu}, Case{340, 140, 0xff0000ffu}})
        EXPECT_EQ(pixelAt(drawn, c.x, c.y), c.color) << c.x << ", " << c.y;

    // Taken out while sprites still show them, the pictures keep their places until the sprites go.
    a = b = nullptr;
    frames.removeSheet("shared/a.png");
    EXPECT_TRUE(TextureCache::instance().find("shared/atlas"));
    root.removeAllChildren();
    drainPool();
    frames.removeSheet("own/b.png");
    EXPECT_FALSE(TextureCache::instance().find("shared/atlas"));
}

TEST_F(SheetAtlasTest, AGridPageDrawsItsPicturesInOneCallAndSamplesTheTrueNeighbourAtASeam) {
    Ref<Texture> red = Texture::fromImage(squares(kRed, kRed, kRed, kRed));
    Ref<Texture> blue = Texture::fromImage(squares(kBlue, kBlue, kBlue, kBlue));
    Ref<Texture> small = Texture::fromImage(squares(kRed, kRed, kRed, kRed, 8));
    ASSERT_TRUE(red && blue && small);
    GridPage page("test grid", 16, 2, 2);
    struct Put {
        Texture* picture;
        int column, row;
        bool taken;
    };
    for (const Put& put : {Put{small.get(), 0, 0, false}, Put{red.get(), 2, 0, false}, Put{red.get(), 0, -1, false},
                           Put{blue.get(), 0, 0, true}, Put{red.get(), 1, 0, true}}) {
        EXPECT_EQ(static_cast<bool>(page.put(*put.picture, put.column, put.row)), put.taken)
            << put.column << ", " << put.row;
    }
    // The first cell is taken again, over what it held.
    Ref<SpriteFrame> left = page.put(*red, 0, 0);
    Ref<SpriteFrame> right = page.put(*blue, 1, 0);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->texture(), page.page());
    EXPECT_EQ(page.page()->pixelWidth(), 32);
    EXPECT_EQ(page.page()->pixelHeight(), 32);

    // Side by side at 10.5 times their size, so that the seam samples between texels: one call, and the pixels at
    // the seam blend red into blue where each picture alone would repeat its own edge.
    Node root;
    float x = 100;
    for (const Ref<SpriteFrame>& frame : {left, right}) {
        Sprite* sprite = Sprite::createWithFrame(frame.get());
        sprite->setAnchorPoint(Vec2());
        sprite->setScale(10.5f);
        sprite->setPosition(x, 100);
        root.addChild(sprite);
        x += 168;
    }
    beginFrame();
    root.visitAsRoot(*renderer);
    const Image drawn = endFrame();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_EQ(pixelAt(drawn, 150, 150), 0xff0000ffu);
    EXPECT_EQ(pixelAt(drawn, 400, 150), 0x0000ffffu);
    const std::uint32_t seam = pixelAt(drawn, 266, 150);
    EXPECT_GT(seam & 0x0000ff00u, 0u) << std::hex << seam << ": the last red column takes some blue";
}

TEST_F(SheetAtlasTest, GlyphsInAPlaceOfASheetAtlasDrawInItsBatchesAsOnAPageOfTheirOwnAndGiveThePlaceBack) {
    folder.write("wide/a.plist", sheetOf("widea", "a.png"));
    ASSERT_TRUE(savePng(squares(kRed, kGreen, kBlue, kYellow), folder.path() / "wide" / "a.png"));
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.shareFolder("wide/", Size(1024, 2048));
    ASSERT_TRUE(frames.addSheet("wide/a.plist"));
    const std::shared_ptr<SheetAtlas> atlas = frames.atlasOf("wide/");
    ASSERT_TRUE(atlas && atlas->page());
    EXPECT_FALSE(frames.atlasOf("nowhere/"));
    const int sheetRows = atlas->page()->pixelHeight();
    GlyphAtlas& glyphs = GlyphAtlas::instance();
    glyphs.shareWith(atlas);

    // Text, a frame over it and text over that take turns between the glyphs and the frame.
    const auto drawn = [&] {
        Node root;
        for (auto [text, x] : {std::pair("Hg", 100.f), std::pair("Wq", 150.f)}) {
            Label* label = Label::create(text, "Arial", 40);
            label->setAnchorPoint(Vec2());
            label->setPosition(x, 100);
            root.addChild(label);
            if (root.children().size() > 1) continue;
            Sprite* sprite = Sprite::createWithFrameName("widea_corner.png");
            sprite->setAnchorPoint(Vec2());
            sprite->setScale(5);
            sprite->setPosition(120, 100);
            root.addChild(sprite);
        }
        beginFrame();
        root.visitAsRoot(*renderer);
        return endFrame();
    };
    const Image shared = drawn();
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    EXPECT_GT(atlas->page()->pixelHeight(), sheetRows) << "the glyphs' place grows the page";
    EXPECT_EQ(glyphs.bytes(), 0u) << "the page counts with the atlas, once";

    // Back on a page of their own, the glyphs draw the same pixels in calls of their own, and their place leaves
    // the atlas's page.
    glyphs.shareWith({});
    const Image apart = drawn();
    EXPECT_EQ(renderer->stats().drawCalls, 3);
    EXPECT_EQ(atlas->page()->pixelHeight(), sheetRows);
    EXPECT_GT(glyphs.bytes(), 0u);
    EXPECT_TRUE(shared.pixels == apart.pixels) << "sharing changes no pixel";
}
