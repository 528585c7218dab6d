// Direction and distance on map points, where each member of a marching team stands, and small combat arithmetic.
#pragma once

#include <vector>

#include "engine/base/geometry.h"

namespace Utils {

// Direction codes run clockwise from up: 0 up, 2 right, 4 down, 6 left. Map cells are 16 pixels.
inline constexpr float kCellSize = 16;

inline int ABS(int value) {
    return value < 0 ? -value : value;
}
inline float ABS(float value) {
    return value < 0 ? -value : value;
}
inline double ABS(double value) {
    return value < 0 ? -value : value;
}
inline float getABS(float value) {
    return ABS(value);
}
float getMinOrMax(float a, float b, bool wantMin);
bool intersection(const engine::Rect& a, const engine::Rect& b);
float getTwoPointDistance(engine::Vec2 a, engine::Vec2 b);
// Degrees clockwise from +x, in [0, 360); the zero vector gives 0.
float getPointForDegree(engine::Vec2 vector);
engine::Vec2 getLinePoint(engine::Vec2 from, engine::Vec2 to, float distance, bool stopNear);
engine::Vec2 getPointForDirPoint(engine::Vec2 point, int dir, float distance);
engine::Vec2 getRandomPointForDir(int dir, engine::Vec2 point, float distance);
int getPointForDir(engine::Vec2 vector);
int getPointForDir2(engine::Vec2 vector);
engine::Vec2 getAttackPoint(engine::Vec2 from, engine::Vec2 to);
engine::Vec2 getParabolaPoint(engine::Vec2 a, engine::Vec2 b);
engine::Vec2 getRandomPointForRect(engine::Vec2 point, const engine::Rect& rect);

float getSkillCD(float cd, float attackSpeed);
// Element restraint: elements 0-6. 1 + rate or 1 - rate is formed in double, the product rounded to float, then up.
float getAttributeHurt(float damage, float rate, int attacker, int target);
int getFightingZhandouli(int a, int b, int c, int d, int e, int f, int g, int h);

// The cell where the member in `slot` (0-9, two columns of five) walks when its leader stands on `cell`.
engine::Vec2 getqueueWalkPointForNetPoint(int slot, float mapWidth, float mapHeight, int dir, engine::Vec2 cell);
// The same offsets in pixels around the point, kept within [0, maxX] and [0, maxY].
engine::Vec2 getqueueFormationPoint2(int slot, float maxX, float maxY, int dir, engine::Vec2 point);
engine::Size getRanksSize(int count, int dir);
engine::Vec2 getRanksPoint(engine::Vec2 point, int count, int dir);
// Member 1 is the leader; teams of 1-9.
engine::Vec2 getqueueWalkPoint(int member, int teamSize, int dir, engine::Vec2 leader);

// Sorts ascending by key around the middle element, in place; equal keys keep no particular order.
template <class T, class Key>
void quickSort(std::vector<T>& items, Key key) {
    auto sortRange = [&](auto&& self, int lo, int hi) -> void {
        while (lo < hi) {
            std::swap(items[(lo + hi) / 2], items[hi]);
            const auto pivot = key(items[hi]);
            int store = lo;
            for (int j = lo; j < hi; ++j) {
                if (key(items[j]) < pivot) std::swap(items[j], items[store++]);
            }
            std::swap(items[store], items[hi]);
            self(self, lo, store - 1);
            lo = store + 1;
        }
    };
    sortRange(sortRange, 0, static_cast<int>(items.size()) - 1);
}

template <class T, class Key>
void removeDuplicateData(std::vector<T>& items, Key key) {
    std::vector<T> kept;
    for (T& item : items) {
        bool seen = false;
        for (const T& other : kept) seen = seen || key(other) == key(item);
        if (!seen) kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

}  // namespace Utils
