/*
 * Draws one sprite frame as up to nine quads, stretching the middle column and row to fill the
 * content size. The factories that take a file or a frame name both end in createWithFrame, which
 * sets the insets and the frame. The cuts are worked out anew in each draw, so a changed size,
 * frame or inset shows at the next drawing without further calls.
 */
#include "engine/scene/nine_slice_sprite.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

NineSliceSprite::NineSliceSprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

NineSliceSprite* NineSliceSprite::create(std::string_view file, Rect capInsets) {
    Texture* texture = TextureCache::instance().get(file);
    return texture ? createWithFrame(SpriteFrame::of(texture), capInsets) : nullptr;
}

NineSliceSprite* NineSliceSprite::createWithFrameName(std::string_view frame, Rect capInsets) {
    return createWithFrame(SpriteFrameCache::instance().get(frame), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithFrame(SpriteFrame* frame, Rect capInsets) {
    // The null check for frames found by name is here too; createWithFrameName passes on whatever
    // the cache returned.
    if (!frame) return nullptr;
    NineSliceSprite* sprite = engine::create<NineSliceSprite>();
    sprite->insets_ = capInsets;
    sprite->setSpriteFrame(frame);
    return sprite;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame_ && contentSize().isEmpty()) setContentSize(frame_->size());
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (!frame_ || opacity == 0) return;
    const Size picture = frame_->size();
    const Size size = contentSize();
    Rect centre = insets_;
    if (centre.size.isEmpty())
        centre = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);

    // Cuts along each axis, in the picture (0 to 1) and on the node (points).
    const float left = centre.minX(), right = picture.width - centre.maxX();
    const float bottom = centre.minY(), top = picture.height - centre.maxY();
    // With 10-point caps on both sides, a node 15 points wide gives 15 / 20 = 0.75: each cap takes
    // 7.5 points and the middle column has no width left. At 100 points the factor is 1 and the
    // cuts in px are 0, 10, 90 and 100.
    const float shrinkX = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1;
    const float shrinkY = bottom + top > size.height && bottom + top > 0 ? size.height / (bottom + top) : 1;
    const float sx[4] = {0, left / picture.width, centre.maxX() / picture.width, 1};
    const float sy[4] = {0, bottom / picture.height, centre.maxY() / picture.height, 1};
    const float px[4] = {0, left * shrinkX, size.width - right * shrinkX, size.width};
    const float py[4] = {0, bottom * shrinkY, size.height - top * shrinkY, size.height};

    // Any point of the picture maps into the frame's region through its corners, rotated frames included.
    const SpriteFrame::Corners uv = frame_->textureCorners();
    auto at = [&](float s, float t) {
        // Corner 0 is the origin, and corners 1 and 2 give the directions of s and t; a rotated
        // frame only changes these directions.
        return std::pair(uv.u[0] + s * (uv.u[1] - uv.u[0]) + t * (uv.u[2] - uv.u[0]),
                         uv.v[0] + s * (uv.v[1] - uv.v[0]) + t * (uv.v[2] - uv.v[0]));
    };
    const std::uint32_t c = vertexColor(color, opacity);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips columns and rows without extent, such as the middle of a node no larger than
            // its caps.
            if (px[column + 1] <= px[column] || py[row + 1] <= py[row]) continue;
            std::array<Vertex, 4> quad;
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of the corner steps to the right and bit 1 steps up, so corner 2 is the
                // top left, the vertex order ColorLayer uses as well.
                const int i = column + (corner & 1), j = row + (corner >> 1);
                const auto [u, v] = at(sx[i], sy[j]);
                quad[corner] = {transform.apply(Vec2(px[i], py[j])), u, v, c};
            }
            renderer.drawQuad({frame_->texture(), program_, blend_}, quad);
        }
    }
}

}  // namespace engine
