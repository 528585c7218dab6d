/*
 * Computes points, directions and formation places on a map whose pixel y axis points up, plus
 * some combat formulas. Formations come in two kinds: slotOffset gives a grid of ten slots, which
 * its callers clamp to the map, while kMarch holds offsets for a team facing up, which
 * getqueueWalkPoint rotates. getRanksSize supplies the block that getRanksPoint centres behind a
 * point.
 */
#include "game/core/utils/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/utils/random.h"

namespace Utils {

namespace {

// Close to the square root of one half, so a diagonal step is about as long as a straight one:
// distance 100 moves about 70.7 on each axis.
constexpr float kDiagonal = 0.70715f;

// Offsets of members 2-9 facing up, by team size; a team of one has its member on the leader's left.
constexpr std::array<std::array<engine::Vec2, 8>, 10> kMarch = {{
    {},
    {{{-60, 0}}},
    {{{-60, 0}}},
    {{{-60, 0}, {60, 0}}},
    {{{-60, 0}, {60, 0}, {-30, -60}}},
    {{{-60, 0}, {60, 0}, {-60, -60}, {0, -60}}},
    {{{-60, 0}, {60, 0}, {-60, -60}, {0, -60}, {60, -60}}},
    {{{-60, 0}, {60, 0}, {-60, -60}, {0, -60}, {60, -60}, {-30, -120}}},
    {{{-60, 0}, {60, 0}, {-60, -60}, {0, -60}, {60, -60}, {-60, -120}, {0, -120}}},
    {{{-60, 0}, {60, 0}, {-60, -60}, {0, -60}, {60, -60}, {-90, -120}, {-30, -120}, {30, -120}}},
}};

// The offset of a slot around its leader, in pixels.
engine::Vec2 slotOffset(int slot, int dir) {
    // The remainder by 5 is the row, so slot 2 falls on the leader's own point. Slots 5 to 9 form
    // the second column, on the right for directions above 3 and on the left otherwise. Callers
    // check the slot first, since a negative one would index outside the array.
    static constexpr float kRise[5] = {120, 60, 0, -60, -120};
    engine::Vec2 offset(0.f, kRise[slot % 5]);
    if (slot >= 5) offset.x = dir > 3 ? 60.f : -60.f;
    return offset;
}

}  // namespace

float getMinOrMax(float a, float b, bool wantMin) {
    return wantMin ? std::min(a, b) : std::max(a, b);
}

bool intersection(const engine::Rect& a, const engine::Rect& b) {
    return a.intersects(b);
}

float getTwoPointDistance(engine::Vec2 a, engine::Vec2 b) {
    return a.distanceTo(b);
}

float getPointForDegree(engine::Vec2 v) {
    if (v.x == 0 && v.y == 0) return 0;
    // atan2 counts counter-clockwise, and the minus sign reverses that: (0, 1) gives -90 and then
    // 270.
    float degrees = -engine::toDegrees(std::atan2(v.y, v.x));
    if (degrees < 0) degrees += 360;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which has to come back as
    // 0.
    return degrees >= 360 ? 0 : degrees;
}

engine::Vec2 getLinePoint(engine::Vec2 from, engine::Vec2 to, float distance, bool stopNear) {
    // Equal points give no direction to normalise.
    if (from == to) return from;
    const engine::Vec2 point = from + (to - from).normalized() * distance;
    // Snaps to the goal when the step ends within half a step of it, on either side. With the goal
    // 100 away, a step of 70 ends 30 short, within 35, and lands on it; a step of 60 ends 40 short
    // and stays there.
    if (stopNear && point.distanceTo(to) <= distance / 2) return to;
    return point;
}

engine::Vec2 getPointForDirPoint(engine::Vec2 point, int dir, float distance) {
    const float d = distance * kDiagonal;
    switch (dir) {
        case 0: return {point.x, point.y + distance};
        case 1: return {point.x + d, point.y + d};
        case 2: return {point.x + distance, point.y};
        case 3: return {point.x + d, point.y - d};
        case 4: return {point.x, point.y - distance};
        case 5: return {point.x - d, point.y - d};
        case 6: return {point.x - distance, point.y};
        case 7: return {point.x - d, point.y + d};
        default: return point;
    }
}

engine::Vec2 getRandomPointForDir(int dir, engine::Vec2 point, float distance) {
    const int reach = getRand(static_cast<int>(distance / 2), static_cast<int>(distance));
    // A turn from 2 to 7 leaves out `dir` itself and the next direction clockwise. The 8 added
    // below keeps a slightly negative `dir` from giving a negative code.
    const int turn = getRand(2, 7);
    return getPointForDirPoint(point, (dir + turn + 8) % 8, static_cast<float>(reach));
}

int getPointForDir(engine::Vec2 v) {
    // Only right and left are told apart; x = 0 counts as left.
    return v.x > 0 ? 2 : 6;
}

int getPointForDir2(engine::Vec2 v) {
    return getPointForDir(v);
}

// Takes the side of the target that faces the attacker, at the target's height: from x = 0 to x =
// 200 gives 104. With equal x it is the right side.
engine::Vec2 getAttackPoint(engine::Vec2 from, engine::Vec2 to) {
    return to.x - from.x > 0 ? engine::Vec2(to.x - 96, to.y) : engine::Vec2(to.x + 96, to.y);
}

engine::Vec2 getParabolaPoint(engine::Vec2 a, engine::Vec2 b) {
    return b - a;
}

// Returns a corner of the rectangle, but not the one in the point's own quarter. The opposite
// corner has the larger share of the roll, 0.6, and one neighbouring corner the rest. A point on a
// centre line counts as right or below.
engine::Vec2 getRandomPointForRect(engine::Vec2 point, const engine::Rect& rect) {
    const engine::Vec2 centre = rect.center();
    const bool left = point.x < centre.x;
    const bool above = point.y > centre.y;
    const float roll = getRandom_0_1();
    if (left && above)
        return roll < 0.6f ? engine::Vec2(rect.maxX(), rect.minY()) : engine::Vec2(rect.maxX(), rect.maxY());
    if (left) return roll < 0.4f ? engine::Vec2(rect.minX(), rect.maxY()) : engine::Vec2(rect.maxX(), rect.maxY());
    if (!above) return roll < 0.6f ? engine::Vec2(rect.minX(), rect.maxY()) : engine::Vec2(rect.minX(), rect.minY());
    return roll < 0.6f ? engine::Vec2(rect.minX(), rect.minY()) : engine::Vec2(rect.maxX(), rect.minY());
}

// Speed 0 leaves the cooldown as it is and 1000 halves it; 10 at speed 250 gives 10 / 1.25 = 8.
float getSkillCD(float cd, float attackSpeed) {
    return cd / (attackSpeed / 1000 + 1);
}

// Elements 1 and 2 each beat the other, 4 beats 3, 5 beats 4 and 3 beats 5; 6 beats every other
// element, and 0 loses to every other. Damage 101 at rate 0.25 becomes 126.25, rounded up to 127,
// or 75.75, rounded up to 76. Any other pair returns the damage unrounded.
float getAttributeHurt(float damage, float rate, int attacker, int target) {
    // In single precision throughout: the factor and the product are floats before the product is rounded up.
    auto scaled = [&](float factor) { return std::ceil(damage * factor); };
    const bool differ = attacker != target;
    const bool bonus = (attacker == 1 && target == 2) || (attacker == 2 && target == 1) ||
                       (attacker == 4 && target == 3) || (attacker == 5 && target == 4) ||
                       (attacker == 3 && target == 5) || (differ && (attacker == 6 || target == 0));
    if (bonus) return scaled(1.0f + rate);
    const bool penalty = (attacker == 3 && target == 4) || (attacker == 4 && target == 5) ||
                         (attacker == 5 && target == 3) || (differ && (target == 6 || attacker == 0));
    if (penalty) return scaled(1.0f - rate);
    return damage;
}

int getFightingZhandouli(int a, int b, int c, int d, int e, int f, int g, int h) {
    return (a + b + c + d) * 10 + e + f + g + h;
}

engine::Vec2 getqueueWalkPointForNetPoint(int slot, float mapWidth, float mapHeight, int dir, engine::Vec2 cell) {
    if (slot < 0 || slot > 9) return cell;
    // Cell y counts down from the top and pixel y up from the bottom, so y is flipped here and
    // again on return. On a map 1600 high, cell (10, 20) is pixel (160, 1280); slot 0 raises it to
    // 1400, which returns as cell (10, 12.5).
    engine::Vec2 pixel(cell.x * kCellSize, mapHeight - cell.y * kCellSize);
    pixel += slotOffset(slot, dir);
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // with reversed bounds.
    pixel.x = std::clamp(pixel.x, 0.f, std::max(mapWidth, 0.f));
    pixel.y = std::clamp(pixel.y, 0.f, std::max(mapHeight, 0.f));
    return {pixel.x / kCellSize, (mapHeight - pixel.y) / kCellSize};
}

engine::Vec2 getqueueFormationPoint2(int slot, float maxX, float maxY, int dir, engine::Vec2 point) {
    if (slot < 0 || slot > 9) return point;
    engine::Vec2 pixel = point + slotOffset(slot, dir);
    return {std::clamp(pixel.x, 0.f, std::max(maxX, 0.f)), std::clamp(pixel.y, 0.f, std::max(maxY, 0.f))};
}

engine::Size getRanksSize(int count, int dir) {
    const bool vertical = dir == 0 || dir == 4;
    if (count == 2) return vertical ? engine::Size(60, 120) : engine::Size(120, 60);
    if (count >= 3 && count <= 4) return {120, 180};
    if (count >= 5 && count <= 7) return {180, 180};
    if (count >= 8 && count <= 10) return vertical ? engine::Size(240, 240) : engine::Size(240, 180);
    return {60, 60};
}

// Moves back by half the block's depth: five members facing right are 180 wide, so x drops by 90.
// Diagonal directions leave the point unchanged.
engine::Vec2 getRanksPoint(engine::Vec2 point, int count, int dir) {
    const engine::Size size = getRanksSize(count, dir);
    switch (dir) {
        case 0: return {point.x, point.y - size.height / 2};
        case 2: return {point.x - size.width / 2, point.y};
        case 4: return {point.x, point.y + size.height / 2};
        case 6: return {point.x + size.width / 2, point.y};
        default: return point;
    }
}

engine::Vec2 getqueueWalkPoint(int member, int teamSize, int dir, engine::Vec2 leader) {
    if (teamSize < 1 || teamSize > 9 || member < 1 || member > teamSize) return leader;
    // Past this line a larger team has member 2 or above, so `member - 2` starts at 0 and stays
    // within the eight offsets.
    if (member == 1 && teamSize > 1) return leader;
    // A team of one has its one member beside the leader's point on the left.
    const engine::Vec2 up = teamSize == 1 ? kMarch[1][0] : kMarch[teamSize][member - 2];
    // Turns the upward offset by quarter turns. Facing right, (-60, 0) becomes (0, 60), still on
    // the leader's left hand. Diagonal directions put every member on the leader's point.
    switch (dir) {
        case 0: return leader + up;
        case 2: return leader + engine::Vec2(up.y, -up.x);
        case 4: return leader + engine::Vec2(-up.x, -up.y);
        case 6: return leader + engine::Vec2(-up.y, up.x);
        default: return leader;
    }
}

}  // namespace Utils
