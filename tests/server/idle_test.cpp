/*
 * Plays one logged-in client against a running test server to check idle rounds that store
 * rewards: timed filling, a capped store, taking, and paying to finish a round or widen the store.
 * A helper sends each paid or taking request and reads its answers in a fixed order: the reply,
 * the gold record when one is asked for, then the new state. Time passes through the server's
 * movable clock, so rounds end without waiting. Gold and stored rounds carry over within a test,
 * so its steps depend on their order.
 */
#include "game/protocol/bag.h"
#include "game/protocol/catalogue.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;
using namespace std::chrono_literals;

// Ten minutes, which is the 600 that a fresh round reports in seconds.
constexpr std::chrono::milliseconds kRound = 10min;

class Idle : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("idler");
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, "Idlers"));
        prices = decoded<GCHangSearch>(client->receive(ID_GC_HANG_SEARCH));
        client->receive(ID_GC_RANK_S_LIST_ARRAY);
    }
    GCHang state() {
        client->sendRaw(frameOf(CGHang{}));
        return decoded<GCHang>(client->receive(ID_GC_HANG));
    }
    // A paid or taking request: its own answer, the gold left when it charged, and the state that follows.
    template <class Answer, class Request>
    std::pair<Answer, GCHang> act(std::int32_t* gold = nullptr) {
        // Pass gold only for a request that charges; otherwise the helper would wait for a gold
        // record that taking rewards does not promise.
        client->sendRaw(frameOf(Request{}));
        Answer answer = decoded<Answer>(client->receive(Answer::kId));
        if (gold) *gold = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).gold;
        return {answer, decoded<GCHang>(client->receive(ID_GC_HANG))};
    }
    template <class Request>
    std::int32_t refusal() {
        client->sendRaw(frameOf(Request{}));
        return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId;
    }

    std::unique_ptr<GameClient> client;
    GCHangSearch prices;
};

TEST_F(Idle, RoundsRunOnTheServersClockAndAFullStoreHoldsThemUntilTaken) {
    EXPECT_EQ(prices.speedUpCostAmount, 10);
    EXPECT_EQ(prices.expandCostAmount, 50);

    GCHang first = state();
    EXPECT_EQ(first.nowRewardTimes, 0);
    EXPECT_EQ(first.maxRewardTimes, 4);
    EXPECT_EQ(first.time, 600);
    EXPECT_EQ(first.goodStr, "");

    // Half a second is left and reads as 1, so it is rounded up. One second more ends that round,
    // and the 599.5 left of the next reads as 600.
    server->moveClock(kRound - 500ms);
    EXPECT_EQ(state().time, 1) << "a round under way never reads 0";
    server->moveClock(1s);
    const GCHang one = state();
    EXPECT_EQ(one.nowRewardTimes, 1);
    EXPECT_EQ(one.time, 600);
    EXPECT_EQ(one.goodStr.find('#') != std::string::npos, true);

    server->moveClock(kRound * 10);
    const GCHang full = state();
    EXPECT_EQ(full.nowRewardTimes, 4);
    EXPECT_EQ(full.time, 0) << "a full store runs no round";
    EXPECT_EQ(refusal<CGHangStop>(), Prompt::kHangFull);

    // Taking pays every stored goods, empties the store and starts the next round now.
    client->sendRaw(frameOf(CGHangGetReward{}));
    EXPECT_EQ(decoded<GCHangGetReward>(client->receive(ID_GC_HANG_GET_REWARD)).result, 0);
    const auto granted = decoded<GCItemsRewardGet>(client->receive(ID_GC_ITEMS_REWARD_GET));
    ASSERT_EQ(granted.goods.size(), 3u);
    // Each goods comes to one per round, so four stored rounds give 4 of each.
    for (const auto& goods : granted.goods) EXPECT_EQ(goods.count, 4) << goods.goodsId;
    EXPECT_NE(full.goodStr.find(std::to_string(granted.goods[0].goodsId) + "#4"), std::string::npos);
    client->receive(ID_GC_PACKAGE);
    const GCHang taken = decoded<GCHang>(client->receive(ID_GC_HANG));
    EXPECT_EQ(taken.nowRewardTimes, 0);
    EXPECT_EQ(taken.goodStr, "");
    EXPECT_EQ(taken.time, 600);
    EXPECT_EQ(refusal<CGHangGetReward>(), Prompt::kHangNothingStored);
}

TEST_F(Idle, FinishingNowAndExpandingChargeTheirPriceAndAreRefusedWithoutTheGold) {
    state();
    std::int32_t gold = 0;
    auto [stopped, afterStop] = act<GCHangStop, CGHangStop>(&gold);
    EXPECT_EQ(stopped.result, 0);
    EXPECT_EQ(gold, 1000 - 10);
    EXPECT_EQ(afterStop.nowRewardTimes, 1);
    EXPECT_EQ(afterStop.time, 600) << "the next round starts at once";

    // Four expansions take the most from 4 to 6, 8, 10 and 12, for 200 gold in all.
    for (int most = 6; most <= 12; most += 2) {
        const std::int32_t before = gold;
        auto [added, afterAdd] = act<GCHangAdd, CGHangAdd>(&gold);
        EXPECT_EQ(added.result, 0);
        EXPECT_EQ(gold, before - 50);
        EXPECT_EQ(afterAdd.maxRewardTimes, most);
    }
    EXPECT_EQ(refusal<CGHangAdd>(), Prompt::kHangMostExpanded);

    // Spend the rest ten at a time, taking the store whenever it fills.
    int finished = 1;
    while (gold >= 10) {
        auto [answer, after] = act<GCHangStop, CGHangStop>(&gold);
        ++finished;
        // Finishing on a full store is refused with a prompt, which act would not read as its
        // answer, so the store has to be emptied first.
        if (after.nowRewardTimes == after.maxRewardTimes) act<GCHangGetReward, CGHangGetReward>();
    }
    EXPECT_EQ(gold, 0);
    // After 10 and 200 gold, 790 are left for 79 more finishes, 80 in all. Six takings of 12 leave
    // 8 stored, so the last refusal is about gold and not a full store.
    EXPECT_EQ(finished, 1 + (1000 - 10 - 200) / 10);
    EXPECT_EQ(refusal<CGHangStop>(), Prompt::kNotEnoughGold);
}

}  // namespace
}  // namespace server::testing
