// What the bag's rules share with other rules that take goods from the bag or put them in.
#pragma once

#include <cstdint>

#include "server/core/rules.h"

namespace server::Bag {

// Tells the client of the stack's new amount, or of its deletion when none is left.
void pushStack(Context& context, std::int64_t role, std::int32_t goodsId);
// The same for another role than the request's, at its link when it is online.
void pushStackToRole(Context& context, std::int64_t role, std::int32_t goodsId);

}  // namespace server::Bag
