/*
 * Explicitly instantiates registerMessages for BattleGroupMessages, emitting that code in this
 * translation unit.
 */
#include "game/protocol/catalogue.h"

namespace Packets {

template void registerMessages<BattleGroupMessages>(PacketFactoryManager& manager);

}  // namespace Packets
