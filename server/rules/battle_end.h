// The end of a battle that a signed report closes, written once for chapters, instances, tower floors and treasure
// rooms, and for the battles still to come: take the key, judge the report, keep the stars and the best time, then
// pay and send. Each rule keeps only what is its own: the stars rule, where the record lives and what a win pays.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "server/core/battles.h"
#include "server/core/rules.h"
#include "server/rules/player.h"
#include "server/rules/tasks.h"

namespace server::BattleEnd {

enum class Verdict { Lost, Quit, Rejected, Won };

struct Judged {
    Verdict verdict = Verdict::Lost;
    // The battle whose key the report closed, when one was open.
    std::optional<Battles::Open> battle;

    bool won() const { return verdict == Verdict::Won; }
};

// Takes the role's key of the battle kind first, so that whatever follows, the battle has had its one result. A loss
// or a quit stands as it comes: it earns nothing, and refusing it would only mark an honest client as a cheat. A win
// stands when its battle was open and the report is signed with its key over the main line-up's strength; a rejected
// one is logged under `what`.
Judged judge(Context& context, std::string_view kind, std::string_view what, std::string_view digest,
             std::int64_t result, std::int64_t seconds);
// Turns a win into a rejection, for a battle whose target the rule no longer knows.
Judged reject(Context& context, std::string_view what, Judged judged);

// The verdict as the chapter, instance and tower answers carry it: a ChapterVerdict, or the refusal's prompt id.
std::int32_t verdictCode(Verdict verdict);

// Where a battle keeps each role's stars and best time: a table keyed by role_id and the battle's own columns, with
// the number of wins where the table counts them.
struct Record {
    std::string_view table;
    std::vector<std::pair<std::string_view, std::int64_t>> place;
    bool countsWins = false;
};
// Keeps the better stars and the better time of a won battle, and returns the best time with this one counted.
std::int32_t keepBest(Context& context, std::int64_t role, const Record& record, std::int32_t stars,
                      std::int32_t seconds);

// Sends the verdict, then the role's values, its bag when the win may have filled it, and the achievements the win
// may have moved.
template <class Answer>
void send(Context& context, std::int64_t role, const Answer& answer, bool withBag = true) {
    context.send(answer);
    context.send(Player::attributes(context, role));
    if (withBag) context.send(Player::bag(context, role));
    Tasks::pushAchievements(context, role);
}

}  // namespace server::BattleEnd
