// The table view of the game's long lists: snapping to whole cells, paging by cells from code, full, kept-place and
// partial refreshes, and cell contents hidden while they lie outside the view at rest.
#pragma once

#include <set>
#include <vector>

#include "engine/controls/table_view.h"

// Every cell holds one content node as its first child: snapping and paging go by the length of the first shown
// cell, as the data source sizes it. A tap never reaches the delegate's cell-touched notice; rows answer through
// their buttons.
class CustomTableView : public engine::TableView {
public:
    static constexpr float kNextShare = 0.9f;  // snap factors, of a cell, towards the last step and against it
    static constexpr float kBackShare = 0.1f;

    CustomTableView();
    ~CustomTableView() override;
    static CustomTableView* create() { return engine::create<CustomTableView>(); }
    bool init();

    void autoAlignment(bool on) { autoAlign_ = on; }
    void tableViewNextPage(int cells);
    void tableViewPreviousPage(int cells);

    // Full: the table starts again from its first cell and hides what lies outside. Partial: positions and sizes
    // are measured again, and only the cells of the reload indices are asked for again.
    void updateViewContent(bool full);
    // A full refresh; keeping the place slides back to the cell that was first in view.
    void refreshViewContent(bool keepPlace);
    void forceUpdateViewContent();
    void clearAllCell();
    void insertReloadIndex(unsigned index) { reload_.insert(index); }
    void eraseReloadIndex(unsigned index) { reload_.erase(index); }
    void clearReloadIndex() { reload_.clear(); }
    const std::set<unsigned>& reloadIndices() const { return reload_; }

    void setHideEvent(bool on);
    void reSetButtonEvent();
    void showItems();
    const std::vector<engine::Ref<engine::Node>>& collectedCells() const { return cells_; }

    // A binding that is the table's data source and lives as long as the table (list_binding.h).
    template <class Binding>
    void setBinding(engine::Ref<Binding> binding) {
        setDataSource(binding.get());
        binding_ = std::move(binding);
    }

    // The length of a cell along the direction, that of the first shown cell; 0 without one.
    float cellLength() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void deaccelerateScrolling(float seconds) override;
    void relocateContainer(bool animated) override;
    void stoppedAnimatedScroll() override;
    void page(int cells);
    engine::Vec2 clamped(engine::Vec2 at) const;

    engine::Ref<engine::Object> binding_;
    std::set<unsigned> reload_;
    bool autoAlign_ = true;
    bool hide_ = true;
    std::vector<engine::Ref<engine::Node>> cells_;
    bool showPending_ = false;
};

// Tables side by side under one parent that scroll together: each keeps its sibling groups at its own offset, snaps
// by whole view lengths at once on release, and tells its delegate of tapped cells.
class CustomTableViewGroup : public CustomTableView {
public:
    static CustomTableViewGroup* create() { return engine::create<CustomTableViewGroup>(); }

    void followMe();
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void didScroll() override;
    void relocateContainer(bool animated) override;
};
