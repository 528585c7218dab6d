#include <gtest/gtest.h>

#include <string>

#include "engine/assets/files.h"
#include "engine/base/main_thread.h"
#include "engine/render/gl.h"
#include "engine/render/sheet_atlas.h"
#include "engine/scene/sprite.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"

using namespace engine;

namespace {

// 16x16 pixels in four 8x8 squares, from the top left clockwise: the first, second, fourth and third colour.
Image squares(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight) {
    Image image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Color c = y < 8 ? (x < 8 ? topLeft : topRight) : (x < 8 ? bottomLeft : bottomRight);
            std::uint8_t* p = &image.pixels[(y * 16 + x) * 4];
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
