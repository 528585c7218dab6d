#include "server/rules/legion_members.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"

namespace server::Legions {
namespace {

// legionFrom reads these by position, so a change of order here needs the same change there.
constexpr std::string_view kLegionColumns = "id, name, notice, flag_id, grade, gold, prosperity, activity";
// A role's name and head are its own; a stand-in's are kept with its membership.
constexpr std::string_view kMemberColumns =
    "m.member_id, m.legion_id, m.post, COALESCE(r.name, m.name), COALESCE(r.head_id, m.head_id), m.grade, m.power";
constexpr std::string_view kMemberTables = "legion_members m LEFT JOIN roles r ON r.id = m.member_id";

Legion legionFrom(const Statement& row) {
    return {row.integer(0),
            row.text(1),
            row.text(2),
            static_cast<std::int32_t>(row.integer(3)),
            static_cast<std::int32_t>(row.integer(4)),
            row.integer(5),
            static_cast<std::int32_t>(row.integer(6)),
            static_cast<std::int32_t>(row.integer(7))};
}

Member memberFrom(Storage::Transaction& db, const Statement& row) {
    Member member{row.integer(0),
            row.integer(1),
            static_cast<std::int32_t>(row.integer(2)),
            row.text(3),
            static_cast<std::int32_t>(row.integer(4)),
            static_cast<std::int32_t>(row.integer(5)),
            row.integer(6)};
    if (member.id < kFirstStandIn) member.grade = static_cast<std::int32_t>(Roles::value(db, member.id, Value::kLevel, 1));
    return member;
}

// Soul stones the server's own members ask for: one a newcomer starts with, and another.
constexpr std::int32_t kNewcomerStone = 300005, kOtherStone = 300009;

struct SeedMember {
    std::string_view name;
    std::int32_t headId, grade, power;
};

// The order of members carries meaning: the first two get the leading posts in seed, and the last
// two become the askers of the stone requests.
struct SeedLegion {
    std::string_view name, notice;
    std::int32_t flagId, grade;
    std::int64_t gold;
    std::int32_t prosperity, activity;
    std::array<SeedMember, 4> members;  // the first is the president
};

// The server's own legions: a range of levels, purses and strengths, so that each ranking orders them differently.
constexpr std::array kSeeds = {
    SeedLegion{"Ironwatch", "We hold the northern pass. Active players welcome.", 301, 4, 120'000, 260, 540,
               {{{"Aldric", 100003, 34, 41'000}, {"Brenna", 100008, 30, 35'500}, {"Corwin", 100012, 28, 31'200},
                 {"Dagny", 100016, 25, 27'900}}}},
    SeedLegion{"Silver Vale", "Trade, craft and a quiet hearth.", 305, 3, 45'000, 310, 220,
               {{{"Elspeth", 100005, 29, 30'100}, {"Fenwick", 100009, 26, 26'300}, {"Gisla", 100013, 22, 21'800},
                 {"Hobb", 100017, 18, 16'400}}}},
    SeedLegion{"Ember Guard", "Fight every day, win every week.", 309, 3, 80'000, 150, 610,
               {{{"Ivor", 100002, 31, 38'700}, {"Jorunn", 100006, 27, 33'000}, {"Kestrel", 100010, 24, 28'200},
                 {"Lisbet", 100014, 20, 23'600}}}},
    SeedLegion{"Moss Lantern", "Newcomers welcome: we answer every request.", 312, 2, 12'000, 90, 380,
               {{{"Maud", 100004, 21, 19'900}, {"Nyle", 100011, 17, 14'800}, {"Osric", 100015, 15, 12'100},
                 {"Petra", 100018, 12, 9'700}}}},
    SeedLegion{"Tidebreak", "", 316, 1, 4'000, 30, 120,
               {{{"Quill", 100007, 16, 13'500}, {"Rowan", 100019, 14, 11'900}, {"Sable", 100020, 11, 9'000},
                 {"Tamsin", 100021, 9, 6'800}}}},
};

}  // namespace

std::optional<Legion> find(Storage::Transaction& db, std::int64_t legionId) {
    auto row = db.prepare(fmt::format("SELECT {} FROM legions WHERE id = ?", kLegionColumns));
    row.bindAll(legionId);
    if (!row.step()) return std::nullopt;
    return legionFrom(row);
}

std::vector<Legion> all(Storage::Transaction& db) {
    auto rows = db.prepare(fmt::format("SELECT {} FROM legions ORDER BY id", kLegionColumns));
    std::vector<Legion> found;
    while (rows.step()) found.push_back(legionFrom(rows));
    return found;
}

std::optional<Member> memberOf(Storage::Transaction& db, std::int64_t member) {
    auto row = db.prepare(fmt::format("SELECT {} FROM {} WHERE m.member_id = ?", kMemberColumns, kMemberTables));
    row.bindAll(member);
    if (!row.step()) return std::nullopt;
    return memberFrom(db, row);
}

// The comparison in the sort gives 0 for post 1, which puts that member first. The others follow
// by time of joining, then by id.
std::vector<Member> members(Storage::Transaction& db, std::int64_t legionId) {
    auto rows = db.prepare(fmt::format(
        "SELECT {} FROM {} WHERE m.legion_id = ? ORDER BY m.post <> 1, m.joined_ms, m.member_id", kMemberColumns,
        kMemberTables));
    rows.bindAll(legionId);
    std::vector<Member> found;
    while (rows.step()) found.push_back(memberFrom(db, rows));
    return found;
}

std::int64_t powerOf(Context& context, const Member& member) {
    if (member.id >= kFirstStandIn) return member.power;
    return Heroes::mainStrength(context, member.id);
}

// Changes the purse alone, and by relative sums, so the caller need not read it first.
void addFunds(Storage::Transaction& db, std::int64_t legionId, std::int64_t gold, std::int32_t prosperity) {
    db.run("UPDATE legions SET gold = gold + ?, prosperity = prosperity + ? WHERE id = ?", gold, prosperity, legionId);
}

void setGrade(Storage::Transaction& db, std::int64_t legionId, std::int32_t grade) {
    db.run("UPDATE legions SET grade = ? WHERE id = ?", grade, legionId);
}

// The old membership goes first because member_id is the primary key and a second row would be
// rejected. Name, head, grade and power are left at their defaults, as a role's own data takes
// their place on reading.
void join(Storage::Transaction& db, std::int64_t legionId, std::int64_t role, std::int32_t post, std::int64_t nowMs) {
    db.run("DELETE FROM legion_members WHERE member_id = ?", role);
    db.run("INSERT INTO legion_members (member_id, legion_id, post, joined_ms) VALUES (?, ?, ?, ?)", role, legionId,
           post, nowMs);
}

// Does nothing once any legion exists, so a change to kSeeds reaches only a database without
// legions. The tables for devotions and donations must exist too, as rows are written to both.
void seed(Storage::Transaction& db, std::int64_t nowMs) {
    if (db.integer("SELECT COUNT(*) FROM legions").value_or(0) > 0) return;
    // Runs on across the legions without starting again: the first takes four ids from
    // kFirstStandIn, the second begins at kFirstStandIn + 4.
    std::int64_t standIn = kFirstStandIn;
    for (const SeedLegion& seed : kSeeds) {
        db.run("INSERT INTO legions (name, notice, flag_id, grade, gold, prosperity, activity) VALUES (?, ?, ?, ?, ?, ?,"
               " ?)",
               seed.name, seed.notice, seed.flagId, seed.grade, seed.gold, seed.prosperity, seed.activity);
        // Taken at once, before the inserts below change what the last id is.
        const std::int64_t legionId = db.lastId();
        // Grows by a millisecond per member, so that sorting by time of joining keeps the order of
        // the seed table.
        std::int64_t joined = nowMs;
        for (std::size_t i = 0; i < seed.members.size(); ++i) {
            const SeedMember& m = seed.members[i];
            db.run("INSERT INTO legion_members (member_id, legion_id, post, name, head_id, grade, power, joined_ms)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   standIn++, legionId, i == 0 ? kPresident : (i == 1 ? kVicePresident : kMember), m.name, m.headId,
                   m.grade, m.power, joined++);
            // What the stand-ins have devoted, so that the contribution list of their legion reads true.
            const std::int64_t share = seed.gold / static_cast<std::int64_t>(2 * (i + 1));
            // The id was already moved on by the insert above, hence the minus one. Shares shrink
            // down the list: 120,000 gold gives 60,000, 30,000, 20,000 and 15,000, with prosperity
            // 60, 30, 20 and 15.
            db.run("INSERT INTO legion_devotions (member_id, legion_id, gold, prosperity) VALUES (?, ?, ?, ?)",
                   standIn - 1, legionId, share, static_cast<std::int32_t>(share / 1'000));
        }
        // Two open requests for soul stones, one of them for a stone every newcomer holds.
        db.run("INSERT INTO legion_donations (legion_id, asker, goods_id, asked, given, day) VALUES (?, ?, ?, 10, 3, ?),"
               " (?, ?, ?, 10, 7, ?)",
               legionId, standIn - 2, kNewcomerStone, nowMs / kDayMs, legionId, standIn - 1, kOtherStone,
               nowMs / kDayMs);
    }
}

// A grade not in the table falls back to its first entry, so the caller always gets a valid
// reference.
const Grade& gradeOf(std::int32_t grade) {
    const auto found = std::find_if(std::begin(kGrades), std::end(kGrades), [&](const Grade& g) { return g.grade == grade; });
    return found == std::end(kGrades) ? kGrades[0] : *found;
}

Packets::LegionStanding standing(const Legion& legion) {
    const Grade& now = gradeOf(legion.grade);
    // At the top grade there is no next entry, so the current one stands in and the next room
    // equals the present one.
    const Grade& next = legion.grade >= kTopGrade ? now : gradeOf(legion.grade + 1);
    Packets::LegionStanding s;
    s.grade = static_cast<std::int16_t>(legion.grade);
    s.gold = legion.gold;
    s.prosperity = legion.prosperity;
    s.maxAmount = now.room;
    s.nextGold = now.nextGold;
    s.nextProsperity = now.nextProsperity;
    s.nextMaxAmount = next.room;
    return s;
}

}  // namespace server::Legions

namespace server {

void addLegionMemberRules(Rules& rules) {
    // Runs on entry and not once at start; the check at the top of seed makes later runs harmless.
    rules.onEnter(5, [](Context& context) { Legions::seed(context.db, context.nowMs()); });
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legions (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, notice TEXT NOT NULL"
        " DEFAULT '', flag_id INTEGER NOT NULL, grade INTEGER NOT NULL DEFAULT 1, gold INTEGER NOT NULL DEFAULT 0,"
        " prosperity INTEGER NOT NULL DEFAULT 0, activity INTEGER NOT NULL DEFAULT 0)");
    // With the member as primary key, nobody can belong to two legions at once.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_members (member_id INTEGER PRIMARY KEY, legion_id INTEGER NOT NULL, post"
        " INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL DEFAULT '', head_id INTEGER NOT NULL DEFAULT 0, grade INTEGER"
        " NOT NULL DEFAULT 1, power INTEGER NOT NULL DEFAULT 0, joined_ms INTEGER NOT NULL DEFAULT 0)");
    // Serves the lookup by legion in members, which the primary key does not help.
    rules.addSchema("CREATE INDEX IF NOT EXISTS legion_members_by_legion ON legion_members (legion_id)");
}

}  // namespace server
