#include "game/app/world_wiring.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "game/app/application.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/handler.h"
#include "game/handlers/handlers.h"
#include "game/protocol/pvp.h"
#include "game/ui/screen/layout_animation.h"
#include "game/ui/widgets/link_router.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"
#include "tests/ui/pack_fixture.h"

namespace {

using namespace world;

class WorldWiringTest : public testing::Test {
protected:
    void SetUp() override {
        fight.reinitAI();
        team = &fight.addTeam(7, kPlayerTeam, 0, {100, 100});
        for (int id : {71, 72}) {
            BaseSprite& member = fight.addMember(*team, id, id - 71, {});
            member.setTotalHp(100);
            member.setTotalMp(40);
            member.setHp(100);
        }
        previous = Handlers::worldHooks();
        WorldWiring::install();
        Handlers::registerHandlers();
    }
    void TearDown() override {
        Handlers::worldHooks() = previous;
        fight.reinitAI();
    }

    FightManager& fight = FightManager::getInstance();
    BaseSprite* team = nullptr;
    Handlers::WorldHooks previous;
};

TEST_F(WorldWiringTest, TheRevivePushBringsTheUnitsHeroesBackAndPassesOverUnitsNotOnTheMap) {
    team->memberById(72)->setDeath();
    ASSERT_TRUE(fight.findMember(72)->IsDeath());
    fight.findMember(72)->endDeath(0);  // as the fight does: the team forgets its fallen member
    ASSERT_EQ(team->removedMembers(), std::vector<int>{72});

    Packets::GCPVPRevive revive;
    Packets::PvpShortUnit gone;  // not on the map
    gone.type = kPlayerTeam;
    gone.id = 99;
    gone.members.resize(1);
    Packets::PvpShortUnit unit;
    unit.type = kPlayerTeam;
    unit.id = 7;
    unit.members.resize(3);
    unit.members[0].followerId = 72;
    unit.members[0].nowHp = 60;
    unit.members[0].nowMp = 500;        // more than the hero holds
    unit.members[1].followerId = 1234;  // a hero the unit does not hold
    unit.members[2].followerId = 71;
    unit.members[2].nowHp = 30;
    unit.members[2].nowMp = 5;
    revive.units = {gone, unit};
    EXPECT_EQ(revive.Execute(), 0);

    BaseSprite* back = team->memberById(72);
    EXPECT_FALSE(back->IsDeath());
    EXPECT_EQ(back->getHp(), 60);
    EXPECT_EQ(back->getMp(), 40);
    EXPECT_TRUE(team->removedMembers().empty());
    EXPECT_EQ(team->memberById(71)->getHp(), 30) << "the heroes after an unknown one still come back";
    EXPECT_EQ(team->memberById(71)->getMp(), 5);
    EXPECT_FALSE(WorldWiring::reviveFollower(99, kPlayerTeam, 72, 1, 1));
}

// A walk-to link reaches the map of the scene the player stands in: the scene is the data model's, and the map's
// walk end closes the link's route; a link into another scene leaves the task run's flag alone.
TEST_F(WorldWiringTest, AWalkToLinkIsAnsweredThroughTheMapOfTheCurrentScene) {
    DataManager* data = DataManager::getInstance();
    data->currentSceneId = 430004;
    CustomLabelLinkManage* router = CustomLabelLinkManage::getInstance();
    data->setTaskRun(true);
    router->linkHandler("&{link#scene:430005,x:3,y:4,npc:7}x{/link}");
    EXPECT_TRUE(data->getTaskRun()) << "another scene: no step is taken";
    router->linkHandler("&{link#scene:430004,x:3,y:4,npc:7}the stair{/link}");
    EXPECT_FALSE(data->getTaskRun()) << "the step in this scene was taken";
    EXPECT_EQ(router->targetNpc(), 7);
    world::GameMap::getInstance()->moveFinish();
    EXPECT_EQ(router->targetNpc(), CustomLabelLinkManage::kNoNpc) << "the map's walk end closed the route";
    CustomLabelLinkManage::setMapHooks({});
    world::GameMap::purgeSharedGameMap();
    DataManager::purgeSharedDataManager();
}

// Once the game has started, a screen's bone animation is built from its id, as the fight builds its own.
TEST_F(PackTest, ABoneAnimationIsBuiltFromItsIdOnceTheGameHasStarted) {
    // The game's own search paths: "high" below the pack, then the pack itself.
    engine::Files::setResourceRoot(contentFolder());
    engine::Ref<engine::Object> logo = engine::makeRef<engine::Object>();
    GameApplication::plugins().runStartScene = [&]() -> engine::Object* { return logo.get(); };
    GameApplication::startRenderer(1280, 720);
    engine::Ref<engine::Node> target = engine::create<engine::Node>();
    target->setContentSize({200, 100});
    scene->addChild(target);
    AnimationInterface::runBoneAnimation(target, 180001, 77, true);  // the first hit's animation
    engine::Node* holder = target->childByTag(77);
    EXPECT_NE(holder, nullptr) << "no animation was built for the id";
    if (holder) {
        ASSERT_EQ(holder->childCount(), 1u);
        EXPECT_EQ(holder->children().front()->tag(), 1) << "it plays";
    }
    AnimationInterface::stopBoneAnimation(target, 77);
    GameApplication::stop();
    GameApplication::plugins() = {};
    AnimationInterface::setBoneSource({});
    engine::Files::setResourceRoot(".");
    engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
}

}  // namespace
