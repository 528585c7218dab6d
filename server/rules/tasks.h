// What the task rules keep of a role's play that the server sees itself: battles won, by kind and by chapter line.
#pragma once

#include <cstdint>
#include <string_view>

#include "server/core/rules.h"

namespace server::Tasks {

// Counts a won battle of the kind ("chapter", "instance", "tower" ...) on the server's day; a chapter also counts by
// its difficulty and its line.
void countWin(Context& context, std::int64_t role, std::string_view kind, std::int64_t target);

// Pushes the grade each achievement series is at, after play that may have moved it.
void pushAchievements(Context& context, std::int64_t role);

}  // namespace server::Tasks
