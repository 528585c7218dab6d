// A list bound once. The binding is its table's data source: it makes each cell around one row (a layout loaded for
// the row's class), reuses cells, sizes them, asks its owner only for the count and to fill a row, and puts the
// list's scroll bar in place of the track and thumb that the layout drew.
//   bindList<UITowerRankingScrollView>(screen->list, this, {
//       .count = [this] { return unsigned(ranking.size()); },
//       .fill = [this](UITowerRankingScrollView& row, unsigned index) { fillRankingRow(row, index); },
//       .perView = 5,
//       .bar = {screen->track, screen->thumb},
//   });
// The table keeps its binding, so the list lives and goes with its screen; binding a table again replaces it.
#pragma once

#include <functional>

#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/scroll_bar.h"

// The track and thumb of a list's scroll bar, as its layout drew them; the bar takes their place.
struct ListScrollBar {
    engine::NineSliceSprite* track = nullptr;
    engine::NineSliceSprite* thumb = nullptr;
};

// A bar in place of the layout's track and thumb, in their own parent, so that it stands where they were drawn.
// Nothing when either is missing.
CustomScrollBar* attachScrollBar(const ListScrollBar& pieces, engine::ScrollView* view,
                                 SclBarDirection direction = SclBarVertical);

template <class Row>
struct ListRows {
    std::function<unsigned()> count;
    std::function<void(Row& row, unsigned index)> fill;
    int perView = 1;  // cells in the view's length: each cell is that share of it across its direction
    // Above 0, a row that would not leave this much room in its cell is scaled down until it does, and every row is
    // centred in its cell, so that rows larger than their share of the view keep a gap between them.
    float fitGap = 0;
    // A row's own size, for lists whose cells differ or are measured otherwise; in place of perView when given.
    std::function<engine::Size(unsigned index)> size;
    ListScrollBar bar;
    // The row's layout; a row class that names its own (kLayout, or kPath for icons), or a list that gives each row
    // its own, needs none.
    const char* layout = nullptr;
    // A row's own layout, for lists whose rows differ in kind; a reused cell of another kind gets a new row.
    std::function<const char*(unsigned index)> layoutOf;
};

class ListBindingBase : public engine::Object, public engine::TableViewDataSource {
public:
    unsigned numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, unsigned index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, unsigned index) override;

protected:
    ListBindingBase(engine::Object* owner, int perView, const char* layout, float fitGap = 0)
        : owner_(owner), perView_(perView > 0 ? perView : 1), layout_(layout), fitGap_(fitGap) {}
    virtual unsigned count() = 0;
    virtual bool fill(engine::Node* row, unsigned index) = 0;
    virtual bool sized() const = 0;
    virtual engine::Size sizeOf(unsigned index) = 0;
    virtual const char* layoutAt(unsigned index) = 0;

private:
    engine::Object* owner_;  // borrowed: controllers outlive their screens
    int perView_;
    const char* layout_;
    float fitGap_;
};

template <class Row>
class ListBinding final : public ListBindingBase {
public:
    explicit ListBinding(engine::Object* owner, ListRows<Row> rows)
        : ListBindingBase(owner, rows.perView, defaultLayout(rows.layout), rows.fitGap), rows_(std::move(rows)) {}

private:
    static const char* defaultLayout(const char* given) {
        if (given) return given;
        if constexpr (requires { Row::kLayout; }) {
            return Row::kLayout;
        } else if constexpr (requires { Row::kPath; }) {
            return Row::kPath;
        } else {
            return nullptr;  // each row names its own
        }
    }
    unsigned count() override { return rows_.count ? rows_.count() : 0; }
    bool sized() const override { return static_cast<bool>(rows_.size); }
    engine::Size sizeOf(unsigned index) override { return rows_.size(index); }
    const char* layoutAt(unsigned index) override { return rows_.layoutOf ? rows_.layoutOf(index) : nullptr; }
    bool fill(engine::Node* node, unsigned index) override {
        Row* row = dynamic_cast<Row*>(node);
        if (row && rows_.fill) rows_.fill(*row, index);
        return row != nullptr;
    }

    ListRows<Row> rows_;
};

// The row a bound list's cell shows, or null.
template <class Row>
Row* rowOf(engine::Node* cell) {
    return cell && !cell->children().empty() ? dynamic_cast<Row*>(cell->children().front().get()) : nullptr;
}

// Binds the table to its rows; nothing without a table.
template <class Row>
void bindList(CustomTableView* table, engine::Object* owner, ListRows<Row> rows) {
    if (!table) return;
    const ListScrollBar bar = rows.bar;
    table->setBinding(engine::makeRef<ListBinding<Row>>(owner, std::move(rows)));
    attachScrollBar(bar, table,
                    table->direction() == engine::ScrollDirection::Horizontal ? SclBarHorizontal : SclBarVertical);
}
