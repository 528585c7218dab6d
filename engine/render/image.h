// Decoded pictures in memory: 8-bit RGBA rows from the top, with premultiplied alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, premultiplied

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Straight (not premultiplied) components of the pixel, for tests and screenshots.
    std::uint32_t straightPixel(int x, int y) const;
};

// Any format that SDL_image reads. Nothing, with one log line naming `name`, when the bytes are no picture. Any thread.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view name);

// Finds the picture through the search paths and decodes it; nothing (and one log line) when missing or damaged.
std::optional<Image> loadImage(std::string_view name);

// Writes straight alpha. False, with a log line, when the file cannot be written.
bool savePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
