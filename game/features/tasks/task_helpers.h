// What the task and achievement controllers share: a row's text in the player's language, and the view helpers.
#pragma once

#include <string>

#include "game/ui/screen/view_helpers.h"

namespace Tasks {

using namespace Views;

// A row's own text in the player's language when the table gives one.
inline const std::string& shown(const std::string& i18n, const std::string& plain) {
    return i18n.empty() ? plain : i18n;
}

}  // namespace Tasks
