/*
 * Registers the four message groups one after another; the lists in UnregisteredMessages get no
 * factory here.
 */
#include "game/protocol/catalogue.h"

namespace Packets {

void registerAll(PacketFactoryManager& manager) {
    registerMessages<AccountMessages>(manager);
    registerMessages<HeroGroupMessages>(manager);
    registerMessages<BattleGroupMessages>(manager);
    registerMessages<CommunityMessages>(manager);
}

}  // namespace Packets
