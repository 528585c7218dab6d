// Typed big-endian streams over a frame buffer: CNetIO, and its reading and writing forms.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "game/protocol/net_data.h"

namespace Packets {
class Packet;
}

// Wire widths: bool and char 1 byte (char is unsigned), short 2, int 4, long long 8, double 8; a wire "long" is 4
// bytes and is held as std::int32_t. Floats have no encoding and do not compile.
class CNetIO {
public:
    // The stream command; 0 sends the buffer.
    enum NETIO_MSG : int { NETIO_MSG_SEND = 0 };
    // Receives every frame sent with the command; the network facade installs it. The buffer is only borrowed.
    using Sender = std::function<void(NetData&)>;
    static Sender setSender(Sender sender);

    explicit CNetIO(bool networkOrder);
    CNetIO(const std::uint8_t* bytes, std::size_t length, bool networkOrder);
    CNetIO(const CNetIO&) = delete;
    CNetIO& operator=(const CNetIO&) = delete;
    virtual ~CNetIO() = default;

    CNetIO& operator<<(bool value);
    CNetIO& operator<<(char value);
    CNetIO& operator<<(std::uint8_t value);
    CNetIO& operator<<(std::int8_t value);
    CNetIO& operator<<(std::int16_t value);
    CNetIO& operator<<(std::uint16_t value);
    CNetIO& operator<<(std::int32_t value);
    CNetIO& operator<<(std::uint32_t value);
    CNetIO& operator<<(std::int64_t value);
    CNetIO& operator<<(std::uint64_t value);
    CNetIO& operator<<(double value);
    CNetIO& operator<<(std::string_view value);
    CNetIO& operator<<(const std::string& value) { return *this << std::string_view(value); }
    CNetIO& operator<<(const char* value) { return *this << std::string_view(value); }
    CNetIO& operator<<(NETIO_MSG command);
    CNetIO& operator<<(float) = delete;

    CNetIO& operator>>(bool& value);
    CNetIO& operator>>(char& value);
    CNetIO& operator>>(std::uint8_t& value);
    CNetIO& operator>>(std::int8_t& value);
    CNetIO& operator>>(std::int16_t& value);
    CNetIO& operator>>(std::uint16_t& value);
    CNetIO& operator>>(std::int32_t& value);
    CNetIO& operator>>(std::uint32_t& value);
    CNetIO& operator>>(std::int64_t& value);
    CNetIO& operator>>(std::uint64_t& value);
    CNetIO& operator>>(double& value);
    CNetIO& operator>>(std::string& value);
    CNetIO& operator>>(float&) = delete;

    NetData* data() const { return data_; }
    // True once a read ran past the end of the body.
    bool failed() const { return !data_ || data_->overrun(); }
    std::size_t remaining() const { return data_ ? data_->remaining() : 0; }
    std::size_t consumed() const { return data_ ? data_->consumed() : 0; }

protected:
    // Set when a message failed to write itself: such a frame is reported and never sent.
    bool unsendable_ = false;

private:
    engine::Ref<NetData> data_;
};

class SocketOutputStream : public CNetIO {
public:
    SocketOutputStream() : CNetIO(true) {}
    // Writes the message id, then the message's own fields. A null packet writes nothing.
    SocketOutputStream& WritePacket(const Packets::Packet* packet);
};

// Reads a received frame body (the bytes after the message id).
class SocketInputStream : public CNetIO {
public:
    SocketInputStream(const std::uint8_t* bytes, std::size_t length) : CNetIO(bytes, length, true) {}
};
