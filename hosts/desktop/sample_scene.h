// The scene that the host shows when the library has no start scene of its own: text, buttons, a scrolled list, a
// clip, a timeline and a text field, so that the window, the input and the driver can be seen to work.
#pragma once

#include "engine/input/keypad.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace hosts {

// Its nodes carry the names that scripts use: SampleTitle, SampleCount, SampleButtonPlus, SampleButtonMinus,
// SampleButtonCovered, SampleCover, SampleTable, SampleRow (one for each row), SampleSelected, SampleClip,
// SampleTimeline, SampleName, SampleBack.
class SampleScene : public engine::Scene, public engine::KeypadHandler {
public:
    static SampleScene* create();
    bool init();

    void onEnter() override;
    void onExit() override;
    void onKey(engine::Key key) override;

private:
    void setCount(int count);

    engine::Label* count_ = nullptr;
    engine::Label* selected_ = nullptr;
    engine::Label* backs_ = nullptr;
    int taps_ = 0;
    int backPresses_ = 0;
};

}  // namespace hosts
