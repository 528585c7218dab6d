// Shows part of a sprite: a slice of a circle (cool-downs) or a bar filling from one side (loading, health).
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Kind { Radial, Bar };

    // Takes the sprite's frame, colour and size. Null when the sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    explicit ProgressTimer(Sprite* sprite);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    // 0 to 100.
    float percentage() const { return percentage_; }
    void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }
    // Radial: the centre of the sweep, in the sprite's unit square; the sweep starts at twelve o'clock and runs
    // clockwise (counter-clockwise when reversed).
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    bool isReversed() const { return reversed_; }
    void setReversed(bool reversed) { reversed_ = reversed; }
    // Bar: the midpoint is where the bar starts in the unit square, and the rate names the axes it grows along:
    // (1, 0) fills sideways from the midpoint's x, (0, 1) upwards from its y, (1, 1), the default, both ways.
    Vec2 barChangeRate() const { return changeRate_; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }

    Sprite* sprite() const { return sprite_; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    // A point of the unit square as a vertex of the sprite's picture.
    Vertex vertexAt(Vec2 unit, const Transform& transform, std::uint32_t color) const;

    Ref<Sprite> sprite_;
    Kind kind_ = Kind::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reversed_ = false;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
