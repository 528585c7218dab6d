// Titles a button in every state at once, as dialogs and lists do, and gives it one picture for several states.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/controls/control_button.h"

// Normal, highlighted, disabled and selected get the same title; a null button is left alone.
void setTitleForAllStates(engine::ControlButton* button, const std::string& title);

// The pack's frame of that name as the button's picture in each of the states; false, changing nothing, when the pack
// has no such frame or there is no button.
bool setPictureForStates(engine::ControlButton* button, const std::string& frame,
                         std::initializer_list<engine::ControlState> states);
