/*
 * Feeds login answers to their handlers through the fixture's run and checks what each handler
 * leaves behind: events in the recorder, texts and message ids caught by the fixture, and values
 * in the client data. Records pile up over several run calls in one test, so a test clears the
 * events before it looks at a later answer alone.
 */
#include <vector>

#include "game/protocol/login.h"
#include "game/protocol/session.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;
using namespace Events;

using LoginHandlers = HandlerTest;

TEST_F(LoginHandlers, AcceptedLoginRaisesItsThreeEventsInOrder) {
    GCLogin login;
    login.result = 1;
    run(login);
    EXPECT_EQ(ids(), (std::vector<int>{CE_LOGIN_FIRST_GAME_FLAG, CE_LOGIN_SUCCEEDED, CE_PASSPORT_HIDE}));
    EXPECT_EQ(recorder->events[0].param.i0, 1);
    EXPECT_TRUE(data()->getIsGameFist());

    recorder->events.clear();
    GCLogin refused;
    refused.result = 2;
    refused.text = "closed";
    run(refused);
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(shownTexts, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(shownKind, Handlers::kPromptKind);
}

TEST_F(LoginHandlers, HeartbeatSplitsTheServerTimeIntoItsWords) {
    GCHeartbeat beat;
    beat.value = 3;
    // The value is 2^32 + 2, so the high word is 1 and the low word 2. Different halves make a
    // swap or a cut to 32 bits visible.
    beat.serverTime = (std::int64_t{1} << 32) | 2;
    run(beat);
    ASSERT_EQ(ids(), (std::vector<int>{CE_HEARTBEAT_RECEIVED}));
    EXPECT_EQ(recorder->events[0].param.i0, 3);
    EXPECT_EQ(recorder->events[0].param.i8, 1);
    EXPECT_EQ(recorder->events[0].param.i64, 2);
}

TEST_F(LoginHandlers, RefusedRoleCreationShowsItsTextAndNoWaitLayer) {
    GCCreateRole refused;
    refused.result = 1234;
    run(refused);
    EXPECT_EQ(shownMsgs, (std::vector<int>{1234}));
    EXPECT_TRUE(waiting.empty());
    EXPECT_TRUE(ids().empty());

    GCCreateRole created;
    // Milliseconds: 5000999 is stored as 5000 whole seconds, and the remaining 999 are dropped.
    created.createTime = 5'000'999;
    run(created);
    EXPECT_EQ(waiting, (std::vector<int>{15}));
    EXPECT_EQ(data()->getRoleCreateTimeServer(), 5000);
    EXPECT_EQ(ids(), (std::vector<int>{CE_AD_TRACKING_REPORT, CE_GUIDE_STATE_SEND, CE_STAT_STEP}));
    EXPECT_EQ(recorder->events[1].param.i0, 214);
    EXPECT_EQ(recorder->events[2].text180, "CreateRole");

    recorder->events.clear();
    // Once guide state 214 is set, the same answer raises neither the guide event nor the step
    // event.
    data()->setGuideState(214, true);
    run(created);
    EXPECT_EQ(ids(), (std::vector<int>{CE_AD_TRACKING_REPORT}));
}

TEST_F(LoginHandlers, RefusedReconnectionKeepsTheSession) {
    my_sessionid = "old";
    GCReconnect refused;
    refused.result = 7;
    refused.sessionId = "new";
    run(refused);
    EXPECT_EQ(my_sessionid, "old");
    GCReconnect accepted;
    accepted.sessionId = "new";
    run(accepted);
    EXPECT_EQ(my_sessionid, "new");
    // Both answers raise the result event, the refused one with its code 7; only the session id
    // depends on acceptance.
    EXPECT_EQ(ids(), (std::vector<int>{CE_NET_RECONNECT_RESULT, CE_NET_RECONNECT_RESULT}));
    EXPECT_EQ(recorder->events[0].param.i0, 7);
    my_sessionid.clear();
}

}  // namespace
