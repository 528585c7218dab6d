// During a reward-task fight the current player is the borrowed publisher; server updates about the player still
// belong to the player's own record.
#include "game/protocol/login.h"
#include "game/protocol/signin.h"
#include "game/protocol/system.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;

// Adds a reward-task scene to the common fixture and keeps the borrowed record beside the player's
// own, so that a test can check both where an update landed and where it did not.
class PlayerRecord : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        data()->setIsRewardTaskScene(true);
        // Fetched after the scene flag is set, when this call yields a record other than player().
        // If both were the same, the tests could not tell them apart; a failed ASSERT in SetUp
        // keeps the test body from running.
        borrowed = data()->getPlayerData(false);
        ASSERT_NE(borrowed, player());
    }
    PlayerData* borrowed = nullptr;
};

TEST_F(PlayerRecord, UpdatesDuringARewardTaskFightLandOnTheOwnRecord) {
    GCCurrency currency;
    currency.gold = 10;
    currency.silver = 20;
    run(currency);

    GCActivitySignIn signIn;
    signIn.receiveDay = 4;
    signIn.month = 6;
    run(signIn);

    GCQuestion question;
    question.askTotalNum = 5;
    question.todayAskNum = 2;
    run(question);

    // Both flags start as true, so the handler's reset shows on exactly one of them.
    player()->setIsFistShare(true);
    borrowed->setIsFistShare(true);
    GCShare share;
    run(share);

    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_EQ(player()->getSilver(), 20);
    EXPECT_EQ(player()->getReceiveDay_SignIn(), 4);
    EXPECT_EQ(player()->getMonth(), 6);
    EXPECT_EQ(player()->getAskTotalNum(), 5);
    EXPECT_TRUE(player()->getShowBookTip());
    EXPECT_FALSE(player()->getIsFistShare());

    EXPECT_EQ(borrowed->getGold(), 0);
    EXPECT_EQ(borrowed->getReceiveDay_SignIn(), 0);
    EXPECT_EQ(borrowed->getAskTotalNum(), 0);
    EXPECT_TRUE(borrowed->getIsFistShare());
}

TEST_F(PlayerRecord, QuizWaitIsKeptInWholeSeconds) {
    struct Case {
        int milliseconds, total, today;
        int seconds;
        bool tip;
    };
    // 1999 ms become 1 second, so there is still a wait and no tip. 999 ms become 0, and with 2 of
    // 5 questions asked the tip appears. With 5 of 5 asked there is no tip even without a wait.
    for (const auto& c : {Case{1999, 5, 2, 1, false}, Case{999, 5, 2, 0, true}, Case{0, 5, 5, 0, false}}) {
        GCQuestion question;
        question.askTime = c.milliseconds;
        question.askTotalNum = c.total;
        question.todayAskNum = c.today;
        run(question);
        EXPECT_EQ(player()->getAskTime(), c.seconds) << c.milliseconds;
        EXPECT_EQ(player()->getShowBookTip(), c.tip) << c.milliseconds;
    }
}

}  // namespace
