/*
 * Launches the game in-process and follows three paths through it: a repeated renderer start and
 * the shutdown after it, a successful login that mounts a package and hands over to the login
 * scene, and a heartbeat that travels over a loopback socket to an event listener. Start and login
 * scenes come from callbacks placed in GameApplication::plugins(). The plugins, the host table and
 * the file search settings are shared by the process, so a test that sets one of them clears it
 * before it returns.
 */
#include "game/app/application.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/assets/package.h"
#include "engine/host/method_table.h"
#include "game/core/host/login_results.h"
#include "game/net/net_data_center.h"
#include "game/net/net_manager.h"
#include "game/net/socket_client.h"
#include "game/protocol/login.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"
#include "tests/net/loopback_peer.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace {

TEST(Application, ASecondRendererStartChangesNothingAndTheGameTellsTheHostItRuns) {
    int intos = 0;
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(LoginResults::kBridgeClass, "setGameInto", "()V", [&] { ++intos; });
    engine::Host::install(table);
    int scenes = 0;
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* {
        ++scenes;
        return logo.get();
    };
    GameApplication::startRenderer(1280, 720);
    GameApplication* first = GameApplication::running();
    // The second start asks for another size, so a rebuild would have something to do. The same
    // running() pointer and both counters still at 1 show that neither the start scene nor
    // setGameInto ran again.
    GameApplication::startRenderer(800, 600);
    EXPECT_EQ(GameApplication::running(), first);
    EXPECT_EQ(scenes, 1);
    EXPECT_EQ(intos, 1);
    EXPECT_EQ(pLogoScene, logo.get());
    // Shutdown purges the fight simulation and the map with the rest of the model.
    world::FightManager::getInstance().addTeam(1, world::kPlayerTeam, 0, {100, 100});
    // The extra reference keeps the old map's memory in use across stop(). Without it a new map
    // could be given the same address, and the inequality check below would fail although the map
    // had been replaced.
    const engine::Ref<world::GameMap> map(world::GameMap::getInstance());
    GameApplication::stop();
    EXPECT_EQ(pLogoScene, nullptr);
    EXPECT_TRUE(world::FightManager::getInstance().teams().empty());
    EXPECT_NE(world::GameMap::getInstance(), map.get());
    world::GameMap::purgeSharedGameMap();
    GameApplication::plugins() = {};
    // The installed table holds a lambda that refers to a local counter, so it must be gone before
    // the test returns.
    engine::Host::install(nullptr);
}

TEST(Application, LoginResultOneMountsTheLogoPackageAndStartsTheLoginScene) {
    TempFolder folder;
    {
        std::filesystem::create_directories(folder.path() / "high");
        auto package = engine::Package::create(folder.path() / "high/logo.db");
        ASSERT_TRUE(package);
        package->add("logo/first.png", "picture");
        package->flush();
    }
    // The launch searches "high" below the resource root, where the packaged logo package lies.
    engine::Files::setResourceRoot(folder.path());
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    engine::Object* started = nullptr;
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
    GameApplication::plugins().initLoginScene = [&](engine::Object* layer) { started = layer; };
    GameApplication::startRenderer(1280, 720);
    LogCapture log;
    LoginResults::onLoginFinished("1");
    // No packaged copy to take into the save folder: the copy's failure is logged and the start goes on.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "copyResource logo.apk to SD fail !"), log.lines.end());
    // The picture exists only inside the package, never as a loose file, so finding it shows that
    // the package was mounted.
    EXPECT_TRUE(engine::Files::exists("logo/first.png"));
    EXPECT_EQ(started, logo.get());
    GameApplication::stop();
    GameApplication::plugins() = {};
    engine::Files::unmountAll();
    engine::Files::setSearchPaths({});
    engine::Files::setResourceRoot(".");
}

TEST(Application, AfterTheLaunchAServerMessageTravelsFromTheSocketToItsPacketEvent) {
    Peer peer;
    g_ConnectInfo = {"127.0.0.1", peer.port()};
    GameApplication::startRenderer(1280, 720);
    struct Listener : engine::Object {
        std::int64_t serverTime = 0;
        Events::EVENT_EXE onHeartbeat(Events::EventInfo& info) {
            serverTime = static_cast<Packets::GCHeartbeat*>(info.param->packet180)->serverTime;
            return Events::EVENT_EXE_DONE;
        }
    } listener;
    Events::EventInterface::PushCallbackEvent_Packet(Packets::ID_GC_HEARTBEAT, &listener, &Listener::onHeartbeat);
    NetManager::getInstance()->startConnServerThread();
    peer.accept();
    SocketClient* client = SocketClient::getInstance();
    // No frame loop runs here, so the test polls the client itself, for at most 50 rounds of 2 ms,
    // about 100 ms.
    for (int i = 0; i < 50 && client->state() != SocketClient::STATE_CONNECTED; ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        usleep(2000);
    }
    Packets::GCHeartbeat heartbeat;
    heartbeat.value = 30;
    // The time needs more than 32 bits: cut to 32 bits, 0x100000002 would arrive as 2 and the
    // check would fail.
    heartbeat.serverTime = 0x100000002;
    peer.send(Wire::frame(heartbeat));
    usleep(20000);
    client->dispatchRecvCallback(SocketClient::kPollPeriod);
    EXPECT_EQ(listener.serverTime, 0x100000002);
    // The listener is a local registered by address, so it is taken off before it goes out of
    // scope.
    Events::EventInterface::DelCallbackEventByObject_Packet(&listener);
    GameApplication::stop();
    GameApplication::plugins() = {};
}

}  // namespace
