// Achievements, counted by the server: each kind is one series of grades, of which the role sees the first it has not
// claimed. A grade whose value is reached has its reward ready; claiming grants it and brings the next grade.
#include <algorithm>
#include <map>
#include <vector>

#include "game/data/tables/rows_tasks.h"
#include "game/protocol/bag.h"
#include "game/protocol/system.h"
#include "game/protocol/task.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"
#include "server/rules/tasks.h"

namespace server {
namespace {

using namespace Packets;

// Sent as the entry's status and never stored: current() works it out afresh from the claims and
// the counts. Since it stops at the first unclaimed grade, kDone reaches the client only when the
// whole series is claimed.
enum Status : std::uint8_t { kInProgress = 1, kReady = 2, kDone = 3 };
// These numbers are matched against the kind column of T_ACHIEVEMENT, so they have to stay in step
// with the table.
enum Kind : int { kGrowth = 1, kHeroes = 2, kStory = 3, kArena = 4, kTower = 5, kTreasures = 6, kLegion = 7 };

// What the server counts for a kind; the kinds it keeps no record of stay at 0.
std::int64_t value(Context& context, std::int64_t role, int kind) {
    switch (kind) {
        case kGrowth: return Roles::value(context.db, role, Value::kLevel, 1);
        case kHeroes: return static_cast<std::int64_t>(Heroes::all(context, role).size());
        case kStory:
            return context.db.integer("SELECT count(*) FROM role_chapters WHERE role_id = ?", role).value_or(0);
        // role_tower holds one row per difficulty and floor, so a floor cleared at both
        // difficulties counts twice, while clearing it again adds nothing.
        case kTower: return context.db.integer("SELECT count(*) FROM role_tower WHERE role_id = ?", role).value_or(0);
        default: return 0;
    }
}

// The row's presence is the whole record of a claim; the primary key keeps the count at 0 or 1.
bool claimed(Context& context, std::int64_t role, std::int32_t id) {
    return context.db
               .integer("SELECT count(*) FROM role_achievements WHERE role_id = ? AND achievement_id = ?", role, id)
               .value_or(0) > 0;
}

// The grades of each kind in the order they are climbed.
std::map<int, std::vector<T_ACHIEVEMENT>> series(Context& context) {
    // The map is ordered by kind, so the list and the pushes go out in ascending kind number.
    std::map<int, std::vector<T_ACHIEVEMENT>> kinds;
    for (auto& row : context.data.all<T_ACHIEVEMENT>()) kinds[row.kind].push_back(std::move(row));
    for (auto& [kind, rows] : kinds) {
        // current() takes the first unclaimed grade it meets, so the order must be ascending.
        // Grades within a kind need distinct seriesGrade values, as std::sort keeps no fixed order
        // between equal ones.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.seriesGrade < b.seriesGrade; });
    }
    return kinds;
}

// The grade of the series the role is at: the first not claimed, or the last when all are.
AchievementEntry current(Context& context, std::int64_t role, const std::vector<T_ACHIEVEMENT>& grades) {
    // With targets 10, 20 and 30, the first claimed and a count of 25, the loop passes the first
    // grade and stops at the second as kReady, since 25 >= 20. The third is not looked at until
    // the second is claimed. An empty series would give a blank entry, so callers skip those.
    AchievementEntry entry;
    for (const auto& grade : grades) {
        entry.id = grade.id;
        // The count is capped before it is narrowed to 32 bits; a larger one could otherwise wrap
        // to a negative number and miss its target.
        entry.value = static_cast<std::int32_t>(std::min<std::int64_t>(value(context, role, grade.kind), INT32_MAX));
        if (claimed(context, role, grade.id)) {
            entry.status = kDone;
            continue;
        }
        entry.status = entry.value >= grade.targetValue ? kReady : kInProgress;
        return entry;
    }
    return entry;
}

// The first number sums the points of claimed grades, the second those of all grades. A grade that
// is ready but unclaimed adds only to the second.
std::pair<std::int32_t, std::int32_t> points(Context& context, std::int64_t role) {
    std::int32_t have = 0, total = 0;
    for (const auto& row : context.data.all<T_ACHIEVEMENT>()) {
        total += row.points;
        if (claimed(context, role, row.id)) have += row.points;
    }
    return {have, total};
}

void pushList(Context& context) {
    const std::int64_t role = context.link.roleId;
    GCAchievementList list;
    for (const auto& [kind, grades] : series(context)) {
        if (!grades.empty()) list.entries.push_back(current(context, role, grades));
    }
    std::tie(list.achievementPoint, list.achievementTotalPoint) = points(context, role);
    context.send(list);
}

void receive(Context& context, const CGAchievementReceive& request) {
    const std::int64_t role = context.link.roleId;
    const auto row = context.data.byId<T_ACHIEVEMENT>(request.achievementId);
    if (!row) return context.showMsg(Prompt::kAchievementNotReady);
    const auto kinds = series(context);
    const auto found = kinds.find(row->kind);
    if (found == kinds.end()) return context.showMsg(Prompt::kAchievementNotReady);
    const AchievementEntry at = current(context, role, found->second);
    // Only the grade the series stands at can be claimed. A repeated request fails here, because
    // after the first claim current() has moved to the next grade or reports kDone.
    if (at.id != row->id || at.status != kReady) return context.showMsg(Prompt::kAchievementNotReady);
    // The claim is written before current() and points() run again below; otherwise the upgrade
    // message would show the same grade as still ready, without its points.
    context.db.run("INSERT INTO role_achievements (role_id, achievement_id) VALUES (?, ?)", role, row->id);

    GCAchievementReceive answer;
    answer.achievementId = row->id;
    Wire::List<std::int32_t, GoodsCount> granted;
    Rewards::grant(context, role, row->rewardId, granted);
    answer.goods = Rewards::saidAsGoods(context, row->rewardId, granted);
    context.send(answer);
    GCAchievementUpgade next;
    // After the last grade of a series this is that same grade again, now with kDone.
    next.entry = current(context, role, found->second);
    std::tie(next.achievementPoint, next.achievementTotalPoint) = points(context, role);
    context.send(next);
    context.send(Rewards::stacksOf(context, role, granted));
    // Both balances are read after the grant, so they include whatever it added.
    GCCurrency currency;
    currency.gold = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kGold));
    currency.silver = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kSilver));
    context.send(currency);
}

}  // namespace

void Tasks::pushAchievements(Context& context, std::int64_t role) {
    // Sending claims nothing, so one sum holds for every message of the loop.
    const auto [have, total] = points(context, role);
    for (const auto& [kind, grades] : series(context)) {
        if (grades.empty()) continue;
        GCAchievementUpgade upgrade;
        upgrade.entry = current(context, role, grades);
        upgrade.achievementPoint = have;
        upgrade.achievementTotalPoint = total;
        context.send(upgrade);
    }
}

void addAchievementRules(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_achievements (role_id INTEGER NOT NULL, achievement_id INTEGER NOT NULL, "
        "PRIMARY KEY (role_id, achievement_id))");
    rules.on<CGAchievementReceive>(Access::Role, receive);
    rules.onEnter(86, pushList);
}

}  // namespace server
