// An off-screen picture that nodes can be drawn into and that sprites can then show.
#pragma once

#include <cstdint>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer;

class RenderTexture : public Object {
public:
    // `size` in points; the texture has `pixelsPerPoint` times as many pixels. Null, with a log line, when the card
    // cannot make it.
    static Ref<RenderTexture> create(Size size, float pixelsPerPoint = 1);
    ~RenderTexture() override;

    // Everything the renderer draws between begin and end lands here. Points map as in the logical space: (0, 0) is
    // the texture's bottom left.
    void begin(Renderer& renderer, Color clear = Color(0, 0, 0, 0));
    void end(Renderer& renderer);

    Texture* texture() const { return texture_; }
    Size size() const { return size_; }
    float pixelsPerPoint() const { return scale_; }
    // Rows from the top, premultiplied. Rendering thread, outside begin and end.
    Image read(Renderer& renderer);

private:
    RenderTexture() = default;

    Ref<Texture> texture_;
    unsigned framebuffer_ = 0;
    std::uint64_t context_ = 0;
    unsigned stencil_ = 0;
    Size size_;
    float scale_ = 1;
};

}  // namespace engine
