/*
 * Collects triangles into batches of equal state and sends them to GL together. drawTriangles
 * copies the vertices into one shared array, and batchFor picks the batch that takes their indices
 * without changing how overlapping drawings stack. flush uploads both arrays and issues one call
 * for each batch. Scissor, stencil and target changes affect everything drawn after them, so each
 * flushes first. The back of targets_ is the current target, while scissors_ and stencilLevel_
 * hold its clipping; pushTarget parks these in the entry below and popTarget brings them back.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Renderer* living = nullptr;
std::uint64_t renderers = 0;

// Indices are 16-bit.
constexpr std::size_t kMaxVertices = 65'536;
// How many batches back a drawing may look for its own state. Each step is one box test.
constexpr std::size_t kBatchLookBack = 64;

// Needs at least one vertex; drawTriangles returns early on an empty list.
Rect boundsOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = Vec2(std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y));
        high = Vec2(std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y));
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

Rect unite(const Rect& a, const Rect& b) {
    const Vec2 low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    const Vec2 high(std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY()));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

// Whether two boxes share more than an edge: quads that only touch may change places.
bool boxesOverlap(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

// Scales the colour by the combined alpha and rounds. For (255, 128, 0, 255) at opacity 128, alpha
// is 128 and the bytes are 128, 64, 0, 128, packed as 0x80004080. Red sits in the lowest byte, so
// it comes first in memory on a little-endian machine.
std::uint32_t vertexColor(Color color, float opacity) {
    const float alpha = (color.a / 255.f) * std::clamp(opacity, 0.f, 255.f);
    auto scale = [&](std::uint8_t c) { return static_cast<std::uint32_t>(c * alpha / 255.f + 0.5f); };
    const auto a = static_cast<std::uint32_t>(alpha + 0.5f);
    return scale(color.r) | scale(color.g) << 8 | scale(color.b) << 16 | a << 24;
}

Renderer::Renderer() : serial_(++renderers), context_(GlContext::current()) {
    living = this;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    vertices_.reserve(4096);
    indices_.reserve(6144);
    batches_.reserve(64);
    const Image pixel{1, 1, {255, 255, 255, 255}};
    white_ = Texture::fromImage(pixel, "white");
    // A stand-by entry for the window, so that targets_.back() is valid before the first
    // beginFrame.
    targets_.push_back({0, Rect(0, 0, 1, 1), Size(1, 1), {}, 0});
}

Renderer::~Renderer() {
    if (context_ == GlContext::current()) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    Programs::reset();
    // A renderer made later may already have taken this place, and its entry must stay.
    if (living == this) living = nullptr;
}

Renderer* Renderer::current() {
    return living;
}

void Renderer::beginFrame(Size drawable, Rect viewport, Size logical, Color clear) {
    stats_ = {};
    // Drops any target left pushed and keeps the window's entry at the bottom. Clips left open are
    // forgotten below in the same way.
    targets_.resize(1);
    targets_[0] = {0, viewport, logical, {}, 0};
    scissors_.clear();
    stencilLevel_ = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // glClear obeys the colour and stencil masks, and a clip left open would have changed them, so
    // both are opened first.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glViewport(0, 0, static_cast<GLsizei>(drawable.width), static_cast<GLsizei>(drawable.height));
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyTarget();
    if (clear != kBlack) {
        // Only the letterboxed area takes the clear colour; the bars stay black.
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(viewport.minX()), static_cast<GLint>(viewport.minY()),
                  static_cast<GLsizei>(viewport.size.width), static_cast<GLsizei>(viewport.size.height));
        glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glEnable(GL_BLEND);
}

void Renderer::endFrame() {
    flush();
}

void Renderer::applyTarget() {
    const Target& target = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(target.viewport.minX()), static_cast<GLint>(target.viewport.minY()),
               static_cast<GLsizei>(target.viewport.size.width), static_cast<GLsizei>(target.viewport.size.height));
    // Written column by column. It maps x to 2x / width - 1 and y likewise: in an 800 by 600
    // space, (0, 0) goes to (-1, -1), (400, 300) to the centre and (800, 600) to (1, 1).
    projection_ = {2 / target.logical.width, 0, 0, 0, 0, 2 / target.logical.height, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    // No program holds the new number yet, so flush uploads the projection again to each program
    // it uses.
    ++projectionStamp_;
    applyScissor();
}

float Renderer::pixelScale() const {
    const Target& target = targets_.back();
    // 1600 viewport pixels across 800 points give 2.
    return target.viewport.size.width / target.logical.width;
}

void Renderer::drawQuad(const DrawState& state, const std::array<Vertex, 4>& corners) {
    // Two triangles that share the edge from bottom right to top left.
    static constexpr std::uint16_t kQuad[] = {0, 1, 2, 2, 1, 3};
    drawTriangles(state, corners, kQuad);
}

void Renderer::drawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices) {
    if (vertices.size() > kMaxVertices) {
        Log::error("{} vertices in one drawing: more than 16-bit indices reach; split it", vertices.size());
        return;
    }
    if (vertices.empty() || indices.empty()) return;
    DrawState wanted = state;
    if (!wanted.texture) wanted.texture = white_;
    if (!wanted.program) wanted.program = Programs::textured();
    // This must come before batchFor, because a flush spends the batches and would leave the
    // chosen one out of use. It also keeps base + index within 16 bits.
    if (vertices_.size() + vertices.size() > kMaxVertices) flush();
    Batch& batch = batchFor(wanted, boundsOf(vertices));
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Callers count from their own first vertex: with 100 vertices already stored, index 3 becomes
    // 103.
    for (std::uint16_t index : indices) batch.indices.push_back(static_cast<std::uint16_t>(base + index));
}

Renderer::Batch& Renderer::batchFor(const DrawState& state, const Rect& bounds) {
    // Back through the pending batches, as far as the last one that the drawing overlaps: it must be drawn after that
    // one, and may go anywhere after it. It joins the earliest batch of its state in that stretch, so that the backs
    // of a row of framed pictures go in one batch and their fronts in another, whatever lies between.
    const std::size_t stop = batchesUsed_ > kBatchLookBack ? batchesUsed_ - kBatchLookBack : 0;
    // With no overlap found, a new batch goes to the start of the stretch. Batches further back
    // are not tested, so the drawing must stay after them: with 100 pending, the stretch starts at
    // 36.
    std::size_t place = stop;
    std::optional<std::size_t> same;
    for (std::size_t i = batchesUsed_; i-- > stop;) {
        const Batch& batch = batches_[i];
        // State is compared before overlap, since a drawing may join the very batch it overlaps:
        // its indices are appended and still drawn later. Going on backwards lets an earlier match
        // replace a later one.
        if (batch.state == state) same = i;
        if (batch.overlaps(bounds)) {
            place = i + 1;
            break;
        }
    }
    if (same) {
        Batch& batch = batches_[*same];
        batch.cover(bounds);
        return batch;
    }
    // A new batch goes straight after the last one that the drawing overlaps, not at the end, so that what is drawn
    // over it next still finds the batches of its state after it.
    if (batchesUsed_ == batches_.size()) batches_.emplace_back();
    // Takes the first spent batch and moves it to `place`, shifting the batches from there on by
    // one. With 5 in use and place 2, batch 5 becomes 2, and 2 to 4 become 3 to 5. The order of
    // the others stays.
    std::rotate(batches_.begin() + static_cast<std::ptrdiff_t>(place),
                batches_.begin() + static_cast<std::ptrdiff_t>(batchesUsed_),
                batches_.begin() + static_cast<std::ptrdiff_t>(batchesUsed_ + 1));
    ++batchesUsed_;
    Batch& batch = batches_[place];
    batch.state = state;
    batch.bounds = bounds;
    batch.boxes.assign(1, bounds);
    batch.indices.clear();
    return batch;
}

// The first 16 boxes are kept singly. The seventeenth clears the list, and from then on `bounds`
// stands for the whole batch. An empty list must stay empty, because boxes added later would not
// cover the earlier drawings.
void Renderer::Batch::cover(const Rect& box) {
    bounds = unite(bounds, box);
    if (boxes.empty()) return;
    if (boxes.size() < kBatchBoxes) {
        boxes.push_back(box);
    } else {
        boxes.clear();
    }
}

bool Renderer::Batch::overlaps(const Rect& box) const {
    // The box around everything rules out most distant drawings with one test; the single boxes
    // are tried only when it is hit.
    if (!boxesOverlap(bounds, box)) return false;
    if (boxes.empty()) return true;
    return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& mine) { return boxesOverlap(mine, box); });
}

// Joins the index lists in batch order, while the vertices stay in the order they arrived; only
// the indices decide what is drawn first.
void Renderer::flush() {
    if (batchesUsed_ == 0) return;
    indices_.clear();
    for (std::size_t i = 0; i < batchesUsed_; ++i)
        indices_.insert(indices_.end(), batches_[i].indices.begin(), batches_[i].indices.end());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glActiveTexture(GL_TEXTURE0);

    std::size_t first = 0;
    // Starts at null, so the first batch sets program, texture and blending whatever other GL code
    // has left bound.
    const DrawState* last = nullptr;
    for (std::size_t i = 0; i < batchesUsed_; ++i) {
        const Batch& batch = batches_[i];
        const DrawState& state = batch.state;
        if (!last || state.program != last->program) glUseProgram(state.program->id());
        // Uniform values stay with their program, so a program that already has this projection
        // needs no upload. The upload goes to the program in use, hence after glUseProgram.
        if (state.program->projectionStamp != projectionStamp_) {
            glUniformMatrix4fv(state.program->projectionLocation(), 1, GL_FALSE, projection_.data());
            glUniform1i(state.program->textureLocation(), 0);
            state.program->projectionStamp = projectionStamp_;
        }
        if (!last || state.texture != last->texture) glBindTexture(GL_TEXTURE_2D, state.texture->id());
        if (!last || !(state.blend == last->blend)) glBlendFunc(state.blend.source, state.blend.destination);
        last = &state;
        // With an index buffer bound, the last argument is a byte offset: after one quad of 6
        // indices it is 12.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint16_t)));
        first += batch.indices.size();
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(batch.indices.size() / 3);
    }
    vertices_.clear();
    // Only the count is reset; batchFor clears each batch when it takes it up again.
    batchesUsed_ = 0;
}

// Converts points to framebuffer pixels. With the viewport at (0, 100) and scale 2, a rectangle at
// (10, 20) sized 50 by 30 becomes (20, 140) sized 100 by 60. Cutting it with the top entry is
// enough, since that one is already cut by those below.
void Renderer::pushScissor(const Rect& rect) {
    flush();
    const Target& target = targets_.back();
    const float scale = pixelScale();
    Rect pixels(target.viewport.origin + rect.origin * scale, rect.size * scale);
    if (!scissors_.empty()) pixels = pixels.intersection(scissors_.back());
    scissors_.push_back(pixels);
    applyScissor();
}

void Renderer::popScissor() {
    // A pop without a push changes nothing.
    if (scissors_.empty()) return;
    flush();
    scissors_.pop_back();
    applyScissor();
}

void Renderer::applyScissor() {
    if (scissors_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& pixels = scissors_.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::lround(pixels.minX())), static_cast<GLint>(std::lround(pixels.minY())),
              static_cast<GLsizei>(std::lround(pixels.size.width)),
              static_cast<GLsizei>(std::lround(pixels.size.height)));
}

// Raises the stencil by one where the mask is drawn, but only on pixels that hold the enclosing
// level. A second mask inside a first thus lifts 1 to 2 and leaves 0 alone. A pixel covered twice
// rises once, as it no longer equals the reference after the first time. Colour is switched off
// meanwhile.
void Renderer::beginMask() {
    flush();
    if (stencilLevel_ == 255) Log::error("stencil clipping nested deeper than 255 levels");
    ++stencilLevel_;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilLevel_ - 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void Renderer::beginContent(bool inverted) {
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // At depth 1 the masked pixels hold 1 and the rest 0, so normal content passes at 1 and
    // inverted content at 0. Deeper down, inverted content still stays inside the enclosing clip.
    glStencilFunc(GL_EQUAL, inverted ? stencilLevel_ - 1 : stencilLevel_, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Drawing the same mask again lowers its pixels from this level to the one before, once each even
// where the mask overlaps itself. A different mask would leave raised pixels behind.
void Renderer::beginUnmask() {
    flush();
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, stencilLevel_, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
}

void Renderer::endClip() {
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    stencilLevel_ = std::max(stencilLevel_ - 1, 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (stencilLevel_ == 0) {
        glDisable(GL_STENCIL_TEST);
    } else {
        // Goes back to drawing content of the enclosing clip, whose pixels hold the lowered level.
        glStencilFunc(GL_EQUAL, stencilLevel_, 0xff);
    }
}

void Renderer::pushTarget(unsigned framebuffer, Size pixels, Size logical) {
    flush();
    // Parked in the old target's entry, so this has to happen before the new one is pushed. The
    // new target starts with no clips of its own.
    targets_.back().scissors = std::exchange(scissors_, {});
    targets_.back().stencilLevel = std::exchange(stencilLevel_, 0);
    glDisable(GL_STENCIL_TEST);
    targets_.push_back({framebuffer, Rect(Vec2(), pixels), logical, {}, 0});
    applyTarget();
}

void Renderer::popTarget() {
    // The window's entry at the bottom is never popped.
    if (targets_.size() < 2) return;
    flush();
    targets_.pop_back();
    scissors_ = std::move(targets_.back().scissors);
    stencilLevel_ = targets_.back().stencilLevel;
    if (stencilLevel_ > 0) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencilLevel_, 0xff);
    }
    // Comes after the clips are restored, because it also applies the scissor from scissors_.
    applyTarget();
}

std::vector<std::uint8_t> Renderer::readPixels(int x, int y, int width, int height) {
    // Pending drawings have to reach the framebuffer before it is read.
    flush();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // Swaps rows from both ends inwards: with height 5, row 0 changes with 4 and 1 with 3, and row
    // 2 stays.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(rows.begin() + row * stride, rows.begin() + (row + 1) * stride,
                         rows.begin() + (height - 1 - row) * stride);
    }
    return rows;
}

}  // namespace engine
