/*
 * Keeps a map's walkable cells and answers walk tests on them. After `reset` sizes a grid and
 * blocks it whole, `readXml` opens cells block by block through `set`, which skips cells off the
 * grid and calls `detach` before writing to shared ones. The pixel tests go through `gridCellOf`,
 * so path finding and walk checks agree on the cell.
 */
#include "game/world/map/walk_grid.h"

#include <tinyxml2.h>

#include <algorithm>

namespace world {

void WalkGrid::reset(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    cells_ = size() > 0 ? std::make_shared_for_overwrite<std::uint8_t[]>(size()) : nullptr;
    std::fill_n(cells_.get(), size(), kBlockedDigit);
}

void WalkGrid::detach() {
    auto own = std::make_shared_for_overwrite<std::uint8_t[]>(size());
    std::copy_n(cells_.get(), size(), own.get());
    cells_ = std::move(own);
}

bool WalkGrid::readXml(std::string_view text, int blockColumn, int blockRow) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const auto* root = document.RootElement();
    const auto* info = root ? root->FirstChildElement() : nullptr;
    const auto* size = info ? info->FirstChildElement() : nullptr;
    const auto* cells = info ? info->NextSiblingElement() : nullptr;
    if (!size || !cells) return false;
    const int gridH = size->IntAttribute("grid_h");
    const int gridV = size->IntAttribute("grid_v");
    const auto* tile = cells->FirstChildElement("tile");
    // The product is taken as long so that large sizes do not overflow int. A missing attribute
    // reads as 0, so a file without grid sizes sets nothing and still answers true.
    for (long n = 0; tile && n < static_cast<long>(gridH) * gridV; ++n, tile = tile->NextSiblingElement()) {
        const int x = tile->IntAttribute("x") + kBlockCells * blockColumn;
        // Turns the file's row round: with gridV 16 and block row 1, y 0 lands on 31, the block's
        // top row.
        const int y = kBlockCells * blockRow + gridV - tile->IntAttribute("y") - 1;
        const int value = tile->IntAttribute("s") + 10 * tile->IntAttribute("m");
        if (value >= 0 && value <= 255) set(x, y, static_cast<std::uint8_t>(value));
    }
    return true;
}

int WalkGrid::isNoWalk(engine::Vec2 pixel) const {
    const GridCell cell = gridCellOf(pixel);
    if (!contains(cell.x, cell.y)) return 0;
    const int value = at(cell.x, cell.y);
    // Tested before cover, so 11 is blocked, 10 is cover and 20 is plainly walkable.
    if (value % 10 == kBlockedDigit) return 3;
    if (value >= 10 && value <= 19) return 2;
    return 1;
}

bool WalkGrid::isTran(engine::Vec2 pixel) const {
    const GridCell cell = gridCellOf(pixel);
    return contains(cell.x, cell.y) && at(cell.x, cell.y) > 9;
}

GridCell gridCellOf(engine::Vec2 pixel) {
    return {gridCoordOf(pixel.x), gridCoordOf(pixel.y)};
}

engine::Vec2 netToMapPoint(engine::Vec2 net, int height) {
    return {(net.x + 0.5f) * 16.0f, (static_cast<float>(height) - net.y - 0.5f) * 16.0f};
}

engine::Vec2 mapToNetPoint(engine::Vec2 pixel, int height) {
    return {static_cast<float>(static_cast<int>(pixel.x / 16.0f)),
            static_cast<float>(height - static_cast<int>(pixel.y / 16.0f) - 1)};
}

int blockListEntry(int mapType, int column, int row, int columns, int rows) {
    if (column < 0 || row < 0 || column >= columns || row >= rows) return -1;
    if (mapType == 1) return column + columns * (rows - 1 - row);
    if (mapType != 2) return -1;
    // The outer two columns on either side keep entries of their own. With 10 columns, 0 and 1
    // stay, 8 and 9 become 5 and 6, and 2 to 7 run 2, 3, 4, 2, 3, 4.
    int listColumn = column < 2 ? column : (column >= columns - 2 ? column + 7 - columns : (column - 2) % 3 + 2);
    return 7 * (rows - 1 - row) + listColumn;
}

}  // namespace world
