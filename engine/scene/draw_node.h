// Plain shapes: filled polygons, dots, lines and rectangles, in the node's space. Also serves as a stencil.
#pragma once

#include <span>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

class DrawNode : public Node {
public:
    // Convex polygons only; a border of width 0 draws none.
    void drawPolygon(std::span<const Vec2> points, Color fill, float borderWidth = 0, Color border = kBlack);
    void drawRect(const Rect& rect, Color fill);
    void drawDot(Vec2 center, float radius, Color color);
    void drawSegment(Vec2 from, Vec2 to, float width, Color color);
    void clear();

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) override;

private:
    struct Point {
        Vec2 position;
        Color color;
    };
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);

    std::vector<Point> points_;  // three a triangle
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    BlendFunc blend_ = kBlendNormal;
};

}  // namespace engine
