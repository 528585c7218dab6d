// The tower: a role's floors at each difficulty, entering a floor, its signed result, best times and the ranking of
// climbers. A floor opens when the one below it is cleared; the lowest is always open.
#include <algorithm>

#include "game/protocol/chapter.h"
#include "game/protocol/tower.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/battle_end.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

// enter() opens the battle under this kind and end() judges it under the same one, so both must
// use this constant.
constexpr std::string_view kBattleKind = "tower";
constexpr std::int32_t kFullPrice = 6;  // stamina discount in sixths
constexpr std::size_t kRankingSize = 20;

// This is the highest floor cleared, not a count of rows; enter() keeps the two equal by refusing
// to skip a floor. A role without rows gets 0, which leaves floor 1 open.
std::int32_t clearedFloors(Context& context, std::int64_t role, std::int32_t type) {
    return static_cast<std::int32_t>(
        context.db.integer("SELECT max(floor) FROM role_tower WHERE role_id = ? AND type = ?", role, type).value_or(0));
}

// The number of rows serves as the number of the top floor, so a difficulty's floors must run from
// 1 without gaps.
std::int32_t floorCount(Context& context, std::int32_t type) {
    return static_cast<std::int32_t>(context.data.all<T_TOWER>(fmt::format("f_type = {}", type)).size());
}

// An instance is expected to belong to one floor, as only the first match is used. No match gives
// nullopt, which enter() answers with a prompt and end() turns into a rejected win.
std::optional<T_TOWER> floorOfInstance(Context& context, std::int32_t instanceId) {
    auto rows = context.data.all<T_TOWER>(fmt::format("f_instance_id = {}", instanceId));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

// The floors open at a difficulty: the cleared ones with their stars, and the next one.
void fillFloors(Context& context, std::int64_t role, std::int32_t type, Wire::List<std::int32_t, BabelFloor>& out) {
    const std::int32_t floors = floorCount(context, type);
    // With 50 floors and 12 cleared, 13 are listed; with all 50 cleared, the minimum keeps the
    // list at 50 instead of 51.
    const std::int32_t open = std::min(floors, clearedFloors(context, role, type) + 1);
    for (std::int32_t floor = 1; floor <= open; ++floor) {
        BabelFloor entry;
        entry.floor = static_cast<std::int16_t>(floor);
        // The next floor has no row yet and so shows 0 stars.
        entry.stars = static_cast<std::uint8_t>(
            context.db
                .integer("SELECT stars FROM role_tower WHERE role_id = ? AND type = ? AND floor = ?", role, type, floor)
                .value_or(0));
        out.push_back(entry);
    }
}

void sendTower(Context& context, const CGBabel&) {
    const std::int64_t role = context.link.roleId;
    GCBabel answer;
    answer.spDiscount = kFullPrice;
    // The tower's day turns at midnight of the server's clock.
    answer.nextUpdateTime = static_cast<std::int32_t>((kDayMs - context.nowMs() % kDayMs) / 1000);
    // Type 1 is the normal difficulty and type 2 the hard one; each is climbed separately.
    fillFloors(context, role, 1, answer.normalFloors);
    fillFloors(context, role, 2, answer.hardFloors);
    context.send(answer);
}

void enter(Context& context, const CGBabelBattle& request) {
    const std::int64_t role = context.link.roleId;
    const auto floor = floorOfInstance(context, request.instanceId);
    if (!floor) return context.showMsg(Prompt::kNoSuchFloor);
    // With 4 floors cleared, floors 1 to 5 pass: cleared floors can be played again, but none can
    // be skipped.
    if (floor->level > clearedFloors(context, role, floor->type) + 1) return context.showMsg(Prompt::kFloorLocked);
    const auto instance = context.data.byId<T_INSTANCE>(floor->instanceId);
    if (instance && Roles::value(context.db, role, Value::kLevel, 1) < instance->minGrade)
        return context.showMsg(Prompt::kLevelTooLow);
    const std::int64_t cost = instance ? instance->spCost : 0;
    // Stamina is only checked here. end() spends it after a win, so a lost battle takes none.
    if (Player::stamina(context, role) < cost) return context.showMsg(Prompt::kNotEnoughStamina);
    GCBabelBattle answer;
    // The floor's instance is stored as the battle's target, from which end() later finds the
    // floor.
    answer.publicKey = Battles::open(context.db, role, kBattleKind, floor->instanceId, context.nowMs());
    answer.instanceId = floor->instanceId;
    context.send(answer);
}

void end(Context& context, const CGBabelBattleEnd& request) {
    const std::int64_t role = context.link.roleId;
    GCBabelBattleEnd answer;
    answer.time = request.fightTime;
    auto judged = BattleEnd::judge(context, kBattleKind, "tower", request.digest, request.result, request.fightTime);
    // The instance comes from the battle that was opened, not from the report, so the client
    // cannot name another floor at the end. Without an open battle it is 0.
    answer.instanceId = judged.battle ? judged.battle->target : 0;
    const auto floor = judged.battle ? floorOfInstance(context, judged.battle->target) : std::nullopt;
    // A win needs its floor in the table. Past the return below, floor is read without a check,
    // which relies on a rejected result no longer counting as won.
    if (judged.won() && !floor) judged = BattleEnd::reject(context, "tower", std::move(judged));
    answer.verdict = BattleEnd::verdictCode(judged.verdict);
    if (!judged.won()) return context.send(answer);
    const auto instance = context.data.byId<T_INSTANCE>(floor->instanceId);
    answer.star = static_cast<std::uint8_t>(Rewards::starsFor(instance, request.fightTime));
    // The row for this difficulty and floor is what clearedFloors() reads, so keeping it is also
    // what opens the next floor.
    answer.minTime =
        BattleEnd::keepBest(context, role, {"role_tower", {{"type", floor->type}, {"floor", floor->level}}},
                            answer.star, request.fightTime);
    if (instance) Player::spendBattleStamina(context, role, instance->spCost);
    if (instance) {
        if (const auto reward = context.data.byId<T_GAMEREWARD>(instance->rewardId)) {
            answer.gold = reward->silver;
            answer.exp = reward->exp;
        }
        Rewards::grantForVictory(context, role, instance->rewardId, answer.rewards);
    }
    BattleEnd::send(context, role, answer);
}

void ranking(Context& context, const CGBabelRanking& request) {
    // Any kind other than 2 is ranked as the normal difficulty, and the answer names the type
    // actually used.
    const std::int32_t type = request.kind == 2 ? 2 : 1;
    GCBabelRanking answer;
    answer.kind = static_cast<std::uint8_t>(type);
    // Each role appears once with its highest floor, and equal floors are ordered by the lower
    // role id.
    auto statement = context.db.prepare(
        "SELECT role_id, max(floor) AS top, min(rowid) FROM role_tower WHERE type = ? GROUP BY role_id"
        " ORDER BY top DESC, role_id LIMIT ?");
    statement.bindAll(type, static_cast<std::int64_t>(kRankingSize));
    std::vector<std::pair<std::int64_t, std::int64_t>> climbers;
    while (statement.step()) climbers.emplace_back(statement.integer(0), statement.integer(1));
    for (const auto& [roleId, top] : climbers) {
        const auto found = Roles::find(context.db, roleId);
        // The limit was already applied in the query, so a role that is not found shortens the
        // list and nobody moves up into its place.
        if (!found) continue;
        BabelRankingEntry entry;
        entry.roleId = static_cast<std::int32_t>(roleId);
        entry.name = found->name;
        entry.topFloor = static_cast<std::int16_t>(top);
        entry.headId = found->headId;
        entry.level = static_cast<std::int16_t>(Roles::value(context.db, roleId, Value::kLevel, 1));
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

}  // namespace

void addTowerRules(Rules& rules) {
    // The key allows one row per role, difficulty and floor, so replays cannot add to the tower
    // achievement's count.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_tower (role_id INTEGER NOT NULL, type INTEGER NOT NULL, floor INTEGER NOT "
        "NULL, stars INTEGER NOT NULL, best_time INTEGER NOT NULL, PRIMARY KEY (role_id, type, floor))");
    rules.on<CGBabel>(Access::Role, sendTower);
    rules.on<CGBabelBattle>(Access::Role, enter);
    rules.on<CGBabelBattleEnd>(Access::Role, end);
    rules.on<CGBabelRanking>(Access::Role, ranking);
}

}  // namespace server
