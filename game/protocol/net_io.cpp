/*
 * Maps C++ types onto the fixed-width puts and gets of NetData, and hands finished frames to an
 * installed sender. Values are appended with << until the send command passes the buffer on. Reads
 * never report failure themselves: they yield zero or an empty string, and failed() tells
 * afterwards. The sender is shared by all streams in the process, while each stream has its own
 * buffer.
 */
#include "game/protocol/net_io.h"

#include <utility>

#include "engine/base/log.h"

namespace {

// A local static is built on first use, so setting a sender during static initialisation elsewhere
// still finds a constructed object.
CNetIO::Sender& sender() {
    static CNetIO::Sender installed;
    return installed;
}

}  // namespace

// Returns the previous sender, so a caller can put it back later. An empty replacement turns
// sending off.
CNetIO::Sender CNetIO::setSender(Sender replacement) {
    return std::exchange(sender(), std::move(replacement));
}

// The stream is the buffer's only owner, so it never passes through the frame's pool, and a stream may live on any
// thread that keeps it to itself.
CNetIO::CNetIO(bool networkOrder) : data_(engine::makeRef<NetData>()) {
    if (data_) data_->setIsHtoN(networkOrder);
}

CNetIO::CNetIO(const std::uint8_t* bytes, std::size_t length, bool networkOrder)
    : data_(engine::makeRef<NetData>(bytes, length)) {
    // The order must be set before the first read, because each get converts as it goes. If the
    // buffer could not be made, reads give zeros and failed() is true.
    if (data_) data_->setIsHtoN(networkOrder);
}

// clang-format off
CNetIO& CNetIO::operator<<(bool value) { if (data_) data_->putChar(value ? 1 : 0); return *this; }
// The cast keeps the bits whether char is signed or not, so -1 is written as FF.
CNetIO& CNetIO::operator<<(char value) { if (data_) data_->putChar(static_cast<std::uint8_t>(value)); return *this; }
CNetIO& CNetIO::operator<<(std::uint8_t value) { if (data_) data_->putChar(value); return *this; }
CNetIO& CNetIO::operator<<(std::int8_t value) { if (data_) data_->putChar(static_cast<std::uint8_t>(value)); return *this; }
CNetIO& CNetIO::operator<<(std::int16_t value) { if (data_) data_->putShort(value); return *this; }
// Unsigned values share the signed writers, and the cast keeps the bit pattern: 65535 becomes -1
// and is written as FF FF.
CNetIO& CNetIO::operator<<(std::uint16_t value) { if (data_) data_->putShort(static_cast<std::int16_t>(value)); return *this; }
CNetIO& CNetIO::operator<<(std::int32_t value) { if (data_) data_->putInt(value); return *this; }
CNetIO& CNetIO::operator<<(std::uint32_t value) { if (data_) data_->putInt(static_cast<std::int32_t>(value)); return *this; }
CNetIO& CNetIO::operator<<(std::int64_t value) { if (data_) data_->putLongLong(value); return *this; }
CNetIO& CNetIO::operator<<(std::uint64_t value) { if (data_) data_->putLongLong(static_cast<std::int64_t>(value)); return *this; }
CNetIO& CNetIO::operator<<(double value) { if (data_) data_->putDouble(value); return *this; }
CNetIO& CNetIO::operator<<(std::string_view value) { if (data_) data_->putString(value); return *this; }

// Only 1 reads as true. A byte of 2 gives false, as does an overrun.
CNetIO& CNetIO::operator>>(bool& value) { value = data_ && data_->getChar() == 1; return *this; }
CNetIO& CNetIO::operator>>(char& value) { value = data_ ? static_cast<char>(data_->getChar()) : 0; return *this; }
CNetIO& CNetIO::operator>>(std::uint8_t& value) { value = data_ ? data_->getChar() : 0; return *this; }
CNetIO& CNetIO::operator>>(std::int8_t& value) { value = data_ ? static_cast<std::int8_t>(data_->getChar()) : 0; return *this; }
CNetIO& CNetIO::operator>>(std::int16_t& value) { value = data_ ? data_->getShort() : 0; return *this; }
// The cast undoes the one made on writing, so FF FF comes back as 65535.
CNetIO& CNetIO::operator>>(std::uint16_t& value) { value = data_ ? static_cast<std::uint16_t>(data_->getShort()) : 0; return *this; }
CNetIO& CNetIO::operator>>(std::int32_t& value) { value = data_ ? data_->getInt() : 0; return *this; }
CNetIO& CNetIO::operator>>(std::uint32_t& value) { value = data_ ? data_->getUInt() : 0; return *this; }
CNetIO& CNetIO::operator>>(std::int64_t& value) { value = data_ ? data_->getLongLong() : 0; return *this; }
CNetIO& CNetIO::operator>>(std::uint64_t& value) { value = data_ ? static_cast<std::uint64_t>(data_->getLongLong()) : 0; return *this; }
CNetIO& CNetIO::operator>>(double& value) { value = data_ ? data_->getDouble() : 0.0; return *this; }
// The target is always replaced, so after a failed read it is empty rather than holding its old
// text.
CNetIO& CNetIO::operator>>(std::string& value) { value = data_ ? data_->getString() : std::string(); return *this; }
// clang-format on

CNetIO& CNetIO::operator<<(NETIO_MSG command) {
    if (command != NETIO_MSG_SEND) {
        engine::Log::error("CNetIO..Undefined NETIO_MSG!");
        return *this;
    }
    // A message that failed to write may have left half its fields in the buffer, so the frame is
    // dropped before the sender sees it.
    if (unsendable_) return *this;
    // Calling an empty std::function would throw, so with no sender the frame is silently dropped.
    // The length prefix is not written here; getData or frame does that for the receiver of the
    // buffer.
    if (data_ && sender()) sender()(*data_);
    return *this;
}
