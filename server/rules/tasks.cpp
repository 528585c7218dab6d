// Daily and growth tasks: the lists pushed at login and renewed at the server's day, signed progress reports, and
// claims that the server grants only when it sees the task done. What the server observes itself (chapters won,
// battles won, goods held) it judges by its own records; for the rest it keeps the client's progress, capped at the
// row's target and never lowered.
#include "server/rules/tasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/data/tables/rows_tasks.h"
#include "game/data/tables/rows_world.h"
#include "game/protocol/bag.h"
#include "game/protocol/system.h"
#include "game/protocol/task.h"
#include "server/core/clock.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/prompts.h"
#include "server/rules/rewards.h"

namespace server {
namespace {

using namespace Packets;

// The values are also data: giveSection() stores a section's type as its line in
// role_task_sections, and claims compare a task's own type with kDaily. Several queries write the
// daily line as a plain 0, so kDaily can't change without them.
enum Line : int { kDaily = 0, kDemon = 1, kHard = 2 };
// A task of this target type has no figure of its own: done() judges it by the other tasks of its
// section.
constexpr int kAllDailyTasks = 21;
// The plot that countWin() books a chapter win under when the chapter's section is not found or
// has plot 0.
constexpr std::int16_t kDemonPlot = 301;

// For these target types, target and progress are both lists such as "330001*5,320002*3"; for the
// rest, progress is one plain number. Whatever writes or reads progress branches on this test, so
// moving a type from one form to the other changes how rows already stored are read.
bool keyed(int type) {
    return type == 2 || type == 4 || type == 5 || type == 6 || type == 8;
}

// The target of these types is an id, not an amount, so need() must not read it as a count.
bool once(int type) {
    return type == 1 || type == 3 || type == 18;
}

// A whole number of days, used as a key: rows of role_tasks and role_task_counts are matched to it
// by equality, so every writer and reader of those days has to divide the same way.
std::int64_t today(Context& context) {
    return context.nowMs() / kDayMs;
}

// Empty text gives no parts, but an empty stretch between separators is kept as an empty part:
// "a,,b" gives three. That keeps positions steady, which matters because progress is matched to
// its target by index.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Text that does not begin with a number reads as 0, so a garbled report counts as no progress and
// is then raised to the stored figure by the clamps below.
int number(const std::string& text) {
    return std::atoi(text.c_str());
}

// A keyed item "key*count": its key and count.
std::pair<std::string, int> item(const std::string& text) {
    // The last star divides the item, so "330001*5" gives key "330001" and count 5. Without a star
    // the whole text is the key and the count is 0.
    const std::size_t star = text.rfind('*');
    if (star == std::string::npos) return {text, 0};
    return {text.substr(0, star), number(text.substr(star + 1))};
}

// The amount a counted row asks for: 1 for the once-types, whose target names a chapter or a hero.
int need(const T_TASK& task) {
    // With a target of "1205" on a once-type, the amount is 1; read as a count it would ask for
    // 1205.
    return once(task.targetType) ? 1 : number(task.target);
}

// Writes the target's keys in the target's order with zero counts: "330001*5,320002*3" starts as
// "330001*0,320002*0". Later steps compare the two lists position by position, so the order has to
// be kept.
std::string startingProgress(const T_TASK& task) {
    if (!keyed(task.targetType)) return "0";
    std::string progress;
    for (const std::string& wanted : split(task.target, ',')) {
        if (!progress.empty()) progress += ',';
        progress += item(wanted).first + "*0";
    }
    return progress;
}

// The client's progress, parsed by the row's type: counted, capped at the target and never below what is stored;
// keyed, item by item in the target's order, the same way. Anything that does not parse keeps what is stored.
std::string acceptedProgress(const T_TASK& task, const std::string& stored, const std::string& reported) {
    if (!keyed(task.targetType)) {
        // With a target of 10 and 4 stored, a report of 7 gives 7, a report of 2 stays at 4 and a
        // report of 50 gives 10. The upper bound is the larger of stored and target because
        // std::clamp requires that its low bound not exceed its high one, as it would with 12
        // stored against a target of 10.
        const int have = std::clamp(number(reported), number(stored), std::max(number(stored), need(task)));
        return std::to_string(have);
    }
    const std::vector<std::string> wanted = split(task.target, ',');
    const std::vector<std::string> had = split(stored, ',');
    const std::vector<std::string> told = split(reported, ',');
    std::string progress;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto [key, asked] = item(wanted[i]);
        // A position the stored text does not reach counts as 0.
        const int before = i < had.size() ? item(had[i]).second : 0;
        int now = before;
        // A reported item counts only when the same key stands at the same position. For a target
        // of "a*5,b*3" with "a*2,b*0" stored, a report of "b*3,a*4" matches nowhere and the stored
        // counts stay.
        if (i < told.size() && item(told[i]).first == key)
            now = std::clamp(item(told[i]).second, before, std::max(before, asked));
        if (!progress.empty()) progress += ',';
        progress += fmt::format("{}*{}", key, now);
    }
    return progress;
}

// A counted row compares two numbers; a keyed row needs every item of the target to be met, and
// progress with fewer items than the target fails. A keyed target with no items is reached at
// once.
bool progressReaches(const T_TASK& task, const std::string& progress) {
    if (!keyed(task.targetType)) return number(progress) >= need(task);
    const std::vector<std::string> wanted = split(task.target, ',');
    const std::vector<std::string> had = split(progress, ',');
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i >= had.size() || item(had[i]).second < item(wanted[i]).second) return false;
    }
    return true;
}

// Wins are kept in one row per day and name. A daily task reads today's row alone, so its count
// starts again at each new day without anything being deleted.
std::int64_t counted(Context& context, std::int64_t role, std::string_view what, bool todayOnly) {
    if (todayOnly) {
        return context.db
            .integer("SELECT count FROM role_task_counts WHERE role_id = ? AND what = ? AND day = ?", role,
                     std::string(what), today(context))
            .value_or(0);
    }
    // Other tasks add up all days, so wins from before the task was given count towards it too.
    return context.db
        .integer("SELECT sum(count) FROM role_task_counts WHERE role_id = ? AND what = ?", role, std::string(what))
        .value_or(0);
}

struct Kept {
    std::string progress;
    std::uint8_t state = TASK_IN_PROGRESS;
};

// No value means that the role does not hold the task; schedule() and claim() refuse such a task
// on that ground.
std::optional<Kept> kept(Context& context, std::int64_t role, std::int32_t taskId) {
    auto statement = context.db.prepare("SELECT progress, state FROM role_tasks WHERE role_id = ? AND task_id = ?");
    statement.bindAll(role, taskId);
    if (!statement.step()) return std::nullopt;
    return Kept{statement.text(0), static_cast<std::uint8_t>(statement.integer(1))};
}

// The progress of a task whose figure the server holds itself, in the client's form, from what is stored: for goods
// (type 5), how many of each the bag holds, capped at the target and, as the client counts it, never lowered once
// reached. Nothing for the other types.
std::optional<std::string> ownProgress(Context& context, std::int64_t role, const T_TASK& task,
                                       const std::string& stored) {
    // The missing value tells callers to fall back on the client's progress, so it must stay
    // distinct from an empty text.
    if (task.targetType != 5) return std::nullopt;
    const std::vector<std::string> had = split(stored, ',');
    std::string progress;
    const std::vector<std::string> wanted = split(task.target, ',');
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto [key, asked] = item(wanted[i]);
        // The stored count is used only if its key is the one asked for at this position;
        // otherwise the item starts from 0.
        const std::int64_t before = i < had.size() && item(had[i]).first == key ? item(had[i]).second : 0;
        const std::int64_t held = Roles::goods(context.db, role, number(key));
        if (!progress.empty()) progress += ',';
        // For "320002*10" with 4 stored and 7 in the bag this gives 7. If 7 has been stored and
        // the bag then falls to 2, it stays 7, and 15 in the bag is cut to 10.
        progress += fmt::format("{}*{}", key, std::clamp<std::int64_t>(std::max(held, before), 0, asked));
    }
    return progress;
}

// What the server's own records say of a task it can observe; nothing for the types it cannot.
std::optional<bool> observedDone(Context& context, std::int64_t role, const T_TASK& task) {
    const bool daily = task.type == kDaily;
    // The daily flag picks the span: a daily task looks at today's wins, a growth task at the
    // total of all days.
    auto reaches = [&](std::string_view what) { return counted(context, role, what, daily) >= need(task); };
    switch (task.targetType) {
        case 1:
            return context.db
                       .integer("SELECT count(*) FROM role_chapters WHERE role_id = ? AND chapter_id = ?", role,
                                number(task.target))
                       .value_or(0) > 0;
        // The stored progress goes in along with the bag, so goods that a report has already
        // recorded still count after they are spent.
        case 5: {
            const auto stored = kept(context, role, task.id);
            return progressReaches(task, ownProgress(context, role, task, stored ? stored->progress : "").value_or(""));
        }
        case 7: return Roles::value(context.db, role, Value::kLevel, 1) >= need(task);
        // The names from here on must match, letter for letter, those that countWin() writes:
        // "chapter:2:301" is a chapter win of difficulty 2 in plot 301. A name that differs would
        // simply count 0.
        case 10: return reaches("battle");
        case 11: return reaches("chapter:1");
        case 12: return reaches("chapter:2");
        case 13: return reaches("chapter:1:301");
        case 14: return reaches("chapter:1:302");
        case 15: return reaches("chapter:2:301");
        case 16: return reaches("chapter:2:302");
        case 17: return reaches("instance");
        // No value, unlike false, lets done() turn to the progress kept from the client's reports.
        default: return std::nullopt;
    }
}

bool done(Context& context, std::int64_t role, const T_TASK& task) {
    if (task.targetType == kAllDailyTasks) {
        // The rows are read out first, because judging each of them runs further queries on the
        // same tables.
        std::vector<std::pair<std::int32_t, std::int64_t>> others;
        auto statement = context.db.prepare(
            "SELECT task_id, state FROM role_tasks WHERE role_id = ? AND section_id = ? AND task_id != ?");
        statement.bindAll(role, task.taskSectionId, task.id);
        while (statement.step()) others.emplace_back(statement.integer(0), statement.integer(1));
        for (const auto& [id, state] : others) {
            const auto other = context.data.byId<T_TASK>(id);
            // Claimed tasks need no second look, and a row whose task has left the table is passed
            // over. Skipping tasks of this same target type keeps the recursion one level deep;
            // two of them in one section would otherwise call each other without end.
            if (!other || other->targetType == kAllDailyTasks || state == TASK_REWARD_TAKEN) continue;
            if (!done(context, role, *other)) return false;
        }
        return true;
    }
    // Where the server has a record, its verdict is final even when it is false; stored progress
    // decides only for the types it cannot observe.
    if (const auto observed = observedDone(context, role, task)) return *observed;
    const auto progress = kept(context, role, task.id);
    return progress && progressReaches(task, progress->progress);
}

std::vector<T_TASK> tasksOf(Context& context, std::int32_t sectionId) {
    std::vector<T_TASK> tasks;
    for (auto& task : context.data.all<T_TASK>())
        if (task.taskSectionId == sectionId) tasks.push_back(std::move(task));
    std::sort(tasks.begin(), tasks.end(), [](const T_TASK& a, const T_TASK& b) { return a.id < b.id; });
    return tasks;
}

// Can be repeated: INSERT OR IGNORE leaves existing rows with their progress and state, and adds
// only what is missing. renewDailies() relies on this at each login. Daily rows carry the day they
// were given for; growth rows carry 0, as they do not expire.
void giveSection(Context& context, std::int64_t role, const T_TASK_SECTION& section) {
    const std::int64_t day = section.type == kDaily ? today(context) : 0;
    context.db.run("INSERT OR IGNORE INTO role_task_sections (role_id, section_id, line) VALUES (?, ?, ?)", role,
                   section.id, section.type);
    for (const T_TASK& task : tasksOf(context, section.id)) {
        context.db.run(
            "INSERT OR IGNORE INTO role_tasks (role_id, task_id, section_id, progress, state, day) VALUES (?, ?, ?, ?, "
            "0, ?)",
            role, task.id, section.id, startingProgress(task), day);
    }
}

// The first section of a line: the lowest id of its type, as the client's task window walks it.
std::optional<T_TASK_SECTION> firstSection(Context& context, int line) {
    std::optional<T_TASK_SECTION> first;
    for (auto& section : context.data.all<T_TASK_SECTION>()) {
        if (section.type == line && (!first || section.id < first->id)) first = std::move(section);
    }
    return first;
}

// The highest section id stands for the current one, which assumes that a line's sections follow
// one another in rising ids. enter() reads 0 as a line not yet begun.
std::int32_t currentSection(Context& context, std::int64_t role, int line) {
    return static_cast<std::int32_t>(
        context.db.integer("SELECT max(section_id) FROM role_task_sections WHERE role_id = ? AND line = ?", role, line)
            .value_or(0));
}

CGrowthTaskList listOf(Context& context, std::int64_t role, std::int32_t sectionId, int line) {
    CGrowthTaskList list;
    list.listId = sectionId;
    list.flag = static_cast<std::uint8_t>(line);
    auto statement = context.db.prepare(
        "SELECT task_id, progress, state FROM role_tasks WHERE role_id = ? AND section_id = ? ORDER BY task_id");
    statement.bindAll(role, sectionId);
    while (statement.step()) {
        CGrowthTaskList::CGrowthTask task;
        task.taskId = static_cast<std::int32_t>(statement.integer(0));
        // Despite its name, this field carries the role's progress; the required amounts are not
        // sent here.
        task.target = statement.text(1);
        task.state = static_cast<std::uint8_t>(statement.integer(2));
        list.tasks.push_back(std::move(task));
    }
    // A task of goods held shows what the bag holds now: the client counts only the goods that arrive one stack at a
    // time, never those of a whole bag, such as the starting kit's or a battle's.
    for (auto& task : list.tasks) {
        // Tasks no longer in progress keep their stored text, whatever the bag holds now.
        if (task.state != TASK_IN_PROGRESS) continue;
        if (const auto row = context.data.byId<T_TASK>(task.taskId)) {
            // This changes the message alone. The figure is stored when a report for the task
            // reaches schedule().
            if (const auto held = ownProgress(context, role, *row, task.target)) task.target = *held;
        }
    }
    return list;
}

// With `only` empty, all growth sections of the role go out and append is 0; with ids in it, just
// those sections go out and append is 1. moveOn() uses the second form for a newly opened section.
GCGrowthTaskList growthLists(Context& context, std::int64_t role, const std::vector<std::int32_t>& only = {}) {
    GCGrowthTaskList message;
    message.commSectionId = currentSection(context, role, kDemon);
    message.diffSectionId = currentSection(context, role, kHard);
    message.append = only.empty() ? 0 : 1;
    auto statement = context.db.prepare(
        "SELECT section_id, line FROM role_task_sections WHERE role_id = ? AND line != 0 ORDER BY section_id");
    statement.bindAll(role);
    // The sections are collected before the lists are built, since listOf() runs its own queries
    // for each of them.
    std::vector<std::pair<std::int32_t, int>> sections;
    while (statement.step()) sections.emplace_back(statement.integer(0), statement.integer(1));
    for (const auto& [section, line] : sections) {
        if (!only.empty() && std::find(only.begin(), only.end(), section) == only.end()) continue;
        message.chapters.lists.push_back(listOf(context, role, section, line));
    }
    return message;
}

GCDailyTaskList dailyList(Context& context, std::int64_t role) {
    GCDailyTaskList message;
    // role_tasks does not hold the line, so the join finds the daily rows through their section.
    auto statement = context.db.prepare(
        "SELECT t.task_id, t.progress, t.state FROM role_tasks t JOIN role_task_sections s ON s.role_id = t.role_id "
        "AND s.section_id = t.section_id WHERE t.role_id = ? AND s.line = 0 ORDER BY t.task_id");
    statement.bindAll(role);
    while (statement.step()) {
        CDailyTaskList::CDailyTask task;
        task.taskId = static_cast<std::int32_t>(statement.integer(0));
        task.target = statement.text(1);
        task.state = static_cast<std::uint8_t>(statement.integer(2));
        message.list.tasks.push_back(std::move(task));
    }
    return message;
}

// The daily tasks start again on each of the server's days.
void renewDailies(Context& context, std::int64_t role) {
    const std::int64_t day = today(context);
    // The delete must come before the giving: a role has one row per task, so yesterday's row
    // would make the insert a no-op and then be deleted, leaving no task. Rows of today are
    // spared, so a second login on the same day keeps its progress and claims.
    context.db.run(
        "DELETE FROM role_tasks WHERE role_id = ? AND day != ? AND section_id IN (SELECT section_id FROM "
        "role_task_sections WHERE role_id = ? AND line = 0)",
        role, day, role);
    for (const auto& section : context.data.all<T_TASK_SECTION>())
        if (section.type == kDaily) giveSection(context, role, section);
}

void enter(Context& context) {
    const std::int64_t role = context.link.roleId;
    for (const int line : {kDemon, kHard}) {
        // A line is begun only once; a role already on it keeps its place, and later sections come
        // from moveOn().
        if (currentSection(context, role, line) != 0) continue;
        if (const auto first = firstSection(context, line)) giveSection(context, role, *first);
    }
    // The lists sent below are read from the database, so the renewal has to be finished first.
    renewDailies(context, role);
    context.send(growthLists(context, role));
    context.send(dailyList(context, role));
}

bool signedBy(const CGTaskSchedule& report) {
    // The digest must equal the MD5 hex text of the task id in decimal with kTaskSigningText
    // directly after it. The comparison is exact, so the case of the hex letters counts.
    return UtilMd5::hex(fmt::format("{}{}", report.taskId, kTaskSigningText)) == report.digest;
}

void schedule(Context& context, const CGTaskSchedule& report) {
    const std::int64_t role = context.link.roleId;
    const auto task = context.data.byId<T_TASK>(report.taskId);
    // Looked up only for a task that the table knows; an unknown task and one the role does not
    // hold get the same refusal.
    const auto stored = task ? kept(context, role, report.taskId) : std::nullopt;
    if (!task || !stored) return context.showMsg(Prompt::kTaskNotYours);
    if (!signedBy(report)) {
        engine::Log::warn("link {}: progress of task {} from role {} is not signed", context.link.id, report.taskId,
                          role);
        return context.showMsg(Prompt::kTaskProgressRejected);
    }
    // A report for a task no longer in progress changes nothing but is still answered.
    if (stored->state == TASK_IN_PROGRESS) {
        // For goods the bag decides and the reported figure is ignored; for the other types the
        // report is capped and merged with what is stored.
        const std::string progress = ownProgress(context, role, *task, stored->progress)
                                         .value_or(acceptedProgress(*task, stored->progress, report.target));
        context.db.run("UPDATE role_tasks SET progress = ? WHERE role_id = ? AND task_id = ?", progress, role,
                       report.taskId);
    }
    // The answer names the task only; it does not tell the client which figure was kept.
    GCTaskSchedule answer;
    answer.taskId = report.taskId;
    context.send(answer);
}

// When every task of a growth section is claimed, the line moves on to the next section.
void moveOn(Context& context, std::int64_t role, const T_TASK& task) {
    if (task.type == kDaily) return;
    // Counts the section's tasks not yet claimed. The 2 here and in claim() is the stored form of
    // TASK_REWARD_TAKEN and must stay equal to it.
    const bool open =
        context.db
            .integer("SELECT count(*) FROM role_tasks WHERE role_id = ? AND section_id = ? AND state != 2", role,
                     task.taskSectionId)
            .value_or(0) > 0;
    const auto section = context.data.byId<T_TASK_SECTION>(task.taskSectionId);
    // A next section of 0 ends the line.
    if (open || !section || section->nextSection == 0) return;
    const auto next = context.data.byId<T_TASK_SECTION>(section->nextSection);
    // The next section must be of the same type, or one line would run on into another. It is
    // given before the list is built, because growthLists() reads it back from the database.
    if (!next || next->type != section->type) return;
    giveSection(context, role, *next);
    context.send(growthLists(context, role, {next->id}));
}

void claim(Context& context, const CGTaskReward& request) {
    const std::int64_t role = context.link.roleId;
    const auto task = context.data.byId<T_TASK>(request.taskId);
    const auto stored = task ? kept(context, role, request.taskId) : std::nullopt;
    // A task already claimed is refused here, so its reward is not granted a second time.
    if (!task || !stored || stored->state == TASK_REWARD_TAKEN) return context.showMsg(Prompt::kTaskNotYours);
    if (!done(context, role, *task)) return context.showMsg(Prompt::kTaskNotDone);
    // Marked as taken before anything is granted; moveOn() at the end also counts on this row
    // being written.
    context.db.run("UPDATE role_tasks SET state = 2 WHERE role_id = ? AND task_id = ?", role, request.taskId);

    GCTaskReward answer;
    answer.reward.taskId = request.taskId;
    Wire::List<std::int32_t, GoodsCount> granted;
    // `granted` gathers what the role was given; the answer and the stacks sent after it are both
    // built from it.
    Rewards::grant(context, role, task->rewardId, granted);
    // Without a reward row, the answer still goes out, with the task id and no reward filled in.
    if (const auto reward = context.data.byId<T_GAMEREWARD>(task->rewardId)) {
        const GCItemsRewardGet said = Rewards::said(*reward, granted);
        answer.reward.exp = said.exp;
        answer.reward.gold = said.gold;
        for (const auto& goods : said.goods) answer.reward.goods.goods.push_back({goods.goodsId, goods.count});
    }
    context.send(answer);
    context.send(Rewards::stacksOf(context, role, granted));
    GCCurrency currency;
    currency.gold = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kGold));
    currency.silver = static_cast<std::int32_t>(Roles::value(context.db, role, Value::kSilver));
    context.send(currency);
    // Comes last, so that the client has its reward before a new section is pushed.
    moveOn(context, role, *task);
}

}  // namespace

// A chapter win of difficulty 2 in plot 302 adds one each to "battle", "chapter", "chapter:2" and
// "chapter:2:302". Other kinds add to "battle" and to their own name, and their target is not
// read.
void Tasks::countWin(Context& context, std::int64_t role, std::string_view kind, std::int64_t target) {
    auto count = [&](const std::string& what) {
        // The first win of a day inserts a row with 1; later ones raise it through the conflict on
        // role, name and day.
        context.db.run(
            "INSERT INTO role_task_counts (role_id, what, day, count) VALUES (?, ?, ?, 1) ON CONFLICT (role_id, what, "
            "day) DO UPDATE SET count = count + 1",
            role, what, today(context));
    };
    count("battle");
    count(std::string(kind));
    if (kind == "chapter") {
        // A chapter that the table does not know still counts as a battle and as a chapter, but
        // under no difficulty or plot.
        if (const auto chapter = context.data.byId<T_CHAPTER>(target)) {
            const auto section = context.data.byId<T_SECTION>(chapter->sectionId);
            const int plot = section && section->plotId != 0 ? section->plotId : kDemonPlot;
            count(fmt::format("chapter:{}", chapter->difficulty));
            count(fmt::format("chapter:{}:{}", chapter->difficulty, plot));
        }
    }
}

void addTaskRules(Rules& rules) {
    // The primary keys of these three tables carry the logic above: INSERT OR IGNORE and ON
    // CONFLICT work only through them.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_task_sections (role_id INTEGER NOT NULL, section_id INTEGER NOT NULL, line "
        "INTEGER NOT NULL, PRIMARY KEY (role_id, section_id))");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_tasks (role_id INTEGER NOT NULL, task_id INTEGER NOT NULL, section_id INTEGER "
        "NOT NULL, progress TEXT NOT NULL, state INTEGER NOT NULL, day INTEGER NOT NULL, PRIMARY KEY (role_id, "
        "task_id))");
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_task_counts (role_id INTEGER NOT NULL, what TEXT NOT NULL, day INTEGER NOT "
        "NULL, count INTEGER NOT NULL, PRIMARY KEY (role_id, what, day))");
    rules.on<CGTaskSchedule>(Access::Role, schedule);
    rules.on<CGTaskReward>(Access::Role, claim);
    rules.onEnter(85, enter);
}

}  // namespace server
