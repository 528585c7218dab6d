// What a fight's skills look like where they land: the skill's hit animation on the target, and sparks where a
// projectile strikes. It reads the hits the fight reports and draws them on a layer; the fight never waits for it.
#pragma once

#include "engine/scene/node.h"

namespace world {

class FightManager;

class SkillEffectsView {
public:
    // Projectiles and hit effects go on the layer (the map, or a battle view). The world scene's loading has put
    // the projectiles' sheet in the frame cache; others ask for it here.
    void attach(FightManager* fight, engine::Node* layer, bool loadSheet = true);
    void detach();
    // Shows the hits that landed since the last call.
    void refresh();
    int shownAnimations() const { return animations_; }
    int shownSparks() const { return sparks_; }

private:
    void playHit(int animationId, engine::Vec2 at);
    void sparksAt(engine::Vec2 at);

    FightManager* fight_ = nullptr;
    engine::Node* layer_ = nullptr;  // holds this view
    int animations_ = 0;
    int sparks_ = 0;
};

}  // namespace world
