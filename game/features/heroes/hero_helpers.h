// What the hero controller's source files share: the model, texts, and writing into members that may be unbound.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

// A floating prompt of the hero screens' kind.
inline void prompt(int id) {
    UIShowMsg message(id);
    message.type = 5;
    message << UIShowMsg::UISHOWMSG_SHOW;
}

// One press on a group of toggles whose entry 0 stands for all: the group never ends with nothing on, and all
// single toggles on fold into the all toggle.
template <std::size_t N>
void pressToggle(std::array<bool, N>& on, int pressed) {
    if (pressed < 0 || std::size_t(pressed) >= N) return;
    const auto count = std::count(on.begin(), on.end(), true);
    if (on[std::size_t(pressed)] && count <= 1) return;
    if (pressed == 0) {
        on.fill(false);
        on[0] = true;
        return;
    }
    on[std::size_t(pressed)] = !on[std::size_t(pressed)];
    if (std::all_of(on.begin() + 1, on.end(), [](bool b) { return b; })) {
        on.fill(false);
        on[0] = true;
    } else {
        on[0] = false;
    }
    if (std::none_of(on.begin(), on.end(), [](bool b) { return b; })) on[0] = true;
}

template <std::size_t N, class ButtonOf>
void showToggles(const std::array<bool, N>& on, ButtonOf buttonOf) {
    for (std::size_t i = 0; i < N; ++i)
        if (CCSpriteButton* button = buttonOf(int(i))) button->setHighlighted(on[i]);
}

template <std::size_t N>
std::vector<int> chosen(const std::array<bool, N>& on) {
    std::vector<int> values;
    for (std::size_t i = 0; i < N; ++i)
        if (on[i]) values.push_back(int(i));
    if (values.empty()) values.push_back(0);
    return values;
}

// The text of a treasure property (strength, intelligence, agility, stamina, maximum HP or MP), 0 for another.
int propertyText(int property);
// A treasure entry's value: a percentage (ten-thousandths) with two decimals and "%", a fixed amount as it is.
std::string treasureValue(int kind, int value);

}  // namespace Heroes
