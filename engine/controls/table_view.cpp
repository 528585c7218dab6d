/*
 * Shows a long list with cells only for the part in view, asking a data source for them and
 * recycling those that scroll out. reloadData and updateCellPositions measure the cells into
 * positions_, which the lookups between indices and offsets read. Each didScroll works out the
 * visible range, moves cells that left it from usedCells_ to freeCells_ and asks for those that
 * entered. usedCells_ stays sorted by index and shownIndices_ holds the same indices; both must
 * change together. A touch that lifts without becoming a drag is reported to the table delegate as
 * a tap on its cell.
 */
#include "engine/controls/table_view.h"

#include <algorithm>

namespace engine {

// offsetOfIndex gives a cell's bottom left corner, so the anchor must not shift its position.
TableViewCell::TableViewCell() {
    setIgnoreAnchorForPosition(true);
}

TableView::TableView() {
    direction_ = ScrollDirection::Vertical;
}

TableView* TableView::create(TableViewDataSource* source, Size viewSize) {
    auto* table = engine::create<TableView>();
    table->init(source, viewSize);
    return table;
}

// Only stores the source; cells are first measured and asked for by reloadData.
bool TableView::init(TableViewDataSource* source, Size viewSize) {
    ScrollView::init(viewSize);
    dataSource_ = source;
    return true;
}

// One object serves both roles: the base class reports scrolling and zooming to it, the table
// reports its cells.
void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::setFillOrder(FillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    // Before the first reloadData there is nothing to lay out, and the order is merely remembered.
    if (laidOut_) reloadData();
}

void TableView::reloadData() {
    // Iterates over a copy, because moveCellOutOfSight erases from usedCells_.
    const auto used = usedCells_;
    for (const auto& cell : used) moveCellOutOfSight(cell);
    usedCells_.clear();
    shownIndices_.clear();
    count_ = dataSource_ ? dataSource_->numberOfCellsInTableView(*this) : 0;
    lastDirection_ = direction_;
    laidOut_ = true;
    updateContentSize();
    // Back to the first cell; setting the offset asks for the cells in view.
    const bool topFirst = direction_ == ScrollDirection::Vertical && fillOrder_ == FillOrder::TopDown;
    setContentOffset(topFirst ? Vec2(0, minContainerOffset().y) : Vec2());
}

// Measures again and moves the cells in use without recycling them. The offset is kept unless the
// direction has changed, in which case the table goes back to its first cell.
void TableView::updateCellPositions() {
    count_ = dataSource_ ? dataSource_->numberOfCellsInTableView(*this) : 0;
    updateContentSize();
    for (const auto& cell : usedCells_) cell->setPosition(offsetOfIndex(cell->index()));
    if (lastDirection_ != direction_) {
        lastDirection_ = direction_;
        const bool topFirst = direction_ == ScrollDirection::Vertical && fillOrder_ == FillOrder::TopDown;
        setContentOffset(topFirst ? Vec2(0, minContainerOffset().y) : Vec2());
    }
}

void TableView::updateContentSize() {
    // Holds one entry more than there are cells, the last being the total length: cells of 40, 60
    // and 50 give 0, 40, 100, 150.
    positions_.assign(count_ + 1, 0.f);
    const bool horizontal = direction_ == ScrollDirection::Horizontal;
    std::vector<float> lengths(count_);
    for (unsigned i = 0; i < count_; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(*this, i);
        lengths[i] = horizontal ? size.width : size.height;
    }
    // Zero stands for cells of differing sizes, and also for a first cell without length, by which
    // cellAt could not divide.
    uniformLength_ = count_ > 0 && lengths[0] > 0 &&
                             std::all_of(lengths.begin(), lengths.end(), [&](float l) { return l == lengths[0]; })
                         ? lengths[0]
                         : 0;
    float at = 0;
    for (unsigned i = 0; i < count_; ++i) {
        // Multiplying keeps rounding errors from adding up over a long list, in step with the
        // division in cellAt.
        positions_[i] = uniformLength_ > 0 ? static_cast<float>(i) * uniformLength_ : at;
        at = positions_[i] + lengths[i];
    }
    positions_[count_] = at;
    const Size view = viewSize();
    setContainerSize(horizontal ? Size(at, view.height) : Size(view.width, at));
}

Vec2 TableView::offsetOfIndex(unsigned index) const {
    if (index >= count_) return {};
    if (direction_ == ScrollDirection::Horizontal) return {positions_[index], 0};
    if (fillOrder_ == FillOrder::BottomUp) return {0, positions_[index]};
    // Counts from the top while y grows upwards, so the cell's far end gives its bottom edge: with
    // lengths 40, 60 and 50, cell 0 sits at 150 - 40 = 110 and cell 2 at 0.
    return {0, positions_[count_] - positions_[index + 1]};
}

unsigned TableView::indexAtOffset(Vec2 point) const {
    if (count_ == 0) return TableViewCell::kNoIndex;
    float along = point.x;
    if (direction_ != ScrollDirection::Horizontal) {
        along = fillOrder_ == FillOrder::BottomUp ? point.y : positions_[count_] - point.y;
    }
    if (along < 0 || along >= positions_[count_]) return TableViewCell::kNoIndex;
    return cellAt(along, false);
}

// For cells of 50 and a point at 100 the plain form gives cell 2, the strict one cell 1. The
// search leaves out the final entry of positions_, which is no cell's start. The clamp covers
// points before the first cell, and needs count_ above zero, which both callers check.
unsigned TableView::cellAt(float along, bool strictly) const {
    // The last cell that starts at or before the point, or strictly before it; cells of one size need no search.
    std::ptrdiff_t index;
    if (uniformLength_ > 0) {
        const float cells = along / uniformLength_;
        index = static_cast<std::ptrdiff_t>(strictly ? std::ceil(cells) - 1 : std::floor(cells));
    } else {
        const auto begin = positions_.begin(), end = positions_.end() - 1;
        index = (strictly ? std::lower_bound(begin, end, along) : std::upper_bound(begin, end, along)) - begin - 1;
    }
    return static_cast<unsigned>(std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(count_) - 1));
}

// Turns the offset into a window along the list, in unscaled container units. Top down, with
// lengths 40, 60 and 50, a view 60 high and an offset of -90, the window runs from 0 to 60 and
// shows cells 0 and 1. The strict search for the last cell leaves out one that starts exactly at
// the window's end.
bool TableView::visibleRange(unsigned& first, unsigned& last) const {
    if (count_ == 0) return false;
    const float scale = zoomScale();
    const Vec2 offset = contentOffset();
    const Size view = viewSize();
    const float length = positions_[count_];
    float low, high;
    if (direction_ == ScrollDirection::Horizontal) {
        low = -offset.x / scale;
        high = low + view.width / scale;
    } else {
        const float bottom = -offset.y / scale, top = bottom + view.height / scale;
        low = fillOrder_ == FillOrder::BottomUp ? bottom : length - top;
        high = fillOrder_ == FillOrder::BottomUp ? top : length - bottom;
    }
    if (high <= 0 || low >= length) return false;
    // A cell shows when it starts before the window's end and ends after its start.
    first = cellAt(low, false);
    last = cellAt(high, true);
    return first <= last;
}

// Recycles before it asks, so that cells going out can serve those coming in during the same pass.
// Since usedCells_ is sorted, looking at its two ends is enough. The base call comes last, and the
// delegate finds the new cells in place.
void TableView::didScroll() {
    unsigned first = 0, last = 0;
    if (visibleRange(first, last)) {
        while (!usedCells_.empty() && usedCells_.front()->index() < first) moveCellOutOfSight(usedCells_.front());
        while (!usedCells_.empty() && usedCells_.back()->index() > last) moveCellOutOfSight(usedCells_.back());
        for (unsigned index = first; index <= last; ++index) {
            if (!shownIndices_.contains(index)) updateCellAtIndex(index);
        }
    } else {
        while (!usedCells_.empty()) moveCellOutOfSight(usedCells_.back());
    }
    ScrollView::didScroll();
}

void TableView::updateCellAtIndex(unsigned index) {
    if (index >= count_ || !dataSource_) return;
    // Recycled first, so the cell that was shown is the next one dequeueCell hands out.
    if (TableViewCell* shown = cellAtIndex(index)) moveCellOutOfSight(shown);
    TableViewCell* cell = dataSource_->tableCellAtIndex(*this, index);
    // When the source returns null the index stays unshown, and didScroll asks again while it is
    // in view.
    if (cell) placeCell(cell, index);
}

void TableView::placeCell(TableViewCell* cell, unsigned index) {
    const Ref<TableViewCell> keep(cell);
    // The source may return a cell that is still in the free list; left there, it could be handed
    // out a second time while in use.
    std::erase(freeCells_, keep);
    if (dequeued_ == keep) dequeued_ = nullptr;
    cell->setIndex(index);
    cell->setPosition(offsetOfIndex(index));
    if (cell->parent() != container_) container_->addChild(cell);
    // Keeps usedCells_ in index order, on which didScroll and the binary search in cellAtIndex
    // depend.
    const auto at = std::lower_bound(usedCells_.begin(), usedCells_.end(), index,
                                     [](const Ref<TableViewCell>& c, unsigned i) { return c->index() < i; });
    usedCells_.insert(at, keep);
    shownIndices_.insert(index);
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    // Holds the cell through the erasures below, which may drop the reference that the caller's
    // pointer relied on. The delegate is told first, while the cell is still listed and in the
    // container.
    const Ref<TableViewCell> keep(cell);
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(*this, *cell);
    // A finger still down on this cell must not report a tap on it once it is recycled.
    if (touchedCell_ == keep) touchedCell_ = nullptr;
    shownIndices_.erase(cell->index());
    std::erase(usedCells_, keep);
    freeCells_.push_back(keep);
    cell->reset();
    if (cell->parent() == container_) container_->removeChild(cell, true);
}

// Null means that the source has to make a new cell. Only the latest cell is held, so each must be
// placed before the next is dequeued.
TableViewCell* TableView::dequeueCell() {
    if (freeCells_.empty()) return nullptr;
    // Held here until the table places it: the data source hands it straight back.
    dequeued_ = std::move(freeCells_.back());
    freeCells_.pop_back();
    return dequeued_;
}

TableViewCell* TableView::cellAtIndex(unsigned index) const {
    if (!shownIndices_.contains(index)) return nullptr;
    const auto at = std::lower_bound(usedCells_.begin(), usedCells_.end(), index,
                                     [](const Ref<TableViewCell>& c, unsigned i) { return c->index() < i; });
    return at != usedCells_.end() && (*at)->index() == index ? at->get() : nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (touches_.size() == 1) {
        // Converting to the container's space accounts for both offset and zoom.
        const unsigned index = indexAtOffset(container_->convertToNodeSpace(touch.location));
        touchedCell_ = index == TableViewCell::kNoIndex ? nullptr : cellAtIndex(index);
        if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(*this, *touchedCell_);
    } else if (touchedCell_) {
        // A second finger means a zoom, so the tap is off. The member is emptied before the
        // delegate is called, while the local reference keeps the cell alive.
        const Ref<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(*this, *cell);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    // Must run first, as it sets touchMoved_; a press that has become a drag then loses its
    // highlight and its tap.
    ScrollView::onTouchMoved(touch);
    if (touchedCell_ && touchMoved_) {
        const Ref<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(*this, *cell);
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    if (touchedCell_) {
        const Ref<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
        if (tableDelegate_) {
            tableDelegate_->tableCellUnhighlight(*this, *cell);
            // A finger can slip off the view's edge without passing the drag threshold; that is no
            // tap.
            if (viewRect().contains(touch.location)) tableDelegate_->tableCellTouched(*this, *cell);
        }
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(const Touch& touch) {
    if (touchedCell_) {
        const Ref<TableViewCell> cell = std::exchange(touchedCell_, nullptr);
        if (tableDelegate_) tableDelegate_->tableCellUnhighlight(*this, *cell);
    }
    ScrollView::onTouchCancelled(touch);
}

}  // namespace engine
