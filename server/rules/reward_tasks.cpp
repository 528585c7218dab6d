// Reward tasks: a role publishes a task over its main line-up, another takes it from the hall, fights its instance
// with the publisher's heroes and is paid by the task's reward. The hall is never empty: stand-in publishers of the
// server's own keep one open task of every content. A task runs out after its row's seconds.
#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "game/data/tables/rows_goods.h"
#include "game/data/tables/rows_heroes.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/reward_task.h"
#include "server/core/battles.h"
#include "server/core/roles.h"
#include "server/rules/battle_end.h"
#include "server/rules/features.h"
#include "server/rules/heroes.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"
#include "server/rules/reward_tasks.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

// The name under which this file's battles are kept: go opens one, giveUp and complete take it
// away. The list of battle kinds in revival.cpp holds the same text, so a change here alone would
// leave a team fallen in such a battle unable to revive.
constexpr std::string_view kBattleKind = "reward_task";
// States of a task: open in the hall, taken by a role, won.
constexpr std::int32_t kOpen = 1, kTaken = 2, kDone = 3;
// States of a content offered for publishing.
constexpr std::uint8_t kLocked = 0, kPublishable = 1, kAlreadyPublished = 2;
// Tasks open or taken that one role may have published at once.
constexpr std::int64_t kMostPublished = 3;
// Answers of the report: won, nothing more to do.
constexpr std::int32_t kCompleteWon = 0, kCompleteNothing = 2;

// The inner arrays are read by position in seedStandIns as hero, grade and star, so their order
// must stay.
struct StandIn {
    std::string_view name;
    std::int32_t headId;
    std::int32_t grade;
    std::array<std::array<std::int32_t, 3>, 3> heroes;  // hero, grade, star
};

// The server's own publishers.
constexpr std::array kStandIns = {
    StandIn{"Maren", 100005, 14, {{{10005, 12, 1}, {10006, 12, 1}, {10007, 10, 1}}}},
    StandIn{"Tobin", 100009, 12, {{{10009, 10, 1}, {10010, 10, 1}, {10011, 9, 1}}}},
    StandIn{"Isolde", 100013, 18, {{{10013, 15, 1}, {10014, 14, 1}, {10015, 14, 1}}}},
};

// One row of reward_tasks. Name, head, grade and strength are copies made at publishing, so a list
// can be shown without looking the publisher up again.
struct Task {
    std::int64_t id = 0;
    std::int32_t contentId = 0;
    std::int64_t publisher = 0;  // 0 for a stand-in
    std::string publisherName;
    std::int32_t publisherHead = 0;
    std::int32_t publisherGrade = 0;
    // The sum of strengthOf over the lent heroes, fixed at publishing. The report of a won battle
    // is checked against this very number.
    std::int64_t strength = 0;
    std::int32_t state = kOpen;
    // 0 while nobody holds the task. A won task keeps its taker, so this field alone does not say
    // that the task is still being fought.
    std::int64_t taker = 0;
    // The ids of the instances already won, joined by commas, as in "11,12"; empty for a new task.
    std::string schedule;
    // A moment on the clock of context.nowMs(), not a duration; the task is gone as soon as the
    // clock reaches it.
    std::int64_t expiresMs = 0;
};

// The order here is the order of the column numbers in load; a column added or moved must change
// in both.
constexpr std::string_view kTaskColumns =
    "id, content_id, publisher, publisher_name, publisher_head, publisher_grade, strength, state, taker, schedule,"
    " expires_ms";

// Reads by position, so it fits only rows selected with kTaskColumns.
Task load(Statement& row) {
    Task task;
    task.id = row.integer(0);
    task.contentId = static_cast<std::int32_t>(row.integer(1));
    task.publisher = row.integer(2);
    task.publisherName = row.text(3);
    task.publisherHead = static_cast<std::int32_t>(row.integer(4));
    task.publisherGrade = static_cast<std::int32_t>(row.integer(5));
    task.strength = row.integer(6);
    task.state = static_cast<std::int32_t>(row.integer(7));
    task.taker = row.integer(8);
    task.schedule = row.text(9);
    task.expiresMs = row.integer(10);
    return task;
}

// The condition is pasted into the statement as it stands, so it must be text of the code's own;
// whatever comes from a role or a request goes through args, one for each question mark and in
// their order. The rows come oldest first, by id.
template <class... Args>
std::vector<Task> tasksWhere(Context& context, std::string_view where, const Args&... args) {
    auto rows =
        context.db.prepare(fmt::format("SELECT {} FROM reward_tasks WHERE {} ORDER BY id", kTaskColumns, where));
    rows.bindAll(args...);
    std::vector<Task> found;
    while (rows.step()) found.push_back(load(rows));
    return found;
}

std::optional<Task> taskById(Context& context, std::int64_t id) {
    auto found = tasksWhere(context, "id = ?", id);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The task the role has taken and not yet finished; nothing for any other.
std::optional<Task> heldBy(Context& context, std::int64_t id, std::int64_t role) {
    auto task = taskById(context, id);
    // The state is tested besides the taker because a won task still names its taker; without it a
    // finished task could be fought again.
    if (!task || task->taker != role || task->state != kTaken) return std::nullopt;
    return task;
}

// Tasks whose time has run out are gone, taken or not; a won one stays on its publisher's page until then.
void expire(Context& context) {
    // The clock is read once for both deletes. With two readings a task could run out in between
    // and lose its row while its heroes stayed behind.
    const std::int64_t now = context.nowMs();
    // The heroes go first, since the inner query finds them through the task rows that the next
    // statement deletes.
    context.db.run(
        "DELETE FROM reward_task_heroes WHERE task_id IN (SELECT id FROM reward_tasks WHERE expires_ms <= ?)", now);
    context.db.run("DELETE FROM reward_tasks WHERE expires_ms <= ?", now);
}

// The tables are not tied by a foreign key, so the lent heroes have to be deleted along with their
// task by hand.
void remove(Context& context, std::int64_t id) {
    context.db.run("DELETE FROM reward_task_heroes WHERE task_id = ?", id);
    context.db.run("DELETE FROM reward_tasks WHERE id = ?", id);
}

// Only these three numbers are kept of a lent hero; Heroes::at works out the attributes from them
// whenever the hero is shown or sent to battle.
struct LentHero {
    std::int32_t heroId = 0, grade = 1, star = 0;
};

std::vector<LentHero> heroesOf(Context& context, std::int64_t taskId) {
    auto rows =
        context.db.prepare("SELECT hero_id, grade, star FROM reward_task_heroes WHERE task_id = ? ORDER BY slot");
    rows.bindAll(taskId);
    std::vector<LentHero> heroes;
    while (rows.step()) {
        heroes.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1)),
                          static_cast<std::int32_t>(rows.integer(2))});
    }
    return heroes;
}

std::int64_t strengthOf(const Heroes::Hero& hero) {
    return std::int64_t{hero.strength} + hero.intelligence + hero.agility + hero.stamina + hero.maxHp + hero.maxMp;
}

// A new task is written as open, without a taker and with an empty schedule, whatever the given
// Task holds in those fields.
std::int64_t insertTask(Context& context, const Task& task, const std::vector<LentHero>& heroes) {
    context.db.run(
        "INSERT INTO reward_tasks (content_id, publisher, publisher_name, publisher_head, publisher_grade, strength,"
        " state, taker, schedule, expires_ms) VALUES (?, ?, ?, ?, ?, ?, ?, 0, '', ?)",
        task.contentId, task.publisher, task.publisherName, task.publisherHead, task.publisherGrade, task.strength,
        kOpen, task.expiresMs);
    // Read before the heroes are inserted, because those inserts are new rows too and the id
    // wanted is the task's.
    const std::int64_t id = context.db.lastId();
    for (std::size_t slot = 0; slot < heroes.size(); ++slot) {
        context.db.run("INSERT INTO reward_task_heroes (task_id, slot, hero_id, grade, star) VALUES (?, ?, ?, ?, ?)",
                       id, static_cast<std::int64_t>(slot), heroes[slot].heroId, heroes[slot].grade, heroes[slot].star);
    }
    return id;
}

// Splits a comma list into numbers. Empty pieces are skipped, so "11,,12" gives 11 and 12, and an
// empty text gives an empty list.
std::vector<std::int32_t> targetsOf(const T_RTASK& content) {
    std::vector<std::int32_t> targets;
    std::string piece;
    // The added comma closes the last number, which would otherwise never be pushed.
    for (char c : content.targets + ",") {
        if (c != ',') {
            piece += c;
        } else if (!piece.empty()) {
            targets.push_back(std::atoi(piece.c_str()));
            piece.clear();
        }
    }
    return targets;
}

// The schedule is written in the same form as a content's targets, so it is put into a row of that
// type and split by the same code.
std::vector<std::int32_t> reached(const Task& task) {
    T_RTASK asList;
    asList.targets = task.schedule;
    return targetsOf(asList);
}

// The instance the task fights next: its first target not yet reached.
std::optional<T_INSTANCE> nextInstance(Context& context, const Task& task) {
    const auto content = context.data.byId<T_RTASK>(task.contentId);
    if (!content) return std::nullopt;
    // Targets are compared by id and taken in the content's order: with targets "11,12,13" and a
    // schedule of "11" the next is 12. An empty answer means that every target is reached, or that
    // the content or the instance has no row.
    const auto done = reached(task);
    for (std::int32_t target : targetsOf(*content)) {
        if (std::ranges::find(done, target) == done.end()) return context.data.byId<T_INSTANCE>(target);
    }
    return std::nullopt;
}

// The lent heroes as the battle and the rows show them.
RewardTaskRecord record(Context& context, const Task& task, bool forPublisher) {
    RewardTaskRecord out;
    out.taskId = static_cast<std::int32_t>(task.id);
    out.state = static_cast<std::uint8_t>(task.state);
    out.taskTypeId = task.contentId;
    out.schedule = task.schedule;
    if (forPublisher) {
        // The other party of one's own task is whoever took it.
        out.releaseCharacterId = static_cast<std::int32_t>(task.taker);
        // The name stays empty while nobody has taken the task or when the taker is not found.
        if (const auto taker = task.taker ? Roles::find(context.db, task.taker) : std::nullopt) {
            out.releaseCharacterName = taker->name;
        }
    } else {
        out.releaseCharacterId = static_cast<std::int32_t>(task.publisher);
        out.releaseCharacterName = task.publisherName;
    }
    // Whole seconds left, rounded down and not below zero: 1,999 ms are shown as 1.
    out.time = static_cast<std::int32_t>(std::max<std::int64_t>((task.expiresMs - context.nowMs()) / 1000, 0));
    out.headId = task.publisherHead;
    out.grade = static_cast<std::int16_t>(task.publisherGrade);
    // The stamina shown is that of the next instance, so it can change as the task moves on; with
    // no instance left the field keeps its default.
    if (const auto instance = nextInstance(context, task)) out.sp = static_cast<std::int16_t>(instance->spValue);
    for (const LentHero& lent : heroesOf(context, task.id)) {
        const Heroes::Hero hero = Heroes::at(context, lent.heroId, lent.grade, lent.star);
        out.heroes.push_back(
            {hero.id, static_cast<std::int16_t>(hero.grade), static_cast<std::uint8_t>(hero.star), hero.fightingPower});
    }
    return out;
}

// The kinds and subjects the server offers: kind 5 over each treasure type that some content names.
std::vector<std::pair<std::int32_t, std::int32_t>> offeredTypes(Context& context) {
    std::vector<std::pair<std::int32_t, std::int32_t>> types;
    for (const auto& content : context.data.all<T_RTASK>()) {
        const std::pair type{content.kind, content.subjectId};
        if (content.kind == RewardTasks::kTreasureKind && std::ranges::find(types, type) == types.end())
            types.push_back(type);
    }
    // Sorted, so that the order of the types does not hang on the order of the table's rows.
    std::ranges::sort(types);
    return types;
}

bool offered(Context& context, const T_RTASK& content) {
    const auto types = offeredTypes(context);
    return std::ranges::find(types, std::pair{content.kind, content.subjectId}) != types.end();
}

// A subject without a row of its own has no level limit, and a role without a stored level counts
// as level 1. Publishing and accepting both ask here, as does the state shown for a content.
bool levelAllows(Context& context, std::int64_t role, const T_RTASK& content) {
    const auto kind = context.data.byId<T_ORNAMENTTYPE>(content.subjectId);
    return !kind || Roles::value(context.db, role, Value::kLevel, 1) >= kind->openGrade;
}

// One open stand-in task of every offered content.
void seedStandIns(Context& context) {
    // Counts the offered contents, including those that need no new task, so a content keeps its
    // publisher as long as the table stays the same: the first gets Maren, the fourth Maren again.
    std::size_t next = 0;
    for (const auto& content : context.data.all<T_RTASK>()) {
        if (!offered(context, content) || content.seconds <= 0) continue;
        const StandIn& standIn = kStandIns[next++ % kStandIns.size()];
        if (!tasksWhere(context, "publisher = 0 AND state = ? AND content_id = ?", kOpen, content.id).empty()) continue;
        Task task;
        task.contentId = content.id;
        task.publisherName = std::string(standIn.name);
        task.publisherHead = standIn.headId;
        task.publisherGrade = standIn.grade;
        // Widened before the multiplication, since in 32 bits the product would overflow from
        // 2,147,484 seconds on, a little under 25 days.
        task.expiresMs = context.nowMs() + std::int64_t{content.seconds} * 1000;
        std::vector<LentHero> heroes;
        for (const auto& [id, grade, star] : standIn.heroes) {
            // With the tables loaded, a hero that has no row is left out and adds nothing to the
            // strength; without them there is nothing to check against.
            if (context.data.loaded() && !context.data.byId<T_CHARACTER>(id)) continue;
            heroes.push_back({id, grade, star});
            task.strength += strengthOf(Heroes::at(context, id, grade, star));
        }
        insertTask(context, task, heroes);
    }
}

// The three list answers differ only in type and in whose side they are shown from, so one
// template fills them all.
template <class Answer>
void sendList(Context& context, const std::vector<Task>& tasks, bool forPublisher) {
    Answer answer;
    for (const Task& task : tasks) answer.tasks.push_back(record(context, task, forPublisher));
    context.send(answer);
}

// No state is asked for, so the publisher sees open, taken and won tasks alike until they run out.
void publishList(Context& context, const CGRewardTaskPublishList&) {
    expire(context);
    sendList<GCRewardTaskPublishList>(context, tasksWhere(context, "publisher = ?", context.link.roleId), true);
}

void acceptList(Context& context, const CGRewardTaskAcceptList&) {
    expire(context);
    sendList<GCRewardTaskAcceptList>(
        context, tasksWhere(context, "taker = ? AND state = ?", context.link.roleId, kTaken), false);
}

void hall(Context& context, const CGRewardTaskList& request) {
    expire(context);
    seedStandIns(context);
    // The search text is the publisher's name, or a part of it, matched as plain text.
    const std::string pattern = "%" + RewardTasks::escapeLike(request.text) + "%";
    sendList<GCRewardTaskList>(context,
                               tasksWhere(context, "state = ? AND publisher != ? AND publisher_name LIKE ? ESCAPE '\\'",
                                          kOpen, context.link.roleId, pattern),
                               false);
}

void typeContent(Context& context, const CGRewardTaskTypeContent& request) {
    GCRewardTaskTypeContent answer;
    const auto type = RewardTasks::parseType(request.typeName);
    const auto types = offeredTypes(context);
    // A type that cannot be read or is not offered gets an answer with no contents rather than a
    // prompt.
    if (!type || std::ranges::find(types, *type) == types.end()) return context.send(answer);
    expire(context);
    const std::int64_t role = context.link.roleId;
    for (const auto& content : context.data.all<T_RTASK>()) {
        if (content.kind != type->first || content.subjectId != type->second) continue;
        RewardTaskContent entry;
        entry.contentId = content.id;
        if (!levelAllows(context, role, content)) {
            // The same test as in release: a won task no longer counts, so its content can be
            // published again before the old task runs out.
            entry.state = kLocked;
        } else if (!tasksWhere(context, "publisher = ? AND content_id = ? AND state IN (?, ?)", role, content.id, kOpen,
                               kTaken)
                        .empty()) {
            entry.state = kAlreadyPublished;
        } else {
            entry.state = kPublishable;
        }
        answer.contents.push_back(entry);
    }
    context.send(answer);
}

void release(Context& context, const CGRewardTaskRelease& request) {
    GCRewardTaskRelease answer;
    const std::int64_t role = context.link.roleId;
    expire(context);
    const auto content = context.data.byId<T_RTASK>(request.contentId);
    // The prompt travels in the answer's result, and a successful release leaves that field at its
    // default.
    auto refuse = [&](std::int32_t prompt) {
        answer.result = prompt;
        context.send(answer);
    };
    if (!content || !offered(context, *content) || content->seconds <= 0) return refuse(Prompt::kNoSuchRewardTask);
    if (!levelAllows(context, role, *content)) return refuse(Prompt::kLevelTooLow);
    if (request.teamId != Heroes::kMainTeam) return refuse(Prompt::kRewardTaskNoTeam);
    const auto members = Heroes::team(context, role, Heroes::kMainTeam);
    if (members.empty()) return refuse(Prompt::kRewardTaskNoTeam);
    // Open and taken tasks fill the limit, won ones do not: with two open and one taken a further
    // release is refused, and once the taken one is won there is room again.
    const auto mine = tasksWhere(context, "publisher = ? AND state IN (?, ?)", role, kOpen, kTaken);
    if (std::ranges::any_of(mine, [&](const Task& task) { return task.contentId == content->id; }))
        return refuse(Prompt::kRewardTaskPublished);
    if (static_cast<std::int64_t>(mine.size()) >= kMostPublished) return refuse(Prompt::kRewardTaskLimit);
    const auto self = Roles::find(context.db, role);
    Task task;
    task.contentId = content->id;
    task.publisher = role;
    task.publisherName = self ? self->name : std::string();
    task.publisherHead = self ? self->headId : 0;
    task.publisherGrade = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kLevel, 1));
    task.expiresMs = context.nowMs() + std::int64_t{content->seconds} * 1000;
    std::vector<LentHero> heroes;
    // The loop runs over the roster and picks the team's members, so the slots follow the roster's
    // order. Grade and star are copied, and the task keeps them however the hero grows later.
    for (const Heroes::Hero& hero : Heroes::all(context, role)) {
        if (std::ranges::none_of(members, [&](const Heroes::Member& m) { return m.heroId == hero.id; })) continue;
        heroes.push_back({hero.id, hero.grade, hero.star});
        task.strength += strengthOf(hero);
    }
    insertTask(context, task, heroes);
    context.send(answer);
}

// The checks run from the task itself to the role, and the first that fails sets the result; a
// refusal changes nothing in the tables.
void accept(Context& context, const CGRewardTaskAccept& request) {
    GCRewardTaskAccept answer;
    answer.taskId = request.taskId;
    const std::int64_t role = context.link.roleId;
    expire(context);
    const auto task = taskById(context, request.taskId);
    const auto content = task ? context.data.byId<T_RTASK>(task->contentId) : std::nullopt;
    if (!task || !content || task->state != kOpen) {
        answer.result = Prompt::kNoSuchRewardTask;
    } else if (task->publisher == role) {
        answer.result = Prompt::kRewardTaskOwn;
    } else if (!tasksWhere(context, "taker = ? AND state = ?", role, kTaken).empty()) {
        answer.result = Prompt::kRewardTaskHeld;
    } else if (!levelAllows(context, role, *content)) {
        answer.result = Prompt::kLevelTooLow;
    } else {
        context.db.run("UPDATE reward_tasks SET state = ?, taker = ? WHERE id = ?", kTaken, role, task->id);
    }
    context.send(answer);
}

// A request on the task the role has taken: the answer names the task, and says there is no such task when the
// role does not hold it (after what ran out is gone).
template <class Request, class Answer>
std::optional<Task> heldFor(Context& context, const Request& request, Answer& answer) {
    // Set before any check, so that a refusal names its task as well.
    answer.taskId = request.taskId;
    expire(context);
    auto task = heldBy(context, request.taskId, context.link.roleId);
    if (!task) answer.result = Prompt::kNoSuchRewardTask;
    return task;
}

// Only state and taker are reset. The schedule stays, so the next taker goes on from the first
// target not yet reached.
void giveUp(Context& context, const CGRewardTaskAcceptForgo& request) {
    GCRewardTaskAcceptForgo answer;
    const std::int64_t role = context.link.roleId;
    if (const auto task = heldFor(context, request, answer)) {
        // Back to the hall, and its battle, if one was open, is over.
        context.db.run("UPDATE reward_tasks SET state = ?, taker = 0 WHERE id = ?", kOpen, task->id);
        // The target is compared so that only a battle opened for this very task is dropped.
        if (const auto battle = Battles::peek(context.db, role, kBattleKind); battle && battle->target == task->id)
            Battles::take(context.db, role, kBattleKind);
    }
    context.send(answer);
}

void withdraw(Context& context, const CGRewardTaskPublishForgo& request) {
    GCRewardTaskPublishForgo answer;
    answer.taskId = request.taskId;
    expire(context);
    const auto task = taskById(context, request.taskId);
    if (!task || task->publisher != context.link.roleId) {
        answer.result = Prompt::kNoSuchRewardTask;
    } else if (task->state != kOpen) {
        // Every state but open ends here, a won task included, which therefore stays until its
        // time is over.
        answer.result = Prompt::kRewardTaskTaken;
    } else {
        remove(context, task->id);
    }
    context.send(answer);
}

void go(Context& context, const CGRewardTaskGo& request) {
    GCRewardTaskGo answer;
    const std::int64_t role = context.link.roleId;
    const auto task = heldFor(context, request, answer);
    if (!task) return context.send(answer);
    const auto instance = nextInstance(context, *task);
    if (!instance) {
        answer.result = Prompt::kNoSuchInstance;
        return context.send(answer);
    }
    // Stamina is only compared here; complete spends it, and only after a win.
    if (Player::stamina(context, role) < instance->spValue) {
        answer.result = Prompt::kNotEnoughStamina;
        return context.send(answer);
    }
    answer.instanceId = instance->id;
    // The battle's target is the task's id, not the instance's: complete finds the task through
    // it, and giveUp compares it.
    answer.publicKey =
        Battles::open(context.db, role, kBattleKind, static_cast<std::int32_t>(task->id), context.nowMs());
    // Each battle starts with no revivals used. A count left from an earlier one would use up the
    // limit in revival.cpp and make complete take this team for a revived one.
    context.db.run("DELETE FROM role_revivals WHERE role_id = ?", role);
    for (const LentHero& lent : heroesOf(context, task->id)) {
        const Heroes::Hero hero = Heroes::at(context, lent.heroId, lent.grade, lent.star);
        OpponentHero out;
        out.characterSetupId = hero.id;
        out.grade = static_cast<std::int16_t>(hero.grade);
        out.starLevel = static_cast<std::uint8_t>(hero.star);
        Heroes::copyAttributes(hero, out);
        out.moveSpeed = hero.moveSpeed;
        out.attackSpeed = hero.attackSpeed;
        out.skills = Heroes::skills(context, task->publisher, hero);
        answer.dropsAndHeroes.second.push_back(out);
    }
    context.send(answer);
}

void complete(Context& context, const CGRewardTaskComplete& request) {
    GCRewardTaskComplete answer;
    answer.time = request.secondsUsed;
    const std::int64_t role = context.link.roleId;
    // The key goes first, whatever the report says.
    const auto battle = Battles::take(context.db, role, kBattleKind);
    // Must be read before the next line deletes the count, as the stars depend on it.
    const bool revived = context.db.integer("SELECT used FROM role_revivals WHERE role_id = ?", role).value_or(0) > 0;
    context.db.run("DELETE FROM role_revivals WHERE role_id = ?", role);
    // Anything but a win ends here without a change to the task: the role still holds it, has
    // spent no stamina and can start again with go.
    if (request.result != Battles::kWon) {
        answer.result = kCompleteNothing;
        return context.send(answer);
    }
    // A task that ran out during the fight is deleted here, so its report is rejected like one
    // without a battle.
    expire(context);
    const auto task = battle ? heldBy(context, battle->target, role) : std::nullopt;
    // The report is signed over the strength of the heroes lent, the line-up the client fought with.
    if (!task || !Battles::accepted(battle, request.digest, request.result, request.secondsUsed, task->strength,
                                     context.nowMs())) {
        BattleEnd::reject(context, "reward task", {BattleEnd::Verdict::Won, battle});
        answer.result = Prompt::kResultRejected;
        return context.send(answer);
    }
    // Found from the old schedule, so it is the instance just fought. With targets "11,12" and a
    // schedule of "11" it is 12; the schedule becomes "11,12", nothing is left to fight, and the
    // task is done.
    const auto instance = nextInstance(context, *task);
    const auto content = context.data.byId<T_RTASK>(task->contentId);
    std::string schedule = task->schedule;
    if (instance) schedule += (schedule.empty() ? "" : ",") + std::to_string(instance->id);
    Task after = *task;
    after.schedule = schedule;
    // Asks again with the new schedule. While a target remains, the state stays taken and the same
    // role goes on to the next instance.
    const bool finished = !nextInstance(context, after);
    context.db.run("UPDATE reward_tasks SET schedule = ?, state = ? WHERE id = ?", schedule, finished ? kDone : kTaken,
                   task->id);
    if (instance) Player::spendBattleStamina(context, role, instance->spValue);
    const auto lent = static_cast<std::int32_t>(heroesOf(context, task->id).size());
    answer.result = kCompleteWon;
    answer.star = static_cast<std::uint8_t>(Rewards::starsBySurvivors(request.heroes, lent, revived));
    // The reward is paid once, with the last instance; wins before it answer with their stars but
    // no goods.
    if (finished && content) {
        if (const auto reward = context.data.byId<T_GAMEREWARD>(content->rewardId)) {
            answer.exp = reward->exp;
            // The answer's gold field carries the reward's silver.
            answer.gold = reward->silver;
        }
        Rewards::grant(context, role, content->rewardId, answer.goods);
    }
    BattleEnd::send(context, role, answer);
}

}  // namespace

namespace RewardTasks {

// Puts a backslash before the two wildcards of LIKE and before the backslash itself, the sign
// named by the ESCAPE of hall's query: "50%" becomes "50\%".
std::string escapeLike(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '%' || c == '_' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Splits at the first colon: "5:3" gives 5 and 3, and a text without a colon gives nothing. A part
// that is no number reads as 0, so the caller still has to look the pair up among the offered
// types.
std::optional<std::pair<std::int32_t, std::int32_t>> parseType(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string kind(text.substr(0, colon));
    const std::string param(text.substr(colon + 1));
    return std::pair{std::atoi(kind.c_str()), std::atoi(param.c_str())};
}

// Writes the pairs in the form parseType reads, joined by commas: kind 5 with subjects 1 and 2
// gives "5:1,5:2".
std::string typeNames(Context& context) {
    std::string text;
    for (const auto& [kind, subject] : offeredTypes(context)) {
        if (!text.empty()) text += ",";
        text += fmt::format("{}:{}", kind, subject);
    }
    return text;
}

}  // namespace RewardTasks

void addRewardTaskRules(Rules& rules) {
    // An existing table is left as it is, so a column added here does not reach a database that
    // already has the table. AUTOINCREMENT keeps the ids of deleted tasks from being given out
    // again, so an old id held by a client or a battle cannot come to mean another task.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS reward_tasks (id INTEGER PRIMARY KEY AUTOINCREMENT, content_id INTEGER NOT NULL,"
        " publisher INTEGER NOT NULL, publisher_name TEXT NOT NULL, publisher_head INTEGER NOT NULL,"
        " publisher_grade INTEGER NOT NULL, strength INTEGER NOT NULL, state INTEGER NOT NULL,"
        " taker INTEGER NOT NULL, schedule TEXT NOT NULL, expires_ms INTEGER NOT NULL)");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS reward_task_heroes (task_id INTEGER NOT NULL, slot INTEGER NOT NULL,"
        " hero_id INTEGER NOT NULL, grade INTEGER NOT NULL, star INTEGER NOT NULL, PRIMARY KEY (task_id, slot))");
    // The handlers also read and clear role_revivals, a table that addRevivalRules creates, so
    // those rules have to be added as well.
    rules.on<CGRewardTaskPublishList>(Access::Role, publishList);
    rules.on<CGRewardTaskAcceptList>(Access::Role, acceptList);
    rules.on<CGRewardTaskList>(Access::Role, hall);
    rules.on<CGRewardTaskTypeContent>(Access::Role, typeContent);
    rules.on<CGRewardTaskRelease>(Access::Role, release);
    rules.on<CGRewardTaskAccept>(Access::Role, accept);
    rules.on<CGRewardTaskAcceptForgo>(Access::Role, giveUp);
    rules.on<CGRewardTaskPublishForgo>(Access::Role, withdraw);
    rules.on<CGRewardTaskGo>(Access::Role, go);
    rules.on<CGRewardTaskComplete>(Access::Role, complete);
}

}  // namespace server
