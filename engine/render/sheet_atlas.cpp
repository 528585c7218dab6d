/*
 * Packs frames of many pictures into one texture by copies on the card, and keeps the books of
 * which boxes are taken. Placing runs follow, reclaim, allocate and fit in that order, then
 * copies; only after success do the boxes enter used_. A box moves from used_ to spare_ in
 * reclaim, once no frame released with it is referenced elsewhere. Rects handed out exclude the
 * border, while used_ and spare_ include it. GridPage does the simpler job of overwriting fixed
 * cells of a page made at full size.
 */
#include "engine/render/sheet_atlas.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kBorder = 1;  // pixels around each frame

struct Box {
    int x, y, width, height;
};

Box boxOf(const Rect& rect) {
    return {static_cast<int>(std::lround(rect.minX())), static_cast<int>(std::lround(rect.minY())),
            static_cast<int>(std::lround(rect.size.width)), static_cast<int>(std::lround(rect.size.height))};
}

// Copies a box of the bound framebuffer's texture into the bound texture. Rows of both count from the picture's top,
// as the pictures were uploaded.
void copy(int fromX, int fromY, int width, int height, int toX, int toY) {
    // The GL call takes the destination before the source, the reverse of this function. It needs
    // the source attached to the bound framebuffer and the page bound as the 2D texture, which
    // place and put arrange first.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, fromX, fromY, width, height);
}

// The region with its border: the source's own pixels around it where it has them, else its edge repeated.
void copyWithBorder(const Box& from, int sourceWidth, int sourceHeight, int toX, int toY) {
    // Each flag says whether the source has a pixel beyond that side. A 10 by 10 region at (0,5)
    // of a 100 by 100 source lacks only the left one: x0 is 0, x1 11, y0 4 and y1 16, so one copy
    // of 11 by 12 lands at (toX + 1, toY) and one column completes the 12 by 12 box.
    const bool left = from.x > 0, right = from.x + from.width < sourceWidth;
    const bool top = from.y > 0, bottom = from.y + from.height < sourceHeight;
    const int x0 = from.x - (left ? 1 : 0), x1 = from.x + from.width + (right ? 1 : 0);
    const int y0 = from.y - (top ? 1 : 0), y1 = from.y + from.height + (bottom ? 1 : 0);
    // Where the source's column x0 and row y0 land in the page.
    const int atX = toX + kBorder - (from.x - x0), atY = toY + kBorder - (from.y - y0);
    copy(x0, y0, x1 - x0, y1 - y0, atX, atY);
    const int lastX = from.x + from.width - 1, lastY = from.y + from.height - 1;
    if (!left) copy(from.x, y0, 1, y1 - y0, toX, atY);
    if (!right) copy(lastX, y0, 1, y1 - y0, toX + kBorder + from.width, atY);
    // A missing top or bottom border is repeated from the region's edge row, together with the
    // corner pixels that the column copies above do not reach.
    const auto row = [&](int sourceRow, int pageRow) {
        copy(x0, sourceRow, x1 - x0, 1, atX, pageRow);
        if (!left) copy(from.x, sourceRow, 1, 1, toX, pageRow);
        if (!right) copy(lastX, sourceRow, 1, 1, toX + kBorder + from.width, pageRow);
    };
    if (!top) row(from.y, toY);
    if (!bottom) row(lastY, toY + kBorder + from.height);
}

}  // namespace

SheetAtlas::SheetAtlas(std::string name, int width, int height)
    : name_(std::move(name)), width_(width), height_(height) {}

SheetAtlas::~SheetAtlas() {
    // A framebuffer name means something only in the context that made it; in another one the same
    // number could belong to a different object.
    if (framebuffer_ && context_ == GlContext::current()) glDeleteFramebuffers(1, &framebuffer_);
}

void SheetAtlas::reset() {
    if (framebuffer_ && context_ == GlContext::current()) glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
    page_ = nullptr;
    rowX_ = rowY_ = rowHeight_ = 0;
    spare_.clear();
    freed_.clear();
    used_.clear();
}

int SheetAtlas::rowsFor(int bottom) const {
    // Rounds up to whole steps, at least one and at most the full height: 0 and 256 give 256, 257
    // gives 512 when height_ allows it.
    return std::min(height_, std::max(1, (bottom + kRowStep - 1) / kRowStep) * kRowStep);
}

int SheetAtlas::bottomInUse() const {
    float bottom = 0;
    for (const Rect& box : used_) bottom = std::max(bottom, box.maxY());
    return static_cast<int>(std::lround(bottom));
}

void SheetAtlas::reclaim() {
    // Places released in one call come back together: a single frame still referenced outside
    // holds back all the places of its entry.
    std::erase_if(freed_, [this](Freed& freed) {
        const bool shown = std::any_of(freed.holders.begin(), freed.holders.end(),
                                       [](const Ref<Object>& holder) { return holder->referenceCount() > 1; });
        if (shown) return false;
        for (const Rect& place : freed.places) {
            // The whole box it was given, which may be a spare one larger than the frame.
            const auto box =
                std::find_if(used_.begin(), used_.end(), [&](const Rect& used) { return used.origin == place.origin; });
            if (box == used_.end()) continue;
            spare_.push_back(*box);
            used_.erase(box);
        }
        return true;
    });
    if (used_.empty()) {
        reset();
        return;
    }
    // With every box from the row being filled down given back, those rows are free again: the next row starts
    // under the last box in use, and the page needs no rows beyond it.
    const int bottom = bottomInUse();
    if (bottom <= rowY_) {
        rowX_ = rowHeight_ = 0;
        rowY_ = bottom;
        // Spare boxes reaching below the new row's start are dropped, since new rows will be cut
        // from the same pixels. With the last box in use ending at 60 and rowY_ at 100, the next
        // row starts at 60, and a spare box from 60 to 100 must go.
        std::erase_if(spare_, [bottom](const Rect& box) { return box.maxY() > static_cast<float>(bottom); });
    }
    if (page_ && rowsFor(bottom) < page_->pixelHeight()) {
        // Sprites drawn already but not yet sent take their corners from the page's present size.
        if (Renderer* renderer = Renderer::current()) renderer->flush();
        page_->resize(width_, rowsFor(bottom));
    }
}

std::optional<Rect> SheetAtlas::allocate(int width, int height) {
    // The smallest spare box that holds it.
    auto best = spare_.end();
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        if (it->size.width < static_cast<float>(width) || it->size.height < static_cast<float>(height)) continue;
        if (best == spare_.end() || it->size.width * it->size.height < best->size.width * best->size.height) best = it;
    }
    if (best != spare_.end()) {
        // The spare box is handed over whole and not split, so it can be larger than asked; its
        // origin is what identifies it later.
        const Rect box = *best;
        spare_.erase(best);
        return box;
    }
    if (width > width_ || height > height_) return std::nullopt;
    // A box that would cross the right edge closes the row: at rowX_ 400 in a page 512 wide, a
    // width of 120 starts a new row under the tallest box of this one. If the height then runs
    // out, the counters stay moved, and the callers put back the values they kept.
    if (rowX_ + width > width_) {
        rowX_ = 0;
        rowY_ += rowHeight_;
        rowHeight_ = 0;
    }
    if (rowY_ + height > height_) return std::nullopt;
    const Rect box(static_cast<float>(rowX_), static_cast<float>(rowY_), static_cast<float>(width),
                   static_cast<float>(height));
    rowX_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return box;
}

void SheetAtlas::follow() {
    if (context_ == GlContext::current()) return;
    framebuffer_ = 0;  // of a context that is gone
    reset();
    context_ = GlContext::current();
}

bool SheetAtlas::fit(const std::vector<Rect>& boxes) {
    // Sent before the page changes: waiting sprites took their corners from its present height,
    // and a spare box about to be filled may hold pixels they show.
    if (Renderer* renderer = Renderer::current()) renderer->flush();
    int bottom = bottomInUse();
    // The new boxes are not in used_ yet, so they are counted here. An existing page keeps at
    // least its present height; shrinking is left to reclaim.
    for (const Rect& box : boxes) bottom = std::max(bottom, static_cast<int>(std::lround(box.maxY())));
    return page_ ? page_->resize(width_, std::max(page_->pixelHeight(), rowsFor(bottom)))
                 : static_cast<bool>(page_ = Texture::blank(width_, rowsFor(bottom), name_));
}

std::optional<Rect> SheetAtlas::reserve(int width, int height) {
    follow();
    reclaim();
    // Kept after reclaim, whose changes are to stay; only what allocate does is undone on failure.
    const int keptX = rowX_, keptY = rowY_, keptHeight = rowHeight_;
    const std::vector<Rect> keptSpare = spare_;
    const auto box = allocate(width + 2 * kBorder, height + 2 * kBorder);
    if (!box || !fit({*box})) {
        rowX_ = keptX, rowY_ = keptY, rowHeight_ = keptHeight;
        spare_ = keptSpare;
        return std::nullopt;
    }
    const Box to = boxOf(*box);
    // A spare box may hold an old frame's pixels, and a new page holds whatever the card gives.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(to.width) * to.height * 4, 0);
    page_->update(to.x, to.y, to.width, to.height, clear.data());
    used_.push_back(*box);
    return Rect(static_cast<float>(to.x + kBorder), static_cast<float>(to.y + kBorder), static_cast<float>(width),
                static_cast<float>(height));
}

std::optional<std::vector<Rect>> SheetAtlas::place(Texture& source, std::span<const Rect> regions) {
    // The copies count rows from the top, which an upside-down source would not match.
    if (source.isUpsideDown()) return std::nullopt;
    follow();
    reclaim();
    // Boxes first, so that a sheet that does not fit leaves the page as it was.
    const int keptX = rowX_, keptY = rowY_, keptHeight = rowHeight_;
    const std::vector<Rect> keptSpare = spare_;
    std::vector<Rect> boxes;
    for (const Rect& region : regions) {
        const Box from = boxOf(region);
        const auto box = allocate(from.width + 2 * kBorder, from.height + 2 * kBorder);
        if (!box) {
            rowX_ = keptX, rowY_ = keptY, rowHeight_ = keptHeight;
            spare_ = keptSpare;
            return std::nullopt;
        }
        boxes.push_back(*box);
    }
    if (!fit(boxes)) {
        rowX_ = keptX, rowY_ = keptY, rowHeight_ = keptHeight;
        spare_ = keptSpare;
        return std::nullopt;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    std::vector<Rect> places;
    if (complete) {
        glBindTexture(GL_TEXTURE_2D, page_->id());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box from = boxOf(regions[i]);
            const Box to = boxOf(boxes[i]);
            copyWithBorder(from, source.pixelWidth(), source.pixelHeight(), to.x, to.y);
            places.emplace_back(static_cast<float>(to.x + kBorder), static_cast<float>(to.y + kBorder),
                                static_cast<float>(from.width), static_cast<float>(from.height));
        }
    }
    // The framebuffer is kept for the next call, and a texture left attached to it would keep its
    // storage even after deletion.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Log::error("cannot copy the picture \"{}\" into \"{}\"", source.name(), name_);
        rowX_ = keptX, rowY_ = keptY, rowHeight_ = keptHeight;
        spare_ = keptSpare;
        return std::nullopt;
    }
    // The full boxes go in, not the places inside them, because reclaim looks them up by the
    // origin of the box.
    used_.insert(used_.end(), boxes.begin(), boxes.end());
    return places;
}

void SheetAtlas::release(std::vector<Rect> places, std::vector<Ref<Object>> holders) {
    if (places.empty()) return;
    for (Rect& place : places) {
        // Back to the whole box, border included.
        place = Rect(place.minX() - kBorder, place.minY() - kBorder, place.size.width + 2 * kBorder,
                     place.size.height + 2 * kBorder);
    }
    // With no holders, the places come back in the reclaim that follows.
    freed_.push_back({std::move(places), std::move(holders)});
    reclaim();
}

GridPage::GridPage(std::string name, int cell, int columns, int rows)
    : name_(std::move(name)), cell_(cell), columns_(columns), rows_(rows) {}

GridPage::~GridPage() {
    if (framebuffer_ && context_ == GlContext::current()) glDeleteFramebuffers(1, &framebuffer_);
}

// Frames handed out earlier hold their own reference to the old page and go on showing it; the
// next put starts a new one.
void GridPage::reset() {
    if (framebuffer_ && context_ == GlContext::current()) glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
    page_ = nullptr;
}

// A frame returned earlier for the same cell of the same page shows the new picture too, as both
// point at one region.
Ref<SpriteFrame> GridPage::put(Texture& picture, int column, int row) {
    if (picture.isUpsideDown() || picture.pixelWidth() != cell_ || picture.pixelHeight() != cell_) return nullptr;
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    if (context_ != GlContext::current()) {
        framebuffer_ = 0;  // of a context that is gone
        reset();
        context_ = GlContext::current();
    }
    if (!page_) page_ = Texture::blank(cell_ * columns_, cell_ * rows_, name_);
    if (!page_) return nullptr;
    // Sprites drawn already but not yet sent may show what the cell held.
    if (Renderer* renderer = Renderer::current()) renderer->flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.id(), 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glBindTexture(GL_TEXTURE_2D, page_->id());
        // Without a border the cell's corner is a plain product: column 2, row 1 with cells of 256
        // starts at (512, 256).
        copy(0, 0, cell_, cell_, column * cell_, row * cell_);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        Log::error("cannot copy the picture \"{}\" into \"{}\"", picture.name(), name_);
        return nullptr;
    }
    const float size = static_cast<float>(cell_);
    return makeRef<SpriteFrame>(page_.get(), Rect(size * static_cast<float>(column), size * static_cast<float>(row), size,
                                                  size));
}

}  // namespace engine
