// The world scene: one game layer, found by its tag, that holds the shared map and runs the combat step each frame.
// Its teardown empties the map and the fight registry, which outlive it.
#pragma once

#include "engine/scene/layer.h"
#include "game/scenes/world_population.h"
#include "game/world/figures/battle_view.h"

namespace scenes {

class GameScene : public engine::Layer {
public:
    // Screens, the spinner and the HUD find the layer as the running scene's child with this tag.
    static constexpr int kTag = 123456789;

    // An engine scene holding the game layer of a scene id, entered at a net cell.
    static engine::Scene* scene(int sceneId, engine::Vec2 cell);
    // The game layer of the running scene, or null.
    static GameScene* running();

    bool init(int sceneId, engine::Vec2 cell);
    ~GameScene() override;

    int sceneId() const { return sceneId_; }
    WorldPopulation* population() const { return population_.get(); }
    engine::Vec2 cell() const { return cell_; }
    // One frame of the world: the combat step.
    void update(float dt) override;
    void onEnter() override;
    // The HUD for the scene, and what the scene's type asks for on entering: the screens queued before the change,
    // the cheat panel and the network-lost prompt (whose flag is cleared once raised), the arena and camp set-ups.
    void enterScene();
    void initEventInterface();

private:
    // The own team, and the scene's monsters or the arena's opponent.
    void populate();

    int sceneId_ = 0;
    engine::Vec2 cell_;
    bool entered_ = false;
    engine::Ref<WorldPopulation> population_;
    engine::Ref<world::BattleView> figures_;  // battle scenes: the fighters over the map
};

}  // namespace scenes
