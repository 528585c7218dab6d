// What the town controller's source files share: the own player, texts and writing into views that may not be bound.
#pragma once

#include <string>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/core/events/event_payloads.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/show_msg.h"

namespace Town {

using Events::raise;

inline DataManager& model() {
    return *DataManager::getInstance();
}

inline PlayerData* player() {
    return DataManager::getInstance()->getPlayerData(true);
}

inline std::string text(int id) {
    return Language::GetText(id);
}

// A floating prompt of the HUD's kind.
inline void prompt(int id) {
    UIShowMsg message(id);
    message.type = 5;
    message << UIShowMsg::UISHOWMSG_SHOW;
}

// True when the player has reached `level`; otherwise says which level opens the feature.
inline bool opened(int level) {
    if (player()->getGrade() >= level) return true;
    UIShowMsg message(900525);
    message.type = 5;
    message << level << UIShowMsg::UISHOWMSG_SHOW;
    return false;
}

inline void setText(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}

inline void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

inline void setEnabled(engine::ControlButton* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

inline void caption(engine::Label* label, int id) {
    if (label) label->setString(text(id));
}

inline void caption(engine::ControlButton* button, int id) {
    if (button) setTitleForAllStates(button, text(id));
}

// A bar's fill as a share of its whole: an empty whole shows an empty bar.
inline float share(double part, double whole) {
    if (!(whole > 0)) return 0;
    const double fraction = part / whole;
    return static_cast<float>(fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction));
}

}  // namespace Town
