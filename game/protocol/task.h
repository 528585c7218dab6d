// Messages of daily and growth tasks, their progress and rewards, a section's tasks, and achievements.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Carries the task lists, progress reports, reward claims and achievements. Lists arrive as nested
// records: GCGrowthTaskList holds a chapter list, which holds task lists, which hold tasks, and
// each level has its own fields() so that a walk can go down step by step. Only the outer structs
// have ids and appear in TaskMessages; the records inside are reached through them. A claim goes
// out with a task id or, for a section, with several, and the reply names what was granted.
enum TaskIds : PacketID {
    ID_CG_CHAPTERS_TASK_REWARD = 10127,
    ID_GC_CHAPTERS_TASK_REWARD = 10128,
    ID_CG_GROWTH_TASK_LIST = 10219,
    ID_CG_DAILY_TASK_LIST = 10221,
    ID_CG_TASK_REWARD = 10223,
    ID_GC_TASK_REWARD = 10224,
    ID_CG_TASK_SCHEDULE = 10241,
    ID_GC_TASK_SCHEDULE = 10242,
    ID_CG_ACHIEVEMENT_RECEIVE = 10801,
    ID_GC_ACHIEVEMENT_RECEIVE = 10802,
    ID_GC_GROWTH_TASK_LIST = 20072,
    ID_GC_DAILY_TASK_LIST = 20074,
    ID_GC_ACHIEVEMENT_LIST = 20150,
    ID_GC_ACHIEVEMENT_UPGADE = 20152,
};

// The state byte of a task.
enum TaskState : std::uint8_t { TASK_IN_PROGRESS = 0, TASK_COMPLETED = 1, TASK_REWARD_TAKEN = 2 };

// Fill sectionId and call addTaskId once for each task before sending; with no call the list is
// empty.
struct CGChaptersTaskReward : Message<CGChaptersTaskReward, ID_CG_CHAPTERS_TASK_REWARD> {
    std::int32_t sectionId = 0;
    Wire::List<std::int32_t, std::int32_t> taskIds;
    // Appends without looking for duplicates: adding 7, 9 and 7 gives a list of three ids, in that
    // order.
    void addTaskId(std::int32_t taskId) { taskIds.push_back(taskId); }
    static auto fields(auto& m) { return std::tie(m.sectionId, m.taskIds); }
};

// Same content as the request, so the reply itself says which tasks it concerns and the receiver
// need not remember what it asked for.
struct GCChaptersTaskReward : Message<GCChaptersTaskReward, ID_GC_CHAPTERS_TASK_REWARD> {
    std::int32_t sectionId = 0;
    Wire::List<std::int32_t, std::int32_t> taskIds;
    static auto fields(auto& m) { return std::tie(m.sectionId, m.taskIds); }
};

struct CGGrowthTaskList : Message<CGGrowthTaskList, ID_CG_GROWTH_TASK_LIST> {
    std::int32_t sectionId = 0;
    std::uint8_t sectionType = 0;
    static auto fields(auto& m) { return std::tie(m.sectionId, m.sectionType); }
};

struct CGDailyTaskList : Message<CGDailyTaskList, ID_CG_DAILY_TASK_LIST> {};

// A wrapper around one list. Its fields() gives a one-element tuple, which lets GCDailyTaskList
// treat the list as a single member after append.
struct CDailyTaskList {
    struct CDailyTask {
        std::int32_t taskId = 0;
        std::string target;
        // A raw byte, not a TaskState, so nothing here stops a value such as 3. It compares
        // directly with the enumerators: 1 equals TASK_COMPLETED.
        std::uint8_t state = 0;
        static auto fields(auto& m) { return std::tie(m.taskId, m.target, m.state); }
    };
    Wire::List<std::int32_t, CDailyTask> tasks;
    static auto fields(auto& m) { return std::tie(m.tasks); }
};

struct CGrowthTaskList {
    // Has the members of CDailyTask in the same order but is a separate type, so a task of one
    // kind cannot be put in a list of the other by mistake. A change to one does not reach the
    // other.
    struct CGrowthTask {
        std::int32_t taskId = 0;
        std::string target;
        std::uint8_t state = 0;
        static auto fields(auto& m) { return std::tie(m.taskId, m.target, m.state); }
    };
    // The key by which the task record finds this list.
    std::int32_t listId = 0;
    std::uint8_t flag = 0;
    Wire::List<std::int32_t, CGrowthTask> tasks;
    static auto fields(auto& m) { return std::tie(m.listId, m.flag, m.tasks); }
};

// The middle level: one number followed by the task lists. To reach a task from the message, go
// through chapters.lists, pick a list by its listId, then search its tasks.
struct CGrowthTaskChapterList {
    std::int32_t value = 0;
    Wire::List<std::int32_t, CGrowthTaskList> lists;
    static auto fields(auto& m) { return std::tie(m.value, m.lists); }
};

// Two section ids come first, both 32-bit integers, so their order in fields() is all that
// separates commSectionId from diffSectionId.
struct GCGrowthTaskList : Message<GCGrowthTaskList, ID_GC_GROWTH_TASK_LIST> {
    std::int32_t commSectionId = 0;
    std::int32_t diffSectionId = 0;
    std::uint8_t append = 0;
    CGrowthTaskChapterList chapters;
    static auto fields(auto& m) { return std::tie(m.commSectionId, m.diffSectionId, m.append, m.chapters); }
};

struct GCDailyTaskList : Message<GCDailyTaskList, ID_GC_DAILY_TASK_LIST> {
    std::uint8_t append = 0;
    CDailyTaskList list;
    static auto fields(auto& m) { return std::tie(m.append, m.list); }
};

struct CGTaskReward : Message<CGTaskReward, ID_CG_TASK_REWARD> {
    std::int32_t taskId = 0;
    static auto fields(auto& m) { return std::tie(m.taskId); }
};

// The nested record has its own fields(), so each pair of goods id and count is walked like any
// other struct.
struct CTaskGoodsList {
    struct CTaskGoods {
        std::int32_t goodsId = 0;
        std::int32_t count = 0;
        static auto fields(auto& m) { return std::tie(m.goodsId, m.count); }
    };
    Wire::List<std::int32_t, CTaskGoods> goods;
    static auto fields(auto& m) { return std::tie(m.goods); }
};

// The reward panel shows the experience and the gold.
struct CTaskReward {
    std::int32_t taskId = 0;
    // Five integers of one type in a row, three of them fillers. The fillers must stay in
    // fields(): with taskId first, exp is second and gold fifth, and dropping unused1 and unused2
    // would put gold third.
    std::int32_t exp = 0, unused1 = 0, unused2 = 0, gold = 0, unused3 = 0;
    CTaskGoodsList goods;
    static auto fields(auto& m) { return std::tie(m.taskId, m.exp, m.unused1, m.unused2, m.gold, m.unused3, m.goods); }
};

// Holds one CTaskReward as its only member, so the tuple has one element and the reward's own
// fields() gives the rest.
struct GCTaskReward : Message<GCTaskReward, ID_GC_TASK_REWARD> {
    CTaskReward reward;
    static auto fields(auto& m) { return std::tie(m.reward); }
};

struct CGTaskSchedule : Message<CGTaskSchedule, ID_CG_TASK_SCHEDULE> {
    std::int32_t taskId = 0;
    std::string target;
    // 32 lower-case hexadecimal characters.
    std::string digest;
    static auto fields(auto& m) { return std::tie(m.taskId, m.target, m.digest); }
};

// Returns only the task id. The target text sent in CGTaskSchedule does not come back, so a
// receiver that needs it must find the task by id.
struct GCTaskSchedule : Message<GCTaskSchedule, ID_GC_TASK_SCHEDULE> {
    std::int32_t taskId = 0;
    static auto fields(auto& m) { return std::tie(m.taskId); }
};

struct CGAchievementReceive : Message<CGAchievementReceive, ID_CG_ACHIEVEMENT_RECEIVE> {
    std::int32_t achievementId = 0;
    static auto fields(auto& m) { return std::tie(m.achievementId); }
};

struct GCAchievementReceive : Message<GCAchievementReceive, ID_GC_ACHIEVEMENT_RECEIVE> {
    std::int32_t achievementId = 0;
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) { return std::tie(m.achievementId, m.goods); }
};

// Status 2 means the reward can be taken.
struct AchievementEntry {
    std::int32_t id = 0;
    // Do not compare this with TaskState: there 2 is TASK_REWARD_TAKEN, while here 2 means the
    // reward is still waiting.
    std::uint8_t status = 0;
    std::int32_t value = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.status, m.value); }
};

// The entries come before the two point totals, so the totals can only be placed once the whole
// list has been walked.
struct GCAchievementList : Message<GCAchievementList, ID_GC_ACHIEVEMENT_LIST> {
    Wire::List<std::int32_t, AchievementEntry> entries;
    std::int32_t achievementPoint = 0;
    std::int32_t achievementTotalPoint = 0;
    static auto fields(auto& m) { return std::tie(m.entries, m.achievementPoint, m.achievementTotalPoint); }
};

// One changed entry with both totals. Find the stored achievement by entry.id and replace the
// totals; they are full values under the same names as in GCAchievementList, not differences.
struct GCAchievementUpgade : Message<GCAchievementUpgade, ID_GC_ACHIEVEMENT_UPGADE> {
    AchievementEntry entry;
    std::int32_t achievementPoint = 0;
    std::int32_t achievementTotalPoint = 0;
    static auto fields(auto& m) { return std::tie(m.entry, m.achievementPoint, m.achievementTotalPoint); }
};

using TaskMessages =
    MessageList<CGChaptersTaskReward, GCChaptersTaskReward, CGGrowthTaskList, CGDailyTaskList, CGTaskReward,
                GCTaskReward, CGTaskSchedule, GCTaskSchedule, CGAchievementReceive, GCAchievementReceive,
                GCGrowthTaskList, GCDailyTaskList, GCAchievementList, GCAchievementUpgade>;

}  // namespace Packets
