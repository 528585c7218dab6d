/*
 * Reads a legion's purse, adds to it and looks up a member in the legion's record, working on the
 * database through the caller's context.
 */
#include "server/rules/legion_funds.h"

#include "server/rules/legion.h"

namespace server::Legions {

// Gives nothing when no legion has the id.
std::optional<Purse> purseOf(Context& context, std::int64_t legionId) {
    auto row = context.db.prepare("SELECT grade, gold, prosperity FROM legions WHERE id = ?");
    row.bindAll(legionId);
    if (!row.step()) return std::nullopt;
    return Purse{static_cast<std::int32_t>(row.integer(0)), row.integer(1), static_cast<std::int32_t>(row.integer(2))};
}

void addFunds(Context& context, std::int64_t legionId, std::int64_t member, std::int64_t gold,
              std::int32_t prosperity) {
    context.db.run(
        "UPDATE legions SET gold = gold + ?, prosperity = prosperity + ?, fight_score = fight_score + ? WHERE id = ?",
        gold, prosperity, prosperity, legionId);
    // The member's row is found by role alone; the legion id plays no part.
    context.db.run("UPDATE legion_members SET fight_score = fight_score + ? WHERE role = ?", prosperity, member);
}

// Walks the whole record and returns a copy.
std::optional<Packets::LegionMember> memberIn(Context& context, std::int64_t legionId, std::int64_t member) {
    for (const Packets::LegionMember& m : record(context, legionId).members) {
        if (m.characterId == member) return m;
    }
    return std::nullopt;
}

}  // namespace server::Legions
