/*
 * Turns one received frame body into a handled message. The id is taken off the front, the
 * registry builds the packet for it, and the packet's fields are read from the remaining bytes.
 * Its handler and then the packet event run synchronously on the caller's stack. The packet
 * belongs to that single call and is destroyed when it ends.
 */
#include "game/net/net_data_center.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"

Packets::PacketFactoryManager* g_pPacketFactoryManager = nullptr;

namespace {

engine::Ref<CCNetDataCenter>& instance() {
    static engine::Ref<CCNetDataCenter> center;
    return center;
}

}  // namespace

CCNetDataCenter* CCNetDataCenter::getInstance() {
    if (!instance()) instance() = engine::makeRef<CCNetDataCenter>();
    return instance();
}

void CCNetDataCenter::purge() {
    instance() = nullptr;
}

void CCNetDataCenter::analyticalData(const std::uint8_t* bytes, std::size_t length) {
    if (length < 4) {
        engine::Log::warn("DATA ERRRO!");
        return;
    }
    // The id is big-endian: bytes 00 00 01 02 give 258. The first byte is widened to unsigned
    // before the shift, because shifting a promoted int by 24 could reach the sign bit.
    const auto id = static_cast<Packets::PacketID>(static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 |
                                                   bytes[2] << 8 | bytes[3]);
    callbackMessageHandle(id, bytes + 4, length - 4);
}

void CCNetDataCenter::callbackMessageHandle(Packets::PacketID id, const std::uint8_t* body, std::size_t length) {
    engine::Log::debug("=============server Proto = {}================={}", id, engine::Clock::milliseconds());
    // An id the registry does not know is dropped here with no assertion, just the debug line
    // above.
    if (!g_pPacketFactoryManager || !g_pPacketFactoryManager->CheckPacketID(id)) return;
    try {
        std::unique_ptr<Packets::Packet> packet = g_pPacketFactoryManager->CreatePacket(id);
        if (!packet) return;
        if (!Packets::readBody(*packet, {body, length})) {
            MY_ASSERT("pPacket->GetPacketSize() == nLen", " PacketID=%d GetPacketSize:%d != SocketSize:%d", id,
                      packet->GetPacketSize(), static_cast<int>(length));
            return;
        }
        packet->Execute();
        Events::EVENTPARAM param;
        // The event gets a raw pointer that dies with this block, so a listener must copy what it
        // wants to keep.
        param.packet180 = packet.get();
        Events::EventInterface::ExecuteCallbackEvent_Packet(id, &param);
    } catch (...) {
        MY_ASSERT("FALSE", "PacketID=%d", id);
    }
}
