// Points, sizes, rectangles, transforms and colours. The origin is at the bottom left and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    // The zero vector stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto width, auto height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    // Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    // Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low(std::max(minX(), other.minX()), std::max(minY(), other.minY()));
        const Vec2 high(std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY()));
        return {low, Size(std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f))};
    }
};

// The least move that brings `box` inside `field`; a box wider or taller than the field is brought to its left or
// bottom edge, so that the start of a text stays readable.
constexpr Vec2 shiftInto(const Rect& box, const Rect& field) {
    const auto along = [](float low, float high, float fieldLow, float fieldHigh) {
        if (low < fieldLow || high - low > fieldHigh - fieldLow) return fieldLow - low;
        return high > fieldHigh ? fieldHigh - high : 0.0f;
    };
    return {along(box.minX(), box.maxX(), field.minX(), field.maxX()),
            along(box.minY(), box.maxY(), field.minY(), field.maxY())};
}

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    // `inner` is applied first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float determinant() const { return a * d - b * c; }
    // A collapsed transform has no inverse: the result then maps every point far outside any node.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 255) : r(r), g(g), b(b), a(a) {}

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite(255, 255, 255);
inline constexpr Color kBlack(0, 0, 0);

}  // namespace engine
