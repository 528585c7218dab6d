#include "engine/text/glyph_atlas.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
// Empty pixels around each glyph, so that linear sampling never reaches a neighbour.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

std::uint64_t GlyphAtlas::generation() {
    const Renderer* renderer = Renderer::current();
    const std::uint64_t serial = renderer ? renderer->serial() : 0;
    if (serial != renderer_) {
        renderer_ = serial;
        pages_.clear();
        ++generation_;
    }
    return generation_;
}

std::size_t GlyphAtlas::bytes() const {
    std::size_t total = 0;
    for (const Page& page : pages_) total += page.texture ? page.texture->bytes() : 0;
    return total;
}

void GlyphAtlas::newPage() {
    Page page;
    page.texture = Texture::blank(kPageSize, kPageSize, "glyphs");
    if (page.texture) {
        const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        page.texture->update(0, 0, kPageSize, kPageSize, clear.data());
    }
    pages_.push_back(std::move(page));
}

GlyphAtlas::Slot GlyphAtlas::add(int width, int height, const std::uint8_t* coverage, int pitch) {
    generation();
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    if (w > kPageSize || h > kPageSize) return {};
    if (pages_.empty()) newPage();
    Page* page = &pages_.back();
    if (page->shelfX + w > kPageSize) {
        page->shelfY += page->shelfHeight;
        page->shelfX = 0;
        page->shelfHeight = 0;
    }
    if (page->shelfY + h > kPageSize) {
        newPage();
        page = &pages_.back();
    }
    if (!page->texture) return {};
    const int x = page->shelfX, y = page->shelfY;
    page->shelfX += w;
    page->shelfHeight = std::max(page->shelfHeight, h);

    scratch_.assign(static_cast<std::size_t>(w) * h * 4, 0);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t a = coverage[row * pitch + column];
            std::uint8_t* p = &scratch_[((row + kPadding) * w + column + kPadding) * 4];
            p[0] = p[1] = p[2] = p[3] = a;
        }
    }
    page->texture->update(x, y, w, h, scratch_.data());
    const float size = kPageSize;
    return {page->texture, Rect((x + kPadding) / size, (y + kPadding) / size, width / size, height / size)};
}

}  // namespace engine
