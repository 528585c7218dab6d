/*
 * Builds outgoing frames and decodes received bodies in one byte vector. Writers append at the
 * end, while readers advance a cursor that never passes the end. Every multi-byte value goes
 * through put or get, which handle byte order, and every read first passes take. A failed read
 * sets a lasting flag, so a caller may read a whole message and check overrun once afterwards.
 */
#include "game/protocol/net_data.h"

#include <bit>
#include <cstring>

namespace {

// Reverses the bytes through an unsigned integer of equal size, which also lets a double be
// swapped without changing its bits. One-byte types would select the 64-bit case and fail to
// compile, so callers exclude them.
template <class T>
T swapped(T value) {
    using Bits = std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                    std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>;
    auto bits = std::bit_cast<Bits>(value);
    Bits out = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // Moves the lowest byte of bits to the low end of out. For 0x1234, out becomes 0x34 and
        // then 0x3412.
        out = static_cast<Bits>((out << 8) | (bits & 0xFF));
        bits = static_cast<Bits>(bits >> 8);
    }
    return std::bit_cast<T>(out);
}

}  // namespace

NetData* NetData::create(int size) {
    return engine::create<NetData>(size);
}

NetData* NetData::create(const std::uint8_t* bytes, std::size_t length) {
    return engine::create<NetData>(bytes, length);
}

NetData::NetData(int size) {
    bytes_.reserve(size > 0 ? static_cast<std::size_t>(size) : kDefaultCapacity);
    // Reserves the length bytes now, so the first value lands at offset 2 and getData can fill
    // them in later.
    bytes_.resize(kPrefix, 0);
}

NetData::NetData(const std::uint8_t* bytes, std::size_t length) {
    // Null or empty input leaves an empty buffer, whose first get overruns.
    if (bytes && length > 0) bytes_.assign(bytes, bytes + length);
}

template <class T>
void NetData::put(T value) {
    if constexpr (sizeof(T) > 1) {
        if (networkOrder_ && std::endian::native == std::endian::little) value = swapped(value);
    }
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
}

void NetData::fail() {
    overrun_ = true;
    // Moving to the end makes remaining() zero, so nothing after the failed value can be mistaken
    // for data.
    cursor_ = bytes_.size();
}

bool NetData::take(std::size_t count) {
    // The flag is tested first so that even a request for zero bytes fails after an overrun.
    if (overrun_ || remaining() < count) {
        fail();
        return false;
    }
    return true;
}

template <class T>
T NetData::get() {
    if (!take(sizeof(T))) return T{};
    T value;
    // Copying avoids an unaligned access, as the cursor may stand at any offset.
    std::memcpy(&value, bytes_.data() + cursor_, sizeof(T));
    cursor_ += sizeof(T);
    if constexpr (sizeof(T) > 1) {
        if (networkOrder_ && std::endian::native == std::endian::little) value = swapped(value);
    }
    return value;
}

void NetData::putChar(std::uint8_t value) {
    put(value);
}
void NetData::putShort(std::int16_t value) {
    put(value);
}
void NetData::putInt(std::int32_t value) {
    put(value);
}
void NetData::putLong(std::int32_t value) {
    put(value);
}
void NetData::putDouble(double value) {
    put(value);
}

void NetData::putLongLong(std::int64_t value) {
    // The halves are split by hand, so the high one comes first even when network order is off.
    put(static_cast<std::int32_t>(static_cast<std::uint64_t>(value) >> 32));
    put(static_cast<std::int32_t>(static_cast<std::uint64_t>(value) & 0xFFFFFFFFu));
}

void NetData::putString(std::string_view text) {
    // Without a zero byte, find returns npos and the whole text is kept. "ab", zero, "cd" is
    // written as 00 02 61 62.
    text = text.substr(0, text.find('\0'));
    put(static_cast<std::uint16_t>(text.size()));
    putBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void NetData::putBytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

std::uint8_t NetData::getChar() {
    return get<std::uint8_t>();
}
std::int16_t NetData::getShort() {
    return get<std::int16_t>();
}
std::int32_t NetData::getInt() {
    return get<std::int32_t>();
}
std::uint32_t NetData::getUInt() {
    return get<std::uint32_t>();
}
std::int32_t NetData::getLong() {
    return get<std::int32_t>();
}
double NetData::getDouble() {
    return get<double>();
}

std::int64_t NetData::getLongLong() {
    // Going through unsigned types prevents sign extension. A low half of 0xFFFFFFFF would
    // otherwise read as -1 and overwrite the high half.
    auto high = static_cast<std::uint32_t>(get<std::int32_t>());
    auto low = static_cast<std::uint32_t>(get<std::int32_t>());
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

std::string NetData::getString() {
    auto length = get<std::int16_t>();
    if (length < 0) {
        fail();
        return {};
    }
    if (!take(static_cast<std::size_t>(length))) return {};
    std::string text(reinterpret_cast<const char*>(bytes_.data() + cursor_), static_cast<std::size_t>(length));
    cursor_ += static_cast<std::size_t>(length);
    return text;
}

const std::uint8_t* NetData::getData() {
    if (bytes_.size() >= kPrefix) {
        // The length includes these two bytes and is always big-endian: a 300-byte frame starts
        // with 01 2C. Call this on outgoing frames only, since it overwrites the first two bytes.
        auto length = static_cast<std::uint16_t>(bytes_.size());
        bytes_[0] = static_cast<std::uint8_t>(length >> 8);
        bytes_[1] = static_cast<std::uint8_t>(length & 0xFF);
    }
    return bytes_.data();
}
