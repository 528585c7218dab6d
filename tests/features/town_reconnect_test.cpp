/*
 * Drives the town's main controller through lost, restored and abandoned links by raising the
 * events themselves. The fixture puts a game layer on the running scene, swaps in a sender that
 * records frames, seeds a session and a character, and then creates the controller that reacts.
 * The tests read the outcome from the shared data model, the recorded frames, the scheduler, or
 * probes that hear the events that follow. Sender, model, event list, host table and clock outlive
 * a single test, so whatever a test changes is put back in TearDown or at its own end.
 */
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_system.h"
#include "game/core/host/login_results.h"
#include "game/core/host/util_jni.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/features/town/main_logic.h"
#include "game/net/net_manager.h"
#include "game/protocol/login.h"
#include "game/protocol/net_io.h"
#include "game/protocol/session.h"
#include "game/protocol/wire.h"
#include "game/scenes/loading_game_scene.h"
#include "game/ui/screen/ui_manager.h"
#include "game/world/combat/fight_manager.h"
#include "tests/engine/controls_fixture.h"
#include "tests/features/event_probe.h"

using namespace engine;

namespace {

// A game scene's layer on the running scene, and every frame the controller writes.
class TownReconnectTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        Node* game = create<Layer>();
        // The controller looks for this tag: with no such layer on the scene, a loss starts no
        // reconnect, so the tests that need one would fail at their first check.
        game->setTag(UIBaseLogic::kGameLayerTag);
        scene->addChild(game);
        NetManager::getInstance();  // it installs its own sender first
        // Replaces the manager's sender and keeps the old one, which TearDown puts back and the
        // test of held requests uses again. Were the manager first created after this, its own
        // sender would take over and nothing would be recorded.
        previous = CNetIO::setSender([this](NetData& data) {
            auto frame = data.frame();
            // The packet id is in bytes 2 to 5, highest byte first: bytes 0, 0, 1, 2 give 1 << 8 |
            // 2 = 258.
            if (frame.size() >= 6) ids.push_back(frame[2] << 24 | frame[3] << 16 | frame[4] << 8 | frame[5]);
            if (ids.back() == Packets::CGReconnect::kId) {
                Packets::CGReconnect read;
                // The body starts after the six header bytes. Decoding it lets the tests compare
                // the character and session fields rather than raw bytes.
                SocketInputStream in(frame.data() + 6, frame.size() - 6);
                Wire::read(in, read);
                reconnects.push_back(read);
            }
        });
        // Both values must come back in the reconnect packet, so they are set before any test
        // restores the link.
        my_sessionid = "session-7";
        DataManager::getInstance()->getPlayerData(true)->setCharacterId(4242);
        logic = UIMainLogic::create();
    }
    void TearDown() override {
        // The recording sender captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        CNetIO::setSender(previous);
        logic = nullptr;
        NetManager::purgeSharedNetManager();
        DataManager::purgeSharedDataManager();
        UIManager::purgeSharedUIManager();
        Events::EventInterface::Release();
        ControlsTest::TearDown();
    }

    // Asks for the instance at each use instead of keeping a reference, because going back to
    // login starts the model afresh in the middle of a test.
    static DataManager& model() { return *DataManager::getInstance(); }
    static void lose() { Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_DISCONNECTED); }

    CNetIO::Sender previous;
    Ref<UIMainLogic> logic;
    std::vector<int> ids;
    std::vector<Packets::CGReconnect> reconnects;
};

// The count goes 1, 2, 2: the third loss makes no further attempt and leaves the count where it
// was. None of the losses sends a frame by itself, since the player is identified only once the
// link is back.
TEST_F(TownReconnectTest, TwoLossesReconnectByThemselvesAndTheThirdAsksThePlayer) {
    lose();
    EXPECT_TRUE(model().getISNetReconnect());
    EXPECT_EQ(model().getNetReconnectCount(), 1);
    lose();
    EXPECT_EQ(model().getNetReconnectCount(), 2);
    lose();
    EXPECT_EQ(model().getNetReconnectCount(), 2) << "no third attempt of its own";
    EXPECT_TRUE(ids.empty());
}

// A lost link freezes only the cooldown rings (the clock waits on the reconnecting flag); the battle's own hold, as
// a story dialog sets it, stays as it was through the loss, the link's return and the player's try once more.
TEST_F(TownReconnectTest, ALostLinkLeavesTheBattlesOwnHoldAsItWas) {
    // Runs with both values of the hold, since code that forced it either way on a loss would
    // still pass with one of them.
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "held by a dialog");
        logic->setCDStop(running);
        lose();
        EXPECT_TRUE(model().getISNetReconnect());
        EXPECT_EQ(logic->cooldownsRunning(), running);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
        EXPECT_FALSE(model().getISNetReconnect());
        EXPECT_EQ(logic->cooldownsRunning(), running);
        // The confirmation above has set the count back to 0, so it takes three losses to use up
        // both automatic attempts and reach the point where the player is asked.
        for (int i = 0; i < 3; ++i) lose();
        EXPECT_EQ(logic->cooldownsRunning(), running);
        logic->oncallback_NetToBreakLoginAgain(nullptr);
        EXPECT_EQ(logic->cooldownsRunning(), running);
        // Ends the reconnect begun by the player's try, so that the second pass starts with the
        // flag down and the count at 0.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    }
}

// Asked to show the lost-link box while a loading scene runs, the game only remembers it for the next game scene.
TEST_F(TownReconnectTest, ALossDuringALoadingSceneWaitsForTheNextGameScene) {
    scene->removeChildByTag(UIBaseLogic::kGameLayerTag);
    Ref<scenes::LoadingGameScene> loading = create<scenes::LoadingGameScene>();
    scene->addChild(loading);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_BREAK_OFF_SHOW);
    EXPECT_TRUE(model().getNetworkOff());
    // The box would be opened by a scheduled call under this key on the controller; finding none
    // shows that the request was only noted in the model.
    EXPECT_FALSE(engine::Scheduler::instance().isScheduled(logic.get(), "showNetToBreakOff")) << "no box now";
    scene->removeChild(loading);
}

// The confirmation clears the flag and the count and sends one reconnect packet. The loss at the
// end proves the reset: without it the count would be 2, not 1.
TEST_F(TownReconnectTest, ARestoredLinkIdentifiesThePlayerOnceAndCountsAfresh) {
    lose();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    EXPECT_FALSE(model().getISNetReconnect());
    EXPECT_EQ(model().getNetReconnectCount(), 0);
    ASSERT_EQ(reconnects.size(), 1u);
    EXPECT_EQ(reconnects[0].characterId, 4242);
    EXPECT_EQ(reconnects[0].sessionId, "session-7");
    lose();
    EXPECT_EQ(model().getNetReconnectCount(), 1);
}

TEST_F(TownReconnectTest, AKickedPlayerOrALossOutsideTheGameSceneStartsNoReconnect) {
    model().setIsTiren(true);
    lose();
    EXPECT_FALSE(model().getISNetReconnect());
    // Lowered again so that the second half depends on the missing game layer alone.
    model().setIsTiren(false);
    scene->removeChildByTag(UIBaseLogic::kGameLayerTag);
    lose();
    EXPECT_FALSE(model().getISNetReconnect());
    // A loss outside the game scene is remembered in a flag instead of starting an attempt.
    EXPECT_TRUE(model().getIsLoseBetByBackGround());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTED);
    EXPECT_FALSE(model().getIsLoseBetByBackGround()) << "a connect that succeeds forgets the earlier loss";
}

TEST_F(TownReconnectTest, TryingAgainFromTheBoxKeepsTheNormalRoadThatIdentifiesThePlayer) {
    for (int i = 0; i < 3; ++i) lose();
    logic->oncallback_NetToBreakLoginAgain(nullptr);
    EXPECT_TRUE(model().getISNetReconnect()) << "so that the connect raises 229, not 227";
    // The player's try is the first of a new series: the count falls from 2 to 1 instead of rising
    // to 3.
    EXPECT_EQ(model().getNetReconnectCount(), 1);
    // The world scene checks the new link (229); its confirmation identifies the player, once.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    ASSERT_EQ(reconnects.size(), 1u);
    EXPECT_EQ(reconnects[0].characterId, 4242);
    EXPECT_FALSE(model().getISNetReconnect());
}

TEST_F(TownReconnectTest, GoingBackToLoginDropsTheRequestsHeldForTheLink) {
    CNetIO::setSender(previous);  // the transport's own road, which holds requests while the link is away
    lose();
    // Stands for any player action that sends a request; with the link lost, its frame goes to the
    // manager's queue, which grows from 0 to 1.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_FUNC_ASSISTANT);
    EXPECT_EQ(NetManager::getInstance()->pendingFrames(), 1u) << "held while the link is away";
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TO_LOGIN_SCENE);
    EXPECT_EQ(NetManager::getInstance()->pendingFrames(), 0u) << "the next account must not send them";
    EXPECT_FALSE(model().getISNetReconnect()) << "the model starts afresh";
}

// The channel's own logout and account changes: only the distribution channel leaves by its SDK's word, and an account
// change that the platform has already logged in starts no second login.
TEST_F(TownReconnectTest, PlatformLogoutsAndAccountChangesLeaveByTheirChannelsRoad) {
    // Listens for both ways of leaving and for the start of a login. A new one is made for each
    // step, so the counts start at zero and need no clearing.
    struct Heard {
        engine::Ref<EventProbe> toLogin = engine::makeRef<EventProbe>();
        engine::Ref<EventProbe> afterLogout = engine::makeRef<EventProbe>();
        engine::Ref<EventProbe> loginStart = engine::makeRef<EventProbe>();
        Heard() {
            Events::EventInterface::PushCallbackEvent(Events::CE_TO_LOGIN_SCENE, toLogin.get(), &EventProbe::onEvent);
            Events::EventInterface::PushCallbackEvent(Events::CE_TO_LOGIN_SCENE_AFTER_LOGOUT, afterLogout.get(),
                                                      &EventProbe::onEvent);
            Events::EventInterface::PushCallbackEvent(Events::CE_PLATFORM_LOGIN_START, loginStart.get(),
                                                      &EventProbe::onEvent);
        }
        // Takes the probes off the event list while the references still hold them, as a
        // destructor's body runs before its members are released.
        ~Heard() {
            for (engine::Object* probe : {toLogin.get(), afterLogout.get(), loginStart.get()})
                Events::EventInterface::DelCallbackEventByObject(probe);
        }
    };
    // Answers the platform query with the given type. The table must be installed before initData,
    // which reads the platform again; in the other order the configuration would keep the earlier
    // one.
    const auto usePlatform = [](int type) {
        auto table = std::make_shared<engine::Host::MethodTable>();
        table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [type] { return std::int32_t{type}; });
        engine::Host::install(table);
        ConfigData::getInstance()->initData();
    };
    // Steps the scheduler by hand in ticks of 0.05 s until the given time is reached, so delayed
    // calls fire without any real waiting.
    const auto wait = [](float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Scheduler::instance().update(0.05f);
    };
    struct Case {
        int platform;
        std::size_t afterLogout;  // 356s heard when the SDK reports a logout (289)
    };
    // Platform 0 ignores the SDK's logout report, while platform 8 answers it with one event; the
    // wait of 1.1 s leaves room for a delayed answer.
    for (const Case& c : {Case{0, 0}, Case{8, 1}}) {
        usePlatform(c.platform);
        {
            Heard heard;
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_PLATFORM_LOGOUT_SUCCEEDED);
            wait(1.1f);
            EXPECT_EQ(heard.afterLogout->seen.size(), c.afterLogout) << "platform " << c.platform;
            EXPECT_TRUE(heard.toLogin->seen.empty()) << "platform " << c.platform;
        }
        for (const int already : {1, 0}) {
            Heard heard;
            // Set anew on each pass because handling the account change puts it back to 0, as the
            // last check of the loop confirms.
            isAlreadyLogin = already;
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_PLATFORM_ACCOUNT_CHANGED);
            EXPECT_TRUE(heard.toLogin->seen.empty() && heard.afterLogout->seen.empty()) << "a tenth of a second later";
            wait(0.15f);
            // Exactly one way out is taken, whichever it is; the next check tells which one, by
            // platform. A login starts only when the platform had not already logged in.
            EXPECT_EQ(heard.toLogin->seen.size() + heard.afterLogout->seen.size(), 1u) << c.platform << " " << already;
            EXPECT_EQ(heard.afterLogout->seen.size(), c.platform == 8 ? 1u : 0u) << c.platform << " " << already;
            EXPECT_EQ(heard.loginStart->seen.size(), already ? 0u : 1u) << c.platform << " " << already;
            EXPECT_EQ(isAlreadyLogin, 0);
        }
    }
    // Removes the fake host and reads the configuration again, or later tests would still run as
    // platform 8.
    engine::Host::install(nullptr);
    ConfigData::getInstance()->initData();
}

// Counts the lost-link prompts (event 414) that the fight raises.
class BreakOffHeard : public engine::Object {
public:
    BreakOffHeard() {
        Events::EventInterface::PushCallbackEvent(Events::CE_NET_BREAK_OFF_SHOW, this, &BreakOffHeard::onEvent);
    }
    int count = 0;

private:
    Events::EVENT_EXE onEvent(Events::EventInfo&) {
        ++count;
        return Events::EVENT_EXE_DONE;
    }
};

TEST_F(TownReconnectTest, BackFromOverFiveMinutesInTheBackgroundCountsAsALostLink) {
    engine::Ref<BreakOffHeard> heard = engine::makeRef<BreakOffHeard>();
    // A clock moved by hand makes the absence exact to the second, which the limit between 300 and
    // 301 needs.
    engine::Clock::setVirtual(std::chrono::seconds(1'800'000'000));
    // Gives the real clock back on any way out of the test, even an early return.
    struct RealClock {
        ~RealClock() { engine::Clock::setReal(); }
    } real;
    // The host's own events reach the fight through the controller: 300 s away is still fine, 301 s is not.
    for (const auto& [away, prompts] : {std::pair{300, 0}, std::pair{301, 1}, std::pair{5, 1}}) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_BACKGROUND);
        engine::Clock::advance(std::chrono::seconds(away));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_FOREGROUND);
        // The count adds up over the passes: 300 s gives 0, 301 s raises it to 1, and 5 s leaves
        // it at 1.
        EXPECT_EQ(heard->count, prompts) << "after " << away << " s away";
    }
    // A return without a departure heard first says nothing.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_FOREGROUND);
    EXPECT_EQ(heard->count, 1);
    // The fixture's TearDown does not purge this manager, so the test that brings it into play
    // does.
    world::FightManager::purgeSharedFightManager();
}

}  // namespace
