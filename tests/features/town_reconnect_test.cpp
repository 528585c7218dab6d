#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "game/core/events/event_system.h"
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

using namespace engine;

namespace {

// A game scene's layer on the running scene, and every frame the controller writes.
class TownReconnectTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        Node* game = create<Layer>();
        game->setTag(UIBaseLogic::kGameLayerTag);
        scene->addChild(game);
        NetManager::getInstance();  // it installs its own sender first
        previous = CNetIO::setSender([this](NetData& data) {
            auto frame = data.frame();
            if (frame.size() >= 6) ids.push_back(frame[2] << 24 | frame[3] << 16 | frame[4] << 8 | frame[5]);
            if (ids.back() == Packets::CGReconnect::kId) {
                Packets::CGReconnect read;
                SocketInputStream in(frame.data() + 6, frame.size() - 6);
                Wire::read(in, read);
                reconnects.push_back(read);
            }
        });
        my_sessionid = "session-7";
        DataManager::getInstance()->getPlayerData(true)->setCharacterId(4242);
        logic = UIMainLogic::create();
    }
    void TearDown() override {
        CNetIO::setSender(previous);
        logic = nullptr;
        NetManager::purgeSharedNetManager();
        DataManager::purgeSharedDataManager();
        UIManager::purgeSharedUIManager();
        Events::EventInterface::Release();
        ControlsTest::TearDown();
    }

    static DataManager& model() { return *DataManager::getInstance(); }
    static void lose() { Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_DISCONNECTED); }

    CNetIO::Sender previous;
    Ref<UIMainLogic> logic;
    std::vector<int> ids;
    std::vector<Packets::CGReconnect> reconnects;
};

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

// The cooldowns stand still from a loss to the link's return, and run again when the player tries once more.
TEST_F(TownReconnectTest, ALostLinkFreezesTheCooldownsUntilItIsBack) {
    lose();
    EXPECT_FALSE(logic->cooldownsRunning());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    EXPECT_TRUE(logic->cooldownsRunning());
    for (int i = 0; i < 3; ++i) lose();
    EXPECT_FALSE(logic->cooldownsRunning());
    logic->oncallback_NetToBreakLoginAgain(nullptr);
    EXPECT_TRUE(logic->cooldownsRunning());
}

// Asked to show the lost-link box while a loading scene runs, the game only remembers it for the next game scene.
TEST_F(TownReconnectTest, ALossDuringALoadingSceneWaitsForTheNextGameScene) {
    scene->removeChildByTag(UIBaseLogic::kGameLayerTag);
    Ref<scenes::LoadingGameScene> loading = create<scenes::LoadingGameScene>();
    scene->addChild(loading);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_BREAK_OFF_SHOW);
    EXPECT_TRUE(model().getNetworkOff());
    EXPECT_FALSE(engine::Scheduler::instance().isScheduled(logic.get(), "showNetToBreakOff")) << "no box now";
    scene->removeChild(loading);
}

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
    model().setIsTiren(false);
    scene->removeChildByTag(UIBaseLogic::kGameLayerTag);
    lose();
    EXPECT_FALSE(model().getISNetReconnect());
    EXPECT_TRUE(model().getIsLoseBetByBackGround());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTED);
    EXPECT_FALSE(model().getIsLoseBetByBackGround()) << "a connect that succeeds forgets the earlier loss";
}

TEST_F(TownReconnectTest, TryingAgainFromTheBoxKeepsTheNormalRoadThatIdentifiesThePlayer) {
    for (int i = 0; i < 3; ++i) lose();
    logic->oncallback_NetToBreakLoginAgain(nullptr);
    EXPECT_TRUE(model().getISNetReconnect()) << "so that the connect raises 229, not 227";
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
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_FUNC_ASSISTANT);
    EXPECT_EQ(NetManager::getInstance()->pendingFrames(), 1u) << "held while the link is away";
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TO_LOGIN_SCENE);
    EXPECT_EQ(NetManager::getInstance()->pendingFrames(), 0u) << "the next account must not send them";
    EXPECT_FALSE(model().getISNetReconnect()) << "the model starts afresh";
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
    engine::Clock::setVirtual(std::chrono::seconds(1'800'000'000));
    struct RealClock {
        ~RealClock() { engine::Clock::setReal(); }
    } real;
    // The host's own events reach the fight through the controller: 300 s away is still fine, 301 s is not.
    for (const auto& [away, prompts] : {std::pair{300, 0}, std::pair{301, 1}, std::pair{5, 1}}) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_BACKGROUND);
        engine::Clock::advance(std::chrono::seconds(away));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_FOREGROUND);
        EXPECT_EQ(heard->count, prompts) << "after " << away << " s away";
    }
    // A return without a departure heard first says nothing.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_APP_ENTER_FOREGROUND);
    EXPECT_EQ(heard->count, 1);
    world::FightManager::purgeSharedFightManager();
}

}  // namespace
