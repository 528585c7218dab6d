// The installer of each feature's handlers; registerHandlers runs them all.
#pragma once

namespace Packets {

// Declares one installer without parameters for each feature, so that the code that runs them
// needs no handler or message types. A feature whose installer is not called keeps its message
// slots as they were.
void registerLoginHandlers();
void registerSystemHandlers();
void registerHeroHandlers();
void registerSceneHandlers();
void registerChapterHandlers();
void registerInstanceHandlers();
void registerPvpHandlers();
void registerSocialHandlers();
void registerItemHandlers();
void registerSignInHandlers();
void registerActivityHandlers();
void registerArenaHandlers();
void registerLegionHandlers();
void registerShopHandlers();
void registerLotteryHandlers();
void registerRechargeHandlers();
void registerTeamHandlers();
void registerHangHandlers();
void registerTowerHandlers();
void registerTaskHandlers();
void registerExpeditionHandlers();
void registerLineupHandlers();

}  // namespace Packets
