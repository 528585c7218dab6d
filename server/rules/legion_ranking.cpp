// The legion rankings: every legion of the server by donation (the prosperity its members devoted), by activity (the
// soul stones they gave each other among it) or by power (its members' heroes), with its place in each.
#include <algorithm>

#include "game/protocol/legion_board.h"
#include "server/rules/features.h"
#include "server/rules/legion.h"

namespace server {
namespace {

using namespace Packets;

// Places 1, 2, ... by a score, the higher first; equal scores keep the order of founding.
template <class Score>
void place(std::vector<LegionEntry>& legions, Score score, std::int32_t LegionEntry::*rank) {
    std::vector<LegionEntry*> order;
    for (LegionEntry& e : legions) order.push_back(&e);
    std::stable_sort(order.begin(), order.end(),
                     [&](const LegionEntry* a, const LegionEntry* b) { return score(*a) > score(*b); });
    for (std::size_t i = 0; i < order.size(); ++i) order[i]->*rank = static_cast<std::int32_t>(i + 1);
}

void rankingRule(Context& context, const CGRankingLegion& request) {
    std::vector<LegionEntry> legions;
    auto rows = context.db.prepare(
        "SELECT id, name, notice, flag, grade, fight_score, activity_score FROM legions ORDER BY id");
    while (rows.step()) {
        LegionEntry e;
        e.factionId = static_cast<std::int32_t>(rows.integer(0));
        e.factionName = rows.text(1);
        e.factionMsg = rows.text(2);
        e.falgId = static_cast<std::int32_t>(rows.integer(3));
        e.grade = static_cast<std::int16_t>(rows.integer(4));
        e.fightScore = static_cast<std::int32_t>(rows.integer(5));
        e.activityScore = static_cast<std::int32_t>(rows.integer(6));
        legions.push_back(std::move(e));
    }
    for (LegionEntry& e : legions) {
        const GCMyLegion record = Legions::record(context, e.factionId);
        e.ownerId = record.ownerId;
        e.ownerName = record.ownerName;
        e.number = static_cast<std::int32_t>(record.members.size());
        for (const LegionMember& member : record.members) e.totalZhanli += member.zhanli;
    }
    place(
        legions, [](const LegionEntry& e) { return std::int64_t{e.fightScore}; }, &LegionEntry::fightRanking);
    place(
        legions, [](const LegionEntry& e) { return std::int64_t{e.activityScore}; }, &LegionEntry::activityRanking);
    place(
        legions, [](const LegionEntry& e) { return e.totalZhanli; }, &LegionEntry::zhanliRanking);

    // Kinds past the last one are answered as the last, so that a reply always names a list the client keeps.
    const std::uint8_t kind = std::min<std::uint8_t>(request.kind, LEGION_RANKING_POWER);
    std::int32_t LegionEntry::*rank = kind == LEGION_RANKING_DONATION   ? &LegionEntry::fightRanking
                                      : kind == LEGION_RANKING_ACTIVITY ? &LegionEntry::activityRanking
                                                                        : &LegionEntry::zhanliRanking;
    std::sort(legions.begin(), legions.end(),
              [&](const LegionEntry& a, const LegionEntry& b) { return a.*rank < b.*rank; });
    GCRankingLegion answer;
    answer.kind = kind;
    answer.legions.assign(legions.begin(), legions.end());
    context.send(answer);
}

}  // namespace

void addLegionRankingRules(Rules& rules) {
    rules.on<CGRankingLegion>(Access::Role, rankingRule);
}

}  // namespace server
