// The frame buffer under every stream: a growing byte array with a read cursor and a write position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

// Bytes 0-1 of an outgoing frame hold its length; a received body is read from its first byte. Multi-byte values are
// big-endian unless the network order is switched off. A get past the end of the bytes reads nothing, yields zero and
// marks the buffer as overrun, so that a message read from it fails instead of being executed.
class NetData : public engine::Object {
public:
    static constexpr std::size_t kDefaultCapacity = 102400;
    // The length prefix is 16 bits wide and counts itself.
    static constexpr std::size_t kMaxFrame = 0xFFFF;
    static constexpr std::size_t kPrefix = 2;
    // The largest frame either side accepts, length bytes included: the client's receive buffer, the server's limit.
    static constexpr std::size_t kMaxAccepted = 51'200;

    // An empty outgoing frame; capacity is reserved, never a limit (a size of 0 or less takes the default).
    static NetData* create(int size = -1);
    // A copy of received bytes, read from the start.
    static NetData* create(const std::uint8_t* bytes, std::size_t length);

    explicit NetData(int size = -1);
    NetData(const std::uint8_t* bytes, std::size_t length);

    void putChar(std::uint8_t value);
    void putShort(std::int16_t value);
    void putInt(std::int32_t value);
    // A wire long is 4 bytes.
    void putLong(std::int32_t value);
    // The high 32 bits first, then the low 32 bits.
    void putLongLong(std::int64_t value);
    void putDouble(double value);
    // A 2-byte length, then the bytes up to the first zero byte, with no terminator.
    void putString(std::string_view text);
    void putBytes(std::span<const std::uint8_t> bytes);

    std::uint8_t getChar();
    std::int16_t getShort();
    std::int32_t getInt();
    std::uint32_t getUInt();
    std::int32_t getLong();
    std::int64_t getLongLong();
    double getDouble();
    // The length is taken as signed: a negative one reads nothing further and overruns.
    std::string getString();

    // Writes the frame length into bytes 0-1 and returns the frame.
    const std::uint8_t* getData();
    std::size_t getDataLength() const { return bytes_.size(); }
    std::span<const std::uint8_t> frame() {
        getData();
        return bytes_;
    }

    void setIsHtoN(bool networkOrder) { networkOrder_ = networkOrder; }

    // Reading side: bytes left after the cursor, and whether a get ran past the end.
    std::size_t remaining() const { return bytes_.size() - cursor_; }
    std::size_t consumed() const { return cursor_; }
    bool overrun() const { return overrun_; }
    // Writing side: true once the frame has grown past what its length prefix can hold.
    bool oversized() const { return bytes_.size() > kMaxFrame; }

private:
    template <class T>
    void put(T value);
    template <class T>
    T get();
    bool take(std::size_t count);
    void fail();

    std::vector<std::uint8_t> bytes_;
    std::size_t cursor_ = 0;
    bool networkOrder_ = true;
    bool overrun_ = false;
};
