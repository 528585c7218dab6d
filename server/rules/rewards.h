// What battles earn: the goods of a reward row, the stars a clear time is worth, and granting a reward to a role.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/tables/reward_goods.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/bag.h"
#include "game/protocol/records.h"
#include "game/protocol/wire.h"
#include "server/core/rules.h"

namespace server::Rewards {

// Goods of a reward row, as "id#count" items separated by ","; an item without a count is one.
std::vector<Packets::GoodsCount> goodsOf(const std::string& text);
// Three stars within the instance's third time limit, two within its second, else one; no limit gives three.
std::int32_t starsFor(const std::optional<T_INSTANCE>& instance, std::int32_t seconds);
// By the heroes still standing of a line-up of `teamSize`: three for all, two for two thirds rounded up, one for any;
// a team that fell and was revived keeps one at most.
std::int32_t starsBySurvivors(std::int32_t living, std::int32_t teamSize, bool revived);
// The heroes of a won line-up that fell, as many as its stars leave out of `starsBySurvivors`' count: none for three,
// a third (rounded down) for two, all but one for one. The weakest fall first, by strength and then by their place in
// `lineUp` (id and strength pairs, in formation order).
std::vector<std::int32_t> fallenOfWin(const std::vector<std::pair<std::int32_t, std::int64_t>>& lineUp,
                                      std::int32_t stars);
// Silver, gold, experience, the heroes' experience and goods of the reward row; the goods granted are appended to
// `granted`. An item that names no goods but a treasure kind (a t_ornament id) puts that many treasures of the kind
// into the role's store, which the client is told of at once; they are appended to `treasures` when it is given.
// Heroes that rose a grade are pushed at once, ahead of the answer that shows them.
void grant(Context& context, std::int64_t role, std::int32_t rewardId,
           Wire::List<std::int32_t, Packets::GoodsCount>& granted,
           std::vector<Packets::OrnamentRecord>* treasures = nullptr);
// `grant` for a battle's end or sweep, whose answer shows silver and experience by marks of their own and the rest as
// icons: the row's diamonds lead the goods granted, as the diamond's goods.
void grantForVictory(Context& context, std::int64_t role, std::int32_t rewardId,
                     Wire::List<std::int32_t, Packets::GoodsCount>& granted);
// The experience of the reward row for the player and for each hero of the main line-up, the player's first so that
// the heroes may rise as far as the player's new grade; the heroes that rose are pushed.
void grantExperience(Context& context, std::int64_t role, const T_GAMEREWARD& reward);

// The bag's stacks of the goods `granted`, each with what the role now holds, in the bag's places: the client files
// an update only there, and counts it toward its tasks of goods held.
Packets::GCItemsUpdate stacksOf(Context& context, std::int64_t role,
                                const Wire::List<std::int32_t, Packets::GoodsCount>& granted);

// What `times` grants of a reward row gave, for the reward popup: the experience and diamonds in their own fields,
// and the silver as the silver coin's goods ahead of the goods `granted`, since the popup has no mark for silver.
// Goods granted more than once are summed into one entry.
Packets::GCItemsRewardGet said(const T_GAMEREWARD& reward, const Wire::List<std::int32_t, Packets::GoodsCount>& granted,
                               std::int32_t times = 1);
// The same for an answer that carries goods alone: its diamonds lead them too, as the diamond's goods. Without a row
// it is the goods granted.
Wire::List<std::int32_t, Packets::GoodsCount> saidAsGoods(Context& context, std::int32_t rewardId,
                                                          const Wire::List<std::int32_t, Packets::GoodsCount>& granted);

// Drops: a monster group of the instance's scenes whose row names a reward carries that reward's first goods. The
// drops are announced with the battle's entry and kept for it; a won end pays one of each whose group the report
// names among its kills, and only those that were announced. A new entry of the kind forgets the old drops.
Wire::List<std::int32_t, Packets::MonsterDrop> announceDrops(Context& context, std::int64_t role, std::string_view kind,
                                                             const T_INSTANCE& instance);
// `killed` is the report's list of the groups that fell, each followed by ",".
void payDrops(Context& context, std::int64_t role, std::string_view kind, const std::string& killed,
              Wire::List<std::int32_t, Packets::GoodsCount>& granted);
void addDropSchema(Rules& rules);

}  // namespace server::Rewards
