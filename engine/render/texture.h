// A picture on the graphics card. Pixels are premultiplied; sizes in points are pixels divided by the pixel density.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/image.h"

namespace engine {

class Texture : public Object {
public:
    // Rendering thread only. Null when the card refuses the picture (too large, no context).
    static Ref<Texture> fromImage(const Image& image, std::string name = {});
    // An empty texture of the given pixel size, for render targets.
    static Ref<Texture> blank(int width, int height, std::string name = {});
    ~Texture() override;

    unsigned id() const { return id_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    const std::string& name() const { return name_; }
    std::size_t bytes() const { return static_cast<std::size_t>(width_) * height_ * 4; }

    // Rows stored from the bottom, as a render target writes them; sprites flip their coordinates to match.
    bool isUpsideDown() const { return upsideDown_; }
    void setUpsideDown(bool upsideDown) { upsideDown_ = upsideDown; }

    // Pixel bytes of every texture in being, cached or not, summed by name ("" for those without one): a texture
    // that its holders keep after the cache let it go, or a second copy of a cached picture, still counts.
    static std::map<std::string, std::size_t> bytesInBeing();

    // Nearest-neighbour sampling for pixel art; linear otherwise.
    void setSmooth(bool smooth);

    // Replaces a region with premultiplied RGBA rows from the top. Used by the glyph atlas.
    void update(int x, int y, int width, int height, const std::uint8_t* pixels);
    // Takes a new pixel size, keeping the pixels of the rows and columns from the top left that both sizes share
    // (the rest is blank), sampled smoothly. Coordinates computed from the size at draw time follow. False, the
    // texture unchanged, when the card refuses the size.
    bool resize(int width, int height);

private:
    Texture();

    unsigned id_ = 0;
    std::uint64_t context_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool upsideDown_ = false;
    std::string name_;
};

}  // namespace engine
