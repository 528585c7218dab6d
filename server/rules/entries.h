// Daily entries: an instance with free times in its row may be fought (or swept) that many times a server day; the
// others have no limit. Once its free times are spent, an instance with a buy price in its row is entered for that
// many diamonds a time; one without stays shut until the next day.
#pragma once

#include <cstdint>

#include "game/data/tables/rows_world.h"
#include "server/core/rules.h"

namespace server::Entries {

inline constexpr std::uint8_t kUnlimited = 255;

// What is left today, or kUnlimited.
std::uint8_t left(Context& context, std::int64_t role, const T_INSTANCE& instance);
// Counts one entry of today.
void use(Context& context, std::int64_t role, const T_INSTANCE& instance);
// The diamonds the next entry costs: 0 while free entries are left or for an instance that sells none.
std::int32_t price(Context& context, std::int64_t role, const T_INSTANCE& instance);
// Whether the instance may be entered today, free or paid.
bool open(Context& context, std::int64_t role, const T_INSTANCE& instance);
// Takes the price of the next entry: 0 when it is paid (or free), else the refusal that leaves the diamonds as they
// were.
std::int32_t pay(Context& context, std::int64_t role, const T_INSTANCE& instance);
// The schema of the counts.
void addSchema(Rules& rules);

}  // namespace server::Entries
