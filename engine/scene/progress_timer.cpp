/*
 * Draws a part of a sprite's picture, as a rectangle or as a fan of triangles. The shape is worked
 * out in a unit square, and vertexAt turns each of its points into a place in the node and a
 * matching place in the texture. The sprite is not visited as a child: it serves as the source of
 * frame, flips, program and blending, read afresh at each draw.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? engine::create<ProgressTimer>(sprite) : nullptr;
}

// Size, colour and opacity are copied once, so later changes to them on the sprite do not show
// here.
ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(sprite->contentSize());
    setColor(sprite->color());
    setOpacity(sprite->opacity());
}

// Needs a sprite with a frame, which draw checks first. Texture corners 0, 1 and 2 are bottom
// left, bottom right and top left; u and v both follow each edge, so the frame may lie turned in
// its texture. Flipped sideways, a point at x = 0.25 stays there but shows the picture from 0.75.
Vertex ProgressTimer::vertexAt(Vec2 unit, const Transform& transform, std::uint32_t color) const {
    const SpriteFrame* frame = sprite_->spriteFrame();
    const SpriteFrame::Corners uv = frame->textureCorners();
    const float s = sprite_->isFlippedX() ? 1 - unit.x : unit.x;
    const float t = sprite_->isFlippedY() ? 1 - unit.y : unit.y;
    const float u = uv.u[0] + s * (uv.u[1] - uv.u[0]) + t * (uv.u[2] - uv.u[0]);
    const float v = uv.v[0] + s * (uv.v[1] - uv.v[0]) + t * (uv.v[2] - uv.v[0]);
    const Size size = contentSize();
    return {transform.apply(Vec2(unit.x * size.width, unit.y * size.height)), u, v, color};
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (!sprite_->spriteFrame() || opacity == 0 || percentage_ <= 0) return;
    const std::uint32_t c = vertexColor(color, opacity);
    const float fraction = percentage_ / 100;
    vertices_.clear();
    indices_.clear();
    if (kind_ == Kind::Bar) {
        // The bar grows from the midpoint along the axes that change.
        const Vec2 low(changeRate_.x > 0 ? midpoint_.x * (1 - fraction) : 0,
                       changeRate_.y > 0 ? midpoint_.y * (1 - fraction) : 0);
        // With midpoint (0, 0), rate (1, 0) and 40 percent, the bar spans (0, 0) to (0.4, 1); an
        // axis that does not change keeps its full 0 to 1.
        const Vec2 high(changeRate_.x > 0 ? midpoint_.x + (1 - midpoint_.x) * fraction : 1,
                        changeRate_.y > 0 ? midpoint_.y + (1 - midpoint_.y) * fraction : 1);
        renderer.drawQuad({sprite_->texture(), sprite_->program(), sprite_->blendFunc()},
                          {vertexAt(low, transform, c), vertexAt(Vec2(high.x, low.y), transform, c),
                           vertexAt(Vec2(low.x, high.y), transform, c), vertexAt(high, transform, c)});
        return;
    }
    // A fan from the midpoint: the sweep's rays meet the square's edge where the angle says.
    auto edgePoint = [&](float turn) {
        // Sine for x and cosine for y make turn 0 point up and a quarter turn point right.
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // The nearest edge ahead of the ray wins; the thresholds skip edges it runs almost
        // parallel to, which would divide by about zero. From the centre, turn 0.125 reaches 0.707
        // along the diagonal and ends at (1, 1).
        float reach = 1e9f;
        if (direction.x > 1e-6f) reach = std::min(reach, (1 - midpoint_.x) / direction.x);
        if (direction.x < -1e-6f) reach = std::min(reach, -midpoint_.x / direction.x);
        if (direction.y > 1e-6f) reach = std::min(reach, (1 - midpoint_.y) / direction.y);
        if (direction.y < -1e-6f) reach = std::min(reach, -midpoint_.y / direction.y);
        return midpoint_ + direction * reach;
    };
    // Between the square's corners the edge is straight, so the fan needs only its two ends and the corners between.
    std::vector<float> turns{0};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 away = corner - midpoint_;
        // A midpoint on this corner has no direction towards it.
        if (away == Vec2()) continue;
        // The swapped arguments measure clockwise from the top, matching edgePoint. Seen from the
        // centre, the corners lie at 0.125, 0.375, 0.625 and 0.875, so 50 percent keeps the first
        // two.
        float turn = std::atan2(away.x, away.y) / (2 * std::numbers::pi_v<float>);
        if (reversed_) turn = -turn;
        if (turn < 0) turn += 1;
        if (turn > 0 && turn < fraction) turns.push_back(turn);
    }
    // The corners come in no angular order, and the fan needs rising turns; the fraction exceeds
    // all those kept, so it goes last.
    std::sort(turns.begin(), turns.end());
    turns.push_back(fraction);
    vertices_.push_back(vertexAt(midpoint_, transform, c));
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Turns count the distance swept, so a reversed sweep changes sign only here.
        vertices_.push_back(vertexAt(edgePoint(reversed_ ? -turns[i] : turns[i]), transform, c));
        if (i > 0) {
            indices_.push_back(0);
            // The midpoint is vertex 0 and turn i is vertex i + 1, so each triangle joins the
            // midpoint to the previous turn and this one.
            indices_.push_back(static_cast<std::uint16_t>(i));
            indices_.push_back(static_cast<std::uint16_t>(i + 1));
        }
    }
    renderer.drawTriangles({sprite_->texture(), sprite_->program(), sprite_->blendFunc()}, vertices_, indices_);
}

}  // namespace engine
