#include <string>
#include <vector>

#include "game/data/model/task_data.h"
#include "game/protocol/task.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;

using TaskHandlers = PackHandlerTest;

// The pack's daily line: 7300001 three battles, 7300002 a hero raised (done once), 7300003 all the others.
struct DailyCase {
    const char* what;
    std::string battles, training;
    std::uint8_t trainingState;
    int claimable;       // what the town's mark counts
    bool allDutiesDone;  // whether the task of all daily tasks offers its claim
};

TEST_F(TaskHandlers, AListFromTheServerMarksDoneWhatHasReachedItsTarget) {
    // The server sends every unclaimed task in progress (state 0), as a new start after a quit receives them.
    const std::vector<DailyCase> cases = {
        {"nothing reached", "1", "0", TASK_RUNNING, 0, false},
        {"one of two reached", "3", "0", TASK_RUNNING, 1, false},
        {"both reached", "3", "1", TASK_RUNNING, 3, true},
        {"one reached, the other claimed", "3", "1", TASK_REWARDED, 2, true},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.what);
        GCDailyTaskList list;
        list.list.tasks = {{7300001, c.battles, TASK_RUNNING}, {7300002, c.training, c.trainingState},
                           {7300003, "0", TASK_RUNNING}};
        recorder->events.clear();
        run(list);
        TaskData* tasks = data()->getTaskData();
        EXPECT_EQ(tasks->getTaskrewardNumber(0), c.claimable);
        EXPECT_EQ(tasks->getDailyTask(7300003)->state == TASK_DONE, c.allDutiesDone);
        if (c.claimable > 0) {
            EXPECT_NE(recorder->find(Events::CE_TASK_STATE_CHANGED), nullptr);
        }
    }
}

TEST_F(TaskHandlers, AGrowthListMarksACountedTaskDoneWithoutClaimingIt) {
    GCGrowthTaskList list;
    Packets::CGrowthTaskList section;
    section.listId = 720001;
    section.flag = 1;
    // Arena Debut counts four arena battles; Stock Up holds five iron ore and has one.
    section.tasks = {{7200015, "4", TASK_RUNNING}, {7200013, "320002*1", TASK_RUNNING}};
    list.chapters.lists = {section};
    run(list);
    TaskData* tasks = data()->getTaskData();
    EXPECT_EQ(tasks->getGrowthTask(7200015)->state, TASK_DONE);
    EXPECT_EQ(tasks->getGrowthTask(7200013)->state, TASK_RUNNING);
    EXPECT_EQ(tasks->getTaskrewardNumber(), 1);
    EXPECT_EQ(recorder->find(Events::CE_TASK_REWARD_CLAIM), nullptr);
}

}  // namespace
