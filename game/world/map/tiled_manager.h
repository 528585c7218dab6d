// The ground of a map as a window of 256-pixel block pictures around the camera: blocks that come into view are
// loaded, those that leave it are dropped with their pictures. The blocks of the window are copied into one page laid
// out as the window is, a block's column modulo the window's width and its row, so that the ground draws in one batch
// and smooth sampling at a seam between blocks reads the next block.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sheet_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

namespace world {

class GameMap;

// One ground block: its picture, and its place by block column and row (rows from the bottom). Its position is its
// bottom-left corner.
class CMapSprite : public engine::Sprite {
public:
    ~CMapSprite() override;

    // A synchronous load shows the picture at once; an asynchronous one when it arrives. False without a path. With a
    // page, the picture is copied into the page's cell (`pageColumn`, `pageRow`) and the block shows it from there.
    bool init(const std::string& path, float delay, int column, int row, bool async,
              std::weak_ptr<engine::GridPage> page = {}, int pageColumn = 0, int pageRow = 0);
    // Takes a loaded picture; null (a missing picture) leaves the block empty.
    void asynsLoadingCallBack(engine::Texture* texture);

    const std::string& path() const { return path_; }
    int column() const { return column_; }
    int row() const { return row_; }
    bool loaded() const { return texture() != nullptr; }

private:
    void place();

    std::string path_;
    int column_ = 0;
    int row_ = 0;
    std::weak_ptr<engine::GridPage> page_;
    int pageColumn_ = 0;
    int pageRow_ = 0;
};

class CMapTiled : public CMapSprite {
public:
    // Null when the block cannot be set up.
    static CMapTiled* create(const std::string& path, float delay, int column, int row, bool async,
                             std::weak_ptr<engine::GridPage> page = {}, int pageColumn = 0, int pageRow = 0);
};

class CTiledManager : public engine::Object {
public:
    static constexpr float kBlock = 256;  // pixels
    static constexpr int kGroundZ = -2;

    static CTiledManager* create();

    // Starts over for a map whose children have just been removed: loads the window around the spawn point now.
    void initParameters(engine::Vec2 spawn, engine::Size blockSize, GameMap* map, int mapId);
    // Streams the window for a camera point, the bottom-left corner of the view in map pixels; nothing happens while
    // the point stays in one block.
    void upDateTiled(engine::Vec2 cameraPoint);
    std::string getMapCellPath(int column, int row) const;

    // Columns [first, end) and rows [first, end), clipped to the map.
    void addTileds(int firstColumn, int endColumn, int firstRow, int endRow);
    void addTiledsWithUpdate(int firstColumn, int endColumn, int firstRow, int endRow);
    void disposeTiled();
    // Lets every block go, with its picture.
    void clear() {
        tiles_.clear();
        rebuilding_.clear();
        page_.reset();
    }

    // (column + 1) * 100 + row + 1, also the block sprite's tag.
    static int blockKey(int column, int row) { return (column + 1) * 100 + row + 1; }
    // ceil(p / block) on each axis.
    static void blockIndexOf(engine::Vec2 point, int& column, int& row);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The page the window's blocks are copied into, or null (each block then shows its own picture).
    engine::Texture* page() const { return page_ ? page_->page() : nullptr; }
    const std::map<int, engine::Ref<CMapTiled>>& tiles() const { return tiles_; }
    ~CTiledManager() override;

private:
    CMapTiled* makeTile(int column, int row, bool async);
    // The window around the start's block: half a screen of columns before it and of rows below it, up to the top.
    void loadPlayerNearTiled(int column, int row);
    void window(int column, int row, int columnsBefore, int rowsBefore, int& firstColumn, int& endColumn, int& firstRow,
                int& endRow) const;

    GameMap* map_ = nullptr;  // owns this manager
    engine::Size blockSize_{kBlock, kBlock};
    int columns_ = 0;
    int rows_ = 0;
    int halfColumns_ = 4;
    int halfRows_ = 3;
    int lastColumn_ = 0;
    int lastRow_ = 0;
    std::map<int, engine::Ref<CMapTiled>> tiles_;
    std::map<int, engine::Ref<CMapTiled>> rebuilding_;
    std::shared_ptr<engine::GridPage> page_;
    int pageColumns_ = 0;
    std::string folder_;
};

}  // namespace world
