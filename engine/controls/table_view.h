// A scroll view of cells in one row or one column, made on demand by a data source and reused.
#pragma once

#include <set>
#include <vector>

#include "engine/controls/scroll_view.h"

namespace engine {

class TableView;

// A row of a table. The table places it by its bottom left corner.
class TableViewCell : public Node {
public:
    TableViewCell();
    // The index the cell shows, or kNoIndex while it waits in the table's queue.
    static constexpr unsigned kNoIndex = ~0u;
    unsigned index() const { return index_; }
    void setIndex(unsigned index) { index_ = index; }
    // Called when the cell goes back to the queue.
    virtual void reset() { index_ = kNoIndex; }

private:
    unsigned index_ = kNoIndex;
};

// Answers synchronously, and only for the cells in view.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual unsigned numberOfCellsInTableView(TableView& table) = 0;
    // The size of every cell, unless the sized form is overridden.
    virtual Size cellSizeForTable(TableView& table) {
        (void)table;
        return {};
    }
    virtual Size tableCellSizeForIndex(TableView& table, unsigned index) {
        (void)index;
        return cellSizeForTable(table);
    }
    // A cell for the index: table.dequeueCell(), or a new one. The table sets its index and places it.
    virtual TableViewCell* tableCellAtIndex(TableView& table, unsigned index) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView& table, TableViewCell& cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellHighlight(TableView& table, TableViewCell& cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(TableView& table, TableViewCell& cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellWillRecycle(TableView& table, TableViewCell& cell) {
        (void)table;
        (void)cell;
    }
};

enum class FillOrder { TopDown, BottomUp };

// Cell positions are computed at each reload (linear in the count); scrolling finds the cells in view by division,
// or by a binary search when their sizes differ, and touches only them, so its cost does not grow with the count. The
// direction is Vertical or Horizontal; a vertical table fills from the top by default. Cells live in the container
// while they show, and in a queue when they do not. A tap on a cell (no drag) tells the delegate.
class TableView : public ScrollView {
public:
    TableView();
    static TableView* create(TableViewDataSource* source, Size viewSize);
    bool init(TableViewDataSource* source, Size viewSize);

    TableViewDataSource* dataSource() const { return dataSource_; }
    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDelegate* tableDelegate() const { return tableDelegate_; }
    // Also the scroll view's delegate.
    void setTableDelegate(TableViewDelegate* delegate);
    FillOrder fillOrder() const { return fillOrder_; }
    void setFillOrder(FillOrder order);

    // Every shown cell goes to the queue; positions and content size are computed again, the view returns to the
    // first cell, and the cells in view are asked for.
    void reloadData();
    // Positions and content size alone; the offset is kept unless the direction changed since the last reload.
    void updateCellPositions();
    // Asks again for the cell of the index when it is in view; nothing for an index beyond the count.
    void updateCellAtIndex(unsigned index);
    // A cell from the queue, or null. The table keeps it until the next dequeue or until it places it.
    TableViewCell* dequeueCell();
    // The shown cell of the index, or null.
    TableViewCell* cellAtIndex(unsigned index) const;
    // The index of the cell at a point of the container, or kNoIndex.
    unsigned indexAtOffset(Vec2 point) const;
    // The container point of the cell's bottom left corner.
    Vec2 offsetOfIndex(unsigned index) const;
    unsigned cellCount() const { return count_; }

    // The shown cells, ordered by index.
    const std::vector<Ref<TableViewCell>>& usedCells() const { return usedCells_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    // Sends the cells that left the view to the queue and asks for those that came into it.
    void didScroll() override;
    void moveCellOutOfSight(TableViewCell* cell);
    // The content size that the positions give.
    void updateContentSize();
    // The first and last indices in view, or false when none is.
    bool visibleRange(unsigned& first, unsigned& last) const;
    void placeCell(TableViewCell* cell, unsigned index);
    unsigned cellAt(float along, bool strictly) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    FillOrder fillOrder_ = FillOrder::TopDown;
    unsigned count_ = 0;
    std::vector<float> positions_;  // count + 1 starts along the axis, from the first cell
    float uniformLength_ = 0;       // the length of every cell when they are all alike, else 0
    std::vector<Ref<TableViewCell>> usedCells_;
    std::vector<Ref<TableViewCell>> freeCells_;
    Ref<TableViewCell> dequeued_;  // taken from the queue and not yet placed
    std::set<unsigned> shownIndices_;
    Ref<TableViewCell> touchedCell_;
    ScrollDirection lastDirection_ = ScrollDirection::Vertical;
    bool laidOut_ = false;
};

}  // namespace engine
