/*
 * Shows the ground of a map as a moving window of block sprites. initParameters counts the map's
 * blocks, makes the shared page if it fits and loads the first window at once; upDateTiled then
 * reacts when the camera enters another block. Blocks still wanted move from tiles_ to
 * rebuilding_, new ones load asynchronously into it, and what remains in tiles_ is taken off the
 * map before rebuilding_ replaces it. Blocks hold the page weakly and fall back to their own
 * picture without it.
 */
#include "game/world/map/tiled_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "game/world/map/game_map.h"

namespace world {
namespace {

constexpr float kLogicWidth = 1280, kLogicHeight = 720;
// Columns of the window, and the most pixels a side of the ground's page may take.
constexpr int kWindowColumns = 8;
constexpr int kLargestPage = 4096;

}  // namespace

CMapSprite::~CMapSprite() {
    // The block's picture leaves with it; another holder keeps its own reference.
    if (!path_.empty()) engine::TextureCache::instance().remove(path_);
}

bool CMapSprite::init(const std::string& path, float delay, int column, int row, bool async,
                      std::weak_ptr<engine::GridPage> page, int pageColumn, int pageRow) {
    (void)delay;
    if (path.empty()) return false;
    path_ = path;
    column_ = column;
    row_ = row;
    page_ = std::move(page);
    pageColumn_ = pageColumn;
    pageRow_ = pageRow;
    setIgnoreAnchorForPosition(true);
    place();
    if (!async) {
        // A missing picture still counts as success: the block stays on the map, empty, and is not
        // loaded again while it is in the window.
        asynsLoadingCallBack(engine::TextureCache::instance().get(path_));
        return true;
    }
    // The block waits for its picture; it is kept alive until the picture arrives, even when it left the map.
    engine::Ref<CMapSprite> self(this);
    engine::TextureCache::instance().loadAsync(path_, [self](engine::Texture* texture) {
        // A block that left the map while its picture was on its way keeps the picture to itself: its cell belongs
        // to the block that took its place.
        if (!self->parent()) self->page_.reset();
        self->asynsLoadingCallBack(texture);
    });
    return true;
}

void CMapSprite::asynsLoadingCallBack(engine::Texture* texture) {
    if (!texture) return;
    engine::Ref<engine::SpriteFrame> frame;
    // The copy is made before the cache gives up the picture, which may free it. Without a page,
    // or when put returns no frame, the block draws from its own picture.
    if (auto page = page_.lock()) frame = page->put(*texture, pageColumn_, pageRow_);
    if (frame) {
        // Nothing draws from the block's own picture any more.
        engine::TextureCache::instance().remove(path_);
    } else {
        frame = engine::SpriteFrame::of(texture);
    }
    setSpriteFrame(frame);
    place();
}

void CMapSprite::place() {
    setPosition(CTiledManager::kBlock * static_cast<float>(column_), CTiledManager::kBlock * static_cast<float>(row_));
}

CMapTiled* CMapTiled::create(const std::string& path, float delay, int column, int row, bool async,
                             std::weak_ptr<engine::GridPage> page, int pageColumn, int pageRow) {
    CMapTiled* tile = engine::create<CMapTiled>();
    return tile->init(path, delay, column, row, async, std::move(page), pageColumn, pageRow) ? tile : nullptr;
}

CTiledManager* CTiledManager::create() {
    return engine::create<CTiledManager>();
}

CTiledManager::~CTiledManager() {
    tiles_.clear();
    rebuilding_.clear();
    page_.reset();
}

// Rounding up gives a point inside a block the next index: x = 300 lies in block 1 and gives 2,
// while exactly 256 gives 1.
void CTiledManager::blockIndexOf(engine::Vec2 point, int& column, int& row) {
    column = static_cast<int>(std::ceil(point.x / kBlock));
    row = static_cast<int>(std::ceil(point.y / kBlock));
}

// With 20 columns, column 10 and two before it give 8 to 15; at the right edge column 20 gives
// just 18 and 19. Rows run to the top of the map.
void CTiledManager::window(int column, int row, int columnsBefore, int rowsBefore, int& firstColumn, int& endColumn,
                           int& firstRow, int& endRow) const {
    firstColumn = std::min(std::max(column - columnsBefore, 0), columns_ - 1);
    endColumn = std::min(firstColumn + kWindowColumns, columns_);
    firstRow = std::min(std::max(row - rowsBefore, 0), rows_ - 1);
    endRow = rows_;
}

void CTiledManager::initParameters(engine::Vec2 spawn, engine::Size blockSize, GameMap* map, int mapId) {
    tiles_.clear();
    rebuilding_.clear();
    lastColumn_ = lastRow_ = 0;
    blockSize_ = blockSize;
    map_ = map;
    folder_ = fmt::format("tmap/{}/", mapId);
    const engine::Size size = map ? map->contentSize() : engine::Size();
    columns_ = static_cast<int>(std::ceil(size.width / blockSize_.width));
    rows_ = static_cast<int>(std::ceil(size.height / blockSize_.height));
    // 1280 / 2 / 256 is 2.5, rounded up to 3, plus one block of margin: 4.
    halfColumns_ = static_cast<int>(std::ceil(kLogicWidth / 2 / blockSize_.width)) + 1;
    halfRows_ = static_cast<int>(std::ceil(kLogicHeight / 2 / blockSize_.width)) + 1;
    // The window holds every row and at most kWindowColumns columns, so that no two of its blocks share a cell.
    page_.reset();
    pageColumns_ = std::min(columns_, kWindowColumns);
    const int cell = static_cast<int>(kBlock);
    // A page cell is 256 pixels square, so other block sizes do without a page. Eight columns take
    // 2048 pixels; 16 rows just fill 4096, and a 17th rules the page out.
    if (blockSize_.width == kBlock && blockSize_.height == kBlock && pageColumns_ > 0 && rows_ > 0 &&
        pageColumns_ * cell <= kLargestPage && rows_ * cell <= kLargestPage) {
        page_ = std::make_shared<engine::GridPage>(folder_ + "ground", cell, pageColumns_, rows_);
    }
    int column = 0, row = 0;
    blockIndexOf(spawn, column, row);
    // The page has to exist by now, because each block is handed it when it is made.
    loadPlayerNearTiled(column, row);
    lastColumn_ = column;
    lastRow_ = row;
}

void CTiledManager::loadPlayerNearTiled(int column, int row) {
    int firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;
    window(column, row, halfColumns_, halfRows_, firstColumn, endColumn, firstRow, endRow);
    addTileds(firstColumn, endColumn, firstRow, endRow);
}

std::string CTiledManager::getMapCellPath(int column, int row) const {
    return map_ ? map_->getMapPath(column, row) : std::string();
}

// Expects map_ to be set, which both callers check. With 8 page columns and 10 rows, block (11, 0)
// goes to page cell (3, 9).
CMapTiled* CTiledManager::makeTile(int column, int row, bool async) {
    // Rows of the page count from the top, those of the map from the bottom.
    CMapTiled* tile = CMapTiled::create(getMapCellPath(column, row), 0, column, row, async, page_,
                                        pageColumns_ > 0 ? column % pageColumns_ : 0, rows_ - 1 - row);
    if (!tile) return nullptr;
    tile->setTag(blockKey(column, row));
    map_->addChild(tile, kGroundZ, blockKey(column, row));
    return tile;
}

void CTiledManager::addTileds(int firstColumn, int endColumn, int firstRow, int endRow) {
    if (!map_) return;
    for (int column = std::max(firstColumn, 0); column < std::min(endColumn, columns_); ++column) {
        for (int row = std::max(firstRow, 0); row < std::min(endRow, rows_); ++row) {
            // Keys are distinct as long as the map has at most 100 rows: row 100 of column 0 would
            // share 201 with row 0 of column 1.
            const int key = blockKey(column, row);
            if (tiles_.count(key)) continue;
            if (CMapTiled* tile = makeTile(column, row, false)) tiles_[key] = tile;
        }
    }
}

// Leaves in tiles_ just the blocks outside the new window, so disposeTiled has to follow. A block
// without a path is stored nowhere and tried again at the next change of window.
void CTiledManager::addTiledsWithUpdate(int firstColumn, int endColumn, int firstRow, int endRow) {
    if (!map_) return;
    for (int column = std::max(firstColumn, 0); column < std::min(endColumn, columns_); ++column) {
        for (int row = std::max(firstRow, 0); row < std::min(endRow, rows_); ++row) {
            const int key = blockKey(column, row);
            if (auto kept = tiles_.find(key); kept != tiles_.end()) {
                // Stored before the old entry is erased, so the block keeps a reference
                // throughout.
                rebuilding_[key] = kept->second;
                tiles_.erase(kept);
            } else if (CMapTiled* tile = makeTile(column, row, true)) {
                rebuilding_[key] = tile;
            }
        }
    }
}

void CTiledManager::disposeTiled() {
    // Off the map, a block whose picture is still loading will not write to the page, where its
    // cell may have a new owner: when the window moves from columns 0-7 to 1-8, column 8 takes
    // over cell 0.
    for (auto& [key, tile] : tiles_) tile->removeFromParent(true);
    tiles_ = std::move(rebuilding_);
    rebuilding_.clear();
}

void CTiledManager::upDateTiled(engine::Vec2 cameraPoint) {
    int column = 0, row = 0;
    blockIndexOf(cameraPoint, column, row);
    if (column == lastColumn_ && row == lastRow_) return;
    int firstColumn = 0, endColumn = 0, firstRow = 0, endRow = 0;
    // The point is the view's left edge: x = 1000 gives column 4, hence columns 2 to 9, pixels 512
    // to 2560, around a view 1280 wide that ends at 2280.
    window(column, row, 2, 2, firstColumn, endColumn, firstRow, endRow);
    addTiledsWithUpdate(firstColumn, endColumn, firstRow, endRow);
    disposeTiled();
    lastColumn_ = column;
    lastRow_ = row;
}

}  // namespace world
