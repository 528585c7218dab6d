// The arena: a ladder of every role that entered and of the server's stand-ins. A role enters at the foot of the
// ladder, challenges the fighter just above it, and a signed win swaps their places. Points climb the arena levels of
// t_arena_group; wins pay arena medals up to a weekly cap, and each new week pays the medals of the role's level. A day
// holds five challenges, a few more can be bought for diamonds, and after each challenge the heroes rest a while before
// the next.
#include "server/rules/arena.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/data/tables/rows_tasks.h"
#include "game/protocol/arena.h"
#include "server/core/battles.h"
#include "server/core/clock.h"
#include "server/core/roles.h"
#include "server/rules/activity.h"
#include "server/rules/battle_end.h"
#include "server/rules/faction.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace Arena {

namespace {

constexpr std::array<std::string_view, 12> kFirstParts = {"Bren", "Cor", "Dun", "Eld",  "Fen", "Gar",
                                                          "Hal",  "Ivo", "Jor", "Kess", "Lys", "Mor"};
// The index modulo 12 picks the first part and the index divided by 12 the last, so index 13 is
// Coran. The lists make 60 names; kStandIns must not exceed that, or the last part would be read
// past the end of its list.
constexpr std::array<std::string_view, 5> kLastParts = {"wyn", "an", "ith", "mar", "ric"};

// The stand-in at ladder index i (0 at the top) is strong in proportion to how high it starts.
std::int32_t mightOf(std::int32_t index) {
    return kStandIns - index;
}

std::vector<std::int32_t> heroPool(Context& context) {
    std::vector<std::int32_t> pool;
    for (const auto& row : context.data.all<T_CHARACTER>()) {
        if (row.followerKind == 1 && row.id > 10000 && row.id < 20000) pool.push_back(row.id);
    }
    return pool;
}

struct StandInHero {
    std::int32_t heroId = 0, grade = 1, star = 0;
};

// Builds the same heroes for an index each time, from arithmetic alone, so nothing about them is
// stored and the face shown by fighter agrees with the team sent by lineUp. A might of 40 gives 1
// + 40 / 16 = 3 heroes of grade 20 with 2 stars.
std::vector<StandInHero> standInHeroes(Context& context, std::int32_t index) {
    const std::vector<std::int32_t> pool = heroPool(context);
    std::vector<StandInHero> heroes;
    if (pool.empty()) return heroes;
    const std::int32_t might = mightOf(index);
    // Capped at the pool's size, so that a small table does not ask for more heroes than it holds.
    const std::int32_t count = std::min<std::int32_t>(1 + might / 16, static_cast<std::int32_t>(pool.size()));
    for (std::int32_t k = 0; k < count; ++k) {
        // With 30 heroes in the pool, index 2 picks positions 14, 25 and 36 % 30 = 6.
        const auto pick = static_cast<std::size_t>(index * 7 + k * 11) % pool.size();
        heroes.push_back({pool[pick], std::max(1, might / 2), might / 20});
    }
    return heroes;
}

}  // namespace

void addSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS arena_ladder (fighter INTEGER PRIMARY KEY, rank INTEGER NOT NULL UNIQUE,"
        " points INTEGER NOT NULL DEFAULT 0)");
    // The day column dates used and bought, and the week column dates week_badges; standing clears
    // those counts when their date is no longer the present one.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_arena (role_id INTEGER PRIMARY KEY, best_points INTEGER NOT NULL DEFAULT 0,"
        " best_group INTEGER NOT NULL DEFAULT 1, wins INTEGER NOT NULL DEFAULT 0, games INTEGER NOT NULL DEFAULT 0,"
        " streak INTEGER NOT NULL DEFAULT 0, day INTEGER NOT NULL DEFAULT 0, used INTEGER NOT NULL DEFAULT 0,"
        " bought INTEGER NOT NULL DEFAULT 0, week INTEGER NOT NULL DEFAULT 0,"
        " week_badges INTEGER NOT NULL DEFAULT 0, rested_ms INTEGER NOT NULL DEFAULT 0)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS arena_log (id INTEGER PRIMARY KEY, role_id INTEGER NOT NULL,"
        " at_ms INTEGER NOT NULL, result INTEGER NOT NULL, points INTEGER NOT NULL, opponent INTEGER NOT NULL)");
}

void seed(Context& context) {
    if (context.db.integer("SELECT COUNT(*) FROM arena_ladder WHERE fighter >= ?", kStandInBase).value_or(0) > 0)
        return;
    // Stand-ins come above whoever is there already, so that a ladder made before them keeps its order.
    context.db.run("UPDATE arena_ladder SET rank = rank + ?", kStandIns);
    for (std::int32_t i = 0; i < kStandIns; ++i) {
        context.db.run("INSERT INTO arena_ladder (fighter, rank, points) VALUES (?, ?, ?)", kStandInBase + i, i + 1,
                       20 * mightOf(i));
    }
}

// Gives nothing when a role's id is unknown. A fighter that is not on the ladder still comes back,
// with rank 0 and 0 points, and callers such as swapPlaces must allow for that.
std::optional<Fighter> fighter(Context& context, std::int64_t id) {
    Fighter found;
    found.id = id;
    found.rank = static_cast<std::int32_t>(
        context.db.integer("SELECT rank FROM arena_ladder WHERE fighter = ?", id).value_or(0));
    found.points = static_cast<std::int32_t>(
        context.db.integer("SELECT points FROM arena_ladder WHERE fighter = ?", id).value_or(0));
    if (isStandIn(id)) {
        const auto index = static_cast<std::int32_t>(id - kStandInBase);
        found.standIn = true;
        found.name = fmt::format("{}{}", kFirstParts[static_cast<std::size_t>(index) % kFirstParts.size()],
                                 kLastParts[static_cast<std::size_t>(index) / kFirstParts.size()]);
        const auto heroes = standInHeroes(context, index);
        // The same grade formula as in standInHeroes, so the fighter's shown grade matches that of
        // its heroes.
        found.grade = std::max(1, mightOf(index) / 2);
        found.vip = mightOf(index) / 15;
        if (!heroes.empty()) {
            // The first hero lends its face, the same one that match marks as master.
            if (const auto lead = context.data.byId<T_CHARACTER>(heroes.front().heroId)) found.headId = lead->headId;
        }
        return found;
    }
    const auto role = Roles::find(context.db, id);
    if (!role) return std::nullopt;
    found.name = role->name;
    found.headId = role->headId;
    found.grade = static_cast<std::int32_t>(Roles::value(context.db, id, Value::kLevel, 1));
    found.vip = static_cast<std::int32_t>(Roles::value(context.db, id, Value::kVip));
    return found;
}

// Fighters whose role is not found are left out, so a position in the result can differ from the
// rank; use Fighter::rank for the place.
std::vector<Fighter> ladder(Context& context) {
    seed(context);
    std::vector<std::int64_t> ids;
    auto rows = context.db.prepare("SELECT fighter FROM arena_ladder ORDER BY rank");
    while (rows.step()) ids.push_back(rows.integer(0));
    std::vector<Fighter> all;
    for (std::int64_t id : ids) {
        if (auto found = fighter(context, id)) all.push_back(std::move(*found));
    }
    return all;
}

std::vector<Heroes::Hero> lineUp(Context& context, std::int64_t id) {
    std::vector<Heroes::Hero> heroes;
    if (isStandIn(id)) {
        for (const auto& h : standInHeroes(context, static_cast<std::int32_t>(id - kStandInBase)))
            heroes.push_back(Heroes::at(context, h.heroId, h.grade, h.star));
        return heroes;
    }
    // The order matters to match, which makes the first hero the master and takes the screen slot
    // from the position. Sorting by member index keeps the player's own arrangement.
    auto members = Heroes::team(context, id, Heroes::kMainTeam);
    std::ranges::sort(members, {}, &Heroes::Member::index);
    for (const auto& member : members) {
        // A team member without a matching hero is skipped, and those after it move up a position.
        if (auto hero = Heroes::find(context, id, member.heroId)) heroes.push_back(*hero);
    }
    return heroes;
}

std::vector<std::int32_t> standInTreasures(Context& context, std::int64_t id) {
    std::vector<std::int32_t> kinds;
    if (!isStandIn(id)) return kinds;
    const auto treasures = context.data.all<T_ORNAMENT>();
    if (treasures.empty()) return kinds;
    const auto index = static_cast<std::size_t>(id - kStandInBase);
    const std::size_t count = 1 + static_cast<std::size_t>(mightOf(static_cast<std::int32_t>(index))) / 12;
    for (std::size_t k = 0; k < count; ++k) kinds.push_back(treasures[(index * 5 + k * 3) % treasures.size()].id);
    return kinds;
}

}  // namespace Arena

namespace {

using namespace Packets;
using Arena::Fighter;

constexpr std::string_view kBattleKind = "arena";
constexpr std::int32_t kMostBought = 2;   // challenges that may be bought a day
// The first purchase of a day costs 20 and the second 40.
constexpr std::int32_t kFightPrice = 20;  // diamonds, times the number of the purchase in the day
// The rest is set by battleEnd, counted from the moment the result arrives.
constexpr std::int64_t kRestMs = 60'000;  // between one challenge's end and the next
constexpr std::int32_t kWinPoints = 20;
constexpr std::int32_t kLossPoints = 10;
constexpr std::int32_t kMostStreakBonus = 10;  // a win's extra points: one for each win of the streak
constexpr std::int32_t kWinMedals = 5;
// Caps the medals from wins alone; the weekly pay of a level is not counted against it.
constexpr std::int32_t kWeekMedals = 100;
constexpr std::int32_t kMedal = 1001;
constexpr std::int32_t kLogLength = 20;
constexpr std::int32_t kMostRows = 50;  // of one page of the ladder
// In the log 0 means won, the reverse of the battle answer's outcome, where 1 means won.
constexpr std::uint8_t kLogWon = 0, kLogLost = 1;

// Sorted by id because groupFor keeps the last row that fits.
std::vector<T_ARENAGROUP> groups(Context& context) {
    auto all = context.data.all<T_ARENAGROUP>();
    std::ranges::sort(all, {}, &T_ARENAGROUP::id);
    return all;
}

// The highest level whose points the role has reached.
std::int32_t groupFor(Context& context, std::int32_t points) {
    std::int32_t group = 1;
    for (const auto& row : groups(context)) {
        // Runs through the whole list without stopping, so the highest id that fits wins. With
        // thresholds of 0, 100 and 300, a role with 150 points is in the second level; below the
        // first threshold the level stays 1.
        if (points >= row.points) group = row.id;
    }
    return group;
}

// The medals a level's week pays: ten a level.
std::int32_t levelReward(std::int32_t group) {
    return 10 * group;
}

struct Standing {
    std::int32_t bestPoints = 0, bestGroup = 1, wins = 0, games = 0, streak = 0;
    std::int32_t used = 0, bought = 0, weekBadges = 0;
    std::int64_t restedMs = 0;
    bool weekPaid = false;  // this reading paid the medals of a week gone by
};

// The role's record, with the day's and the week's counts started afresh when their day or week has passed.
Standing standing(Context& context, std::int64_t role) {
    const std::int64_t day = context.nowMs() / kDayMs;
    const std::int64_t week = context.nowMs() / kWeekMs;
    // A new record starts with the present day and week, so a role's first visit does not count as
    // a week gone by and pays nothing.
    context.db.run("INSERT OR IGNORE INTO role_arena (role_id, day, week) VALUES (?, ?, ?)", role, day, week);
    context.db.run("UPDATE role_arena SET day = ?, used = 0, bought = 0 WHERE role_id = ? AND day <> ?", day, role,
                   day);
    // A week gone by pays the medals of the level the role stands at.
    bool weekPaid = false;
    // The payment must come before the update that stores the new week, because the old week in
    // the row is what shows that it is due. A role away for several weeks is paid once, at the
    // level of its present points.
    if (context.db.integer("SELECT week FROM role_arena WHERE role_id = ? AND week <> ?", role, week)) {
        const auto points = context.db.integer("SELECT points FROM arena_ladder WHERE fighter = ?", role);
        // A role that is not on the ladder has no level to be paid for, but its week still moves
        // on below.
        if (points) {
            Roles::addGoods(context.db, role, kMedal,
                            levelReward(groupFor(context, static_cast<std::int32_t>(*points))));
            weekPaid = true;
        }
    }
    context.db.run("UPDATE role_arena SET week = ?, week_badges = 0 WHERE role_id = ? AND week <> ?", week, role, week);
    auto row = context.db.prepare(
        "SELECT best_points, best_group, wins, games, streak, used, bought, week_badges, rested_ms FROM role_arena"
        " WHERE role_id = ?");
    row.bindAll(role);
    Standing s;
    s.weekPaid = weekPaid;
    if (!row.step()) return s;
    s.bestPoints = static_cast<std::int32_t>(row.integer(0));
    s.bestGroup = static_cast<std::int32_t>(row.integer(1));
    s.wins = static_cast<std::int32_t>(row.integer(2));
    s.games = static_cast<std::int32_t>(row.integer(3));
    s.streak = static_cast<std::int32_t>(row.integer(4));
    s.used = static_cast<std::int32_t>(row.integer(5));
    s.bought = static_cast<std::int32_t>(row.integer(6));
    s.weekBadges = static_cast<std::int32_t>(row.integer(7));
    s.restedMs = row.integer(8);
    return s;
}

// Overwrites the counters together, so the Standing passed in must be a fresh one from standing,
// with no other write to the record in between. The day and week columns are left to standing.
void store(Context& context, std::int64_t role, const Standing& s) {
    context.db.run(
        "UPDATE role_arena SET best_points = ?, best_group = ?, wins = ?, games = ?, streak = ?, used = ?, bought = ?,"
        " week_badges = ?, rested_ms = ? WHERE role_id = ?",
        s.bestPoints, s.bestGroup, s.wins, s.games, s.streak, s.used, s.bought, s.weekBadges, s.restedMs, role);
}

// The role's place, at the foot of the ladder the first time.
Fighter enter(Context& context, std::int64_t role) {
    Arena::seed(context);
    if (!context.db.integer("SELECT rank FROM arena_ladder WHERE fighter = ?", role)) {
        const std::int64_t last = context.db.integer("SELECT MAX(rank) FROM arena_ladder").value_or(0);
        context.db.run("INSERT INTO arena_ladder (fighter, rank, points) VALUES (?, ?, 0)", role, last + 1);
    }
    // The dereference relies on the role existing, as fighter gives nothing only for an unknown
    // role.
    return *Arena::fighter(context, role);
}

std::int32_t priceOf(const Standing& s) {
    return kFightPrice * (s.bought + 1);
}

// Not a pure read: it may place the role on the ladder, roll its day and week over and pay the
// week's medals. A caller that passes weekPaid learns whether the bag has changed.
GCArenaInfo info(Context& context, std::int64_t role, bool* weekPaid = nullptr) {
    const Fighter me = enter(context, role);
    const Standing s = standing(context, role);
    if (weekPaid) *weekPaid = s.weekPaid;
    GCArenaInfo answer;
    answer.groupId = groupFor(context, me.points);
    answer.playerPoint = me.points;
    answer.weekBadgeAmount = s.weekBadges;
    answer.maxBadgeAmount = kWeekMedals;
    answer.maxPointHistory = s.bestPoints;
    answer.maxGroupIdHistory = s.bestGroup;
    answer.totalGamesVictory = s.wins;
    answer.totalGames = s.games;
    answer.rank = me.rank;
    answer.usedGames = s.used;
    answer.canTotalGames = Arena::kFreeFights + s.bought;
    answer.buyEnterPrice = priceOf(s);
    for (const auto& row : groups(context)) answer.entries.push_back({row.id, levelReward(row.id), row.points});
    return answer;
}

void sendInfo(Context& context, const CGArenaInfo&) {
    bool weekPaid = false;
    context.send(info(context, context.link.roleId, &weekPaid));
    // The medals were added to the bag while the answer was being built, so the client needs the
    // bag again.
    if (weekPaid) context.send(Player::bag(context, context.link.roleId));
}

void rankPage(Context& context, const CGArenaAdd& request) {
    Arena::seed(context);
    GCArenaAdd answer;
    const std::int32_t first = std::max(1, request.firstRank);
    // A negative count becomes 0 and gives an empty page. Passed on as it is, it would lift the
    // limit, since SQLite reads a negative LIMIT as none.
    const std::int32_t count = std::clamp(request.count, 0, kMostRows);
    auto rows = context.db.prepare("SELECT fighter FROM arena_ladder WHERE rank >= ? ORDER BY rank LIMIT ?");
    rows.bindAll(first, count);
    std::vector<std::int64_t> ids;
    while (rows.step()) ids.push_back(rows.integer(0));
    for (std::int64_t id : ids) {
        if (const auto f = Arena::fighter(context, id))
            answer.entries.push_back({f->rank, f->points, static_cast<std::int32_t>(f->id), f->name});
    }
    context.send(answer);
}

void combatLog(Context& context, const CGArenaCombatLog&) {
    const std::int64_t role = context.link.roleId;
    auto rows = context.db.prepare(
        "SELECT at_ms, result, points, opponent FROM arena_log WHERE role_id = ? ORDER BY id DESC LIMIT ?");
    rows.bindAll(role, kLogLength);
    struct Line {
        std::int64_t at, result, points, opponent;
    };
    std::vector<Line> lines;
    while (rows.step()) lines.push_back({rows.integer(0), rows.integer(1), rows.integer(2), rows.integer(3)});
    GCArenaCombatLog answer;
    for (const Line& line : lines) {
        CombatLogEntry entry;
        entry.result = static_cast<std::uint8_t>(line.result);
        entry.point = static_cast<std::int32_t>(line.points);
        entry.playerId = static_cast<std::int32_t>(line.opponent);
        // Sent as whole seconds gone by, not as a time of day; a clock that has been set back
        // gives 0 rather than a negative age.
        entry.time = std::max<std::int64_t>(0, (context.nowMs() - line.at) / 1'000);
        // A line whose opponent no longer exists is still sent, with the name, face and grades
        // left at their defaults.
        if (const auto other = Arena::fighter(context, line.opponent)) {
            entry.name = other->name;
            entry.headId = other->headId;
            entry.grade = static_cast<std::int16_t>(other->grade);
            entry.vipGrade = static_cast<std::int16_t>(other->vip);
        }
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

// Gives up the wait of the match button: the refusal is the answer.
void refuseMatch(Context& context, std::int32_t prompt, const std::vector<std::string>& arguments = {}) {
    context.showMsg(prompt, arguments);
}

void match(Context& context, const CGArenaBattle&) {
    const std::int64_t role = context.link.roleId;
    const Fighter me = enter(context, role);
    Standing s = standing(context, role);
    // The refusals all come before the count is raised, so a refused request costs no challenge.
    if (s.used >= Arena::kFreeFights + s.bought) return refuseMatch(context, Prompt::kArenaNoFightsLeft);
    const std::int64_t now = context.nowMs();
    if (now < s.restedMs) {
        // Rounded up, so the player is not told 0 seconds while still resting: 1 ms left says 1
        // and 1,500 ms says 2.
        const std::int64_t seconds = (s.restedMs - now + 999) / 1'000;
        return refuseMatch(context, Prompt::kArenaResting, {std::to_string(seconds)});
    }
    if (Heroes::team(context, role, Heroes::kMainTeam).empty()) return refuseMatch(context, Prompt::kRewardTaskNoTeam);
    // The one just above; the top of the ladder meets the one below.
    const std::int32_t target = me.rank > 1 ? me.rank - 1 : 2;
    const auto opponentId = context.db.integer("SELECT fighter FROM arena_ladder WHERE rank = ?", target);
    const auto opponent = opponentId ? Arena::fighter(context, *opponentId) : std::nullopt;
    if (!opponent) return refuseMatch(context, Prompt::kArenaNoOpponent);
    // The challenge is spent when it starts, not when its result comes in, so one that is left
    // unfinished still counts.
    s.used += 1;
    store(context, role, s);
    Activity::noteArenaFight(context, role);

    GCArenaBattle answer;
    answer.opponentId = static_cast<std::int32_t>(opponent->id);
    answer.isRobot = opponent->standIn ? 1 : 0;
    answer.name = opponent->name;
    // The opponent's id goes into the battle as its target, and battleEnd takes the opponent from
    // there instead of from the client's report.
    answer.arenaKey =
        Battles::open(context.db, role, kBattleKind, static_cast<std::int32_t>(opponent->id), context.nowMs());
    const auto heroes = Arena::lineUp(context, opponent->id);
    for (std::size_t k = 0; k < heroes.size(); ++k) {
        const Heroes::Hero& hero = heroes[k];
        ArenaHero out;
        out.characterSetupId = hero.id;
        out.grade = static_cast<std::int16_t>(hero.grade);
        Heroes::copyAttributes(hero, out);
        out.moveSpeed = hero.moveSpeed;
        out.attackSpeed = hero.attackSpeed;
        out.skills = Heroes::skills(context, opponent->standIn ? 0 : opponent->id, hero);
        out.isMaster = k == 0 ? 1 : 0;
        out.screenSlot = static_cast<std::uint8_t>(Heroes::screenSlot(static_cast<std::int32_t>(k)));
        out.starLevel = static_cast<std::uint8_t>(hero.star);
        answer.heroes.push_back(out);
    }
    context.send(answer);
    // The challenge may bring the arena week's chest within reach: the town's mark and the list's badge are told.
    Activity::sendTips(context);
}

void setPoints(Context& context, std::int64_t fighter, std::int32_t points) {
    // Points stop at 0. A fighter without a ladder row is not added by this update.
    context.db.run("UPDATE arena_ladder SET points = ? WHERE fighter = ?", std::max(0, points), fighter);
}

// The winner takes the loser's place when the loser stood higher.
void swapPlaces(Context& context, const Fighter& winner, const Fighter& loser) {
    // A loser with rank 0 is not on the ladder and has no place to give. A winner that already
    // stands higher keeps its place, as when the top fighter beats the second.
    if (loser.rank < 1 || winner.rank <= loser.rank) return;
    // Ranks are unique, so the loser waits at -1 while the winner moves in. With a winner at 8 and
    // a loser at 7, the loser goes to -1, the winner to 7 and the loser to 8; without the first
    // step two rows would share rank 7.
    context.db.run("UPDATE arena_ladder SET rank = -1 WHERE fighter = ?", loser.id);
    context.db.run("UPDATE arena_ladder SET rank = ? WHERE fighter = ?", loser.rank, winner.id);
    context.db.run("UPDATE arena_ladder SET rank = ? WHERE fighter = ?", winner.rank, loser.id);
}

void log(Context& context, std::int64_t role, std::uint8_t result, std::int32_t points, std::int64_t opponent) {
    context.db.run("INSERT INTO arena_log (role_id, at_ms, result, points, opponent) VALUES (?, ?, ?, ?, ?)", role,
                   context.nowMs(), result, points, opponent);
    // Trims the role's log to its newest lines at each insert, so the table grows with the number
    // of roles and not with the number of fights.
    context.db.run(
        "DELETE FROM arena_log WHERE role_id = ? AND id NOT IN (SELECT id FROM arena_log WHERE role_id = ?"
        " ORDER BY id DESC LIMIT ?)",
        role, role, kLogLength);
}

// The answer's five values: won (1) or not, the points before, the streak (a win's bonus points), the medals won
// and the points after.
void battleEnd(Context& context, const CGArenaBattleEnd& request) {
    const std::int64_t role = context.link.roleId;
    GCArenaBattleEnd answer;
    const auto judged =
        BattleEnd::judge(context, kBattleKind, "arena", request.digest, request.result, request.fightTime);
    // A rejected result leaves here before points, places or counters are touched.
    if (judged.verdict == BattleEnd::Verdict::Rejected || !judged.battle) {
        answer.code = Prompt::kResultRejected;
        return context.send(answer);
    }
    // Both fighters are read now and not remembered from match, since others may have moved them
    // during the battle. The swap therefore uses present ranks, which may lie more than one place
    // apart.
    const Fighter me = enter(context, role);
    const auto opponent = Arena::fighter(context, judged.battle->target);
    // If the week turned during the battle, its medals are paid here by the points held before
    // this result, because the new points are written further down.
    Standing s = standing(context, role);
    s.games += 1;
    s.restedMs = context.nowMs() + kRestMs;
    answer.winPoints = me.points;
    std::int32_t points = me.points;
    if (judged.won()) {
        s.wins += 1;
        s.streak += 1;
        answer.streak = std::min(s.streak, kMostStreakBonus);
        // The bonus counts this win: with 100 points and a streak of 2 before it, the streak
        // becomes 3 and the points 123. From the tenth win in a row on, a win gives 30.
        points += kWinPoints + answer.streak;
        answer.outcome = 1;
        // With 98 medals won this week a win gives the last 2, and at 100 it gives none.
        answer.medals = std::clamp(kWeekMedals - s.weekBadges, 0, kWinMedals);
        s.weekBadges += answer.medals;
        if (answer.medals > 0) Roles::addGoods(context.db, role, kMedal, answer.medals);
        if (opponent) {
            swapPlaces(context, me, *opponent);
            if (!opponent->standIn) {
                setPoints(context, opponent->id, opponent->points - kLossPoints);
                log(context, opponent->id, kLogLost, kLossPoints, role);
            }
        }
        log(context, role, kLogWon, points - me.points, judged.battle->target);
    } else {
        s.streak = 0;
        // Floored before it is logged, so the log shows what was really lost: a role with 5 points
        // logs 5, not 10.
        points = std::max(0, points - kLossPoints);
        log(context, role, kLogLost, me.points - points, judged.battle->target);
        // A role that holds its place gets a won line with 0 points, as defending earns none.
        if (opponent && !opponent->standIn) log(context, opponent->id, kLogWon, 0, role);
    }
    setPoints(context, role, points);
    answer.points = points;
    s.bestPoints = std::max(s.bestPoints, points);
    s.bestGroup = std::max(s.bestGroup, groupFor(context, points));
    store(context, role, s);
    BattleEnd::send(context, role, answer);
}

// The player card's record: the arena level and points, the arena's wins, fights and place, and the camp war's wins,
// wars and badges. It reads and changes nothing: a role that never fought in the arena stands at the first level
// with no points and no place.
void record(Context& context, const CGPlayerArenaFaction&) {
    const std::int64_t role = context.link.roleId;
    // The tables are queried directly because enter and standing would add rows and could pay out
    // medals.
    const auto points = static_cast<std::int32_t>(
        context.db.integer("SELECT points FROM arena_ladder WHERE fighter = ?", role).value_or(0));
    GCPlayerArenaFaction answer;
    answer.groupId = groupFor(context, points);
    answer.playerPoint = points;
    answer.arenaWins = static_cast<std::int32_t>(
        context.db.integer("SELECT wins FROM role_arena WHERE role_id = ?", role).value_or(0));
    answer.arenaGames = static_cast<std::int32_t>(
        context.db.integer("SELECT games FROM role_arena WHERE role_id = ?", role).value_or(0));
    answer.arenaPlace = static_cast<std::int32_t>(
        context.db.integer("SELECT rank FROM arena_ladder WHERE fighter = ?", role).value_or(0));
    const Faction::Record war = Faction::record(context, role);
    answer.victoryNum = war.wins;
    answer.totalNum = war.wars;
    answer.badgeNum = war.badges;
    context.send(answer);
}

void buyFight(Context& context, const CGArenaAddCount&) {
    const std::int64_t role = context.link.roleId;
    Standing s = standing(context, role);
    if (s.bought >= kMostBought) return context.showMsg(Prompt::kArenaNoPurchaseLeft);
    // Taken before bought goes up, because the price depends on the purchases made so far today.
    const std::int32_t price = priceOf(s);
    if (Roles::value(context.db, role, Value::kGold) < price) return context.showMsg(Prompt::kNotEnoughGold);
    Roles::addValue(context.db, role, Value::kGold, -price);
    s.bought += 1;
    store(context, role, s);
    // The answer reads the record back from the database, so the store must come before it.
    context.send(info(context, role));
    context.send(Player::attributes(context, role));
}

}  // namespace

// Sets the day's count directly and gives false for an unknown role. Going from 1 to 4 notes three
// fights for the week; going down notes none and takes none back.
bool Arena::setFightsUsed(Context& context, std::int64_t role, std::int32_t used) {
    if (!Roles::find(context.db, role)) return false;
    Standing s = standing(context, role);
    // Challenges that now count as fought count toward the arena week as well.
    for (std::int32_t k = s.used; k < used; ++k) Activity::noteArenaFight(context, role);
    // Negative counts become 0, while a count above the day's allowance is kept and simply makes
    // match refuse.
    s.used = std::max(0, used);
    store(context, role, s);
    return true;
}

void addArenaRules(Rules& rules) {
    // Creates the tables that the handlers below query; the ladder itself is filled later, by the
    // first request that calls seed.
    Arena::addSchema(rules);
    rules.on<CGArenaInfo>(Access::Role, sendInfo);
    rules.on<CGArenaAdd>(Access::Role, rankPage);
    rules.on<CGArenaCombatLog>(Access::Role, combatLog);
    rules.on<CGArenaBattle>(Access::Role, match);
    rules.on<CGArenaBattleEnd>(Access::Role, battleEnd);
    rules.on<CGArenaAddCount>(Access::Role, buyFight);
    rules.on<CGPlayerArenaFaction>(Access::Role, record);
}

}  // namespace server
