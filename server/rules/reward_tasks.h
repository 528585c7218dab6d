// What the reward-task rules share with the login pushes and with their tests: the reward-task types the server
// offers, and the reading of a type text and of a search text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/core/rules.h"

namespace server::RewardTasks {

// The kind of task that fights treasure instances; its subject is a treasure type.
inline constexpr std::int32_t kTreasureKind = 5;

// The offered types as the login tells them: "kind:subject" items joined by ",", such as "5:1,5:2".
std::string typeNames(Context& context);
// A type text's kind and subject; nothing without a ":".
std::optional<std::pair<std::int32_t, std::int32_t>> parseType(std::string_view text);
// The text with LIKE's wildcards and its escape character escaped by "\", so that it matches only itself.
std::string escapeLike(std::string_view text);

}  // namespace server::RewardTasks
