/*
 * Keeps a texture region in pixels and answers in points or texture coordinates on demand. Sizes
 * are stored in pixels and divided by scale_ when asked, which the constructor keeps above zero.
 * textureCorners divides by the texture's present size, so corners taken earlier no longer fit
 * once an atlas page is resized.
 */
#include "engine/render/sprite_frame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize,
                         float pixelsPerPoint)
    : texture_(texture),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize),
      scale_(pixelsPerPoint > 0 ? pixelsPerPoint : 1) {
    // Without an untrimmed size the frame counts as untrimmed, measured upright: a rotated region
    // of 50 by 30 gives 30 by 50.
    if (originalSize_.isEmpty()) originalSize_ = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
}

Ref<SpriteFrame> SpriteFrame::of(Texture* texture, float pixelsPerPoint) {
    if (!texture) return nullptr;
    return makeRef<SpriteFrame>(texture, Rect(0, 0, texture->pixelWidth(), texture->pixelHeight()), false, Vec2(),
                                Size(), pixelsPerPoint);
}

Size SpriteFrame::size() const {
    const Size pixels = rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
    return pixels / scale_;
}

Size SpriteFrame::originalSize() const {
    return originalSize_ / scale_;
}

SpriteFrame::Corners SpriteFrame::textureCorners() const {
    const float width = static_cast<float>(texture_->pixelWidth());
    const float height = static_cast<float>(texture_->pixelHeight());
    const float left = rect_.minX() / width, right = rect_.maxX() / width;
    float top = rect_.minY() / height, bottom = rect_.maxY() / height;
    // Such a texture counts v from the other end, so 0.25 becomes 0.75.
    if (texture_->isUpsideDown()) {
        top = 1 - top;
        bottom = 1 - bottom;
    }
    if (!rotated_) return {{left, right, left, right}, {bottom, bottom, top, top}};
    // Turned a quarter clockwise: the picture's bottom left sits at the region's top left.
    return {{left, left, right, right}, {top, bottom, top, bottom}};
}

}  // namespace engine
