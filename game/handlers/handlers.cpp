#include "game/handlers/handlers.h"

#include "game/handlers/feature_handlers.h"

namespace Handlers {

void registerHandlers() {
    Packets::registerLoginHandlers();
    Packets::registerSystemHandlers();
    Packets::registerHeroHandlers();
    Packets::registerBattleHandlers();
    Packets::registerSocialHandlers();
    Packets::registerItemHandlers();
    Packets::registerActivityHandlers();
    Packets::registerArenaHandlers();
    Packets::registerLegionHandlers();
    Packets::registerTownHandlers();
    Packets::registerBattleResultHandlers();
    Packets::registerTaskHandlers();
    Packets::registerExpeditionHandlers();
    Packets::registerLineupHandlers();
}

}  // namespace Handlers
