// The constants mixed into signed battle results and task progress reports: build settings shared with the
// stand-in server, never logged.
#pragma once

#include <string_view>

inline constexpr std::string_view kBattleSigningText = BRENMOOR_BATTLE_SIGNING_TEXT;
inline constexpr std::string_view kTaskSigningText = BRENMOOR_TASK_SIGNING_TEXT;

static_assert(kBattleSigningText.size() == 74, "the battle signing text has 74 characters");
static_assert(kTaskSigningText.size() == 73, "the task signing text has 73 characters");
