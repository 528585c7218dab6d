/*
 * Explicitly instantiates registerMessages for CommunityMessages, emitting that code in this
 * translation unit.
 */
#include "game/protocol/catalogue.h"

namespace Packets {

template void registerMessages<CommunityMessages>(PacketFactoryManager& manager);

}  // namespace Packets
