/*
 * Keeps the open battles in one table and judges a reported win against the row found there. A
 * battle is entered with open, which stores a fresh key and the time; take later hands that row
 * back and deletes it, and accepted then works on the returned copy alone, without the database.
 */
#include "server/core/battles.h"

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "server/core/accounts.h"

namespace server::Battles {

std::string open(Storage::Transaction& db, std::int64_t role, std::string_view kind, std::int32_t target,
                 std::int64_t nowMs) {
    std::string key = randomHex(16);
    // The primary key is role and kind, so entering again overwrites the row and the earlier key
    // stops working.
    db.run("INSERT OR REPLACE INTO battles (role_id, kind, target, key, opened_ms) VALUES (?, ?, ?, ?, ?)", role, kind,
           target, key, nowMs);
    return key;
}

std::optional<Open> peek(Storage::Transaction& db, std::int64_t role, std::string_view kind) {
    auto statement = db.prepare("SELECT target, key, opened_ms FROM battles WHERE role_id = ? AND kind = ?");
    statement.bindAll(role, kind);
    if (!statement.step()) return std::nullopt;
    return Open{std::string(kind), static_cast<std::int32_t>(statement.integer(0)), statement.text(1),
                statement.integer(2)};
}

std::optional<Open> take(Storage::Transaction& db, std::int64_t role, std::string_view kind) {
    auto battle = peek(db, role, kind);
    if (battle) db.run("DELETE FROM battles WHERE role_id = ? AND kind = ?", role, kind);
    return battle;
}

bool accepted(const std::optional<Open>& battle, std::string_view digest, std::int64_t result, std::int64_t seconds,
              std::int64_t strength, std::int64_t nowMs) {
    // The missing battle must be ruled out before the key is read.
    if (!battle || battle->key.empty() || seconds < kShortestFightSeconds || seconds > kLongestFightSeconds) return false;
    // A clock that went back since the join (a host's virtual clock that starts again) tells nothing of the fight.
    const std::int64_t sinceJoin = nowMs - battle->openedMs;
    // Opened 60 s ago, a fight may claim up to 65 s.
    if (sinceJoin >= 0 && seconds * 1'000 > sinceJoin + kFightTimeMarginMs) return false;
    return digest == UtilMd5::hex(battleSignedText(battle->key, result, seconds, strength));
}

}  // namespace server::Battles
