// The activity centre's gift packs, as the activity rules and the recharge rules reach them.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/tables/rows_tasks.h"
#include "server/core/rules.h"

namespace server::ActivityPurchase {

// The contents of a gift pack page; false for an activity of another kind.
bool sendDetail(Context& context, std::int64_t role, const T_ACTIVITY& activity);
// A paid order of a gift pack: its goods, once; false when the code names no gift pack.
bool settleGiftPack(Context& context, std::int64_t role, std::string_view code);

}  // namespace server::ActivityPurchase
