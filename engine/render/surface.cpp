/*
 * Opens an SDL window with a GL ES 2.0 context and converts between window points, drawable pixels
 * and logical points. open() gives out a surface only when video, window, context and stencil
 * buffer are all there. The conversions keep no state: they ask SDL for the sizes again at each
 * call, so a resize needs no notice. viewport() is their common base, and readFrame() cuts its
 * picture out by the same box.
 */
#include "engine/render/surface.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

std::unique_ptr<Surface> Surface::open(const Options& options) {
    // X11 offers GLX first, which has no GL ES; EGL has.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("no display: {}", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // From here on an early return destroys the surface, whose destructor releases what was made
    // so far and balances the init above.
    std::unique_ptr<Surface> surface(new Surface);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    surface->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
    if (!surface->window_) {
        Log::error("cannot open a window with GL ES 2.0: {}", SDL_GetError());
        return nullptr;
    }
    surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (!surface->context_) {
        Log::error("no GL ES 2.0 context: {}", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(surface->window_, surface->context_);
    GlContext::madeNew();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits < 8) {
        Log::error("the GL ES 2.0 context has no 8-bit stencil buffer (it has {} bits)", stencilBits);
        return nullptr;
    }
    return surface;
}

Surface::~Surface() {
    if (context_) {
        // The context goes before its window. Textures that outlive it then find another current
        // context and leave their ids alone.
        SDL_GL_DeleteContext(context_);
        GlContext::madeNew();
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::drawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

// The smaller scale wins, so that the whole logical space fits: 1920x1200 gives min(1.5, 1.67) =
// 1.5, a box of 1920x1080 and bars of 60 below and above. Rounding keeps the box on whole pixels,
// as the integer region in readFrame() needs.
Rect Surface::viewport() const {
    const Size drawable = drawableSize();
    const float scale = std::min(drawable.width / kLogicalSize.width, drawable.height / kLogicalSize.height);
    const Size shown(std::round(kLogicalSize.width * scale), std::round(kLogicalSize.height * scale));
    return {Vec2(std::floor((drawable.width - shown.width) / 2), std::floor((drawable.height - shown.height) / 2)),
            shown};
}

float Surface::density() const {
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    return pointsWide > 0 ? drawableSize().width / static_cast<float>(pointsWide) : 1;
}

// SDL counts y from the top, the logical space from the bottom, hence the flip. With 960x600
// points on 1920x1200 pixels, (480, 30) becomes pixel (960, 1140) and, less the bar of 60 and
// scaled by 720/1080, logical (640, 720): the middle of the top edge.
Vec2 Surface::toLogical(Vec2 windowPoint) const {
    const Size drawable = drawableSize();
    const float density = this->density();
    const Rect box = viewport();
    const Vec2 pixel(windowPoint.x * density, drawable.height - windowPoint.y * density);
    return {(pixel.x - box.minX()) * kLogicalSize.width / box.size.width,
            (pixel.y - box.minY()) * kLogicalSize.height / box.size.height};
}

Vec2 Surface::toWindow(Vec2 logicalPoint) const {
    const Size drawable = drawableSize();
    const float density = this->density();
    const Rect box = viewport();
    const Vec2 pixel(box.minX() + logicalPoint.x * box.size.width / kLogicalSize.width,
                     box.minY() + logicalPoint.y * box.size.height / kLogicalSize.height);
    return {pixel.x / density, (drawable.height - pixel.y) / density};
}

void Surface::present() {
    SDL_GL_SwapWindow(window_);
}

Image Surface::readFrame() const {
    const Rect box = viewport();
    Image image{static_cast<int>(box.size.width), static_cast<int>(box.size.height), {}};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Without a renderer the image keeps its size but has no pixels.
    if (Renderer* renderer = Renderer::current()) {
        image.pixels =
            renderer->readPixels(static_cast<int>(box.minX()), static_cast<int>(box.minY()), image.width, image.height);
        // The screen is opaque, whatever alpha the blending left behind.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    }
    return image;
}

}  // namespace engine
