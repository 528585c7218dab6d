/*
 * Turns each shape into coloured triangles when it is added, and keeps them in node space until
 * clear(). Drawing only applies the transform, tint and opacity of the moment, so a shape is added
 * once and follows the node as it moves. Later shapes lie over earlier ones, because the points
 * are sent in the order they came.
 */
#include "engine/scene/draw_node.h"

#include <cmath>
#include <numbers>

namespace engine {

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    points_.push_back({a, color});
    points_.push_back({b, color});
    points_.push_back({c, color});
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Color fill, float borderWidth, Color border) {
    if (points.size() < 3) return;
    if (fill.a > 0) {
        // A fan around the first point: five points give 0-1-2, 0-2-3 and 0-3-4. Only a convex
        // outline is sure to contain such a fan.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) addTriangle(points[0], points[i], points[i + 1], fill);
    }
    if (borderWidth > 0) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the outline, from the last point back to the first.
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth, border);
        }
    }
}

void DrawNode::drawRect(const Rect& rect, Color fill) {
    const Vec2 corners[] = {rect.origin, Vec2(rect.maxX(), rect.minY()), Vec2(rect.maxX(), rect.maxY()),
                            Vec2(rect.minX(), rect.maxY())};
    drawPolygon(corners, fill);
}

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    constexpr int kSides = 24;
    std::vector<Vec2> circle;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
        circle.emplace_back(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
    }
    drawPolygon(circle, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = (to - from).normalized();
    // Half the width to either side: from (0, 0) to (10, 0) at width 2, side is (0, 1) and the
    // strip spans y from -1 to 1.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    addTriangle(from - side, from + side, to + side, color);
    addTriangle(from - side, to + side, to - side, color);
}

void DrawNode::clear() {
    points_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& transform, std::uint8_t opacity, Color color) {
    if (points_.empty() || opacity == 0) return;
    // 16-bit indices: large drawings go in parts of whole triangles.
    constexpr std::size_t kPart = 65'535 / 3 * 3;
    // Indices start at 0 again in each part: 69,999 points go as 65,535 and then 4,464, both whole
    // triangles.
    for (std::size_t first = 0; first < points_.size(); first += kPart) {
        const std::size_t count = std::min(kPart, points_.size() - first);
        vertices_.resize(count);
        indices_.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            const Point& point = points_[first + i];
            vertices_[i] = {transform.apply(point.position), 0, 0,
                            vertexColor(multiply(point.color, color), static_cast<float>(opacity))};
            indices_[i] = static_cast<std::uint16_t>(i);
        }
        renderer.drawTriangles({nullptr, nullptr, blend_}, vertices_, indices_);
    }
}

}  // namespace engine
