// Writes every frame that crosses the game's TCP link to a file, one a line: "> HEX" sent, "< HEX" received.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace hosts {

class WireTap {
public:
    // Installs itself between the game's streams and its connection, until it is destroyed. Nothing, with the reason,
    // when the file cannot be written.
    static std::unique_ptr<WireTap> open(const std::filesystem::path& file, std::string& reason);
    WireTap(const WireTap&) = delete;
    ~WireTap();

private:
    WireTap() = default;
    void write(char direction, const unsigned char* bytes, std::size_t length, bool prefixLength);

    std::FILE* file_ = nullptr;
    bool installed_ = false;
};

}  // namespace hosts
