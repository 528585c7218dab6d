// The activity centre: the list of open activities, each activity's tiers with the role's state of each, and claims
// of a tier reached, paid once. Grade and power ladders follow the role; the seven-day carnival opens a day's list on
// each day of the role's first week; the realm goal counts the heroes the server's players have gathered and pays each
// tier as it is met.
#include "server/rules/activity.h"
#include "server/rules/activity_purchase.h"

#include <algorithm>
#include <optional>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/activity.h"
#include "game/protocol/bag.h"
#include "game/protocol/system.h"
#include "server/core/clock.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {

// Whole days by integer division. Where a day is stored for a role it is kept plus 1, so readers
// must compare with today() + 1.
std::int64_t Activity::today(Context& context) {
    return context.nowMs() / kDayMs;
}

std::int64_t Activity::thisWeek(Context& context) {
    return context.nowMs() / kWeekMs;
}

// Subtracts day numbers, not elapsed time: a role made a minute before midnight is one day old a
// minute after it. An unknown role counts as 0, and so does one whose creation lies ahead of the
// clock.
std::int64_t Activity::ageInDays(Context& context, std::int64_t role) {
    const auto found = Roles::find(context.db, role);
    if (!found) return 0;
    return std::max<std::int64_t>(0, today(context) - found->createdMs / kDayMs);
}

// Callers rely on this order: the arena week shows the first tier and the realm goal takes its
// total from the last. The stable sort keeps tiers of equal order as the table has them.
std::vector<T_ACTIVITYREWARD> Activity::tiersOf(Context& context, std::int32_t activityId) {
    std::vector<T_ACTIVITYREWARD> tiers = context.data.all<T_ACTIVITYREWARD>();
    std::erase_if(tiers, [&](const T_ACTIVITYREWARD& tier) { return tier.activityId != activityId; });
    std::stable_sort(tiers.begin(), tiers.end(),
                     [](const T_ACTIVITYREWARD& a, const T_ACTIVITYREWARD& b) { return a.order < b.order; });
    return tiers;
}

bool Activity::claimed(Context& context, std::int64_t role, std::int32_t tierId) {
    return context.db.integer("SELECT 1 FROM role_activity_claims WHERE role_id = ? AND tier_id = ?", role, tierId)
        .has_value();
}

// A plain insert against the table's primary key, so callers check claimed() or taken() first; a
// second row for the same role and tier would break the key.
void Activity::keepClaim(Context& context, std::int64_t role, std::int32_t tierId) {
    context.db.run("INSERT INTO role_activity_claims (role_id, tier_id) VALUES (?, ?)", role, tierId);
}

std::string Activity::goodsOf(Context& context, const T_ACTIVITYREWARD& tier) {
    // A tier that names a reward row which does not exist also falls back to its own goods text.
    const auto reward = tier.rewardId > 0 ? context.data.byId<T_GAMEREWARD>(tier.rewardId) : std::nullopt;
    return reward ? goodsWithMoney(*reward) : tier.goods;
}

void Activity::pay(Context& context, std::int64_t role, std::int32_t rewardId,
                   Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    // The grant comes first, since the stacks and purses sent below are read afterwards and must
    // show the new totals. The list is not cleared here, which lets payServerGoals gather several
    // tiers in one list.
    Rewards::grant(context, role, rewardId, granted);
    if (!granted.empty()) context.send(Rewards::stacksOf(context, role, granted));
    // Sent even when the reward held no goods, as it may have held only money.
    Packets::GCCurrency currency;
    currency.gold = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kGold));
    currency.silver = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kSilver));
    context.send(currency);
}

void Activity::sayPaid(Context& context, std::int32_t rewardId,
                       const Wire::List<std::int32_t, Packets::GoodsCount>& granted) {
    // Kept apart from pay() so that a caller can send the refreshed page between paying and the
    // popup. Without a reward row nothing is said.
    const auto reward = rewardId > 0 ? context.data.byId<T_GAMEREWARD>(rewardId) : std::nullopt;
    if (reward) context.send(Rewards::said(*reward, granted));
}

void Activity::noteRecharge(Context& context, std::int64_t role) {
    // Nothing has to reset this at midnight: once the day changes, the stored number no longer
    // equals today() + 1 and the gift closes by itself.
    Roles::setValue(context.db, role, kRechargedOnDay, today(context) + 1);
}

std::int64_t Activity::arenaFightsThisWeek(Context& context, std::int64_t role) {
    // A count left from an earlier week reads as 0, so no weekly reset is needed.
    if (Roles::value(context.db, role, kArenaWeekOf) != thisWeek(context) + 1) return 0;
    return Roles::value(context.db, role, kArenaWeekFights);
}

void Activity::noteArenaFight(Context& context, std::int64_t role) {
    // The old count must be read before the week is rewritten, or last week's fights would pass
    // for this week's. With 12 fights stored last week, the first fight of this week reads 0 and
    // stores 1.
    const std::int64_t fights = arenaFightsThisWeek(context, role) + 1;
    Roles::setValue(context.db, role, kArenaWeekOf, thisWeek(context) + 1);
    Roles::setValue(context.db, role, kArenaWeekFights, fights);
}

namespace {

using namespace Packets;
using namespace Activity;

bool onToday(Context& context, std::int64_t role, std::string_view value) {
    // On day 20000 the stored value must be 20001. A stored 0 never matches, since today() + 1 is
    // at least 1.
    return Roles::value(context.db, role, value) == today(context) + 1;
}

bool inThisWeek(Context& context, std::int64_t role, std::string_view value) {
    return Roles::value(context.db, role, value) == thisWeek(context) + 1;
}

// A tier taken: once for good, once a day for the day's recharge, once a week for the arena week's chest.
bool taken(Context& context, std::int64_t role, const T_ACTIVITY& activity, const T_ACTIVITYREWARD& tier) {
    // The recharge and the arena chest keep one mark per role rather than one per tier, so taking
    // any tier of such an activity marks all its tiers as taken until the day or week turns.
    if (activity.kind == kDayRecharge) return onToday(context, role, kDayRechargeTaken);
    if (activity.kind == kArenaWeek) return inThisWeek(context, role, kArenaWeekTaken);
    return claimed(context, role, tier.id);
}

// Must write to the same place taken() reads for each kind, or a paid tier would stay claimable.
void keepTaken(Context& context, std::int64_t role, const T_ACTIVITY& activity, const T_ACTIVITYREWARD& tier) {
    if (activity.kind == kDayRecharge) return Roles::setValue(context.db, role, kDayRechargeTaken, today(context) + 1);
    if (activity.kind == kArenaWeek) return Roles::setValue(context.db, role, kArenaWeekTaken, thisWeek(context) + 1);
    keepClaim(context, role, tier.id);
}

// A closed activity is treated just like a missing one, so callers need a single check.
std::optional<T_ACTIVITY> openActivity(Context& context, std::int32_t id) {
    auto activity = context.data.byId<T_ACTIVITY>(id);
    if (!activity || !activity->open) return std::nullopt;
    return activity;
}

// The heroes that the server's players have gathered, which the realm goal counts.
std::int64_t heroesOfServer(Context& context) {
    // Counts rows, not distinct heroes, and takes the server from the current link. Roles whose
    // account id is zero or below are left out.
    return context.db
        .integer(
            "SELECT COUNT(*) FROM role_heroes JOIN roles ON roles.id = role_heroes.role_id WHERE roles.account_id >"
            " 0 AND roles.server_id = ?",
            context.link.serverId)
        .value_or(0);
}

// Whether the role has met a tier of an activity of this kind; a carnival entry waits for its day as well.
bool reached(Context& context, std::int64_t role, const T_ACTIVITY& activity, const T_ACTIVITYREWARD& tier) {
    switch (activity.kind) {
        case kLevel: return Roles::value(context.db, role, Value::kLevel, 1) >= tier.need;
        case kPower: return Heroes::mainStrength(context, role) >= tier.need;
        case kServerWide: return heroesOfServer(context) >= tier.need;
        // The tier's need plays no part here: a recharge noted today is enough.
        case kDayRecharge: return onToday(context, role, kRechargedOnDay);
        case kArenaWeek: return arenaFightsThisWeek(context, role) >= tier.need;
        case kCarnival:
            // The age starts at 0, so 1 is added to match the order: an entry of order 3 opens at
            // age 2, the third day. There is no upper bound, so earlier days' entries stay
            // reachable later. The level need applies on top.
            return ageInDays(context, role) + 1 >= tier.order &&
                   Roles::value(context.db, role, Value::kLevel, 1) >= tier.need;
        default: return false;
    }
}

// Kinds whose tiers a role claims one by one.
bool claimable(std::int32_t kind) {
    // The realm goal is left out because payServerGoals pays its tiers without a claim request.
    // This also keeps it out of sendTips and makes claim() refuse it.
    return kind == kLevel || kind == kPower || kind == kCarnival || kind == kDayRecharge || kind == kArenaWeek;
}

std::uint8_t stateOf(Context& context, std::int64_t role, const T_ACTIVITY& activity, const T_ACTIVITYREWARD& tier) {
    // Taken is tested first, so a claimed tier stays claimed even if its need is no longer met, as
    // when the power falls again.
    if (taken(context, role, activity, tier)) return kClaimed;
    // A realm goal tier is therefore either claimed or not reached. sendDetail pays the met ones
    // before it builds the records, so they show as claimed.
    if (!claimable(activity.kind)) return kNotReached;
    return reached(context, role, activity, tier) ? kClaimable : kNotReached;
}

ActivityReward recordOf(Context& context, std::int64_t role, const T_ACTIVITY& activity, const T_ACTIVITYREWARD& tier) {
    ActivityReward record;
    record.activityRewardId = tier.id;
    record.state = stateOf(context, role, activity, tier);
    record.goodsStr = goodsOf(context, tier);
    record.desc = tier.desc;
    return record;
}

// The realm goal pays every tier the server's count has met, once, when the role looks at it; the answer is the one
// reward popup that says all it paid, or nothing.
std::optional<GCItemsRewardGet> payServerGoals(Context& context, std::int64_t role, const T_ACTIVITY& activity) {
    // Serves as a running total for the popup: two tiers paying 100 and 200 silver are shown as
    // one reward of 300.
    T_GAMEREWARD paid;
    Wire::List<std::int32_t, GoodsCount> granted;
    for (const T_ACTIVITYREWARD& tier : tiersOf(context, activity.id)) {
        // The cheap claim lookup comes first, so the server's heroes are counted only for tiers
        // this role has not been paid.
        if (claimed(context, role, tier.id) || !reached(context, role, activity, tier)) continue;
        keepClaim(context, role, tier.id);
        pay(context, role, tier.rewardId, granted);
        if (const auto reward = context.data.byId<T_GAMEREWARD>(tier.rewardId)) {
            paid.silver += reward->silver;
            paid.gold += reward->gold;
            paid.exp += reward->exp;
            // The last paid row lends the popup its id, and a value other than 0 also tells the
            // check below that something was paid.
            paid.rewardId = tier.rewardId;
        }
    }
    if (paid.rewardId == 0) return std::nullopt;
    return Rewards::said(paid, granted);
}

void sendDetail(Context& context, std::int64_t role, const T_ACTIVITY& activity) {
    // The purchase pages get the first try; true means the request is dealt with. What remains is
    // chosen by kind, and kinds without a branch of their own get the grade page at the end.
    if (ActivityPurchase::sendDetail(context, role, activity)) return;
    const std::vector<T_ACTIVITYREWARD> tiers = tiersOf(context, activity.id);
    if (activity.kind == kArenaWeek) {
        // One chest, for the week's challenges counted against its need.
        GCActivityArenaTimeLimited message;
        message.activityId = activity.id;
        // The count is stored in 64 bits, so it is capped rather than wrapped when narrowed for
        // the message.
        message.num = static_cast<std::int32_t>(std::min<std::int64_t>(arenaFightsThisWeek(context, role), INT32_MAX));
        if (!tiers.empty()) {
            const ActivityReward record = recordOf(context, role, activity, tiers.front());
            message.needNum = tiers.front().need;
            message.activityRewardId = record.activityRewardId;
            message.state = record.state;
            message.goodsStr = record.goodsStr;
        }
        message.desc = activity.desc;
        message.time = activity.time;
        context.send(message);
        return;
    }
    if (activity.kind == kCarnival) {
        GCActivity7NianHua message;
        message.activityId = activity.id;
        message.desc = activity.desc;
        message.time = activity.time;
        // Sized up front so that each day has its place, even one without entries, and the
        // indexing below stays in range.
        message.carnival.days.resize(CarnivalDays::kDays);
        for (const T_ACTIVITYREWARD& tier : tiers) {
            // The order doubles as the day number, from 1 to kDays, and order 1 goes to index 0.
            // Rows outside that range are skipped.
            if (tier.order < 1 || tier.order > static_cast<int>(CarnivalDays::kDays)) continue;
            message.carnival.days[static_cast<std::size_t>(tier.order - 1)].push_back(
                recordOf(context, role, activity, tier));
        }
        context.send(message);
        return;
    }
    if (activity.kind == kServerWide) {
        // Must run before the records are built, since they read the claims it writes. The popup
        // it returns is held back until the page has been sent.
        const auto paid = payServerGoals(context, role, activity);
        GCActivityServer message;
        message.activityId = activity.id;
        message.serverNum = static_cast<std::int32_t>(heroesOfServer(context));
        // Tiers are sorted by order, so the last one's need stands for the whole goal.
        message.serverTotalNum = tiers.empty() ? 0 : tiers.back().need;
        message.desc = activity.desc;
        message.time = activity.time;
        for (const T_ACTIVITYREWARD& tier : tiers) message.rewards.push_back(recordOf(context, role, activity, tier));
        context.send(message);
        // Said once the page shows the goals paid, as a claim is.
        if (paid) context.send(*paid);
        return;
    }
    // Level, power and day recharge activities end up here; the kind is sent along to tell them
    // apart.
    GCActivityGrade message;
    message.activityId = activity.id;
    message.kind = activity.kind;
    message.desc = activity.desc;
    message.time = activity.time;
    for (const T_ACTIVITYREWARD& tier : tiers) message.rewards.push_back(recordOf(context, role, activity, tier));
    context.send(message);
}

}  // namespace

// Runs when a role enters and again after each claim. The message goes out even when the list is
// empty, so the client also learns that nothing is left to claim.
void Activity::sendTips(Context& context) {
    const std::int64_t role = context.link.roleId;
    GCActivityRewardTips tips;
    for (const T_ACTIVITY& activity : context.data.all<T_ACTIVITY>()) {
        if (!activity.open || !claimable(activity.kind)) continue;
        for (const T_ACTIVITYREWARD& tier : tiersOf(context, activity.id)) {
            if (stateOf(context, role, activity, tier) != kClaimable) continue;
            tips.tips.push_back({activity.id, activity.kind});
            // One tip per activity is enough, however many of its tiers are waiting.
            break;
        }
    }
    context.send(tips);
}

namespace {

void list(Context& context, const CGActivityList&) {
    std::vector<T_ACTIVITY> activities = context.data.all<T_ACTIVITY>();
    // Only groups 1 and 2 are listed, which keeps out helper activities such as the online gifts.
    // It also means the group fits the one byte it is narrowed to below.
    std::erase_if(activities, [](const T_ACTIVITY& a) { return !a.open || (a.group != 1 && a.group != 2); });
    std::stable_sort(activities.begin(), activities.end(),
                     [](const T_ACTIVITY& a, const T_ACTIVITY& b) { return a.order < b.order; });
    GCActivityList answer;
    for (const T_ACTIVITY& a : activities)
        answer.activities.push_back({a.id, a.name, a.kind, static_cast<std::uint8_t>(a.group)});
    context.send(answer);
}

void detail(Context& context, const CGActivityContext& request) {
    const auto activity = openActivity(context, request.activityId);
    // The same group test as in list(), so asking by id cannot open a page the list does not show.
    if (!activity || (activity->group != 1 && activity->group != 2)) return context.showMsg(Prompt::kNoSuchActivity);
    sendDetail(context, context.link.roleId, *activity);
}

void claim(Context& context, const CGActivityRewardGet& request) {
    const std::int64_t role = context.link.roleId;
    // The request names only a tier; its activity is looked up from the tier's own row, so the two
    // cannot disagree.
    const auto tier = context.data.byId<T_ACTIVITYREWARD>(request.rewardId);
    const auto activity = tier ? openActivity(context, tier->activityId) : std::nullopt;
    if (!activity || !claimable(activity->kind)) return context.showMsg(Prompt::kNoSuchActivity);
    // Tested before the need, so a role that already took the tier is told so even if it no longer
    // meets the need.
    if (taken(context, role, *activity, *tier)) return context.showMsg(Prompt::kActivityClaimed);
    if (!reached(context, role, *activity, *tier)) return context.showMsg(Prompt::kActivityNotReached);
    // Recorded before the page and the tips are sent, because both work out the tier's state from
    // this mark. With it missing, they would still offer the tier just paid.
    keepTaken(context, role, *activity, *tier);
    Wire::List<std::int32_t, GoodsCount> granted;
    pay(context, role, tier->rewardId, granted);
    sendDetail(context, role, *activity);
    sendTips(context);
    // Said once the page shows the tier taken, as the other claims are.
    sayPaid(context, tier->rewardId, granted);
}

}  // namespace

void addActivityRules(Rules& rules) {
    // Holds the claims made once for good: level, power, carnival and realm goal tiers. The day's
    // recharge and the arena week keep their marks in the role's values instead. The key allows
    // one row per role and tier.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_activity_claims (role_id INTEGER NOT NULL, tier_id INTEGER NOT NULL,"
        " PRIMARY KEY (role_id, tier_id))");
    rules.on<CGActivityList>(Access::Role, list);
    rules.on<CGActivityContext>(Access::Role, detail);
    rules.on<CGActivityRewardGet>(Access::Role, claim);
    rules.onEnter(87, Activity::sendTips);
}

}  // namespace server
