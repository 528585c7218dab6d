/*
 * Extends the table view with paging by cells, a release that can settle on cell boundaries,
 * partial reloads and the hiding of cell contents out of view. updateViewContent either rebuilds
 * the table or refreshes the shown indices gathered in reload_. setHideEvent collects the
 * container's cells in cells_, where reSetButtonEvent hides the contents outside the view and
 * showItems brings them back on the next touch move. CustomTableViewGroup keeps the offsets of
 * sibling tables equal by passing its own on after each scroll.
 */
#include "game/ui/widgets/custom_table_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/controls/touch_target.h"
#include "game/ui/widgets/list_visibility.h"

namespace {

// The visible rectangle of the hiding pass starts this far in and is this much smaller than the view.
constexpr float kHideInset = 0.01f;
constexpr float kHideShrink = 5;

// trunc((at - share * length) / length) * length: the boundary a release settles on.
float snap(float at, float share, float length) {
    // trunc rounds towards zero, so the share sets how far past a boundary is enough. With a
    // length of 100 and a share of 0.9, -105 gives trunc(-1.95) and settles at -100, while -120
    // gives trunc(-2.1) and settles at -200.
    return std::trunc((at - share * length) / length) * length;
}

}  // namespace

CustomTableView::CustomTableView() = default;
CustomTableView::~CustomTableView() = default;

bool CustomTableView::init() {
    return TableView::init(nullptr, engine::Size());
}

float CustomTableView::cellLength() const {
    if (usedCells_.empty()) return 0;
    // The cell's own length, as its data source gave it: a row drawn smaller than its cell would page and snap
    // short of whole cells, and the list would come to rest with its top row cut.
    const unsigned index = usedCells_.front()->index();
    // positions_ holds where cells start, so neighbours give the length: starts of 0, 80 and 160
    // make cell 1 80 long. The first used cell stands for the whole table, and 0 tells the callers
    // that nothing could be measured.
    return index + 1 < positions_.size() ? positions_[index + 1] - positions_[index] : 0;
}

engine::Vec2 CustomTableView::clamped(engine::Vec2 at) const {
    const engine::Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // If the limits cross, x ends at the high one and y at the low one, so the order of min and
    // max matters on each axis.
    if (direction() != engine::ScrollDirection::Vertical) at.x = std::min(std::max(at.x, low.x), high.x);
    if (direction() != engine::ScrollDirection::Horizontal) at.y = std::max(std::min(at.y, high.y), low.y);
    return at;
}

void CustomTableView::page(int cells) {
    const float length = cellLength();
    if (length <= 0 || !container()) return;
    const engine::Vec2 old = contentOffset();
    engine::Vec2 at = old;
    // Forward means a falling x but a rising y: 2 cells of 80 take x from 0 to -160, or y from
    // -400 to -240. A negative count goes back, and clamped stops either at the ends.
    const float by = static_cast<float>(cells) * length;
    if (direction() == engine::ScrollDirection::Horizontal) at.x = std::trunc(at.x - by);
    if (direction() == engine::ScrollDirection::Vertical) at.y = std::trunc(at.y + by);
    at = clamped(at);
    if (at != old) setContentOffset(at, true);
}

void CustomTableView::tableViewNextPage(int cells) {
    page(cells);
}

void CustomTableView::tableViewPreviousPage(int cells) {
    page(-cells);
}

void CustomTableView::updateViewContent(bool full) {
    if (full) {
        clearAllCell();
        // A full rebuild covers each index still waiting, so the requests are dropped.
        reload_.clear();
        reloadData();
        // Has to follow reloadData, because it collects the cells the container holds at that
        // moment.
        setHideEvent(true);
        return;
    }
    updateCellPositions();
    if (cellCount() != 0) didScroll();
    // Emptied before the loop, so an index requested during an update waits for the next call and
    // doesn't disturb the set being walked. An index not on show is passed over and not kept.
    const std::set<unsigned> indices = std::exchange(reload_, {});
    for (const unsigned index : indices) {
        if (shownIndices_.contains(index)) updateCellAtIndex(index);
    }
    setHideEvent(false);
}

void CustomTableView::refreshViewContent(bool keepPlace) {
    // Read before the rebuild, which clears the cells it is taken from. If cell 7 came first, the
    // new table is paged forward by 7 cells.
    const unsigned first = keepPlace && !usedCells_.empty() ? usedCells_.front()->index() : 0;
    updateViewContent(true);
    if (first > 0) tableViewNextPage(static_cast<int>(first));
}

void CustomTableView::forceUpdateViewContent() {
    shownIndices_.clear();
    didScroll();
}

void CustomTableView::clearAllCell() {
    // Walks a copy, so usedCells_ may change while cells are moved out.
    const auto used = usedCells_;
    for (const auto& cell : used) moveCellOutOfSight(cell);
    if (container()) container()->removeAllChildren();
}

void CustomTableView::setHideEvent(bool on) {
    hide_ = on;
    // Set whichever way the switch goes, so the next touch move runs showItems once.
    showPending_ = true;
    if (!on) return;
    cells_.clear();
    if (container()) {
        for (const engine::Ref<engine::Node>& child : container()->children()) cells_.push_back(child);
    }
    reSetButtonEvent();
}

void CustomTableView::reSetButtonEvent() {
    if (!hide_) return;
    const engine::Rect visible(kHideInset, kHideInset, viewSize().width - kHideShrink, viewSize().height - kHideShrink);
    for (const engine::Ref<engine::Node>& cell : cells_) {
        if (!cell->parent()) return;
        if (cell->children().empty()) continue;
        engine::Node* content = cell->children().front();
        // Only the cell's first child is switched; the cell itself stays visible and in place.
        content->setVisible(visible.intersects(getItemRect(positionInView(cell, this), content)));
    }
}

// Contents hidden by the last pass come back when a finger moves, so rows dragged into view aren't
// blank.
void CustomTableView::showItems() {
    showPending_ = false;
    for (const engine::Ref<engine::Node>& cell : cells_) {
        if (!cell->children().empty()) cell->children().front()->setVisible(true);
    }
}

bool CustomTableView::onTouchBegan(const engine::Touch& touch) {
    if (!engine::hasVisibleParents(this)) return false;
    // Without a data source the touch is still claimed, but the base class doesn't see it.
    if (!dataSource()) return true;
    return TableView::onTouchBegan(touch);
}

void CustomTableView::onTouchMoved(const engine::Touch& touch) {
    TableView::onTouchMoved(touch);
    if (showPending_) showItems();
}

void CustomTableView::onTouchEnded(const engine::Touch& touch) {
    if (!isVisible()) return;
    // A tap tells the delegate nothing; a highlighted cell stays so until the finger moves.
    touchedCell_ = nullptr;
    if (hasTouch(touch.id) && touches_.size() == 1 && touchMoved_) startDeceleration();
    releaseTouch(touch.id);
}

void CustomTableView::deaccelerateScrolling(float seconds) {
    glidePastLimits(seconds);
}

void CustomTableView::relocateContainer(bool animated) {
    if (!container()) return;
    const engine::Vec2 old = contentOffset();
    engine::Vec2 at = old;
    if (autoAlign_) {
        const float length = cellLength();
        if (length <= 0) return;
        if (direction() == engine::ScrollDirection::Horizontal && scrollDistance_.x != 0) {
            at.x = snap(at.x, scrollDistance_.x < 0 ? kNextShare : kBackShare, length);
        } else if (direction() == engine::ScrollDirection::Vertical && scrollDistance_.y != 0) {
            at.y = snap(at.y, scrollDistance_.y < 0 ? kNextShare : kBackShare, length);
        }
    }
    // Clamping follows the snap, so at the ends the limit wins over a cell boundary.
    at = clamped(at);
    if (at != old) setContentOffset(at, animated);
}

void CustomTableView::stoppedAnimatedScroll() {
    TableView::stoppedAnimatedScroll();
    // Passing the present value on collects the cells again after the scroll and repeats the pass
    // if hiding is on.
    setHideEvent(hide_);
}

void CustomTableViewGroup::didScroll() {
    CustomTableView::didScroll();
    followMe();
}

void CustomTableViewGroup::followMe() {
    if (!parent()) {
        engine::Log::error("custom_table_view: CustomTableViewGroup::followMe without a parent");
        return;
    }
    const auto siblings = parent()->children();
    for (const engine::Ref<engine::Node>& child : siblings) {
        auto* group = dynamic_cast<CustomTableViewGroup*>(child.get());
        if (!group || group == this) continue;
        // Passing over siblings already level is what ends the chain. With three tables at 0 and
        // the first moved to -100, the first sets the second, the second sets the third, and the
        // third finds no difference.
        if (group->contentOffset() != contentOffset()) {
            // The sibling's own didScroll carries the offset on to the next.
            group->setContentOffset(contentOffset(), false);
            return;
        }
    }
}

void CustomTableViewGroup::onTouchEnded(const engine::Touch& touch) {
    if (!isVisible()) return;
    if (touchedCell_) {
        // The member is cleared before the delegate runs, and the local reference keeps the cell
        // alive if the delegate reloads the table.
        const engine::Ref<engine::TableViewCell> cell = std::exchange(touchedCell_, nullptr);
        // The bounding box starts in the parent's space, while the touch is compared in world
        // space.
        const engine::Vec2 origin =
            parent() ? parent()->convertToWorldSpace(boundingBox().origin) : boundingBox().origin;
        const engine::Rect box(origin, boundingBox().size);
        if (box.contains(touch.location) && tableDelegate()) {
            tableDelegate()->tableCellUnhighlight(*this, *cell);
            tableDelegate()->tableCellTouched(*this, *cell);
        }
    }
    // A group doesn't glide: it snaps as soon as a drag is released, by the last scrollDistance_.
    if (hasTouch(touch.id) && touches_.size() == 1 && touchMoved_) relocateContainer(true);
    releaseTouch(touch.id);
}

void CustomTableViewGroup::relocateContainer(bool animated) {
    if (!container()) return;
    const engine::Vec2 old = contentOffset();
    // Here the limits come before the snap, so the boundary is chosen from an offset already in
    // range.
    engine::Vec2 at = clamped(old);
    const engine::Size view = viewSize();
    // The group snaps by whole views, vertically with other factors than the cells' snap.
    if (direction() == engine::ScrollDirection::Horizontal && scrollDistance_.x != 0 && view.width > 0) {
        at.x = snap(at.x, scrollDistance_.x < 0 ? 0.9f : 0.1f, view.width);
    } else if (direction() == engine::ScrollDirection::Vertical && scrollDistance_.y != 0 && view.height > 0) {
        // A fifth of a view is enough to turn: with a view of 200 and content moving up from -200,
        // -170 gives trunc(-1.05) and returns to -200, while -150 gives trunc(-0.95) and goes on
        // to 0.
        at.y = snap(at.y, scrollDistance_.y < 0 ? 0.8f : 0.2f, view.height);
    }
    if (at != old) setContentOffset(at, animated);
}
