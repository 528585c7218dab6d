#include "game/scenes/game_scene.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/scheduler.h"
#include "engine/scene/director.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/core/switches/static_variable.h"
#include "game/data/model/data_manager.h"
#include "game/net/socket_client.h"
#include "game/protocol/login.h"
#include "game/protocol/scene.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/combat/skirmish.h"
#include "game/world/map/game_map.h"
#include "tests/features/feature_fixture.h"
#include "tests/net/loopback_peer.h"

namespace scenes {
namespace {

struct Heard : engine::Object {
    std::vector<std::pair<int, int>> events;  // id, int 0
    explicit Heard(std::initializer_list<int> ids) {
        for (int id : ids) {
            Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(id), this, &Heard::on);
        }
    }
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    Events::EVENT_EXE on(Events::EventInfo& info) {
        events.emplace_back(info.id, info.param ? info.param->i0 : 0);
        return Events::EVENT_EXE_DONE;
    }
};

class GameSceneTest : public testing::Test {
protected:
    void TearDown() override {
        engine::Director::instance().end();
        world::GameMap::purgeSharedGameMap();
        DataManager::getInstance()->clearUIOpenActions();
    }
};

TEST(NoticeBandTest, TheBandReachesJustPastTheTextWithoutGapsWhateverItsLength) {
    for (float width : {40.f, 186.f, 612.f}) {
        engine::Ref<engine::Node> label = engine::create<engine::Node>();
        label->setContentSize({width, 28});
        for (int tag : {1, 2, 3}) {
            engine::Node* piece = engine::create<engine::Node>();
            piece->setContentSize({22, 40});
            piece->setAnchorPoint({0.5f, 0.5f});
            piece->setPosition({64.f * (tag - 1), 12});  // where the label's making leaves them
            label->addChild(piece, -1, tag);
        }
        fitNoticeBand(*label);
        const engine::Rect left = label->childByTag(1)->boundingBox();
        const engine::Rect middle = label->childByTag(2)->boundingBox();
        const engine::Rect right = label->childByTag(3)->boundingBox();
        EXPECT_FLOAT_EQ(left.minX(), -11) << width;
        EXPECT_FLOAT_EQ(right.maxX(), width + 11) << width;
        EXPECT_FLOAT_EQ(middle.minX(), left.maxX()) << width;
        EXPECT_GE(middle.maxX(), right.minX()) << width;
    }
}

TEST_F(GameSceneTest, EnteringOpensTheHudAndTheQueuedScreensAndThePromptOnce) {
    DataManager* data = DataManager::getInstance();
    data->setSceneType(0);
    data->addUIOpenAction(Events::CE_CHEAT_SHOW);
    data->setNetworkOff(true);
    engine::Ref<Heard> heard = engine::makeRef<Heard>(
        std::initializer_list<int>{Events::CE_MAIN_UI_OPEN, Events::CE_CHEAT_SHOW, Events::CE_NET_BREAK_OFF_SHOW});
    engine::Director& director = engine::Director::instance();
    director.runWithScene(GameScene::scene(400000, {112, 64}));
    director.step(1.0f / 30);
    ASSERT_NE(GameScene::running(), nullptr);
    EXPECT_EQ(heard->events,
              (std::vector<std::pair<int, int>>{
                  {Events::CE_MAIN_UI_OPEN, 0}, {Events::CE_CHEAT_SHOW, 0}, {Events::CE_NET_BREAK_OFF_SHOW, 0}}));
    EXPECT_FALSE(data->getNetworkOff());
    EXPECT_TRUE(data->getUIOpenActions().empty());

    // The next scene, a battle, opens the battle HUD and no longer the prompt.
    heard->events.clear();
    data->setSceneType(2);
    director.replaceScene(GameScene::scene(430004, {8, 34}));
    director.step(1.0f / 30);
    EXPECT_EQ(heard->events, (std::vector<std::pair<int, int>>{{Events::CE_MAIN_UI_OPEN, 1}}));
}

TEST_F(GameSceneTest, CampScenesKeepTheQueueAndTheWorldStepsEachFrame) {
    DataManager* data = DataManager::getInstance();
    data->setSceneType(4);
    data->addUIOpenAction(Events::CE_CHEAT_SHOW);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(GameScene::scene(430002, {83, 44}));
    world::FightManager& fight = world::FightManager::getInstance();
    world::BaseSprite& a = fight.addTeam(1, world::kPlayerTeam, 0, {100, 100});
    world::BaseSprite& b = fight.addTeam(2, world::kMonsterTeam, 1, {400, 100});
    fight.addMember(a, 11, 0, {}).setMoveSpeed(90);
    fight.addMember(b, 21, 0, {});
    // The camp war's step hands the teams' moves to the camp war, a frame at a time.
    const engine::Ref<Heard> heard =
        engine::makeRef<Heard>(std::initializer_list<int>{Events::CE_FACTION_BATTLE_UPDATE});
    for (int frame = 0; frame < 30; ++frame) director.step(1.0f / 30);
    EXPECT_EQ(data->getUIOpenActions().size(), 1u);  // camp scenes do not open queued screens
    EXPECT_TRUE(fight.getIsCamp());
    EXPECT_GE(heard->events.size(), 25u);  // every frame after the scene's start
    // Leaving empties the fight registry, which outlives scenes.
    director.replaceScene(engine::create<engine::Scene>());
    director.step(1.0f / 30);
    EXPECT_TRUE(fight.teams().empty());
}

// Runs frames of a thirtieth of a second for a stretch of game time.
void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) engine::Director::instance().step(1.0f / 30);
}

void heartbeatReply(int interval, std::int64_t serverMilliseconds) {
    Events::EVENTPARAM param;
    param.i0 = interval;
    param.i64 = static_cast<std::int32_t>(static_cast<std::uint32_t>(serverMilliseconds & 0xffffffff));
    param.i8 = static_cast<std::int32_t>(static_cast<std::uint64_t>(serverMilliseconds) >> 32);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_HEARTBEAT_RECEIVED, &param);
}

TEST_F(GameSceneTest, OneHeartbeatGoesAnIntervalAfterEachReply) {
    SentFrames sent;
    DataManager::getInstance()->setSceneType(2);
    engine::Director::instance().runWithScene(GameScene::scene(430004, {8, 34}));
    run(0.05f);
    EXPECT_TRUE(sent.of<Packets::CGHeartbeat>().empty());  // the first goes once the scene has started
    EXPECT_EQ(sent.of<Packets::CGIntoScene>().size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGIntoScene>()[0].sceneId, 430004);
    run(0.1f);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 1u);

    // A reply sets the interval and the server clock; two replies close together leave one heartbeat waiting.
    const std::int64_t server = 1767225600123;  // past 2^32 ms, so both words count
    heartbeatReply(3, server);
    EXPECT_EQ(GameScene::running()->heartbeatInterval(), 3);
    EXPECT_EQ(DataManager::getInstance()->getServerGameTime(), server / 1000);
    run(1);
    heartbeatReply(2, server + 1000);
    run(1.9f);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 1u);
    run(0.2f);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 2u);
    // Without a reply no more go out.
    run(6);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 2u);
    // An interval of 0 sends on the next frame.
    heartbeatReply(0, server + 9000);
    run(2.0f / 30);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 3u);
}

TEST_F(GameSceneTest, AReconnectIsCheckedOnceUntilTheServerConfirms) {
    SentFrames sent;
    DataManager::getInstance()->setSceneType(2);
    engine::Director::instance().runWithScene(GameScene::scene(430004, {8, 34}));
    run(0.2f);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_RECONNECTED);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_RECONNECTED);
    EXPECT_EQ(sent.of<Packets::CGIsConnection>().size(), 1u);
    EXPECT_TRUE(GameScene::running()->connectionCheckPending());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    EXPECT_FALSE(GameScene::running()->connectionCheckPending());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_RECONNECTED);
    EXPECT_EQ(sent.of<Packets::CGIsConnection>().size(), 2u);
}

// A link that stays open but answers nothing is found out by its unanswered heartbeat, once, and the heartbeats start
// again when a new link is confirmed. Without an open link there is nothing to find out. The clock is virtual and
// moves with the frames.
TEST_F(GameSceneTest, AHeartbeatUnansweredTooLongOnAnOpenLinkIsALostLink) {
    engine::Clock::setVirtual(std::chrono::seconds(1'767'225'600));
    const auto frames = [](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
            engine::Clock::advance(std::chrono::microseconds(1'000'000 / 30));
            engine::Director::instance().step(1.0f / 30);
        }
    };
    SentFrames sent;
    engine::Ref<Heard> heard = engine::makeRef<Heard>(std::initializer_list<int>{Events::CE_NET_DISCONNECTED});
    DataManager::getInstance()->setSceneType(2);
    engine::Director::instance().runWithScene(GameScene::scene(430004, {8, 34}));
    frames(12);
    ASSERT_EQ(sent.of<Packets::CGHeartbeat>().size(), 1u);
    EXPECT_TRUE(heard->events.empty()) << "no link is open";

    // A peer that accepts the link and never says a word.
    Peer peer;
    g_ConnectInfo = {"127.0.0.1", static_cast<std::uint16_t>(peer.port())};
    SocketClient* client = SocketClient::getInstance();
    client->beginConnServer();
    peer.accept();
    for (int i = 0; i < 100 && !SocketClient::connected(); ++i) {
        client->dispatchRecvCallback(SocketClient::kPollPeriod);
        usleep(2000);
    }
    ASSERT_TRUE(SocketClient::connected());
    heartbeatReply(1, 1767225612000);
    EXPECT_FALSE(GameScene::running()->heartbeatUnanswered());
    frames(1.1f);
    ASSERT_EQ(sent.of<Packets::CGHeartbeat>().size(), 2u);
    EXPECT_TRUE(GameScene::running()->heartbeatUnanswered());
    frames(8);
    EXPECT_TRUE(heard->events.empty()) << "still within the patience";
    // Silence past the patience: lost, and said once.
    frames(2);
    EXPECT_EQ(heard->events.size(), 1u);
    EXPECT_FALSE(GameScene::running()->heartbeatUnanswered());
    frames(20);
    EXPECT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 2u);
    // A new link, confirmed: the heartbeats go on.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_RECONNECTED);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_CONNECTION_CONFIRMED);
    EXPECT_EQ(sent.of<Packets::CGHeartbeat>().size(), 3u);
    SocketClient::purge();
    engine::Clock::setReal();
}

TEST_F(GameSceneTest, HeroIconsSwitchEveryThreeSecondsAndEntriesAreCounted) {
    DataManager::getInstance()->setSceneType(2);
    engine::Ref<Heard> heard = engine::makeRef<Heard>(
        std::initializer_list<int>{Events::CE_CHARACTER_CLICK_REFRESH, Events::CE_SCENE_ENTERED});
    const unsigned before = StaticVariable::s_uEnterSceneCount;
    engine::Director::instance().runWithScene(GameScene::scene(430004, {8, 34}));
    run(0.2f);
    // Entering counts the scene; the first frame of the loop already switches the icons.
    ASSERT_EQ(heard->events.size(), 2u);
    EXPECT_EQ(heard->events[0], (std::pair<int, int>{Events::CE_SCENE_ENTERED, static_cast<int>(before)}));
    EXPECT_EQ(heard->events[1], (std::pair<int, int>{Events::CE_CHARACTER_CLICK_REFRESH, 1}));
    EXPECT_EQ(StaticVariable::s_uEnterSceneCount, before + 1);
    heard->events.clear();
    run(2.9f);
    EXPECT_TRUE(heard->events.empty());
    run(0.2f);
    EXPECT_EQ(heard->events, (std::vector<std::pair<int, int>>{{Events::CE_CHARACTER_CLICK_REFRESH, 2}}));
    run(3.1f);
    EXPECT_EQ(heard->events, (std::vector<std::pair<int, int>>{{Events::CE_CHARACTER_CLICK_REFRESH, 2},
                                                               {Events::CE_CHARACTER_CLICK_REFRESH, 1}}));
}

// The count of entries belongs to the login: the town and the chapters act on the first entry after each login, so
// returning to the login starts the count again.
TEST_F(GameSceneTest, EntriesAreCountedAgainFromTheFirstAfterTheModelIsReset) {
    DataManager* data = DataManager::getInstance();
    engine::Ref<Heard> heard = engine::makeRef<Heard>(std::initializer_list<int>{Events::CE_SCENE_ENTERED});
    engine::Director& director = engine::Director::instance();
    data->setSceneType(2);
    director.runWithScene(GameScene::scene(430004, {8, 34}));
    run(0.2f);
    ASSERT_GE(::StaticVariable::s_uEnterSceneCount, 1u);

    data->resetData();
    EXPECT_EQ(::StaticVariable::s_uEnterSceneCount, 0u);
    heard->events.clear();
    data->setSceneType(2);
    director.replaceScene(GameScene::scene(430004, {8, 34}));
    run(0.2f);
    EXPECT_EQ(heard->events, (std::vector<std::pair<int, int>>{{Events::CE_SCENE_ENTERED, 0}}));
    EXPECT_EQ(::StaticVariable::s_uEnterSceneCount, 1u);
}

// The first town entry after a login opens the activity centre, unless a first game's story plays there first, whose
// end opens it instead.
TEST_F(GameSceneTest, TheFirstEntryAsksForTheActivitiesUnlessAFirstGamesStoryPlays) {
    DataManager* data = DataManager::getInstance();
    engine::Ref<Heard> heard = engine::makeRef<Heard>(std::initializer_list<int>{Events::CE_ACTIVITY_LIST_REQUEST});
    engine::Director& director = engine::Director::instance();
    for (const bool story : {true, false}) {
        data->resetData();
        heard->events.clear();
        data->setIsGameFist(story);
        data->setSceneType(0);
        director.runWithScene(GameScene::scene(400000, {112, 64}));
        run(0.2f);
        EXPECT_EQ(heard->events.size(), story ? 0u : 1u) << story;
        EXPECT_FALSE(data->getIsGameFist());
        director.end();
    }
}

// The answer book's wait and the online gift's time count down a second for each second of the window's time, at any
// frame rate and through a frame of several seconds; a second that took a frame too many would make 20 s last 21 at
// 15 frames a second.
TEST_F(GameSceneTest, TheCountsOfWholeSecondsKeepToTheClockAtAnyFrameRate) {
    DataManager::getInstance()->setSceneType(2);
    engine::Director::instance().runWithScene(GameScene::scene(430004, {8, 34}));
    run(0.2f);
    PlayerData* player = DataManager::getInstance()->getPlayerData(false);
    ASSERT_NE(player, nullptr);
    ActivityData* activity = DataManager::getInstance()->getActivityData();
    ASSERT_NE(activity, nullptr);
    struct Case {
        float frame;
        int frames;
        int expected;  // seconds left of 30
    };
    const Case cases[] = {{1.f / 15, 300, 10}, {1.f / 60, 1200, 10}, {1.f / 30, 600, 10}, {2.5f, 4, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frame << " s");
        player->setAskTime(30);
        activity->setCountDownTime(30);
        for (int i = 0; i < c.frames; ++i) engine::Director::instance().step(c.frame);
        EXPECT_EQ(player->getAskTime(), c.expected);
        EXPECT_EQ(activity->getCountDownTime(), c.expected) << "the time to the next online gift";
    }
    // The time to the gift stops at nought.
    activity->setCountDownTime(2);
    for (int i = 0; i < 150; ++i) engine::Director::instance().step(1.f / 30);
    EXPECT_EQ(activity->getCountDownTime(), 0);
}

TEST(WorldSteps, FramesOfAnyLengthMakeWholeStepsAndAStallDropsWhatIsBeyondTheBound) {
    constexpr float kStep = WorldSteps::kStep;
    struct Case {
        const char* what;
        std::vector<float> frames;
        int steps;      // made by all the frames together
        double banked;  // seconds held for the next frame
    } cases[] = {
        {"a step a frame", {kStep, kStep, kStep}, 3, 0},
        {"long frames make several", {1.0f / 15, 1.0f / 15}, 8, 0},
        {"short frames wait for a whole step", {kStep / 3, kStep / 3}, 0, kStep * 2 / 3},
        {"and then make it", {kStep / 3, kStep / 3, kStep / 3}, 1, 0},
        {"the remainder is carried", {kStep * 2.5f, kStep * 0.5f}, 3, 0},
        {"the bound is made in full", {kStep * WorldSteps::kMostPerFrame}, WorldSteps::kMostPerFrame, 0},
        {"a stall drops the rest", {2.0f, kStep}, WorldSteps::kMostPerFrame + 1, 0},
        {"no time, or time backwards, makes none", {0, -1.0f}, 0, 0},
    };
    for (const Case& c : cases) {
        WorldSteps steps;
        int made = 0;
        for (float frame : c.frames) made += steps.advance(frame);
        EXPECT_EQ(made, c.steps) << c.what;
        EXPECT_NEAR(steps.banked(), c.banked, 1e-5) << c.what;
    }
}

struct FightResult {
    int winner = -1;
    float seconds = 0;  // of fight time
    float overAt = -1;  // when the fight was first seen over
    int hpLeft = 0;
    std::uint64_t digest = 0;
};

// A seeded skirmish of fast walkers, over the battle map, run by the game scene's frames of the given length until
// the fight is over, and on to the given world time when it ends sooner.
FightResult sceneFight(float frameSeconds, float until = 0) {
    DataManager* data = DataManager::getInstance();
    data->setSceneType(0);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(GameScene::scene(430004, {8, 34}));
    director.step(frameSeconds);
    world::FightManager& fight = world::FightManager::getInstance();
    world::setUpSkirmish(fight, {1, 5}, 20261228);
    // Over 240 px a second a member's walk of a long frame is cut short: what once made slow machines lose.
    for (world::Follower* member : fight.followers()) member->setMoveSpeed(300);
    const float began = data->getMemoryTotalTime();
    FightResult result;
    for (int frame = 0; frame < static_cast<int>(300 / frameSeconds); ++frame) {
        const float elapsed = data->getMemoryTotalTime() - began;
        if (fight.fightOver()) {
            if (result.overAt < 0) result.overAt = elapsed;
            if (elapsed >= until - 1e-4f) break;
        }
        director.step(frameSeconds);
    }
    result.winner = fight.winnerSide();
    result.seconds = data->getMemoryTotalTime() - began;
    for (const world::Follower* member : fight.followers()) result.hpLeft += member->getHp();
    result.digest = world::fightDigest(fight);
    return result;
}

TEST_F(GameSceneTest, ASeededFightComesOutTheSameAtSixtyAndAtFifteenFramesASecond) {
    const FightResult slow = sceneFight(1.0f / 15);
    // The smooth frames go on to the step on which the slow ones saw the end: the winners may walk on meanwhile.
    const FightResult smooth = sceneFight(1.0f / 60, slow.seconds);
    ASSERT_GE(smooth.winner, 0) << "still fighting after " << smooth.seconds << " s";
    EXPECT_GT(smooth.overAt, 3) << "a fight of two full teams";
    EXPECT_EQ(slow.winner, smooth.winner);
    // The slow frames end the fight within the frame in which the smooth ones do.
    EXPECT_NEAR(slow.overAt, smooth.overAt, 1.0f / 15);
    EXPECT_NEAR(slow.seconds, smooth.seconds, 1e-3f);
    EXPECT_EQ(slow.hpLeft, smooth.hpLeft);
    EXPECT_EQ(slow.digest, smooth.digest);
}

// The fight's clock starts again with each scene, so that a battle's clock of world seconds keeps to its steps after
// hours of play as on the first battle: a clock run on from 30000 s would count each step of a sixtieth as 0.0176 s.
TEST_F(GameSceneTest, ABattlesClockKeepsTimeAfterALongSession) {
    for (const float before : {0.0f, 30000.0f}) {
        SCOPED_TRACE(testing::Message() << before << " s of fight time before the scene");
        DataManager* data = DataManager::getInstance();
        data->setSceneType(0);
        data->setMemoryTotalTime(before);
        engine::Director& director = engine::Director::instance();
        director.runWithScene(GameScene::scene(430004, {8, 34}));
        for (int frame = 0; frame < 10; ++frame) director.step(1.0f / 30);
        struct Clock : engine::Object {
            int ticks = 0;
        };
        const engine::Ref<Clock> clock = engine::makeRef<Clock>();
        engine::Scheduler::instance().schedule(clock.get(), "clock", 0, everyWorldSecond([&clock] { ++clock->ticks; }));
        for (int frame = 0; frame < 60 * 60; ++frame) director.step(WorldSteps::kStep);
        director.step(0);  // the clock's timer runs before the scene's: let it see the last step
        EXPECT_EQ(clock->ticks, 60) << "a minute of steps";
        engine::Scheduler::instance().unscheduleAll(clock.get());
        director.end();
    }
}

TEST_F(GameSceneTest, AfterAStallTheWorldAndAClockOfWorldSecondsAgree) {
    DataManager* data = DataManager::getInstance();
    data->setSceneType(0);
    engine::Director& director = engine::Director::instance();
    director.runWithScene(GameScene::scene(430004, {8, 34}));
    // The scene's frames start a moment after it is built.
    for (int frame = 0; frame < 10; ++frame) director.step(1.0f / 30);
    world::FightManager& fight = world::FightManager::getInstance();
    world::setUpSkirmish(fight, {1, 5}, 7);
    struct Clock : engine::Object {
        int ticks = 0;
    };
    const engine::Ref<Clock> clock = engine::makeRef<Clock>();
    engine::Scheduler::instance().schedule(clock.get(), "clock", 0, everyWorldSecond([&clock] { ++clock->ticks; }));
    const float began = data->getMemoryTotalTime();
    // Stalls of three seconds between frames of a thirtieth: a minute of real time.
    for (int frame = 0; frame < 60; ++frame) director.step(frame % 3 == 0 ? 3.0f : 1.0f / 30);
    director.step(0);  // the clock's timer runs before the scene's: let it see the last step
    const float stepped = data->getMemoryTotalTime() - began;
    // Each stall moves the world by the bound of steps, and the rest of its time is gone for the clock too.
    EXPECT_NEAR(stepped, 20 * WorldSteps::kMostPerFrame * WorldSteps::kStep + 40.0f / 30, 1e-3);
    EXPECT_EQ(clock->ticks, 3);
    EXPECT_FALSE(fight.fightOver()) << "the fight has had three seconds, not a minute";
    engine::Scheduler::instance().unscheduleAll(clock.get());
}

}  // namespace
}  // namespace scenes
