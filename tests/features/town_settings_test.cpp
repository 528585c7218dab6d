/*
 * Presses the settings panel's buttons through its callbacks and checks what leaves the client:
 * frames for the server, switches that a running fight obeys, and calls to the host bridge on
 * quitting. The fixture puts its own sender in front of the network and splits each frame into a
 * message id and a body, so a test compares plain lists. Music and sound start switched on, which
 * makes the first press of either turn it off. The model, the event table and the sender are
 * shared by the whole process, so TearDown puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/host/method_table.h"
#include "game/core/config/config_data.h"
#include "game/core/events/event_system.h"
#include "game/core/host/util_jni.h"
#include "game/protocol/session.h"
#include "game/data/model/data_manager.h"
#include "game/features/town/settings.h"
#include "game/handlers/handlers.h"
#include "game/protocol/net_io.h"
#include "game/protocol/scene.h"
#include "game/ui/media/custom_audio.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/figures/follower.h"
#include "tests/world/combat_fixture.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every frame the settings write: message id and body.
class TownSettingsTest : public testing::Test {
public:
    void SetUp() override {
        // A frame is two leading bytes, a four-byte message id with the high byte first, then the
        // body. Bytes 2 to 5 of 00 00 01 02 give 258. The lambda captures this fixture, so it must
        // not stay installed once the test is over.
        previous = CNetIO::setSender([this](NetData& data) {
            auto frame = data.frame();
            const Bytes bytes(frame.begin(), frame.end());
            ASSERT_GE(bytes.size(), 6u);
            ids.push_back(bytes[2] << 24 | bytes[3] << 16 | bytes[4] << 8 | bytes[5]);
            bodies.emplace_back(bytes.begin() + 6, bytes.end());
        });
        logic = UISettingLogic::create();
        CustomAudio::getInstance()->setIsPlayEffect(true);
        CustomAudio::getInstance()->setIsPlay(true);
    }
    void TearDown() override {
        // The previous sender goes back first, so nothing sent during the rest of the teardown
        // reaches the vectors of a dying fixture.
        CNetIO::setSender(previous);
        logic = nullptr;
        DataManager::purgeSharedDataManager();
        Events::EventInterface::Release();
        drainPool();
    }

    CNetIO::Sender previous;
    Ref<UISettingLogic> logic;
    std::vector<int> ids;
    std::vector<Bytes> bodies;
};

TEST_F(TownSettingsTest, EachSwitchReportsAllThreeReportedSwitchesAndEffectsStayOnTheDevice) {
    logic->onClickButtonCallBack_Music(nullptr, ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_Music(nullptr, ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_Sound(nullptr, ControlEvent::TouchUpInside);
    logic->onClickButtonCallBack_SkillName(nullptr, ControlEvent::TouchUpInside);
    // The starting value is read, not assumed: the fixture sets music and sound but not this flag,
    // so the test only asks that a press flips it.
    const bool effectsOff = DataManager::getInstance()->getNoSpecialEffects();
    logic->onClickButtonCallBack_Effect(nullptr, ControlEvent::TouchUpInside);
    EXPECT_NE(DataManager::getInstance()->getNoSpecialEffects(), effectsOff);

    const std::vector<int> sent(4, Packets::CGGameSet::kId);
    EXPECT_EQ(ids, sent) << "the effects switch sends nothing";
    // Each body is music, sound, skill names. From 1 1 1, music off gives 0 1 1, music on 1 1 1,
    // sound off 1 0 1 and skill names off 1 0 0; every report carries all three values, not just
    // the one that changed.
    const std::vector<Bytes> expected{{0, 1, 1}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(bodies, expected);
}

TEST_F(TownSettingsTest, TheServersSettingsAreWhatTheNextReportRepeats) {
    Packets::GCGameSet pushed;
    pushed.music = 1;
    pushed.effects = 1;
    pushed.skillNames = 0;
    Handlers::registerHandlers();
    pushed.Execute();
    Events::EVENTPARAM param;
    // The parameter only points at the packet on this stack frame, which is enough because the
    // callback runs before the call returns.
    param.packet180 = &pushed;
    Events::EventInterface::ExecuteCallbackEvent_Packet(Packets::GCGameSet::kId, &param);
    logic->onClickButtonCallBack_Sound(nullptr, ControlEvent::TouchUpInside);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_SETTING_MSG_STAR_SEND);
    // The sound press turns the pushed 1 into 0 and repeats the pushed 0 for skill names, hence 1
    // 0 0.
    const std::vector<Bytes> expected{{1, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(bodies, expected) << "skill names stay hidden as the server said; the star report sends music only";
}

// The fight the switches reach is the game's own: a hero announces its skill by name only while the switch is on,
// and a status leaves its icon on the figure only while special effects are shown.
TEST_F(TownSettingsTest, TheSkillNameAndEffectSwitchesChangeWhatAFightShows) {
    using namespace world;
    FightManager& fight = FightManager::getInstance();
    // Set by hand so that the first press below is certain to switch names off and the second to
    // switch them on.
    fight.setIsSkillName(true);
    SkillDef passive;
    passive.id = 300;
    passive.name = "Aldric's Strike";
    passive.triggerType = 2;
    passive.cooldownMs = 100;
    fight.addSkill(passive);
    BaseSprite& own = fight.addTeam(1, kPlayerTeam, 0, {100, 100});
    auto& hero = static_cast<Follower&>(addFighter(fight, own, 11, 0, 1000));
    BaseSprite& foe = fight.addTeam(2, kMonsterTeam, 1, {150, 100});
    BaseSprite& enemy = addFighter(fight, foe, 21, 0, 100000);
    own.setEnemy(2, kMonsterTeam);
    hero.setResourcesLoadComplete(true);
    hero.addPassivitySkill(300, 1);
    // Updates the hero until one more cast is counted. The limit of 20 steps turns a hero that
    // never casts into a failed expectation instead of an endless loop.
    const auto castOnce = [&] {
        const int before = fight.castCount();
        for (int i = 0; i < 20 && fight.castCount() == before; ++i) hero.updateSkill(0.2f);
        EXPECT_GT(fight.castCount(), before);
    };

    logic->onClickButtonCallBack_SkillName(nullptr, ControlEvent::TouchUpInside);
    castOnce();
    EXPECT_EQ(hero.talkText(), "") << "skill names switched off";
    logic->onClickButtonCallBack_SkillName(nullptr, ControlEvent::TouchUpInside);
    castOnce();
    EXPECT_EQ(hero.talkText(), "Aldric's Strike !");
    EXPECT_EQ(bodies.back(), (Bytes{1, 1, 1}));

    // The same effect row is added twice to the same enemy and only the switch differs, so the
    // icon in slot 0 (first 0, then 300010) can come from nothing else. This relies on the model
    // starting with special effects shown.
    T_SKILL_EFFECT silence = effectRow(5, "", 5000);
    silence.iconId = 300010;
    logic->onClickButtonCallBack_Effect(nullptr, ControlEvent::TouchUpInside);
    fight.addSkillEffect(enemy, silence, hero);
    EXPECT_EQ(enemy.getBuffIcon(0), 0) << "special effects switched off";
    logic->onClickButtonCallBack_Effect(nullptr, ControlEvent::TouchUpInside);
    fight.addSkillEffect(enemy, silence, hero);
    EXPECT_EQ(enemy.getBuffIcon(0), 300010);
    // TearDown does not purge the fight, so it is done here; otherwise the teams and the
    // skill-name switch would reach the next test. The references to the figures must not be used
    // after this.
    FightManager::purgeSharedFightManager();
}

// In the channel edition quitting reports the role to the channel first, then the bridge takes over the exit.
TEST_F(TownSettingsTest, QuittingInTheChannelEditionReportsTheRoleAndHandsTheExitToTheBridge) {
    std::vector<std::string> calls;
    auto table = std::make_shared<engine::Host::MethodTable>();
    table->add(UtilJNI::kBridgeClass, "getPlatformType", "()I", [] { return std::int32_t{8}; });
    const std::string S = "Ljava/lang/String;";
    // The signature has to match the lambda's ten parameters in order: two ints, three strings, an
    // int and four strings.
    table->add(UtilJNI::kBridgeClass, "RAVSdkSubmitData", "(II" + S + S + S + "I" + S + S + S + S + ")V",
               [&](std::int32_t kind, std::int32_t gold, const std::string& account, const std::string& name,
                   const std::string& level, std::int32_t server, const std::string& serverName,
                   const std::string& vip, const std::string& created, const std::string& levelled) {
                   // The last value stands in brackets so that an empty level-up time still shows,
                   // as [].
                   calls.push_back(fmt::format("{} {} {} {} {} {} {} {} {} [{}]", kind, gold, account, name, level,
                                               server, serverName, vip, created, levelled));
               });
    table->add(UtilJNI::kBridgeClass, "gameOver", "()V", [&] { calls.push_back("gameOver"); });
    engine::Host::install(table);
    // Runs after the table is installed, so the configuration can see the platform type 8 that the
    // table answers.
    ConfigData::getInstance()->initData();
    DataManager* model = DataManager::getInstance();
    PlayerData* me = model->getPlayerData(false);
    me->setGold(42);
    me->setName("Brenna");
    me->setGrade(7);
    me->setSeverId(3);
    me->setSeverName("Duskholm");
    me->setVipGrade(1);
    model->setRoleCreateTimeServer(1767225600);
    my_accountid = 901;
    logic->onClickButtonCallBack_UISettingMainQuitBtn(nullptr, ControlEvent::TouchUpInside);
    // Set only between the two presses: the first report has no level-up time and ends in [], the
    // second ends in [1767229200].
    model->setRoleLevelUpTimeServer(1767229200);
    logic->onClickButtonCallBack_UISettingMainQuitBtn(nullptr, ControlEvent::TouchUpInside);
    const std::vector<std::string> expected{"5 42 901 Brenna 7 3 Duskholm 1 1767225600 []", "gameOver",
                                            "5 42 901 Brenna 7 3 Duskholm 1 1767225600 [1767229200]", "gameOver"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(ids.empty()) << "nothing is sent to the server";
    // The table's lambdas hold references to local variables, so it is taken out before the test
    // returns, and the configuration is then read again without it.
    engine::Host::install(nullptr);
    ConfigData::getInstance()->initData();
    my_accountid = 0;
}

}  // namespace
