/*
 * Exercises the task model on sample growth and daily tasks: how a report is merged into stored
 * progress, when a state changes, which events follow and what is sent. Progress is text whose
 * form depends on the target type, and it is measured against the target in the static table.
 * SetUp fills the lists and then calls RefreshTaskTarget; most cases start from that state and
 * push progress through changeTaskTarget before isCompleteTask settles the state.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_system.h"
#include "game/core/utils/md5.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/signing.h"
#include "game/data/model/task_data.h"
#include "game/protocol/net_io.h"
#include "game/protocol/task.h"
#include "tests/data/database_fixture.h"
#include "tests/data/event_listener.h"

namespace {

// Sample tasks: growth 7200011 (type 1), 7200012 (type 2, "600001#1*3"), 7200013 (type 5, "320002*5"),
// 7200014 (type 11, "5"), 7200015 (type 9, "4"); daily 7300001 (type 10, "3"), 7300002 (type 18), 7300003 (type 21).
class Tasks : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        // Called for its effect alone, ahead of the lists, whose targets come from the static
        // tables.
        database();
        CGrowthTaskList chapter;
        chapter.chapterId = 720001;
        chapter.kind = 1;
        // Each entry starts with the task id and its progress. 7200015 begins at 10 against a
        // target of 4, which the cases on display and number comparison rely on.
        chapter.tasks = {{7200011, "0", 0},
                         {7200012, "800001#1*2", 0},
                         {7200013, "320002*3", 0},
                         {7200014, "2", 0},
                         {7200015, "10", 0}};
        tasks->addGrowthTaskChapterList({chapter});
        tasks->addDailyTaskList({{7300001, "1", 0}, {7300002, "0", 0}, {7300003, "0", 0}});
        tasks->RefreshTaskTarget();
    }
    // Reads through the schedule pointer, which is null for an unknown id, so pass ids that have a
    // static row.
    std::string progress(int taskId) { return tasks->getTaskSchedule(taskId)->progress; }

    Ref<TaskData> tasks = TaskData::create();
};

}  // namespace

TEST_F(Tasks, KeyedProgressCountsItsSecondPiece) {
    // The number after the star counts: 3 from the target "600001#1*3" and 2 from the progress
    // "800001#1*2". The keys in front differ and do not stop the count.
    EXPECT_EQ(tasks->getTargetNeedNum(7200012, 2), 3);
    EXPECT_EQ(tasks->getTargetHaveNum(7200012, 2), 2);
    EXPECT_EQ(tasks->getFullTaskTarget(7200012, 2), "(2/3)");
    // Parts between commas add up, here 7 + 4 = 11. Empty text counts as 0.
    EXPECT_EQ(TaskData::parseTaskTarget("1001#5*2*7,1002*4", 2), 11);
    EXPECT_EQ(TaskData::parseTaskTarget("", 5), 0);
    // The shown progress is capped: 10 of 4 reads as 4 of 4.
    EXPECT_EQ(tasks->getFullTaskTarget(7200015, 9), "(4/4)");
    EXPECT_TRUE(tasks->validateTarget("800001#1", 2));
    EXPECT_FALSE(tasks->validateTarget("800001#1", 5));
}

TEST_F(Tasks, UpdatesAddReplaceAndCap) {
    EXPECT_EQ(tasks->changeTaskTarget(7200012, "800001#1*1"), 1);
    EXPECT_EQ(progress(7200012), "800001#1*3");
    // 3 + 1 is cut back to 3, yet the call still returns 1. The daily task at its target further
    // down returns 0 instead, so the result does not prove that the text changed.
    EXPECT_EQ(tasks->changeTaskTarget(7200012, "800001#1*1"), 1);
    EXPECT_EQ(progress(7200012), "800001#1*3");
    // The listed task and its schedule entry must carry the same progress text.
    EXPECT_EQ(tasks->getGrowthTask(7200012)->progress, "800001#1*3");

    // The incoming 7 is cut to the target of 5.
    EXPECT_EQ(tasks->changeTaskTarget(7200013, "320002*7"), 1);
    EXPECT_EQ(progress(7200013), "320002*5");
    EXPECT_EQ(tasks->changeTaskTarget(7200014, "1"), 1);  // counted types add
    EXPECT_EQ(progress(7200014), "3");
    EXPECT_EQ(tasks->changeTaskTarget(7300001, "1"), 1);  // others add
    EXPECT_EQ(progress(7300001), "2");
    // 2 + 5 = 7 is cut to the target of 3.
    EXPECT_EQ(tasks->changeTaskTarget(7300001, "5"), 1);
    EXPECT_EQ(progress(7300001), "3");
    EXPECT_EQ(tasks->changeTaskTarget(7300001, "1"), 0);  // already at its target

    // A rewarded task takes no more progress, even though 3 of 5 is short of its target.
    tasks->getGrowthTask(7200014)->state = TASK_REWARDED;
    EXPECT_EQ(tasks->changeTaskTarget(7200014, "1"), 0);
    EXPECT_EQ(progress(7200014), "3");
}

TEST_F(Tasks, OnceTargetsStayDoneOnASecondHit) {
    EXPECT_EQ(tasks->changeTaskTarget(7300002, "1"), 1);
    EXPECT_EQ(tasks->isCompleteTask(7300002), 1);
    EXPECT_EQ(tasks->changeTaskTarget(7300002, "1"), 0);
    EXPECT_EQ(progress(7300002), "1");
    // The result is 1 on the call that completes the task and 0 afterwards, although the state
    // stays TASK_DONE. Read the state to learn whether a task is done.
    EXPECT_EQ(tasks->isCompleteTask(7300002), 0);
    EXPECT_EQ(tasks->getDailyTask(7300002)->state, TASK_DONE);
}

TEST_F(Tasks, CompletionComparesNumbers) {
    // Progress 10 of 4: done, although "10" sorts before "4" as text.
    EXPECT_EQ(tasks->isCompleteTask(7200015), 1);
    EXPECT_EQ(tasks->getGrowthTask(7200015)->state, TASK_DONE);
    EXPECT_EQ(tasks->isCompleteTask(7200014), 0);
    // The state is set by hand without the progress to match. isCompleteTask works the state out
    // again from the progress, so it can also take TASK_DONE back.
    tasks->getGrowthTask(7200014)->state = TASK_DONE;
    EXPECT_EQ(tasks->isCompleteTask(7200014), 0);  // 2 of 5: back to running
    EXPECT_EQ(tasks->getGrowthTask(7200014)->state, TASK_RUNNING);
    // The argument picks the chapter kind: 7200015 is the one finished task of kind 1, and no
    // chapter of kind 3 is listed.
    EXPECT_EQ(tasks->getTaskrewardNumber(1), 1);
    EXPECT_EQ(tasks->getTaskrewardNumber(3), 0);
}

TEST_F(Tasks, DailyOrderAndTheTaskOfAllDailyTasks) {
    // Becoming done moves a daily task to the front of the list; rearrangeTaskList then sends it
    // to the back.
    tasks->changeTaskState(7300002, TASK_DONE);
    EXPECT_EQ(tasks->dailyTasks.front().taskId, 7300002);
    tasks->rearrangeTaskList(7300002);
    EXPECT_EQ(tasks->dailyTasks.back().taskId, 7300002);
    // 7300001 is still running, so the task of all daily tasks has to wait. Once that one is
    // rewarded, the next check closes it: rewarded counts as finished just as done does.
    tasks->checkDailyTask();
    EXPECT_EQ(tasks->getDailyTask(7300003)->state, TASK_RUNNING);
    tasks->changeTaskState(7300001, TASK_REWARDED);
    tasks->checkDailyTask();
    EXPECT_EQ(tasks->getDailyTask(7300003)->state, TASK_DONE);
    EXPECT_EQ(tasks->getDailyTask(7300003)->progress, "1");
    // 7300002 and 7300003 are done and counted; 7300001 is already rewarded and is not.
    EXPECT_EQ(tasks->getTaskrewardNumber(0), 2);
    EXPECT_EQ(tasks->getTaskrewardNumber(), 2);
}

TEST_F(Tasks, FirstTasksAndUnknownIds) {
    EXPECT_FALSE(tasks->isCompleteFirstTask());
    tasks->getGrowthTask(7200011)->state = TASK_DONE;
    EXPECT_TRUE(tasks->isCompleteFirstTask());
    EXPECT_TRUE(tasks->isOpenFirstAngelTask());
    // An unknown id gives null or 0 from these calls, and no update is made.
    EXPECT_EQ(tasks->getTaskSchedule(1), nullptr);
    EXPECT_EQ(tasks->changeTaskTarget(1, "1"), 0);
    EXPECT_EQ(tasks->getTargetHaveNum(1, 0), 0);
    // A listed task that the static table lacks has no target to count towards.
    tasks->addDailyTaskList({{1, "0", 0}});
    tasks->RefreshTaskTarget();
    EXPECT_EQ(tasks->getTaskSchedule(1), nullptr);
}

TEST_F(Tasks, StatesRaiseTheirEvents) {
    // The listeners must exist before the first state change, as the counts below include it.
    EventListener claimed(Events::CE_TASK_REWARD_CLAIM);
    EventListener changed(Events::CE_TASK_STATE_CHANGED);
    // A counted growth task is done but waits for its button; a reached chapter is claimed at once.
    EXPECT_EQ(tasks->isCompleteTask(7200015), 1);
    EXPECT_EQ(tasks->getGrowthTask(7200015)->state, TASK_DONE);
    EXPECT_TRUE(claimed.values.empty());
    tasks->changeTaskTarget(7200011, "1");
    EXPECT_EQ(tasks->isCompleteTask(7200011), 1);
    EXPECT_EQ(claimed.values, (std::vector<int>{7200011}));
    // One state event came from 7200015 and one from 7200011, while the claim event came from
    // 7200011 alone.
    EXPECT_EQ(changed.values.size(), 2u);
    tasks->changeTaskTarget(7300002, "1");
    EXPECT_EQ(tasks->isCompleteTask(7300002), 1);  // a daily task: no claim event
    EXPECT_EQ(claimed.values.size(), 1u);
    EXPECT_EQ(changed.values.size(), 3u);
}

TEST_F(Tasks, ProgressReportsAreSignedWithTheIdAndTheConstant) {
    tasks->setTaskPublicKey(12);
    EXPECT_EQ(tasks->getTaskKeyStr(), "12" + std::string(kTaskSigningText));
    std::vector<std::uint8_t> sent;
    // setSender hands back the sender it replaces. The lambda overwrites the buffer on each call,
    // so the last frame is the one examined.
    const CNetIO::Sender previous = CNetIO::setSender([&](NetData& frame) {
        const auto bytes = frame.frame();
        sent.assign(bytes.begin(), bytes.end());
    });
    // 1 + 2 = 3 meets the target of 7300001.
    tasks->changeTaskTarget(7300001, "2");
    tasks->getDailyTask(7300001)->state = TASK_DONE;
    tasks->getDailyTask(7300002)->state = TASK_DONE;
    tasks->sendScheduleMsg(7300001, "3");
    // Restored before the first ASSERT, which may leave the function early; a lambda left
    // installed would refer to a local buffer that is gone.
    CNetIO::setSender(previous);
    // The digest covers the task id and the constant; the key 12 set above plays no part in it.
    const std::string digest = UtilMd5::hex("7300001" + std::string(kTaskSigningText));
    // The sum is 47 bytes. It also guards the iterator arithmetic below, which would run outside a
    // shorter or empty frame.
    ASSERT_GE(sent.size(), 6u + 4u + 2u + 1u + 2u + 32u);
    EXPECT_EQ((std::vector<std::uint8_t>(sent.begin() + 2, sent.begin() + 6)),
              (std::vector<std::uint8_t>{0, 0, 0x28, 0x01}));
    EXPECT_EQ(std::string(sent.end() - 32, sent.end()), digest);
    // The daily target was reached, so the task of all daily tasks is done too.
    EXPECT_EQ(tasks->getDailyTask(7300003)->state, TASK_DONE);
}

TEST_F(Tasks, ListsFromTheTaskMessages) {
    Packets::CGrowthTaskChapterList received;
    received.value = 3;
    Packets::CGrowthTaskList chapter;
    chapter.listId = 720020;
    chapter.flag = 2;
    chapter.tasks.push_back({7200204, "1", 0});
    received.lists.push_back(chapter);
    // Replacing drops the chapters from SetUp, so one list is left. The message's value, listId
    // and flag become growthHeader, the chapter id and the kind.
    tasks->replaceGrowthTaskChapterList(received);
    EXPECT_EQ(tasks->growthHeader, 3);
    ASSERT_EQ(tasks->growthLists.size(), 1u);
    EXPECT_EQ(tasks->getGrowthTaskList(720020)->kind, 2);
    EXPECT_FALSE(tasks->isOpenFirstAngelTask());
    // No RefreshTaskTarget comes between, so a replaced list has to be ready for completion as it
    // stands.
    EXPECT_EQ(tasks->isCompleteTask(7200204), 1);
    EXPECT_TRUE(tasks->isOpenFirstAngelTask());
    EXPECT_TRUE(tasks->isCompleteFirstTask());  // its chapter is no longer listed

    Packets::CDailyTaskList daily;
    daily.tasks.push_back({7300001, "3", 0});
    tasks->replaceDailyTaskList(daily);
    EXPECT_EQ(tasks->dailyTasks.size(), 1u);
    EXPECT_EQ(tasks->getTargetHaveNum(7300001, 10), 3);
    // Adding appends without looking for the same id, so 7300001 is now listed twice.
    tasks->addDailyTaskList(daily);
    EXPECT_EQ(tasks->dailyTasks.size(), 2u);
}

TEST_F(Tasks, TheNextBattleIsNewWhileNoFirstTaskWaits) {
    // The manager is shared by the whole process. Purging before and after keeps other tests'
    // tasks out of this one and these tasks out of later ones.
    DataManager::purgeSharedDataManager();
    TaskData* own = DataManager::getInstance()->getTaskData();
    CGrowthTaskList chapter;
    chapter.chapterId = 720001;
    chapter.tasks = {{7200011, "0", 0}, {7200012, "800001#1*1", 0}};
    own->addGrowthTaskChapterList({chapter});
    own->RefreshTaskTarget();
    EXPECT_TRUE(DataManager::getInstance()->getIsNewNextBattle());
    // Meeting the target is enough to hold the flag back, without a call to isCompleteTask.
    own->changeTaskTarget(7200012, "800001#1*2");  // 3 of 3: met, reward not taken
    EXPECT_FALSE(DataManager::getInstance()->getIsNewNextBattle());
    own->getGrowthTask(7200012)->state = TASK_REWARDED;
    EXPECT_TRUE(DataManager::getInstance()->getIsNewNextBattle());
    own->getGrowthTask(7200011)->state = TASK_DONE;
    EXPECT_FALSE(DataManager::getInstance()->getIsNewNextBattle());
    DataManager::purgeSharedDataManager();
}
