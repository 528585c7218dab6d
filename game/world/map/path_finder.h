// The A* search that walkers use over a walk grid, its route sets, and the small grid queries movement relies on.
#pragma once

#include <optional>
#include <vector>

#include "game/world/map/walk_grid.h"

namespace world {

enum PathStatus { kPathNotStarted = 0, kPathFound = 1, kPathNonexistent = 2 };

// One walker's route: cells in walking order, the waypoint being walked to, and the walk layer it may step on.
struct RouteSet {
    std::vector<int> xs;
    std::vector<int> ys;
    int status = kPathNonexistent;
    unsigned location = 0;  // 1-based; 0 before the first read
    unsigned length = 0;
    int waypointX = 0;  // map pixels
    int waypointY = 0;
    int layer = 0;
    engine::Vec2 target;

    void addPathX(int x) { xs.push_back(x); }
    void addPathY(int y) { ys.push_back(y); }
    void removeAllPath() {
        xs.clear();
        ys.clear();
        location = 0;
        length = 0;
    }
    // 1-based; i <= 0 reads the current location; 0 past the stored cells.
    int getX(int i) const { return coordinate(xs, i); }
    int getY(int i) const { return coordinate(ys, i); }
    void reorder();
    // Takes out the i-th cell (1-based): a later waypoint being walked to keeps being walked to. Nothing past the end.
    void removeForIndex(int i);

private:
    int coordinate(const std::vector<int>& list, int i) const;
};

// Search arrays are sized once per grid, so a search allocates only the route's cells. One search at a time.
class PathFinder {
public:
    void resize(int width, int height);
    // Bytes of the search arrays: none before the first search, then those of the last grid's size.
    std::size_t bytes() const;

    // Pixels in, status out. Diagonals cost as much as straight steps.
    int findAIPath(const WalkGrid& grid, RouteSet& route, int startX, int startY, int targetX, int targetY);
    static void readAIPath(RouteSet& route, int x, int y, float reach);
    static int readAIPathX(const RouteSet& route, unsigned location);
    static int readAIPathY(const RouteSet& route, unsigned location);

    int closedMark() const { return closedMark_; }
    void setClosedMark(int mark) { closedMark_ = mark; }

private:
    int& mark(int x, int y) { return marks_[slot(x, y)]; }
    std::size_t slot(int x, int y) const { return static_cast<std::size_t>(x) * (height_ + 1) + y; }
    void siftDown(int size);
    void siftUp(int position, bool tiesMove);

    int width_ = 0;
    int height_ = 0;
    int closedMark_ = 10;
    void place(int position, int item) {
        heap_[position] = item;
        heapPosition_[item] = position;
    }

    std::vector<int> heap_, openX_, openY_, fCost_, hCost_;
    // Where each item sits in the heap: the same answer as scanning the heap for its cell, without the scan.
    std::vector<int> heapPosition_;
    std::vector<int> cellItem_;  // the item of an open cell, by cell
    int itemOf(int x, int y) const { return cellItem_[slot(x, y)]; }
    std::vector<int> marks_, parentX_, parentY_, gCost_;
};

// The first cell of a layer on the ring of a radius around a cell. Order 0 scans the rows above and below (x
// increasing), then the columns left and right (y increasing); 1 the rows below and above, then the columns; 2 the
// columns left and right, then the rows above and below; 3 the columns right and left, then the rows. Without an
// order one is drawn.
std::optional<GridCell> getCircumferencePoint(const WalkGrid& grid, GridCell cell, int radius, int layer, int order);
std::optional<GridCell> getCircumferencePoint(const WalkGrid& grid, GridCell cell, int radius, int layer);
// The nearest cell of a layer on rings around a cell, each ring in one of four random orders; the cell itself when
// none is found.
GridCell getShortThroughSquare(const WalkGrid& grid, GridCell cell, int layer);
// The pixel when its cell is of the layer, else the centre of the nearest such cell; the origin outside the grid.
engine::Vec2 correctionPoint(const WalkGrid& grid, engine::Vec2 pixel, int layer);
// The farthest point reachable along a direction in 16-pixel steps, within a distance of the start.
engine::Vec2 getEffectivePointToLine(const WalkGrid& grid, engine::Vec2 from, engine::Vec2 direction,
                                     float maxDistance);

}  // namespace world
