#include "game/scenes/game_scene.h"

#include "engine/scene/director.h"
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
    scheduleUpdate();
    return true;
}

GameScene::~GameScene() {
    world::GameMap::getInstance()->resetMap();
    world::FightManager::getInstance().reinitAI();
}

void GameScene::update(float dt) {
    world::FightManager::getInstance().updateAI(dt);
}

}  // namespace scenes
