// Titles a button in every state at once, as dialogs and lists do.
#pragma once

#include <string>

#include "engine/controls/control_button.h"

// Normal, highlighted, disabled and selected get the same title; a null button is left alone.
void setTitleForAllStates(engine::ControlButton* button, const std::string& title);
