// Big textures that hold the rendered glyphs of every font, so that text batches with itself and with sprites.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/render/texture.h"

namespace engine {

class SheetAtlas;

class GlyphAtlas {
public:
    struct Slot {
        Texture* texture = nullptr;
        Rect rect;  // texture pixels from the top left

        // Texture coordinates, v down from the top, from the texture's present size: a page shared with a sheet
        // atlas grows as sheets come.
        Rect uv() const;
    };

    static GlyphAtlas& instance();

    // Copies a coverage bitmap (one byte a pixel, rows from the top) in as white with premultiplied alpha. A slot
    // without texture when the bitmap is larger than a page. Needs the renderer's context.
    Slot add(int width, int height, const std::uint8_t* coverage, int pitch);

    // The first page of glyphs is a place in the page of `atlas`, of as many pixels as a page of their own, so that
    // text and the frames of that atlas, which take turns in a window, draw in the same batches. Pages of their own
    // follow when it is full, and when the atlas has no room.
    void shareWith(std::weak_ptr<SheetAtlas> atlas);

    // Changes whenever the pages are thrown away (a new GL context): glyph caches holding slots must start again.
    std::uint64_t generation();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Of the pages of its own: a shared page counts with the atlas that holds it.
    std::size_t bytes() const;

private:
    GlyphAtlas() = default;
    void newPage();
    void forgetPages();

    struct Page {
        Ref<Texture> texture;
        Rect area;  // of the texture that holds glyphs
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        bool shared = false;
    };
    std::vector<Page> pages_;
    std::weak_ptr<SheetAtlas> atlas_;
    std::uint64_t atlasContext_ = 0;  // the GL context the shared place was taken in
    std::uint64_t renderer_ = 0;
    std::uint64_t generation_ = 0;
    std::vector<std::uint8_t> scratch_;
};

}  // namespace engine
