#include "game/scenes/game_scene.h"

#include "engine/scene/director.h"
#include "game/core/events/event_ids.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_world.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/map/game_map.h"

namespace scenes {

engine::Scene* GameScene::scene(int sceneId, engine::Vec2 cell) {
    engine::Scene* scene = engine::create<engine::Scene>();
    engine::Ref<GameScene> layer = engine::makeRef<GameScene>();
    if (!layer || !layer->init(sceneId, cell)) return scene;
    scene->addChild(layer.get(), 0, kTag);
    return scene;
}

GameScene* GameScene::running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? dynamic_cast<GameScene*>(scene->childByTag(kTag)) : nullptr;
}

bool GameScene::init(int sceneId, engine::Vec2 cell) {
    sceneId_ = sceneId;
    cell_ = cell;
    world::GameMap* map = world::GameMap::getInstance();
    map->removeFromParent(false);
    addChild(map, 0);
    populate();
    scheduleUpdate();
    return true;
}

GameScene::~GameScene() {
    if (figures_) figures_->removeFromParent();
    world::GameMap::getInstance()->resetMap();
    world::FightManager::getInstance().reinitAI();
}

void GameScene::onEnter() {
    engine::Layer::onEnter();
    if (!entered_) {
        entered_ = true;
        enterScene();
    }
}

namespace {
void raise(Events::CallbackEventID id, Events::EVENTPARAM* param = nullptr) {
    Events::EventInterface::ExecuteCallbackEvent(id, param);
}
}  // namespace

void GameScene::enterScene() {
    DataManager* data = DataManager::getInstance();
    const int type = data->getSceneType();
    const bool known = (type >= 0 && type <= 7);
    if (known) {
        Events::EVENTPARAM hud;
        hud.i0 = sceneId_ == 400000 ? 0 : sceneId_ == 430002 ? -1 : 1;
        raise(Events::CE_MAIN_UI_OPEN, &hud);
        data->setIsGameFist(false);
    }
    switch (type) {
        case 3: raise(Events::CE_ARENA_DATA_INIT); break;
        case 4: raise(Events::CE_FACTION_BATTLE_SHOW); break;
        default:
            if (known) initEventInterface();
            break;
    }
    if (data->getIsLoseBetByBackGround()) {
        data->setIsLoseBetByBackGround(false);
        raise(Events::CE_NET_DISCONNECTED);
    }
}

void GameScene::initEventInterface() {
    DataManager* data = DataManager::getInstance();
    const std::vector<int> queued = data->getUIOpenActions();
    data->clearUIOpenActions();
    for (int id : queued) raise(static_cast<Events::CallbackEventID>(id));
    if (data->getGameCheat()) raise(Events::CE_CHEAT_SHOW);
    if (data->getNetworkOff()) {
        // Raised once: the next scene does not show the prompt again.
        data->setNetworkOff(false);
        raise(Events::CE_NET_BREAK_OFF_SHOW);
    }
}

void GameScene::populate() {
    population_ = engine::makeRef<WorldPopulation>(sceneId_);
    population_->registerEvents();
    DataManager* data = DataManager::getInstance();
    // A scene the loading did not type (an instance's) fights as its row says.
    int type = data->getSceneType();
    if (type == 0 && sceneId_ != 400000) {
        T_SCENE row;
        row.id = sceneId_;
        if (DBManager* db = DBManager::getInstance()) db->queryScene(row);
        type = row.type;
    }
    population_->initScenePlayer(cell_);
    if (type == 1 || type == 2 || type == 5 || type == 6) population_->initMonster();
    if (type == 3) population_->otherPlayerIntoScene(data->getOtherPlayerData());
    if (type != 0) {
        world::GameMap* map = world::GameMap::getInstance();
        figures_ = engine::makeRef<world::BattleView>();
        figures_->initFigures(&world::FightManager::getInstance(),
                              {static_cast<float>(map->width()), static_cast<float>(map->height())});
        map->addChild(figures_.get(), 1000);
    }
}

void GameScene::update(float dt) {
    population_->update(dt);
    world::FightManager::getInstance().updateAI(dt);
    if (figures_) figures_->refresh(dt);
}

}  // namespace scenes
