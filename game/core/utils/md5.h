// MD5 digests of RFC 1321 and their 32-digit lower-case hexadecimal text, for the integrity fields of messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class UtilMd5 {
public:
    struct md5_context {
        std::uint32_t total[2];  // length in bits, low word first
        std::uint32_t state[4];
        std::uint8_t buffer[64];
    };

    UtilMd5() = default;
    explicit UtilMd5(const std::uint32_t* words);
    // 32 lower-case hexadecimal digits; an empty text gives the zero digest.
    explicit UtilMd5(const char* hex);

    void GenerateMD5(const unsigned char* bytes, int length);
    void GenerateMD5(std::string_view text) {
        GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    }
    std::string ToString() const;

    UtilMd5 operator+(const UtilMd5& other) const;
    bool operator==(const UtilMd5& other) const = default;

    static void md5_starts(md5_context& ctx);
    static void md5_update(md5_context& ctx, const unsigned char* input, std::uint32_t length);
    static void md5_finish(md5_context& ctx, unsigned char digest[16]);
    static void md5_process(md5_context& ctx, const unsigned char data[64]);

    // The digest of a text, as its hexadecimal text.
    static std::string hex(std::string_view text);

private:
    std::array<std::uint8_t, 16> bytes_{};
};
