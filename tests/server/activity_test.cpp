/*
 * Plays a new role through the server's gifts and activities over a client connection: activity
 * list, level ladder, sign-in calendar, seven-day and online gifts, shares, gift codes and the
 * answer book. The fixture logs in and keeps the state pushed at that moment; the tests then send
 * requests and compare the answers with what storage holds. Time passes by moving the server's
 * clock, so later steps of a test depend on the moves before them. The `refused` and `seen` values
 * describe the latest `ask` alone and must be read before the next one.
 */
#include <algorithm>
#include <chrono>
#include <functional>

#include "game/protocol/catalogue.h"
#include "server/core/roles.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;
using namespace std::chrono_literals;

// A role fresh from its creation, with what the login pushed of its daily gifts and claimable activities.
class ActivityRules : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, registerAndLogIn("ottilie"), "Ottoly"));
        role = *server->findRole("Ottoly");
        // The login pushes arrive in one stream, so each is picked out by its id until the rank
        // list, which marks the end of what the tests need. A push that never came leaves its
        // field at the default value.
        while (auto next = client->receive()) {
            if (next->id == ID_GC_ACTIVITY_SIGN_IN) signIn = decoded<GCActivitySignIn>(next);
            if (next->id == ID_GC_QUERY_7_DAYS) sevenDays = decoded<GCQuery7Days>(next);
            if (next->id == ID_GC_ACTIVITY_REWARD_TIPS) tips = decoded<GCActivityRewardTips>(next);
            if (next->id == ID_GC_RANK_S_LIST_ARRAY) break;
        }
    }
    // The answer of type M to a request, or nothing with the refusal's prompt in `refused`; what else comes on the
    // way is kept in `seen`.
    template <class M, class Request>
    std::optional<M> ask(const Request& request) {
        client->sendRaw(frameOf(request));
        // Both records are reset for each request, so a prompt or message id left by an earlier
        // request cannot satisfy a later check.
        refused = 0;
        seen.clear();
        while (auto next = client->receive(3s)) {
            seen.push_back(next->id);
            if (next->id == M::kId) return decoded<M>(next);
            // Any prompt that comes before the awaited answer ends the request as a refusal, so
            // this helper does not suit requests that show a prompt on success.
            if (next->id == ID_GC_SHOW_MSG) {
                refused = decoded<GCShowMsg>(next).showMsgId;
                return std::nullopt;
            }
        }
        // Silence is a failure of its own. Without this, a test that expects a refusal would take
        // the empty result for one.
        ADD_FAILURE() << "no answer";
        return std::nullopt;
    }
    // Fits only tiers that are answered with the ladder's message; a tier answered with another
    // type would run on to the "no answer" failure.
    std::optional<GCActivityGrade> claim(std::int32_t tier) {
        CGActivityRewardGet request;
        request.rewardId = tier;
        return ask<GCActivityGrade>(request);
    }
    bool saw(std::int32_t id) const { return std::find(seen.begin(), seen.end(), id) != seen.end(); }
    // Opens a new transaction at each call, so the count is the one stored at that moment. It only
    // reads, hence no commit.
    std::int64_t held(std::int32_t goods) {
        Storage::Transaction db(server->storage());
        return Roles::goods(db, role, goods);
    }

    std::unique_ptr<GameClient> client;
    std::int64_t role = 0;
    GCActivitySignIn signIn;
    GCQuery7Days sevenDays;
    GCActivityRewardTips tips;
    std::vector<std::int32_t> seen;
    std::int32_t refused = 0;
};

TEST_F(ActivityRules, TheListHoldsTheOpenActivitiesOfBothGroupsInTheirOrder) {
    const auto list = ask<GCActivityList>(CGActivityList{});
    ASSERT_TRUE(list);
    std::vector<std::pair<std::int32_t, std::uint8_t>> welfare, events;
    // Group 2 goes to the first list and every other group to the second, each keeping the order
    // in which the server sent it.
    for (const auto& e : list->activities) (e.group == 2 ? welfare : events).push_back({e.id, e.type});
    ASSERT_GE(welfare.size(), 4u);
    EXPECT_EQ(welfare[0], (std::pair<std::int32_t, std::uint8_t>{2, 2})) << "the sign-in first";
    EXPECT_EQ(welfare[1], (std::pair<std::int32_t, std::uint8_t>{1, 1}));
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[1], (std::pair<std::int32_t, std::uint8_t>{101, 8}));
    for (const auto& e : list->activities) EXPECT_NE(e.id, 901) << "the online chain has no page of the list";
}

TEST_F(ActivityRules, ALadderTierPaysOnceWhenReachedAndIsRefusedBeforeAndAfter) {
    EXPECT_EQ(signIn.receiveDay, 0);
    // The three refusals differ in cause: tier 1 exists but needs grade 2, 9999 is unknown, and 21
    // cannot be claimed although it is shown.
    EXPECT_FALSE(claim(1));
    EXPECT_EQ(refused, Prompt::kActivityNotReached) << "grade 2 asked, the role is grade 1";
    EXPECT_FALSE(claim(9999));
    EXPECT_EQ(refused, Prompt::kNoSuchActivity);
    EXPECT_FALSE(claim(21));
    EXPECT_EQ(refused, Prompt::kNoSuchActivity) << "the messengers' tiers are only shown";

    ASSERT_TRUE(server->grantLevels(role, 1));
    // Counted after the level is granted, so that the difference measured below comes from the
    // claim alone.
    const std::int64_t potions = held(330001);
    const auto ladder = claim(1);
    ASSERT_TRUE(ladder) << refused;
    EXPECT_TRUE(saw(ID_GC_ITEMS_UPDATE));
    EXPECT_TRUE(saw(ID_GC_CURRENCY));
    EXPECT_EQ(held(330001), potions + 2);
    EXPECT_EQ(ladder->activityId, 101);
    ASSERT_GE(ladder->rewards.size(), 3u);
    // The answer carries the whole ladder, not just the claimed tier. One level takes the role
    // from grade 1 to 2, which reaches the first row and leaves the second, at grade 5, in state
    // 0.
    EXPECT_EQ(ladder->rewards[0].state, 2) << "claimed";
    EXPECT_EQ(ladder->rewards[1].state, 0) << "grade 5 is not reached";
    EXPECT_EQ(ladder->rewards[0].goodsStr, "301002#500,330001#2,320001#1") << "the row shows the silver it pays";

    EXPECT_FALSE(claim(1));
    EXPECT_EQ(refused, Prompt::kActivityClaimed);
    EXPECT_EQ(held(330001), potions + 2);
}

// What a claim says it gave is what the role's silver, diamonds and bag gained, money first.
TEST_F(ActivityRules, EveryClaimSaysEachCurrencyAndGoodsItGave) {
    using Goods = std::vector<std::pair<std::int32_t, std::int32_t>>;
    auto goodsOf = [](const auto& list) {
        Goods goods;
        for (const auto& g : list) goods.push_back({g.goodsId, g.count});
        return goods;
    };
    // Waits for the reward popup by its id instead of the page's own answer, so one helper serves
    // both ladder and carnival tiers. It leaves `refused` and `seen` untouched.
    auto popup = [&](std::int32_t tier) {
        CGActivityRewardGet request;
        request.rewardId = tier;
        client->sendRaw(frameOf(request));
        const auto said = client->receive(ID_GC_ITEMS_REWARD_GET, 3s);
        return said ? std::optional(decoded<GCItemsRewardGet>(said)) : std::nullopt;
    };
    auto money = [&] {
        Storage::Transaction db(server->storage());
        // The pair holds silver first and then the value stored as gold, which the cases below
        // call diamonds.
        return std::pair{Roles::value(db, role, Value::kSilver), Roles::value(db, role, Value::kGold)};
    };
    ASSERT_TRUE(server->grantLevels(role, 2));  // grade 3, for the ladder and the carnival's second entry
    struct Case {
        const char* claim;
        std::function<std::optional<GCItemsRewardGet>()> send;
        std::int32_t silver, diamonds;
        Goods goods;
    };
    // In each case the first goods entry repeats the silver paid: 500 silver is shown as 301002
    // with count 500. The diamonds are 0 throughout, so a claim that paid some by mistake would
    // fail.
    const std::vector<Case> cases = {
        {"the level ladder's grade 2", [&] { return popup(1); }, 500, 0,
         {{301002, 500}, {330001, 2}, {320001, 1}}},
        {"the carnival's first-day login", [&] { return popup(31); }, 300, 0,
         {{301002, 300}, {330001, 2}}},
        {"the carnival's grade 3", [&] { return popup(32); }, 300, 0,
         {{301002, 300}, {320006, 1}, {320001, 1}}},
    };
    for (const Case& c : cases) {
        // Read anew for every case, since the claims add up on the same role and each difference
        // must belong to one claim.
        const auto before = money();
        const auto said = c.send();
        ASSERT_TRUE(said) << c.claim << " shows no reward popup";
        EXPECT_EQ(goodsOf(said->goods), c.goods) << c.claim;
        EXPECT_EQ(said->gold, c.diamonds) << c.claim;
        const auto after = money();
        EXPECT_EQ(after.first - before.first, c.silver) << c.claim;
        EXPECT_EQ(after.second - before.second, c.diamonds) << c.claim;
    }

    // The daily gifts carry goods alone, so their money leads the goods.
    const auto signedIn = ask<GCActivitySignInRewardGet>(CGActivitySignInRewardGet{});
    ASSERT_TRUE(signedIn) << refused;
    EXPECT_EQ(goodsOf(signedIn->goods), (Goods{{301002, 500}, {330001, 1}}));
    const auto firstDay = ask<GCActivity7DaysRewardGet>(CGActivity7DaysRewardGet{});
    ASSERT_TRUE(firstDay) << refused;
    EXPECT_EQ(goodsOf(firstDay->goods), (Goods{{301002, 1000}, {330001, 3}, {320001, 2}}));
    // By now the claims have named 500 + 300 + 300 + 500 + 1000 = 2600 of goods 301002, yet the
    // bag must hold none of it.
    EXPECT_EQ(held(301002), 0) << "the silver coin stands for silver; it is not put into the bag";

    // The realm goal pays the goals met when the role looks at it, and says so too.
    CGActivityContext realm;
    realm.activityId = 103;
    client->sendRaw(frameOf(realm));
    const auto goal = client->receive(ID_GC_ITEMS_REWARD_GET, 3s);
    ASSERT_TRUE(goal) << "the realm goal's pay shows no reward popup";
    EXPECT_EQ(goodsOf(decoded<GCItemsRewardGet>(goal).goods), (Goods{{301002, 500}, {320001, 2}}));
    // Asking for the page again must still be answered, but without a second popup; the next check
    // waits one second for one that should not come.
    EXPECT_TRUE(ask<GCActivityServer>(CGActivityContext{realm}));
    EXPECT_FALSE(client->receive(ID_GC_ITEMS_REWARD_GET, 1s)) << "a goal is paid and said once";
}

TEST_F(ActivityRules, TheFirstSharePaysTheSharesRewardAndLaterOnesNothing) {
    const std::int64_t chests = held(368001);
    EXPECT_TRUE(ask<GCShare>(CGShare{}));
    EXPECT_TRUE(saw(ID_GC_ITEMS_UPDATE));
    EXPECT_EQ(held(368001), chests + 1) << "the reward the share popup shows";
    // A repeated share is answered like the first and is not refused, so only the chest count
    // shows that nothing more was paid.
    EXPECT_TRUE(ask<GCShare>(CGShare{}));
    EXPECT_EQ(held(368001), chests + 1) << "once";
}

TEST_F(ActivityRules, TheCalendarSignsOnceADayAndOnceMoreWithAMakeUpCard) {
    EXPECT_EQ(signIn.isTodayReceive, 0);
    EXPECT_GE(signIn.daysOfMonth, 28);
    // A card makes up a day missed, and the month's first day has none before it.
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    // On the 1st the clock moves to the 2nd, which leaves the 1st as a missed day for the card to
    // make up. The move must come before the first signing, or that signing would belong to the
    // wrong day.
    if (date.day() == std::chrono::day{1}) server->moveClock(std::chrono::hours(24));
    const auto first = ask<GCActivitySignInRewardGet>(CGActivitySignInRewardGet{});
    ASSERT_TRUE(first) << refused;
    EXPECT_TRUE(saw(ID_GC_ACTIVITY_SIGN_IN));
    ASSERT_EQ(first->goods.size(), 2u);
    EXPECT_EQ(first->goods[1].goodsId, 330001);

    // The same request serves for signing and for making up. Once today is signed it asks for a
    // make-up, and is refused here because the role has no card.
    EXPECT_FALSE(ask<GCActivitySignInRewardGet>(CGActivitySignInRewardGet{}));
    EXPECT_EQ(refused, Prompt::kNoMakeUpCard);
    ASSERT_TRUE(server->grantGoods(role, 371001, 1));
    EXPECT_TRUE(ask<GCActivitySignInRewardGet>(CGActivitySignInRewardGet{})) << refused;
    EXPECT_EQ(held(371001), 0);
    EXPECT_TRUE(saw(ID_GC_ITEMS_DELETED)) << "the bag is told that its last card is spent";
    // The bag is again without a card, but the prompt is now that of a finished day, not that of a
    // missing card.
    EXPECT_FALSE(ask<GCActivitySignInRewardGet>(CGActivitySignInRewardGet{}));
    EXPECT_EQ(refused, Prompt::kSignedToday);
}

TEST_F(ActivityRules, TheSevenDayGiftsComeOneADayByTheRolesAge) {
    EXPECT_EQ(sevenDays.receiveDay, 0);
    EXPECT_EQ(sevenDays.isTodayReceive, 0);
    ASSERT_EQ(sevenDays.texts.size(), 7u);
    // Goods are written as id#count and joined by commas, so this row stands for 1000 of 301002, 3
    // of 330001 and 2 of 320001.
    EXPECT_EQ(sevenDays.texts[0], "301002#1000,330001#3,320001#2");
    EXPECT_TRUE(ask<GCActivity7DaysRewardGet>(CGActivity7DaysRewardGet{})) << refused;
    EXPECT_FALSE(ask<GCActivity7DaysRewardGet>(CGActivity7DaysRewardGet{}));
    EXPECT_EQ(refused, Prompt::kSevenDayTaken);
    // The second gift needs a new day, not just another request: the refusal above came on the
    // same day as the first gift.
    server->moveClock(std::chrono::hours(24));
    const auto second = ask<GCActivity7DaysRewardGet>(CGActivity7DaysRewardGet{});
    ASSERT_TRUE(second) << refused;
    ASSERT_EQ(second->goods.size(), 3u);
    EXPECT_EQ(second->goods[1].goodsId, 330002);
}

TEST_F(ActivityRules, TheOnlineChainOpensItsGiftsByTheServersClock) {
    const auto chain = ask<GCActivityCountDown>(CGActivityCountDown{});
    ASSERT_TRUE(chain);
    ASSERT_EQ(chain->records.size(), 4u);
    EXPECT_EQ(chain->records[0].state, 0);
    // The first gift opens after 60 seconds. The range leaves room for the few seconds that may
    // pass between the login and this request.
    EXPECT_GT(chain->countDownTime, 50);
    EXPECT_LE(chain->countDownTime, 60);
    EXPECT_FALSE(ask<GCActivityCountDown>(CGActivityCountDownGet{}));
    EXPECT_EQ(refused, Prompt::kOnlineGiftNotReady);

    server->moveClock(61s);
    const auto paid = ask<GCActivityCountDown>(CGActivityCountDownGet{});
    ASSERT_TRUE(paid) << refused;
    EXPECT_TRUE(saw(ID_GC_ITEMS_UPDATE));
    EXPECT_EQ(paid->records[0].state, 2);
    EXPECT_EQ(paid->records[1].state, 0);
    // The second gift opens at 600 seconds, and about 61 have gone, so some 539 remain. The bound
    // of 500 allows for a slow run.
    EXPECT_GT(paid->countDownTime, 500) << "ten minutes in, less the minute";
    EXPECT_FALSE(ask<GCActivityCountDown>(CGActivityCountDownGet{}));
    EXPECT_EQ(refused, Prompt::kOnlineGiftNotReady);
}

TEST_F(ActivityRules, AGiftCodePaysOnceARoleAndAnUnknownOneNothing) {
    // None of these may match the real code: one differs only in case, one has a quote and more
    // text after it, and one is 21 letters long.
    for (const std::string& code : std::vector<std::string>{"moorlight", "MOORLIGHT'; --", std::string(21, 'M')}) {
        CGSendCDKey request;
        request.code = code;
        client->sendRaw(frameOf(request));
        const auto answer = client->receive(ID_GC_SHOW_MSG);
        ASSERT_TRUE(answer);
        EXPECT_EQ(decoded<GCShowMsg>(answer).showMsgId, Prompt::kGiftCodeUnknown) << code;
    }
    const std::int64_t chests = held(368001);
    // The same request is sent twice. The first brings a popup and one chest, the second a prompt
    // and no change in the count.
    CGSendCDKey good;
    good.code = "MOORLIGHT";
    client->sendRaw(frameOf(good));
    const auto paid = client->receive(ID_GC_ITEMS_REWARD_GET);
    ASSERT_TRUE(paid) << "the reward popup says what the code gave";
    EXPECT_FALSE(decoded<GCItemsRewardGet>(paid).goods.empty());
    EXPECT_EQ(held(368001), chests + 1);
    client->sendRaw(frameOf(good));
    const auto again = client->receive(ID_GC_SHOW_MSG);
    ASSERT_TRUE(again);
    EXPECT_EQ(decoded<GCShowMsg>(again).showMsgId, Prompt::kGiftCodeUsed);
    EXPECT_EQ(held(368001), chests + 1);
}

TEST_F(ActivityRules, TheAnswerBookAnswersThreeTimesADayWithAMinuteBetween) {
    for (int asked = 1; asked <= 3; ++asked) {
        const auto answer = ask<GCQuestion>(CGQuestion{});
        ASSERT_TRUE(answer) << asked << " " << refused;
        EXPECT_GT(answer->answerId, 0);
        EXPECT_EQ(answer->todayAskNum, asked);
        EXPECT_EQ(answer->askTotalNum, 3);
        EXPECT_EQ(answer->askTime, 60'000);
        EXPECT_FALSE(ask<GCQuestion>(CGQuestion{}));
        // Asking again at once fails for the wait after the first and second answers. After the
        // third, the used-up count is reported instead.
        EXPECT_EQ(refused, asked < 3 ? Prompt::kAskTooSoon : Prompt::kNoAsksLeft);
        server->moveClock(61s);
    }
    // The clock has just moved 61 seconds, past the 60,000 millisecond wait, so this refusal can
    // only come from the daily count.
    EXPECT_FALSE(ask<GCQuestion>(CGQuestion{}));
    EXPECT_EQ(refused, Prompt::kNoAsksLeft);
    server->moveClock(std::chrono::hours(24));
    EXPECT_TRUE(ask<GCQuestion>(CGQuestion{})) << "a new day, new asks";
}

}  // namespace
}  // namespace server::testing
