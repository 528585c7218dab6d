/*
 * Computes MD5 by feeding a message through a context that holds the bit count, four chaining
 * words and a buffer for an unfinished 64-byte block. The order is md5_starts, md5_update for each
 * part of the message, then md5_finish, which pads through md5_update itself; full blocks go to
 * md5_process. GenerateMD5 runs that sequence on a local context and keeps the 16 bytes in the
 * object. The little-endian helpers make the result independent of the machine's byte order.
 */
#include "game/core/utils/md5.h"

#include <cstring>

namespace {

std::uint32_t readLittle(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

void writeLittle(std::uint32_t value, unsigned char* bytes) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

// n must stay within 1-31, as a shift by 32 is undefined; the table below uses 4-23.
constexpr std::uint32_t rotate(std::uint32_t x, int n) {
    return (x << n) | (x >> (32 - n));
}

constexpr int kShifts[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                             14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                             4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

// floor(abs(sin(i + 1)) * 2^32)
constexpr std::uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

UtilMd5::UtilMd5(const std::uint32_t* words) {
    for (int i = 0; i < 4; ++i) writeLittle(words[i], &bytes_[4 * i]);
}

UtilMd5::UtilMd5(const char* hex) {
    // A null pointer counts as an empty text. Bytes without digits keep their initial zero, and a
    // lone last digit is a value of its own: "7f1" gives 0x7f, 0x01, then zeros.
    std::string_view text = hex ? hex : "";
    if (text.starts_with("0X")) text.remove_prefix(2);
    for (std::size_t i = 0; i < bytes_.size() && 2 * i < text.size(); ++i) {
        // A pair's value ends at its first character that is not a lower-case digit.
        int value = 0;
        for (std::size_t j = 2 * i; j < 2 * i + 2 && j < text.size(); ++j) {
            const int digit = hexDigit(text[j]);
            if (digit < 0) break;
            value = value * 16 + digit;
        }
        bytes_[i] = static_cast<std::uint8_t>(value);
    }
}

void UtilMd5::GenerateMD5(const unsigned char* bytes, int length) {
    md5_context ctx;
    md5_starts(ctx);
    // Without a length the pointer is not touched, and the result is the digest of the empty
    // message, which is not the zero digest.
    if (length > 0) md5_update(ctx, bytes, static_cast<std::uint32_t>(length));
    md5_finish(ctx, bytes_.data());
}

std::string UtilMd5::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes_) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

UtilMd5 UtilMd5::operator+(const UtilMd5& other) const {
    UtilMd5 sum;
    // The sum is an exclusive or, so the order does not matter and a digest added to itself gives
    // zeros.
    for (std::size_t i = 0; i < bytes_.size(); ++i) sum.bytes_[i] = bytes_[i] ^ other.bytes_[i];
    return sum;
}

std::string UtilMd5::hex(std::string_view text) {
    UtilMd5 digest;
    digest.GenerateMD5(text);
    return digest.ToString();
}

void UtilMd5::md5_starts(md5_context& ctx) {
    ctx.total[0] = ctx.total[1] = 0;
    ctx.state[0] = 0x67452301;
    ctx.state[1] = 0xefcdab89;
    ctx.state[2] = 0x98badcfe;
    ctx.state[3] = 0x10325476;
}

void UtilMd5::md5_process(md5_context& ctx, const unsigned char data[64]) {
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i) m[i] = readLittle(data + 4 * i);
    std::uint32_t a = ctx.state[0], b = ctx.state[1], c = ctx.state[2], d = ctx.state[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The sum wraps modulo 2^32, as MD5 requires, and must be taken before the words move
        // along, because it uses the old a and b.
        const std::uint32_t next = b + rotate(a + f + kSines[i] + m[g], kShifts[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    ctx.state[0] += a;
    ctx.state[1] += b;
    ctx.state[2] += c;
    ctx.state[3] += d;
}

void UtilMd5::md5_update(md5_context& ctx, const unsigned char* input, std::uint32_t length) {
    // The fill of the buffer follows from the bit count, so it is read before the count grows:
    // after 70 bytes the count is 560, and 560 / 8 mod 64 gives 6.
    std::uint32_t used = (ctx.total[0] >> 3) & 63;
    const std::uint32_t bits = length << 3;
    ctx.total[0] += bits;
    // A sum below its addend means the low word wrapped, so one is carried. The next line adds the
    // three bits that length << 3 pushed out.
    if (ctx.total[0] < bits) ++ctx.total[1];
    ctx.total[1] += length >> 29;
    std::uint32_t free = 64 - used;
    // A started block is topped up first. Input too short to fill it is under 64 bytes, so it
    // skips the loop and is appended at the end.
    if (used && length >= free) {
        std::memcpy(ctx.buffer + used, input, free);
        md5_process(ctx, ctx.buffer);
        input += free;
        length -= free;
        used = 0;
    }
    while (length >= 64) {
        md5_process(ctx, input);
        input += 64;
        length -= 64;
    }
    if (length) std::memcpy(ctx.buffer + used, input, length);
}

void UtilMd5::md5_finish(md5_context& ctx, unsigned char digest[16]) {
    unsigned char lengthBytes[8];
    // The length is saved now, because the padding below goes through md5_update and changes the
    // total.
    writeLittle(ctx.total[0], lengthBytes);
    writeLittle(ctx.total[1], lengthBytes + 4);
    const std::uint32_t used = (ctx.total[0] >> 3) & 63;
    // Padding ends 8 bytes short of a block. With 3 bytes used it is 53; with 56 used the length
    // no longer fits, so 64 bytes, the whole table, run into the next block.
    const std::uint32_t padding = used < 56 ? 56 - used : 120 - used;
    static constexpr unsigned char kPadding[64] = {0x80};
    md5_update(ctx, kPadding, padding);
    md5_update(ctx, lengthBytes, 8);
    for (int i = 0; i < 4; ++i) writeLittle(ctx.state[i], digest + 4 * i);
}
