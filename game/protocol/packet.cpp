/*
 * Turns messages into frames and received bodies into messages, and keeps the table that maps ids
 * to factories. For reading, CreatePacket makes an empty message by id and readBody fills it. For
 * writing, send runs WritePacket and then the send command on a temporary stream. Exceptions from
 * a message's own Reads or Writes are caught here and reported.
 */
#include "game/protocol/packet.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"

namespace Packets {

void reportFault(std::string_view source, std::string_view function, std::string_view detail) {
    MyError(fmt::format("Packets/{}", source), 0, function, "FALSE", detail);
}

bool readBody(Packet& packet, std::span<const std::uint8_t> body) {
    SocketInputStream stream(body.data(), body.size());
    bool read = false;
    try {
        read = packet.Reads(stream);
    } catch (...) {
        reportFault(packet.GetPacketName(), "Reads");
        return false;
    }
    // Leftover bytes count as failure just like missing ones, so a body of 13 bytes for a 12-byte
    // message is refused.
    if (!read || stream.failed() || stream.remaining() != 0) return false;
    // Compared after reading, when strings and lists have their final contents and the size can
    // depend on them.
    return packet.GetPacketSize() == static_cast<int>(body.size());
}

PacketFactoryManager::PacketFactoryManager() : slots_(kSlots) {}

PacketFactoryManager::~PacketFactoryManager() = default;

void PacketFactoryManager::Init() {
    registerAll(*this);
}

bool PacketFactoryManager::Register(std::unique_ptr<PacketFactory> factory) {
    if (!factory) return false;
    auto id = factory->GetPacketID();
    // Out-of-range ids are not stored, and the factory is destroyed on return. Only a null factory
    // yields false.
    if (id < 0 || id >= kSlots) return true;
    if (slots_[id]) {
        MyAssert(__FILE__, __LINE__, "Register", "m_pPacketFactory[pPacketFactory->GetPacketID()] == NULL",
                 "Repeat Register PacketID %d", id);
    }
    // Replaces and destroys any factory already in the slot, so the later registration wins if
    // execution continues after the assert.
    slots_[id] = std::move(factory);
    return true;
}

bool PacketFactoryManager::CheckPacketID(PacketID id) const {
    // The range is tested first, which keeps the index valid.
    return id >= 0 && id < kSlots && slots_[id];
}

std::unique_ptr<Packet> PacketFactoryManager::CreatePacket(PacketID id) const {
    if (!CheckPacketID(id)) {
        MyAssert(__FILE__, __LINE__, "CreatePacket", "FALSE", "No Register PacketID %d", id);
        // Callers must be ready for null, as an unknown id gives no message.
        return nullptr;
    }
    return slots_[id]->CreatePacket();
}

std::size_t PacketFactoryManager::registered() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& f) { return f != nullptr; }));
}

}  // namespace Packets

SocketOutputStream& SocketOutputStream::WritePacket(const Packets::Packet* packet) {
    if (!packet) return *this;
    try {
        *this << packet->GetPacketID();
        bool written = packet->Writes(*this);
        engine::Log::debug("SENG MSG ID: {}", packet->GetPacketID());
        if (!written) {
            // The id and perhaps some fields are already in the buffer and are not removed. The
            // mark lasts for the life of the stream, so use a new stream for the next message.
            unsendable_ = true;
            Packets::reportFault(packet->GetPacketName(), "Writes");
        }
    } catch (...) {
        unsendable_ = true;
        Packets::reportFault(packet->GetPacketName(), "Writes");
    }
    return *this;
}

namespace Packets {

void send(const Packet& message) {
    // The stream and its buffer end with this call, so a sender that needs the bytes later must
    // copy them.
    SocketOutputStream out;
    out.WritePacket(&message) << CNetIO::NETIO_MSG_SEND;
}

}  // namespace Packets
