// The digest a client writes over a battle's result, spelled out here rather than taken from the code under test.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"

namespace server::testing {

inline std::string digestOf(std::string_view key, std::int64_t result, std::int64_t seconds, std::int64_t strength) {
    return UtilMd5::hex(fmt::format("{}{}{}{}{}", key, result, kBattleSigningText, seconds, strength));
}

}  // namespace server::testing
