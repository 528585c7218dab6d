// Big textures that hold the rendered glyphs of every font, so that text batches with itself and with sprites.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/texture.h"

namespace engine {

class GlyphAtlas {
public:
    struct Slot {
        Texture* texture = nullptr;
        Rect uv;  // texture coordinates, v down from the top
    };

    static GlyphAtlas& instance();

    // Copies a coverage bitmap (one byte a pixel, rows from the top) in as white with premultiplied alpha. A slot
    // without texture when the bitmap is larger than a page. Needs the renderer's context.
    Slot add(int width, int height, const std::uint8_t* coverage, int pitch);

    // Changes whenever the pages are thrown away (a new GL context): glyph caches holding slots must start again.
    std::uint64_t generation();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    std::size_t bytes() const;

private:
    GlyphAtlas() = default;
    void newPage();

    struct Page {
        Ref<Texture> texture;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    std::vector<Page> pages_;
    std::uint64_t renderer_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
