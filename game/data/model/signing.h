// The constants mixed into signed battle results and task progress reports: build settings shared with the
// stand-in server, never logged.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kBattleSigningText = BRENMOOR_BATTLE_SIGNING_TEXT;
inline constexpr std::string_view kTaskSigningText = BRENMOOR_TASK_SIGNING_TEXT;

static_assert(kBattleSigningText.size() == 74, "the battle signing text has 74 characters");
static_assert(kTaskSigningText.size() == 73, "the task signing text has 73 characters");

// The text whose MD5 signs a battle's result: the battle's key, the first value, the constant, the second value and
// the main line-up's strength. The client writes it and the server checks it.
inline std::string battleSignedText(std::string_view key, std::int64_t first, std::int64_t second,
                                    std::int64_t strength) {
    return fmt::format("{}{}{}{}{}", key, first, kBattleSigningText, second, strength);
}
