// The installer of each feature's handlers; registerHandlers runs them all.
#pragma once

namespace Packets {

void registerLoginHandlers();
void registerSystemHandlers();
void registerHeroHandlers();
void registerBattleHandlers();
void registerSocialHandlers();
void registerItemHandlers();
void registerActivityHandlers();
void registerArenaHandlers();
void registerLegionHandlers();
void registerTownHandlers();
void registerBattleResultHandlers();
void registerTaskHandlers();
void registerExpeditionHandlers();
void registerLineupHandlers();

}  // namespace Packets
