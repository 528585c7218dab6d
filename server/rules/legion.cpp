// Legions: the directory with its search, founding a legion for its gold, applications (which the server's own
// legions grant at once) and their approval, the own legion with its members, posts and notice, removal and leaving,
// and another player's card. A newcomer meets five legions of stand-in members; a founded legion meets two stand-in
// applicants.
#include "server/rules/legion.h"


#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/data/model/legion_data.h"
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/hero.h"
#include "server/core/roles.h"
#include "server/rules/arena.h"
#include "server/rules/features.h"
#include "server/rules/town_walkers.h"
#include "server/rules/heroes.h"
#include "server/rules/plain_text.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/reward_tasks.h"

namespace server {
namespace {

using namespace Packets;
using Legions::kMember;
using Legions::kPresident;
using Legions::kVicePresident;

// The gold and prosperity that reach the next grade, from grade 1; what each grade holds is the game's own table.
static_assert(kLegionCapacityByGrade.size() == Legions::kTopGrade);
// Read with the grade less one: grade 3 uses index 2 and needs 120,000 gold and 1,500 prosperity.
// The 0 at the end stands for the top grade, which has no next one.
constexpr std::array<std::int64_t, Legions::kTopGrade> kNextGold = {20'000, 50'000, 120'000, 250'000, 0};
constexpr std::array<std::int32_t, Legions::kTopGrade> kNextProsperity = {200, 600, 1'500, 3'000, 0};

// A made-up player. Its id is negative, which is how the rest of the code tells it from a role.
// Name, head, grade, power and heroes are read from here whenever it is shown, while post, scores
// and time last seen are copied into the member table when it is seeded.
struct StandIn {
    std::int64_t id;
    std::string_view name;
    std::int32_t head, grade, post, power, fight, activity;
    // 0 means never seen, not seen just now; seed stores it as 0 instead of turning it into a
    // time.
    std::int64_t seenSecondsAgo;
    std::array<std::int32_t, 3> heroes;
};

// One legion as seed writes it. board[k] is signed by members[k], so a post may only stand at an
// index that has a real member: two posts need at least two members in front.
struct SeedLegion {
    std::string_view name, notice;
    std::int32_t flag, grade;
    std::int64_t gold;
    std::int32_t prosperity;
    std::array<StandIn, 6> members;         // ids of 0 end the list
    std::array<std::string_view, 3> board;  // by its first members, oldest first
};

// Fills the unused places of a member list. Its scores are 0, so seed can add up the whole array
// without skipping it.
constexpr StandIn kNone{0, "", 0, 0, 0, 0, 0, 0, 0, {}};

// Member ids must differ across all legions and from the applicants', because role is the primary
// key of legion_members. Changes to gold, notices or posts reach only a database that has not been
// seeded yet, but a changed name or head shows at once. Removing a member whose row is already
// stored leaves that row without a name.
constexpr std::array kSeeds = {
    SeedLegion{"Moorwardens",
               "We hold the moor road. Give soul stones when a member asks.",
               305,
               3,
               64'500,
               820,
               {StandIn{-101, "Isolde", 100013, 34, kPresident, 9'840, 1'260, 310, 600, {10013, 10014, 10015}},
                StandIn{-102, "Tobin", 100009, 28, kVicePresident, 7'210, 940, 280, 7'200, {10009, 10010, 10011}},
                StandIn{-103, "Maren", 100005, 25, kMember, 6'030, 610, 150, 90'000, {10005, 10006, 10007}},
                StandIn{-104, "Corwin", 100002, 22, kMember, 5'120, 420, 95, 200'000, {10002, 10003, 10004}},
                StandIn{-105, "Edda", 100007, 19, kMember, 4'480, 300, 60, 0, {10007, 10008, 10001}}, kNone},
               {"Welcome, all. The moor road is ours again.", "Tower runs tonight: bring your best line-up.",
                "Who still needs soul stones for a star?"}},
    SeedLegion{"Lantern Guard",
               "Everyone is welcome. Be active once a day.",
               309,
               2,
               23'000,
               310,
               {StandIn{-201, "Brynna", 100004, 30, kPresident, 8'100, 880, 240, 1'800, {10016, 10017, 10018}},
                StandIn{-202, "Hale", 100011, 21, kMember, 4'900, 350, 120, 30'000, {10019, 10020, 10021}},
                StandIn{-203, "Ostrik", 100003, 17, kMember, 3'600, 150, 40, 400'000, {10022, 10023, 10024}}, kNone,
                kNone, kNone},
               {"Light the lanterns, friends!", "", ""}},
    SeedLegion{"Iron Thistle",
               "",
               312,
               2,
               15'600,
               240,
               {StandIn{-301, "Garrick", 100006, 27, kPresident, 6'900, 720, 90, 3'600, {10025, 10026, 10027}},
                StandIn{-302, "Wren", 100010, 20, kMember, 4'300, 260, 70, 50'000, {10028, 10029, 10030}}, kNone, kNone,
                kNone, kNone},
               {"", "", ""}},
    SeedLegion{"Ashen Crows",
               "Raid nights at eight. Quiet otherwise.",
               317,
               1,
               4'200,
               90,
               {StandIn{-401, "Sable", 100008, 24, kPresident, 5'600, 300, 50, 12'000, {10031, 10032, 10033}},
                StandIn{-402, "Ivo", 100012, 15, kMember, 2'800, 80, 20, 700'000, {10034, 10035, 10036}},
                StandIn{-403, "Lark", 100001, 12, kMember, 2'100, 40, 10, 5'000'000, {10037, 10038, 10039}}, kNone,
                kNone, kNone},
               {"Caw.", "", ""}},
    SeedLegion{"Riverhold",
               "A steady legion for steady players.",
               301,
               1,
               1'500,
               40,
               {StandIn{-501, "Poppy", 100014, 18, kPresident, 3'900, 120, 30, 86'400, {10040, 10041, 10042}}, kNone,
                kNone, kNone, kNone, kNone},
               {"", "", ""}},
};

// Who applies to a legion that a player founds.
constexpr std::array kApplicants = {
    StandIn{-901, "Rowan", 100015, 16, kMember, 3'300, 0, 0, 1'200, {10043, 10044, 10045}},
    StandIn{-902, "Thea", 100016, 14, kMember, 2'700, 0, 0, 9'000, {10046, 10047, 10048}},
};

// Searches the legions' members, then the applicants. The padding entries have id 0, so an id of 0
// would find one of them; callers therefore ask only for negative ids. The pointer refers to
// constant tables and stays valid.
const StandIn* standIn(std::int64_t id) {
    for (const SeedLegion& seed : kSeeds) {
        for (const StandIn& member : seed.members) {
            if (member.id == id) return &member;
        }
    }
    for (const StandIn& applicant : kApplicants) {
        if (applicant.id == id) return &applicant;
    }
    return nullptr;
}

// Turns a grade into an index and pulls stray values into range: 0 and 1 both give index 0, and
// anything above the top grade gives the last index. This keeps the reads from the tables by grade
// within bounds.
std::int32_t gradeIndex(std::int32_t grade) {
    return std::clamp(grade, 1, Legions::kTopGrade) - 1;
}

// A person as a list shows them: a role's own name, head and level, or a stand-in's.
struct Person {
    std::int64_t id = 0;
    std::string name;
    std::int32_t head = 0, grade = 1, vip = 0, power = 0;
};

// The sign of the id picks the source: below 0 the constant tables, otherwise the database. An id
// that neither knows still gives a Person, with an empty name, so callers that care must check for
// existence first.
Person personOf(Context& context, std::int64_t id) {
    Person person;
    person.id = id;
    if (id < 0) {
        if (const StandIn* s = standIn(id)) {
            person.name = std::string(s->name);
            person.head = s->head;
            person.grade = s->grade;
            person.power = s->power;
        }
        return person;
    }
    if (const auto role = Roles::find(context.db, id)) {
        person.name = role->name;
        person.head = role->headId;
    }
    person.grade = static_cast<std::int32_t>(Roles::value(context.db, id, Value::kLevel, 1));
    person.vip = static_cast<std::int32_t>(Roles::value(context.db, id, Value::kVip));
    // A role's power is not stored but added up over its heroes, so a list of people costs one
    // hero lookup for each role in it.
    for (const auto& hero : Heroes::all(context, id)) person.power += hero.fightingPower;
    return person;
}

// Runs at the start of the handlers that list, found or apply, and does nothing once a legion
// exists. In create it has to come before the insert: a player's legion written first would make
// the table non-empty, and the five would not be added.
void seed(Context& context) {
    if (context.db.integer("SELECT COUNT(*) FROM legions").value_or(0) > 0) return;
    const std::int64_t now = context.nowMs();
    for (const SeedLegion& legion : kSeeds) {
        // The legion's scores are the sums of its members'. For Moorwardens the fight score is
        // 1,260 + 940 + 610 + 420 + 300 = 3,530.
        std::int32_t fight = 0, activity = 0;
        for (const StandIn& m : legion.members) {
            fight += m.fight;
            activity += m.activity;
        }
        context.db.run(
            "INSERT INTO legions (name, notice, flag, grade, gold, prosperity, fight_score, activity_score, created_ms)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            legion.name, legion.notice, legion.flag, legion.grade, legion.gold, legion.prosperity, fight, activity,
            now);
        // Must be read before the members are inserted, since those inserts change the last row
        // id.
        const std::int64_t id = context.db.lastId();
        for (const StandIn& m : legion.members) {
            if (m.id == 0) continue;
            context.db.run(
                "INSERT INTO legion_members (role, legion_id, post, fight_score, activity_score, seen_ms, joined_ms)"
                " VALUES (?, ?, ?, ?, ?, ?, ?)",
                m.id, id, m.post, m.fight, m.activity, m.seenSecondsAgo == 0 ? 0 : now - m.seenSecondsAgo * 1000, now);
        }
        // Posts carry a copy of the writer's name, head and grade. All of them get the same time,
        // so only their row ids keep the oldest first.
        for (std::size_t k = 0; k < legion.board.size(); ++k) {
            if (legion.board[k].empty()) continue;
            const StandIn& writer = legion.members[k];
            context.db.run(
                "INSERT INTO legion_messages (legion_id, role, name, head, grade, text, at_ms)"
                " VALUES (?, ?, ?, ?, ?, ?, ?)",
                id, writer.id, writer.name, writer.head, writer.grade, legion.board[k], now);
        }
    }
}

// Puts the prompt into the request's own answer and sends it, so the client can tie the refusal to
// what it asked. Handlers return its result, which ends them in the same statement.
template <class Answer>
void refuse(Context& context, Answer& answer, std::int32_t prompt) {
    answer.result = prompt;
    context.send(answer);
}

// A legion's name: within its bytes, with no blank at either end and no control characters.
bool nameFits(std::string_view name) {
    // Lengths are in bytes, so a name in a script with longer UTF-8 characters may hold fewer of
    // them. front() and back() need a name that is not empty, so kNameMinBytes has to stay at 1 or
    // more.
    if (name.size() < Legions::kNameMinBytes || name.size() > Legions::kNameMaxBytes) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    return PlainText::plain(name);
}

// The upper end is left out: with a first flag of 10 and a count of 3, the flags 10, 11 and 12
// pass and 13 does not.
bool flagFits(std::int32_t flag) {
    return flag >= Legions::kFirstFlag && flag < Legions::kFirstFlag + Legions::kFlagCount;
}

// The stored grade is clamped before the table is asked, and an unknown legion counts as grade 1.
// The result is therefore no proof that the legion exists.
std::int32_t capacityOf(Context& context, std::int64_t legionId) {
    const auto grade = context.db.integer("SELECT grade FROM legions WHERE id = ?", legionId).value_or(1);
    return legionCapacity(gradeIndex(static_cast<std::int32_t>(grade)) + 1);
}

// An empty text means that there is no such legion; apply uses this as its test of existence.
std::string legionName(Context& context, std::int64_t legionId) {
    return context.db.text("SELECT name FROM legions WHERE id = ?", legionId).value_or("");
}

// The stand-in president's legions grant every application at once.
bool ledByStandIn(Context& context, std::int64_t legionId) {
    return context.db.integer("SELECT role FROM legion_members WHERE legion_id = ? AND post = ?", legionId, kPresident)
               .value_or(0) < 0;
}

void addMember(Context& context, std::int64_t legionId, std::int64_t role) {
    context.db.run(
        "INSERT INTO legion_members (role, legion_id, post, fight_score, activity_score, seen_ms, joined_ms)"
        " VALUES (?, ?, ?, 0, 0, ?, ?)",
        role, legionId, kMember, role > 0 ? context.nowMs() : 0, context.nowMs());
    // Drops the role's applications to every legion, not only to this one, so no other officer can
    // still approve them.
    context.db.run("DELETE FROM legion_applications WHERE role = ?", role);
}

// Tells a role that joined by an application, and its record.
void tellJoined(Context& context, std::int64_t role, std::int64_t legionId) {
    if (role <= 0) return;
    GCAddSucceed joined;
    joined.legionId = static_cast<std::int32_t>(legionId);
    joined.name = legionName(context, legionId);
    context.sendToRole(role, joined);
    context.sendToRole(role, Player::attributes(context, role));
}

// Touches nothing when the role is in no legion, so it cannot create a membership.
void seen(Context& context, std::int64_t role) {
    context.db.run("UPDATE legion_members SET seen_ms = ? WHERE role = ?", context.nowMs(), role);
}

// Rankings by a score column among all legions: 1 for the highest.
std::int32_t rankBy(Context& context, std::string_view column, std::int64_t legionId) {
    // One more than the number of legions with a higher score, so equal scores share a place: 900,
    // 700, 700 and 500 rank 1, 2, 2 and 4. The column is written into the SQL text, so pass only
    // fixed column names and never anything from a request.
    return static_cast<std::int32_t>(
        context.db
            .integer(fmt::format("SELECT COUNT(*) + 1 FROM legions WHERE {0} > (SELECT {0} FROM legions WHERE id = ?)",
                                 column),
                     legionId)
            .value_or(0));
}

// Reads the columns by position, so it is tied to the order of the SELECT in directory; the two
// must change together. Member count, rankings and owner are filled in there afterwards.
LegionEntry entryOf(Statement& row) {
    LegionEntry entry;
    entry.factionId = static_cast<std::int32_t>(row.integer(0));
    entry.factionName = row.text(1);
    entry.factionMsg = row.text(2);
    entry.falgId = static_cast<std::int32_t>(row.integer(3));
    entry.grade = static_cast<std::int16_t>(row.integer(4));
    entry.fightScore = static_cast<std::int32_t>(row.integer(5));
    entry.activityScore = static_cast<std::int32_t>(row.integer(6));
    return entry;
}

// Requests.

void directory(Context& context, const CGRetrievalLegion& request) {
    seed(context);
    const std::int64_t role = context.link.roleId;
    GCRetrievalLegion answer;
    // How long the role must still wait before it may join a legion, in whole seconds rounded up.
    // With 1 ms left, (1 + 999) / 1000 gives 1, so the client does not read 0 while apply would
    // still refuse. A wait that is over would come out negative and is raised to 0.
    const auto left = context.db.integer("SELECT left_ms FROM legion_leavers WHERE role = ?", role);
    if (left)
        answer.listValue = static_cast<std::int32_t>(
            std::max<std::int64_t>((*left + Legions::kJoinWaitMs - context.nowMs() + 999) / 1000, 0));
    // The name, or a part of it, matched as plain text.
    const std::string pattern = "%" + RewardTasks::escapeLike(request.text) + "%";
    // The search text is escaped to go with the ESCAPE clause, so a percent sign or underscore
    // typed by the player matches itself. An empty search matches every legion. The strongest come
    // first, and equal scores keep the order of founding.
    auto rows = context.db.prepare(
        "SELECT id, name, notice, flag, grade, fight_score, activity_score FROM legions"
        " WHERE name LIKE ? ESCAPE '\\' ORDER BY fight_score DESC, id");
    rows.bindAll(pattern);
    while (rows.step()) answer.legions.push_back(entryOf(rows));
    for (LegionEntry& entry : answer.legions) {
        entry.number = static_cast<std::int32_t>(Legions::memberCount(context, entry.factionId));
        entry.fightRanking = rankBy(context, "fight_score", entry.factionId);
        entry.activityRanking = rankBy(context, "activity_score", entry.factionId);
        const auto owner = context.db.integer("SELECT role FROM legion_members WHERE legion_id = ? AND post = ?",
                                              entry.factionId, kPresident);
        // A legion without a president keeps the default owner fields.
        if (owner) {
            const Person president = personOf(context, *owner);
            entry.ownerId = static_cast<std::int32_t>(president.id);
            entry.ownerName = president.name;
        }
    }
    context.send(answer);
}

void create(Context& context, const CGCreateLegion& request) {
    seed(context);
    const std::int64_t role = context.link.roleId;
    GCCreateLegion answer;
    answer.name = request.name;
    if (Legions::of(context, role)) return refuse(context, answer, Prompt::kLegionAlreadyIn);
    if (Roles::value(context.db, role, Value::kLevel, 1) < Legions::kCreateGrade)
        return refuse(context, answer, Prompt::kLegionGradeTooLow);
    if (!nameFits(request.name)) return refuse(context, answer, Prompt::kLegionNameLength);
    if (!flagFits(request.flagId)) return refuse(context, answer, Prompt::kLegionBadFlag);
    // Compared without regard to case, which is stricter than the UNIQUE column: "Riverhold" also
    // blocks "riverhold". SQLite folds only ASCII letters this way.
    if (context.db.integer("SELECT id FROM legions WHERE name = ? COLLATE NOCASE", request.name))
        return refuse(context, answer, Prompt::kLegionNameTaken);
    // The last check, because it takes the gold: a refusal for level, name or flag costs nothing.
    if (!Player::spendGold(context, role, Legions::kCreatePrice))
        return refuse(context, answer, Prompt::kNotEnoughGold);
    context.db.run(
        "INSERT INTO legions (name, notice, flag, grade, gold, prosperity, fight_score, activity_score, created_ms)"
        " VALUES (?, '', ?, 1, 0, 0, 0, 0, ?)",
        request.name, request.flagId, context.nowMs());
    // Read at once, before the inserts below change the last row id.
    const std::int64_t legionId = context.db.lastId();
    // The founder's open applications elsewhere go, or another legion's officer would still find
    // them in the list.
    context.db.run("DELETE FROM legion_applications WHERE role = ?", role);
    // Written out instead of calling addMember, which would give the founder the post of an
    // ordinary member.
    context.db.run(
        "INSERT INTO legion_members (role, legion_id, post, fight_score, activity_score, seen_ms, joined_ms)"
        " VALUES (?, ?, ?, 0, 0, ?, ?)",
        role, legionId, kPresident, context.nowMs(), context.nowMs());
    for (const StandIn& applicant : kApplicants) {
        context.db.run("INSERT INTO legion_applications (legion_id, role, applied_ms) VALUES (?, ?, ?)", legionId,
                       applicant.id, context.nowMs());
    }
    context.send(answer);
    context.send(Player::attributes(context, role));
}

void apply(Context& context, const CGApplyLegion& request) {
    seed(context);
    const std::int64_t role = context.link.roleId;
    GCApplyLegion answer;
    answer.name = legionName(context, request.legionId);
    if (answer.name.empty()) return refuse(context, answer, Prompt::kNoSuchLegion);
    if (Legions::of(context, role)) return refuse(context, answer, Prompt::kLegionAlreadyIn);
    const auto left = context.db.integer("SELECT left_ms FROM legion_leavers WHERE role = ?", role);
    // The row of a past leaving is not deleted when the wait ends; only the comparison with the
    // clock makes it lapse.
    if (left && *left + Legions::kJoinWaitMs > context.nowMs()) return refuse(context, answer, Prompt::kLegionJoinWait);
    if (Legions::memberCount(context, request.legionId) >= capacityOf(context, request.legionId))
        return refuse(context, answer, Prompt::kLegionFull);
    // Asked first because legion and role together are the primary key, so a second insert would
    // fail. Applications to several different legions may be open at the same time.
    if (context.db.integer("SELECT role FROM legion_applications WHERE legion_id = ? AND role = ?", request.legionId,
                           role))
        return refuse(context, answer, Prompt::kLegionApplied);
    if (ledByStandIn(context, request.legionId)) {
        addMember(context, request.legionId, role);
        // The answer to the request goes out before the news of joining, so the client hears the
        // outcome of its request first.
        context.send(answer);
        tellJoined(context, role, request.legionId);
        return;
    }
    context.db.run("INSERT INTO legion_applications (legion_id, role, applied_ms) VALUES (?, ?, ?)", request.legionId,
                   role, context.nowMs());
    context.send(answer);
}

void myLegion(Context& context, const CGMyLegion&) {
    const std::int64_t role = context.link.roleId;
    const auto mine = Legions::of(context, role);
    if (!mine) return context.showMsg(Prompt::kNoLegion);
    // Before the record is built, so that the player's own line in it shows this visit and not the
    // one before.
    seen(context, role);
    context.send(Legions::record(context, mine->legionId));
}

// The role's membership when its post is at least an officer's.
std::optional<Legions::Membership> officer(Context& context) {
    // Any post other than an ordinary member's passes, so president and vice-presidents are
    // treated alike here. What only the president may do is checked in the handlers themselves.
    auto mine = Legions::of(context, context.link.roleId);
    if (!mine || mine->post == kMember) return std::nullopt;
    return mine;
}

void applications(Context& context, const CGLegionApplyList&) {
    const auto mine = officer(context);
    if (!mine) return context.showMsg(Prompt::kLegionNoRight);
    GCLegionApplyList answer;
    // The oldest application comes first, and rowid settles those made in the same millisecond.
    // The ids are collected before personOf runs its own queries for each of them.
    auto rows =
        context.db.prepare("SELECT role FROM legion_applications WHERE legion_id = ? ORDER BY applied_ms, rowid");
    rows.bindAll(mine->legionId);
    std::vector<std::int64_t> ids;
    while (rows.step()) ids.push_back(rows.integer(0));
    for (std::int64_t id : ids) {
        const Person person = personOf(context, id);
        LegionApplicant applicant;
        applicant.characterId = static_cast<std::int32_t>(id);
        applicant.characterName = person.name;
        applicant.headIconId = person.head;
        applicant.grade = person.grade;
        applicant.vipGrade = person.vip;
        answer.applicants.push_back(applicant);
    }
    context.send(answer);
}

void approve(Context& context, const CGApprovalLegion& request) {
    GCApprovalLegion answer;
    answer.characterId = request.characterId;
    answer.agree = request.agree;
    const auto mine = officer(context);
    if (!mine) return refuse(context, answer, Prompt::kLegionNoRight);
    std::vector<std::int64_t> ids;
    {
        // The id is bound twice: once for the test against 0 and once for the match. The block
        // ends the statement before the rows it has read are changed below.
        auto rows = context.db.prepare(
            "SELECT role FROM legion_applications WHERE legion_id = ? AND (? = 0 OR role = ?) ORDER BY applied_ms, "
            "rowid");
        rows.bindAll(mine->legionId, request.characterId, request.characterId);
        while (rows.step()) ids.push_back(rows.integer(0));
    }
    if (ids.empty()) return refuse(context, answer, Prompt::kLegionNoSuchApplication);
    if (request.agree == 1) {
        // All or nothing: with room for 2 and 3 applications, none is granted and the officer is
        // told that the legion is full. Approving them one by one still works.
        const std::int64_t room = capacityOf(context, mine->legionId) - Legions::memberCount(context, mine->legionId);
        if (static_cast<std::int64_t>(ids.size()) > room) return refuse(context, answer, Prompt::kLegionFull);
        for (std::int64_t id : ids) {
            // A role that joined another legion meanwhile has had its applications dropped.
            if (id > 0 && Legions::of(context, id)) continue;
            addMember(context, mine->legionId, id);
            tellJoined(context, id, mine->legionId);
        }
    } else {
        // Any value of agree other than 1 counts as a refusal. Only this legion's applications are
        // deleted, so those to other legions stay open.
        for (std::int64_t id : ids)
            context.db.run("DELETE FROM legion_applications WHERE legion_id = ? AND role = ?", mine->legionId, id);
    }
    context.send(answer);
}

// The member a post change or a removal names: in the officer's legion and not the officer.
std::optional<Legions::Membership> target(Context& context, const Legions::Membership& mine, std::int32_t id,
                                          std::int32_t& prompt) {
    // prompt is written only when the result is empty, so the caller may read it only then. The
    // check against the officer's own id comes first, since the officer would otherwise pass as a
    // member of the legion.
    if (id == context.link.roleId) {
        prompt = Prompt::kLegionNotYourself;
        return std::nullopt;
    }
    const auto theirs = Legions::of(context, id);
    if (!theirs || theirs->legionId != mine.legionId) {
        prompt = Prompt::kLegionNotMember;
        return std::nullopt;
    }
    return theirs;
}

void seat(Context& context, const CGSeatLegion& request) {
    GCSeatLegion answer;
    answer.characterId = request.characterId;
    const auto mine = Legions::of(context, context.link.roleId);
    if (!mine || mine->post != kPresident) return refuse(context, answer, Prompt::kLegionNoRight);
    std::int32_t prompt = 0;
    // Both updates below need a member of this legion. Without this check the president could step
    // down in favour of a role outside it.
    if (!target(context, *mine, request.characterId, prompt)) return refuse(context, answer, prompt);
    // The seat changes hands: the old president becomes a member.
    context.db.run("UPDATE legion_members SET post = ? WHERE role = ?", kMember, context.link.roleId);
    context.db.run("UPDATE legion_members SET post = ? WHERE role = ?", kPresident, request.characterId);
    context.send(answer);
}

void vicePresident(Context& context, const CGVicepresidentLegion& request) {
    GCVicepresidentLegion answer;
    answer.characterId = request.characterId;
    answer.appoint = request.appoint;
    const auto mine = Legions::of(context, context.link.roleId);
    if (!mine || mine->post != kPresident) return refuse(context, answer, Prompt::kLegionNoRight);
    std::int32_t prompt = 0;
    const auto theirs = target(context, *mine, request.characterId, prompt);
    if (!theirs) return refuse(context, answer, prompt);
    // The limit counts only when someone new is appointed. Naming a present vice-president again
    // changes nothing and is not refused, even when all the places are taken.
    if (request.appoint == 1 && theirs->post != kVicePresident) {
        const auto vices = context.db.integer("SELECT COUNT(*) FROM legion_members WHERE legion_id = ? AND post = ?",
                                              mine->legionId, kVicePresident);
        if (vices.value_or(0) >= Legions::kMostVicePresidents) return refuse(context, answer, Prompt::kLegionViceLimit);
    }
    // A value other than 1 makes the member an ordinary one again, whatever the post was. target
    // has already ruled out the president, who is the one asking.
    context.db.run("UPDATE legion_members SET post = ? WHERE role = ?", request.appoint == 1 ? kVicePresident : kMember,
                   request.characterId);
    context.send(answer);
}

void removeMember(Context& context, const CGDeleteLegion& request) {
    GCDeleteLegion answer;
    answer.characterId = request.characterId;
    const auto mine = officer(context);
    if (!mine) return refuse(context, answer, Prompt::kLegionNoRight);
    std::int32_t prompt = 0;
    const auto theirs = target(context, *mine, request.characterId, prompt);
    if (!theirs) return refuse(context, answer, prompt);
    // A vice-president removes ordinary members only.
    if (mine->post == kVicePresident && theirs->post != kMember) return refuse(context, answer, Prompt::kLegionNoRight);
    context.db.run("DELETE FROM legion_members WHERE role = ?", request.characterId);
    // Only roles are made to wait and told of the removal. The wait is the one that leaving
    // brings, and OR REPLACE restarts it if an older row is still there.
    if (request.characterId > 0) {
        context.db.run("INSERT OR REPLACE INTO legion_leavers (role, left_ms) VALUES (?, ?)", request.characterId,
                       context.nowMs());
        context.sendToRole(request.characterId, GCKickOut{});
    }
    context.send(answer);
}

void leave(Context& context, const CGSignoutLegion&) {
    GCSignoutLegion answer;
    const std::int64_t role = context.link.roleId;
    const auto mine = Legions::of(context, role);
    if (!mine) return refuse(context, answer, Prompt::kNoLegion);
    const std::int64_t members = Legions::memberCount(context, mine->legionId);
    if (mine->post == kPresident && members > 1) return refuse(context, answer, Prompt::kLegionPresidentLeavesLast);
    context.db.run("DELETE FROM legion_members WHERE role = ?", role);
    if (members == 1) {
        // The last member out disbands the legion.
        context.db.run("DELETE FROM legion_applications WHERE legion_id = ?", mine->legionId);
        // No table here has a foreign key, so the rows that belong to the legion must be deleted
        // one table at a time. A table added later that refers to a legion needs its own line.
        context.db.run("DELETE FROM legion_messages WHERE legion_id = ?", mine->legionId);
        context.db.run("DELETE FROM legions WHERE id = ?", mine->legionId);
    }
    context.db.run("INSERT OR REPLACE INTO legion_leavers (role, left_ms) VALUES (?, ?)", role, context.nowMs());
    context.send(answer);
}

void modify(Context& context, const CGModifyLegion& request) {
    GCModifyLegion answer;
    const auto mine = Legions::of(context, context.link.roleId);
    if (!mine || mine->post != kPresident) return refuse(context, answer, Prompt::kLegionNoRight);
    // The limit is in bytes. Notice and flag are written together below, so a request that changes
    // only one of them must carry the present value of the other.
    if (request.manifesto.size() > Legions::kNoticeMaxBytes)
        return refuse(context, answer, Prompt::kLegionNoticeLength);
    if (!PlainText::plain(request.manifesto)) return refuse(context, answer, Prompt::kLegionControlCharacters);
    if (!flagFits(request.flagId)) return refuse(context, answer, Prompt::kLegionBadFlag);
    context.db.run("UPDATE legions SET notice = ?, flag = ? WHERE id = ?", request.manifesto, request.flagId,
                   mine->legionId);
    context.send(answer);
}

// The card of one of the arena's stand-ins, whom the arena's combat log lists: its place, level and line-up.
GCPlayerMessage arenaCard(Context& context, const Arena::Fighter& who) {
    GCPlayerMessage answer;
    answer.name = who.name;
    answer.grade = static_cast<std::int16_t>(who.grade);
    answer.headId = who.headId;
    answer.vipGrade = static_cast<std::uint8_t>(std::clamp(who.vip, 0, 255));
    answer.arenaCode = who.rank;
    // Added up in 64 bits and capped when it is sent, so a very strong line-up shows the largest
    // 32-bit number instead of turning negative.
    std::int64_t power = 0;
    for (const auto& hero : Arena::lineUp(context, who.id)) {
        power += hero.fightingPower;
        answer.heroes.push_back(
            {hero.id, static_cast<std::int16_t>(hero.grade), static_cast<std::uint8_t>(hero.star)});
    }
    answer.power = static_cast<std::int32_t>(std::min<std::int64_t>(power, INT32_MAX));
    answer.followerNum = static_cast<std::int16_t>(answer.heroes.size());
    constexpr std::int64_t kSeenSecondsAgo = 5 * 60;  // the stand-ins never leave the arena
    answer.lastLoginTime = kSeenSecondsAgo;
    return answer;
}

void playerCard(Context& context, const CGPlayerMessage& request) {
    const std::int64_t id = request.characterId;
    if (auto folk = Townsfolk::card(context, id)) return context.send(*folk);
    if (Arena::isStandIn(id)) {
        if (const auto who = Arena::fighter(context, id)) return context.send(arenaCard(context, *who));
    }
    const StandIn* other = id < 0 ? standIn(id) : nullptr;
    if (id == 0 || (id < 0 && !other) || (id > 0 && !Roles::find(context.db, id)))
        return context.showMsg(Prompt::kLegionNoSuchPlayer);
    const Person person = personOf(context, id);
    GCPlayerMessage answer;
    answer.power = person.power;
    answer.grade = static_cast<std::int16_t>(person.grade);
    answer.headId = person.head;
    answer.name = person.name;
    answer.vipGrade = static_cast<std::uint8_t>(person.vip);
    std::int32_t legionId = 0;
    Legions::describe(context, id, legionId, answer.gonghuiName);
    if (other) {
        for (std::int32_t hero : other->heroes) {
            // Heroes that the loaded tables do not know are left out. When no tables are loaded
            // the test is skipped and the list is sent as written.
            if (context.data.loaded() && !context.data.byId<T_CHARACTER>(hero)) continue;
            answer.heroes.push_back({hero, static_cast<std::int16_t>(other->grade), 1});
        }
        answer.followerNum = static_cast<std::int16_t>(answer.heroes.size());
        answer.lastLoginTime = other->seenSecondsAgo;
    } else {
        const auto heroes = Heroes::all(context, id);
        // The full number of heroes, while the list below stops at ten: a player with 14 sends 14
        // here and 10 entries.
        answer.followerNum = static_cast<std::int16_t>(heroes.size());
        for (const auto& hero : heroes) {
            if (answer.heroes.size() >= 10) break;
            answer.heroes.push_back(
                {hero.id, static_cast<std::int16_t>(hero.grade), static_cast<std::uint8_t>(hero.star)});
        }
        // The time comes from the legion's member row, so a role in no legion shows 0. A known
        // time shows at least 1, which keeps someone seen in this very second apart from one never
        // seen.
        const auto seenMs = context.db.integer("SELECT seen_ms FROM legion_members WHERE role = ?", id);
        answer.lastLoginTime =
            seenMs && *seenMs > 0 ? std::max<std::int64_t>((context.nowMs() - *seenMs) / 1000, 1) : 0;
    }
    context.send(answer);
}

}  // namespace

namespace Legions {

// One row at most, since role is the primary key. An empty result means that the role is in no
// legion, and handlers use it for that test as well as for the post.
std::optional<Membership> of(Context& context, std::int64_t role) {
    auto row = context.db.prepare("SELECT legion_id, post FROM legion_members WHERE role = ?");
    row.bindAll(role);
    if (!row.step()) return std::nullopt;
    return Membership{row.integer(0), static_cast<std::int32_t>(row.integer(1))};
}

// Both outputs are always written, to 0 and an empty text without a legion, so the caller need not
// clear them first.
void describe(Context& context, std::int64_t role, std::int32_t& legionId, std::string& name) {
    const auto mine = of(context, role);
    legionId = mine ? static_cast<std::int32_t>(mine->legionId) : 0;
    name = mine ? legionName(context, mine->legionId) : std::string();
}

// The grade is sent as given; only the table lookups use the clamped one. Grade 2 has index 1: the
// next grade needs 50,000 gold and 600 prosperity, and the capacities are those of grades 2 and 3.
// At the top grade both capacities are the same.
LegionStanding standing(std::int32_t grade, std::int64_t gold, std::int32_t prosperity) {
    const auto at = static_cast<std::size_t>(gradeIndex(grade));
    LegionStanding s;
    s.grade = static_cast<std::int16_t>(grade);
    s.gold = gold;
    s.prosperity = prosperity;
    s.maxAmount = legionCapacity(static_cast<int>(at) + 1);
    s.nextGold = kNextGold[at];
    s.nextProsperity = kNextProsperity[at];
    s.nextMaxAmount = legionCapacity(std::min(static_cast<int>(at) + 2, Legions::kTopGrade));
    return s;
}

std::int64_t memberCount(Context& context, std::int64_t legionId) {
    return context.db.integer("SELECT COUNT(*) FROM legion_members WHERE legion_id = ?", legionId).value_or(0);
}

GCMyLegion record(Context& context, std::int64_t legionId) {
    GCMyLegion answer;
    auto row = context.db.prepare(
        "SELECT name, notice, flag, grade, gold, prosperity, fight_score, activity_score FROM legions WHERE id = ?");
    row.bindAll(legionId);
    // An unknown legion gives an empty record, not an error, so callers find the legion first, as
    // myLegion does.
    if (!row.step()) return answer;
    answer.name = row.text(0);
    answer.manifesto = row.text(1);
    answer.flagId = static_cast<std::int32_t>(row.integer(2));
    answer.fightScore = static_cast<std::int32_t>(row.integer(6));
    answer.activityScore = static_cast<std::int32_t>(row.integer(7));
    answer.standing =
        standing(static_cast<std::int32_t>(row.integer(3)), row.integer(4), static_cast<std::int32_t>(row.integer(5)));
    answer.fightRanking = rankBy(context, "fight_score", legionId);
    answer.activityRanking = rankBy(context, "activity_score", legionId);
    struct Row {
        std::int64_t role;
        std::int32_t post, fight, activity;
        std::int64_t seenMs;
    };
    std::vector<Row> rows;
    // President first, then vice-presidents, then the others by fight score. The CASE spells the
    // posts as plain numbers, so it must change along with the post constants. The rows are copied
    // before personOf starts further queries.
    auto members = context.db.prepare(
        "SELECT role, post, fight_score, activity_score, seen_ms FROM legion_members WHERE legion_id = ?"
        " ORDER BY CASE post WHEN 1 THEN 0 WHEN 2 THEN 1 ELSE 2 END, fight_score DESC, joined_ms, role");
    members.bindAll(legionId);
    while (members.step()) {
        rows.push_back({members.integer(0), static_cast<std::int32_t>(members.integer(1)),
                        static_cast<std::int32_t>(members.integer(2)), static_cast<std::int32_t>(members.integer(3)),
                        members.integer(4)});
    }
    for (const Row& r : rows) {
        const Person person = personOf(context, r.role);
        LegionMember member;
        member.characterId = static_cast<std::int32_t>(r.role);
        member.characterName = person.name;
        member.headIconId = person.head;
        member.memberType = static_cast<std::uint8_t>(r.post);
        member.grade = person.grade;
        member.vipGrade = person.vip;
        // Seconds since the member was last seen; 0 when never.
        member.lastOnlineTime =
            r.seenMs > 0 ? static_cast<std::int32_t>(std::max<std::int64_t>((context.nowMs() - r.seenMs) / 1000, 1))
                         : 0;
        member.fightScore = r.fight;
        member.activityScore = r.activity;
        member.zhanli = person.power;
        // The owner is taken from the member list itself, so the head of the record cannot name
        // someone other than the member shown with that post.
        if (r.post == kPresident) {
            answer.ownerId = member.characterId;
            answer.ownerName = person.name;
        }
        answer.members.push_back(member);
    }
    return answer;
}

}  // namespace Legions

void addLegionRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legions (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE,"
        " notice TEXT NOT NULL, flag INTEGER NOT NULL, grade INTEGER NOT NULL, gold INTEGER NOT NULL,"
        " prosperity INTEGER NOT NULL, fight_score INTEGER NOT NULL, activity_score INTEGER NOT NULL,"
        " created_ms INTEGER NOT NULL)");
    // One legion a role; stand-ins have negative ids.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_members (role INTEGER PRIMARY KEY, legion_id INTEGER NOT NULL,"
        " post INTEGER NOT NULL, fight_score INTEGER NOT NULL, activity_score INTEGER NOT NULL,"
        " seen_ms INTEGER NOT NULL, joined_ms INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_applications (legion_id INTEGER NOT NULL, role INTEGER NOT NULL,"
        " applied_ms INTEGER NOT NULL, PRIMARY KEY (legion_id, role))");
    // One row a role: a new leaving replaces the earlier one, and only the latest time counts for
    // the wait.
    rules.addSchema("CREATE TABLE IF NOT EXISTS legion_leavers (role INTEGER PRIMARY KEY, left_ms INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, legion_id INTEGER NOT NULL,"
        " role INTEGER NOT NULL, name TEXT NOT NULL, head INTEGER NOT NULL, grade INTEGER NOT NULL,"
        " text TEXT NOT NULL, at_ms INTEGER NOT NULL)");
    rules.on<CGRetrievalLegion>(Access::Role, directory);
    rules.on<CGCreateLegion>(Access::Role, create);
    rules.on<CGApplyLegion>(Access::Role, apply);
    rules.on<CGMyLegion>(Access::Role, myLegion);
    rules.on<CGLegionApplyList>(Access::Role, applications);
    rules.on<CGApprovalLegion>(Access::Role, approve);
    rules.on<CGSeatLegion>(Access::Role, seat);
    rules.on<CGVicepresidentLegion>(Access::Role, vicePresident);
    rules.on<CGDeleteLegion>(Access::Role, removeMember);
    rules.on<CGSignoutLegion>(Access::Role, leave);
    rules.on<CGModifyLegion>(Access::Role, modify);
    rules.on<CGPlayerMessage>(Access::Role, playerCard);
}

}  // namespace server
