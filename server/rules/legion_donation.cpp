// Soul-stone donations inside a legion: a member asks for the stones of one of their heroes, once a day; the others
// give one stone each, up to five a day, each earning silver; the asker sees who gave. A request stays on the list
// until it is full, and a full one until the day ends. The server's own members ask too, and give to a new request.
#include <algorithm>

#include <fmt/format.h>

#include "game/data/tables/rows_heroes.h"
#include "game/protocol/legion_board.h"
#include "server/core/roles.h"
#include "server/rules/bag.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/legion.h"
#include "server/rules/legion_funds.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int32_t kStonesAsked = 10;
constexpr std::int64_t kGiftsPerDay = 5;
constexpr std::int32_t kSilverPerGift = 1'000;
// Stones the server's own members give to a new request of their legion.
constexpr std::int32_t kStandInGifts = 2;
// What the server's own members ask for: a stone every newcomer holds, and another.
constexpr std::int32_t kNewcomerStone = 300005, kOtherStone = 300009;

struct Request {
    std::int64_t id = 0;
    std::int64_t asker = 0;
    std::int32_t goodsId = 0;
    std::int32_t asked = 0;
    std::int32_t given = 0;
};

std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}

// The requests a legion's list shows: the open ones and those filled today, oldest first.
std::vector<Request> listed(Context& context, std::int64_t legionId) {
    auto rows = context.db.prepare(
        "SELECT id, asker, goods_id, asked, given FROM legion_donations WHERE legion_id = ? AND (given < asked OR day ="
        " ?) ORDER BY id");
    rows.bindAll(legionId, today(context));
    std::vector<Request> found;
    while (rows.step()) {
        found.push_back({rows.integer(0), rows.integer(1), static_cast<std::int32_t>(rows.integer(2)),
                         static_cast<std::int32_t>(rows.integer(3)), static_cast<std::int32_t>(rows.integer(4))});
    }
    return found;
}

// The asker's request on the list, or nothing.
std::optional<Request> requestOf(Context& context, std::int64_t legionId, std::int64_t asker) {
    for (const Request& r : listed(context, legionId)) {
        if (r.asker == asker) return r;
    }
    return std::nullopt;
}

// A legion led by the server's own members has two of their requests open once, for its members to give to.
void seedRequests(Context& context, std::int64_t legionId) {
    if (context.db.integer("SELECT 1 FROM legion_donation_seeds WHERE legion_id = ?", legionId)) return;
    context.db.run("INSERT INTO legion_donation_seeds (legion_id) VALUES (?)", legionId);
    const GCMyLegion legion = Legions::record(context, legionId);
    if (legion.ownerId >= 0) return;
    std::vector<std::int64_t> standIns;
    for (const LegionMember& member : legion.members) {
        if (member.characterId < 0 && member.characterId != legion.ownerId) standIns.push_back(member.characterId);
    }
    if (standIns.empty()) standIns.push_back(legion.ownerId);
    const std::int64_t day = today(context);
    context.db.run(
        "INSERT INTO legion_donations (legion_id, asker, goods_id, asked, given, day) VALUES (?, ?, ?, ?, 3, ?)",
        legionId, standIns.back(), kNewcomerStone, kStonesAsked, day);
    if (standIns.size() > 1) {
        context.db.run(
            "INSERT INTO legion_donations (legion_id, asker, goods_id, asked, given, day) VALUES (?, ?, ?, ?, 7, ?)",
            legionId, standIns[standIns.size() - 2], kOtherStone, kStonesAsked, day);
    }
}

bool gaveTo(Context& context, std::int64_t request, std::int64_t giver) {
    return context.db.integer("SELECT 1 FROM legion_donation_gifts WHERE donation_id = ? AND giver = ?", request, giver)
        .has_value();
}

void listRule(Context& context, const CGDonattonLegionList&) {
    const std::int64_t role = context.link.roleId;
    GCDonattonLegionList answer;
    if (const auto membership = Legions::of(context, role)) {
        seedRequests(context, membership->legionId);
        const auto members = Legions::record(context, membership->legionId).members;
        for (const Request& r : listed(context, membership->legionId)) {
            const auto asker = std::find_if(members.begin(), members.end(),
                                            [&](const LegionMember& m) { return m.characterId == r.asker; });
            // A request of one who has left is not shown.
            if (asker == members.end()) continue;
            DonationRequest entry;
            entry.characterId = asker->characterId;
            entry.characterName = asker->characterName;
            entry.headIconId = asker->headIconId;
            entry.grade = asker->grade;
            entry.vipGrade = asker->vipGrade;
            entry.goodId = r.goodsId;
            entry.goodNum = r.given;
            entry.goodTotalNum = r.asked;
            // The byte says the player may not give: to their own request, or once more to one.
            entry.given = r.asker == role || gaveTo(context, r.id, role) ? 1 : 0;
            answer.requests.push_back(entry);
        }
    }
    context.send(answer);
}

// The server's own members of the legion answer a new request at once, a stone each.
void standInsGive(Context& context, std::int64_t legionId, std::int64_t requestId, std::int32_t goodsId) {
    const std::int64_t asker = context.link.roleId;
    std::int32_t gifts = 0;
    for (const LegionMember& member : Legions::record(context, legionId).members) {
        if (member.characterId >= 0 || gifts >= kStandInGifts) continue;
        context.db.run("INSERT INTO legion_donation_gifts (donation_id, giver, day, at_ms) VALUES (?, ?, ?, ?)",
                       requestId, member.characterId, today(context), context.nowMs() + gifts);
        ++gifts;
    }
    if (gifts == 0) return;
    context.db.run("UPDATE legion_donations SET given = ? WHERE id = ?", gifts, requestId);
    Roles::addGoods(context.db, asker, goodsId, gifts);
    Bag::pushStack(context, asker, goodsId);
}

void issueRule(Context& context, const CGIssuedDonattonLegion& request) {
    const std::int64_t role = context.link.roleId;
    GCIssuedDonattonLegion answer;
    const auto membership = Legions::of(context, role);
    if (membership) seedRequests(context, membership->legionId);
    const auto heroes = context.data.all<T_CHARACTER>(fmt::format("f_soul_stone_id = {}", request.goodsId));
    if (!membership) {
        answer.result = Prompt::kNoLegion;
    } else if (request.goodsId <= 0 || heroes.empty() || !Heroes::find(context, role, heroes.front().id)) {
        answer.result = Prompt::kDonationNotYourHero;
    } else if (requestOf(context, membership->legionId, role) ||
               context.db.integer("SELECT 1 FROM legion_donations WHERE asker = ? AND day = ?", role, today(context))) {
        answer.result = Prompt::kDonationOpen;
    } else {
        context.db.run(
            "INSERT INTO legion_donations (legion_id, asker, goods_id, asked, given, day) VALUES (?, ?, ?, ?, 0, ?)",
            membership->legionId, role, request.goodsId, kStonesAsked, today(context));
        standInsGive(context, membership->legionId, context.db.lastId(), request.goodsId);
    }
    context.send(answer);
}

void giveRule(Context& context, const CGDonattonLegion& request) {
    const std::int64_t role = context.link.roleId;
    GCDonattonLegion answer;
    const auto refuse = [&](std::int32_t prompt) {
        answer.result = prompt;
        context.send(answer);
    };
    const auto membership = Legions::of(context, role);
    if (!membership) return refuse(Prompt::kNoLegion);
    seedRequests(context, membership->legionId);
    const auto asked = requestOf(context, membership->legionId, request.characterId);
    if (!asked || asked->given >= asked->asked || !Legions::memberIn(context, membership->legionId, asked->asker))
        return refuse(Prompt::kDonationClosed);
    if (asked->asker == role) return refuse(Prompt::kDonationOwn);
    if (gaveTo(context, asked->id, role)) return refuse(Prompt::kDonationGiven);
    const std::int64_t giftsToday =
        context.db
            .integer("SELECT COUNT(*) FROM legion_donation_gifts WHERE giver = ? AND day = ?", role, today(context))
            .value_or(0);
    if (giftsToday >= kGiftsPerDay) return refuse(Prompt::kDonationDaily);
    if (!Roles::addGoods(context.db, role, asked->goodsId, -1)) return refuse(Prompt::kDonationNoStones);

    if (asked->asker > 0) Roles::addGoods(context.db, asked->asker, asked->goodsId, 1);
    context.db.run("UPDATE legion_donations SET given = given + 1, day = ? WHERE id = ?", today(context), asked->id);
    context.db.run("INSERT INTO legion_donation_gifts (donation_id, giver, day, at_ms) VALUES (?, ?, ?, ?)", asked->id,
                   role, today(context), context.nowMs());
    Roles::addValue(context.db, role, Value::kSilver, kSilverPerGift);
    // Each gift counts to the activity of the legion and of its giver.
    context.db.run("UPDATE legions SET activity_score = activity_score + 1 WHERE id = ?", membership->legionId);
    context.db.run("UPDATE legion_members SET activity_score = activity_score + 1 WHERE role = ?", role);

    context.send(Player::attributes(context, role));
    Bag::pushStack(context, role, asked->goodsId);
    if (asked->asker > 0) Bag::pushStackToRole(context, asked->asker, asked->goodsId);
    answer.value = kSilverPerGift;
    context.send(answer);
}

void giversRule(Context& context, const CGDonattonLegionResult&) {
    const std::int64_t role = context.link.roleId;
    GCDonattonLegionResult answer;
    const auto membership = Legions::of(context, role);
    const auto own = membership ? requestOf(context, membership->legionId, role) : std::nullopt;
    if (own) {
        std::vector<std::int64_t> givers;
        auto rows = context.db.prepare("SELECT giver FROM legion_donation_gifts WHERE donation_id = ? ORDER BY at_ms");
        rows.bindAll(own->id);
        while (rows.step()) givers.push_back(rows.integer(0));
        for (const std::int64_t id : givers) {
            // A giver who has left since is named no more.
            const auto giver = Legions::memberIn(context, membership->legionId, id);
            if (!giver) continue;
            answer.givers.push_back({giver->characterId, giver->characterName, giver->headIconId, giver->grade, 0});
        }
    }
    context.send(answer);
}

}  // namespace

void addLegionDonationRules(Rules& rules) {
    // `day` is the day a request last changed: made, or given to.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_donations (id INTEGER PRIMARY KEY, legion_id INTEGER NOT NULL, asker"
        " INTEGER NOT NULL, goods_id INTEGER NOT NULL, asked INTEGER NOT NULL, given INTEGER NOT NULL DEFAULT 0, day"
        " INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS legion_donation_gifts (donation_id INTEGER NOT NULL, giver INTEGER NOT NULL, day"
        " INTEGER NOT NULL, at_ms INTEGER NOT NULL, PRIMARY KEY (donation_id, giver))");
    rules.addSchema("CREATE TABLE IF NOT EXISTS legion_donation_seeds (legion_id INTEGER PRIMARY KEY)");
    rules.on<CGDonattonLegionList>(Access::Role, listRule);
    rules.on<CGIssuedDonattonLegion>(Access::Role, issueRule);
    rules.on<CGDonattonLegion>(Access::Role, giveRule);
    rules.on<CGDonattonLegionResult>(Access::Role, giversRule);
}

}  // namespace server
