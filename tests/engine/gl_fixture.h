// A fixture with an off-screen GL surface and a renderer, for tests that draw. Needs no display.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/surface.h"
#include "engine/render/texture_cache.h"

// Keeps the loaded GL drivers and what they loaded in memory until the process ends, so that the leak checker can
// name them (their own allocations at exit are suppressed in gl_fixture.cpp).
void pinGlDrivers();

// Opens a hidden off-screen GL ES 2.0 surface, and pins the drivers it loaded; null where none can be made.
inline std::unique_ptr<engine::Surface> openTestSurface() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto surface = engine::Surface::open({.title = "test", .resizable = false, .hidden = true});
    if (surface) pinGlDrivers();
    return surface;
}

class GlTest : public testing::Test {
protected:
    void SetUp() override {
        surface = openTestSurface();
        ASSERT_TRUE(surface) << "no off-screen GL ES 2.0 surface";
        renderer = std::make_unique<engine::Renderer>();
    }

    void TearDown() override {
        engine::SpriteFrameCache::instance().clear();
        engine::TextureCache::instance().clear();
        renderer.reset();
        surface.reset();
    }

    void beginFrame(engine::Color clear = engine::kBlack) {
        renderer->beginFrame(surface->drawableSize(), surface->viewport(), engine::kLogicalSize, clear);
    }

    engine::Image endFrame() {
        renderer->endFrame();
        return surface->readFrame();
    }

    // Straight RGBA of a logical point (y up) of a frame read back.
    static std::uint32_t pixelAt(const engine::Image& frame, int x, int y) {
        return frame.straightPixel(x, frame.height - 1 - y);
    }

    std::unique_ptr<engine::Surface> surface;
    std::unique_ptr<engine::Renderer> renderer;
};
