// The fight's teams sorted into squares of the map by their anchors, so that the search for the nearest enemy and for
// the teams around a skill's point look at a neighbourhood instead of at every team of a crowded field.
#pragma once

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/geometry.h"

namespace world {

class BaseSprite;

class TeamCells {
public:
    // Sorts the teams by where they stand. A team's number is its place in the list: the order that breaks ties.
    void rebuild(const std::vector<BaseSprite*>& teams, unsigned stamp);
    // Still sorted for the registry of that stamp.
    bool fresh(unsigned stamp) const { return stamp_ == stamp && stamp != 0; }
    // A team that walked goes to its new square; one that left the squares makes the next search sort again.
    void moved(const BaseSprite& team);
    // Numbers of the teams in the squares that meet the square of half-side `reach` around the point, unordered.
    void around(engine::Vec2 point, float reach, std::vector<int>& out) const;
    // The team of the smallest distance, then the smallest number, among those nearer than the limit; `distance`
    // answers a team's distance, or a negative one for a team that does not count. -1 when none counts.
    template <class Distance>
    int nearest(engine::Vec2 point, float limit, Distance distance) const;

private:
    // A point off the squares counts as one square beyond their edge: no nearer than it is.
    int column(float x) const { return squareOf(x - origin_.x, columns_); }
    int row(float y) const { return squareOf(y - origin_.y, rows_); }
    int squareOf(float offset, int count) const {
        const float square = std::floor(offset / size_);
        return square >= static_cast<float>(count) ? count : square >= 0 ? static_cast<int>(square) : -1;
    }
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns_ && r < rows_; }
    std::vector<int>& cell(int c, int r) { return cells_[static_cast<std::size_t>(r * columns_ + c)]; }
    const std::vector<int>& cell(int c, int r) const { return cells_[static_cast<std::size_t>(r * columns_ + c)]; }

    engine::Vec2 origin_;
    float size_ = 128;  // pixels
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<int>> cells_;
    std::vector<int> cellOf_;  // by team number
    std::unordered_map<const BaseSprite*, int> numbers_;
    unsigned stamp_ = 0;
};

template <class Distance>
int TeamCells::nearest(engine::Vec2 point, float limit, Distance distance) const {
    const int c0 = column(point.x), r0 = row(point.y);
    const int widest = std::max({std::abs(c0), std::abs(columns_ - 1 - c0), std::abs(r0), std::abs(rows_ - 1 - r0)});
    float best = limit;
    int found = -1;
    const auto look = [&](int c, int r) {
        if (!inside(c, r)) return;
        for (int number : cell(c, r)) {
            const float d = distance(number);
            if (d < 0 || d >= limit || (found >= 0 && (d > best || (d == best && number > found)))) continue;
            best = d;
            found = number;
        }
    };
    for (int ring = 0; ring <= widest; ++ring) {
        // Whatever stands in this ring or beyond is farther than ring - 1 squares; a pixel covers the rounding.
        const float nearestPossible = static_cast<float>(ring - 1) * size_ - 1;
        if (nearestPossible >= limit || (found >= 0 && nearestPossible > best)) break;
        if (ring == 0) {
            look(c0, r0);
            continue;
        }
        for (int c = c0 - ring; c <= c0 + ring; ++c) {
            look(c, r0 - ring);
            look(c, r0 + ring);
        }
        for (int r = r0 - ring + 1; r <= r0 + ring - 1; ++r) {
            look(c0 - ring, r);
            look(c0 + ring, r);
        }
    }
    return found;
}

}  // namespace world
