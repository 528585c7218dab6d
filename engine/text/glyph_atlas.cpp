/*
 * Packs glyph bitmaps into texture pages, left to right on shelves, and hands out slots that say
 * where each one lies. The first page may be a place borrowed from a sheet atlas; later ones are
 * textures of their own, and only the last page is filled. Slots hold bare texture pointers, so
 * whoever keeps them must compare generation() before using them; that call also discards the
 * pages when the current renderer has changed.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/sheet_atlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
// Empty pixels around each glyph, so that linear sampling never reaches a neighbour.
constexpr int kPadding = 1;

}  // namespace

Rect GlyphAtlas::Slot::uv() const {
    if (!texture) return {};
    const auto width = static_cast<float>(texture->pixelWidth()), height = static_cast<float>(texture->pixelHeight());
    return Rect(rect.minX() / width, rect.minY() / height, rect.size.width / width, rect.size.height / height);
}

GlyphAtlas& GlyphAtlas::instance() {
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

// The old atlas gets its place back before atlas_ is replaced, and the raised generation makes
// fonts render their glyphs again.
void GlyphAtlas::shareWith(std::weak_ptr<SheetAtlas> atlas) {
    forgetPages();
    atlas_ = std::move(atlas);
    ++generation_;
}

void GlyphAtlas::forgetPages() {
    // The shared place goes back to its atlas, unless the context it was taken in is gone with the atlas's page.
    const auto atlas = atlas_.lock();
    for (const Page& page : pages_) {
        if (page.shared && atlas && atlasContext_ == GlContext::current() && atlas->page() == page.texture.get())
            atlas->release({page.area}, {});
    }
    pages_.clear();
}

std::uint64_t GlyphAtlas::generation() {
    const Renderer* renderer = Renderer::current();
    const std::uint64_t serial = renderer ? renderer->serial() : 0;
    if (serial != renderer_) {
        renderer_ = serial;
        forgetPages();
        ++generation_;
    }
    return generation_;
}

std::size_t GlyphAtlas::bytes() const {
    std::size_t total = 0;
    for (const Page& page : pages_) total += page.texture && !page.shared ? page.texture->bytes() : 0;
    return total;
}

void GlyphAtlas::newPage() {
    Page page;
    if (const auto atlas = pages_.empty() ? atlas_.lock() : nullptr) {
        // As many pixels as a page of their own, across the atlas's width.
        const int width = atlas->width() - 2;
        // An atlas 2048 wide gives a place of 2046 by 512, as 1048576 / 2046 rounds down. Such a
        // page is lower than kPageSize, which add() allows for.
        if (const auto area = atlas->reserve(width, kPageSize * kPageSize / width)) {
            page.texture = atlas->page();
            page.area = *area;
            page.shared = true;
            atlasContext_ = GlContext::current();
            pages_.push_back(std::move(page));
            return;
        }
    }
    page.texture = Texture::blank(kPageSize, kPageSize, "glyphs");
    page.area = Rect(0, 0, kPageSize, kPageSize);
    if (page.texture) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        page.texture->update(0, 0, kPageSize, kPageSize, clear.data());
    }
    pages_.push_back(std::move(page));
}

GlyphAtlas::Slot GlyphAtlas::add(int width, int height, const std::uint8_t* coverage, int pitch) {
    // Called for its effect: pages of an earlier renderer are gone before one is chosen.
    generation();
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return {};
    if (pages_.empty()) newPage();
    Page* page = &pages_.back();
    const auto areaWidth = static_cast<int>(page->area.size.width),
               areaHeight = static_cast<int>(page->area.size.height);
    if (page->shelfX + w > areaWidth) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    // A glyph too high for what is left, such as one of 600 in a place of 512, goes to a new page.
    // That one is never shared, so the size check above ensures that it fits. The pointer is taken
    // again because push_back may move the pages.
    if (page->shelfY + h > areaHeight) {
        newPage();
        page = &pages_.back();
    }
    if (!page->texture) return {};
    const int x = static_cast<int>(page->area.minX()) + page->shelfX;
    const int y = static_cast<int>(page->area.minY()) + page->shelfY;
    page->shelfX += w;
    // The open shelf is the lowest, so it can still grow: a glyph of 20 by 30 and then one of 10
    // by 40 make it 32, then 42 high.
    page->shelfHeight = std::max(page->shelfHeight, h);

    // Zeros first, so that the padding is uploaded as transparent pixels.
    scratch_.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t a = coverage[row * pitch + column];
            std::uint8_t* p = &scratch_[((row + kPadding) * w + column + kPadding) * 4];
            p[0] = p[1] = p[2] = p[3] = a;
        }
    }
    page->texture->update(x, y, w, h, scratch_.data());
    return {page->texture, Rect(static_cast<float>(x + kPadding), static_cast<float>(y + kPadding),
                                static_cast<float>(width), static_cast<float>(height))};
}

}  // namespace engine
