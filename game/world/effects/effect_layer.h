// The layer of floating combat text over the world: damage, critical hits, dodges, heals and status pictures built
// from digit and word pictures, each piece a sprite taken from a pool and returned to it when its motion ends.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/world/effects/combat_text.h"

namespace world {

class EffectLayer : public engine::Layer {
public:
    static constexpr std::size_t kPoolSize = 200;

    static EffectLayer* getInstance();

    // A text for a figure at `point` of `size` facing `direction`: above it on the screen, or, at a given point, in
    // the parent's space raised by the figure's height. The parent is this layer when null.
    void showMessage(int value, int type, engine::Vec2 point, engine::Size size, bool atGivenPoint, int direction,
                     engine::Node* parent);
    void showEffectForMessage(const std::vector<engine::Sprite*>& pieces, engine::Vec2 point, float width, int type,
                              int direction);
    void removeEffectForMessage(engine::Sprite* piece);
    // Back to empty: no children, no pooled or shown pieces.
    void removeAll();
    void update(float dt) override { (void)dt; }
    engine::Vec2 convertMapPoint(engine::Vec2 point) const;

    std::size_t pooled() const { return pool_.size(); }
    std::size_t shown() const { return shown_.size(); }
    const std::vector<engine::Ref<engine::Sprite>>& shownPieces() const { return shown_; }

private:
    engine::Sprite* piece(const std::string& frame, engine::Node* parent, float& width);

    std::vector<engine::Ref<engine::Sprite>> pool_;   // hidden, ready for reuse, taken from the front
    std::vector<engine::Ref<engine::Sprite>> shown_;  // moving
};

}  // namespace world
