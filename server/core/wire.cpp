/*
 * Turns numbers, text and byte runs into big-endian wire bytes and back, and cuts a received
 * stream into frames. Writer appends to a buffer it owns; Reader walks a borrowed span, so the
 * bytes must outlive it. Reader's fixed-size reads go through take(), which moves the position and
 * leaves start_ at the field's first byte. frame() builds what FrameCutter::next() later splits,
 * and both count the header in the length.
 */
#include "server/core/wire.h"

#include <cstring>

namespace server {

Writer& Writer::u8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

// Goes through the unsigned type so the shifts work on the plain bit pattern: -2 becomes 0xFFFE
// and is written as FF FE.
Writer& Writer::i16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes_.push_back(static_cast<std::uint8_t>(bits >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(bits));
    return *this;
}

Writer& Writer::i32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
    return *this;
}

Writer& Writer::i64(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 56; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
    return *this;
}

Writer& Writer::str(std::string_view value) {
    // Text longer than 65535 bytes is cut there, so the prefix always matches the bytes that
    // follow. The count is in bytes, not characters.
    const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(value.size(), 0xFFFF));
    i16(static_cast<std::int16_t>(length));
    bytes_.insert(bytes_.end(), value.begin(), value.begin() + length);
    return *this;
}

Writer& Writer::raw(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

Writer& Writer::bits(std::uint64_t value, std::size_t count) {
    for (std::size_t i = count; i-- > 0;) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return *this;
}

std::uint64_t Reader::bits(std::size_t count) {
    if (!take(count)) return 0;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes_[start_ + i];
    return value;
}

// A failed take leaves the position alone but clears ok_ for good, so later reads yield zero or
// empty even if enough bytes remain for them.
bool Reader::take(std::size_t count) {
    if (!ok_ || remaining() < count) {
        ok_ = false;
        return false;
    }
    start_ = position_;
    position_ += count;
    return true;
}

std::span<const std::uint8_t> Reader::rest() {
    const auto rest = bytes_.subspan(position_);
    position_ = bytes_.size();
    return rest;
}

std::uint8_t Reader::u8() {
    return take(1) ? bytes_[start_] : 0;
}

std::int16_t Reader::i16() {
    if (!take(2)) return 0;
    return static_cast<std::int16_t>((bytes_[start_] << 8) | bytes_[start_ + 1]);
}

std::int32_t Reader::i32() {
    if (!take(4)) return 0;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits = (bits << 8) | bytes_[start_ + i];
    return static_cast<std::int32_t>(bits);
}

std::int64_t Reader::i64() {
    if (!take(8)) return 0;
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[start_ + i];
    return static_cast<std::int64_t>(bits);
}

std::string Reader::str() {
    // Read back as unsigned, so a length of 40000 does not turn negative. If the prefix itself is
    // cut short, i16() gives 0 and take(0) still fails, because ok_ is already false.
    const auto length = static_cast<std::uint16_t>(i16());
    if (!take(length)) return {};
    return std::string(reinterpret_cast<const char*>(bytes_.data() + start_), length);
}

Bytes frame(std::int32_t id, std::span<const std::uint8_t> body) {
    Writer writer;
    writer.i16(static_cast<std::int16_t>(static_cast<std::uint16_t>(kFrameHeader + body.size())));
    writer.i32(id);
    writer.raw(body);
    return writer.take();
}

std::optional<Frame> FrameCutter::next() {
    if (broken_) return std::nullopt;
    const std::size_t available = buffer_.size() - start_;
    if (available < 2) return std::nullopt;
    const std::size_t length = (std::size_t{buffer_[start_]} << 8) | buffer_[start_ + 1];
    // A length of 6 is a valid frame with an empty body; 5 could not even cover the header.
    if (length < kFrameHeader || length > kMaxFrame) {
        broken_ = true;
        badLength_ = length;
        buffer_.clear();
        start_ = 0;
        return std::nullopt;
    }
    // Nothing is consumed while the frame is incomplete, so the next call reads the same length
    // again.
    if (available < length) return std::nullopt;
    Reader header(std::span<const std::uint8_t>(buffer_).subspan(start_ + 2, 4));
    // The body is copied out before the buffer is compacted. With length 8, it is the two bytes at
    // offsets 6 and 7.
    Frame result{header.i32(), Bytes(buffer_.begin() + static_cast<std::ptrdiff_t>(start_ + kFrameHeader),
                                     buffer_.begin() + static_cast<std::ptrdiff_t>(start_ + length))};
    start_ += length;
    // Compact only now and then, so that many small frames in one read cost no quadratic copying.
    if (start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    } else if (start_ > 4096) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
        start_ = 0;
    }
    return result;
}

}  // namespace server
