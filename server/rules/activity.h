// What the activity centre's rules share: the activities a role's list holds, the tiers of each with the role's
// state of each, claims kept once, and paying a reward with the client told of its bag and purses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/records.h"
#include "game/protocol/wire.h"
#include "server/core/rules.h"

namespace server::Activity {

// Kinds of the centre's pages that the server fills.
inline constexpr std::int32_t kSevenDay = 1, kSignIn = 2, kCarnival = 7, kLevel = 8, kPower = 9, kArenaWeek = 11,
                              kMessenger = 13, kDayRecharge = 15, kServerWide = 24;
// The role's values that the day's recharge reads: the server day of the last recharge and of the last claim, each
// plus 1, so that 0 means never.
inline constexpr std::string_view kRechargedOnDay = "recharged_on_day", kDayRechargeTaken = "day_recharge_taken";
// The role's values that the arena week reads: the server's week (plus 1) its fights were counted in, those fights,
// and the week (plus 1) its chest was taken in.
inline constexpr std::string_view kArenaWeekOf = "arena_week_of", kArenaWeekFights = "arena_week_fights",
                                  kArenaWeekTaken = "arena_week_taken";
// The chain of online rewards lives in the activity table with no group, so no list shows it.
inline constexpr std::int32_t kCountdownActivity = 901;
// The reward row a share of the game earns, which the client shows in its share popup.
inline constexpr std::int32_t kShareReward = 2171;
// States the client tells its rows by.
inline constexpr std::uint8_t kNotReached = 0, kClaimable = 1, kClaimed = 2;

// The role's days since it was made, counted at the server's UTC midnights: 0 on the day it was made.
std::int64_t ageInDays(Context& context, std::int64_t role);
// The server's day, counted from the epoch.
std::int64_t today(Context& context);
// The server's week, counted from the epoch, as the arena counts its weeks.
std::int64_t thisWeek(Context& context);

std::vector<T_ACTIVITYREWARD> tiersOf(Context& context, std::int32_t activityId);
bool claimed(Context& context, std::int64_t role, std::int32_t tierId);
void keepClaim(Context& context, std::int64_t role, std::int32_t tierId);
// The goods text a tier shows: what its reward row pays, money first, or else its own goods when it names no row.
std::string goodsOf(Context& context, const T_ACTIVITYREWARD& tier);
// Pays a reward row, then tells the client the goods it now holds and its gold and silver; the goods granted are
// appended to `granted`.
void pay(Context& context, std::int64_t role, std::int32_t rewardId,
         Wire::List<std::int32_t, Packets::GoodsCount>& granted);
// Shows the reward popup of a claim that `pay` paid, with every currency and goods given.
void sayPaid(Context& context, std::int32_t rewardId, const Wire::List<std::int32_t, Packets::GoodsCount>& granted);

// Tells the client which activities have a tier to claim, for the town's mark and the list's badges.
void sendTips(Context& context);
// A paid recharge: the day's recharge gift can be claimed today.
void noteRecharge(Context& context, std::int64_t role);
// An arena challenge fought: one more toward the arena week's chest.
void noteArenaFight(Context& context, std::int64_t role);
// The arena challenges the role has fought this week.
std::int64_t arenaFightsThisWeek(Context& context, std::int64_t role);

// The answer book's asks: used today, and allowed a day; the player record carries both.
struct BookAsks {
    std::int32_t today = 0;
    std::int32_t allowed = 0;
};
BookAsks bookAsks(Context& context, std::int64_t role);

}  // namespace server::Activity
