/*
 * Explicitly instantiates registerMessages for AccountMessages, emitting that code in this
 * translation unit.
 */
#include "game/protocol/catalogue.h"

namespace Packets {

template void registerMessages<AccountMessages>(PacketFactoryManager& manager);

}  // namespace Packets
