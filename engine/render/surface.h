// The window or off-screen surface with its GL ES 2.0 context, and the letterbox that fits the logical space into it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace engine {

// The game draws in this many points whatever the window's shape; the rest of the window is black bars.
inline constexpr Size kLogicalSize(1280, 720);

class Surface {
public:
    struct Options {
        std::string title = "Brenmoor";
        int width = 1280;  // window points
        int height = 720;
        bool resizable = true;
        bool hidden = false;
        bool vsync = false;
    };

    // Null, with a log line saying why, when there is no display or no GL ES 2.0 with a stencil buffer. Under the
    // environment SDL_VIDEODRIVER=offscreen it needs no display at all.
    static std::unique_ptr<Surface> open(const Options& options);
    static std::unique_ptr<Surface> open() { return open(Options{}); }
    ~Surface();

    SDL_Window* window() const { return window_; }
    // Drawable pixels, which a HiDPI window has more of than points.
    Size drawableSize() const;
    // Where the logical space lies in the drawable, in pixels from the bottom left. Its width over 1280 is the pixels
    // per point; handing that to FontCache::setDensity keeps text sharp on dense screens.
    Rect viewport() const;
    // A point of the window (points from the top left, as SDL reports the mouse) in logical points from the bottom
    // left. Points on the bars fall outside 0..1280 x 0..720.
    Vec2 toLogical(Vec2 windowPoint) const;
    // The other way: a logical point as a point of the window.
    Vec2 toWindow(Vec2 logicalPoint) const;

    void present();
    // What was drawn since the last present, as the logical space shows it (the bars left out), rows from the top.
    Image readFrame() const;

private:
    // Drawable pixels to a point of the window: above one on a high-density screen.
    float density() const;
    Surface() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
