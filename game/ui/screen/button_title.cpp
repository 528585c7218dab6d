#include "game/ui/screen/button_title.h"

void setTitleForAllStates(engine::ControlButton* button, const std::string& title) {
    if (!button) return;
    for (engine::ControlState state : {engine::ControlState::Normal, engine::ControlState::Highlighted,
                                       engine::ControlState::Disabled, engine::ControlState::Selected}) {
        button->setTitleForState(title, state);
    }
}
