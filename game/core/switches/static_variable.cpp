/*
 * Defines the switches and update marks from the header's two lists and resets them from the same
 * lists, so an entry added there gets its definition and its reset together.
 */
#include "game/core/switches/static_variable.h"

namespace StaticVariable {

#define BRENMOOR_DEFINE_SWITCH(type, name, initial) type name = initial;
BRENMOOR_SWITCHES(BRENMOOR_DEFINE_SWITCH)
BRENMOOR_UPDATE_MARKS(BRENMOOR_DEFINE_SWITCH)
#undef BRENMOOR_DEFINE_SWITCH

#define BRENMOOR_RESET_SWITCH(type, name, initial) name = initial;

void OnResetGame() {
    BRENMOOR_SWITCHES(BRENMOOR_RESET_SWITCH)
}

void OnResetOther() {
    BRENMOOR_UPDATE_MARKS(BRENMOOR_RESET_SWITCH)
}

#undef BRENMOOR_RESET_SWITCH

void OnReset() {
    OnResetGame();
    OnResetOther();
}

}  // namespace StaticVariable
