// A region of a texture that a sprite shows, with the trimming that a sheet packer applied to it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // `rect` is in texture pixels from the top left; when `rotated`, the region holds the picture turned a quarter
    // clockwise, so its width and height are those of the picture swapped. `offset` moves the trimmed picture from
    // the centre of its untrimmed size, in pixels, y up. `pixelsPerPoint` is the sheet's density.
    SpriteFrame(Texture* texture, Rect rect, bool rotated = false, Vec2 offset = {}, Size originalSize = {},
                float pixelsPerPoint = 1);

    // The whole texture.
    static Ref<SpriteFrame> of(Texture* texture, float pixelsPerPoint = 1);

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    float pixelsPerPoint() const { return scale_; }

    // In points.
    Size size() const;          // the trimmed picture, unrotated
    Size originalSize() const;  // before trimming
    Vec2 offset() const { return offset_ / scale_; }

    // Texture coordinates of the picture's corners, bottom left, bottom right, top left, top right.
    struct Corners {
        float u[4];
        float v[4];
    };
    Corners textureCorners() const;

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
    float scale_;
};

}  // namespace engine
