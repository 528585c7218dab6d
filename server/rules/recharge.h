// What the recharge rules keep of a role that other rules show: the first-recharge gift and the month card.
#pragma once

#include <cstdint>

#include "server/core/rules.h"

namespace server::Recharge {

// The first-recharge gift: 0 before any recharge, 1 waiting to be taken, 2 taken.
inline constexpr std::uint8_t kFirstRechargeNone = 0, kFirstRechargeWaiting = 1, kFirstRechargeTaken = 2;
std::uint8_t firstRecharge(Context& context, std::int64_t role);

struct MonthCard {
    bool active = false;
    bool takenToday = false;
    std::int32_t daysLeft = 0;  // today's included
};
MonthCard monthCard(Context& context, std::int64_t role);
void setFirstRecharge(Context& context, std::int64_t role, std::uint8_t state);
// Today's gift of the month card has been given.
void markMonthCardTaken(Context& context, std::int64_t role);
// The card's state, its days left and what its daily gift holds, to the link's role.
void pushMonthCard(Context& context);
// The role's currencies and its record (VIP grade, the first-recharge gift), as a settled order pushes them: what a
// reconnection brings, since the link that was cut may have lost those of a purchase.
void pushBalances(Context& context, std::int64_t role);

}  // namespace server::Recharge
