/*
 * Turns a client's report of a finished battle into a verdict, and keeps a role's best result for
 * a place. judge takes the open battle and passes losses and quits through as reported, while a
 * claimed win has to satisfy Battles::accepted or it goes to reject. verdictCode then gives the
 * number for the client. keepBest is not called from judge and does not look at the verdict, so a
 * caller must have a won one before recording.
 */
#include "server/rules/battle_end.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/protocol/chapter.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"
#include "server/rules/tasks.h"

namespace server::BattleEnd {

Judged judge(Context& context, std::string_view kind, std::string_view what, std::string_view digest,
             std::int64_t result, std::int64_t seconds) {
    const std::int64_t role = context.link.roleId;
    Judged judged;
    // Taken before the result is looked at, so a lost or quit fight goes through the take too, and
    // the caller gets the battle with any verdict.
    judged.battle = Battles::take(context.db, role, kind);
    if (result != Battles::kWon) {
        judged.verdict = result == Battles::kQuit ? Verdict::Quit : Verdict::Lost;
        return judged;
    }
    judged.verdict = Verdict::Won;
    if (!Battles::accepted(judged.battle, digest, result, seconds, Heroes::mainStrength(context, role),
                           context.nowMs()))
        return reject(context, what, std::move(judged));
    // Reached only by an accepted win, so a rejected report does not count towards tasks.
    if (judged.battle) Tasks::countWin(context, role, kind, judged.battle->target);
    return judged;
}

// Overwrites the verdict but keeps the battle, whose presence also picks the reason written to the
// log.
Judged reject(Context& context, std::string_view what, Judged judged) {
    engine::Log::warn("link {}: {} result of role {} rejected ({})", context.link.id, what, context.link.roleId,
                      judged.battle ? "the report does not stand" : "no battle was open");
    judged.verdict = Verdict::Rejected;
    return judged;
}

// Rejected leaves the switch for the prompt code at the end, the one result that is not a packet
// verdict.
std::int32_t verdictCode(Verdict verdict) {
    switch (verdict) {
        case Verdict::Won: return Packets::VERDICT_WON;
        case Verdict::Quit: return Packets::VERDICT_GO_HOME;
        case Verdict::Lost: return Packets::VERDICT_LOST;
        case Verdict::Rejected: break;
    }
    return Prompt::kResultRejected;
}

// Stars and time are kept independently: 3 stars in 60 seconds followed by 1 star in 40 leaves 3
// stars and 40 seconds. Returns the best time including this fight.
std::int32_t keepBest(Context& context, std::int64_t role, const Record& record, std::int32_t stars,
                      std::int32_t seconds) {
    // The table and column names are the rules' own constants; every value is bound.
    std::string columns, holes, where;
    for (const auto& entry : record.place) {
        columns += fmt::format(", {}", entry.first);
        holes += ", ?";
        where += fmt::format(" AND {} = ?", entry.first);
    }
    // Binds the role, then the place values, then the extras, which is the order of the question
    // marks in both statements. Keep the three in step when changing either query.
    auto bound = [&](Statement statement, auto... last) {
        int index = 1;
        statement.bind(index++, role);
        for (const auto& entry : record.place) statement.bind(index++, entry.second);
        (statement.bind(index++, static_cast<std::int64_t>(last)), ...);
        return statement;
    };
    auto query =
        bound(context.db.prepare(fmt::format("SELECT best_time FROM {} WHERE role_id = ?{}", record.table, where)));
    // A best time under the shortest fight (a 0 kept before such reports were refused) is no record.
    std::optional<std::int64_t> best =
        query.step() && !query.isNull(0) ? std::optional<std::int64_t>(query.integer(0)) : std::nullopt;
    if (best && *best < Battles::kShortestFightSeconds) best.reset();
    // Raised before the write, so neither the stored time nor the returned one falls under the
    // shortest fight.
    seconds = std::max(seconds, Battles::kShortestFightSeconds);
    const bool wins = record.countsWins;
    // The conflict clause needs a unique key over role_id and the place columns. A first win
    // inserts wins as 1, later ones add 1.
    bound(context.db.prepare(fmt::format("INSERT INTO {0} (role_id{1}, stars, best_time{2}) VALUES (?{3}, ?, ?{4})"
                                         " ON CONFLICT (role_id{1}) DO UPDATE SET stars = max(stars, excluded.stars),"
                                         " best_time = CASE WHEN best_time < {6} THEN excluded.best_time"
                                         " ELSE min(best_time, excluded.best_time) END{5}",
                                         record.table, columns, wins ? ", wins" : "", holes, wins ? ", 1" : "",
                                         wins ? ", wins = wins + 1" : "", Battles::kShortestFightSeconds)),
          stars, seconds)
        .run();
    return static_cast<std::int32_t>(std::min<std::int64_t>(best.value_or(seconds), seconds));
}

}  // namespace server::BattleEnd
