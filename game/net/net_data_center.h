// Receive dispatch: a frame body becomes a message object that is read, size-checked, handled and announced.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/object.h"
#include "game/protocol/packet.h"

// The message registry, created and filled at launch by the application.
extern Packets::PacketFactoryManager* g_pPacketFactoryManager;

class CCNetDataCenter : public engine::Object {
public:
    static CCNetDataCenter* getInstance();
    static void purge();

    // One frame body: the 4-byte message id, then the fields.
    void analyticalData(const std::uint8_t* bytes, std::size_t length);
    // Runs the handler and then the packet event, only for a message whose every field was read and that used the
    // whole body. Anything thrown is reported and the next frame goes on.
    void callbackMessageHandle(Packets::PacketID id, const std::uint8_t* body, std::size_t length);
};
