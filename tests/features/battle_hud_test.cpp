#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "engine/base/scheduler.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/events/event_system.h"
#include "game/core/utils/md5.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/goods_records.h"
#include "game/data/model/social_records.h"
#include "game/features/battle/battle_screen.h"
#include "game/features/battle/battle_teams.h"
#include "game/protocol/chapter.h"
#include "game/protocol/kinds.h"
#include "game/protocol/pvp.h"
#include "game/scenes/game_scene.h"
#include "game/ui/screen/tips.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/bone_animat_manager.h"
#include "game/world/figures/player.h"
#include "game/world/map/game_camera.h"
#include "game/world/map/game_map.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace {

constexpr int kInstance = 700001;  // the first chapter: one goblin pack in scene 430004, 180 s, stars 180/120/60
constexpr int kScene = 430004;
constexpr int kTwoSceneInstance = 700003;  // the knight of the mill: scenes 430010 and 430005

class BattleHudTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        UIManager::clearLogicList();
        registerTownFeature();
        registerBattleFeature();
        logic = UIManager::getInstance()->logic<UIMainLogic>();
        ASSERT_NE(logic, nullptr);
        for (auto id : {Events::CE_INSTANCE_DIALOG, Events::CE_INSTANCE_RESULT_SHOW, Events::CE_TRANSPORT_OPEN,
                        Events::CE_ORNAMENT_EXIT_SEND, Events::CE_RESURRECTION}) {
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
        DataManager* data = DataManager::getInstance();
        for (int n = 0; n < 3; ++n) {
            engine::Ref<FollowerData> hero(FollowerData::create());
            hero->setFollowerId(10001 + n);
            hero->setCharacterSetupId(10001 + n);
            hero->setGrade(1);
            hero->setMaxHp(300);
            hero->addSkill(SkillData::create(100011 + 10 * n, 1));
            data->addFollowerData(hero);
            data->getRankData(-1)->addFollower(hero);
        }
        data->setSceneType(2);
        data->setPublicKey("k3y");
        data->instanceScenes = {kScene};
        data->currentSceneId = kScene;
        world::GameMap::getInstance()->initData(kScene, {8, 34});
    }
    void TearDown() override {
        for (auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        if (logic) logic->hideUIMain();
        UITipsWaiting::hideUI();
        if (game) game->removeFromParent();
        game = nullptr;
        logic = nullptr;
        // The falls' effects wait in the effect pool for the next scene.
        world::CBoneAnimatManager::getInstance().reSet();
        UIManager::clearLogicList();
        DataManager::purgeSharedDataManager();
        PackTest::TearDown();
    }

    // The join of the first chapter, then its scene, whose entry builds the HUD; nobody hurts anybody.
    void enterBattle(int instance = kInstance, int sceneId = kScene, engine::Vec2 spawn = {8, 34}) {
        DataManager::getInstance()->setCurrentInstanceID(instance);
        Events::EVENTPARAM joined;
        joined.i0 = instance;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_INSTANCE_JOINED, &joined);
        if (game) game->removeFromParent();
        game = engine::makeRef<scenes::GameScene>();
        game->init(sceneId, spawn);
        scene->addChild(game.get(), 0, scenes::GameScene::kTag);
        ASSERT_NE(hud(), nullptr);
        ASSERT_NE(BattleTeams::ownTeam(), nullptr);
        // The scene's frames start a moment after it is built; its first one lets the monsters in.
        for (int i = 0; i < 30 && !monsterTeam(); ++i) frame();
        ASSERT_NE(monsterTeam(), nullptr);
        for (const auto& team : world::FightManager::getInstance().teams())
            for (world::BaseSprite* member : team->members()) member->initProtect(100'000'000);
    }
    UIMainWar* hud() const { return logic->battleHud(); }
    static world::BaseSprite* monsterTeam() {
        for (world::BaseSprite* team : world::FightManager::getInstance().teams())
            if (team->getSpriteType() == world::kMonsterTeam) return team;
        return nullptr;
    }
    std::string text(const engine::Ref<engine::Label>& label) const { return label ? label->string() : "-"; }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // The HUD's word that the own team has a new target.
    static void target(int id, int type) {
        Events::EVENTPARAM param;
        param.i0 = id;
        param.i4 = type;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_ATTACK_TARGET_CHANGED, &param);
    }
    // Another player's team of one, Brenna (55) with her hero 551 (head 100005, grade 7), alive and targeted. She
    // comes into the scene as the server announces a player, beside the own team.
    world::OtherPlayer* targetBrenna() {
        engine::Ref<OtherPlayerData> player = OtherPlayerData::create();
        player->setId(55);
        player->setName("Brenna");
        engine::Ref<FollowerData> hero = FollowerData::create();
        hero->setFollowerId(551);
        hero->setIcon(100005);
        hero->setGrade(7);
        hero->setMaxHp(1000);
        player->heroes.emplace_back(hero);
        player->setPosition({8, 34});
        game->population()->otherPlayerIntoScene(player.get());
        auto* other = static_cast<world::OtherPlayer*>(world::FightManager::getInstance().getCurrentPlayer(55));
        target(55, world::kPlayerTeam);
        return other;
    }

    // The clock's seconds: the clock counts the world's steps, which a frame of a tenth of a second makes in full.
    // Its timer runs before the scene's in a frame, so an empty frame lets it read the last step.
    void seconds(int count) {
        for (int i = 0; i < count * 10; ++i) engine::Scheduler::instance().update(0.1f);
        engine::Scheduler::instance().update(0);
    }
    void killMonsters() {
        for (const auto& team : world::FightManager::getInstance().teams())
            if (team->getSpriteType() == world::kMonsterTeam)
                for (world::BaseSprite* member : team->members()) member->setDeath();
        frame();
    }
    void killHeroes() {
        for (world::BaseSprite* member : BattleTeams::ownTeam()->members()) member->setDeath();
        frame();
    }
    void runOut() { seconds(180); }
    void fall() {
        seconds(12);
        killHeroes();
    }
    void quit() {
        seconds(12);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_BATTLE_QUIT);
    }
    void switchAccount() {
        seconds(12);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_SWITCH_ACCOUNT_EXIT_GAME);
    }
    // The dialogs asked for at a battle's end (type 2); the scene asks for its opening one (type 1) itself.
    std::vector<Events::EVENTPARAM> closingDialogs() {
        std::vector<Events::EVENTPARAM> closing;
        for (const auto& seen : probes[Events::CE_INSTANCE_DIALOG]->seen)
            if (seen.i4 == 2) closing.push_back(seen);
        return closing;
    }
    Packets::CGChapterEnd onlyReport() const {
        const auto sent = frames.of<Packets::CGChapterEnd>();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Packets::CGChapterEnd{} : sent.front();
    }

    UIMainLogic* logic = nullptr;
    engine::Ref<scenes::GameScene> game;
    std::map<int, engine::Ref<EventProbe>> probes;
    SentFrames frames;
};

TEST_F(BattleHudTest, TheTitleAndStarsFollowTheClock) {
    enterBattle();
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel1), "Time left");
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel2), "03:00");
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel4), "1");
    EXPECT_EQ(text(hud()->UIMainWarStarTimeLimit[2]), "60 s");
    struct Step {
        int seconds;
        const char* clock;
        bool three, two, one;
    };
    // Three stars within 60 s, two within 120 s, one within 180 s.
    const Step steps[] = {{0, "03:00", true, true, true},
                          {60, "02:00", true, true, true},
                          {1, "01:59", false, true, true},
                          {60, "00:59", false, false, true},
                          {58, "00:01", false, false, true}};
    for (const Step& step : steps) {
        seconds(step.seconds);
        EXPECT_EQ(text(hud()->UIMainWarInformationLabel2), step.clock);
        EXPECT_EQ(shown(hud()->UIMainWarRequirementStar6), step.three) << step.clock;
        EXPECT_EQ(shown(hud()->UIMainWarStarLine2), step.three) << step.clock;
        EXPECT_EQ(shown(hud()->UIMainWarRequirementStar4), step.two) << step.clock;
        EXPECT_EQ(shown(hud()->UIMainWarRequirementStar1), step.one) << step.clock;
    }
    EXPECT_TRUE(frames.of<Packets::CGChapterEnd>().empty());
}

TEST_F(BattleHudTest, TheLastMonsterWinsAndTheDialogsEndSendsTheSignedReport) {
    enterBattle();
    seconds(35);
    killMonsters();
    // The win asks for the instance's closing dialog, whose end (event 142) sends the report.
    ASSERT_EQ(closingDialogs().size(), 1u);
    const Events::EVENTPARAM dialog = closingDialogs().front();
    EXPECT_EQ(dialog.i0, kInstance);
    EXPECT_EQ(dialog.i4, 2);
    EXPECT_EQ(dialog.i8, 2);
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel4), "0");
    EXPECT_TRUE(frames.of<Packets::CGChapterEnd>().empty());
    seconds(5);  // the clock has stopped
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_END_SEND);
    const Packets::CGChapterEnd report = onlyReport();
    DataManager* data = DataManager::getInstance();
    EXPECT_EQ(report.result, 1);
    EXPECT_EQ(report.fightTime, 35);
    EXPECT_EQ(report.heroesLeft, 3);
    EXPECT_EQ(report.killMonsterNum, 1);
    EXPECT_EQ(report.digest, UtilMd5::hex(data->getKeyStr(1, 35)));
    EXPECT_EQ(data->getKeyStr(1, 35).substr(0, 4), "k3y1");
    EXPECT_EQ(data->getCurrentInstanceID(), 0);
    EXPECT_TRUE(probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.empty());
}

// A battle left in the second scene of a two-scene instance leaves that instance's scenes in the data model; the
// next instance joined still counts its own first scene's monsters, and its last goblin wins.
TEST_F(BattleHudTest, AJoinedInstanceCountsItsOwnFirstScenesMonstersAfterATwoSceneOne) {
    DataManager* data = DataManager::getInstance();
    data->instanceScenes = {kScene, 430005};
    data->currentSceneId = 430005;
    enterBattle();
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel4), "1");
    seconds(20);
    killMonsters();
    EXPECT_EQ(closingDialogs().size(), 1u) << "the goblins' fall wins";
    EXPECT_TRUE(probes[Events::CE_TRANSPORT_OPEN]->seen.empty()) << "a one-scene instance opens no way on";
}

TEST_F(BattleHudTest, LossesAndTheQuitAreReportedWithTheirResults) {
    struct Case {
        const char* what;
        void (BattleHudTest::*end)();
        int result;
        int seconds;
        bool lossScreen;
    };
    const Case cases[] = {
        {"the clock runs out", &BattleHudTest::runOut, 0, 180, true},
        {"the heroes fall", &BattleHudTest::fall, 0, 12, true},
        {"the player quits", &BattleHudTest::quit, 2, 12, false},
        {"the account is switched", &BattleHudTest::switchAccount, 0, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.clear();
        enterBattle();
        // What this battle sends; leaving the last one's scene hands the link's sender back.
        SentFrames sent;
        (this->*c.end)();
        const auto reports = sent.of<Packets::CGChapterEnd>();
        ASSERT_EQ(reports.size(), 1u);
        const Packets::CGChapterEnd& report = reports.front();
        EXPECT_EQ(report.result, c.result);
        EXPECT_EQ(report.fightTime, c.seconds);
        EXPECT_EQ(report.digest, UtilMd5::hex(DataManager::getInstance()->getKeyStr(c.result, c.seconds)));
        EXPECT_EQ(probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.size(), c.lossScreen ? 1u : 0u);
        EXPECT_TRUE(closingDialogs().empty());
        EXPECT_FALSE(logic->battleClockRunning());
        logic->hideUIMain();
    }
}

TEST_F(BattleHudTest, OnlyTheScenesOwnMonstersCountAndATownHudReportsNothing) {
    enterBattle();
    // A team the scene did not field, a summoned one, falls: the goal is as it was.
    world::FightManager::getInstance().addTeam(990, world::kMonsterTeam, 1, {0, 0});
    Events::EVENTPARAM summoned;
    summoned.i0 = 990;
    summoned.i4 = world::kMonsterTeam;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENEMY_DEATH, &summoned);
    EXPECT_EQ(logic->battleNormalLeft(), 1);
    EXPECT_TRUE(closingDialogs().empty());
    logic->hideUIMain();
    logic->ShowUIMain(UIMainLogic::UI_TYPE_MAIN_TOWN);
    ASSERT_NE(logic->townHud(), nullptr);
    DataManager::getInstance()->setCurrentInstanceID(kInstance);
    logic->sendChapterEnd(1);
    EXPECT_TRUE(frames.of<Packets::CGChapterEnd>().empty());
    EXPECT_EQ(DataManager::getInstance()->getCurrentInstanceID(), kInstance);
}

TEST_F(BattleHudTest, LeavingTheBattleStopsItsClockAndClearsTheSharedBattle) {
    enterBattle();
    DataManager::getInstance()->setIsPVP(true);
    seconds(3);
    logic->hideUIMain();
    EXPECT_FALSE(logic->battleClockRunning());
    EXPECT_FALSE(DataManager::getInstance()->getIsPVP());
    const int left = logic->battleTimeLeft();
    seconds(5);
    EXPECT_EQ(logic->battleTimeLeft(), left);
    EXPECT_EQ(BattleTeams::ownTeam(), nullptr);
}

// A stall of the window (a slow machine, a dragged window) moves the fight by a few steps only: the clock loses no
// more than the fight has had.
TEST_F(BattleHudTest, AStallCostsTheClockOnlyTheTimeTheFightMoved) {
    enterBattle();
    seconds(2);
    for (int stall = 0; stall < 20; ++stall) engine::Scheduler::instance().update(3.0f);
    engine::Scheduler::instance().update(0);
    EXPECT_EQ(logic->battleTimeLeft(), 180 - 2 - 2) << "twenty stalls of a tenth of a second of fight each";
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel2), "02:56");
}

// Next on a victory joins the following battle while the won one's scene is still up; that scene's teardown must
// not stop the new battle's clock, or its stars and its time limit would never count.
TEST_F(BattleHudTest, ABattleJoinedFromAWonOneKeepsItsOwnClock) {
    enterBattle();
    seconds(10);
    killMonsters();
    ASSERT_FALSE(logic->battleClockRunning());
    enterBattle();
    seconds(5);
    EXPECT_TRUE(logic->battleClockRunning());
    EXPECT_EQ(logic->battleTimeLeft(), 175);
    logic->hideUIMain();
    EXPECT_FALSE(logic->battleClockRunning()) << "leaving the new battle still stops its clock";
}

TEST_F(BattleHudTest, TheNextSceneStartsWithTheFallen) {
    enterBattle(kTwoSceneInstance, 430010, {12, 56});  // the mill's birth cell, whose view holds its foes
    world::BaseSprite* fallen = BattleTeams::ownTeam()->members().back();
    fallen->setDeath();
    seconds(10);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NEXT_SCENE_TO_INSTANCE);
    EXPECT_EQ(DataManager::getInstance()->fallenHeroes, std::vector<int>{fallen->getID()});
    EXPECT_EQ(DataManager::getInstance()->instanceTimeCarried, 230);  // of its 240 s
    EXPECT_EQ(DataManager::getInstance()->currentSceneId, 430005);
}

TEST_F(BattleHudTest, ATreasureBattleOffersARevivalBeforeItsLossGoesToTheExpedition) {
    DataManager::getInstance()->setSceneType(5);
    DataManager::getInstance()->setResurrectionPrice(50);
    enterBattle();
    seconds(20);
    killHeroes();
    // The offer holds the verdict and the clock.
    ASSERT_NE(UITips2::shown(), nullptr);
    seconds(4);
    EXPECT_EQ(logic->battleTimeLeft(), 160);
    EXPECT_TRUE(probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.empty());
    // Refused by the server: the loss goes to the expedition, which sends its own exit; nothing is sent here.
    Events::EVENTPARAM refused;
    refused.i0 = 1;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_RESURRECTION, &refused);
    EXPECT_EQ(probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.size(), 1u);
    ASSERT_EQ(probes[Events::CE_ORNAMENT_EXIT_SEND]->seen.size(), 1u);
    EXPECT_EQ(probes[Events::CE_ORNAMENT_EXIT_SEND]->seen.front().i0, 0);
    EXPECT_EQ(probes[Events::CE_ORNAMENT_EXIT_SEND]->seen.front().i4, 20);
    EXPECT_TRUE(frames.of<Packets::CGChapterEnd>().empty());
    EXPECT_TRUE(probes[Events::CE_RESURRECTION]->seen.empty());
    UITips2::hideUI();
}

// A fallen hero's combined skill cannot be cast; once the hero is revived it can again.
TEST_F(BattleHudTest, ACombinedSkillComesBackWithTheHeroesItNeeds) {
    enterBattle();
    UISkillClickBattle* button = hud()->UIMainWarCombineSkillButton[0];
    ASSERT_TRUE(button && button->isVisible()) << "the first two heroes share a combined skill";
    EXPECT_TRUE(button->isAvailable());
    world::FightManager& fight = world::FightManager::getInstance();
    world::BaseSprite* hero = fight.findMember(10001);
    ASSERT_NE(hero, nullptr);
    world::BaseSprite* team = hero->getHoster();
    ASSERT_NE(team, nullptr);
    hero->setDeath();
    frame();
    EXPECT_FALSE(button->isAvailable());
    EXPECT_EQ(fight.findMember(10001), nullptr) << "the fallen hero has left the field";
    Events::EVENTPARAM revived;
    revived.i0 = 10003;  // another hero: the skill still needs the fallen one
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_RE_SKILL_UPDATE_PARAM, &revived);
    EXPECT_FALSE(button->isAvailable());
    // The team places the revived hero anew.
    team->reviveFollower(10001, 500, 0, 1);
    ASSERT_NE(fight.findMember(10001), nullptr);
    EXPECT_FALSE(fight.findMember(10001)->IsDeath());
    revived.i0 = 10001;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_RE_SKILL_UPDATE_PARAM, &revived);
    EXPECT_TRUE(button->isAvailable());
}

// In a battle every hero casts by itself, but a combination skill only beside the heroes it names: Circle of Dawn
// needs Edric, Gideon and Ivo. Edric alone never casts it; with all three one of them holds it and casts it, and
// once Ivo falls nobody does.
TEST_F(BattleHudTest, AHeroCastsItsCombinationSkillOnlyBesideItsPartners) {
    constexpr int kCircleOfDawn = 20002;
    DataManager* data = DataManager::getInstance();
    data->getFollowerData(10003)->addSkill(SkillData::create(kCircleOfDawn, 1));
    struct Case {
        const char* what;
        std::vector<int> joining;
        std::size_t holders;
        bool casts;
    };
    for (const Case& c : {Case{"Edric without his partners", {}, 0, false},
                          Case{"Edric, Gideon and Ivo", {10004, 10005}, 1, true}}) {
        for (int id : c.joining) {
            engine::Ref<FollowerData> hero(FollowerData::create());
            hero->setFollowerId(id);
            hero->setCharacterSetupId(id);
            hero->setGrade(1);
            hero->setMaxHp(300);
            hero->addSkill(SkillData::create(kCircleOfDawn, 1));
            data->addFollowerData(hero);
            data->getRankData(-1)->addFollower(hero);
        }
        enterBattle();
        world::MyPlayer* team = BattleTeams::ownTeam();
        std::vector<world::Follower*> holders;
        for (world::BaseSprite* member : team->members()) {
            member->clean(world::Status::Protect);  // the fixture's shield would hold its skills
            if (member->combinedSkills().contains(kCircleOfDawn))
                holders.push_back(static_cast<world::Follower*>(member));
        }
        EXPECT_EQ(holders.size(), c.holders) << c.what;
        // The goblins stand in reach whatever the hits do; half a minute outlasts the skill's cooldown.
        team->setEnemy(monsterTeam()->getID(), world::kMonsterTeam);
        const auto combinationCasts = [&] {
            for (int i = 0; i < 300; ++i) {
                monsterTeam()->position = team->position + engine::Vec2(32, 0);
                for (world::BaseSprite* member : team->members()) static_cast<world::Follower*>(member)->updateSkill(0.1f);
            }
            int uses = 0;
            for (world::BaseSprite* member : team->members())
                if (const AIStatisticsData* s = data->getStatistics(member->getID())) uses += s->getCombinSkillTime();
            return uses;
        };
        EXPECT_EQ(combinationCasts() > 0, c.casts) << c.what;
        if (!c.casts) continue;
        world::BaseSprite* ivo = world::FightManager::getInstance().findMember(10005);
        ASSERT_NE(ivo, nullptr);
        team->removeFollwerForId2(ivo->getID());
        for (world::BaseSprite* member : team->members())
            EXPECT_FALSE(member->combinedSkills().contains(kCircleOfDawn)) << "Ivo has fallen";
        const int before = combinationCasts();
        EXPECT_EQ(combinationCasts(), before) << "nobody casts it without Ivo";
    }
}

// A combined skill whose hero has fallen says so in a caption under its button, where the Auto button has its own:
// on the picture the word would cross it. Each caption reads inside the screen, at the size of "Auto" and on its
// line, and clear of the buttons and captions beside it, with all five buttons shown and out of reach.
TEST_F(BattleHudTest, AnUnusableCombinedSkillsCaptionStandsUnderItsButtonClearOfItsNeighbours) {
    enterBattle();
    UIMainWar* war = hud();
    ASSERT_TRUE(war->UIMainWarAutoLayer);
    const auto box = [](const engine::Node& node) {
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // The ink's span across, from the first pen to the last advance, and the label's height.
    const auto textBox = [](const engine::Label& label) {
        const auto& pens = label.characterPositions();
        const std::string& text = label.string();
        const float right = pens.back().x + label.font()->metrics(static_cast<char32_t>(text.back())).advance;
        const engine::Vec2 low = label.convertToWorldSpace({pens.front().x, 0});
        const engine::Vec2 high = label.convertToWorldSpace({right, label.contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const auto scaleOf = [](const engine::Node& node) {
        return node.convertToWorldSpace({1, 0}).x - node.convertToWorldSpace({0, 0}).x;
    };
    engine::Label* autoCaption = nullptr;
    for (const auto& child : war->UIMainWarAutoLayer->children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) autoCaption = label;
    ASSERT_TRUE(autoCaption);
    const engine::Rect autoText = textBox(*autoCaption);
    const engine::Rect screen(0, 0, 1280, 720);
    constexpr float kWordGap = 10;
    std::vector<engine::Rect> buttons, captions;
    for (auto& button : war->UIMainWarCombineSkillButton) {
        ASSERT_TRUE(button && button->look.unable && button->look.icon);
        button->setVisible(true);
        button->setUnable(true);
        buttons.push_back(box(*button));
        captions.push_back(textBox(*button->look.unable));
    }
    frame();
    for (std::size_t k = 0; k < captions.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "button " << k + 1);
        const engine::Label& unable = *war->UIMainWarCombineSkillButton[k]->look.unable;
        ASSERT_EQ(unable.string(), "Unusable");
        const engine::Rect& caption = captions[k];
        EXPECT_TRUE(screen.contains(caption.origin) && screen.contains({caption.maxX(), caption.maxY()}))
            << "inside the screen";
        EXPECT_LE(caption.maxY(), buttons[k].minY()) << "under the button, off its picture";
        EXPECT_NEAR(caption.center().x, buttons[k].center().x, 1) << "centred under it";
        EXPECT_NEAR(caption.minY(), autoText.minY(), 2) << "on the line of Auto's caption";
        EXPECT_NEAR(unable.fontSize() * scaleOf(unable), autoCaption->fontSize() * scaleOf(*autoCaption), 1)
            << "as large as Auto's caption";
        EXPECT_TRUE(caption.intersection(box(*war->UIMainWarAutoLayer)).size.isEmpty()) << "clear of the Auto button";
        for (std::size_t other = 0; other < captions.size(); ++other) {
            if (other == k) continue;
            // Two words side by side read as two with a space of a letter or so between them.
            const engine::Rect spaced(captions[other].minX() - kWordGap, captions[other].minY(),
                                      captions[other].size.width + 2 * kWordGap, captions[other].size.height);
            EXPECT_TRUE(caption.intersection(spaced).size.isEmpty()) << "clear of button " << other + 1 << "'s caption";
            EXPECT_TRUE(caption.intersection(buttons[other]).size.isEmpty()) << "clear of button " << other + 1;
        }
    }
}

// The target's panel shows its name over its bars and up to six status icons. A long name (a team's, or a player's
// in the arena) runs the name label's whole width, so the icons keep a row of their own: each inside the panel, clear
// of the name label, the bars, their figures, the Team button and of one another. The row of the target's heroes,
// which the Team button folds out, comes under both and leaves the button free to fold it in again.
TEST_F(BattleHudTest, TheTargetsStatusIconsKeepClearOfItsNameAndBars) {
    enterBattle();
    UIMainWar* war = hud();
    ASSERT_TRUE(war->UIMainWarEnemyLayer && war->UIMainWarEnemyNameLabel && war->UIMainWarEnemySpreadBtn &&
                war->UIMainWarEnemySkillLayer);
    const auto box = [](const engine::Node& node) {
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                            std::abs(high.y - low.y));
    };
    war->UIMainWarEnemyLayer->setVisible(true);
    war->UIMainWarEnemySkillLayer->setVisible(true);
    war->UIMainWarEnemyNameLabel->setString("Wyvern Matriarch");
    for (auto& icon : war->UIMainWarEnemyLayerBuffIcon) {
        ASSERT_TRUE(icon);
        icon->setVisible(true);
    }
    frame();
    const engine::Rect panel = box(*war->UIMainWarEnemyLayer);
    const engine::Rect heroes = box(*war->UIMainWarEnemySkillLayer);
    EXPECT_TRUE(heroes.intersection(panel).size.isEmpty()) << "the heroes' row under the panel";
    EXPECT_TRUE(heroes.intersection(box(*war->UIMainWarEnemySpreadBtn)).size.isEmpty())
        << "the heroes' row clear of the Team button";
    const std::vector<std::pair<const char*, engine::Node*>> others = {
        {"the name label", war->UIMainWarEnemyNameLabel},  {"the HP bar", war->UIMainWarEnemyHPBar},
        {"the HP figure", war->UIMainWarEnemyHPNum},       {"the MP bar", war->UIMainWarEnemyMPBar},
        {"the MP figure", war->UIMainWarEnemyMPNum},       {"the Team button", war->UIMainWarEnemySpreadBtn},
    };
    std::vector<engine::Rect> icons;
    for (auto& icon : war->UIMainWarEnemyLayerBuffIcon) icons.push_back(box(*icon));
    for (std::size_t k = 0; k < icons.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "status icon " << k + 1);
        const engine::Rect& icon = icons[k];
        EXPECT_GT(icon.size.width, 0);
        EXPECT_TRUE(panel.contains(icon.origin) && panel.contains({icon.maxX(), icon.maxY()}))
            << "inside the panel";
        for (const auto& [what, node] : others) {
            ASSERT_TRUE(node) << what;
            EXPECT_TRUE(icon.intersection(box(*node)).size.isEmpty()) << "clear of " << what;
        }
        for (std::size_t other = k + 1; other < icons.size(); ++other)
            EXPECT_TRUE(icon.intersection(icons[other]).size.isEmpty()) << "clear of status icon " << other + 1;
    }
}

// Between players a portrait's press and a combined press each send the skill with the team's cell.
TEST_F(BattleHudTest, APlayerBattleSendsEachSkillWithTheTeamsCell) {
    enterBattle();
    logic->setAutoFighting(false);
    world::MyPlayer* team = BattleTeams::ownTeam();
    int portrait = -1;
    for (int i = 0; i < 10 && portrait < 0; ++i) {
        world::BaseSprite* hero = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        if (hero && BattleTeams::activeSkillOf(*hero) == 100011) portrait = i;
    }
    ASSERT_GE(portrait, 0);
    BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(portrait))->setMp(50);
    for (world::BaseSprite* hero : BattleTeams::heroesOf(team)) hero->clean(world::Status::Protect);
    ASSERT_TRUE(hud()->UIMainWarCombineSkillButton[0] && hud()->UIMainWarCombineSkillButton[0]->isVisible());
    DataManager::getInstance()->setIsPVP(true);
    team->setEnemy(monsterTeam()->getID(), world::kMonsterTeam);
    team->setISFighting(true);
    const engine::Vec2 cell = world::GameMap::getInstance()->getMapToNetPoint(team->position);
    ASSERT_TRUE(cell.x != 0 || cell.y != 0);
    SentFrames sent;
    logic->callBackKillButton(engine::box(portrait));
    logic->callBackKillButton2(engine::box(0));
    const auto uses = sent.of<Packets::CGPvpUseSkill>();
    ASSERT_EQ(uses.size(), 2u) << "the portrait's and the combined one";
    for (const Packets::CGPvpUseSkill& use : uses) {
        EXPECT_EQ(use.x, static_cast<int>(cell.x)) << use.skillId;
        EXPECT_EQ(use.y, static_cast<int>(cell.y)) << use.skillId;
    }
    DataManager::getInstance()->setIsPVP(false);
}

// Each drop fills the loot row: the single item, each ornament in its quality, each of the goods by its amount; the
// same id adds to its slot, and a sixth kind finds none.
TEST_F(BattleHudTest, DropsFillTheLootRowByKindAndAmount) {
    enterBattle();
    struct Drop {
        int item = 0;
        std::vector<int> ornaments;
        std::vector<std::uint8_t> qualities;
        std::vector<std::pair<int, int>> goods;
    };
    const Drop drops[] = {
        {.item = 330001},
        {.ornaments = {1, 3}, .qualities = {2, 5}},
        {.goods = {{330002, 4}, {330001, 2}}},
        {.goods = {{320001, 1}, {340001, 7}}},
    };
    for (const Drop& d : drops) {
        engine::Ref<DropData> drop = DropData::create();
        drop->setGoodId(d.item);
        drop->ids = d.ornaments;
        drop->flags = d.qualities;
        for (const auto& [id, amount] : d.goods) {
            drop->goodsIds.push_back(id);
            drop->goodsNumbers.push_back(amount);
        }
        Events::raise(Events::DropGoods{.drop = drop.get()});
    }
    struct Slot {
        int id;
        int amount;
        int ornamentQuality;  // 0 for goods
    };
    const Slot expected[] = {{330001, 3, 0}, {1, 1, 2}, {3, 1, 5}, {330002, 4, 0}, {320001, 1, 0}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << i);
        UIItemClick* slot = hud()->UIMainWarLostGoodsIcon[i];
        ASSERT_TRUE(slot && slot->isVisible());
        EXPECT_EQ(slot->getID(), expected[i].id);
        EXPECT_EQ(slot->getNum(), expected[i].amount);
        const auto* plate = dynamic_cast<engine::Sprite*>(slot->look.ornamentPlate.get());
        EXPECT_EQ(plate && plate->isVisible(), expected[i].ornamentQuality > 0);
        if (expected[i].ornamentQuality > 0 && plate) {
            EXPECT_EQ(plate->spriteFrame(), engine::SpriteFrameCache::instance().find(fmt::format(
                                                "UI_Treasure_Back_{:02d}.png", expected[i].ornamentQuality)));
        }
    }
}

// A box's place is a map point, and the team's walk takes map points: the team goes to the box itself, wherever the
// camera looks, and the box plays its opening and falls; a box already open and the monsters that fight are left
// alone.
TEST_F(BattleHudTest, TheTeamWalksToEachStandingBoxAndOpensIt) {
    enterBattle();
    world::FightManager& fight = world::FightManager::getInstance();
    world::GameCamera::getInstance().setCameraPoint({640, 200});
    const engine::Vec2 place(900, 420);
    auto addBox = [&](int id) -> world::BaseSprite& {
        world::BaseSprite& box = fight.addTeam(id, world::kMonsterTeam, 1, place);
        static_cast<world::GeneralMonster&>(box).setMonsterType(4);
        fight.addMember(box, 9'000'000 + id, 0, {}).setTotalHp(10);
        return box;
    };
    world::BaseSprite& box = addBox(901);
    world::BaseSprite& open = addBox(902);
    open.members().front()->setDeath();
    EXPECT_EQ(BattleTeams::openBoxes(), std::vector<int>{901});
    world::BaseSprite* chest = box.members().front();
    EXPECT_TRUE(chest->openingBox());
    // The own team sets off for the box; once the box has fallen it may go on elsewhere.
    const engine::Vec2 target = BattleTeams::ownTeam()->getTargetPoint();
    EXPECT_FLOAT_EQ(target.x, place.x);
    EXPECT_FLOAT_EQ(target.y, place.y);
    frame(3);
    EXPECT_FALSE(chest->IsDeath()) << "the box falls only when its opening has played";
    frame(30);
    EXPECT_TRUE(chest->IsDeath());
    EXPECT_FALSE(chest->openingBox());
    for (const auto& team : fight.teams()) {
        if (team->getSpriteType() == world::kMonsterTeam && team != &box && team != &open) {
            EXPECT_TRUE(team->alive()) << "only boxes open";
        }
    }
}

// A granted revival raises the fallen where they fell, and a team that falls again is offered another one: each fall
// of the same team is told, not only its first.
TEST_F(BattleHudTest, ARevivedTeamStandsAgainAndItsNextFallIsOfferedToo) {
    DataManager::getInstance()->setSceneType(5);
    enterBattle();
    seconds(20);
    killHeroes();
    ASSERT_NE(UITips2::shown(), nullptr);
    UITips2::hideUI();
    Events::EVENTPARAM granted;
    granted.i0 = 0;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ORNAMENT_RESURRECTION, &granted);
    EXPECT_EQ(probes[Events::CE_RESURRECTION]->seen.size(), 1u);
    frame(40);  // the rise takes a second
    const world::BaseSprite* team = BattleTeams::ownTeam();
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->alive());
    for (const world::BaseSprite* member : team->members()) {
        EXPECT_FALSE(member->IsDeath()) << member->getID();
        EXPECT_EQ(member->getHp(), member->getTotalHp()) << member->getID();
    }
    killHeroes();
    EXPECT_NE(UITips2::shown(), nullptr) << "the second fall is offered a revival too";
    EXPECT_TRUE(probes[Events::CE_INSTANCE_RESULT_SHOW]->seen.empty());
    UITips2::hideUI();
}

TEST_F(BattleHudTest, BattlesBetweenPlayersReadTheirEventsAtTheirOwnPlaces) {
    enterBattle();
    world::BaseSprite* hero = BattleTeams::ownTeam()->members().front();
    Events::EVENTPARAM dead;
    dead.i0 = 7;  // not the id
    dead.i8 = hero->getID();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PVP_DEATH, &dead);
    EXPECT_TRUE(hero->IsDeath());
    Events::EVENTPARAM counters;
    counters.i0 = 42;
    counters.i4 = 3;
    counters.i8 = 1;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PVP_TARGET_REFRESH, &counters);
    EXPECT_EQ(logic->battleTimeLeft(), 42);
    EXPECT_EQ(logic->battleNormalLeft(), 3);
    EXPECT_EQ(logic->battleBossLeft(), 1);
    EXPECT_EQ(text(hud()->UIMainWarInformationLabel2), "00:42");

    // The server's statuses: shown and taken away by their effect row, on the member the record names.
    world::BaseSprite* other = BattleTeams::ownTeam()->members().back();
    const world::SkillDef* skill = world::FightManager::getInstance().skill(100031);
    ASSERT_TRUE(skill && !skill->effectIds.empty());
    const T_SKILL_EFFECT* row = DBManager::getInstance()->querySkillEffect(skill->effectIds.front());
    ASSERT_NE(row, nullptr);
    auto buffs = [&](std::uint8_t operation) {
        engine::Ref<PvpBuffInfo> buff = PvpBuffInfo::create();
        buff->setId(other->getID());
        buff->kinds = {operation};
        buff->values = {row->id};
        Events::EVENTPARAM param(engine::box(RefList<PvpBuffInfo>{buff}));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_PVP_ADD_BUFF, &param);
    };
    buffs(1);
    EXPECT_TRUE(other->isExistenceBuff(row->kind));
    EXPECT_FALSE(BattleTeams::ownTeam()->members().front()->isExistenceBuff(row->kind)) << "only the named member";
    buffs(2);
    EXPECT_FALSE(other->isExistenceBuff(row->kind));
}

// A portrait's press pays the skill's cost (10 MP for the first hero's strike) and casts only once its team fights;
// a hero short of MP does not cast.
TEST_F(BattleHudTest, APortraitsSkillIsPaidForAndWaitsForTheFight) {
    enterBattle();
    logic->setAutoFighting(false);
    world::FightManager& fight = world::FightManager::getInstance();
    world::MyPlayer* team = BattleTeams::ownTeam();
    ASSERT_NE(team, nullptr);
    int portrait = -1;
    for (int i = 0; i < 10 && portrait < 0; ++i) {
        world::BaseSprite* hero = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        if (hero && BattleTeams::activeSkillOf(*hero) == 100011) portrait = i;
    }
    ASSERT_GE(portrait, 0);
    world::BaseSprite* hero = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(portrait));
    hero->clean(world::Status::Protect);  // the fixture's shield would hold its skills
    // A skill waits until the team stands at its foe and fights: a target it still walks up to is not enough, for a
    // press nor for the automatic fight. A press of a skill that helps the own team goes at any time, while the
    // automatic fight waits with it too. The help stands in the strike's place, at its cost, and puts no status on
    // the own team.
    const world::SkillDef strikeDef = *fight.skill(100011);
    world::SkillDef helpDef = strikeDef;
    helpDef.type = 2;
    helpDef.targetKind = 1;
    helpDef.effectIds.clear();
    struct Press {
        const char* what;
        bool helps;
        bool automatic;
        bool targeted;
        bool fighting;
        int mp;
        int mpAfter;
        bool casts;
    };
    for (const Press& p : {Press{"walking up, automatic", false, true, true, false, 50, 50, false},
                           Press{"fighting, automatic", false, true, true, true, 50, 40, true},
                           Press{"short of MP", false, false, true, true, 9, 9, false},
                           Press{"without a target", false, false, false, false, 50, 50, false},
                           Press{"walking up", false, false, true, false, 50, 50, false},
                           Press{"paid and cast", false, false, true, true, 50, 40, true},
                           Press{"help, walking up", true, false, true, false, 50, 40, true},
                           Press{"help, walking up, automatic", true, true, true, false, 50, 50, false},
                           Press{"help, fighting, automatic", true, true, true, true, 50, 40, true}}) {
        fight.addSkill(p.helps ? helpDef : strikeDef);
        team->cleanEnemy();
        if (p.targeted) team->setEnemy(monsterTeam()->getID(), world::kMonsterTeam);
        team->setISFighting(p.fighting);
        hero->setMp(p.mp);
        logic->setAutoFighting(p.automatic);
        // Its cooldown is over: a cast before restarted it.
        hud()->UIMainWarSkillButton[static_cast<std::size_t>(portrait)]->setCDTime(0);
        const int before = fight.castCount();
        if (p.automatic) {
            logic->refreshUIMainWarData(true);
        } else {
            logic->callBackKillButton(engine::box(portrait));
        }
        EXPECT_EQ(hero->getMp(), p.mpAfter) << p.what;
        EXPECT_EQ(fight.castCount() > before, p.casts) << p.what;
    }
    fight.addSkill(strikeDef);
    logic->setAutoFighting(false);
    // A cast hero calls out its skill's name while the settings show skill names, and keeps quiet otherwise.
    const world::SkillDef* strike = fight.skill(100011);
    ASSERT_NE(strike, nullptr);
    for (const bool named : {false, true}) {
        fight.setIsSkillName(named);
        hero->talk("");
        hero->setMp(50);
        team->setEnemy(monsterTeam()->getID(), world::kMonsterTeam);
        team->setISFighting(true);
        logic->callBackKillButton(engine::box(portrait));
        EXPECT_EQ(hero->talkText(), named ? strike->name + " !" : "") << named;
    }
    fight.setIsSkillName(true);
}

// The values the server sends with a hero reach its fighter, and its attack speed paces its portrait's cooldown: a
// hero of attack speed 221 waits its skill's cooldown / 1.221, one of none the whole cooldown.
TEST_F(BattleHudTest, AHerosSentRatingsReachItsFighterAndItsAttackSpeedShortensItsCooldown) {
    FollowerData* quick = DataManager::getInstance()->getFollowerData(10001);
    ASSERT_NE(quick, nullptr);
    quick->setCrt(44);
    quick->setDodge(39);
    quick->setHit(19);
    quick->setAttackSpeed(221);
    enterBattle();
    world::FightManager& fight = world::FightManager::getInstance();
    world::MyPlayer* team = BattleTeams::ownTeam();
    int checked = 0;
    for (int i = 0; i < 10; ++i) {
        world::BaseSprite* member = BattleTeams::heroAtSlot(team, Utils::UIPotionToIndex(i));
        const FollowerData* hero = member ? DataManager::getInstance()->getFollowerData(member->getID()) : nullptr;
        if (!hero) continue;
        const bool fast = hero->getCharacterSetupId() == 10001;
        SCOPED_TRACE(hero->getCharacterSetupId());
        EXPECT_EQ(member->getCrt(), fast ? 44 : 0);
        EXPECT_EQ(member->getDodge(), fast ? 39 : 0);
        EXPECT_EQ(member->getHit(), fast ? 19 : 0);
        EXPECT_EQ(member->getAttackSpeed(), fast ? 221 : 0);
        const world::SkillDef* skill = fight.skill(BattleTeams::activeSkillOf(*member));
        ASSERT_NE(skill, nullptr);
        const float cooldown = static_cast<float>(skill->cooldownMs) / 1000.0f;
        UICharacterClickWar* portrait = hud()->UIMainWarSkillButton[static_cast<std::size_t>(i)];
        ASSERT_NE(portrait, nullptr);
        EXPECT_NEAR(portrait->ring.effectiveCD, fast ? cooldown / 1.221f : cooldown, 1e-4f);
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// The auto plaque covers none of the drops' slots down the left edge, whether they show goods yet or not, and
// stands right beside their column.
void expectBesideTheDrops(const UIMainWar& war, const engine::Node& plaque) {
    const auto box = [](const engine::Node& node) {
        const engine::Vec2 low = node.convertToWorldSpace({0, 0});
        const engine::Vec2 high = node.convertToWorldSpace({node.contentSize().width, node.contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const engine::Rect drawn = box(plaque);
    float column = 0;
    for (const auto& slot : war.UIMainWarLostGoodsIcon) {
        ASSERT_TRUE(slot);
        const engine::Rect goods = box(*slot);
        column = std::max(column, goods.maxX());
        EXPECT_TRUE(drawn.intersection(goods).size.isEmpty())
            << "plaque " << drawn.minX() << "-" << drawn.maxX() << " over the goods at " << goods.minX() << "-"
            << goods.maxX() << ", " << goods.minY() << "-" << goods.maxY();
    }
    EXPECT_NEAR(drawn.minX(), column, 10) << "beside the column";
}

// Auto fight's effect stands under the goals while the attack list is open and at the top while it is folded; in
// the arena it stands under the information, and switching auto fight on never opens or folds the list.
TEST_F(BattleHudTest, TheAutoEffectStandsByTheSceneAndTheFold) {
    enterBattle();
    UIMainWar* war = hud();
    ASSERT_TRUE(war->UIMainWarAllNode && war->UIMainWarInformationLayer && war->UIMainWarRequirementLayer);
    struct Case {
        int sceneType;
        bool open;
    };
    for (const Case c : {Case{2, true}, Case{2, false}, Case{SCENE_ARENA, true}, Case{SCENE_ARENA, false}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.sceneType << (c.open ? " open" : " folded"));
        DataManager::getInstance()->setSceneType(c.sceneType);
        logic->setAutoFighting(false);
        if (war->UIMainWarAllNode->isVisible() != c.open) logic->functionAttackSpread(false);
        ASSERT_EQ(war->UIMainWarAllNode->isVisible(), c.open);
        logic->setAutoFighting(true);
        engine::Node* effect = logic->autoEffect();
        ASSERT_TRUE(effect && effect->isVisible());
        EXPECT_EQ(war->UIMainWarAllNode->isVisible(), c.open) << "the fold stays";
        const float top = war->contentSize().height - effect->contentSize().height;
        const float y = c.sceneType == SCENE_ARENA ? war->UIMainWarInformationLayer->position().y - 50
                        : c.open                   ? war->UIMainWarRequirementLayer->position().y - 50
                                                   : top;
        EXPECT_FLOAT_EQ(effect->position().y, y);
        expectBesideTheDrops(*war, *effect);
        // Folding and unfolding moves it too: 70 under the arena's information, 50 under the goals.
        logic->functionAttackSpread(false);
        const bool open = war->UIMainWarAllNode->isVisible();
        EXPECT_NE(open, c.open);
        const float folded = !open                            ? top
                             : c.sceneType == SCENE_ARENA ? war->UIMainWarInformationLayer->position().y - 70
                                                          : war->UIMainWarRequirementLayer->position().y - 50;
        EXPECT_FLOAT_EQ(effect->position().y, folded);
        expectBesideTheDrops(*war, *effect);
    }
}

// The fold button's sign is what its press does: "-" folds the panels down the right side, "+" brings them back.
TEST_F(BattleHudTest, TheFoldButtonSaysWhatItsPressDoes) {
    enterBattle();
    UIMainWar* war = hud();
    ASSERT_TRUE(war->UIMainWarAllNode && war->UIMainWarUIButton);
    ASSERT_TRUE(war->UIMainWarAllNode->isVisible());
    EXPECT_EQ(war->UIMainWarUIButton->currentTitle(), "-");
    for (const bool open : {false, true, false}) {
        SCOPED_TRACE(open ? "unfolded" : "folded");
        logic->onClickButtonCallBack_UIMainWarUIButton(nullptr, {});
        EXPECT_EQ(war->UIMainWarAllNode->isVisible(), open);
        EXPECT_EQ(war->UIMainWarUIButton->currentTitle(), open ? "-" : "+");
    }
}

TEST_F(BattleHudTest, TheTownForgetsTheBattlesHudAndAutoEffect) {
    enterBattle();
    logic->setAutoFighting(true);
    ASSERT_TRUE(hud() && logic->autoEffect());
    logic->ShowUIMain(UIMainLogic::UI_TYPE_MAIN_TOWN);
    ASSERT_TRUE(logic->townHud());
    EXPECT_EQ(hud(), nullptr);
    EXPECT_EQ(logic->autoEffect(), nullptr);
}

// A charge asked about without a block for the answer spends nothing of the meter.
TEST_F(BattleHudTest, OnlyAChargeQuestionWithRoomForTheAnswerSpendsTheMeter) {
    enterBattle();
    for (int i = 0; i < 5; ++i) Events::EventInterface::ExecuteCallbackEvent(Events::CE_QUERY_ENERGY_FOR_CHARGE);
    for (int i = 0; i < 5; ++i) {
        Events::EVENTPARAM asked;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_QUERY_ENERGY_FOR_CHARGE, &asked);
        EXPECT_EQ(asked.i0, 1) << "charge " << i << " of a full meter";
    }
    Events::EVENTPARAM asked;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_QUERY_ENERGY_FOR_CHARGE, &asked);
    EXPECT_EQ(asked.i0, 0) << "the meter is spent";
}

// A fallen member's team remembers the fallen's character, which the death-waiting scripts read: a monster's team
// as a hero's.
TEST_F(BattleHudTest, AFallenMembersTeamRemembersWhomItLost) {
    enterBattle();
    for (world::BaseSprite* team : {static_cast<world::BaseSprite*>(monsterTeam()),
                                    static_cast<world::BaseSprite*>(BattleTeams::ownTeam())}) {
        ASSERT_TRUE(team && !team->members().empty());
        world::BaseSprite* fallen = team->members().back();
        const int character = fallen->getCharacterSetupId() > 0 ? fallen->getCharacterSetupId() : 4711;
        fallen->setCharacterSetupId(character);
        team->setScriptMonsterFollowerId(0);
        // The fallen leaves the field with its death: only its id is used from here on.
        Events::raise(Events::SpriteDeath{.spriteId = fallen->getID(), .spriteType = world::kMember});
        EXPECT_EQ(team->getScriptMonsterFollowerId(), character) << team->getName();
    }
}

TEST_F(BattleHudTest, TheEnemyPanelShowsTheTargetsOwnFace) {
    enterBattle();
    auto face = [&] {
        const engine::Texture* picture = hud()->UIMainWarEnemyIcon->icon->texture();
        return picture ? picture->name() : std::string("-");
    };
    ASSERT_TRUE(hud()->UIMainWarEnemyIcon && hud()->UIMainWarEnemyIcon->icon);

    // A monster team: its row's name, and the face and grade of the monster the row names.
    world::BaseSprite* monsters = monsterTeam();
    T_MONSTER_TEAM row;
    row.id = BattleTeams::monsterTeamOf(monsters->getID());
    DBManager::getInstance()->queryMonsterTeam(row);
    T_MONSTER_MODEL model;
    model.id = row.icon;
    DBManager::getInstance()->queryMonster(model);
    target(monsters->getID(), world::kMonsterTeam);
    EXPECT_EQ(text(hud()->UIMainWarEnemyNameLabel), row.names);
    EXPECT_NE(face().find(std::to_string(model.iconId)), std::string::npos) << face();
    EXPECT_EQ(text(hud()->UIMainWarEnemyIcon->level), std::to_string(model.grade));
    // The bars are the leading monster's, whatever the others have left.
    ASSERT_GE(monsters->members().size(), 2u);
    for (world::BaseSprite* member : monsters->members()) {
        member->setHp(member->getTotalHp());
        member->setMp(member->getTotalMp());
    }
    world::BaseSprite* head = monsters->getLeader();
    head->setHp(head->getTotalHp() / 2);
    head->setMp(0);
    target(monsters->getID(), world::kMonsterTeam);
    EXPECT_EQ(text(hud()->UIMainWarEnemyHPNum),
              fmt::format("{:.2f}%", 100.0 * (head->getTotalHp() / 2) / head->getTotalHp()));
    EXPECT_EQ(text(hud()->UIMainWarEnemyMPNum), "0.00%");
    // So are the status icons: a bleed on the leading monster shows, one on another member does not.
    ASSERT_EQ(hud()->UIMainWarEnemyLayerBuffIcon.size(), 6u);
    for (world::BaseSprite* member : monsters->members())
        if (member != head) member->addEffectExcess(5, 0, 300003);
    head->addEffectExcess(1, 0, 300001);
    target(monsters->getID(), world::kMonsterTeam);
    EXPECT_TRUE(hud()->UIMainWarEnemyLayerBuffIcon[0]->isVisible());
    EXPECT_FALSE(hud()->UIMainWarEnemyLayerBuffIcon[1]->isVisible());
    // Its picture is the status's own, and another status on the same place shows its own picture.
    const auto statusPicture = [&] {
        const engine::Texture* picture = hud()->UIMainWarEnemyLayerBuffIcon[0]->texture();
        return picture ? picture->name() : std::string("-");
    };
    const int bleed = head->getBuffIcon(0);
    EXPECT_NE(statusPicture().find(std::to_string(bleed)), std::string::npos) << statusPicture();
    head->removeEffectExcess(1);
    head->addEffectExcess(5, 0, 300003);
    target(monsters->getID(), world::kMonsterTeam);
    ASSERT_NE(head->getBuffIcon(0), bleed);
    EXPECT_NE(statusPicture().find(std::to_string(head->getBuffIcon(0))), std::string::npos) << statusPicture();
    head->removeEffectExcess(5);
    target(monsters->getID(), world::kMonsterTeam);
    EXPECT_FALSE(hud()->UIMainWarEnemyLayerBuffIcon[0]->isVisible());

    // Another player's team: its name, and the head and grade of its leading hero, not the monster's left over.
    targetBrenna();
    EXPECT_EQ(text(hud()->UIMainWarEnemyNameLabel), "Brenna");
    EXPECT_NE(face().find("100005"), std::string::npos) << face();
    EXPECT_EQ(text(hud()->UIMainWarEnemyIcon->level), "7");
}

// The Team button opens the target's own row: each slot of the target team shows its hero's face and bars, the
// fallen and the empty slots show as fallen, and another target draws its own heroes, not the first one's.
TEST_F(BattleHudTest, TheTeamRowShowsTheTargetsHeroesBySlot) {
    enterBattle();
    auto face = [&](std::size_t i) {
        const engine::Sprite* icon = hud()->UIMainWarEnemySkillButton[i]->look.icon.get();
        const engine::Texture* picture = icon ? icon->texture() : nullptr;
        return picture ? picture->name() : std::string("-");
    };
    auto portraitOf = [&](int slot) -> UICharacterClickWar* {
        for (int i = 0; i < 10; ++i)
            if (Utils::UIPotionToIndex(i) == slot) return hud()->UIMainWarEnemySkillButton[static_cast<std::size_t>(i)];
        return nullptr;
    };
    world::BaseSprite* monsters = monsterTeam();
    const std::vector<world::BaseSprite*> heroes = BattleTeams::heroesOf(monsters);
    ASSERT_GE(heroes.size(), 2u);
    target(monsters->getID(), world::kMonsterTeam);
    EXPECT_FALSE(shown(hud()->UIMainWarEnemySkillLayer));
    logic->onClickButtonCallBack_UIMainWarEnemySpreadBtn(nullptr, engine::ControlEvent::TouchUpInside);
    ASSERT_TRUE(shown(hud()->UIMainWarEnemySkillLayer));

    std::set<UICharacterClickWar*> filled;
    for (world::BaseSprite* member : heroes) {
        UICharacterClickWar* portrait = portraitOf(member->getPositionId());
        ASSERT_NE(portrait, nullptr) << member->getPositionId();
        filled.insert(portrait);
        const int icon = dynamic_cast<world::Follower*>(member)->getFollowerData()->getIcon();
        EXPECT_NE(portrait->look.icon->texture()->name().find(std::to_string(icon)), std::string::npos)
            << portrait->look.icon->texture()->name();
        EXPECT_TRUE(portrait->isAlive());
    }
    for (auto& portrait : hud()->UIMainWarEnemySkillButton) {
        if (!filled.count(portrait.get())) {
            EXPECT_FALSE(portrait->isAlive());
        }
    }

    // A wounded hero's bar follows its HP; a fallen one shows as fallen.
    heroes[0]->initProtect(0);
    heroes[0]->setHp(heroes[0]->getTotalHp() / 2);
    heroes[1]->setDeath();
    logic->refreshUIMainWarData(false);
    EXPECT_NEAR(portraitOf(heroes[0]->getPositionId())->hpBar->scaleX(), 0.5f, 0.01f);
    EXPECT_FALSE(portraitOf(heroes[1]->getPositionId())->isAlive());

    // The row's portraits only show the enemy: a tap casts nothing.
    const int casts = world::FightManager::getInstance().castCount();
    portraitOf(heroes[0]->getPositionId())->onClickButtonCallBack_UICharacterClickWarBtn(
        nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(world::FightManager::getInstance().castCount(), casts);

    // Another player's team of one: its hero in its own slot, every other portrait fallen.
    world::OtherPlayer* other = targetBrenna();
    logic->refreshUIMainWarData(false);
    const world::BaseSprite* brenna = BattleTeams::heroesOf(other).at(0);
    int alive = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        if (!hud()->UIMainWarEnemySkillButton[i]->isAlive()) continue;
        ++alive;
        EXPECT_EQ(hud()->UIMainWarEnemySkillButton[i].get(), portraitOf(brenna->getPositionId()));
        EXPECT_NE(face(i).find("100005"), std::string::npos) << face(i);
    }
    EXPECT_EQ(alive, 1);

    // Folded again, the row is hidden.
    logic->onClickButtonCallBack_UIMainWarEnemySpreadBtn(nullptr, engine::ControlEvent::TouchUpInside);
    EXPECT_FALSE(shown(hud()->UIMainWarEnemySkillLayer));
}

}  // namespace

// In the arena the opponent, idle for its 0.5 to 2.5 s and able to pay for it, charges straight at the own team.
TEST_F(BattleHudTest, TheArenaOpponentChargesAtTheOwnTeam) {
    enterBattle();
    world::OtherPlayer* other = targetBrenna();
    target(0, 0);
    world::BaseSprite* own = BattleTeams::ownTeam();
    other->position = own->position + engine::Vec2(600, 0);
    const engine::Vec2 from = other->position;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ARENA_DATA_INIT);
    for (int i = 0; i < 4 && !other->getCharge(); ++i) seconds(1);
    ASSERT_TRUE(other->getCharge()) << "it takes aim although it has a target, being not yet in combat";
    // Where the own team stood at the tick; both teams walk on a little within the last second.
    EXPECT_LT(other->getTargetPoint().distanceTo(own->position), 60.0f);
    EXPECT_LT(other->getTargetPoint().x, from.x - 400);
}

// A treasure room is dark but for the light around the own team, placed with the team and again at its revival;
// other battles are lit whole.
TEST_F(BattleHudTest, OnlyATreasureRoomIsCoveredAndTheCoverFollowsTheTeam) {
    enterBattle();
    EXPECT_EQ(world::GameMap::getInstance()->coverOverlay(), nullptr);
    DataManager::getInstance()->setSceneType(SCENE_TREASURE);
    enterBattle();
    world::GameMap* map = world::GameMap::getInstance();
    ASSERT_NE(map->coverOverlay(), nullptr);
    EXPECT_EQ(map->coverOverlay()->parent(), map);
    seconds(2);
    EXPECT_EQ(map->coverOverlay()->position(), BattleTeams::ownTeam()->position);
    killHeroes();
    UITips2::hideUI();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_RESURRECTION);
    ASSERT_NE(map->coverOverlay(), nullptr);
    EXPECT_EQ(map->coverOverlay()->position(), BattleTeams::ownTeam()->position);
}

// The server's announcements scroll one at a time, in the order they came.
TEST_F(BattleHudTest, AnnouncementsScrollOneAtATime) {
    enterBattle();
    const std::string first = "The moor road is open.", second = "Double gold tonight.";
    Events::raise(Events::GonggaoReceived{.text = &first});
    Events::raise(Events::GonggaoReceived{.text = &second});
    seconds(2);
    ASSERT_NE(UITipsAnnouncement::shown(), nullptr);
    EXPECT_EQ(text(UITipsAnnouncement::shown()->label), first);
    seconds(2);
    EXPECT_EQ(text(UITipsAnnouncement::shown()->label), first) << "the second waits for the end of the first";
    UITipsAnnouncement::hideUI();
    seconds(2);
    ASSERT_NE(UITipsAnnouncement::shown(), nullptr);
    EXPECT_EQ(text(UITipsAnnouncement::shown()->label), second);
    UITipsAnnouncement::hideUI();
}

