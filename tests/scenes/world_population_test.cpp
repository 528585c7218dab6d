#include "game/scenes/world_population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

#include "engine/scene/nine_slice_sprite.h"
#include "game/core/events/event_system.h"
#include "game/data/model/arena_records.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/rank_data.h"
#include "game/data/tables/rows_world.h"
#include "game/world/map/game_map.h"
#include "game/protocol/pvp.h"
#include "game/ui/screen/tips.h"
#include "tests/data/database_fixture.h"
#include "tests/features/feature_fixture.h"
#include "tests/ui/pack_fixture.h"

namespace scenes {
namespace {

Ref<FollowerData> hero(int id, int hp = 1000) {
    Ref<FollowerData> record = FollowerData::create();
    record->setFollowerId(id);
    record->setMaxHp(hp);
    record->setMoveSpeeds(96);
    return record;
}

Ref<MonsterData> monster(int id, int revival, int order = 1) {
    Ref<MonsterData> data = MonsterData::createMonsterData(T_SCENE_MONSTER{});
    data->setMonsterId(id);
    data->setRevivificationType(revival);
    data->setOrder(order);
    data->setType(1);
    data->addFollowerData(hero(id * 10).get());
    return data;
}

// The lowest and highest points that the notices on screen reach over five seconds of frames.
std::pair<float, float> noticeBand(WorldPopulation& population) {
    float low = 1e9f, high = 0;
    for (int frame = 0; frame < 30 * 5; ++frame) {
        population.updateMessage(1.0f / 30);
        for (const NoticeLabel& label : population.screenLabels()) {
            if (label.age < 0) continue;
            low = std::min(low, label.y);
            high = std::max(high, label.y);
        }
    }
    return {low, high};
}

class WorldPopulationTest : public testing::Test {
protected:
    void TearDown() override {
        world::FightManager::getInstance().reinitAI();
        world::GameMap::purgeSharedGameMap();
        // The line-ups filled here live in the data model, which would hand them to the next test.
        DataManager::purgeSharedDataManager();
    }
};

TEST_F(WorldPopulationTest, NoticesQueueWithoutRepeatsAndRiseOnePerStep) {
    WorldPopulation population;
    const engine::Color white(255, 255, 255);
    population.showMessageForScreen("a", white);
    population.showMessageForScreen("a", white);  // the same as the last: once
    population.showMessageForScreen("b", white);
    population.showMessageForScreen("a", white);  // another between them: again
    EXPECT_EQ(population.screenNotices().size(), 3u);
    for (int i = 0; i < 5; ++i) population.showMessageForScreen(std::to_string(i), white);

    int mostShown = 0;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30 * 14; ++frame) {
        population.updateMessage(1.0f / 30);
        int up = 0;
        for (const NoticeLabel& label : population.screenLabels()) {
            if (label.age < 0) continue;
            ++up;
            if (label.age == 0) shown.push_back(label.text);
            EXPECT_LE(label.y, 1.55f * 360);  // from 450 up to 558
        }
        mostShown = std::max(mostShown, up);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "a", "0", "1", "2", "3", "4"}));  // in order, one a step
    EXPECT_EQ(mostShown, 1);  // each notice replaces the one before it, which has risen past 468 by then
    for (const NoticeLabel& label : population.screenLabels()) EXPECT_LT(label.age, 0);  // the last hides at its end
}

// A notice after a quiet spell shows at once, whenever the spell ended: a refusal answers the tap that caused it,
// not a step later over what the player has put right meanwhile. Those that follow it still come a step apart.
TEST_F(WorldPopulationTest, TheFirstNoticeOfAQuietSpellShowsAtOnce) {
    WorldPopulation population;
    const engine::Color white(255, 255, 255);
    for (int quiet : {1, 20, 36, 47, 150}) {
        for (int frame = 0; frame < quiet; ++frame) population.updateMessage(1.0f / 30);
        population.showMessageForScreen("Write something first.", white);
        population.showMessageForScreen("Give your leader a name.", white);
        std::vector<std::pair<std::string, int>> begun;
        for (int frame = 1; frame <= 30 * 6; ++frame) {
            population.updateMessage(1.0f / 30);
            for (const NoticeLabel& label : population.screenLabels())
                if (label.age == 0) begun.emplace_back(label.text, frame);
        }
        ASSERT_EQ(begun.size(), 2u) << "after " << quiet << " quiet frames";
        EXPECT_EQ(begun[0].second, 1) << "after " << quiet << " quiet frames";
        EXPECT_NEAR(begun[1].second, 1 + 36, 1) << "a step later";
    }
}

// A notice that begins while a notice box is up rises above the box's top, not across its title, and still ends; one
// that begins once the box is gone takes its usual course again.
TEST_F(WorldPopulationTest, ANoticeBegunOverABoxRisesAboveTheBoxTop) {
    WorldPopulation population;
    float boxTop = 510;  // a 300-high box centred on the screen
    population.setBoxTop([&boxTop] { return boxTop; });
    const engine::Color white(255, 255, 255);
    const auto course = [&population] {
        const auto band = noticeBand(population);
        for (const NoticeLabel& label : population.screenLabels()) EXPECT_LT(label.age, 0) << "it ends";
        return band;
    };
    population.showMessageForScreen("joined", white);
    const auto [low, high] = course();
    EXPECT_GE(low, boxTop + 20) << "its band clears the box";
    EXPECT_LE(high, 720 - 20) << "and stays on screen";
    boxTop = 0;
    population.showMessageForScreen("again", white);
    const auto [from, to] = course();
    EXPECT_FLOAT_EQ(from, 1.25f * 360);
    EXPECT_FLOAT_EQ(to, 1.55f * 360);
}

// The link's notices and the power notices: each board shows one notice at a time, however fast they come, so that
// none is drawn over another of its board; a notice with none after it still rises its whole 2.5 s (power: 2.2 s).
TEST_F(WorldPopulationTest, ALaterNoticeReplacesTheEarlierOneOfItsBoard) {
    WorldPopulation population;
    const engine::Color white(255, 255, 255);
    population.showMessageForScreen("The link was lost. Reconnecting...", white);
    population.showMessagePower("Power + 40", white);
    population.showMessageForScreen("The link is back.", white);
    population.showMessagePower("Power + 12", white);
    struct Seen {
        std::string text;
        float seconds = 0;
    };
    std::vector<Seen> screen, power;
    const auto track = [](const std::vector<NoticeLabel>& board, std::vector<Seen>& seen, int& most) {
        int up = 0;
        for (const NoticeLabel& label : board) {
            if (label.age < 0) continue;
            ++up;
            if (seen.empty() || seen.back().text != label.text) seen.push_back({label.text, 0});
            seen.back().seconds = label.age;
        }
        most = std::max(most, up);
    };
    int mostScreen = 0, mostPower = 0;
    for (int frame = 0; frame < 30 * 8; ++frame) {
        population.updateMessage(1.0f / 30);
        track(population.screenLabels(), screen, mostScreen);
        track(population.powerLabels(), power, mostPower);
    }
    EXPECT_EQ(mostScreen, 1);
    EXPECT_EQ(mostPower, 1);
    ASSERT_EQ(screen.size(), 2u);
    EXPECT_EQ(screen[1].text, "The link is back.");
    EXPECT_NEAR(screen[0].seconds, 1.2f, 0.1f) << "replaced at the next step";
    EXPECT_NEAR(screen[1].seconds, 2.5f, 0.1f);
    ASSERT_EQ(power.size(), 2u);
    EXPECT_NEAR(power[1].seconds, 2.2f, 0.1f);
}

TEST_F(WorldPopulationTest, MonstersWaitForTheirRuleAndATriggerBringsBoth) {
    DataManager::getInstance()->setPKTime(0);
    WorldPopulation population;
    population.addPendingMonster(monster(1, 4).get());  // at once
    population.addPendingMonster(monster(2, 2).get());  // after its wait time
    population.pendingMonsters().back()->setWaitTime(5);
    population.addPendingMonster(monster(3, 3).get());  // only when triggered
    population.addPendingMonster(monster(4, 3).get());
    population.pendingMonsters().back()->setMonsterId(3);
    population.addPendingMonster(monster(5, 9).get());  // never
    world::FightManager& fight = world::FightManager::getInstance();
    population.updateAddMonster();
    EXPECT_NE(fight.getCurrentMonster(1), nullptr);
    EXPECT_EQ(fight.getCurrentMonster(2), nullptr);
    EXPECT_EQ(fight.getRefreshMonsterNum(), 4);
    DataManager::getInstance()->setPKTime(5);
    population.updateAddMonster();
    EXPECT_NE(fight.getCurrentMonster(2), nullptr);
    population.monsterTrigger(3, {12, 7});
    // Both pending monsters of that trigger come in; the second bears the same id and is not added twice.
    EXPECT_NE(fight.getCurrentMonster(3), nullptr);
    EXPECT_EQ(population.pendingMonsters().size(), 1u);
    EXPECT_EQ(fight.getCurrentMonster(3)->getMonsterData()->getBirthPoint(), engine::Vec2(12, 7));
    EXPECT_EQ(fight.getCurrentMonster(1)->members().size(), 1u);
    EXPECT_EQ(population.monsterIntoScene(monster(1, 4).get()), nullptr);  // already there
}

TEST_F(WorldPopulationTest, APlayerAnnouncedTwiceIsPlacedOnce) {
    WorldPopulation population;
    Ref<OtherPlayerData> other = OtherPlayerData::create();
    other->setId(77);
    other->heroes.emplace_back(hero(771));
    other->heroes.emplace_back(hero(772));
    population.otherPlayerIntoScene(other.get());
    population.otherPlayerIntoScene(other.get());
    world::BaseSprite* team = world::FightManager::getInstance().getCurrentPlayer(77);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->members().size(), 2u);
    EXPECT_TRUE(team->getIsOther());
    EXPECT_TRUE(world::FightManager::getInstance().getCurrentFollower(771)->getIsOther());
}

TEST_F(WorldPopulationTest, ALineUpChangeKeepsTheStayingHeroesAndRemovesTheRest) {
    RankData* lineUp = DataManager::getInstance()->getRankData(-1);
    Ref<FollowerData> a = hero(11), b = hero(12), c = hero(13);
    lineUp->addFollower(a.get());
    lineUp->addFollower(b.get());
    WorldPopulation population;
    world::MyPlayer* team = population.initScenePlayer({10, 10});
    ASSERT_NE(team, nullptr);
    world::FightManager& fight = world::FightManager::getInstance();
    EXPECT_TRUE(fight.isExistedMainPlayer());
    world::Follower* staying = fight.getCurrentFollower(11);
    lineUp->leaveFollowerId(12);
    lineUp->addFollower(c.get());
    population.refreshMyRankData();
    EXPECT_EQ(fight.getCurrentFollower(11), staying);
    EXPECT_EQ(fight.getCurrentFollower(12), nullptr);
    EXPECT_NE(fight.getCurrentFollower(13), nullptr);
    EXPECT_EQ(team->members().size(), 2u);
}

// A charge is told to the server from the cell of the team's formation anchor, the leader's place in its line-up
// slot, not from the team's own point.
TEST_F(WorldPopulationTest, AChargeIsSentFromTheTeamsFormationAnchor) {
    RankData* lineUp = DataManager::getInstance()->getRankData(-1);
    Ref<FollowerData> a = hero(31);
    lineUp->addFollower(a.get());
    WorldPopulation population;
    world::MyPlayer* team = population.initScenePlayer({10, 10});
    ASSERT_TRUE(team && team->getLeader());
    team->getLeader()->setPositionId(1);  // a row 60 below the leader's own place
    team->getLeader()->position = team->position + engine::Vec2(40, 0);
    const engine::Vec2 anchor = team->getRanksPoint();
    ASSERT_NE(static_cast<int>(anchor.y / 16), static_cast<int>(team->position.y / 16)) << "the case tells them apart";
    SentFrames sent;
    population.sendSlidingScreen(64, -32);
    const auto walks = sent.of<Packets::CGWalk>();
    ASSERT_EQ(walks.size(), 1u);
    const int rows = world::GameMap::getInstance()->height();
    EXPECT_EQ(walks[0].mode, 1);
    EXPECT_EQ(walks[0].fromX, static_cast<int>(anchor.x / 16));
    EXPECT_EQ(walks[0].fromY, rows - static_cast<int>(anchor.y / 16) - 1);
    EXPECT_EQ(walks[0].toX, 64);
    EXPECT_EQ(walks[0].toY, -32);
}

TEST_F(WorldPopulationTest, TheHudReadsTheOwnTeamAndTheMonsterTeamsFromThePopulation) {
    RankData* lineUp = DataManager::getInstance()->getRankData(-1);
    Ref<FollowerData> a = hero(21);
    lineUp->addFollower(a.get());
    WorldPopulation population;
    population.setBattle(true);
    EXPECT_EQ(population.ownTeam(), nullptr);  // nothing placed yet
    world::MyPlayer* team = population.initScenePlayer({10, 10});
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(population.ownTeam(), team);
    EXPECT_TRUE(population.isOwnTeam(team->getID()));
    // In a battle every fighter casts by itself, the own heroes and the monsters alike.
    EXPECT_TRUE(world::FightManager::getInstance().getCurrentFollower(21)->getIsOther());
    Ref<MonsterData> pack = monster(6, 4);
    pack->setMonsterTeamId(810001);
    world::GeneralMonster* placed = population.monsterIntoScene(pack.get());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(WorldPopulation::monsterTeamOf(placed->getID()), 810001);
    EXPECT_EQ(WorldPopulation::monsterTeamOf(team->getID()), 0);  // not a scene monster
    EXPECT_FALSE(population.isOwnTeam(placed->getID()));
    // Once the fight is emptied for the next scene there is no own team to show.
    world::FightManager::getInstance().reinitAI();
    EXPECT_EQ(population.ownTeam(), nullptr);
    lineUp->leaveFollowerId(21);
}

// A unit of the shared map with one fighter for each follower id.
Ref<PvpRankData> unit(int type, int id, std::vector<int> followers, int owner = 0, int ownerType = 0) {
    Ref<PvpRankData> u = PvpRankData::create();
    u->setType(static_cast<std::uint8_t>(type));
    u->setId(id);
    u->setOwnerId(owner);
    u->setOwnerType(static_cast<std::uint8_t>(ownerType));
    u->setPointX(10);
    u->setPointY(10);
    for (int follower : followers) {
        PvpRankData::Member m;
        m.followerId = follower;
        m.maxHp = 900;
        m.hp = 450;
        m.moveSpeed = 100;
        m.skillIds = "10000*1";
        u->members.push_back(m);
    }
    return u;
}

TEST_F(WorldPopulationTest, UnitsComeIntoViewOneEachTenthOfASecondInTheirOrder) {
    T_MAP row;
    row.mapId = 1;
    row.width = 32;
    row.height = 32;
    world::GameMap::getInstance()->loadMapData(row, [](const std::string&) {
        return std::string("<map><info><grid grid_h='32' grid_v='32'/></info><cells></cells></map>");
    });
    DataManager* data = DataManager::getInstance();
    data->sceneObjects.clear();
    for (const Ref<PvpRankData>& u : {unit(1, 501, {5011, 5012}), unit(3, 502, {5021}), unit(5, 503, {5031}, 99, 1),
                                      unit(2, 601, {6011}), unit(6, 602, {6021}, 501, 1)})
        data->sceneObjects.emplace_back(u.get());
    WorldPopulation population;
    population.registerEvents();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_PVP_INTO_VIEW);
    ASSERT_TRUE(population.pvpPending());
    world::FightManager& fight = world::FightManager::getInstance();

    population.updatePvpInto(0.1f);
    EXPECT_EQ(fight.getCurrentPlayer(501), nullptr);  // a step waits for more than a tenth of a second
    struct Step {
        const char* what;
        std::size_t left;
        bool pending;
    };
    const Step steps[] = {{"the player", 4, true},
                          {"a unit of an unknown kind, dropped", 3, true},
                          {"a summon whose caller is not here, dropped", 2, true},
                          {"the monster", 1, true},
                          {"the summon of the player", 0, false}};
    for (const Step& step : steps) {
        population.updatePvpInto(0.11f);
        EXPECT_EQ(data->sceneObjects.size(), step.left) << step.what;
        EXPECT_EQ(population.pvpPending(), step.pending) << step.what;
    }
    world::BaseSprite* player = fight.getCurrentPlayer(501);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->members().size(), 2u);
    EXPECT_TRUE(player->getIsOther());
    EXPECT_EQ(fight.getCurrentMonster(503), nullptr);
    world::GeneralMonster* monster = fight.getCurrentMonster(601);
    ASSERT_NE(monster, nullptr);
    ASSERT_EQ(monster->members().size(), 1u);
    EXPECT_EQ(monster->members().front()->getHp(), 450);
    EXPECT_FALSE(monster->members().front()->summonShown());
    world::GeneralMonster* summon = fight.getCurrentMonster(602);
    ASSERT_NE(summon, nullptr);
    ASSERT_EQ(summon->members().size(), 1u);
    EXPECT_TRUE(summon->members().front()->summonShown());
    EXPECT_FALSE(summon->members().front()->summonOwnSide());  // called by the other side
    EXPECT_EQ(summon->block(world::Status::CalledOut).number, 501);
}

class FirstInstanceHeroes : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        // The team is counted: it starts from an empty line-up, whatever ran before.
        DataManager::purgeSharedDataManager();
        if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata"))
            GTEST_SKIP() << "no content pack built";
    }
    void TearDown() override {
        world::FightManager::getInstance().reinitAI();
        world::GameMap::purgeSharedGameMap();
        DataManager::purgeSharedDataManager();
        PackDatabase::TearDown();
    }
};

TEST_F(FirstInstanceHeroes, TwoHeroesJoinTheOwnTeamWithTheFiguresOfTheirGrade) {
    database();
    RankData* lineUp = DataManager::getInstance()->getRankData(-1);
    lineUp->addFollower(hero(11).get());
    WorldPopulation population;
    population.registerEvents();
    world::MyPlayer* team = population.initScenePlayer({10, 10});
    ASSERT_NE(team, nullptr);
    Events::EVENTPARAM facing;
    facing.i0 = 2;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_FIRST_INSTANCE_NEW_FOLLOWER, &facing);
    ASSERT_EQ(team->members().size(), 3u);
    const world::BaseSprite* first = team->members()[1];
    const world::BaseSprite* second = team->members()[2];
    EXPECT_EQ(first->getCharacterSetupId(), 10227);
    EXPECT_EQ(second->getCharacterSetupId(), 10094);
    EXPECT_GT(first->getTotalHp(), 0);
    EXPECT_EQ(first->getHp(), first->getTotalHp());
    EXPECT_TRUE(first->getWalkingOwnSide());
}

// A monster still waiting to enter names, for the scene's loading, the avatars of its members and the effect rows of
// their skills, whose summons and transfigurations show looks of their own.
TEST_F(FirstInstanceHeroes, AWaitingMonsterNamesTheLooksAndEffectRowsOfItsMembers) {
    database();
    constexpr int kHex = 100021;  // its rows strike and transfigure
    // No skill loaded before but this one.
    world::FightManager::purgeSharedFightManager();
    ASSERT_TRUE(world::FightManager::getInstance().loadSkill(kHex, 1));
    Ref<MonsterData> waiting = monster(1, 3);
    waiting->getFollowerDatas().front()->setAvatar(20001);
    Ref<FollowerData> caster = hero(11);
    caster->setAvatar(10004);
    caster->addSkill(SkillData::create(kHex, 1));
    waiting->addFollowerData(caster.get());
    WorldPopulation population;
    population.addPendingMonster(waiting.get());
    EXPECT_EQ(population.waitingAvatarIds(), (std::vector<int>{20001, 10004}));
    // Each member's ordinary attack, and the caster's skill.
    EXPECT_EQ(population.waitingEffectRows(), (std::vector<int>{50000, 50000, 50101, 50231}));
}

// The notice box over a loaded pack, for the notices that rise while it is up.
class NoticeOverBoxTest : public PackTest {
protected:
    void TearDown() override {
        UITips1::hideUI();
        PackTest::TearDown();
    }
};

// A notice that begins while the notice box is up rises above the box's frame, clear of its title, and stays on the
// screen: the box's own layer covers the screen, so only its frame counts.
TEST_F(NoticeOverBoxTest, ANoticeBegunOverTheNoticeBoxRisesAboveItsFrame) {
    UITips1::createAndShow("joined", TipCallback{});
    for (int i = 0; i < 60; ++i) frame();
    UITips1* shown = UITips1::shown();
    ASSERT_TRUE(shown);
    float frameTop = 0;
    for (const auto& child : shown->children()) {
        if (!dynamic_cast<engine::NineSliceSprite*>(child.get())) continue;
        frameTop = std::max(frameTop, child->convertToWorldSpace({0, child->contentSize().height}).y);
    }
    ASSERT_GT(frameTop, 360.0f);
    ASSERT_LT(frameTop, 720.0f);
    WorldPopulation population;
    population.showMessageForScreen("Your request has gone to the legion.", engine::Color(255, 255, 255));
    const auto [low, high] = noticeBand(population);
    EXPECT_GE(low, frameTop + 20);
    EXPECT_LE(high, 720.0f - 20);
}

}  // namespace
}  // namespace scenes
