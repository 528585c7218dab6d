// What a fight's skills look like: the skill's cast animation where its caster stands and its hit animation on each
// target. It reads the casts and hits the fight reports and draws them on a
// layer; the fight never waits for it.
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
    // Shows the casts made and the hits that landed since the last call.
    void refresh();
    int shownCasts() const { return casts_; }
    int shownAnimations() const { return animations_; }

private:
    bool play(int animationId, engine::Vec2 at);

    FightManager* fight_ = nullptr;
    engine::Node* layer_ = nullptr;  // holds this view
    int casts_ = 0;
    int animations_ = 0;
};

}  // namespace world
