#include "game/scenes/game_scene.h"

#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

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
    for (int frame = 0; frame < 30; ++frame) director.step(1.0f / 30);
    EXPECT_EQ(data->getUIOpenActions().size(), 1u);  // camp scenes do not open queued screens
    EXPECT_GT(a.position.x, 150);                    // the combat step ran: the team walked toward its target
    // Leaving empties the fight registry, which outlives scenes.
    director.replaceScene(engine::create<engine::Scene>());
    director.step(1.0f / 30);
    EXPECT_TRUE(fight.teams().empty());
}

}  // namespace
}  // namespace scenes
