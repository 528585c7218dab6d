/*
 * Supplies a table with the cells of a bound list and swaps a layout's drawn track and thumb for a
 * working scroll bar. A cell comes about in steps: take a dequeued cell or make one, load a row if
 * the cell has none or holds another layout, let the derived binding fill the row, then fit it.
 * Cell sizes come from the rows themselves when the binding is sized, otherwise from equal shares
 * of the view.
 */
#include "game/ui/widgets/list_binding.h"

#include <algorithm>
#include <string_view>

#include "game/ui/screen/ccb_loader.h"

CustomScrollBar* attachScrollBar(const ListScrollBar& pieces, engine::ScrollView* view, SclBarDirection direction) {
    if (!pieces.track || !pieces.thumb || !view || !pieces.track->parent()) return nullptr;
    if (dynamic_cast<CustomScrollBar*>(pieces.track->parent())) return nullptr;  // in place already
    // These references keep the parent and both pieces alive while the pieces are out of the tree.
    engine::Ref<engine::Node> parent = pieces.track->parent();
    engine::Ref<engine::NineSliceSprite> track = pieces.track, thumb = pieces.thumb;
    // The bar measures from its pieces' lower-left corners.
    for (engine::Node* piece : {static_cast<engine::Node*>(track), static_cast<engine::Node*>(thumb)}) {
        // A piece at (100, 50) whose anchor lies (10, 20) points inside it has its corner at (90,
        // 30).
        const engine::Vec2 corner = piece->position() - piece->anchorPointInPoints();
        piece->setAnchorPoint({0, 0});
        piece->setPosition(corner);
    }
    track->removeFromParent(false);
    thumb->removeFromParent(false);
    CustomScrollBar* bar = CustomScrollBar::create(track, thumb, view, direction);
    if (bar) parent->addChild(bar, 2);
    return bar;
}

unsigned ListBindingBase::numberOfCellsInTableView(engine::TableView&) {
    return count();
}

engine::Size ListBindingBase::cellSizeForTable(engine::TableView& table) {
    const engine::Size view = table.viewSize();
    if (table.direction() == engine::ScrollDirection::Horizontal) return {view.width / perView_, view.height};
    // With perView_ 5, a vertical view of 300 by 500 gives cells of 300 by 100. The constructor
    // keeps perView_ at 1 or more, so the division holds.
    return {view.width, view.height / perView_};
}

engine::Size ListBindingBase::tableCellSizeForIndex(engine::TableView& table, unsigned index) {
    return sized() ? sizeOf(index) : cellSizeForTable(table);
}

namespace {

// A bound list's cell: one row, loaded from the layout it remembers.
class ListCell final : public engine::TableViewCell {
public:
    const char* layout = nullptr;
};

// Scales the row down until it leaves the gap free across and along its cell, and centres it there.
void fitInCell(engine::Node& row, engine::Size cell, float gap) {
    const engine::Size size = row.contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // A row of 200 by 100 in a cell of 100 by 100 with gap 10 gets min(1, 0.45, 0.9) = 0.45. The 1
    // keeps small rows from growing.
    const float scale = std::min({1.0f, (cell.width - gap) / size.width, (cell.height - gap) / size.height});
    if (scale <= 0) return;
    row.setScale(scale);
    // Measured after scaling, so the shift centres the row whatever its anchor.
    const engine::Rect box = row.boundingBox();
    row.setPosition(row.position() + engine::Vec2(cell.width / 2, cell.height / 2) - box.center());
}

bool sameLayout(const char* a, const char* b) {
    return a == b || (a && b && std::string_view(a) == b);
}

}  // namespace

engine::TableViewCell* ListBindingBase::tableCellAtIndex(engine::TableView& table, unsigned index) {
    const char* own = layoutAt(index);
    const char* layout = own ? own : layout_;
    auto* cell = dynamic_cast<ListCell*>(table.dequeueCell());
    if (!cell) cell = engine::create<ListCell>();
    // A matching cell keeps its old row, so fill must set everything that differs between rows.
    // Only the layout's pointer is remembered, so its text must outlive the cell.
    if (cell->children().empty() || !sameLayout(cell->layout, layout)) {
        cell->removeAllChildren();
        cell->layout = layout;
        engine::Node* row = layout ? CCBLoader::GetMe()->GetNode(layout, owner_) : nullptr;
        if (auto* screen = dynamic_cast<UIBaseLayer*>(row)) screen->setUILogic(owner_);
        if (row) cell->addChild(row);
    }
    if (!cell->children().empty()) {
        engine::Node* row = cell->children().front();
        fill(row, index);
        // After the fill, which may size the row.
        if (fitGap_ > 0) fitInCell(*row, tableCellSizeForIndex(table, index), fitGap_);
    }
    return cell;
}
