// A role's stored state: the role row, its named numbers and its goods. Works inside the caller's transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/storage.h"

namespace server {

struct Role {
    std::int64_t id = 0;
    std::int64_t accountId = 0;
    std::int32_t serverId = 0;
    std::string name;
    std::int32_t heroId = 0;
    std::int32_t headId = 0;
    std::int64_t createdMs = 0;
};

// Names of the role values that more than one feature reads.
namespace Value {
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kExperience = "experience";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kSilver = "silver";
inline constexpr std::string_view kStamina = "stamina";
inline constexpr std::string_view kVip = "vip";
}  // namespace Value

namespace Roles {

std::optional<Role> find(Storage::Transaction& db, std::int64_t role);
std::optional<Role> ofAccount(Storage::Transaction& db, std::int64_t account, std::int32_t server);
std::optional<Role> byName(Storage::Transaction& db, std::string_view name);
bool nameTaken(Storage::Transaction& db, std::string_view name);
Role create(Storage::Transaction& db, std::int64_t account, std::int32_t server, std::string_view name,
            std::int32_t hero, std::int32_t head, std::int64_t nowMs);

std::int64_t value(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t fallback = 0);
void setValue(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t value);
std::int64_t addValue(Storage::Transaction& db, std::int64_t role, std::string_view key, std::int64_t amount);

std::int64_t goods(Storage::Transaction& db, std::int64_t role, std::int32_t goodsId);
// Adds (or with a negative count takes) goods; false, changing nothing, when there are too few to take.
bool addGoods(Storage::Transaction& db, std::int64_t role, std::int32_t goodsId, std::int64_t count);
std::vector<std::pair<std::int32_t, std::int64_t>> allGoods(Storage::Transaction& db, std::int64_t role);

}  // namespace Roles
}  // namespace server
