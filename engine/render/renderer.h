// The batched drawer. Nodes hand it triangles in points, already placed in the world; it draws them in as few calls
// as their textures, programs and blending allow, and keeps the clipping and render-target stacks. A drawing may join
// an earlier batch of its state when nothing drawn since overlaps it, so that text and the pictures around it, which
// take turns, still go in a few calls; what overlaps is drawn in the order given.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace engine {

class Program;
class Texture;

struct Vertex {
    Vec2 position;  // points, in the space of the current target
    float u = 0;
    float v = 0;
    std::uint32_t color = 0xffffffff;  // premultiplied R, G, B, A bytes in memory order
};

// Packs a colour and an opacity (0 to 255) into a premultiplied vertex colour.
std::uint32_t vertexColor(Color color, float opacity = 255);

// Source and destination factors as GL numbers. Pictures are premultiplied, so the normal blend is (1, 1 - srcAlpha).
struct BlendFunc {
    unsigned source = 1;
    unsigned destination = 0x0303;

    constexpr bool operator==(const BlendFunc&) const = default;
};
inline constexpr BlendFunc kBlendNormal{1, 0x0303};
inline constexpr BlendFunc kBlendAdditive{1, 1};
inline constexpr BlendFunc kBlendMultiply{0x0306, 0x0303};  // destination colour, 1 - source alpha

// What a batch has in common. A null texture draws in plain vertex colour; a null program is the textured one.
struct DrawState {
    Texture* texture = nullptr;
    Program* program = nullptr;
    BlendFunc blend = kBlendNormal;

    bool operator==(const DrawState&) const = default;
};

class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
    };

    // Needs a current GL context; one renderer lives at a time.
    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer();

    // The living renderer, or null.
    static Renderer* current();
    // Different for every renderer made in this process, so that caches of GL objects can tell a new context.
    std::uint64_t serial() const { return serial_; }

    // Clears the whole drawable and letterboxes the logical space into `viewport` (pixels from the bottom left).
    void beginFrame(Size drawable, Rect viewport, Size logical, Color clear = kBlack);
    // Draws what is pending. Stats count from one beginFrame to the next.
    void endFrame();
    const Stats& stats() const { return stats_; }

    // Corners in the order bottom left, bottom right, top left, top right.
    void drawQuad(const DrawState& state, const std::array<Vertex, 4>& corners);
    // Indices count from the first of `vertices`.
    void drawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices);
    // Draws what is pending. A node that calls GL itself flushes first; the next batch sets program, texture,
    // blending and buffers again, but the framebuffer, viewport, scissor and stencil must be left as they were.
    void flush();

    // Clipping to rectangles in the current target's points. Nested rectangles cut each other.
    void pushScissor(const Rect& rect);
    void popScissor();
    bool isScissored() const { return !scissors_.empty(); }

    // Stencil clipping, nested up to 255 levels: beginMask, draw the mask, beginContent, draw the content, beginUnmask,
    // draw the same mask again, endClip. `inverted` draws the content outside the mask instead.
    void beginMask();
    void beginContent(bool inverted = false);
    void beginUnmask();
    void endClip();
    int clipDepth() const { return stencilLevel_; }

    // Draws into a framebuffer of `pixels` pixels that shows `logical` points, until popTarget.
    void pushTarget(unsigned framebuffer, Size pixels, Size logical);
    void popTarget();

    // Pixels of the current target, rows from the top, premultiplied RGBA. The rectangle is in pixels.
    std::vector<std::uint8_t> readPixels(int x, int y, int width, int height);

    // The white texture that untextured shapes sample.
    Texture* whiteTexture() const { return white_; }
    // Points to pixels of the current target.
    float pixelScale() const;
    Size logicalSize() const { return targets_.back().logical; }

private:
    struct Target {
        unsigned framebuffer;
        Rect viewport;  // pixels
        Size logical;
        std::vector<Rect> scissors;  // of the target below, kept while this one is drawn
        int stencilLevel;
    };

    // Pending drawings of one state: their indices into the frame's vertices, and what they cover: the box of each
    // drawing while there are few, so that pictures apart on the screen do not block each other through the box
    // around them all, and that box alone once there are more.
    struct Batch {
        static constexpr std::size_t kBatchBoxes = 16;

        DrawState state;
        Rect bounds;
        std::vector<Rect> boxes;  // empty once the batch holds more drawings than it keeps boxes for
        std::vector<std::uint16_t> indices;

        void cover(const Rect& box);
        bool overlaps(const Rect& box) const;
    };

    void applyTarget();
    void applyScissor();
    Batch& batchFor(const DrawState& state, const Rect& bounds);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::size_t batchesUsed_ = 0;         // batches_ keeps its spent batches, so that their index storage is reused
    std::vector<std::uint16_t> indices_;  // of every batch, in drawing order, as uploaded
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned projectionStamp_ = 1;
    std::array<float, 16> projection_{};
    std::vector<Target> targets_;
    std::vector<Rect> scissors_;  // pixels of the current target
    int stencilLevel_ = 0;
    Stats stats_;
    Ref<Texture> white_;
    std::uint64_t serial_;
    std::uint64_t context_;
};

}  // namespace engine
