/*
 * Tests the life of a reward task over client links: listed in the hall, published, taken, then
 * fought and paid, given up or recalled. Task ids come from the hall or from the publisher's own
 * list. A task has to be taken before its fight can be opened, and the answer to that gives the
 * key and the lent heroes from which the signed result is built. Results are 0 or a Prompt id, so
 * a test can tell which rule refused it.
 */
#include <fmt/format.h>

#include "game/core/utils/md5.h"
#include "game/data/model/signing.h"
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "server/rules/reward_tasks.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

// Two roles in the town, each with its own link: one publishes, the other takes and fights.
class RewardTasks : public ServerTest {
protected:
    static std::vector<RewardTaskRecord> hall(GameClient& client, const std::string& text = "") {
        CGRewardTaskList request;
        request.text = text;
        return ask<GCRewardTaskList>(client, request).tasks;
    }
    // Sends team 1 each time, so a refusal seen here concerns the content or the publisher's open
    // tasks. The new task's id is not returned; it has to be read from the publish list.
    static std::int32_t publish(GameClient& client, std::int32_t contentId) {
        CGRewardTaskRelease request;
        request.contentId = contentId;
        request.teamId = 1;
        return ask<GCRewardTaskRelease>(client, request).result;
    }
    // Neither type can be deduced from the arguments, so callers name the answer first and the
    // request second. Inside EXPECT_EQ such a call needs its own parentheses, or the preprocessor
    // takes the comma between the template arguments for one between macro arguments.
    template <class Answer, class Request>
    static std::int32_t onTask(GameClient& client, std::int32_t taskId) {
        Request request;
        request.taskId = taskId;
        return ask<Answer>(client, request).result;
    }
    static std::int32_t take(GameClient& client, std::int32_t taskId) {
        return onTask<GCRewardTaskAccept, CGRewardTaskAccept>(client, taskId);
    }
    // Fights the taken task and reports a win, signed over the strength of the heroes the answer lent, or over
    // `strength` when given.
    GCRewardTaskComplete win(GameClient& client, std::int32_t taskId,
                                    std::optional<std::int64_t> strength = {}) {
        // The fight is opened anew on each call, so the digest below uses the key and heroes of
        // this answer, whatever was opened before.
        CGRewardTaskGo go;
        go.taskId = taskId;
        const auto fight = ask<GCRewardTaskGo>(client, go);
        EXPECT_EQ(fight.result, 0);
        std::int64_t lent = 0;
        for (const auto& h : fight.dropsAndHeroes.second) {
            // The first cast makes the whole sum 64-bit, as the additions run from left to right.
            // Star level and pace are not part of the signed strength.
            lent += std::int64_t{h.strength} + h.intelligence + h.agility + h.stamina + h.maxHp + h.maxMp;
            // A lent hero walks at the pace of its star, as the publisher's own would.
            EXPECT_EQ(h.moveSpeed, 120 + 2 * h.starLevel) << h.characterSetupId;
        }
        const std::int32_t seconds = 40;
        CGRewardTaskComplete end;
        end.result = 1;
        end.secondsUsed = seconds;
        end.heroes = static_cast<std::uint8_t>(fight.dropsAndHeroes.second.size());
        // The 1 has to equal end.result, and the seconds those reported above. digestOf joins the
        // values into one hashed text, so a single differing number gives another digest.
        end.digest = digestOf(fight.publicKey, 1, seconds, strength.value_or(lent));
        fought(seconds);
        return ask<GCRewardTaskComplete>(client, end);
    }
};

TEST_F(RewardTasks, TheHallIsSeededAndItsSearchMatchesNamesAsPlainText) {
    auto client = enterAs("wren", "Wrenna");
    const auto all = hall(*client);
    ASSERT_EQ(all.size(), 4u) << "one stand-in task of every content of the offered types";
    for (const auto& task : all) {
        EXPECT_EQ(task.state, 1);
        EXPECT_GT(task.time, 0);
        EXPECT_FALSE(task.heroes.empty()) << "a stand-in lends its heroes";
        EXPECT_GT(task.sp, 0);
    }
    EXPECT_EQ(hall(*client).size(), 4u) << "seeding tops the hall up, it does not grow it";
    struct Case {
        std::string text;
        std::size_t found;
    };
    // Used raw as a LIKE pattern, % would find every task and _aren would find Maren; here both
    // find none. A quote is likewise just a character to look for. The lower-case isol still finds
    // Isolde, so letter case does not matter.
    for (const Case& c : std::vector<Case>{{"Mar", 2}, {"isol", 1}, {"%", 0}, {"_aren", 0}, {"'", 0}}) {
        EXPECT_EQ(hall(*client, c.text).size(), c.found) << c.text;
    }
    // The C++ literals double each backslash. The real input 50%_a\b becomes 50\%\_a\\b: both
    // wildcards and the backslash itself gain one in front.
    EXPECT_EQ(server::RewardTasks::escapeLike("50%_a\\b"), "50\\%\\_a\\\\b");
}

TEST_F(RewardTasks, APublishedTaskIsTakenOnceAndNeverByItsPublisher) {
    auto publisher = enterAs("oswin", "Oswinn");
    auto taker = enterAs("bryn", "Brynna");

    CGRewardTaskTypeContent kinds;
    kinds.typeName = "5:2";
    const auto contents = ask<GCRewardTaskTypeContent>(*publisher, kinds).contents;
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].contentId, 4);
    EXPECT_EQ(contents[0].state, 1);
    EXPECT_EQ(publish(*publisher, 4), 0);
    EXPECT_EQ(publish(*publisher, 4), Prompt::kRewardTaskPublished);
    EXPECT_EQ(publish(*publisher, 1), Prompt::kNoSuchRewardTask) << "kind 1 is not offered";
    EXPECT_EQ(ask<GCRewardTaskTypeContent>(*publisher, kinds).contents[0].state, 2) << "published already";
    // Content 5 is free and the limit of three is not reached, so only team 7 can be the cause.
    // The refusal leaves nothing behind: the publish list below holds one task.
    CGRewardTaskRelease otherTeam;
    otherTeam.contentId = 5;
    otherTeam.teamId = 7;
    EXPECT_EQ(ask<GCRewardTaskRelease>(*publisher, otherTeam).result, Prompt::kRewardTaskNoTeam);

    const auto mine = ask<GCRewardTaskPublishList>(*publisher, CGRewardTaskPublishList{}).tasks;
    ASSERT_EQ(mine.size(), 1u);
    const std::int32_t id = mine[0].taskId;
    EXPECT_EQ(mine[0].releaseCharacterId, 0) << "nobody has taken it";
    EXPECT_EQ(hall(*publisher, "Oswinn").size(), 0u) << "one's own task is not in one's hall";
    ASSERT_EQ(hall(*taker, "Oswinn").size(), 1u);
    EXPECT_GT(hall(*taker, "Oswinn")[0].heroes.size(), 0u) << "the publisher's main team is lent";

    EXPECT_EQ(take(*publisher, id), Prompt::kRewardTaskOwn);
    EXPECT_EQ(take(*taker, id), 0);
    EXPECT_EQ(take(*taker, hall(*taker)[0].taskId), Prompt::kRewardTaskHeld) << "one task at a time";
    EXPECT_EQ((onTask<GCRewardTaskPublishForgo, CGRewardTaskPublishForgo>(*publisher, id)), Prompt::kRewardTaskTaken);
    const auto taken = ask<GCRewardTaskPublishList>(*publisher, CGRewardTaskPublishList{}).tasks;
    ASSERT_EQ(taken.size(), 1u);
    // Despite its name, this field carries the taker, just as releaseCharacterId was 0 while the
    // task was free.
    EXPECT_EQ(taken[0].releaseCharacterName, "Brynna") << "the publisher sees who took it";
    EXPECT_EQ(taken[0].state, 2);

    // Given up, it is back in the hall, and the publisher may recall it; a stranger may not.
    EXPECT_EQ((onTask<GCRewardTaskAcceptForgo, CGRewardTaskAcceptForgo>(*taker, id)), 0);
    EXPECT_EQ((onTask<GCRewardTaskAcceptForgo, CGRewardTaskAcceptForgo>(*taker, id)), Prompt::kNoSuchRewardTask);
    EXPECT_TRUE(ask<GCRewardTaskAcceptList>(*taker, CGRewardTaskAcceptList{}).tasks.empty());
    EXPECT_EQ((onTask<GCRewardTaskPublishForgo, CGRewardTaskPublishForgo>(*taker, id)), Prompt::kNoSuchRewardTask);
    EXPECT_EQ((onTask<GCRewardTaskPublishForgo, CGRewardTaskPublishForgo>(*publisher, id)), 0);
    EXPECT_TRUE(ask<GCRewardTaskPublishList>(*publisher, CGRewardTaskPublishList{}).tasks.empty());
    EXPECT_EQ(take(*taker, id), Prompt::kNoSuchRewardTask) << "a recalled task is gone";

    // Three tasks open at once at most.
    for (std::int32_t content : {2, 3, 4}) EXPECT_EQ(publish(*publisher, content), 0) << content;
    // Content 5 was refused earlier and never published, so this refusal comes from the count:
    // three are open and this would be the fourth. Content 4 could be published again because its
    // first task was recalled.
    EXPECT_EQ(publish(*publisher, 5), Prompt::kRewardTaskLimit);
}

TEST_F(RewardTasks, AWinSignedOverTheLentHeroesPaysOnceAndAForgedOneIsRefused) {
    auto client = enterAs("cade", "Cadell");
    const auto first = hall(*client, "Maren");
    ASSERT_FALSE(first.empty());
    const std::int32_t id = first[0].taskId;

    CGRewardTaskGo notTaken;
    notTaken.taskId = id;
    EXPECT_EQ(ask<GCRewardTaskGo>(*client, notTaken).result, Prompt::kNoSuchRewardTask) << "take it first";
    ASSERT_EQ(take(*client, id), 0);
    ASSERT_EQ(ask<GCRewardTaskAcceptList>(*client, CGRewardTaskAcceptList{}).tasks.size(), 1u);

    CGRewardTaskGo go;
    go.taskId = id;
    ASSERT_EQ(ask<GCRewardTaskGo>(*client, go).result, 0);
    EXPECT_EQ(ask<GCOrnamentResurrection>(*client, CGOrnamentResurrection{}).result, 0)
        << "the battle is open, so the team may be revived";
    // The rejected result must not cost the role its task, because the same id is fought again
    // right after and then pays.
    EXPECT_EQ(win(*client, id, std::int64_t{1}).result, Prompt::kResultRejected)
        << "signed over another strength than the lent heroes'";
    const GCRewardTaskComplete won = win(*client, id);
    EXPECT_EQ(won.result, 0);
    EXPECT_EQ(won.gold, 800) << "reward 1401";
    EXPECT_EQ(won.exp, 150);
    ASSERT_EQ(won.goods.size(), 1u);
    EXPECT_EQ(won.goods[0].goodsId, 330001);
    EXPECT_TRUE(ask<GCRewardTaskAcceptList>(*client, CGRewardTaskAcceptList{}).tasks.empty()) << "done, not held";
    CGRewardTaskGo again;
    again.taskId = id;
    EXPECT_EQ(ask<GCRewardTaskGo>(*client, again).result, Prompt::kNoSuchRewardTask) << "a won task pays once";

    // No digest is filled in: the won battle is closed and the request above was refused, so there
    // is no fight to check a result against.
    CGRewardTaskComplete replay;
    replay.result = 1;
    EXPECT_EQ(ask<GCRewardTaskComplete>(*client, replay).result, Prompt::kResultRejected) << "no battle is open";
}

TEST_F(RewardTasks, ATaskRunsOutAfterItsSeconds) {
    auto client = enterAs("ffion", "Ffiona");
    const std::size_t before = hall(*client).size();
    ASSERT_EQ(before, 4u);
    // The id is kept because the count alone cannot show a change: it is four before and after.
    // Thirteen hours is short of the vault's 24, so only the grotto's id has to be new.
    const std::int32_t grotto = hall(*client, "Isolde")[0].taskId;
    // The grotto's contents last 12 hours, the vault's 24: past 12 hours the grotto's tasks are new ones.
    server->moveClock(std::chrono::hours(13));
    const auto later = hall(*client);
    EXPECT_EQ(later.size(), 4u) << "the hall is seeded again";
    for (const auto& task : later) EXPECT_NE(task.taskId, grotto);
}

}  // namespace
}  // namespace server::testing
