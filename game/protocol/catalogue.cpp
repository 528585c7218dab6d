#include "game/protocol/catalogue.h"

namespace Packets {

void registerAll(PacketFactoryManager& manager) {
    RegisteredMessages::forEach([&]<class M>() { manager.Register<M>(); });
}

}  // namespace Packets
