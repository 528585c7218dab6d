/*
 * Maps a rectangle to its upright bounding box and inverts a 2D affine transform.
 */
#include "engine/base/geometry.h"

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Absolute values keep a turn from giving negative sizes: a quarter turn (0, 1, -1, 0) makes a
    // 4 by 2 box 2 by 4.
    const Size size(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {center - size.center(), size};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = determinant();
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
