// The treasure store of a role: the treasures it has won, each with the bonuses its kind gives at its quality.
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/records.h"
#include "server/core/rules.h"

namespace server::Treasures {

// Puts one treasure of each kind into the role's store and tells the client of them (a store message that adds).
// Answers the new treasures, in the order given; an unknown kind is skipped.
std::vector<Packets::OrnamentRecord> grant(Context& context, std::int64_t role, const std::vector<std::int32_t>& kinds);
// The silver a treasure of the kind sells for.
std::int32_t saleValue(const T_ORNAMENT& kind);
// The short form that battle rewards show.
Packets::OrnamentBrief brief(const Packets::OrnamentRecord& treasure);

}  // namespace server::Treasures
