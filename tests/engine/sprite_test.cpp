/*
 * Loads generated pictures through the texture and frame caches, draws them as sprites in a GL
 * context and checks the pixels that come back. The fixture writes its pictures and a sheet into a
 * temporary folder and makes that folder the search path, so the names used in the tests resolve
 * there. Drawing goes between beginFrame and endFrame, which returns the finished picture.
 * Background loads take two steps: wait until the pending work is idle, then call
 * MainThread::runPosted, which delivers results as a frame would. A texture too large for one
 * frame's budget needs several such calls.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/base/main_thread.h"
#include "engine/render/program.h"
#include "engine/render/render_texture.h"
#include "engine/render/sheet.h"
#include "engine/scene/sprite.h"
#include "tests/engine/gl_fixture.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

// A picture of four 8x8 squares: red top left, green top right, blue bottom left, white bottom right.
Image quarters() {
    Image image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool right = x >= 8, bottom = y >= 8;
            const Color c =
                !bottom ? (right ? Color(0, 255, 0) : Color(255, 0, 0)) : (right ? kWhite : Color(0, 0, 255));
            // Rows run from the top down, four bytes a pixel. At x = 8, y = 0 the offset is 32,
            // the first green pixel; at x = 0, y = 8 it is 128 * 4 = 512, the first blue one.
            std::uint8_t* p = &image.pixels[(y * 16 + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    }
    return image;
}

// The frame of turned.png gives its size as it looks upright, 16x8. Since it is rotated, it fills
// 8x16 in the sheet, the whole right column; read without the swap it would reach x = 24 in a
// picture 16 wide. The scale of 2 means two pixels a point.
constexpr std::string_view kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>red.png</key><dict>
      <key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict>
    <key>bottom.png</key><dict>
      <key>frame</key><string>{{0,8},{16,8}}</string><key>offset</key><string>{1,-2}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{20,12}</string></dict>
    <key>turned.png</key><dict>
      <key>frame</key><string>{{8,0},{16,8}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/><key>sourceSize</key><string>{16,8}</string></dict>
  </dict>
  <key>metadata</key><dict>
    <key>textureFileName</key><string>quarters.png</string><key>size</key><string>{16,16}</string>
    <key>scale</key><real>2</real></dict>
</dict></plist>)";

class SpriteTest : public GlTest {
protected:
    // The base class goes first, as the GL context comes from it. broken.png exists but cannot be
    // decoded, which sets it apart from a name that is not there at all.
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_TRUE(savePng(quarters(), folder.path() / "quarters.png"));
        folder.write("sheet.plist", kSheet);
        folder.write("broken.png", "not a picture");
        Files::setSearchPaths({folder.path()});
    }

    TempFolder folder;
};

}  // namespace

// Parsing needs no GL context, hence no fixture. Frames keep the order of the text: red, bottom,
// turned.
TEST(Sheet, ReadsFramesTurnsRotatedRegionsAndRefusesDamage) {
    auto sheet = parseSheet(kSheet, "sheet.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFile, "quarters.png");
    EXPECT_EQ(sheet->scale, 2);
    ASSERT_EQ(sheet->frames.size(), 3u);
    // Offsets and source sizes stay in pixels here, as written in the sheet; the scale is applied
    // later, when a sprite takes the frame.
    EXPECT_EQ(sheet->frames[1].offset, Vec2(1, -2));
    EXPECT_EQ(sheet->frames[1].sourceSize, Size(20, 12));
    // Width and height are swapped for the rotated frame: {16,8} in the text becomes 8 wide and 16
    // high.
    EXPECT_EQ(sheet->frames[2].rect, Rect(8, 0, 8, 16));

    LogCapture log;
    EXPECT_FALSE(parseSheet("<plist><dict><key>frames</key>", "cut.plist"));
    // This one is well-formed XML, but its rectangle has a corner and no size. The first text
    // simply breaks off.
    EXPECT_FALSE(
        parseSheet("<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key><string>{{1,2}}"
                   "</string></dict></dict></dict></plist>",
                   "bad.plist"));
    // One error for each refused text. The assertion also guards the indexing below.
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("cut.plist"), std::string::npos);
    EXPECT_EQ(parseRect("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    EXPECT_FALSE(parsePoint("{1,x}"));
}

TEST_F(SpriteTest, MissingOrDamagedPicturesGiveNullAndOneLineNamingThem) {
    LogCapture log;
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(Sprite::createWithFrameName("nowhere.png"), nullptr);
    EXPECT_FALSE(SpriteFrameCache::instance().addSheet("absent.plist"));
    // Each of the four failures logs exactly one line, so the index of a line matches the order of
    // the calls above.
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_NE(log.errors[0].find("absent.png"), std::string::npos);
    EXPECT_NE(log.errors[1].find("broken.png"), std::string::npos);
    EXPECT_NE(log.errors[2].find("nowhere.png"), std::string::npos);
    EXPECT_NE(log.errors[3].find("absent.plist"), std::string::npos);
}

TEST_F(SpriteTest, SheetFramesDrawTheirRegionAtTheSheetsDensity) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("sheet.plist"));
    Sprite* red = Sprite::createWithFrameName("red.png");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->contentSize(), Size(4, 4));  // 8 pixels at 2 pixels a point
    Sprite* bottom = Sprite::createWithFrameName("bottom.png");
    // The size comes from sourceSize, not from the region cut out of the sheet: 20x12 pixels at
    // scale 2 make 10x6 points, while the region itself is only 16x8 pixels.
    EXPECT_EQ(bottom->contentSize(), Size(10, 6));
    Sprite* turned = Sprite::createWithFrameName("turned.png");
    // A rotated frame reports its upright size, 16x8 pixels or 8x4 points.
    EXPECT_EQ(turned->contentSize(), Size(8, 4));

    // Scaled up so that sampled pixels lie well inside each square.
    red->setScale(10);
    red->setPosition(100, 100);
    turned->setScale(10);
    // The position is the sprite's centre unless the anchor is changed. 8x4 points at scale 10
    // cover x from 360 to 440 and y from 80 to 120, so the samples at 370 and 430 fall in the left
    // and right halves.
    turned->setPosition(400, 100);
    beginFrame();
    red->visitAsRoot(*renderer);
    turned->visitAsRoot(*renderer);
    const Image frame = endFrame();
    // Both frames come from one texture, so they share a single draw call. A second texture
    // between them would split the batch.
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    // Colours read as 0xRRGGBBAA, so this is opaque red.
    EXPECT_EQ(pixelAt(frame, 100, 100), 0xff0000ffu);
    // The turned frame is the sheet's right column, green above white, shown a quarter turn back: green on the left.
    EXPECT_EQ(pixelAt(frame, 370, 100), 0x00ff00ffu);
    EXPECT_EQ(pixelAt(frame, 430, 100), 0xffffffffu);
}

TEST_F(SpriteTest, SpritesSurviveTheirFrameAndTextureLeavingTheCaches) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("sheet.plist"));
    // The Ref makes the test an owner, so the sprite does not depend on the autorelease pool.
    Ref<Sprite> sprite(Sprite::createWithFrameName("red.png"));
    SpriteFrameCache::instance().removeSheet("sheet.plist");
    TextureCache::instance().removeUnused();
    TextureCache::instance().clear();
    // With both caches empty, the draw below can only work through what the sprite itself holds.
    EXPECT_EQ(SpriteFrameCache::instance().find("red.png"), nullptr);
    EXPECT_EQ(TextureCache::instance().count(), 0u);
    sprite->setScale(10);
    sprite->setPosition(100, 100);
    beginFrame();
    sprite->visitAsRoot(*renderer);
    EXPECT_EQ(pixelAt(endFrame(), 100, 100), 0xff0000ffu);
}

TEST_F(SpriteTest, SpritesOffTheTargetAreLeftOutOfTheBatch) {
    Node root;
    // The picture is 16 points wide and centred on its position, so it reaches 8 points each way.
    // At x = -50 it ends at -42 and is out of sight; at x = -7 it spans -15 to 1 and still shows
    // one point. The others lie below, right of and above the target.
    for (Vec2 where : {Vec2(-50, 100), Vec2(100, -50), Vec2(1400, 100), Vec2(100, 800), Vec2(-7, 100)}) {
        Sprite* sprite = Sprite::create("quarters.png");
        sprite->setPosition(where);
        root.addChild(sprite);
    }
    beginFrame();
    root.visitAsRoot(*renderer);
    endFrame();
    // Two triangles make one quad.
    EXPECT_EQ(renderer->stats().triangles, 2);  // only the one that reaches over the left edge
}

TEST_F(SpriteTest, FlippingMirrorsThePicture) {
    Sprite* sprite = Sprite::create("quarters.png");
    ASSERT_TRUE(sprite);
    // With the anchor at zero the sprite's bottom left corner sits at the origin, and at scale 10
    // the picture covers 0 to 160 both ways. Points count upwards from the bottom, so y = 140 is
    // near the top.
    sprite->setAnchorPoint(Vec2());
    sprite->setScale(10);
    sprite->setFlippedX(true);
    beginFrame();
    sprite->visitAsRoot(*renderer);
    const Image frame = endFrame();
    EXPECT_EQ(pixelAt(frame, 20, 140), 0x00ff00ffu);  // top left now shows the green top right
    // Without the flip this spot at the bottom left would be blue.
    EXPECT_EQ(pixelAt(frame, 20, 20), 0xffffffffu);
}

TEST_F(SpriteTest, AsyncLoadsArriveThroughTheMainThreadWithProgress) {
    std::vector<std::string> events;
    // The list holds a missing file and a repeated name on purpose: both count as steps of the
    // progress, so the total is 3 and "finished" still comes after a failure.
    TextureCache::instance().loadAsync(
        {"quarters.png", "absent.png", "quarters.png"},
        [&](int done, int total) { events.push_back(fmt::format("{}/{}", done, total)); },
        [&] { events.push_back("finished"); });
    EXPECT_TRUE(events.empty());
    // This waits for the background work only. The callbacks stay queued until runPosted, which is
    // why the events are still empty afterwards.
    ASSERT_TRUE(PendingWork::waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(events.empty());  // nothing arrives outside a frame
    LogCapture log;
    MainThread::runPosted();
    EXPECT_EQ(events, (std::vector<std::string>{"1/3", "2/3", "3/3", "finished"}));
    ASSERT_TRUE(TextureCache::instance().find("quarters.png"));
    EXPECT_EQ(TextureCache::instance().find("quarters.png")->pixelWidth(), 16);

    // A cached picture answers at once, inside the request.
    Texture* delivered = nullptr;
    // No runPosted follows: the callback has to run before loadAsync returns, or delivered would
    // still be null in the check below.
    TextureCache::instance().loadAsync("quarters.png", [&](Texture* texture) { delivered = texture; });
    EXPECT_EQ(delivered, TextureCache::instance().find("quarters.png"));
}

TEST_F(SpriteTest, AsyncSheetsBringTheirFramesAndUrgentRequestsGoFirst) {
    // A large first picture keeps the worker busy while the others queue up.
    Image large{2048, 2048, std::vector<std::uint8_t>(2048 * 2048 * 4)};
    // The multiplication binds before the shift, and the cast keeps the low eight bits: i = 1
    // gives 7919 >> 3 = 989, stored as 221.
    for (std::size_t i = 0; i < large.pixels.size(); ++i) large.pixels[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
    ASSERT_TRUE(savePng(large, folder.path() / "a.png"));
    ASSERT_TRUE(savePng(quarters(), folder.path() / "b.png"));
    ASSERT_TRUE(savePng(quarters(), folder.path() / "c.png"));
    std::vector<std::string> order;
    // The worker is busy with the first; the urgent one overtakes those that wait.
    TextureCache::instance().loadAsync("a.png", [&](Texture*) { order.push_back("a"); });
    TextureCache::instance().loadAsync("b.png", [&](Texture*) { order.push_back("b"); });
    // Asking for a sheet yields its texture, and the frames must already be in the frame cache
    // when the callback runs. The texture is cached under its own name, quarters.png.
    TextureCache::instance().loadAsync("sheet.plist", [&](Texture* texture) {
        order.push_back(texture ? "sheet" : "no sheet");
        EXPECT_TRUE(SpriteFrameCache::instance().find("turned.png"));
    });
    // The last argument marks the request as urgent.
    TextureCache::instance().loadAsync(
        "c.png", [&](Texture*) { order.push_back("c"); }, true);
    ASSERT_TRUE(PendingWork::waitUntilIdle(std::chrono::seconds(10)));
    // The large picture takes a frame's budget of new textures in each of its four bands: whatever comes after it is
    // made once a frame has room.
    MainThread::runPosted();
    // The large picture is 2048 * 2048 * 4 bytes, 16 MB, so each of its four bands takes 4 MB. One
    // frame cannot finish it, and so not all four callbacks can have run.
    EXPECT_LT(order.size(), 4u);
    // The limit of eight frames turns a lost callback into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 8 && order.size() < 4; ++frame) MainThread::runPosted();
    ASSERT_EQ(order.size(), 4u);
    // Only c before b is promised. Where the large picture and the sheet land is left open.
    EXPECT_LT(std::find(order.begin(), order.end(), "c") - order.begin(),
              std::find(order.begin(), order.end(), "b") - order.begin());
    EXPECT_NE(std::find(order.begin(), order.end(), "sheet"), order.end());
    EXPECT_TRUE(TextureCache::instance().find("quarters.png"));

    bool again = false;
    // A sheet already loaded answers inside the call, just as a cached picture does.
    TextureCache::instance().loadAsync("sheet.plist", [&](Texture* texture) { again = texture != nullptr; });
    EXPECT_TRUE(again);
}

TEST_F(SpriteTest, APictureLargerThanAFramesBudgetIsFilledInBandsAndShowsWhole) {
    // 1024 x 2048 pixels, 8 MB: two bands of a frame's budget. Red above, blue below.
    Image tall{1024, 2048, std::vector<std::uint8_t>(std::size_t{1024} * 2048 * 4)};
    // Steps one pixel at a time; green keeps the zero the vector was filled with. Half of the 8 MB
    // is 4 MB, or 1024 rows, so the colour changes exactly where the second band starts.
    for (std::size_t i = 0; i < tall.pixels.size(); i += 4) {
        const bool top = i < tall.pixels.size() / 2;
        tall.pixels[i] = top ? 255 : 0;
        tall.pixels[i + 2] = top ? 0 : 255;
        tall.pixels[i + 3] = 255;
    }
    ASSERT_TRUE(savePng(tall, folder.path() / "tall.png"));
    int calls = 0;
    Texture* delivered = nullptr;
    TextureCache::instance().loadAsync("tall.png", [&](Texture* texture) {
        ++calls;
        delivered = texture;
    });
    ASSERT_TRUE(PendingWork::waitUntilIdle(std::chrono::seconds(10)));
    MainThread::runPosted();
    EXPECT_EQ(calls, 0) << "a half-filled texture is not handed out";
    EXPECT_FALSE(TextureCache::instance().find("tall.png"));
    // The second band completes the texture; only now does it enter the cache and reach the
    // callback, once.
    MainThread::runPosted();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered, TextureCache::instance().find("tall.png"));

    Sprite* sprite = Sprite::createWithTexture(delivered);
    sprite->setAnchorPoint(Vec2());
    sprite->setScale(0.25f);  // 256 x 512 points
    beginFrame();
    sprite->visitAsRoot(*renderer);
    const Image frame = endFrame();
    // The sprite is 512 points high, so the halves meet at y = 256: 400 samples the first band and
    // 100 the second.
    EXPECT_EQ(pixelAt(frame, 100, 400), 0xff0000ffu);
    EXPECT_EQ(pixelAt(frame, 100, 100), 0x0000ffffu);
}

TEST_F(SpriteTest, ARenderTextureShowsUprightInASpriteAndCustomShadersComeFromFiles) {
    auto target = RenderTexture::create(Size(100, 100));
    ASSERT_TRUE(target);
    beginFrame();
    // Visits between begin and end draw into the texture. The end must come before the sprite that
    // shows the texture is visited.
    target->begin(*renderer);
    Sprite* picture = Sprite::create("quarters.png");
    picture->setAnchorPoint(Vec2());
    // 16 points times 6.25 fill the target's 100 points exactly.
    picture->setScale(100.f / 16);
    picture->visitAsRoot(*renderer);
    target->end(*renderer);
    Sprite* shown = Sprite::createWithTexture(target->texture());
    shown->setAnchorPoint(Vec2());
    shown->setPosition(200, 200);
    shown->visitAsRoot(*renderer);

    folder.write("shaders/plain.vsh", R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0); })");
    // The fragment shader ignores the picture and paints u_tint everywhere, so the colour on
    // screen proves that the uniform arrived: (1, 1, 0, 1) reads back as 0xffff00ff.
    folder.write("shaders/tint.fsh", R"(
precision mediump float;
uniform vec4 u_tint;
void main() { gl_FragColor = u_tint; })");
    Ref<Program> tint = Program::fromFiles("shaders/plain.vsh", "shaders/tint.fsh");
    ASSERT_TRUE(tint);
    tint->setUniform("u_tint", 1, 1, 0, 1);
    Sprite* tinted = Sprite::create("quarters.png");
    tinted->setProgram(tint);
    tinted->setPosition(600, 600);
    tinted->visitAsRoot(*renderer);
    const Image frame = endFrame();
    // The shown sprite covers 200 to 300 both ways, so y = 280 is near its top. A texture shown
    // upside down would swap red and blue here.
    EXPECT_EQ(pixelAt(frame, 220, 280), 0xff0000ffu);  // red stays at the top left
    EXPECT_EQ(pixelAt(frame, 220, 220), 0x0000ffffu);
    EXPECT_EQ(pixelAt(frame, 600, 600), 0xffff00ffu);
    LogCapture log;
    // The vertex shader exists, so the one error has to name the missing fragment shader.
    EXPECT_FALSE(Program::fromFiles("shaders/plain.vsh", "shaders/absent.fsh"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("absent.fsh"), std::string::npos);
}

TEST_F(SpriteTest, AnAsyncSpriteTakesItsPictureAndSizeWhenItArrives) {
    std::vector<std::string> heard;
    // The callback runs after the sprite has taken its picture, so it already sees the width of
    // 16. On failure it is still called, with false and a size of zero.
    Ref<Sprite> sprite(Sprite::createAsync("quarters.png", [&](Sprite* s, bool ok) {
        heard.push_back(fmt::format("{} {}", ok, s->contentSize().width));
    }));
    Sprite::createAsync("absent.png",
                        [&](Sprite* s, bool ok) { heard.push_back(fmt::format("{} {}", ok, s->contentSize().width)); });
    drainPool();  // nobody holds the second: the load keeps it alive
    EXPECT_EQ(sprite->contentSize(), Size());
    ASSERT_TRUE(PendingWork::waitUntilIdle(std::chrono::seconds(10)));
    MainThread::runPosted();
    EXPECT_EQ(heard, (std::vector<std::string>{"true 16", "false 0"}));
    EXPECT_EQ(sprite->texture(), TextureCache::instance().find("quarters.png"));
}

TEST(TextureCacheContexts, ANewGlContextStartsTheCachesAfresh) {
    // The final 0 leaves a video driver that is already set in the environment untouched.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TempFolder folder;
    ASSERT_TRUE(savePng(quarters(), folder.path() / "quarters.png"));
    Files::setSearchPaths({folder.path()});
    // Declared outside the block so that the sprite and its texture outlive the first surface,
    // which closes at the closing brace.
    Ref<Sprite> survivor;
    {
        auto surface = Surface::open({.title = "first", .hidden = true});
        ASSERT_TRUE(surface);
        pinGlDrivers();
        survivor = Sprite::create("quarters.png");
        EXPECT_EQ(TextureCache::instance().count(), 1u);
    }
    survivor.reset();  // its texture dies after its context: it must not free a name in the next one
    auto surface = Surface::open({.title = "second", .hidden = true});
    // Nothing here cleared the cache by hand: the entry from the first context must be gone by
    // itself, since its texture means nothing in the second.
    EXPECT_EQ(TextureCache::instance().find("quarters.png"), nullptr);
    Texture* fresh = TextureCache::instance().get("quarters.png");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->pixelWidth(), 16);
}

TEST_F(SpriteTest, TexturesInBeingCountThoseTheCacheLetGoAndSecondCopiesUntilTheirLastHolderGoes) {
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("sheet.plist"));
    Ref<Sprite> sprite(Sprite::createWithFrameName("red.png"));
    // A copy, because the name is still needed after the sprite is gone.
    const std::string name = sprite->texture()->name();
    const std::size_t bytes = 16 * 16 * 4;
    EXPECT_EQ(Texture::bytesInBeing()[name], bytes);
    // Forgotten by both caches, the picture lives on in the sprite; a second request loads a second copy.
    SpriteFrameCache::instance().removeSheet("sheet.plist");
    TextureCache::instance().remove(name);
    EXPECT_EQ(TextureCache::instance().bytes(), 0u);
    // The cache counts only what it holds, now 0 bytes, while bytesInBeing counts living textures:
    // still 1024 for the sprite's copy, then 2048 once get loads another.
    EXPECT_EQ(Texture::bytesInBeing()[name], bytes);
    ASSERT_TRUE(TextureCache::instance().get(name));
    EXPECT_EQ(Texture::bytesInBeing()[name], 2 * bytes);
    sprite.reset();
    // The pool may still own the sprite after the reset; draining it lets the old texture go,
    // which leaves the cache's copy of 1024 bytes.
    drainPool();
    EXPECT_EQ(Texture::bytesInBeing()[name], bytes);
    TextureCache::instance().clear();
    // The name disappears with its last texture rather than staying with a count of zero.
    EXPECT_FALSE(Texture::bytesInBeing().contains(name));
}
