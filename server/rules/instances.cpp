// Instances outside the story's own battles: daily entries, sweeps of chapters won with three stars, and the speed
// rankings of every kind of battle.
#include <algorithm>

#include "game/data/tables/rows_goods.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "server/core/roles.h"
#include "server/rules/entries.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {

namespace Entries {

namespace {
std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}
}  // namespace

std::uint8_t left(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    if (instance.freeTimes <= 0) return kUnlimited;
    const auto used =
        context.db.integer("SELECT used FROM role_entries WHERE role_id = ? AND instance_id = ? AND day = ?", role,
                           instance.id, today(context));
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(instance.freeTimes - used.value_or(0), 0, 254));
}

void use(Context& context, std::int64_t role, const T_INSTANCE& instance) {
    if (instance.freeTimes <= 0) return;
    context.db.run(
        "INSERT INTO role_entries (role_id, instance_id, day, used) VALUES (?, ?, ?, 1)"
        " ON CONFLICT (role_id, instance_id) DO UPDATE SET"
        " used = CASE WHEN day = excluded.day THEN used + 1 ELSE 1 END, day = excluded.day",
        role, instance.id, today(context));
}

void addSchema(Rules& rules) {
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_entries (role_id INTEGER NOT NULL, instance_id INTEGER NOT NULL,"
        " day INTEGER NOT NULL, used INTEGER NOT NULL, PRIMARY KEY (role_id, instance_id))");
}

}  // namespace Entries

namespace {

using namespace Packets;

constexpr std::int32_t kSweepStars = 3;
constexpr std::uint8_t kSceneChapter = 2;
constexpr std::uint8_t kSceneTreasure = 5;
constexpr std::uint8_t kSceneTower = 6;
constexpr std::int64_t kRankingSize = 20;

// A chapter won with three stars is swept: its cost and entry are taken and its reward given, with no battle.
void sweep(Context& context, const CGInstanceSweep& request) {
    const std::int64_t role = context.link.roleId;
    if (request.chapterLine == 0) return context.showMsg(Prompt::kNoSuchInstance);
    const auto chapter = context.data.byId<T_CHAPTER>(request.id);
    if (!chapter) return context.showMsg(Prompt::kNoSuchChapter);
    const auto stars =
        context.db.integer("SELECT stars FROM role_chapters WHERE role_id = ? AND chapter_id = ?", role, chapter->id);
    if (!stars) return context.showMsg(Prompt::kChapterLocked);
    if (*stars < kSweepStars) return context.showMsg(Prompt::kSweepNeedsStars);
    const auto instance = context.data.byId<T_INSTANCE>(chapter->instanceId);
    if (!instance) return context.showMsg(Prompt::kNoSuchInstance);
    if (Entries::left(context, role, *instance) == 0) return context.showMsg(Prompt::kNoEntriesLeft);
    if (!Player::spendStamina(context, role, instance->spCost)) return context.showMsg(Prompt::kNotEnoughStamina);
    Entries::use(context, role, *instance);
    context.db.run("UPDATE role_chapters SET wins = wins + 1 WHERE role_id = ? AND chapter_id = ?", role, chapter->id);

    GCInstanceSweep answer;
    answer.chapterLine = request.chapterLine;
    answer.id = chapter->id;
    answer.freeNum = Entries::left(context, role, *instance);
    answer.type = static_cast<std::uint8_t>(chapter->difficulty);
    answer.isCanEnter = answer.freeNum > 0 ? 1 : 0;
    Rewards::grant(context, role, instance->rewardId, answer.rewards);
    context.send(answer);
    context.send(Player::attributes(context, role));
    context.send(Player::bag(context, role));
}

// The fastest clears of a chapter (by its instance), a treasure room or a tower floor, and the asker's own best; 0 for
// none.
void speed(Context& context, const CGInstanceCompeteSpeed& request) {
    GCInstanceCompeteSpeed answer;
    answer.type = request.sceneType;
    std::string table, key;
    std::vector<std::int64_t> where;
    if (request.sceneType == kSceneTower) {
        const auto floors = context.data.all<T_TOWER>(fmt::format("f_instance_id = {}", request.id));
        if (!floors.empty()) {
            table = "role_tower";
            key = "type = ? AND floor = ?";
            where = {floors.front().type, floors.front().level};
        }
    } else if (request.sceneType == kSceneTreasure) {
        const auto rooms = context.data.all<T_ORNAMENTINSTANCE>(fmt::format("f_instance_id = {}", request.id));
        if (!rooms.empty()) {
            table = "role_treasure";
            key = "kind = ? AND position = ?";
            where = {rooms.front().type, rooms.front().index};
        }
    } else if (request.sceneType == kSceneChapter) {
        const auto chapters = context.data.all<T_CHAPTER>(fmt::format("f_instance_id = {}", request.id));
        if (!chapters.empty()) {
            table = "role_chapters";
            key = "chapter_id = ?";
            where = {chapters.front().id};
        }
    }
    if (table.empty()) return context.send(answer);
    auto own = context.db.prepare(fmt::format("SELECT best_time FROM {} WHERE {} AND role_id = ?", table, key));
    int index = 1;
    for (const std::int64_t value : where) own.bind(index++, value);
    own.bind(index, context.link.roleId);
    answer.time = own.step() ? static_cast<std::int32_t>(own.integer(0)) : 0;
    auto statement = context.db.prepare(
        fmt::format("SELECT role_id, best_time FROM {} WHERE {} ORDER BY best_time, role_id LIMIT ?", table, key));
    index = 1;
    for (const std::int64_t value : where) statement.bind(index++, value);
    statement.bind(index, kRankingSize);
    std::int32_t rank = 0;
    while (statement.step()) {
        const auto found = Roles::find(context.db, statement.integer(0));
        if (!found) continue;
        SpeedEntry entry;
        entry.value1 = ++rank;
        entry.name = found->name;
        entry.value3 = static_cast<std::int32_t>(statement.integer(1));
        answer.entries.push_back(entry);
    }
    context.send(answer);
}

}  // namespace

void addInstanceRules(Rules& rules) {
    Entries::addSchema(rules);
    rules.on<CGInstanceSweep>(Access::Role, sweep);
    rules.on<CGInstanceCompeteSpeed>(Access::Role, speed);
}

}  // namespace server
