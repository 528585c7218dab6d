/*
 * Finds routes over the walk grid with an A* search on a binary heap, and answers which nearby
 * cell or point of a line can be walked. findAIPath fits its work arrays to the grid, opens cells
 * of the route's layer until the target is reached, writes the cells into the RouteSet and calls
 * readAIPath for the first waypoint. Later readAIPath calls move the walker from one waypoint to
 * the next until the route ends. The arrays are kept between searches and told apart by rising
 * marks, so one PathFinder can run only one search at a time.
 */
#include "game/world/map/path_finder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/core/utils/random.h"

namespace world {
namespace {

// A diagonal step costs as much as a straight one, so a route's cost is ten times its number of
// steps.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 10;
// Marks rise by 2 a search, so the marks are cleared about once in half a million searches.
constexpr int kMarkLimit = 1000000;

// Values from kNeverStep up belong to no layer, whatever their last digit is.
bool ofLayer(std::uint8_t value, int layer) {
    return value < kNeverStep && value % 10 == layer;
}

}  // namespace

// The search follows parents from the target back to the start, so its cells arrive last step
// first.
void RouteSet::reorder() {
    std::reverse(xs.begin(), xs.end());
    std::reverse(ys.begin(), ys.end());
}

// i counts from 1, like location. With length 5 and location 3, removing cell 2 gives length 4 and
// location 2, still the same cell; removing cell 3 itself leaves location 3 on the cell that
// followed it.
void RouteSet::removeForIndex(int i) {
    if (i < 1 || i > static_cast<int>(std::min(xs.size(), ys.size()))) return;
    const auto at = static_cast<std::size_t>(i - 1);
    xs.erase(xs.begin() + static_cast<long>(at));
    ys.erase(ys.begin() + static_cast<long>(at));
    if (length >= static_cast<unsigned>(i)) --length;
    if (location > static_cast<unsigned>(i)) --location;
    location = std::min(location, length);
}

// An i of 0 or less means the current location; a place outside the list reads as 0.
int RouteSet::coordinate(const std::vector<int>& list, int i) const {
    const long at = i > 0 ? i : static_cast<long>(location);
    return at >= 1 && at <= static_cast<long>(list.size()) ? list[at - 1] : 0;
}

void PathFinder::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // Items and heap places count from 1, and a search opens each cell at most once, so the cells
    // of the grid bound both.
    const std::size_t items = static_cast<std::size_t>(width) * height + 2;
    const std::size_t cells = static_cast<std::size_t>(width + 1) * (height + 1);
    // Fresh lists rather than assign(), which would keep a larger map's arrays for a smaller one.
    for (auto* list : {&heap_, &openX_, &openY_, &fCost_, &hCost_, &heapPosition_}) *list = std::vector<int>(items);
    for (auto* list : {&marks_, &parentX_, &parentY_, &gCost_, &cellItem_}) *list = std::vector<int>(cells);
    // The fresh marks are 0, which no search uses: the first one takes 11 for open and 12 for
    // closed.
    closedMark_ = 10;
}

std::size_t PathFinder::bytes() const {
    std::size_t total = 0;
    for (const auto* list : {&heap_, &openX_, &openY_, &fCost_, &hCost_, &heapPosition_, &marks_, &parentX_, &parentY_,
                             &gCost_, &cellItem_})
        total += list->capacity() * sizeof(int);
    return total;
}

// Sinks the root until neither child is cheaper or equal. Of two children the cheaper goes up, the
// right one on a tie; with a size of 0 or 1 nothing moves.
void PathFinder::siftDown(int size) {
    int u = 1;
    for (;;) {
        int v = u;
        if (2 * u + 1 <= size) {
            if (fCost_[heap_[u]] >= fCost_[heap_[2 * u]]) v = 2 * u;
            if (fCost_[heap_[v]] >= fCost_[heap_[2 * u + 1]]) v = 2 * u + 1;
        } else if (2 * u <= size) {
            if (fCost_[heap_[u]] >= fCost_[heap_[2 * u]]) v = 2 * u;
        }
        if (v == u) return;
        const int moved = heap_[u];
        place(u, heap_[v]);
        place(v, moved);
        u = v;
    }
}

// With tiesMove a newly opened cell passes older ones of equal cost, so the latest is expanded
// first. A cell whose cost was lowered passes only dearer ones.
void PathFinder::siftUp(int m, bool tiesMove) {
    while (m != 1) {
        const int child = fCost_[heap_[m]];
        const int parent = fCost_[heap_[m / 2]];
        if (!(tiesMove ? child <= parent : child < parent)) return;
        const int moved = heap_[m];
        place(m, heap_[m / 2]);
        place(m / 2, moved);
        m /= 2;
    }
}

int PathFinder::findAIPath(const WalkGrid& grid, RouteSet& route, int startX, int startY, int targetX, int targetY) {
    route.status = kPathNotStarted;
    const int xs = gridCoordOf(static_cast<float>(startX)), ys = gridCoordOf(static_cast<float>(startY));
    const int xt = gridCoordOf(static_cast<float>(targetX)), yt = gridCoordOf(static_cast<float>(targetY));
    if (width_ != grid.width() || height_ != grid.height()) resize(grid.width(), grid.height());
    if (!grid.contains(xs, ys) || !grid.contains(xt, yt)) return kPathNonexistent;
    // Start and target in one cell need no search: the stored cells stay, and the answer is found
    // only if the route had already been entered.
    if (xs == xt && ys == yt) return route.location != 0 ? kPathFound : kPathNonexistent;
    if (grid.at(xt, yt) % 10 == kBlockedDigit) {
        // The waypoint is set to the start, so a walker heading for it stays where it is.
        route.waypointX = startX;
        route.waypointY = startY;
        return kPathNonexistent;
    }
    if (closedMark_ > kMarkLimit) {
        std::fill(marks_.begin(), marks_.end(), 0);
        closedMark_ = 10;
    }
    // A new pair of marks makes those of earlier searches count as untouched, without clearing the
    // array each time.
    closedMark_ += 2;
    const int closed = closedMark_, open = closedMark_ - 1;
    route.length = 0;
    route.location = 0;
    gCost_[slot(xs, ys)] = 0;
    int size = 1, nextItem = 0;
    // The start borrows item 1. It leaves the heap before any neighbour is opened, so the first
    // neighbour can take the same item.
    place(1, 1);
    openX_[1] = xs;
    openY_[1] = ys;
    const int layer = route.layer;
    int status = kPathNonexistent;
    while (size > 0) {
        const int px = openX_[heap_[1]], py = openY_[heap_[1]];
        mark(px, py) = closed;
        // The last heap entry fills the root and sinks to its place; taking the only entry leaves
        // the heap empty.
        place(1, heap_[size--]);
        siftDown(size);
        const int parentG = gCost_[slot(px, py)];
        for (int b = py - 1; b <= py + 1; ++b) {
            for (int a = px - 1; a <= px + 1; ++a) {
                if (a == -1 || b == -1 || a == width_ || b == height_) continue;
                if (mark(a, b) == closed) continue;
                const std::uint8_t value = grid.at(a, b);
                if (value >= kNeverStep || value % 10 != layer) continue;
                const bool diagonal = a != px && b != py;
                // No cutting of corners: a step from (4, 4) to (5, 5) needs both (5, 4) and (4, 5)
                // on the layer. Only a route on the blocked digit is exempt.
                if (diagonal && layer != kBlockedDigit &&
                    (!ofLayer(grid.at(a, py), layer) || !ofLayer(grid.at(px, b), layer))) {
                    continue;
                }
                const int g = parentG + (diagonal ? kDiagonalCost : kStraightCost);
                if (mark(a, b) != open) {
                    const int item = ++nextItem;
                    place(++size, item);
                    openX_[item] = a;
                    openY_[item] = b;
                    gCost_[slot(a, b)] = g;
                    // Counts both axes, though a diagonal step covers both for 10: from (0, 0) to
                    // (3, 3) it estimates 60 where 30 would do. It pulls the search towards the
                    // target, but the route is not always the shortest.
                    hCost_[item] = 10 * (std::abs(a - xt) + std::abs(b - yt));
                    fCost_[item] = g + hCost_[item];
                    parentX_[slot(a, b)] = px;
                    parentY_[slot(a, b)] = py;
                    siftUp(size, true);
                    mark(a, b) = open;
                    cellItem_[slot(a, b)] = item;
                } else if (g < gCost_[slot(a, b)]) {
                    parentX_[slot(a, b)] = px;
                    parentY_[slot(a, b)] = py;
                    gCost_[slot(a, b)] = g;
                    // Open cells are in the heap; their item's position finds them.
                    const int at = heapPosition_[itemOf(a, b)];
                    if (at >= 1 && at <= size && heap_[at] == itemOf(a, b)) {
                        // The estimate to the target stays the same, so only the cost so far
                        // changes, and the cell can only rise.
                        fCost_[heap_[at]] = g + hCost_[heap_[at]];
                        siftUp(at, false);
                    }
                }
            }
        }
        // Stops as soon as the target is opened, not when it is the cheapest. If the heap runs
        // empty first, the status stays kPathNonexistent.
        if (mark(xt, yt) == open) {
            status = kPathFound;
            break;
        }
    }
    route.status = status;
    if (status != kPathFound) return status;
    unsigned count = 0;
    // The start is not counted and has no parent set in this search: from (2, 2) to (5, 2) along
    // the row gives 3 cells.
    for (int x = xt, y = yt; x != xs || y != ys; ++count) {
        const int nx = parentX_[slot(x, y)];
        y = parentY_[slot(x, y)];
        x = nx;
    }
    route.length = count;
    route.xs.reserve(route.xs.size() + count);
    route.ys.reserve(route.ys.size() + count);
    for (int x = xt, y = yt; x != xs || y != ys;) {
        route.addPathX(x);
        route.addPathY(y);
        const int nx = parentX_[slot(x, y)];
        y = parentY_[slot(x, y)];
        x = nx;
    }
    route.reorder();
    route.target = {static_cast<float>(targetX), static_cast<float>(targetY)};
    readAIPath(route, startX, startY, 1.0f);
    return route.status;
}

// Moves on by at most one cell a call. Between cells each axis is tested alone, at the end the
// straight distance: with reach 4, a walker 3 pixels off on both axes passes a middle waypoint,
// but has not arrived at the last one, as 18 is not below 16.
void PathFinder::readAIPath(RouteSet& route, int x, int y, float reach) {
    if (route.status != kPathFound) {
        route.waypointX = x;
        route.waypointY = y;
        return;
    }
    if (route.location < route.length) {
        if (route.location == 0 || (std::fabs(static_cast<float>(x - route.waypointX)) < reach &&
                                    std::fabs(static_cast<float>(y - route.waypointY)) < reach)) {
            ++route.location;
        }
    }
    route.waypointX = readAIPathX(route, route.location);
    route.waypointY = readAIPathY(route, route.location);
    const float dx = static_cast<float>(x - route.waypointX), dy = static_cast<float>(y - route.waypointY);
    // Arrival sets the status back to kPathNotStarted, after which further calls answer the
    // walker's own position as waypoint.
    if (route.location == route.length && dx * dx + dy * dy < reach * reach) route.status = kPathNotStarted;
}

int PathFinder::readAIPathX(const RouteSet& route, unsigned location) {
    return location > route.length ? 0 : kCell * route.getX(static_cast<int>(location)) + 8;
}

int PathFinder::readAIPathY(const RouteSet& route, unsigned location) {
    return location > route.length ? 0 : kCell * route.getY(static_cast<int>(location)) + 8;
}

// Answers the first fitting cell in the chosen order of lines, not the closest one of the ring.
// Order 0 with radius 2 around (10, 10) tries row 12 from x 8 to 12, then row 8, column 8 and
// column 12. An order outside 0 to 3 finds nothing.
std::optional<GridCell> getCircumferencePoint(const WalkGrid& grid, GridCell cell, int radius, int layer, int order) {
    // Each line of a ring: a row (y = cy + side * r, x across) or a column (x = cx + side * r, y across).
    struct Line {
        bool row;
        int side;
    };
    static constexpr Line kOrders[4][4] = {
        {{true, 1}, {true, -1}, {false, -1}, {false, 1}},
        {{true, -1}, {true, 1}, {false, -1}, {false, 1}},
        {{false, -1}, {false, 1}, {true, 1}, {true, -1}},
        {{false, 1}, {false, -1}, {true, 1}, {true, -1}},
    };
    if (order < 0 || order > 3) return std::nullopt;
    for (const Line& line : kOrders[order]) {
        for (int along = -radius; along <= radius; ++along) {
            const int x = line.row ? cell.x + along : cell.x + line.side * radius;
            const int y = line.row ? cell.y + line.side * radius : cell.y + along;
            if (grid.contains(x, y) && ofLayer(grid.at(x, y), layer)) return GridCell{x, y};
        }
    }
    return std::nullopt;
}

// The random order means that repeated searches from one cell may answer different cells.
std::optional<GridCell> getCircumferencePoint(const WalkGrid& grid, GridCell cell, int radius, int layer) {
    return getCircumferencePoint(grid, cell, radius, layer, Utils::getRand(0, 4));
}

GridCell getShortThroughSquare(const WalkGrid& grid, GridCell cell, int layer) {
    // Reaches the whole grid from any cell on it: in a grid of 100 by 80, the farthest cell from a
    // corner is 99 rings away.
    const int last = std::max(grid.width(), grid.height()) + 1;
    // Rings start at 1, so the cell itself is never tested; callers check it first where it would
    // do. If no ring has a cell of the layer, the cell comes back unchanged.
    for (int r = 1; r <= last; ++r) {
        if (const std::optional<GridCell> found = getCircumferencePoint(grid, cell, r, layer)) return *found;
    }
    return cell;
}

// A pixel already on the layer keeps its exact place; otherwise the answer is a cell's centre.
// Outside the grid no search is made and a default point comes back.
engine::Vec2 correctionPoint(const WalkGrid& grid, engine::Vec2 pixel, int layer) {
    const GridCell cell = gridCellOf(pixel);
    if (!grid.contains(cell.x, cell.y)) return {};
    if (ofLayer(grid.at(cell.x, cell.y), layer)) return pixel;
    return cellCentre(getShortThroughSquare(grid, cell, layer));
}

engine::Vec2 getEffectivePointToLine(const WalkGrid& grid, engine::Vec2 from, engine::Vec2 direction,
                                     float maxDistance) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A line of no direction, or a reach that is no distance, leads nowhere: stepping along it would never end.
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0) || !std::isfinite(maxDistance)) return from;
    // Each step is 16 pixels long, whatever the length of the direction.
    const engine::Vec2 step{direction.x * (16.0f / length), direction.y * (16.0f / length)};
    for (int k = 1;; ++k) {
        const engine::Vec2 probe{from.x + step.x * static_cast<float>(k), from.y + step.y * static_cast<float>(k)};
        const int walk = grid.isNoWalk(probe);
        const float dx = probe.x - from.x, dy = probe.y - from.y;
        if (walk == 0 || walk == 3 || dx * dx + dy * dy > maxDistance * maxDistance) {
            // The answer is the last probe that passed, or from itself if the first one failed. On
            // open ground a reach of 40 passes 16 and 32, fails at 48 and answers 32.
            return {from.x + step.x * static_cast<float>(k - 1), from.y + step.y * static_cast<float>(k - 1)};
        }
    }
}

}  // namespace world
