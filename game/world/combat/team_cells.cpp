/*
 * Sorts teams into a grid of squares, so that those near a point are found without walking all of
 * them. A rebuild fits the grid to the field, later moves refile single teams, and queries collect
 * whole squares. Teams are known by their position in the list given to the rebuild, so the
 * numbers hold only while that list keeps its order. A stamp of 0 marks a grid that no longer fits
 * and needs a rebuild.
 */
#include "game/world/combat/team_cells.h"

#include "game/world/figures/base_sprite.h"

namespace world {
namespace {

// Squares of about the reach within which teams fight, and no more than this many a side on a spread-out field.
constexpr float kSquare = 128;
constexpr int kMostSquares = 64;

}  // namespace

void TeamCells::rebuild(const std::vector<BaseSprite*>& teams, unsigned stamp) {
    stamp_ = stamp;
    numbers_.clear();
    cellOf_.assign(teams.size(), -1);
    for (auto& c : cells_) c.clear();
    if (teams.empty()) {
        columns_ = rows_ = 0;
        return;
    }
    engine::Vec2 low = teams.front()->position, high = low;
    for (const BaseSprite* team : teams) {
        low = {std::min(low.x, team->position.x), std::min(low.y, team->position.y)};
        high = {std::max(high.x, team->position.x), std::max(high.y, team->position.y)};
    }
    // Squares grow only on wide fields: 12800 pixels across gives 12800 / 64 = 200, while up to
    // 8192 keeps 128.
    size_ = std::max(kSquare, std::max(high.x - low.x, high.y - low.y) / kMostSquares);
    // A square of room on every side, so that teams walking at the edge of the field stay on the squares.
    origin_ = low - engine::Vec2(size_, size_);
    // For x from 0 to 256 the origin is -128, so the highest team falls in column 3 and the count
    // is 5, with columns 0 and 4 as room.
    columns_ = static_cast<int>(std::floor((high.x - origin_.x) / size_)) + 2;
    rows_ = static_cast<int>(std::floor((high.y - origin_.y) / size_)) + 2;
    cells_.resize(static_cast<std::size_t>(columns_ * rows_));
    for (int number = 0; number < static_cast<int>(teams.size()); ++number) {
        const BaseSprite* team = teams[static_cast<std::size_t>(number)];
        numbers_[team] = number;
        const int c = column(team->position.x), r = row(team->position.y);
        cellOf_[static_cast<std::size_t>(number)] = r * columns_ + c;
        cell(c, r).push_back(number);
    }
}

void TeamCells::moved(const BaseSprite& team) {
    const auto it = numbers_.find(&team);
    if (stamp_ == 0 || it == numbers_.end()) return;
    const int number = it->second;
    const int c = column(team.position.x), r = row(team.position.y);
    if (!inside(c, r)) {
        // The team has left the grid; with the stamp at 0, further moves are ignored until the
        // next rebuild.
        stamp_ = 0;
        return;
    }
    int& at = cellOf_[static_cast<std::size_t>(number)];
    if (at == r * columns_ + c) return;
    // Taken out of the old square before at is overwritten, so a team is filed in one square only.
    std::erase(cells_[static_cast<std::size_t>(at)], number);
    at = r * columns_ + c;
    cell(c, r).push_back(number);
}

// Gives every team in the squares touched, some beyond the reach, so callers needing an exact
// distance must measure it. After a rebuild without teams, right is -1 and out stays empty.
void TeamCells::around(engine::Vec2 point, float reach, std::vector<int>& out) const {
    out.clear();
    const int left = std::max(0, column(point.x - reach)), right = std::min(columns_ - 1, column(point.x + reach));
    const int bottom = std::max(0, row(point.y - reach)), top = std::min(rows_ - 1, row(point.y + reach));
    for (int r = bottom; r <= top; ++r) {
        for (int c = left; c <= right; ++c) out.insert(out.end(), cell(c, r).begin(), cell(c, r).end());
    }
}

}  // namespace world
