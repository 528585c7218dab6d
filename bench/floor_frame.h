// The floor that a frame of the game is weighed against: the sprites of a busy screen, two backgrounds and 600 soft
// discs, handed to the renderer as one batch, so that what it costs is GL's own work and nothing of the scene graph.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"

constexpr int kSprites = 600;
constexpr float kSpriteSize = 64;

// Where sprite i sits in frame `frame`: spread over the screen, drifting.
inline engine::Vec2 placeOf(int i, int frame) {
    const float x = static_cast<float>((i * 97 + frame * 3) % 1280);
    const float y = static_cast<float>((i * 61 + frame * 2) % 720);
    return {x, y};
}

class FloorFrame {
public:
    // Needs the bench surface's GL context.
    FloorFrame() {
        // A soft disc, translucent at its rim, so that blending does real work.
        engine::Image image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float d = engine::Vec2(x - 31.5f, y - 31.5f).length() / 32;
                const auto a = static_cast<std::uint8_t>(255 * std::clamp(1.2f - d, 0.f, 1.f));
                std::uint8_t* p = &image.pixels[(y * 64 + x) * 4];
                p[0] = static_cast<std::uint8_t>(a * x / 64), p[1] = static_cast<std::uint8_t>(a * y / 64), p[2] = a;
                p[3] = a;
            }
        }
        texture_ = engine::Texture::fromImage(image, "bench");
        quad(engine::Rect(engine::Vec2(), engine::kLogicalSize));
        quad(engine::Rect(engine::Vec2(), engine::kLogicalSize));
        for (int i = 0; i < kSprites; ++i) quad(engine::Rect(placeOf(i, 0), engine::Size(kSpriteSize, kSpriteSize)));
    }

    const engine::Ref<engine::Texture>& texture() const { return texture_; }

    // One whole frame, finished: the renderer takes it as one batch and issues one glDrawElements.
    void draw(engine::Surface& surface, engine::Renderer& renderer) const {
        renderer.beginFrame(surface.drawableSize(), surface.viewport(), engine::kLogicalSize);
        renderer.drawTriangles({texture_, nullptr, engine::kBlendNormal}, vertices_, indices_);
        renderer.endFrame();
        glFinish();
    }

private:
    void quad(engine::Rect r) {
        const auto base = static_cast<std::uint16_t>(vertices_.size());
        vertices_.push_back({r.origin, 0, 1});
        vertices_.push_back({engine::Vec2(r.maxX(), r.minY()), 1, 1});
        vertices_.push_back({engine::Vec2(r.minX(), r.maxY()), 0, 0});
        vertices_.push_back({engine::Vec2(r.maxX(), r.maxY()), 1, 0});
        for (std::uint16_t i : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<std::uint16_t>(base + i));
    }

    engine::Ref<engine::Texture> texture_;
    std::vector<engine::Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

// The one floor of the process, made on the bench surface and kept to the end with it. Null when there is no GL ES 2.0.
inline const FloorFrame* floorFrame() {
    static const std::unique_ptr<const FloorFrame> floor =
        benchSurface() ? std::make_unique<const FloorFrame>() : nullptr;
    return floor.get();
}
