// The player's tasks: growth tasks in chapter lists, daily tasks, and the flat list of task targets that joins each
// task's progress to the target its static row asks for; counting progress, deciding completion, and signing the
// progress reports sent to the server.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/model/record.h"

namespace Packets {
struct CGrowthTaskChapterList;
struct CDailyTaskList;
}  // namespace Packets

// Task states: 0 in progress, 1 done with the reward waiting, 2 reward taken.
enum TaskState : std::uint8_t { TASK_RUNNING = 0, TASK_DONE = 1, TASK_REWARDED = 2 };

struct TaskEntry {
    int taskId = 0;
    std::string progress;
    std::uint8_t state = TASK_RUNNING;
};

struct CGrowthTaskList {
    using CGrowthTask = TaskEntry;
    int chapterId = 0;
    std::uint8_t kind = 0;  // UI_TYPE_TASK: 1 or 2, the two growth pages
    std::vector<CGrowthTask> tasks;
};

struct CDailyTaskList {
    using CDailyTask = TaskEntry;
    std::vector<CDailyTask> tasks;
};

struct TASKTARGET {
    int taskId = 0;
    int targetType = 0;
    std::string progress;
    std::string target;
};

// The reward of the last task reward message, shown by the task reward panel.
struct TaskReward {
    int taskId = 0;
    std::array<int, 5> values{};
    std::vector<std::pair<int, int>> goods;  // goods id, count
};

class TaskData : public engine::Object {
    DATA_VALUE(int, CommSectionId, 0)
    DATA_VALUE(int, DiffSectionId, 0)

public:
    static TaskData* create() { return engine::create<TaskData>(); }

    void setTaskPublicKey(int taskId) { taskKey_ = std::to_string(taskId); }
    // The task id followed by the task signing constant.
    std::string getTaskKeyStr() const;

    CGrowthTaskList* getGrowthTaskList(int chapterId);
    bool isHaveGrowthTaskChapterList(int chapterId) { return getGrowthTaskList(chapterId) != nullptr; }
    TaskEntry* getGrowthTask(int taskId);
    TaskEntry* getDailyTask(int taskId);
    bool isGrowthTask(int taskId) { return getGrowthTask(taskId) != nullptr; }
    bool isDailyTask(int taskId) { return getDailyTask(taskId) != nullptr; }
    bool isReceiveTaskReward(int taskId);
    int getTaskrewardNumber() const;
    // 0 the daily page, 1 and 2 the growth pages.
    int getTaskrewardNumber(int page) const;

    // "1" for target types 1, 3 and 18 (done once); the static row's target otherwise.
    std::string getTaskTarget(int taskId) const;
    int getTaskTargetType(int taskId) const;
    int getTaskSectionId(int taskId) const;
    TASKTARGET* getTaskSchedule(int taskId);
    // The amount a progress or target text stands for.
    static int parseTaskTarget(const std::string& text, int targetType);
    int getTargetNeedNum(int taskId, int targetType) const {
        return parseTaskTarget(getTaskTarget(taskId), targetType);
    }
    int getTargetHaveNum(int taskId, int targetType);
    std::string getFullTaskTarget(int taskId, int targetType);

    bool validateTarget(const std::string& key, int targetType) const;
    // Applies a progress update; 1 when a target took it.
    int changeTaskTarget(int taskId, const std::string& update);
    void RefreshTaskTarget();
    void RefreshTaskTarget(int taskId);
    // 1 when the task has just become done.
    int isCompleteTask(int taskId);
    // The server keeps every unclaimed task in progress, whatever its count, so the lists it sends mark nothing done:
    // each task whose count has reached its target becomes done here, for the town's mark and the task of all daily
    // tasks, and none is claimed.
    void markReachedTasks();
    void changeTaskState(int taskId, std::uint8_t state);
    void rearrangeTaskList(int taskId);
    void rearrangeDailyTaskList(int taskId);
    void checkDailyTask();

    void addGrowthTaskChapterList(const std::vector<CGrowthTaskList>& lists);
    void addDailyTaskList(const std::vector<TaskEntry>& tasks);
    // The same from the lists of the task messages.
    void addGrowthTaskChapterList(const Packets::CGrowthTaskChapterList& received);
    void addDailyTaskList(const Packets::CDailyTaskList& received);
    // A message that replaces the lists: its header value is kept, and the targets are rebuilt.
    void replaceGrowthTaskChapterList(const Packets::CGrowthTaskChapterList& received);
    void replaceDailyTaskList(const Packets::CDailyTaskList& received);

    // Signs the progress with the task id and the task signing constant and sends it; a daily task that reached its
    // target then checks the task of all daily tasks.
    void sendScheduleMsg(int taskId, const std::string& progress);
    // How many of the item the player holds, asked of whoever answers event 27; 0 when nobody does.
    int getTargetItemNum(int itemId) const;
    bool isOpenFirstAngelTask();
    bool isCompleteFirstTask();

    const std::vector<TASKTARGET>& targets() const { return targets_; }

    // Replaced as a whole by the task-list messages; the counts are the lengths.
    int growthHeader = -1;
    std::vector<CGrowthTaskList> growthLists;
    std::vector<TaskEntry> dailyTasks;
    TaskReward lastReward;

private:
    bool reached(const TASKTARGET& target) const;

    std::string taskKey_;
    std::vector<TASKTARGET> targets_;
};
