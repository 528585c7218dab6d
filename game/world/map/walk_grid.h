// The walk grid of a map: one byte per 16-pixel cell, the conversions between pixels and cells, and the walk files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace world {

inline constexpr int kCell = 16;
inline constexpr int kBlockCells = 16;  // a ground block is 256 pixels
inline constexpr std::uint8_t kBlockedDigit = 1;
inline constexpr int kNeverStep = 100;  // bytes from here on are never stepped on

struct GridCell {
    int x = 0;
    int y = 0;
    bool operator==(const GridCell&) const = default;
};

// Cells are indexed [x][y] with y from the bottom. A byte is s + 10 m: s the walk layer (1 blocked, 0 and 2 walkable),
// a tens digit of 1 a cover cell. Cells no walk file sets are blocked.
// Copies share their cells until one of them is written: a copy reads as the grid was when it was made, and the many
// copies of a large field cost one grid.
class WalkGrid {
public:
    WalkGrid() = default;
    WalkGrid(int width, int height) { reset(width, height); }

    void reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the grid reads as blocked.
    std::uint8_t at(int x, int y) const { return contains(x, y) ? cells_[index(x, y)] : kBlockedDigit; }
    void set(int x, int y, std::uint8_t value) {
        if (!contains(x, y) || cells_[index(x, y)] == value) return;
        if (cells_.use_count() > 1) detach();
        cells_[index(x, y)] = value;
    }
    // True while the two read the same cells, written by neither since one was copied from the other.
    bool sharesCells(const WalkGrid& other) const { return cells_ && cells_ == other.cells_; }

    // Reads a walk file into block (column, row); y in the file counts from the top of the block. Answers false
    // when the text is no walk file. Cells outside the grid are skipped.
    bool readXml(std::string_view text, int blockColumn, int blockRow);

    // 0 outside, 3 blocked, 2 walkable cover, 1 walkable.
    int isNoWalk(engine::Vec2 pixel) const;
    bool checkPoint(engine::Vec2 pixel) const {
        const int walk = isNoWalk(pixel);
        return walk == 1 || walk == 2;
    }
    bool isTran(engine::Vec2 pixel) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(x) * height_ + y; }
    std::size_t size() const { return static_cast<std::size_t>(width_) * height_; }
    // Takes cells of its own before a write, leaving the other holders theirs.
    void detach();

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<std::uint8_t[]> cells_;
};

// The grid cell of a map pixel for path finding and walk tests: int((p - 8) / 16), truncated toward zero.
GridCell gridCellOf(engine::Vec2 pixel);
inline int gridCoordOf(float pixel) {
    return static_cast<int>((pixel - 8.0f) / 16.0f);
}
inline engine::Vec2 cellCentre(GridCell cell) {
    return {static_cast<float>(kCell * cell.x + 8), static_cast<float>(kCell * cell.y + 8)};
}
// Net cells count y from the top row.
engine::Vec2 netToMapPoint(engine::Vec2 net, int height);
engine::Vec2 mapToNetPoint(engine::Vec2 pixel, int height);
inline int drawOrderOf(float y, int height) {
    return height - static_cast<int>(y / 16.0f) + 1;
}

// The entry of a block list that block (column, row), rows from the bottom, takes; -1 past the list.
// Type 1 lists columns x rows entries row by row from the top; type 2 lists 7 a row, its middle three repeating.
int blockListEntry(int mapType, int column, int row, int columns, int rows);

}  // namespace world
