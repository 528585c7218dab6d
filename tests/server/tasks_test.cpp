#include <map>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// A role fresh from its creation, with what the login pushed of its tasks and achievements.
class Tasks : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, registerAndLogIn("gwenda"), "Gwenda"));
        while (auto next = client->receive()) {
            if (next->id == ID_GC_GROWTH_TASK_LIST) growth = decoded<GCGrowthTaskList>(next);
            if (next->id == ID_GC_DAILY_TASK_LIST) daily = decoded<GCDailyTaskList>(next);
            if (next->id == ID_GC_ACHIEVEMENT_LIST) achievements = decoded<GCAchievementList>(next);
            if (next->id == ID_GC_RANK_S_LIST_ARRAY) {
                lineup.read(decoded<GCRankSListArray>(next));
                break;
            }
        }
    }
    // Sends a progress report, signed unless told otherwise; the answer's task id, or the refusal's prompt.
    std::int32_t report(std::int32_t task, const std::string& progress, bool sign = true) {
        CGTaskSchedule schedule;
        schedule.taskId = task;
        schedule.target = progress;
        schedule.digest = sign ? UtilMd5::hex(fmt::format("{}{}", task, kTaskSigningText)) : std::string(32, '0');
        client->sendRaw(frameOf(schedule));
        return answer<GCTaskSchedule>([](const GCTaskSchedule& m) { return m.taskId; });
    }
    // The claim's reward, or nothing with the refusal's prompt in `refused`.
    std::optional<GCTaskReward> claim(std::int32_t task) {
        CGTaskReward request;
        request.taskId = task;
        client->sendRaw(frameOf(request));
        std::optional<GCTaskReward> got;
        refused = answer<GCTaskReward>([&](const GCTaskReward& m) {
            got = m;
            return 0;
        });
        return got;
    }
    template <class M, class Take>
    std::int32_t answer(Take take) {
        while (auto next = client->receive()) {
            if (next->id == M::kId) return take(decoded<M>(next));
            if (next->id == ID_GC_SHOW_MSG) return decoded<GCShowMsg>(next).showMsgId;
        }
        ADD_FAILURE() << "no answer";
        return -1;
    }
    void winChapter(std::int32_t chapter) {
        CGChapterJoin join;
        join.chapterLine = 301;
        join.chapterId = chapter;
        client->sendRaw(frameOf(join));
        const std::string key = decoded<GCChapterJoin>(client->receive(ID_GC_CHAPTER_JOIN)).publicKey;
        CGChapterEnd end;
        end.result = 1;
        end.fightTime = 95;
        end.heroesLeft = 4;
        end.digest = digestOf(key, 1, 95, lineup.strength);
        fought(95);
        client->sendRaw(frameOf(end));
        // Heroes that rose are pushed before the verdict, and the next battle is signed with their new values.
        std::optional<Frame> answer;
        while ((answer = client->receive()) && answer->id != ID_GC_CHAPTER_END) {
            if (answer->id == ID_GC_FOLLOWER_LIST) lineup.read(decoded<GCFollowerList>(answer));
        }
        ASSERT_EQ(decoded<GCChapterEnd>(answer).verdict, VERDICT_WON);
    }
    const CGrowthTaskList* list(std::int32_t section) const {
        for (const auto& l : growth.chapters.lists)
            if (l.listId == section) return &l;
        return nullptr;
    }

    std::unique_ptr<GameClient> client;
    GCGrowthTaskList growth;
    GCDailyTaskList daily;
    GCAchievementList achievements;
    LineupStrength lineup;
    std::int32_t refused = 0;
};

TEST_F(Tasks, TheLoginPushesEachLinesFirstSectionTheDailiesAndTheAchievements) {
    EXPECT_EQ(growth.commSectionId, 720001);
    EXPECT_EQ(growth.diffSectionId, 720020);
    EXPECT_EQ(growth.append, 0);
    ASSERT_NE(list(720001), nullptr);
    EXPECT_EQ(list(720001)->flag, 1);
    ASSERT_EQ(list(720001)->tasks.size(), 5u);
    // A keyed task starts with its keys at 0, a counted one at "0".
    EXPECT_EQ(list(720001)->tasks[1].target, "600001#1*0");
    EXPECT_EQ(list(720001)->tasks[0].target, "0");
    // A task of goods held reads the bag: the starting kit's seven iron ore already hold the five it asks for.
    EXPECT_EQ(list(720001)->tasks[2].taskId, 7200013);
    EXPECT_EQ(list(720001)->tasks[2].target, "320002*5");
    ASSERT_NE(list(720020), nullptr);
    EXPECT_EQ(list(720020)->flag, 2);
    EXPECT_EQ(list(720002), nullptr);
    ASSERT_EQ(daily.list.tasks.size(), 3u);
    EXPECT_EQ(daily.list.tasks[0].taskId, 7300001);
    ASSERT_FALSE(achievements.entries.empty());
    EXPECT_EQ(achievements.achievementPoint, 0);
    EXPECT_GT(achievements.achievementTotalPoint, 0);
    for (const auto& entry : achievements.entries) EXPECT_NE(entry.status, 2) << entry.id;
}

TEST_F(Tasks, ProgressIsSignedCappedNeverLoweredAndGrantsOnlyWhatTheServerCanBelieve) {
    EXPECT_EQ(report(7200013, "320002*99", false), Prompt::kTaskProgressRejected);
    EXPECT_EQ(report(9999999, "1"), Prompt::kTaskNotYours);
    // A task of goods held: the bag is the server's, so it counts them itself, whatever the client says. The
    // starting kit's seven iron ore go, and five of them come back.
    const std::int64_t role = *server->findRole("Gwenda");
    ASSERT_TRUE(server->grantGoods(role, 320002, -7));
    EXPECT_EQ(report(7200013, "320002*99"), 7200013);
    EXPECT_FALSE(claim(7200013));
    EXPECT_EQ(refused, Prompt::kTaskNotDone);
    ASSERT_TRUE(server->grantGoods(role, 320002, 5));
    EXPECT_EQ(report(7200013, "320002*1"), 7200013);
    const auto reward = claim(7200013);
    ASSERT_TRUE(reward) << refused;
    EXPECT_EQ(reward->reward.taskId, 7200013);
    EXPECT_EQ(reward->reward.exp, 50);  // the reward row's experience, then gold fourth
    EXPECT_EQ(reward->reward.gold, 0);
    // Its 300 silver lead the goods as the silver coin, since the reward panel has no mark of its own for silver.
    ASSERT_EQ(reward->reward.goods.goods.size(), 2u);
    EXPECT_EQ(reward->reward.goods.goods[0].goodsId, 301002);
    EXPECT_EQ(reward->reward.goods.goods[0].count, 300);
    EXPECT_EQ(reward->reward.goods.goods[1].goodsId, 330001);
    // The potion's stack, in the bag's places, where the client files it.
    const auto stacks = decoded<GCItemsUpdate>(client->receive(ID_GC_ITEMS_UPDATE));
    ASSERT_EQ(stacks.items.size(), 1u);
    EXPECT_EQ(stacks.items[0].goodsId, 330001);
    EXPECT_GE(stacks.items[0].position, kFirstBagPosition);
    EXPECT_TRUE(client->receive(ID_GC_CURRENCY));
    EXPECT_FALSE(claim(7200013));
    EXPECT_EQ(refused, Prompt::kTaskNotYours);

    // A chapter task: the client's word is not enough; the server's own record of the win is.
    EXPECT_EQ(report(7200011, "1"), 7200011);
    EXPECT_FALSE(claim(7200011));
    EXPECT_EQ(refused, Prompt::kTaskNotDone);
    winChapter(600001);
    EXPECT_TRUE(claim(7200011)) << refused;
    // So are the chapter wins a count of wins asks for: one win is not five.
    EXPECT_EQ(report(7200014, "5"), 7200014);
    EXPECT_FALSE(claim(7200014));
    EXPECT_EQ(refused, Prompt::kTaskNotDone);
}

TEST_F(Tasks, ASectionAllClaimedBringsTheNextOfItsLine) {
    for (int win = 0; win < 5; ++win) winChapter(600001);
    ASSERT_TRUE(server->grantLevels(*server->findRole("Gwenda"), 5));
    for (const auto& [task, progress] : std::vector<std::pair<std::int32_t, std::string>>{
             {7200012, "600001#1*3"}, {7200013, "320002*5"}, {7200014, "5"}, {7200015, "4"}}) {
        EXPECT_EQ(report(task, progress), task);
    }
    for (const std::int32_t task : {7200011, 7200012, 7200013, 7200014}) ASSERT_TRUE(claim(task)) << task;
    ASSERT_TRUE(claim(7200015));
    const auto appended = decoded<GCGrowthTaskList>(client->receive(ID_GC_GROWTH_TASK_LIST));
    EXPECT_EQ(appended.append, 1);
    EXPECT_EQ(appended.commSectionId, 720002);
    ASSERT_EQ(appended.chapters.lists.size(), 1u);
    EXPECT_EQ(appended.chapters.lists[0].listId, 720002);
    EXPECT_EQ(appended.chapters.lists[0].tasks.size(), 3u);
}

TEST_F(Tasks, TheDailyTaskOfAllDailyTasksWaitsUntilTheOthersAreDone) {
    EXPECT_FALSE(claim(7300003));
    EXPECT_EQ(refused, Prompt::kTaskNotDone);
    EXPECT_EQ(report(7300002, "1"), 7300002);
    winChapter(600001);
    winChapter(600001);
    EXPECT_FALSE(claim(7300003));  // two battles of the three the server must see
    EXPECT_EQ(refused, Prompt::kTaskNotDone);
    winChapter(600001);
    EXPECT_TRUE(claim(7300003)) << refused;
    EXPECT_TRUE(claim(7300001)) << refused;
}

TEST_F(Tasks, TheDailyTasksStartAgainOnTheServersNextDay) {
    EXPECT_EQ(report(7300002, "1"), 7300002);
    ASSERT_TRUE(claim(7300002)) << refused;
    client.reset();
    server->moveClock(std::chrono::hours(24));
    client = std::make_unique<GameClient>(gamePort());
    ASSERT_EQ(gameLogin(*client, logIn("gwenda")), 0);  // a role that exists goes straight in
    std::optional<GCDailyTaskList> again;
    while (auto next = client->receive()) {
        if (next->id == ID_GC_DAILY_TASK_LIST) again = decoded<GCDailyTaskList>(next);
        if (next->id == ID_GC_RANK_S_LIST_ARRAY) break;
    }
    ASSERT_TRUE(again);
    ASSERT_EQ(again->list.tasks.size(), 3u);
    EXPECT_EQ(again->list.tasks[1].taskId, 7300002);
    EXPECT_EQ(again->list.tasks[1].state, TASK_IN_PROGRESS);
    EXPECT_EQ(again->list.tasks[1].target, "0");
}

TEST_F(Tasks, AnAchievementIsClaimedOnlyWhenReadyAndBringsItsNextGrade) {
    CGAchievementReceive request;
    request.achievementId = 9000301;
    client->sendRaw(frameOf(request));
    EXPECT_EQ(answer<GCAchievementReceive>([](const auto&) { return 0; }), Prompt::kAchievementNotReady);

    winChapter(600001);
    client->sendRaw(frameOf(request));
    std::int32_t got = 0;
    EXPECT_EQ(answer<GCAchievementReceive>([&](const GCAchievementReceive& m) {
                  got = m.achievementId;
                  // The feat's reward row pays 20 diamonds and a soul stone; the answer carries goods alone.
                  std::vector<std::pair<std::int32_t, std::int32_t>> said;
                  for (const auto& g : m.goods) said.push_back({g.goodsId, g.count});
                  EXPECT_EQ(said, (std::vector<std::pair<std::int32_t, std::int32_t>>{{301001, 20}, {340001, 1}}));
                  return 0;
              }),
              0);
    EXPECT_EQ(got, 9000301);
    const auto next = decoded<GCAchievementUpgade>(client->receive(ID_GC_ACHIEVEMENT_UPGADE));
    EXPECT_EQ(next.entry.id, 9000302);
    EXPECT_EQ(next.entry.status, 1);
    EXPECT_EQ(next.entry.value, 1);
    EXPECT_EQ(next.achievementPoint, 10);
    client->sendRaw(frameOf(request));
    EXPECT_EQ(answer<GCAchievementReceive>([](const auto&) { return 0; }), Prompt::kAchievementNotReady);
}

}  // namespace
}  // namespace server::testing
