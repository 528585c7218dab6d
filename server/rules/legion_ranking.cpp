// The legion rankings: every legion of the server by donation (its prosperity), by activity (its own activity and
// the soul stones its members gave each other) or by power (its members' main line-ups), with its place in each.
#include <algorithm>
#include <functional>

#include "game/protocol/legion_board.h"
#include "server/rules/features.h"
#include "server/rules/legion_members.h"

namespace server {
namespace {

using namespace Packets;

struct Ranked {
    Legions::Legion legion;
    LegionEntry entry;
};

std::int32_t giftsIn(Storage::Transaction& db, std::int64_t legionId) {
    return static_cast<std::int32_t>(
        db.integer("SELECT COALESCE(SUM(given), 0) FROM legion_donations WHERE legion_id = ?", legionId).value_or(0));
}

// Places 1, 2, ... by a score, the higher first; equal scores keep the order of founding.
template <class Score>
void place(std::vector<Ranked>& legions, Score score, std::int32_t LegionEntry::*rank) {
    std::vector<Ranked*> order;
    for (Ranked& r : legions) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [&](const Ranked* a, const Ranked* b) { return score(*a) > score(*b); });
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->entry.*rank = static_cast<std::int32_t>(i + 1);
}

void rankingRule(Context& context, const CGRankingLegion& request) {
    std::vector<Ranked> legions;
    for (const Legions::Legion& legion : Legions::all(context.db)) {
        Ranked r{legion, {}};
        LegionEntry& e = r.entry;
        e.factionId = static_cast<std::int32_t>(legion.id);
        e.factionName = legion.name;
        e.grade = static_cast<std::int16_t>(legion.grade);
        e.factionMsg = legion.notice;
        e.falgId = legion.flagId;
        const auto members = Legions::members(context.db, legion.id);
        e.number = static_cast<std::int32_t>(members.size());
        for (const Legions::Member& member : members) e.totalZhanli += Legions::powerOf(context, member);
        if (!members.empty()) {
            e.ownerId = static_cast<std::int32_t>(members.front().id);
            e.ownerName = members.front().name;
        }
        e.fightScore = legion.prosperity;
        e.activityScore = legion.activity + giftsIn(context.db, legion.id);
        legions.push_back(std::move(r));
    }
    place(legions, [](const Ranked& r) { return std::int64_t{r.entry.fightScore}; }, &LegionEntry::fightRanking);
    place(legions, [](const Ranked& r) { return std::int64_t{r.entry.activityScore}; }, &LegionEntry::activityRanking);
    place(legions, [](const Ranked& r) { return r.entry.totalZhanli; }, &LegionEntry::zhanliRanking);

    // Kinds past the last one are answered as the last, so that a reply always names a list the client keeps.
    const std::uint8_t kind = std::min<std::uint8_t>(request.kind, LEGION_RANKING_POWER);
    std::int32_t LegionEntry::*rank = kind == LEGION_RANKING_DONATION   ? &LegionEntry::fightRanking
                                      : kind == LEGION_RANKING_ACTIVITY ? &LegionEntry::activityRanking
                                                                        : &LegionEntry::zhanliRanking;
    std::sort(legions.begin(), legions.end(),
              [&](const Ranked& a, const Ranked& b) { return a.entry.*rank < b.entry.*rank; });
    GCRankingLegion answer;
    answer.kind = kind;
    for (const Ranked& r : legions) answer.legions.push_back(r.entry);
    context.send(answer);
}

}  // namespace

void addLegionRankingRules(Rules& rules) {
    rules.on<CGRankingLegion>(Access::Role, rankingRule);
}

}  // namespace server
