// Devotion: a member gives the legion silver in steps of 10,000 or legion seals one by one, within a day's limits;
// the legion's gold and prosperity and the member's own totals grow, and the contribution list shows every member's.
// The prosperity a devotion brings is also what the legion's donation ranking counts.
#include <algorithm>

#include "game/protocol/legion_board.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/legion.h"
#include "server/rules/legion_funds.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// A gift must be a positive multiple of this, and ten steps fill kSilverPerDay. As the step is
// itself a multiple of kSilverPerProsperity, the division in devoteRule leaves no remainder:
// 30,000 silver gives 30,000 gold and 300 prosperity.
constexpr std::int32_t kSilverStep = 10'000;
constexpr std::int64_t kSilverPerDay = 100'000;
// Every kSilverPerProsperity silver adds a point of prosperity; the silver itself becomes the legion's gold.
constexpr std::int64_t kSilverPerProsperity = 100;
constexpr std::int32_t kSeal = 2001;
constexpr std::int64_t kSealsPerDay = 20;
constexpr std::int32_t kProsperityPerSeal = 10;
// What the server's own members are taken to have devoted, for each point of their donation score.
constexpr std::int64_t kStandInGoldPerScore = 50;

// The zero defaults stand for a member with no row for the legion.
struct Totals {
    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
};

// The query matches member and legion together. The table holds one row per member, so after a
// change of legion the old row no longer matches and the totals read as zero.
Totals totalsOf(Storage::Transaction& db, std::int64_t member, std::int64_t legionId) {
    auto row = db.prepare("SELECT gold, prosperity FROM legion_devotions WHERE member_id = ? AND legion_id = ?");
    row.bindAll(member, legionId);
    if (!row.step()) return {};
    return {row.integer(0), static_cast<std::int32_t>(row.integer(1))};
}

// Silver and seals are counted apart, so a role can use up both limits on the same day.
struct Today {
    std::int64_t silver = 0;
    std::int64_t seals = 0;
};

// The day is a whole number, the clock divided by kDayMs. When it changes no row matches, so the
// limits start again without any reset.
Today devotedToday(Context& context, std::int64_t role) {
    auto row = context.db.prepare("SELECT silver, seals FROM legion_devote_days WHERE role_id = ? AND day = ?");
    row.bindAll(role, context.nowMs() / kDayMs);
    if (!row.step()) return {};
    return {row.integer(0), row.integer(1)};
}

// Only the result is filled in. Returning nothing lets the rule below leave with a single return
// statement.
void refuse(Context& context, std::int32_t prompt) {
    GCDevoteLegion answer;
    answer.result = prompt;
    context.send(answer);
}

// Someone without a legion still gets an answer, with an empty list.
void rankingRule(Context& context, const CGDevoteLegionRanking&) {
    GCDevoteLegionRanking answer;
    if (const auto membership = Legions::of(context, context.link.roleId)) {
        for (const LegionMember& member : Legions::record(context, membership->legionId).members) {
            if (member.characterId < 0) {
                // The server's own members have devoted as much as their donation score tells.
                const std::int64_t gold = std::int64_t{member.fightScore} * kStandInGoldPerScore;
                // A row already there is kept, so the figures come from the score at the first
                // listing and do not follow it later. A score of 300 gives 15,000 gold and 150
                // prosperity.
                context.db.run(
                    "INSERT OR IGNORE INTO legion_devotions (member_id, legion_id, gold, prosperity) VALUES (?, ?, ?, "
                    "?)",
                    member.characterId, membership->legionId, gold, gold / kSilverPerProsperity);
            }
            // Read after the insert above, so a server member's first listing already shows its
            // figures.
            const Totals totals = totalsOf(context.db, member.characterId, membership->legionId);
            answer.entries.push_back({member.characterId, member.characterName, totals.gold, totals.prosperity});
        }
        // The most devoted first; equal ones keep the legion's order.
        std::stable_sort(answer.entries.begin(), answer.entries.end(),
                         [](const DevotionEntry& a, const DevotionEntry& b) { return a.gold > b.gold; });
    }
    context.send(answer);
}

// The checks run first and each refusal returns before the day's row, the member's totals or the
// legion's funds are written. Then the payment is recorded in that order and the answer is built
// from the new sums.
void devoteRule(Context& context, const CGDevoteLegion& request) {
    const std::int64_t role = context.link.roleId;
    const auto membership = Legions::of(context, role);
    if (!membership) return refuse(context, Prompt::kNoLegion);
    const bool silver = request.gold != 0;
    // Either field marks a seal gift, so a count without an id goes on to the seal branch and is
    // refused there by its id.
    const bool seals = request.goodsId != 0 || request.goodsCount != 0;
    // Equal flags mean that the request names both kinds or neither; exactly one is accepted.
    if (silver == seals) return refuse(context, Prompt::kDevoteSteps);
    const Today today = devotedToday(context, role);

    std::int64_t gold = 0;
    std::int32_t prosperity = 0;
    if (silver) {
        // The first test also stops negative amounts, which count as silver above; the second
        // stops amounts such as 15,000.
        if (request.gold < kSilverStep || request.gold % kSilverStep != 0) return refuse(context, Prompt::kDevoteSteps);
        // With 90,000 given today, 10,000 more lands on the limit and passes, while 20,000 is
        // refused.
        if (today.silver + request.gold > kSilverPerDay) return refuse(context, Prompt::kDevoteSilverDaily);
        if (Roles::value(context.db, role, Value::kSilver) < request.gold)
            return refuse(context, Prompt::kNotEnoughSilver);
        Roles::addValue(context.db, role, Value::kSilver, -std::int64_t{request.gold});
        gold = request.gold;
        prosperity = static_cast<std::int32_t>(request.gold / kSilverPerProsperity);
    } else {
        if (request.goodsId != kSeal) return refuse(context, Prompt::kDevoteOnlySeals);
        // The count is negated when the seals are taken, so a negative one would add seals to the
        // bag.
        if (request.goodsCount < 1) return refuse(context, Prompt::kDevoteSealsShort);
        if (today.seals + request.goodsCount > kSealsPerDay) return refuse(context, Prompt::kDevoteSealsDaily);
        // Taking the seals is also the test for having enough; a failure ends the rule here.
        if (!Roles::addGoods(context.db, role, kSeal, -std::int64_t{request.goodsCount}))
            return refuse(context, Prompt::kDevoteSealsShort);
        // The legion's gold stays at zero for seals. The daily limit keeps this product at 200 or
        // less.
        prosperity = request.goodsCount * kProsperityPerSeal;
    }

    // The first gift of a day makes the row and later ones add to it; the kind not given adds
    // zero.
    context.db.run(
        "INSERT INTO legion_devote_days (role_id, day, silver, seals) VALUES (?, ?, ?, ?) ON CONFLICT (role_id, day)"
        " DO UPDATE SET silver = silver + excluded.silver, seals = seals + excluded.seals",
        role, context.nowMs() / kDayMs, silver ? std::int64_t{request.gold} : 0,
        silver ? 0 : std::int64_t{request.goodsCount});
    // Read before the write below, as both the new row and the answer are worked out from it.
    const Totals before = totalsOf(context.db, role, membership->legionId);
    // Unlike the day's row, this one is overwritten with finished sums. After 40,000 in an earlier
    // legion, a first 10,000 here must leave 10,000 and not 50,000.
    context.db.run(
        "INSERT INTO legion_devotions (member_id, legion_id, gold, prosperity) VALUES (?, ?, ?, ?) ON CONFLICT"
        " (member_id) DO UPDATE SET legion_id = excluded.legion_id, gold = excluded.gold, prosperity ="
        " excluded.prosperity",
        role, membership->legionId, before.gold + gold, before.prosperity + prosperity);
    Legions::addFunds(context, membership->legionId, role, gold, prosperity);

    // Read back after the funds were added, so the answer shows the purse with this devotion in
    // it.
    const auto purse = Legions::purseOf(context, membership->legionId);
    GCDevoteLegion answer;
    answer.gold = purse ? purse->gold : 0;
    answer.prosperity = purse ? purse->prosperity : 0;
    answer.myGold = before.gold + gold;
    answer.myProsperity = before.prosperity + prosperity;
    answer.characterId = static_cast<std::int32_t>(role);
    if (silver) {
        context.send(Player::attributes(context, role));
    } else {
        Bag::pushStack(context, role, kSeal);
    }
    context.send(answer);
}

}  // namespace

void addLegionDevoteRules(Rules& rules) {
    // A member's totals count for the legion they were earned in; joining another starts them again.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_devotions (member_id INTEGER PRIMARY KEY, legion_id INTEGER NOT NULL, gold"
        " INTEGER NOT NULL DEFAULT 0, prosperity INTEGER NOT NULL DEFAULT 0)");
    // The pair of role and day is the key that the upsert in devoteRule names as its conflict
    // target.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_devote_days (role_id INTEGER NOT NULL, day INTEGER NOT NULL, silver INTEGER"
        " NOT NULL DEFAULT 0, seals INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (role_id, day))");
    rules.on<CGDevoteLegionRanking>(Access::Role, rankingRule);
    rules.on<CGDevoteLegion>(Access::Role, devoteRule);
}

}  // namespace server
