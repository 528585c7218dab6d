/*
 * Makes, changes and frees GL textures, and keeps a set of the Texture objects in being so that
 * their memory can be summed. fromImage() and blank() both go through createTexture(), which
 * answers 0 on failure, and set size and name only once there is an id. A texture remembers the
 * context its id came from, since the id means nothing in another one.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

// Every texture in being; rendering thread only, as textures are.
std::set<const Texture*>& inBeing() {
    static std::set<const Texture*> textures;
    return textures;
}

unsigned createTexture(int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    if (!id) return 0;
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter wants mipmaps, and GL ES 2.0 samples sizes that are not powers
    // of two only with clamped edges; without these four settings such a texture would draw black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Errors left by earlier calls are drained first, so that the check below speaks of this
    // upload alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &id);
        return 0;
    }
    return id;
}

}  // namespace

Ref<Texture> Texture::fromImage(const Image& image, std::string name) {
    if (image.isEmpty()) return nullptr;
    Ref<Texture> texture(new Texture);
    texture->context_ = GlContext::current();
    texture->id_ = createTexture(image.width, image.height, image.pixels.data());
    // The half-made object is dropped here; with id 0 its destructor deletes nothing on the card.
    if (!texture->id_) {
        Log::error("picture \"{}\" of {}x{} does not fit on the graphics card", name, image.width, image.height);
        return nullptr;
    }
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->name_ = std::move(name);
    return texture;
}

Ref<Texture> Texture::blank(int width, int height, std::string name) {
    Ref<Texture> texture(new Texture);
    texture->context_ = GlContext::current();
    texture->id_ = createTexture(width, height, nullptr);
    if (!texture->id_) {
        Log::error("cannot make a {}x{} texture \"{}\"", width, height, name);
        return nullptr;
    }
    texture->width_ = width;
    texture->height_ = height;
    texture->name_ = std::move(name);
    return texture;
}

Texture::Texture() {
    inBeing().insert(this);
}

Texture::~Texture() {
    inBeing().erase(this);
    // After a change of context the same number may name a texture of the new one, so an id is
    // deleted only in the context that made it.
    if (id_ && context_ == GlContext::current()) glDeleteTextures(1, &id_);
}

std::map<std::string, std::size_t> Texture::bytesInBeing() {
    std::map<std::string, std::size_t> bytes;
    // Textures of one name add up: two of 64x64 give 2 x 16384 = 32768 bytes.
    for (const Texture* texture : inBeing()) bytes[texture->name_] += texture->bytes();
    return bytes;
}

void Texture::setSmooth(bool smooth) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

void Texture::update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

bool Texture::resize(int width, int height) {
    if (width == width_ && height == height_) return true;
    // The new texture is made before the old one is touched, so a refusal leaves this object as it
    // was.
    const unsigned resized = createTexture(width, height, nullptr);
    if (!resized) {
        Log::error("cannot make the {}x{} texture \"{}\" {}x{}", width_, height_, name_, width, height);
        return false;
    }
    // The shared rows and columns, through a framebuffer that reads the old pixels.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glBindTexture(GL_TEXTURE_2D, resized);
        // Row 0 of the texture is row 0 of the framebuffer, so copying from (0, 0) keeps the top
        // left corner: going from 256x256 to 512x128 carries over 256x128.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(width, width_), std::min(height, height_));
    } else {
        Log::error("cannot read the texture \"{}\" to resize it", name_);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    // A render target may have been bound before the call; later drawing must still go there.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    if (context_ == GlContext::current()) glDeleteTextures(1, &id_);
    id_ = resized;
    context_ = GlContext::current();
    width_ = width;
    height_ = height;
    return true;
}

}  // namespace engine
