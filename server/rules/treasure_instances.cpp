// The timed treasure instances: which kinds are open now, a kind's rooms with their stars, entering a room, its
// signed end, and revivals bought with gold during its battle. A room opens when the one before it is cleared.
#include <algorithm>
#include <ctime>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/data/tables/rows_goods.h"
#include "game/protocol/expedition.h"
#include "game/protocol/treasure.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/battle_end.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/lineups.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "server/rules/treasures.h"

namespace server {
namespace {

using namespace Packets;

// Handlers answer the client from static rows for kinds and rooms and from the role's results in
// role_treasure. A kind must pass closedFor before its rooms are listed or one is entered.
// Entering opens a battle whose target is the room's row id, and leaving reads the room back from
// that battle, not from the request. A win writes role_treasure, takes the stamina and pays the
// reward; the next listing and the next entry read that table to decide how far the role may go.
constexpr std::string_view kBattleKind = "treasure";
constexpr std::int32_t kPermanent = -1;
constexpr std::int32_t kFullPrice = 6;
// Answers of the end: won, back to town, nothing more.
constexpr std::int32_t kExitWon = 0, kExitNothing = 2;

// A default Opening is closed with 0 seconds left, which is what openingOf returns outside the
// days or hours.
struct Opening {
    bool open = false;
    std::int32_t remaining = 0;  // seconds; kPermanent for a kind without hours
    std::string text;
};

// A kind without days or hours is always open; otherwise it is open on its days (1 Monday .. 7 Sunday, the server's
// clock at UTC) between its hours.
Opening openingOf(Context& context, const T_ORNAMENTTYPE& kind) {
    Opening opening;
    // One missing field of the three is enough to make the kind permanent: days without hours do
    // not restrict it.
    if (kind.days.empty() || kind.openTime.empty() || kind.closeTime.empty()) {
        opening.open = true;
        opening.remaining = kPermanent;
        return opening;
    }
    // The hours are filled in before the clock is looked at, so a closed kind still tells the
    // client when it opens.
    opening.text = kind.openTime + "-" + kind.closeTime;
    const std::int64_t now = context.nowMs();
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    std::tm day{};
    gmtime_r(&seconds, &day);
    // tm_wday counts from 0 for Sunday, while the table writes Sunday as 7; Monday to Saturday are
    // 1 to 6 in both.
    const int weekday = day.tm_wday == 0 ? 7 : day.tm_wday;
    // The day is looked up as a digit within the text, so on a Wednesday "135" matches through its
    // 3 and "67" does not.
    const bool today = kind.days.find(std::to_string(weekday)) != std::string::npos;
    const auto left = secondsLeftBetween(now, minutesOfClock(kind.openTime), minutesOfClock(kind.closeTime));
    if (today && left) {
        opening.open = true;
        opening.remaining = *left;
    }
    return opening;
}

// The highest room the role has a result for, not the number of results; 0 before the first win,
// so that adding 1 in rooms and enter unlocks room 1.
std::int32_t cleared(Context& context, std::int64_t role, std::int32_t kind) {
    return static_cast<std::int32_t>(
        context.db.integer("SELECT max(position) FROM role_treasure WHERE role_id = ? AND kind = ?", role, kind)
            .value_or(0));
}

// Sorted by index because rooms and enter treat the index as the room's place in the unlocking
// order.
std::vector<T_ORNAMENTINSTANCE> roomsOf(Context& context, std::int32_t kind) {
    auto rooms = context.data.all<T_ORNAMENTINSTANCE>(fmt::format("f_type = {}", kind));
    std::ranges::sort(rooms, {}, &T_ORNAMENTINSTANCE::index);
    return rooms;
}

void kinds(Context& context, const CGOrnamentType&) {
    const std::int64_t level = Roles::value(context.db, context.link.roleId, Value::kLevel, 1);
    GCOrnamentType answer;
    for (const auto& kind : context.data.all<T_ORNAMENTTYPE>()) {
        const Opening opening = openingOf(context, kind);
        InstanceTypeEntry entry;
        entry.instanceTypeId = kind.ornamentTypeId;
        entry.isOpen = opening.open && level >= kind.openGrade ? 1 : 0;
        entry.openTimeStr = opening.text;
        // A role below the kind's grade gets 0 here even during opening hours, so the countdown
        // never contradicts isOpen.
        entry.remainingTime = entry.isOpen ? opening.remaining : 0;
        entry.desc = kind.note.empty() ? kind.desc : kind.note;
        entry.spDiscount = kFullPrice;
        answer.types.push_back(entry);
    }
    context.send(answer);
}

// The refusal of a kind that cannot be played now, or 0.
std::int32_t closedFor(Context& context, std::int32_t kindId) {
    const auto kind = context.data.byId<T_ORNAMENTTYPE>(kindId);
    if (!kind) return Prompt::kNoSuchInstance;
    // The same level and hours tests as in kinds, made again because a client may ask for a kind
    // its list showed as closed. They guard listing and entering; leave does not call this, so a
    // battle begun before closing time can still be ended after it.
    if (Roles::value(context.db, context.link.roleId, Value::kLevel, 1) < kind->openGrade) return Prompt::kLevelTooLow;
    return openingOf(context, *kind).open ? 0 : Prompt::kInstanceClosed;
}

void rooms(Context& context, const CGOrnament& request) {
    if (const std::int32_t refusal = closedFor(context, request.value)) return context.showMsg(refusal);
    const std::int64_t role = context.link.roleId;
    const auto all = roomsOf(context, request.value);
    GCOrnament answer;
    answer.ornamentType = request.value;
    // This carries the number of rooms the kind has, open or not; the open ones are the entries
    // below.
    answer.openLevel = static_cast<std::int16_t>(all.size());
    // The cleared rooms plus the next one, capped at the last. With 10 rooms and 3 cleared, 4
    // entries are sent; with all 10 cleared it stays 10 rather than 11, and a kind without rooms
    // sends none.
    const std::int32_t open =
        std::min<std::int32_t>(cleared(context, role, request.value) + 1, std::int32_t(all.size()));
    for (std::int32_t position = 1; position <= open; ++position) {
        OrnamentBarEntry entry;
        entry.position = static_cast<std::int16_t>(position);
        // The newest open room has no row until it is won, so it shows 0 stars. Positions are
        // matched with the index stored by leave, which relies on indexes running from 1 without
        // gaps.
        entry.stars = static_cast<std::uint8_t>(
            context.db
                .integer("SELECT stars FROM role_treasure WHERE role_id = ? AND kind = ? AND position = ?", role,
                         request.value, position)
                .value_or(0));
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

void enter(Context& context, const CGOrnamentInto& request) {
    if (const std::int32_t refusal = closedFor(context, request.ornamentType)) return context.showMsg(refusal);
    const std::int64_t role = context.link.roleId;
    const auto all = roomsOf(context, request.ornamentType);
    const auto room = std::ranges::find(all, std::int32_t(request.key), &T_ORNAMENTINSTANCE::index);
    if (room == all.end()) return context.showMsg(Prompt::kNoSuchInstance);
    // With 3 rooms cleared, indexes up to 4 pass, so earlier rooms can be played again and room 5
    // is refused.
    if (room->index > cleared(context, role, request.ornamentType) + 1) return context.showMsg(Prompt::kChapterLocked);
    const auto instance = context.data.byId<T_INSTANCE>(room->instanceId);
    // Stamina is only checked here; leave takes it, and only after a win. A room without an
    // instance row has no cost to check.
    if (instance && Player::stamina(context, role) < instance->spValue)
        return context.showMsg(Prompt::kNotEnoughStamina);
    GCOrnamentInto answer;
    answer.publicKey = Battles::open(context.db, role, kBattleKind, room->id, context.nowMs());
    // Revivals are counted per role, not per battle, so a count left by a battle that was never
    // ended would otherwise lower the stars of this one.
    context.db.run("DELETE FROM role_revivals WHERE role_id = ?", role);
    answer.key = request.key;
    answer.ornamentType = request.ornamentType;
    context.send(answer);
}

void leave(Context& context, const CGOrnamentExit& request) {
    const std::int64_t role = context.link.roleId;
    GCOrnamentExit answer;
    answer.time = request.secondsUsed;
    auto judged =
        BattleEnd::judge(context, kBattleKind, "treasure", request.digest, request.result, request.secondsUsed);
    // Read before the delete below, since the star rating needs it after the row is gone. The
    // delete comes ahead of the verdict, so a lost or rejected battle clears the count too.
    const bool revived = context.db.integer("SELECT used FROM role_revivals WHERE role_id = ?", role).value_or(0) > 0;
    context.db.run("DELETE FROM role_revivals WHERE role_id = ?", role);
    const auto room = judged.battle ? context.data.byId<T_ORNAMENTINSTANCE>(judged.battle->target) : std::nullopt;
    // A won battle whose room is no longer in the data is turned into a rejection. The code after
    // the next check dereferences room and depends on this.
    if (judged.won() && !room) judged = BattleEnd::reject(context, "treasure", std::move(judged));
    if (!judged.won()) {
        // A rejected result shows its prompt; any other ending that is not a win answers
        // kExitNothing, and neither costs stamina nor stores a result.
        answer.result = judged.verdict == BattleEnd::Verdict::Rejected ? Prompt::kResultRejected : kExitNothing;
        return context.send(answer);
    }
    const auto instance = context.data.byId<T_INSTANCE>(room->instanceId);
    answer.result = kExitWon;
    // A treasure room rates the heroes that came through it, not the time it took.
    const auto lineUp = static_cast<std::int32_t>(Heroes::team(context, role, Lineups::mainTeam(context, role)).size());
    answer.star = static_cast<std::uint8_t>(Rewards::starsBySurvivors(request.heroes, lineUp, revived));
    // Type and index form the key that cleared and rooms look up, so this stored result is what
    // unlocks the next room.
    answer.minTime =
        BattleEnd::keepBest(context, role, {"role_treasure", {{"kind", room->type}, {"position", room->index}}},
                            answer.star, request.secondsUsed);
    if (instance) Player::spendBattleStamina(context, role, instance->spValue);
    // The goods of a room's reward name the treasures (t_ornament ids) it gives: they go into the role's treasure
    // store and show on the victory; the rest of the row is paid as it stands.
    if (const auto reward = instance ? context.data.byId<T_GAMEREWARD>(instance->rewardId) : std::nullopt) {
        answer.gold = reward->silver;
        answer.exp = reward->exp;
        Roles::addValue(context.db, role, Value::kSilver, reward->silver);
        Roles::addValue(context.db, role, Value::kGold, reward->gold);
        Rewards::grantExperience(context, role, *reward);
        std::vector<std::int32_t> kinds;
        // A count below 1 still gives one treasure. Goods 12 with count 3 becomes 12, 12, 12,
        // because grant makes one treasure for each element.
        for (const GoodsCount& named : Rewards::goodsOf(reward->goods))
            for (std::int32_t n = 0; n < std::max(named.count, 1); ++n) kinds.push_back(named.goodsId);
        // grant sends its own store message first, so the client has the treasures before the
        // victory answer shows their short form.
        for (const OrnamentRecord& won : Treasures::grant(context, role, kinds))
            answer.ornaments.push_back(Treasures::brief(won));
    }
    BattleEnd::send(context, role, answer, false);
}

}  // namespace

void addTreasureInstanceRules(Rules& rules) {
    // The key allows one row per role, kind and room, so replaying a room does not add a second
    // one.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_treasure (role_id INTEGER NOT NULL, kind INTEGER NOT NULL, position INTEGER "
        "NOT NULL, stars INTEGER NOT NULL, best_time INTEGER NOT NULL, PRIMARY KEY (role_id, kind, position))");
    rules.on<CGOrnamentType>(Access::Role, kinds);
    rules.on<CGOrnament>(Access::Role, rooms);
    rules.on<CGOrnamentInto>(Access::Role, enter);
    rules.on<CGOrnamentExit>(Access::Role, leave);
}

}  // namespace server
