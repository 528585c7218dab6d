// What scrolling the game's paged table costs: the same stretch over 100 and 10000 rows, with the cells' contents
// hidden at rest and shown while dragging, which should cost the same whatever the count.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/object.h"
#include "engine/scene/layer.h"
#include "game/ui/widgets/custom_table_view.h"

namespace {

using namespace engine;

constexpr float kRowHeight = 48;
constexpr Size kView(600, 480);
constexpr float kStep = 23;
constexpr float kStretch = 2000;

// Cells of one content node each, as the game's lists make them.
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
            cell->addChild(ColorLayer::create(Color(80, 60, 40), Size(kView.width, kRowHeight)));
        }
        return cell;
    }

private:
    unsigned count_;
};

void scrollCustomTable(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    Rows rows(count);
    Ref<CustomTableView> table = CustomTableView::create();
    table->setViewSize(kView);
    table->setDirection(ScrollDirection::Vertical);
    table->setDataSource(&rows);
    table->updateViewContent(true);
    const float top = table->minContainerOffset().y;
    const float middle = top + std::max(0.f, (count * kRowHeight - kView.height - kStretch) / 2);
    float travelled = 0;
    int frames = 0;
    for (auto _ : state) {
        travelled += kStep;
        const float along = std::fmod(travelled, 2 * kStretch);
        table->setContentOffset(Vec2(0, middle + (along < kStretch ? along : 2 * kStretch - along)));
        // Every so often the list comes to rest and hides what lies outside, as after a snap.
        if (++frames % 30 == 0) {
            table->setHideEvent(true);
            table->showItems();
        }
        benchmark::DoNotOptimize(table->usedCells().size());
    }
    drainPool();
}

BENCHMARK(scrollCustomTable)->Name("custom_table")->Arg(100)->Arg(10000);

}  // namespace
