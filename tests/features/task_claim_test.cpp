/*
 * Takes one growth task from local progress through the server's confirmation to its automatic
 * claim, and checks that the instance's countdown is paused by the reward and released by the
 * popup's close event.
 */
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/handlers/handlers.h"
#include "game/protocol/task.h"
#include "tests/features/feature_fixture.h"
#include "tests/features/instance_fixture.h"

namespace {

using TaskClaim = InstanceFeatureTest<UIInstanceLogic>;

// A growth task of a once-type that the server confirms done is claimed at once, and a result's countdown waits for
// the reward popup to close.
TEST_F(TaskClaim, AConfirmedGrowthTaskIsClaimedAtOnceAndPausesTheCountdownUntilThePopupCloses) {
    TaskData* tasks = DataManager::getInstance()->getTaskData();
    CGrowthTaskList list;
    list.chapterId = 720001;
    list.kind = 1;
    list.tasks = {{7200011, "0", TASK_RUNNING}, {7200012, "600001#1*0", TASK_RUNNING}};
    tasks->addGrowthTaskChapterList({list});
    tasks->RefreshTaskTarget();
    SentFrames sent;
    // Progress moves from "0" to "1" here. The test stops if the change does not return 1, since
    // the confirmation below builds on it.
    ASSERT_EQ(tasks->changeTaskTarget(7200011, "1"), 1);
    Packets::GCTaskSchedule confirmed;
    confirmed.taskId = 7200011;
    Handlers::registerHandlers();
    confirmed.Execute();

    ASSERT_EQ(sent.of<Packets::CGTaskReward>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGTaskReward>()[0].taskId, 7200011);
    EXPECT_EQ(tasks->getGrowthTask(7200011)->state, TASK_REWARDED);
    // The claim moves the entry behind 7200012, which is still running, so a list index taken
    // before a claim may name another task afterwards.
    EXPECT_EQ(tasks->growthLists[0].tasks.back().taskId, 7200011);
    EXPECT_TRUE(logic->countdownPaused());
    Events::raise(Events::CE_TASK_REWARD_CLOSED);
    EXPECT_FALSE(logic->countdownPaused());
}

}  // namespace
