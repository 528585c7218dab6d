// The treasure store of a role: the treasures it has won, each with the bonuses its kind gives at its quality.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/records.h"
#include "server/core/rules.h"
#include "server/rules/heroes.h"

namespace server::Treasures {

// Puts one treasure of each kind into the role's store and tells the client of them (a store message that adds).
// Answers the new treasures, in the order given; an unknown kind is skipped.
std::vector<Packets::OrnamentRecord> grant(Context& context, std::int64_t role, const std::vector<std::int32_t>& kinds);
// The silver a treasure of the kind sells for.
std::int32_t saleValue(const T_ORNAMENT& kind);
// A treasure of the kind as the client is told of it, with the bonuses its kind gives at its quality.
Packets::OrnamentRecord record(std::int64_t onlyId, const T_ORNAMENT& kind);
// Whether one of the role's heroes wears the treasure.
bool isWorn(Context& context, std::int64_t role, std::int32_t onlyId);
// Sets the hero's treasure bonuses from what it wears, shares of its own attributes rounded up.
void addWornBonuses(Context& context, std::int64_t role, Heroes::Hero& hero);
// The short form that battle rewards show.
Packets::OrnamentBrief brief(const Packets::OrnamentRecord& treasure);

}  // namespace server::Treasures
