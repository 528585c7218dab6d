/*
 * Turns PNG and JPEG bytes into premultiplied RGBA pictures and writes such pictures back as PNG.
 * loadImage fetches the bytes and hands them to decodeImage, which checks the signature, decodes,
 * converts to one byte layout and then multiplies colour by alpha. savePng and straightPixel go
 * the other way and divide the alpha out again. The decoders share one initialisation.
 */
#include "engine/render/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <mutex>

#include "engine/assets/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

void initialiseDecoders() {
    // Decoding may run on several threads at once: one initialises while the others wait for it to
    // finish.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

// Packs the result as 0xRRGGBBAA. Division truncates, so a stored 64 at alpha 128 gives 64 * 255 /
// 128 = 127. Zero alpha gives zero colour, and colour must not exceed alpha, or a component would
// spill into its neighbour. The caller keeps x and y inside the picture.
std::uint32_t Image::straightPixel(int x, int y) const {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    auto unmultiply = [&](std::uint8_t c) { return p[3] ? static_cast<std::uint32_t>(c * 255 / p[3]) : 0u; };
    return unmultiply(p[0]) << 24 | unmultiply(p[1]) << 16 | unmultiply(p[2]) << 8 | p[3];
}

std::optional<Image> decodeImage(std::string_view bytes, std::string_view name) {
    initialiseDecoders();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Pictures are PNG or JPEG; the library's other readers (vector drawings, bare pixel formats without a mark of
    // their own) are never asked to make sense of bytes that come from outside.
    const char* type = !stream ? nullptr : IMG_isPNG(stream) ? "PNG" : IMG_isJPG(stream) ? "JPG" : nullptr;
    if (!type) {
        // No loader has taken over the stream on this path, so it is closed here.
        if (stream) SDL_RWclose(stream);
        Log::error("damaged picture \"{}\": neither PNG nor JPEG", name);
        return std::nullopt;
    }
    // The 1 hands the stream over: it is closed whether or not decoding succeeds.
    SDL_Surface* decoded = IMG_LoadTyped_RW(stream, 1, type);
    if (!decoded) {
        Log::error("damaged picture \"{}\": {}", name, IMG_GetError());
        return std::nullopt;
    }
    // ABGR8888 lays the bytes out as R, G, B, A on a little-endian machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::error("damaged picture \"{}\": {}", name, SDL_GetError());
        return std::nullopt;
    }
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows step by pitch, because a surface may pad them; the target rows are packed tight.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        std::uint8_t* target = &image.pixels[static_cast<std::size_t>(row) * rgba->w * 4];
        for (int x = 0; x < rgba->w * 4; x += 4) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            const unsigned alpha = source[x + 3];
            target[x] = static_cast<std::uint8_t>((source[x] * alpha + 127) / 255);
            target[x + 1] = static_cast<std::uint8_t>((source[x + 1] * alpha + 127) / 255);
            target[x + 2] = static_cast<std::uint8_t>((source[x + 2] * alpha + 127) / 255);
            target[x + 3] = static_cast<std::uint8_t>(alpha);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> loadImage(std::string_view name) {
    auto bytes = Files::read(name);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes, name);
}

bool savePng(const Image& image, const std::filesystem::path& path) {
    initialiseDecoders();
    std::vector<std::uint8_t> straight(image.pixels.size());
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            // The clamp keeps a colour greater than its alpha from wrapping round in the byte.
            straight[i + c] = alpha ? static_cast<std::uint8_t>(std::min(255u, image.pixels[i + c] * 255 / alpha)) : 0;
        }
        straight[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    // The surface borrows the memory of `straight`, which must stay alive until the surface is
    // freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::error("cannot write picture \"{}\": {}", path.string(), SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
