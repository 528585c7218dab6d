/*
 * Exercises the event bus through EventInterface: registering, raising, removing and ticking, for
 * callback, packet and game events. Listeners append their names to one shared list, so the order
 * of calls across several listeners can be compared as a whole. A handler's answer decides whether
 * the raise counts it and whether it stays registered; removed registrations are freed later, by
 * Tick. The remaining tests cover the id catalogue and the comparison of parameter blocks.
 */
#include "game/core/events/event_system.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Events;

namespace {

// A listener that records its calls and answers with whatever the test asks.
struct Listener : engine::Object {
    // Points to a list owned by the test and shared between listeners, so it must outlive them.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    EVENT_EXE answer = EVENT_EXE_DONE;
    // Runs after the call is recorded and before the answer is returned, so a test can change the
    // bus in the middle of a dispatch.
    std::function<void(EventInfo&)> during;

    Listener(std::vector<std::string>* calls, std::string name) : calls(calls), name(std::move(name)) {}

    EVENT_EXE onEvent(EventInfo& info) {
        calls->push_back(name);
        if (during) during(info);
        return answer;
    }
    // Leaves no entry in calls, so a raise can count more handlers than the list shows.
    EVENT_EXE other(EventInfo&) { return EVENT_EXE_DONE; }
};

class EventBus : public testing::Test {
protected:
    // Registrations are kept outside the fixture and would otherwise reach the next test, pointing
    // at listeners that no longer exist.
    void TearDown() override { EventInterface::Release(); }
    std::vector<std::string> calls;
};

TEST(EventCatalogue, EveryIdHasOneNameAndNoNameTwoIds) {
    std::set<std::string_view> names;
    int used = 0;
    for (int id = 0; id <= 506; ++id) {
        std::string_view name = callbackEventName(id);
        // The id range has gaps, and an id without an event yields an empty name: of the 507 ids
        // from 0 to 506, 463 are used.
        if (name.empty()) continue;
        ++used;
        EXPECT_TRUE(name.starts_with("CE_")) << id;
        // The insertion fails when an earlier id already had this name.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(used, 463);
    EXPECT_EQ(kCallbackEventCount, 463);
    EXPECT_EQ(callbackEventName(CE_NET_CONNECTED), "CE_NET_CONNECTED");
    EXPECT_EQ(CE_NET_CONNECTED, 227);
    EXPECT_EQ(CE_NET_DISCONNECTED, 2);
    EXPECT_EQ(CE_SYNTHESIS_SUCCESS, 505);
    EXPECT_EQ(CE_SCREEN_OPENED, 506);
    EXPECT_TRUE(callbackEventName(1).empty());
    EXPECT_TRUE(callbackEventName(507).empty());
    EXPECT_TRUE(callbackEventName(-1).empty());
}

TEST_F(EventBus, ResultsDecideCountingAndRemoval) {
    struct Case {
        EVENT_EXE answer;
        int counted;
        int callsAfterTwoRaises;
    };
    // Each case gives the answer, what one raise counts, and the calls after two raises.
    // DONE_REMOVE is counted once and then gone, so 1 and 1; SKIP is never counted but stays, so 0
    // and 2. The value 7 must behave like SKIP.
    for (Case c : {Case{EVENT_EXE_DONE_REMOVE, 1, 1}, Case{EVENT_EXE_DONE, 1, 2}, Case{EVENT_EXE_SKIP_REMOVE, 0, 1},
                   Case{EVENT_EXE_SKIP, 0, 2}, Case{static_cast<EVENT_EXE>(7), 0, 2}}) {
        calls.clear();
        Listener listener(&calls, "a");
        listener.answer = c.answer;
        EventInterface::PushCallbackEvent(CE_LOGIN_SUCCEEDED, &listener, &Listener::onEvent);
        EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_LOGIN_SUCCEEDED), c.counted) << c.answer;
        EventInterface::ExecuteCallbackEvent(CE_LOGIN_SUCCEEDED);
        EXPECT_EQ(static_cast<int>(calls.size()), c.callsAfterTwoRaises) << c.answer;
        // A handler that asked to go is freed by the next tick; one that stays is kept.
        EventInterface::Tick(0);
        EXPECT_EQ(EventSystem::GetMe()->kind(EVENT_TYPE_CALLBACK)->registrationCount(),
                  c.callsAfterTwoRaises == 1 ? 0u : 1u)
            << c.answer;
        // A listener that stayed registered has to go before it leaves scope, or the next case
        // would also call it and find a second registration.
        EventInterface::DelCallbackEventByObject(&listener);
    }
}

TEST_F(EventBus, SubscribingDuringADispatchFollowsTheDepthRule) {
    Listener late(&calls, "late");
    Listener nested(&calls, "nested");
    Listener first(&calls, "first");
    first.answer = EVENT_EXE_DONE;
    bool subscribed = false;
    first.during = [&](EventInfo&) {
        // The nested raise calls this handler again; without the flag it would subscribe late a
        // second time.
        if (subscribed) return;
        subscribed = true;
        EventInterface::PushCallbackEvent(CE_PLAYER_DATA_CHANGED, &late, &Listener::onEvent);
    };
    // The second handler of the same dispatch raises the event again: the newcomer is called by that nested raise.
    bool raisedNested = false;
    nested.during = [&](EventInfo&) {
        // Without this flag the handler would raise the event from within itself without end.
        if (raisedNested) return;
        raisedNested = true;
        EventInterface::ExecuteCallbackEvent(CE_PLAYER_DATA_CHANGED);
    };
    EventInterface::PushCallbackEvent(CE_PLAYER_DATA_CHANGED, &first, &Listener::onEvent);
    EventInterface::PushCallbackEvent(CE_PLAYER_DATA_CHANGED, &nested, &Listener::onEvent);

    EventInterface::ExecuteCallbackEvent(CE_PLAYER_DATA_CHANGED);
    // Outer: first, nested -> inner: first, nested, late; the outer walk does not call late afterwards.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "first", "nested", "late"}));

    // Both flags are set by now, so this raise is a plain one: late is an ordinary subscriber and
    // is called once, in order of registration.
    calls.clear();
    EventInterface::ExecuteCallbackEvent(CE_PLAYER_DATA_CHANGED);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "nested", "late"}));
}

TEST_F(EventBus, RemovalInsideADispatchTakesEffectAtOnce) {
    Listener second(&calls, "second");
    Listener first(&calls, "first");
    // The second listener is removed while the dispatch that would have reached it is still
    // running, so it is neither called nor counted.
    first.during = [&](EventInfo&) { EventInterface::DelCallbackEventByObject(&second); };
    EventInterface::PushCallbackEvent(CE_GO_HOME, &first, &Listener::onEvent);
    EventInterface::PushCallbackEvent(CE_GO_HOME, &second, &Listener::onEvent);
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_GO_HOME), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // The count already leaves out the removed registration, although no tick has freed it yet.
    EXPECT_EQ(EventInterface::GetCallbackEventCount(CE_GO_HOME), 1);
    // Freeing waits for the tick, which must not disturb a dispatch that is running.
    first.during = [&](EventInfo&) { EventInterface::Tick(0); };
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_GO_HOME), 1);
    EventInterface::Tick(0);
    // After a tick outside any dispatch only the registration of first is left.
    EXPECT_EQ(EventSystem::GetMe()->kind(EVENT_TYPE_CALLBACK)->registrationCount(), 1u);
}

TEST_F(EventBus, BlocksReachHandlersAndQueriesAnswerThroughThem) {
    struct Answerer : engine::Object {
        EVENT_EXE answer(EventInfo& info) {
            // Two blocks reach a handler: stored was given at registration, param comes with the
            // raise.
            EXPECT_EQ(info.stored->i0, 42);
            if (!info.param) return EVENT_EXE_SKIP;
            // Writes straight into the asker's block, so 10 in i0 comes back as 20 in i4.
            info.param->i4 = info.param->i0 * 2;
            return EVENT_EXE_DONE;
        }
    } answerer;
    EVENTPARAM stored;
    stored.i0 = 42;
    EVENTPARAM query;
    query.i0 = 10;
    query.i4 = -1;
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_QUERY_TARGET_ITEM_NUM, &query), 0);
    EXPECT_EQ(query.i4, -1);  // nobody answered: the asker keeps its default
    EventInterface::PushCallbackEvent(CE_QUERY_TARGET_ITEM_NUM, &answerer, &Answerer::answer, &stored);
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_QUERY_TARGET_ITEM_NUM, &query), 1);
    EXPECT_EQ(query.i4, 20);
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_QUERY_TARGET_ITEM_NUM), 0);  // null block seen as null
}

TEST_F(EventBus, MatchingByTargetAndHandler) {
    Listener a(&calls, "a");
    Listener b(&calls, "b");
    EventInterface::PushCallbackEvent(CE_SHOP_RECEIVED, &a, &Listener::onEvent);
    // Registering the same target and handler again is not merged: it makes a second registration,
    // which is called and counted separately.
    EventInterface::PushCallbackEvent(CE_SHOP_RECEIVED, &a, &Listener::onEvent);
    EventInterface::PushCallbackEvent(CE_SHOP_RECEIVED, &a, &Listener::other);
    EventInterface::PushCallbackEvent(CE_SHOP_RECEIVED, &b, &Listener::onEvent);
    EXPECT_EQ(EventInterface::GetCallbackEventCountByMemberFunc(CE_SHOP_RECEIVED, &a, &Listener::onEvent), 2);
    // Four handlers answer, but other records nothing, so calls holds three names.
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(CE_SHOP_RECEIVED), 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(EventInterface::DelCallbackEventByMemberFunc(CE_SHOP_RECEIVED, &a, &Listener::onEvent), 2);
    EXPECT_EQ(EventInterface::GetCallbackEventCount(CE_SHOP_RECEIVED), 2);
    // Both onEvent registrations of a are already gone, so only its other is removed here and b
    // remains.
    EXPECT_EQ(EventInterface::DelCallbackEventByObject(&a), 1);
    EXPECT_EQ(EventInterface::GetCallbackEventCount(CE_SHOP_RECEIVED), 1);
}

TEST_F(EventBus, KindsAreSeparateAndTheGameTickCarriesItsValue) {
    Listener packet(&calls, "packet");
    Listener game(&calls, "game");
    int tick = -1;
    // The value passed to Tick arrives in i60; tick starts at -1 to show whether the handler ran.
    game.during = [&](EventInfo& info) { tick = info.param->i60; };
    EventInterface::PushCallbackEvent_Packet(10012, &packet, &Listener::onEvent);
    EventInterface::PushCallbackEvent_Game(GE_TICK, &game, &Listener::onEvent);
    // The same number raised as a callback event finds nobody, because 10012 was registered as a
    // packet event.
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent(static_cast<CallbackEventID>(10012)), 0);
    EXPECT_EQ(EventInterface::ExecuteCallbackEvent_Packet(10012), 1);
    EventInterface::Tick(3);
    EXPECT_EQ(tick, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"packet", "game"}));
    EXPECT_EQ(EventInterface::DelCallbackEventByObject_Packet(&packet), 1);
    EXPECT_EQ(EventInterface::GetCallbackEventCount_Packet(10012), 0);
}

TEST(EventParam, ComparesWholeAndCarriesTheObjectOfItsConstructor) {
    engine::Object object;
    EVENTPARAM a(&object);
    EXPECT_EQ(a.obj180, &object);
    EVENTPARAM b(&object);
    EXPECT_EQ(a, b);
    // One differing field is enough to make two blocks unequal, even with the same object in both.
    b.f124 = 0.5f;
    EXPECT_NE(a, b);
    EXPECT_EQ(EVENTPARAM(), EVENTPARAM());
}

}  // namespace
