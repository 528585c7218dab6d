// The scene that the host shows when the library has no start scene of its own: text, buttons, a scrolled table, a
// clip, a timeline and a text field, all of the engine's own controls, so that the window, the input and the driver
// can be seen to work.
#pragma once

#include "engine/controls/table_view.h"
#include "engine/input/keypad.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace hosts {

// Its nodes carry the names that scripts use: SampleTitle, SampleCount, SampleButtonPlus, SampleButtonMinus,
// SampleButtonCovered, SampleCover, SampleTable, SampleRow (one for each row in view), SampleSelected, SampleClip,
// SampleTimeline, SampleTimelineStep, SampleLayout (a layout of the pack that plays its own timeline), SampleName,
// SampleBack.
class SampleScene : public engine::Scene,
                    public engine::KeypadHandler,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    static constexpr unsigned kRows = 40;

    static SampleScene* create();
    bool init();

    void onEnter() override;
    void onExit() override;
    void onKey(engine::Key key) override;

    unsigned numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size cellSizeForTable(engine::TableView& table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, unsigned index) override;
    void tableCellTouched(engine::TableView& table, engine::TableViewCell& cell) override;

private:
    void addButtons();
    void addTable();
    void addClipAndTimeline();
    void showCounts();

    engine::Label* count_ = nullptr;
    engine::Label* selected_ = nullptr;
    engine::Label* backs_ = nullptr;
    int taps_ = 0;
    int backPresses_ = 0;
};

}  // namespace hosts
