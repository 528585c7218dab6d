/*
 * Makes a framebuffer from a colour texture and a stencil buffer, so that drawings can land in a
 * picture. begin pushes it on the renderer's target stack and clears it, end pops it, and read
 * pushes it briefly to fetch its pixels. Each begin therefore needs its end, in nested order.
 */
#include "engine/render/render_texture.h"

#include "engine/base/log.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(Size size, float pixelsPerPoint) {
    // Rounds up so that no part of a point is cut off: 10.2 points at scale 2 take 21 pixels. An
    // empty size still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(size.width * pixelsPerPoint)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.height * pixelsPerPoint)));
    Ref<RenderTexture> target(new RenderTexture);
    target->size_ = size;
    target->scale_ = pixelsPerPoint;
    target->texture_ = Texture::blank(width, height, "render texture");
    if (!target->texture_) return nullptr;
    // GL fills a drawn texture from the bottom row, whereas decoded pictures start at the top.
    target->texture_->setUpsideDown(true);

    GLint previous = 0;
    // The renderer may be drawing into another target just now, so its framebuffer is bound again
    // before returning.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    target->context_ = GlContext::current();
    glGenFramebuffers(1, &target->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture_->id(), 0);
    glGenRenderbuffers(1, &target->stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, target->stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target->stencil_);
    // The check concerns the bound framebuffer, so it comes before the old one is restored.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("cannot draw into a {}x{} texture (status {:#x})", width, height, status);
        return nullptr;
    }
    return target;
}

RenderTexture::~RenderTexture() {
    if (context_ != GlContext::current()) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

void RenderTexture::begin(Renderer& renderer, Color clear) {
    // The push comes before the clear: it draws what is pending for the old target and turns off
    // the scissor, which would otherwise limit glClear.
    renderer.pushTarget(framebuffer_, Size(texture_->pixelWidth(), texture_->pixelHeight()), size_);
    glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
    glClearStencil(0);
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::end(Renderer& renderer) {
    renderer.popTarget();
}

Image RenderTexture::read(Renderer& renderer) {
    // Pushing draws pending work where it belongs before this framebuffer is bound for reading.
    renderer.pushTarget(framebuffer_, Size(texture_->pixelWidth(), texture_->pixelHeight()), size_);
    Image image{texture_->pixelWidth(), texture_->pixelHeight(), {}};
    image.pixels = renderer.readPixels(0, 0, image.width, image.height);
    renderer.popTarget();
    return image;
}

}  // namespace engine
