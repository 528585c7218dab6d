/*
 * Explicitly instantiates registerMessages for HeroGroupMessages, emitting that code in this
 * translation unit.
 */
#include "game/protocol/catalogue.h"

namespace Packets {

template void registerMessages<HeroGroupMessages>(PacketFactoryManager& manager);

}  // namespace Packets
