// What scrolling a table costs: the same stretch of scrolling over tables of 100 and of 10000 rows, which should
// cost the same, since a table only touches the cells in view.
#include <benchmark/benchmark.h>

#include "engine/base/object.h"
#include "engine/controls/table_view.h"
#include "engine/scene/layer.h"

namespace {

using namespace engine;

constexpr float kRowHeight = 48;
constexpr Size kView(600, 480);
// Points scrolled a frame, and the stretch gone back and forth over, from the middle of the table.
constexpr float kStep = 23;
constexpr float kStretch = 2000;

class Rows : public TableViewDataSource {
public:
    explicit Rows(unsigned count) : count_(count) {}
    unsigned numberOfCellsInTableView(TableView&) override { return count_; }
    Size cellSizeForTable(TableView&) override { return {kView.width, kRowHeight}; }
    TableViewCell* tableCellAtIndex(TableView& table, unsigned) override {
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = create<TableViewCell>();
            cell->setContentSize(Size(kView.width, kRowHeight));
            cell->addChild(ColorLayer::create(Color(80, 60, 40), Size(kView.width - 8, kRowHeight - 4)));
        }
        return cell;
    }

private:
    unsigned count_;
};

void scrollTable(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    Rows rows(count);
    Ref<TableView> table = TableView::create(&rows, kView);
    table->reloadData();
    const float top = table->minContainerOffset().y;
    const float middle = top + std::max(0.f, (count * kRowHeight - kView.height - kStretch) / 2);
    float travelled = 0;
    for (auto _ : state) {
        travelled += kStep;
        const float along = std::fmod(travelled, 2 * kStretch);
        table->setContentOffset(Vec2(0, middle + (along < kStretch ? along : 2 * kStretch - along)));
        benchmark::DoNotOptimize(table->usedCells().size());
    }
    drainPool();
}

BENCHMARK(scrollTable)->Name("table")->Arg(100)->Arg(10000);

}  // namespace
