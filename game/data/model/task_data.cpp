/*
 * Keeps the player's growth and daily tasks, counts progress towards their targets and moves them
 * between running, done and rewarded. Received lists fill growthLists and dailyTasks, and
 * RefreshTaskTarget() then pairs each known task with its target from the static table in
 * targets_. changeTaskTarget() counts in targets_ and copies the new text back to the task;
 * isCompleteTask() and markReachedTasks() compare the two and set the state through
 * changeTaskState(), which raises the event. Because targets_ holds copies, it has to be rebuilt
 * whenever the lists are replaced.
 */
#include "game/data/model/task_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/text/names.h"
#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/data/model/text_split.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"

namespace {

// The target type of the daily task that checkDailyTask() finishes once no other daily task is
// running.
constexpr int kAllDailyTasks = 21;
// The target type whose updates carry the new count itself instead of an amount to add.
constexpr int kReplacingCount = 7;
constexpr int kFirstAngelChapter = 720020;
constexpr int kFirstAngelTask = 7200204;
constexpr int kFirstChapter = 720001;
constexpr int kFirstTask = 7200011;

// Types whose texts are comma-separated items with pieces parted by '*', the first piece being the
// key.
bool isListType(int type) {
    return type == 2 || type == 4 || type == 5 || type == 6 || type == 8;
}

// Types that are either met or not: their target is "1" whatever the static row says, and progress
// has to read exactly "1".
bool isOnceType(int type) {
    return type == 1 || type == 3 || type == 18;
}

const T_TASK* staticTask(int taskId) {
    DBManager* database = DBManager::getInstance();
    return database ? database->queryTask(taskId) : nullptr;
}

}  // namespace

std::string TaskData::getTaskKeyStr() const {
    return taskKey_ + std::string(kTaskSigningText);
}

// The search runs on after a match, so of two lists with the same chapter the one appended later
// wins. The pointer goes into growthLists and does not outlive a change to that vector.
CGrowthTaskList* TaskData::getGrowthTaskList(int chapterId) {
    CGrowthTaskList* found = nullptr;
    for (CGrowthTaskList& list : growthLists) {
        if (list.chapterId == chapterId) found = &list;
    }
    return found;
}

TaskEntry* TaskData::getGrowthTask(int taskId) {
    for (CGrowthTaskList& list : growthLists) {
        for (TaskEntry& task : list.tasks) {
            if (task.taskId == taskId) return &task;
        }
    }
    return nullptr;
}

// The pointer names a place in dailyTasks, not a task: after a reordering the same place may hold
// another one.
TaskEntry* TaskData::getDailyTask(int taskId) {
    for (TaskEntry& task : dailyTasks) {
        if (task.taskId == taskId) return &task;
    }
    return nullptr;
}

bool TaskData::isReceiveTaskReward(int taskId) {
    TaskEntry* task = getGrowthTask(taskId);
    if (!task) task = getDailyTask(taskId);
    return task && task->state == TASK_REWARDED;
}

// Page 0 plus the growth lists of every kind, whereas the overload below counts one page at a
// time.
int TaskData::getTaskrewardNumber() const {
    int count = getTaskrewardNumber(0);
    for (const CGrowthTaskList& list : growthLists) {
        count += static_cast<int>(std::count_if(list.tasks.begin(), list.tasks.end(),
                                                [](const TaskEntry& t) { return t.state == TASK_DONE; }));
    }
    return count;
}

int TaskData::getTaskrewardNumber(int page) const {
    auto done = [](const TaskEntry& task) { return task.state == TASK_DONE; };
    if (page == 0) return static_cast<int>(std::count_if(dailyTasks.begin(), dailyTasks.end(), done));
    if (page != 1 && page != 2) return 0;
    int count = 0;
    // For pages 1 and 2 the page number is also the kind of the lists it counts.
    for (const CGrowthTaskList& list : growthLists) {
        if (list.kind == page) count += static_cast<int>(std::count_if(list.tasks.begin(), list.tasks.end(), done));
    }
    return count;
}

std::string TaskData::getTaskTarget(int taskId) const {
    const T_TASK* row = staticTask(taskId);
    if (!row) return {};
    return isOnceType(row->targetType) ? "1" : row->target;
}

int TaskData::getTaskTargetType(int taskId) const {
    const T_TASK* row = staticTask(taskId);
    return row ? row->targetType : 0;
}

int TaskData::getTaskSectionId(int taskId) const {
    const T_TASK* row = staticTask(taskId);
    return row ? row->taskSectionId : 0;
}

TASKTARGET* TaskData::getTaskSchedule(int taskId) {
    for (TASKTARGET& target : targets_) {
        if (target.taskId == taskId) return &target;
    }
    return nullptr;
}

// For list types "101*1*5,102*1*3" gives 5 + 3 = 8 and "101*2,102*3" gives 2 + 3 = 5; an item with
// no '*' adds nothing. For other types the whole text is one number.
int TaskData::parseTaskTarget(const std::string& text, int targetType) {
    if (!isListType(targetType)) return textNumber(text);
    // Targets carry the amount in the third piece of an item when there is one, progress texts in the second.
    int sum = 0;
    for (const std::string& item : splitText(text, ',')) {
        const std::vector<std::string> pieces = splitText(item, '*');
        if (pieces.size() >= 3) {
            sum += textNumber(pieces[2]);
        } else if (pieces.size() == 2) {
            sum += textNumber(pieces[1]);
        }
    }
    return sum;
}

int TaskData::getTargetHaveNum(int taskId, int targetType) {
    const TASKTARGET* target = getTaskSchedule(taskId);
    return target ? parseTaskTarget(target->progress, targetType) : 0;
}

std::string TaskData::getFullTaskTarget(int taskId, int targetType) {
    const int need = getTargetNeedNum(taskId, targetType);
    const int have = getTargetHaveNum(taskId, targetType);
    // The shown count is capped, so 7 out of 5 reads (5/5).
    return fmt::format("({}/{})", std::min(have, need), need);
}

// Tells whether key is the first piece of an item in the progress of some task of this type; the
// item's count plays no part.
bool TaskData::validateTarget(const std::string& key, int targetType) const {
    for (const TASKTARGET& target : targets_) {
        if (target.targetType != targetType) continue;
        for (const std::string& item : splitText(target.progress, ',')) {
            const std::vector<std::string> pieces = splitText(item, '*');
            if (!pieces.empty() && pieces[0] == key) return true;
        }
    }
    return false;
}

// Returns 1 when it wrote a progress text and 0 when the task is unknown, already rewarded or, for
// a plain count, already full. The state is left alone; isCompleteTask() settles that.
int TaskData::changeTaskTarget(int taskId, const std::string& update) {
    if (isReceiveTaskReward(taskId)) return 0;
    for (TASKTARGET& target : targets_) {
        if (target.taskId != taskId) continue;
        if (isListType(target.targetType)) {
            const std::vector<std::string> items = splitText(target.progress, ',');
            const std::vector<std::string> updates = splitText(update, ',');
            const std::vector<std::string> needs = splitText(target.target, ',');
            std::string joined;
            for (std::size_t i = 0; i < items.size(); ++i) {
                const std::vector<std::string> pieces = splitText(items[i], '*');
                const std::string key = pieces.empty() ? std::string() : pieces[0];
                int have = pieces.size() > 1 ? textNumber(pieces[1]) : 0;
                // The need is matched by position, the update below by key, so progress items have
                // to stay in the order of the target's items.
                const std::vector<std::string> needPieces =
                    i < needs.size() ? splitText(needs[i], '*') : std::vector<std::string>();
                const int need = needPieces.size() > 1 ? textNumber(needPieces[1]) : 0;
                for (const std::string& change : updates) {
                    const std::vector<std::string> changePieces = splitText(change, '*');
                    if (changePieces.empty() || changePieces[0] != key) continue;
                    if (have < need && changePieces.size() > 1) {
                        const int amount = textNumber(changePieces[1]);
                        // Type 2 adds and the other list types replace: with 2 of 5 counted, an
                        // update of "101*2" leaves 4 for type 2 and 2 for type 4.
                        have = target.targetType == 2 ? have + amount : amount;
                    }
                    // Only the first change with this key counts; repeats in the same update are
                    // ignored.
                    break;
                }
                // reached() compares sums, so without this cap 8 of item 101 would meet a target
                // of "101*5,102*3" with none of 102.
                have = std::min(have, need);
                joined += fmt::format("{}*{}{}", key, have, i + 1 < items.size() ? "," : "");
            }
            target.progress = joined;
            RefreshTaskTarget(taskId);
            return 1;
        }
        const int have = textNumber(target.progress);
        const int need = textNumber(target.target);
        if (have >= need) continue;
        const int amount = textNumber(update);
        // From 3 of 5, an update of 4 gives 4 for the replacing type; for the others 3 + 4 = 7 is
        // cut to 5 below.
        const int next = target.targetType == kReplacingCount ? amount : have + amount;
        target.progress = std::to_string(std::min(next, need));
        RefreshTaskTarget(taskId);
        return 1;
    }
    return 0;
}

// Rebuilds every target from the tasks' own progress texts. Counts survive this because the
// overload for one task has already written them back. Pointers from getTaskSchedule() end here.
void TaskData::RefreshTaskTarget() {
    targets_.clear();
    auto add = [this](const TaskEntry& task) {
        const T_TASK* row = staticTask(task.taskId);
        // A task the static table does not know has no target to count towards.
        if (!row) return;
        targets_.push_back({task.taskId, row->targetType, task.progress, getTaskTarget(task.taskId)});
    };
    for (const CGrowthTaskList& list : growthLists) {
        for (const TaskEntry& task : list.tasks) add(task);
    }
    for (const TaskEntry& task : dailyTasks) add(task);
}

// Copies the counted progress from targets_ back to the growth and daily entries with this id, the
// reverse of the full rebuild.
void TaskData::RefreshTaskTarget(int taskId) {
    const TASKTARGET* target = getTaskSchedule(taskId);
    if (!target) return;
    for (CGrowthTaskList& list : growthLists) {
        for (TaskEntry& task : list.tasks) {
            if (task.taskId == taskId) task.progress = target->progress;
        }
    }
    if (TaskEntry* daily = getDailyTask(taskId)) daily->progress = target->progress;
}

// List types compare the total over all items, not item by item.
bool TaskData::reached(const TASKTARGET& target) const {
    return isOnceType(target.targetType) ? target.progress == "1"
                                         : parseTaskTarget(target.progress, target.targetType) >=
                                               parseTaskTarget(target.target, target.targetType);
}

// Returns 1 only when this call turns a running task into a done one. A done task whose progress
// no longer meets the target goes back to running and gives 0; a rewarded task is never reopened.
int TaskData::isCompleteTask(int taskId) {
    int result = 0;
    for (const TASKTARGET& target : targets_) {
        if (target.taskId != taskId) continue;
        const bool met = reached(target);
        TaskEntry* daily = getDailyTask(taskId);
        TaskEntry* growth = getGrowthTask(taskId);
        if (met) {
            if (daily && daily->state == TASK_RUNNING) {
                changeTaskState(taskId, TASK_DONE);
                return 1;
            }
            if (growth && growth->state == TASK_RUNNING) {
                changeTaskState(taskId, TASK_DONE);
                // A reached chapter, hero or grade is claimed at once; a counted growth task waits for its button.
                if (isOnceType(target.targetType)) Events::raise(Events::TaskRewardClaim{.taskId = taskId});
                return 1;
            }
        } else if ((daily && daily->state == TASK_DONE) || (growth && growth->state == TASK_DONE)) {
            changeTaskState(taskId, TASK_RUNNING);
            result = 0;
        }
    }
    return result;
}

// Does the upward half of isCompleteTask() for all tasks at once: it neither raises the claim
// event nor sets a done task back to running.
void TaskData::markReachedTasks() {
    for (const TASKTARGET& target : targets_) {
        if (!reached(target)) continue;
        // Looked up afresh for each target, because changeTaskState() may have moved the daily
        // entries in the round before.
        const TaskEntry* daily = getDailyTask(target.taskId);
        const TaskEntry* growth = getGrowthTask(target.taskId);
        if ((daily && daily->state == TASK_RUNNING) || (growth && growth->state == TASK_RUNNING))
            changeTaskState(target.taskId, TASK_DONE);
    }
}

// Sets the state without checking the old one; deciding whether the step is due is left to the
// caller.
void TaskData::changeTaskState(int taskId, std::uint8_t state) {
    for (CGrowthTaskList& list : growthLists) {
        for (TaskEntry& task : list.tasks) {
            if (task.taskId == taskId) {
                task.state = state;
                Events::raise(Events::CE_TASK_STATE_CHANGED);
                // Leaves this list only, so an id found in two chapters is set in both and raises
                // the event for each.
                break;
            }
        }
    }
    TaskEntry* daily = getDailyTask(taskId);
    if (!daily) return;
    daily->state = state;
    // Has to follow the write above: the rotation shifts entries, and daily may then point at
    // another task.
    if (state == TASK_DONE) rearrangeDailyTaskList(taskId);
    Events::raise(Events::CE_TASK_STATE_CHANGED);
}

void TaskData::rearrangeTaskList(int taskId) {
    auto moveToEnd = [taskId](std::vector<TaskEntry>& tasks) {
        auto found = std::find_if(tasks.begin(), tasks.end(), [&](const TaskEntry& t) { return t.taskId == taskId; });
        if (found == tasks.end()) return false;
        // Moves one task behind the rest and keeps their order: a, b, c with b chosen becomes a,
        // c, b.
        std::rotate(found, found + 1, tasks.end());
        return true;
    };
    for (CGrowthTaskList& list : growthLists) {
        if (moveToEnd(list.tasks)) return;
    }
    moveToEnd(dailyTasks);
}

void TaskData::rearrangeDailyTaskList(int taskId) {
    auto found =
        std::find_if(dailyTasks.begin(), dailyTasks.end(), [&](const TaskEntry& t) { return t.taskId == taskId; });
    // The opposite move, to the front: a, b, c with c chosen becomes c, a, b.
    if (found != dailyTasks.end()) std::rotate(dailyTasks.begin(), found, found + 1);
}

// Finishes the daily task of type 21 once none of the others is running; done and rewarded ones
// both count as past. With no other daily task in the list it finishes too.
void TaskData::checkDailyTask() {
    TaskEntry* all = nullptr;
    bool othersPast = true;
    for (TaskEntry& task : dailyTasks) {
        if (getTaskTargetType(task.taskId) == kAllDailyTasks) {
            all = &task;
        } else if (task.state == TASK_RUNNING) {
            othersPast = false;
        }
    }
    if (all && othersPast && all->state == TASK_RUNNING) {
        // Set directly instead of through changeTaskState(), so this task keeps its place in the
        // list.
        all->state = TASK_DONE;
        all->progress = "1";
        Events::raise(Events::CE_TASK_STATE_CHANGED);
    }
}

void TaskData::addGrowthTaskChapterList(const std::vector<CGrowthTaskList>& lists) {
    growthLists.insert(growthLists.end(), lists.begin(), lists.end());
}

void TaskData::addDailyTaskList(const std::vector<TaskEntry>& tasks) {
    dailyTasks.insert(dailyTasks.end(), tasks.begin(), tasks.end());
}

// False only while the task is listed with state 0; a missing chapter or task counts as open.
bool TaskData::isOpenFirstAngelTask() {
    CGrowthTaskList* list = getGrowthTaskList(kFirstAngelChapter);
    if (!list) return true;
    for (const TaskEntry& task : list->tasks) {
        if (task.taskId == kFirstAngelTask) return task.state != 0;
    }
    return true;
}

// Looks at the front of the chapter only: false while that entry is the first task and still
// running, true for a missing or empty chapter.
bool TaskData::isCompleteFirstTask() {
    CGrowthTaskList* list = getGrowthTaskList(kFirstChapter);
    if (!list || list->tasks.empty()) return true;
    const TaskEntry& first = list->tasks.front();
    return !(first.taskId == kFirstTask && first.state == TASK_RUNNING);
}

void TaskData::sendScheduleMsg(int taskId, const std::string& progress) {
    // Comes before the digest, which is taken from getTaskKeyStr().
    setTaskPublicKey(taskId);
    Packets::CGTaskSchedule report;
    report.taskId = taskId;
    // The packet's target field carries the progress reached, not the amount needed.
    report.target = progress;
    report.digest = UtilMd5::hex(getTaskKeyStr());
    Packets::send(report);
    const T_TASK* row = staticTask(taskId);
    // checkDailyTask() goes by states, not counts, so this task has to have left TASK_RUNNING
    // before the report for the type 21 task to finish here.
    if (row && row->type == 0 &&
        getTargetHaveNum(taskId, row->targetType) >= getTargetNeedNum(taskId, row->targetType)) {
        checkDailyTask();
    }
}

int TaskData::getTargetItemNum(int itemId) const {
    return Utils::getTargetItemNum(itemId);
}

// Appends without looking for chapters already held and leaves targets_ as it is; the replacing
// method below clears first and rebuilds after. The flag becomes the kind that
// getTaskrewardNumber(page) compares with its page.
void TaskData::addGrowthTaskChapterList(const Packets::CGrowthTaskChapterList& received) {
    for (const Packets::CGrowthTaskList& list : received.lists) {
        CGrowthTaskList& kept = growthLists.emplace_back();
        kept.chapterId = list.listId;
        kept.kind = list.flag;
        for (const auto& task : list.tasks) kept.tasks.push_back({task.taskId, task.target, task.state});
    }
}

void TaskData::addDailyTaskList(const Packets::CDailyTaskList& received) {
    for (const auto& task : received.tasks) dailyTasks.push_back({task.taskId, task.target, task.state});
}

void TaskData::replaceGrowthTaskChapterList(const Packets::CGrowthTaskChapterList& received) {
    growthHeader = received.value;
    growthLists.clear();
    addGrowthTaskChapterList(received);
    // Without this, targets_ would go on counting for the tasks just dropped and know nothing of
    // the new ones.
    RefreshTaskTarget();
}

// Only the daily entries are exchanged, but the rebuild covers growth tasks as well and takes
// their progress from the entries kept.
void TaskData::replaceDailyTaskList(const Packets::CDailyTaskList& received) {
    dailyTasks.clear();
    addDailyTaskList(received);
    RefreshTaskTarget();
}
