/*
 * Runs the registration function of one game feature after another, and each of them installs the
 * handlers of its own messages. The functions live in the Packets namespace next to the handlers
 * they install, so a feature whose call is absent from this list gets no handlers from here.
 */
#include "game/handlers/handlers.h"

#include "game/handlers/feature_handlers.h"

namespace Handlers {

void registerHandlers() {
    Packets::registerLoginHandlers();
    Packets::registerSystemHandlers();
    Packets::registerHeroHandlers();
    Packets::registerSceneHandlers();
    Packets::registerChapterHandlers();
    Packets::registerInstanceHandlers();
    Packets::registerPvpHandlers();
    Packets::registerSocialHandlers();
    Packets::registerItemHandlers();
    Packets::registerSignInHandlers();
    Packets::registerActivityHandlers();
    Packets::registerArenaHandlers();
    Packets::registerLegionHandlers();
    Packets::registerShopHandlers();
    Packets::registerLotteryHandlers();
    Packets::registerRechargeHandlers();
    Packets::registerTeamHandlers();
    Packets::registerHangHandlers();
    Packets::registerTowerHandlers();
    Packets::registerTaskHandlers();
    Packets::registerExpeditionHandlers();
    Packets::registerLineupHandlers();
}

}  // namespace Handlers
