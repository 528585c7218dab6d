// Big-endian reading and writing of the game server's frames: a 2-byte length that counts itself, a 4-byte id, fields.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/net_data.h"

namespace server {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxFrame = NetData::kMaxAccepted;
constexpr std::size_t kFrameHeader = 6;  // length and id

class Writer {
public:
    Writer& u8(std::uint8_t value);
    Writer& i16(std::int16_t value);
    Writer& i32(std::int32_t value);
    Writer& i64(std::int64_t value);
    Writer& str(std::string_view value);
    Writer& raw(std::span<const std::uint8_t> bytes);
    // The low `count` bytes of `value`, highest first.
    Writer& bits(std::uint64_t value, std::size_t count);

    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

// Reading past the end sets a flag instead of throwing; the caller checks ok() and atEnd() once at the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t u8();
    std::int16_t i16();
    std::int32_t i32();
    std::int64_t i64();
    std::string str();
    // `count` bytes, highest first, as one number.
    std::uint64_t bits(std::size_t count);

    // Every byte not yet read; the reader is then at its end.
    std::span<const std::uint8_t> rest();

    bool ok() const { return ok_; }
    bool atEnd() const { return position_ == bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    bool take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::size_t start_ = 0;
    bool ok_ = true;
};

// A whole frame for the wire: length, id, body.
Bytes frame(std::int32_t id, std::span<const std::uint8_t> body);

struct Frame {
    std::int32_t id = 0;
    Bytes body;
};

// Cuts a byte stream into frames. A length below the header or above kMaxFrame poisons the stream: the peer's framing
// can no longer be trusted, so the connection is to be closed.
class FrameCutter {
public:
    void feed(std::span<const std::uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

    // The next complete frame, or nothing while one is incomplete or after a bad length.
    std::optional<Frame> next();
    bool broken() const { return broken_; }
    std::size_t badLength() const { return badLength_; }
    // The bytes the cutter keeps room for.
    std::size_t capacity() const { return buffer_.capacity(); }

private:
    Bytes buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
    std::size_t badLength_ = 0;
};

}  // namespace server
