// Battle keys: a fresh random key for each battle a role enters, good for one result. A result is signed by the client
// with the key, and the server takes the key before it looks at the result, so a replayed or forged result finds none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/core/storage.h"

namespace server::Battles {

struct Open {
    std::string kind;  // "chapter", "tower", ...
    std::int32_t target = 0;
    std::string key;
    std::int64_t openedMs = 0;
};

// Opens a battle of the kind, replacing any open one of the role.
std::string open(Storage::Transaction& db, std::int64_t role, std::string_view kind, std::int32_t target,
                 std::int64_t nowMs);
// The role's open battle of the kind, left open.
std::optional<Open> peek(Storage::Transaction& db, std::int64_t role, std::string_view kind);
// Removes and returns the role's open battle of the kind.
std::optional<Open> take(Storage::Transaction& db, std::int64_t role, std::string_view kind);

// The results a client reports for a battle.
inline constexpr std::uint8_t kWon = 1;
inline constexpr std::uint8_t kQuit = 2;
// The longest fight a result may claim, and the shortest: the clock of a fight counts whole seconds from its first,
// so no won fight takes none.
inline constexpr std::int32_t kLongestFightSeconds = 3'600;
inline constexpr std::int32_t kShortestFightSeconds = 1;
// A fight cannot last longer than the time since its battle opened; this much more is allowed for the answer that
// opened it and the report's way back.
inline constexpr std::int64_t kFightTimeMarginMs = 5'000;

// Whether a won battle's report stands at `nowMs`: the battle was open, `digest` is the lower-case hexadecimal MD5 of
// its signed text over the result, the seconds and the main line-up's strength, and the seconds lie between the
// shortest and the longest fight, and within the time since the battle opened.
bool accepted(const std::optional<Open>& battle, std::string_view digest, std::int64_t result, std::int64_t seconds,
              std::int64_t strength, std::int64_t nowMs);

// The schema of the open battles.
inline constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS battles (role_id INTEGER NOT NULL, kind TEXT NOT NULL, target INTEGER NOT NULL,"
    " key TEXT NOT NULL, opened_ms INTEGER NOT NULL, PRIMARY KEY (role_id, kind))";

}  // namespace server::Battles
