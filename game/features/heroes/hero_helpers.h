// What the hero controller's source files share: the model, texts, and writing into members that may be unbound.
#pragma once

#include <algorithm>
#include <string>

#include "engine/controls/control_button.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/show_msg.h"
#include "game/ui/widgets/buttons.h"

namespace Heroes {

constexpr int kUniversalSoulStone = 340001;  // stands in for one missing soul stone of any hero
constexpr int kStarUpSound = 1004;
constexpr int kCloseSound = 1005;
constexpr int kTopStar = 7;  // an owned hero climbs to this star and no further

inline DataManager& model() {
    return *DataManager::getInstance();
}

inline PlayerData* player() {
    return DataManager::getInstance()->getPlayerData(true);
}

inline std::string text(int id) {
    return Language::GetText(id);
}

// The amount of a goods that the bag holds, 0 without a stack.
int held(int goodsId);

inline void setText(engine::Label* label, const std::string& value) {
    if (label) label->setString(value);
}

inline void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

inline void placeX(engine::Node* node, float x) {
    if (node) node->setPosition(x, node->position().y);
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

// A bar's horizontal scale for part of whole, `full` being the scale of a full bar. A whole of 0 or less draws the
// bar full when `fullWhenNone` (nothing more is needed), else empty.
inline float barScale(double part, double whole, float full, bool fullWhenNone) {
    if (!(whole > 0)) return fullWhenNone ? full : 0.0f;
    const double fraction = std::clamp(part / whole, 0.0, 1.0);
    return static_cast<float>(fraction) * full;
}

// The toggles of a filter popup by value, 0 being all; nothing out of range.
template <class Filter>
CCSpriteButton* occupationToggleOf(const Filter& filter, int value) {
    switch (value) {
        case 0: return filter.occupationAllBtn;
        case 1: return filter.occupationAttackBtn;
        case 2: return filter.occupationHealBtn;
        case 3: return filter.occupationAssitantBtn;
        case 4: return filter.occupationDefenceBtn;
        default: return nullptr;
    }
}

template <class Filter>
CCSpriteButton* qualityToggleOf(const Filter& filter, int value) {
    if (value == 0) return filter.qualityAllBtn;
    if (value >= 1 && value <= 6) return filter.qualityBtns[std::size_t(value - 1)];
    return nullptr;
}

// A floating prompt of the hero screens' kind.
inline void prompt(int id) {
    UIShowMsg message(id);
    message.type = 5;
    message << UIShowMsg::UISHOWMSG_SHOW;
}

}  // namespace Heroes
