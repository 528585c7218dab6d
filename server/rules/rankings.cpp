// The leaderboards: every role of the server and the arena's stand-ins ranked by fighting power, level, number of
// heroes or their best treasure's score; and the card of one ranked player with that player's treasures.
#include <algorithm>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/ranking.h"
#include "server/core/roles.h"
#include "server/rules/arena.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

using namespace Packets;

// The value arrives straight from the client as request.kind. The range check in ranking() relies
// on kPower being the lowest and kTreasure the highest with no gap between, so a new kind has to
// move that bound and get its own case in valueOf().
enum Kind : std::uint8_t { kPower = 1, kLevel = 2, kHeroes = 3, kTreasure = 4 };
constexpr std::size_t kShownRows = 30;

// One player's figures for all four boards at once: ranked() fills every field whatever the board,
// and valueOf() picks the one to compare. An empty treasure means the player holds none that the
// data tables know.
struct Ranked {
    Arena::Fighter who;
    std::int64_t power = 0;
    std::int32_t heroes = 0;
    std::optional<OrnamentRecord> treasure;  // the best of the player's treasures
};

std::vector<OrnamentRecord> treasuresOf(Context& context, std::int64_t id) {
    std::vector<OrnamentRecord> found;
    if (Arena::isStandIn(id)) {
        for (std::int32_t kind : Arena::standInTreasures(context, id)) {
            if (const auto row = context.data.byId<T_ORNAMENT>(kind)) found.push_back(Treasures::record(0, *row));
        }
        return found;
    }
    auto rows = context.db.prepare("SELECT only_id, kind FROM role_ornaments WHERE role_id = ? ORDER BY only_id");
    rows.bindAll(id);
    std::vector<std::pair<std::int64_t, std::int64_t>> held;
    while (rows.step()) held.emplace_back(rows.integer(0), rows.integer(1));
    for (const auto& [onlyId, kind] : held) {
        if (const auto row = context.data.byId<T_ORNAMENT>(kind)) found.push_back(Treasures::record(onlyId, *row));
    }
    return found;
}

Ranked ranked(Context& context, Arena::Fighter who) {
    Ranked out;
    const std::vector<Heroes::Hero> heroes =
        who.standIn ? Arena::lineUp(context, who.id) : Heroes::all(context, who.id);
    for (const auto& hero : heroes) out.power += hero.fightingPower;
    out.heroes = static_cast<std::int32_t>(heroes.size());
    for (const auto& treasure : treasuresOf(context, who.id)) {
        // The strict comparison keeps the first of equals: with scores 50, 80 and 80 the second
        // treasure stays, which for a role is the one with the lower only_id.
        if (!out.treasure || treasure.scroe > out.treasure->scroe) out.treasure = treasure;
    }
    // The move comes last because the lines above still read who.
    out.who = std::move(who);
    return out;
}

std::vector<Ranked> everyone(Context& context) {
    std::vector<Ranked> all;
    std::vector<std::int64_t> roles;
    auto rows = context.db.prepare("SELECT id FROM roles ORDER BY id");
    while (rows.step()) roles.push_back(rows.integer(0));
    for (std::int64_t id : roles) {
        if (auto who = Arena::fighter(context, id)) all.push_back(ranked(context, std::move(*who)));
    }
    Arena::seed(context);
    for (std::int32_t i = 0; i < Arena::kStandIns; ++i) {
        if (auto who = Arena::fighter(context, Arena::kStandInBase + i)) all.push_back(ranked(context, *who));
    }
    return all;
}

// The level board compares the fighter's grade. The zero for a missing treasure is only a fallback
// there, since sorted() removes such players before comparing.
std::int64_t valueOf(const Ranked& r, std::uint8_t kind) {
    switch (kind) {
        case kPower: return r.power;
        case kLevel: return r.who.grade;
        case kHeroes: return r.heroes;
        case kTreasure: return r.treasure ? r.treasure->scroe : 0;
        default: return 0;
    }
}

// Best first; of two alike the one that came first (the older role, then the higher stand-in) stands higher.
std::vector<Ranked> sorted(Context& context, std::uint8_t kind) {
    std::vector<Ranked> all = everyone(context);
    // Only the treasure board drops players; the others keep everyone, even at a value of 0.
    if (kind == kTreasure) std::erase_if(all, [](const Ranked& r) { return !r.treasure; });
    // Stability is what carries the order of everyone() into ties: levels 28, 30, 30 come out as
    // second, third, first.
    std::ranges::stable_sort(all,
                             [kind](const Ranked& a, const Ranked& b) { return valueOf(a, kind) > valueOf(b, kind); });
    return all;
}

// Places count from 1, and 0 means the player is not on this board, as happens to a role without
// treasures on the treasure board.
std::int32_t placeOf(const std::vector<Ranked>& all, std::int64_t id) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].who.id == id) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

OrnamentBrief briefOf(const std::optional<OrnamentRecord>& treasure) {
    return treasure ? Treasures::brief(*treasure) : OrnamentBrief{};
}

void ranking(Context& context, const CGRanking& request) {
    const std::int64_t role = context.link.roleId;
    if (request.kind < kPower || request.kind > kTreasure) return context.showMsg(Prompt::kTypeClosed);
    // The whole board is kept, not just the shown rows, so a player in 57th place is still told
    // 57.
    const std::vector<Ranked> all = sorted(context, request.kind);
    const std::int32_t mine = placeOf(all, role);
    if (request.kind == kTreasure) {
        GCRankingOrnament answer;
        answer.myRanking = mine;
        for (std::size_t i = 0; i < all.size() && i < kShownRows; ++i) {
            const Ranked& r = all[i];
            answer.entries.push_back({static_cast<std::int32_t>(r.who.id), r.who.name, r.who.headId,
                                      static_cast<std::int16_t>(r.who.grade), briefOf(r.treasure)});
        }
        // The player's own treasure closes the list, whether or not it is ranked.
        const Ranked own = ranked(context, *Arena::fighter(context, role));
        answer.entries.push_back({static_cast<std::int32_t>(role), own.who.name, own.who.headId,
                                  static_cast<std::int16_t>(own.who.grade), briefOf(own.treasure)});
        return context.send(answer);
    }
    GCRanking answer;
    answer.myRanking = mine;
    // Runs past the shown rows, since the player's own value is needed at any place.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].who.id == role) answer.myValue = static_cast<std::int32_t>(valueOf(all[i], request.kind));
    }
    for (std::size_t i = 0; i < all.size() && i < kShownRows; ++i) {
        const Ranked& r = all[i];
        RankingEntry entry;
        entry.headId = r.who.headId;
        entry.playerId = static_cast<std::int32_t>(r.who.id);
        entry.rank = static_cast<std::int32_t>(i + 1);
        entry.level = static_cast<std::int16_t>(r.who.grade);
        entry.name = r.who.name;
        // Power is summed in 64 bits but sent in 32, so 3,000,000,000 goes out as 2,147,483,647.
        // The sort has already used the full value, so the order is unaffected.
        entry.rankedValue = static_cast<std::int32_t>(std::min<std::int64_t>(valueOf(r, request.kind), INT32_MAX));
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

void personInfo(Context& context, const CGRankingPersonInfo& request) {
    Arena::seed(context);
    const auto who = Arena::fighter(context, request.playerId);
    if (!who || request.playerId < 1) return context.showMsg(Prompt::kNoSuchPlayer);
    const Ranked r = ranked(context, *who);
    GCRankingPersonInfo answer;
    answer.playerId = request.playerId;
    answer.power = static_cast<std::int32_t>(std::min<std::int64_t>(r.power, INT32_MAX));
    answer.followerNum = static_cast<std::int16_t>(r.heroes);
    // The arena's own rank and points, not a place on any of these boards.
    answer.jjcRanking = who->rank;
    answer.score = who->points;
    answer.grade = static_cast<std::int16_t>(who->grade);
    answer.characterSetupId = who->headId;
    answer.name = who->name;
    // The field is a single byte: a grade of 300 is sent as 255 instead of wrapping round to 44.
    answer.vipGrade = static_cast<std::uint8_t>(std::clamp(who->vip, 0, 255));
    // These are the heroes of the line-up, whereas followerNum counts all heroes of a role, so the
    // two numbers can differ.
    for (const auto& hero : Arena::lineUp(context, who->id)) {
        answer.entries.push_back(
            {hero.id, static_cast<std::int16_t>(hero.grade), static_cast<std::uint8_t>(hero.star)});
    }
    context.send(answer);
}

void playerTreasures(Context& context, const CGRankingPlayerOrnament& request) {
    // Ids below 1 are refused before the arena is asked. A known player without treasures still
    // gets an answer, with an empty list.
    if (request.playerId < 1 || !Arena::fighter(context, request.playerId))
        return context.showMsg(Prompt::kNoSuchPlayer);
    GCRankingPlayerOrnament answer;
    for (const auto& treasure : treasuresOf(context, request.playerId))
        answer.ornaments.push_back(Treasures::brief(treasure));
    context.send(answer);
}

}  // namespace

void addRankingRules(Rules& rules) {
    rules.on<CGRanking>(Access::Role, ranking);
    rules.on<CGRankingPersonInfo>(Access::Role, personInfo);
    rules.on<CGRankingPlayerOrnament>(Access::Role, playerTreasures);
}

}  // namespace server
