// The recruit boxes as the client sees them, shared with the login's pushes.
#pragma once

#include <cstdint>

#include "game/protocol/lottery.h"
#include "server/core/rules.h"

namespace server::Recruit {

inline constexpr std::uint8_t kKeyChest = 1;
inline constexpr std::uint8_t kSilverChest = 2;
inline constexpr std::uint8_t kGoldChest = 3;
inline constexpr std::int32_t kKeyGoods = 1004;
inline constexpr std::int64_t kDayMs = 86'400'000;

// The boxes in the order the client draws them: the Silver Chest, the Key Chest, the Diamond Chest.
Packets::GCLottery boxes(Context& context, std::int64_t role);
// The seed of a role's draws from a chest after `draws` earlier ones.
std::uint64_t seed(std::int64_t role, std::uint8_t type, std::int64_t draws);

}  // namespace server::Recruit
