/*
 * Shows a frame, a region of a texture, as one quad. The ways of making a sprite from a picture
 * meet in setSpriteFrame, which changes frame and content size together. A sprite may have no
 * frame, and then draws nothing; otherwise draw has quad place the corners, and passes them on
 * unless they miss the target.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    Texture* texture = TextureCache::instance().get(file);
    return texture ? createWithTexture(texture) : nullptr;
}

// The sprite may come back still without a frame. The callback holds a reference, so the sprite
// outlives the load even if its owner drops it; on failure it keeps the frame it had and `loaded`
// gets false.
Sprite* Sprite::createAsync(std::string_view file, std::function<void(Sprite*, bool)> loaded) {
    Sprite* sprite = create();
    TextureCache::instance().loadAsync(file, [keep = Ref<Sprite>(sprite), loaded](Texture* texture) {
        // Set before `loaded` runs, so that the callback sees the picture's size.
        if (texture) keep->setSpriteFrame(SpriteFrame::of(texture));
        if (loaded) loaded(keep, texture != nullptr);
    });
    return sprite;
}

Sprite* Sprite::createWithFrameName(std::string_view frame) {
    SpriteFrame* found = SpriteFrameCache::instance().get(frame);
    return found ? createWithFrame(found) : nullptr;
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithFrame(SpriteFrame::of(texture));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The original size, not the trimmed one, so trimming a picture's borders does not move its
    // anchor or change layout.
    setContentSize(frame ? frame->originalSize() : Size());
}

bool Sprite::setSpriteFrame(std::string_view frameName) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(frameName);
    // An unknown name leaves the current frame in place.
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTextureRect(const Rect& pixels) {
    if (!frame_) return;
    // Makes a new frame instead of changing the old one, which other sprites may share.
    setSpriteFrame(makeRef<SpriteFrame>(frame_->texture(), pixels, false, Vec2(), Size(), frame_->pixelsPerPoint()));
}

// Needs a frame; draw checks for it. Corners run bottom left, bottom right, top left, top right,
// in step with the texture corners.
std::array<Vertex, 4> Sprite::quad(const Transform& transform, std::uint32_t color) const {
    const Size full = frame_->originalSize();
    const Size trimmed = frame_->size();
    Vec2 offset = frame_->offset();
    if (flipX_) offset.x = -offset.x;
    if (flipY_) offset.y = -offset.y;
    // Centres the trimmed part in the full box, then shifts it: 60 x 40 out of 100 x 100 with
    // offset (10, 0) spans (30, 30) to (90, 70). Flipped sideways, the offset is -10 and it spans
    // (10, 30) to (70, 70).
    const Vec2 low = (Vec2(full.width, full.height) - Vec2(trimmed.width, trimmed.height)) / 2 + offset;
    const Vec2 high = low + Vec2(trimmed.width, trimmed.height);
    SpriteFrame::Corners uv = frame_->textureCorners();
    if (flipX_) {
        // Left corners trade with right ones, u and v together, so the flip holds however the
        // frame lies in its texture.
        std::swap(uv.u[0], uv.u[1]), std::swap(uv.u[2], uv.u[3]);
        std::swap(uv.v[0], uv.v[1]), std::swap(uv.v[2], uv.v[3]);
    }
    if (flipY_) {
        std::swap(uv.u[0], uv.u[2]), std::swap(uv.u[1], uv.u[3]);
        std::swap(uv.v[0], uv.v[2]), std::swap(uv.v[1], uv.v[3]);
    }
    const Vec2 corners[4] = {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high};
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i) quad[i] = {transform.apply(corners[i]), uv.u[i], uv.v[i], color};
    return quad;
}

void Sprite::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (!frame_ || opacity == 0) return;
    const auto corners = quad(transform, vertexColor(color, opacity));
    // A sprite wholly beyond one edge of the target is left out: large maps hold far more than the screen shows.
    const Size target = renderer.logicalSize();
    auto allBeyond = [&](auto beyond) {
        return std::all_of(corners.begin(), corners.end(), [&](const Vertex& v) { return beyond(v.position); });
    };
    // All four corners must be past the same edge: a huge sprite can have every corner outside, on
    // different sides, and still cover the screen.
    if (allBeyond([](Vec2 p) { return p.x < 0; }) || allBeyond([](Vec2 p) { return p.y < 0; }) ||
        allBeyond([&](Vec2 p) { return p.x > target.width; }) ||
        allBeyond([&](Vec2 p) { return p.y > target.height; })) {
        return;
    }
    renderer.drawQuad({frame_->texture(), program_, blend_}, corners);
}

}  // namespace engine
