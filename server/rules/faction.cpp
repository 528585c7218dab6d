// The camp war: a war opens every evening at 20:00 of the server's day; until then roles enrol in a camp (kept from
// war to war), and when it opens its course is worked out once, with the server's own fighters of both camps beside
// the roles, and replayed to whoever watches. When it is over its fighters are paid and the next war is called.
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "game/protocol/faction.h"
#include "server/core/roles.h"
#include "server/rules/faction.h"
#include "server/rules/faction_war.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;
using FactionWar::kAngels;
using FactionWar::kDemons;

// The grade the player record announces for the camp war.
constexpr std::int64_t kWarGrade = 1;
// Minutes from the start of the server's day: 20 * 60 = 1200, which nextOpening turns into
// 72,000,000 ms.
constexpr std::int64_t kOpensAtMinute = 20 * 60;
// States of a war as the history tells them.
constexpr std::uint8_t kEnrolling = 0, kFighting = 1, kOver = 2;
// Wars a newcomer finds already fought, and the wars the history lists.
constexpr int kSeededWars = 3;
// Counts the current war too, so the list can end with one that is still enrolling or under way.
constexpr int kHistoryWars = 10;
// What a war pays each of its fighters.
constexpr std::int64_t kWinnerBadges = 10, kLoserBadges = 4, kWinnerSilver = 2000, kLoserSilver = 800;
// Role value that settle adds to and Faction::record reads back; a different key in either place
// would split the badge count.
constexpr std::string_view kBadges = "faction_badges";
// Role value with the id of the war a role is watching: situation sets it, openBattlefield reads
// it, and back returns it to 0, which stands for no war.
constexpr std::string_view kWatching = "faction_watching";

// One row of faction_wars in memory. A war moves from called to fought to settled: fought means
// its whole course is already worked out, which happens once it has opened and not when it ends,
// and settled means its roles are paid. Until it is fought, the figures below the flags hold their
// defaults.
struct War {
    std::int64_t id = 0;
    std::int64_t opensMs = 0;
    bool fought = false, settled = false;
    std::int32_t outcome = FactionWar::kDraw;
    std::int32_t angels = 0, demons = 0;
    std::int64_t angelPower = 0, demonPower = 0;
    std::int32_t angelHarm = 0, demonHarm = 0, winnerSurvivors = 0;
    // Counted from opensMs, so opensMs + lengthMs is the first moment at which stateOf calls a
    // fought war over.
    std::int32_t lengthMs = 0;
};

// The order is a contract with load, which reads the columns by position: a column added or moved
// here needs the same change there.
constexpr std::string_view kWarColumns =
    "id, opens_ms, fought, settled, outcome, angels, demons, angel_power, demon_power, angel_harm, demon_harm,"
    " winner_survivors, length_ms";

// Expects a row selected with kWarColumns, already stepped to.
War load(Statement& row) {
    War w;
    w.id = row.integer(0);
    w.opensMs = row.integer(1);
    w.fought = row.integer(2) != 0;
    w.settled = row.integer(3) != 0;
    w.outcome = static_cast<std::int32_t>(row.integer(4));
    w.angels = static_cast<std::int32_t>(row.integer(5));
    w.demons = static_cast<std::int32_t>(row.integer(6));
    w.angelPower = row.integer(7);
    w.demonPower = row.integer(8);
    w.angelHarm = static_cast<std::int32_t>(row.integer(9));
    w.demonHarm = static_cast<std::int32_t>(row.integer(10));
    w.winnerSurvivors = static_cast<std::int32_t>(row.integer(11));
    w.lengthMs = static_cast<std::int32_t>(row.integer(12));
    return w;
}

// Returns the wars oldest first, so back() is the newest, which current and watchable rely on. The
// clause becomes part of the SQL text itself, so pass fixed text or numbers the server made, never
// anything a client sent.
std::vector<War> wars(Context& context, std::string_view where = "") {
    auto rows = context.db.prepare(fmt::format("SELECT {} FROM faction_wars {} ORDER BY id", kWarColumns, where));
    std::vector<War> found;
    while (rows.step()) found.push_back(load(rows));
    return found;
}

// The state is worked out from the clock and is not stored. For a fought war that opens at 1000
// with a length of 300, 999 is enrolling, 1000 to 1299 is fighting, and 1300 is over. A war that
// has opened but has no course yet counts as fighting, however late it is, because its length is
// not known before fightWar has run.
std::uint8_t stateOf(const War& w, std::int64_t now) {
    if (now < w.opensMs) return kEnrolling;
    return w.fought && now >= w.opensMs + w.lengthMs ? kOver : kFighting;
}

// The next 20:00 of the server's day after `now`.
std::int64_t nextOpening(std::int64_t now) {
    // The integer division drops the part of the day already gone, which leaves the day's start.
    const std::int64_t day = now / kDayMs * kDayMs;
    const std::int64_t today = day + kOpensAtMinute * 60'000;
    // Strictly after now: at 19:59 this is today's 20:00, at 20:00 sharp it is tomorrow's. Since
    // the result lies in the future, a war called for it starts out enrolling.
    return today > now ? today : today + kDayMs;
}

// The roles enrolled in a war, in the order they enrolled. Their power is the one stored at
// enrolment, while names, line-ups and grades are read at the moment of the call, so a role that
// changes its team before the opening fights with the new heroes but the old power.
std::vector<FactionWar::Fighter> entrants(Context& context, std::int64_t warId) {
    std::vector<FactionWar::Fighter> fighters;
    auto rows = context.db.prepare("SELECT role_id, camp, power FROM faction_entries WHERE war = ? ORDER BY rowid");
    rows.bindAll(warId);
    while (rows.step()) {
        const std::int64_t role = rows.integer(0);
        FactionWar::Fighter f;
        f.role = role;
        f.camp = static_cast<std::int32_t>(rows.integer(1));
        f.power = rows.integer(2);
        if (const auto found = Roles::find(context.db, role)) f.name = found->name;
        for (const Heroes::Member& member : Heroes::team(context, role, Heroes::kMainTeam)) {
            const auto hero = Heroes::find(context, role, member.heroId);
            // A team member whose hero is not found still takes part, at grade 1.
            f.heroes.push_back({member.heroId, hero ? hero->grade : 1});
        }
        fighters.push_back(std::move(f));
    }
    return fighters;
}

std::vector<FactionWar::Fighter> fightersOf(Context& context, std::int64_t warId) {
    std::vector<FactionWar::Fighter> fighters = FactionWar::standIns(static_cast<std::uint32_t>(warId));
    // The temporary list lives until the loop ends, so its fighters can be moved out instead of
    // copied.
    for (FactionWar::Fighter& f : entrants(context, warId)) fighters.push_back(std::move(f));
    return fighters;
}

// Works the war's course out and stores it, with its figures.
void fightWar(Context& context, War& w) {
    // Call it once for each war: steps and bouts have no key, so a second run would add them to
    // the first ones. The fought flag, which current tests before calling, prevents that.
    const std::vector<FactionWar::Fighter> fighters = fightersOf(context, w.id);
    const FactionWar::Course course = FactionWar::fight(fighters, static_cast<std::uint32_t>(w.id * 7919));
    // The tallies below add to these fields, so they start from zero whatever the row held.
    w.angels = w.demons = 0;
    w.angelPower = w.demonPower = 0;
    for (const FactionWar::Fighter& f : fighters) {
        (f.camp == kAngels ? w.angels : w.demons) += 1;
        (f.camp == kAngels ? w.angelPower : w.demonPower) += f.power;
    }
    // The war in memory is updated along with its row, because current asks for its state right
    // after this call without loading it again.
    w.fought = true;
    w.outcome = course.outcome;
    w.angelHarm = course.angelHarm;
    w.demonHarm = course.demonHarm;
    w.winnerSurvivors = course.winnerSurvivors;
    // The war ends with its last step; a course without steps lasts the full kWarMs.
    w.lengthMs = course.steps.empty() ? FactionWar::kWarMs : course.steps.back().timeMs;
    context.db.run(
        "UPDATE faction_wars SET fought = 1, outcome = ?, angels = ?, demons = ?, angel_power = ?, demon_power = ?,"
        " angel_harm = ?, demon_harm = ?, winner_survivors = ?, length_ms = ? WHERE id = ?",
        w.outcome, w.angels, w.demons, w.angelPower, w.demonPower, w.angelHarm, w.demonHarm, w.winnerSurvivors,
        w.lengthMs, w.id);
    for (const FactionWar::Step& s : course.steps) {
        context.db.run("INSERT INTO faction_steps (war, time_ms, angels, demons) VALUES (?, ?, ?, ?)", w.id, s.timeMs,
                       s.angels, s.demons);
    }
    // Bouts keep both names for the battlefield report and both role ids for counting;
    // openBattlefield shows them in the order they are inserted here.
    for (const FactionWar::Bout& b : course.bouts) {
        context.db.run(
            "INSERT INTO faction_bouts (war, time_ms, angel_fell, victor, fallen, victor_role, fallen_role)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            w.id, b.timeMs, b.angelFell ? 1 : 0, b.victor, b.fallen, b.victorRole, b.fallenRole);
    }
    // One row for each hero of a role under each number. Should the course hold the same war,
    // role, number and hero twice, the later record takes the place of the earlier one.
    for (const FactionWar::HeroRecord& r : course.records) {
        context.db.run(
            "INSERT OR REPLACE INTO faction_records (war, role_id, number, hero, level, beaten,"
            " beaten_count, harm, killer_name, killer_hero) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            w.id, r.role, r.number, r.hero.id, r.hero.level, r.beaten, r.beatenCount, r.harm, r.killerName,
            r.killerHero);
    }
}

// A draw counts as true here, since the result figures have a yes or no to fill. Code that must
// tell a draw apart, such as settle and winsUpTo, compares the outcome itself.
bool angelsWon(const War& w) {
    return w.outcome != FactionWar::kDemonsWon;
}

// Pays every role that fought and counts the war in its figures.
void settle(Context& context, const War& w) {
    auto rows = context.db.prepare("SELECT role_id, camp FROM faction_entries WHERE war = ?");
    rows.bindAll(w.id);
    // The entries are read out in full before the first payment, so the query is no longer being
    // stepped while role values change.
    std::vector<std::pair<std::int64_t, std::int32_t>> fought;
    while (rows.step()) fought.emplace_back(rows.integer(0), static_cast<std::int32_t>(rows.integer(1)));
    for (const auto& [role, camp] : fought) {
        // Won when the role's camp and the winning camp agree: for a demon after a demon win both
        // comparisons are false, and false equals false. The first test rules out a draw, which
        // would otherwise look like a demon win; after a draw both camps get the loser's 4 badges
        // and 800 silver.
        const bool won = w.outcome != FactionWar::kDraw && (camp == kAngels) == (w.outcome == FactionWar::kAngelsWon);
        Roles::addValue(context.db, role, kBadges, won ? kWinnerBadges : kLoserBadges);
        Roles::addValue(context.db, role, Value::kSilver, won ? kWinnerSilver : kLoserSilver);
        Roles::addValue(context.db, role, "faction_wars", 1);
        if (won) Roles::addValue(context.db, role, "faction_wins", 1);
        context.sendToRole(role, Player::attributes(context, role));
    }
    // Set after everyone is paid; current skips a war with this flag, so it is not paid a second
    // time.
    context.db.run("UPDATE faction_wars SET settled = 1 WHERE id = ?", w.id);
}

// Stores the opening time and leaves the other columns to the schema's defaults: not fought, not
// settled. The database gives the new row an id above those present, which makes it the newest
// war.
void callWar(Context& context, std::int64_t opensMs) {
    context.db.run("INSERT INTO faction_wars (opens_ms) VALUES (?)", opensMs);
}

// Brings the wars up to the server's clock: the first wars a newcomer finds, the course of a war that has opened,
// the pay of one that is over, and the next war called. The newest war is the current one.
War current(Context& context) {
    // No timer drives the wars: they move on when a handler or openWarNow calls this, so the first
    // such call after the opening works the course out. One reading of the clock serves the whole
    // run.
    const std::int64_t now = context.nowMs();
    if (!context.db.integer("SELECT COUNT(*) FROM faction_wars").value_or(0)) {
        // Seeded oldest first, so that ids rise with time. With the next opening on Wednesday, k =
        // 3, 2, 1 gives Saturday, Sunday and Monday at 20:00. All three have opened already, and
        // the loop below fights them like wars that were missed.
        for (int k = kSeededWars; k >= 1; --k)
            callWar(context, nextOpening(now) - static_cast<std::int64_t>(k + 1) * kDayMs);
    }
    for (;;) {
        std::vector<War> all = wars(context);
        // Never empty, as the seeding above leaves at least one war.
        War& w = all.back();
        if (now >= w.opensMs && !w.fought) fightWar(context, w);
        // A war that is enrolling or under way is the current one. Otherwise the newest war is
        // over, and the rest of this pass settles it and calls its successor.
        if (stateOf(w, now) != kOver) return w;
        // Goes through the newest war as well, despite the name, so it is paid in the same pass.
        // Each war must be fought before it is settled: stateOf does not call it over without a
        // course, and settle needs its outcome.
        for (War& earlier : all) {
            if (!earlier.fought && now >= earlier.opensMs) fightWar(context, earlier);
            if (!earlier.settled && stateOf(earlier, now) == kOver) settle(context, earlier);
        }
        // The new war opens later than now, so the next pass finds it enrolling and returns it.
        // Evenings that went by without a call are not made up: after three quiet days one war is
        // called, not three.
        callWar(context, std::max(nextOpening(now), w.opensMs + w.lengthMs + 1));
    }
}

// Empty for a role that has never enrolled; the camp outlives the single war.
std::optional<std::int32_t> campOf(Context& context, std::int64_t role) {
    const auto camp = context.db.integer("SELECT camp FROM faction_camps WHERE role_id = ?", role);
    if (!camp) return std::nullopt;
    return static_cast<std::int32_t>(*camp);
}

bool enrolledIn(Context& context, std::int64_t role, std::int64_t warId) {
    return context.db.integer("SELECT 1 FROM faction_entries WHERE war = ? AND role_id = ?", warId, role).has_value();
}

GCFactionBattleEnrolldata enrolment(Context& context) {
    const std::int64_t role = context.link.roleId;
    // Asked first, since it may settle the old war and call a new one, and the answer must speak
    // of that new one.
    const War w = current(context);
    GCFactionBattleEnrolldata answer;
    // 0: no camp can be chosen now.
    answer.state = stateOf(w, context.nowMs()) == kEnrolling && !enrolledIn(context, role, w.id) ? 1 : 0;
    // 0 tells the client that the role has no camp yet.
    answer.camp = static_cast<std::uint8_t>(campOf(context, role).value_or(0));
    return answer;
}

// The wins of each camp in the wars up to and with this one.
std::pair<std::int32_t, std::int32_t> winsUpTo(Context& context, const War& last, std::int64_t now) {
    // First the angels' wins, second the demons'. Wars not over at the given time and draws count
    // for neither, so the two may add up to less than the number of wars. The caller chooses the
    // time: historyEntry passes the present, situation the end of the war it shows.
    std::pair<std::int32_t, std::int32_t> wins;
    for (const War& w : wars(context, fmt::format("WHERE id <= {}", last.id))) {
        if (stateOf(w, now) != kOver || w.outcome == FactionWar::kDraw) continue;
        (w.outcome == FactionWar::kAngelsWon ? wins.first : wins.second) += 1;
    }
    return wins;
}

WarHistoryEntry historyEntry(Context& context, const War& w, std::int64_t now) {
    WarHistoryEntry e;
    const std::uint8_t state = stateOf(w, now);
    e.warId = static_cast<std::int32_t>(w.id);
    e.state = state;
    const auto [angelWins, demonWins] = winsUpTo(context, w, now);
    e.angelWinCount = angelWins;
    e.demonWinCount = demonWins;
    // The row's head counts and powers stay zero until fightWar fills them, so while roles enrol
    // they are added up from the fighters themselves.
    if (state == kEnrolling) {
        // The camps as they stand so far.
        for (const FactionWar::Fighter& f : fightersOf(context, w.id)) {
            (f.camp == kAngels ? e.angelPeople : e.demonPeople) += 1;
            (f.camp == kAngels ? e.angelPower : e.demonPower) += f.power;
        }
        e.outcome = FactionWar::kDraw;
        return e;
    }
    e.angelPeople = w.angels;
    e.demonPeople = w.demons;
    e.angelPower = w.angelPower;
    e.demonPower = w.demonPower;
    // A war under way has no outcome to tell yet.
    e.outcome = static_cast<std::uint8_t>(state == kOver ? w.outcome : FactionWar::kDraw);
    // The harm and the survivors are stored from the opening on, but would give the result away,
    // so they too wait until the war is over.
    if (state == kOver) {
        e.angelHighestDamage = w.angelHarm;
        e.demonHighestDamage = w.demonHarm;
        e.winnerSurvivors = w.winnerSurvivors;
    }
    return e;
}

GCFactionBattleHistorydata historyOf(Context& context) {
    const std::int64_t now = context.nowMs();
    // Called for its effect on the table, not its result: without it a war that has just opened or
    // ended would be listed as it stood before.
    current(context);
    const std::vector<War> all = wars(context);
    GCFactionBattleHistorydata answer;
    // With 12 wars this starts at index 2 and lists the newest ten, oldest first. The comparison
    // comes first because the sizes are unsigned and 3 - 10 would wrap round to a huge index.
    const std::size_t from = all.size() > kHistoryWars ? all.size() - kHistoryWars : 0;
    for (std::size_t i = from; i < all.size(); ++i) answer.entries.push_back(historyEntry(context, all[i], now));
    return answer;
}

void history(Context& context, const CGFactionBattleHistorydata&) {
    context.send(historyOf(context));
}

// The window shows both camps' wins on every page, and they come with the history: it goes first, so that the
// enrolment page opens with its wins so far.
void enrolData(Context& context, const CGFactionBattleEnrolldata&) {
    context.send(historyOf(context));
    context.send(enrolment(context));
}

// All refusals come before the first write, so a refused request leaves neither a camp nor an
// entry behind.
void enrol(Context& context, const CGFactionBattleEnroll& request) {
    const std::int64_t role = context.link.roleId;
    // Camp 0 passes: it means that the role leaves the choice to the server.
    if (request.camp > kDemons) return context.showMsg(Prompt::kNoSuchCamp);
    const std::int64_t level = Roles::value(context.db, role, Value::kLevel, 1);
    if (level < kWarGrade) return context.showMsg(Prompt::kCampWarLevel, {std::to_string(kWarGrade)});
    const War w = current(context);
    if (stateOf(w, context.nowMs()) != kEnrolling) return context.showMsg(Prompt::kCampWarUnderWay);
    if (enrolledIn(context, role, w.id)) return context.showMsg(Prompt::kCampWarEnrolled);
    std::int32_t camp = request.camp;
    // A role that has a camp stays in it: asking for 0 or the same camp enrols it there again,
    // asking for the other one is refused.
    if (const auto joined = campOf(context, role)) {
        if (camp != 0 && camp != *joined) {
            return context.showMsg(*joined == kAngels ? Prompt::kCampKeptAngels : Prompt::kCampKeptDemons);
        }
        camp = *joined;
    }
    if (camp == 0) {
        // Either camp: the one with fewer fighters so far, else the weaker.
        std::int32_t angels = 0, demons = 0;
        std::int64_t angelPower = 0, demonPower = 0;
        for (const FactionWar::Fighter& f : fightersOf(context, w.id)) {
            (f.camp == kAngels ? angels : demons) += 1;
            (f.camp == kAngels ? angelPower : demonPower) += f.power;
        }
        camp =
            angels != demons ? (angels < demons ? kAngels : kDemons) : (angelPower <= demonPower ? kAngels : kDemons);
    }
    // A returning role keeps its first row; the conflict clause makes this a no-op for it.
    context.db.run("INSERT INTO faction_camps (role_id, camp) VALUES (?, ?) ON CONFLICT (role_id) DO NOTHING", role,
                   camp);
    // The strength is fixed here for this war: what the role gains between now and the opening
    // does not count in its power.
    context.db.run("INSERT INTO faction_entries (war, role_id, camp, power) VALUES (?, ?, ?, ?)", w.id, role, camp,
                   Heroes::mainStrength(context, role));
    // Sent after the entry is stored, so it carries state 0 and the camp the role ended up in.
    context.send(enrolment(context));
}

// The war a role watches: the one under way, else the last one fought.
std::optional<War> watchable(Context& context) {
    const War w = current(context);
    if (stateOf(w, context.nowMs()) == kFighting) return w;
    // Reached while the newest war is still enrolling; current has by then settled the ones before
    // it, so the last of these is the latest war over.
    const std::vector<War> over = wars(context, "WHERE fought = 1 AND settled = 1");
    if (over.empty()) return std::nullopt;
    return over.back();
}

void situation(Context& context, const CGFactionBattleSituation&) {
    const auto w = watchable(context);
    if (!w) return context.showMsg(Prompt::kNoWarFought);
    const std::int64_t now = context.nowMs();
    const bool live = stateOf(*w, now) == kFighting;
    // Remembered for openBattlefield, whose request names no war.
    Roles::setValue(context.db, context.link.roleId, kWatching, w->id);
    // The figures the result shows; the client keeps them for the war's end.
    GCFactionBattleEnd figures;
    figures.isHistory = 1;
    figures.isGodWin = angelsWon(*w) ? 1 : 0;
    figures.godAmount = w->angels;
    figures.demonAmount = w->demons;
    figures.godPower = w->angelPower;
    figures.demonPower = w->demonPower;
    figures.godMaxHarm = w->angelHarm;
    figures.demonMaxHarm = w->demonHarm;
    figures.winnerSurviveAmount = w->winnerSurvivors;
    // Counted as of this war's own end, so a war still under way is already included and the
    // totals fit the result they are shown with.
    const auto [angelWins, demonWins] = winsUpTo(context, *w, w->opensMs + w->lengthMs);
    figures.godWinAmount = angelWins;
    figures.demonWinAmount = demonWins;
    context.send(figures);
    // A war under way is watched from its latest step on; one that is over from its start.
    const std::int64_t atMs = live ? now - w->opensMs : 0;
    auto rows = context.db.prepare("SELECT time_ms, angels, demons FROM faction_steps WHERE war = ? ORDER BY time_ms");
    rows.bindAll(w->id);
    std::vector<SituationStep> steps;
    while (rows.step()) {
        steps.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1)),
                         static_cast<std::int32_t>(rows.integer(2))});
    }
    GCFactionBattleFighting course;
    // Finds the last step at or before atMs: with steps at 0, 5000 and 10000 and 7000 ms gone,
    // first becomes 1 and the steps at 5000 and 10000 are sent. An empty list leaves it at 0, and
    // an empty course goes out.
    std::size_t first = 0;
    while (first + 1 < steps.size() && steps[first + 1].time <= atMs) ++first;
    if (live && !steps.empty() && steps[first].time > atMs) first = 0;
    for (std::size_t i = first; i < steps.size(); ++i) course.steps.push_back(steps[i]);
    context.send(course);
    GCFactionBattleSituation answer;
    answer.godAmount = w->angels;
    answer.demonAmount = w->demons;
    context.send(answer);
}

void openBattlefield(Context& context, const CGFactionOpenBattlefield&) {
    const std::int64_t id = Roles::value(context.db, context.link.roleId, kWatching);
    GCFactionBattleGlobalReport answer;
    // A role that watches no war still gets an answer, with an empty report.
    if (id != 0) {
        auto rows = context.db.prepare(
            "SELECT time_ms, angel_fell, victor, fallen FROM faction_bouts WHERE war = ? ORDER BY rowid");
        rows.bindAll(id);
        while (rows.step()) {
            BattlefieldEntry e;
            e.time = static_cast<std::int32_t>(rows.integer(0));
            // 1 when the angel fell, 0 when the demon did; the names below are always the victor's
            // first, then the fallen's.
            e.fight.side = static_cast<std::uint8_t>(rows.integer(1));
            e.fight.firstName = rows.text(2);
            e.fight.secondName = rows.text(3);
            answer.entries.push_back(std::move(e));
        }
    }
    context.send(answer);
}

void back(Context& context, const CGFactionBattleBack&) {
    Roles::setValue(context.db, context.link.roleId, kWatching, 0);
}

// The last war over that the role fought in.
std::optional<std::int64_t> lastFought(Context& context, std::int64_t role) {
    // The join leaves out a war the role has merely enrolled in or that is not yet settled, though
    // its records may already be stored.
    return context.db.integer(
        "SELECT MAX(e.war) FROM faction_entries e JOIN faction_wars w ON w.id = e.war WHERE e.role_id = ? AND"
        " w.settled = 1",
        role);
}

void personal(Context& context, const CGFactionBattleEnrollPersonal&) {
    const std::int64_t role = context.link.roleId;
    // Settles a war that has just ended, so that it counts in the figures and can be the last one
    // fought.
    current(context);
    const auto warId = lastFought(context, role);
    if (!warId) return context.showMsg(Prompt::kNoCampWarYet);
    GCFactionBattleEnrollPersonal answer;
    const Faction::Record figures = Faction::record(context, role);
    answer.warAmount = figures.wars;
    answer.warWinAmount = figures.wins;
    answer.warBadge = figures.badges;
    // This count and the two after it run over all the role's wars, while the entries further down
    // show the last one alone.
    answer.beatCharacterAmount = static_cast<std::int32_t>(
        context.db.integer("SELECT COUNT(*) FROM faction_bouts WHERE victor_role = ?", role).value_or(0));
    answer.beatFollowerAmount = static_cast<std::int32_t>(
        context.db.integer("SELECT SUM(beaten_count) FROM faction_records WHERE role_id = ?", role).value_or(0));
    answer.playerMaxHarm = static_cast<std::int32_t>(
        context.db.integer("SELECT MAX(harm) FROM faction_records WHERE role_id = ?", role).value_or(0));
    // The grouping below compares each row with the group before it, so rows of one number must
    // arrive together.
    auto rows = context.db.prepare(
        "SELECT number, hero, level FROM faction_records WHERE war = ? AND role_id = ? ORDER BY number, rowid");
    rows.bindAll(*warId, role);
    while (rows.step()) {
        const auto number = static_cast<std::int32_t>(rows.integer(0));
        // Rows numbered 1, 1, 2 make two entries, the first with two hero and level pairs and the
        // second with one.
        if (answer.entries.empty() || answer.entries.back().number != number) {
            answer.entries.push_back({});
            answer.entries.back().number = number;
        }
        answer.entries.back().pairs.push_back(
            {static_cast<std::int32_t>(rows.integer(1)), static_cast<std::int32_t>(rows.integer(2))});
    }
    context.send(answer);
}

void follower(Context& context, const CGFactionBattleEnrollFollower& request) {
    const std::int64_t role = context.link.roleId;
    // The same choice of war as in personal, but without bringing the wars up to date first: it
    // sees what earlier calls have settled.
    const auto warId = lastFought(context, role);
    if (!warId) return context.showMsg(Prompt::kNoCampWarYet);
    auto rows = context.db.prepare(
        "SELECT level, harm, beaten, killer_name, killer_hero FROM faction_records WHERE war = ? AND role_id = ? AND"
        " number = ? AND hero = ?");
    // These four values are the table's primary key, so at most one row matches. The role comes
    // from the link, so a client can ask for its own heroes' records alone.
    rows.bindAll(*warId, role, request.number, request.followerId);
    if (!rows.step()) return context.showMsg(Prompt::kNotInRecord);
    GCFactionBattleEnrollFollower answer;
    answer.followerId = request.followerId;
    answer.grade = static_cast<std::int16_t>(rows.integer(0));
    answer.maxHarm = static_cast<std::int32_t>(rows.integer(1));
    answer.eliminateFollowerIds = rows.text(2);
    answer.killerCharacterName = rows.text(3);
    answer.killerFollowerId = static_cast<std::int32_t>(rows.integer(4));
    context.send(answer);
}

}  // namespace

namespace Faction {

// The totals settle has added up over the role's wars; the braces fill the fields in the order
// Record declares them.
Record record(Context& context, std::int64_t role) {
    return {static_cast<std::int32_t>(Roles::value(context.db, role, "faction_wars")),
            static_cast<std::int32_t>(Roles::value(context.db, role, "faction_wins")),
            static_cast<std::int32_t>(Roles::value(context.db, role, kBadges))};
}

// Opens the enrolling war at once, as if it had begun secondsAgo seconds earlier. Returns false
// and moves nothing when the current war is already being fought or the number is negative.
bool openWarNow(Context& context, std::int64_t secondsAgo) {
    const War w = current(context);
    if (w.fought || secondsAgo < 0) return false;
    context.db.run("UPDATE faction_wars SET opens_ms = ? WHERE id = ?", context.nowMs() - secondsAgo * 1000, w.id);
    // The second call does the work: it finds the war open and fights it. With 0 seconds the war
    // has just begun; with more seconds than its length it is also settled here and the next one
    // is called.
    current(context);
    context.send(enrolment(context));
    return true;
}

}  // namespace Faction

void addFactionRules(Rules& rules) {
    // The defaults matter: callWar fills in opens_ms alone.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS faction_wars (id INTEGER PRIMARY KEY, opens_ms INTEGER NOT NULL, fought INTEGER"
        " NOT NULL DEFAULT 0, settled INTEGER NOT NULL DEFAULT 0, outcome INTEGER NOT NULL DEFAULT 2, angels INTEGER"
        " NOT NULL DEFAULT 0, demons INTEGER NOT NULL DEFAULT 0, angel_power INTEGER NOT NULL DEFAULT 0, demon_power"
        " INTEGER NOT NULL DEFAULT 0, angel_harm INTEGER NOT NULL DEFAULT 0, demon_harm INTEGER NOT NULL DEFAULT 0,"
        " winner_survivors INTEGER NOT NULL DEFAULT 0, length_ms INTEGER NOT NULL DEFAULT 0)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS faction_steps (war INTEGER NOT NULL, time_ms INTEGER NOT NULL, angels INTEGER NOT"
        " NULL, demons INTEGER NOT NULL)");
    // Has no key of its own, so the rowid keeps the order of the bouts.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS faction_bouts (war INTEGER NOT NULL, time_ms INTEGER NOT NULL, angel_fell INTEGER"
        " NOT NULL, victor TEXT NOT NULL, fallen TEXT NOT NULL, victor_role INTEGER NOT NULL, fallen_role INTEGER NOT"
        " NULL)");
    rules.addSchema("CREATE TABLE IF NOT EXISTS faction_camps (role_id INTEGER PRIMARY KEY, camp INTEGER NOT NULL)");
    // The key allows a role one entry in each war, and the implicit rowid still records who
    // enrolled first, which entrants sorts by.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS faction_entries (war INTEGER NOT NULL, role_id INTEGER NOT NULL, camp INTEGER NOT"
        " NULL, power INTEGER NOT NULL, PRIMARY KEY (war, role_id))");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS faction_records (war INTEGER NOT NULL, role_id INTEGER NOT NULL, number INTEGER"
        " NOT NULL, hero INTEGER NOT NULL, level INTEGER NOT NULL, beaten TEXT NOT NULL, beaten_count INTEGER NOT"
        " NULL, harm INTEGER NOT NULL, killer_name TEXT NOT NULL, killer_hero INTEGER NOT NULL, PRIMARY KEY (war,"
        " role_id, number, hero))");
    rules.on<CGFactionBattleHistorydata>(Access::Role, history);
    rules.on<CGFactionBattleEnrolldata>(Access::Role, enrolData);
    rules.on<CGFactionBattleEnroll>(Access::Role, enrol);
    rules.on<CGFactionBattleSituation>(Access::Role, situation);
    rules.on<CGFactionOpenBattlefield>(Access::Role, openBattlefield);
    rules.on<CGFactionBattleBack>(Access::Role, back);
    rules.on<CGFactionBattleEnrollPersonal>(Access::Role, personal);
    rules.on<CGFactionBattleEnrollFollower>(Access::Role, follower);
}

}  // namespace server
