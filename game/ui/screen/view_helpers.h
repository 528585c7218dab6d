// What the features' controllers share: the model and the own player, texts, writing into views that may not be
// bound, and the floating prompt. A feature's helpers bring these into its own namespace.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/controls/control_button.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/ui/screen/button_title.h"
#include "game/ui/screen/show_msg.h"

namespace Views {

inline DataManager& model() {
    return *DataManager::getInstance();
}

inline PlayerData* player() {
    return DataManager::getInstance()->getPlayerData(true);
}

inline std::string text(int id) {
    return Language::GetText(id);
}

inline void setText(engine::Label* label, std::string_view value) {
    if (label) label->setString(value);
}

inline void setVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The first hidden label of a column of rows, made visible; the first row when every one is shown.
template <class Rows>
engine::Label* nextHiddenLabel(const Rows& rows) {
    for (engine::Label* row : rows) {
        if (row && !row->isVisible()) {
            row->setVisible(true);
            return row;
        }
    }
    return *std::begin(rows);
}

// Moves a node along its parent's x axis so that its position stands at `x` of `frame`'s space (of the screen, in
// logical points, without a frame), its height kept: for the places that a formula gives in another node's space.
// Through a frame under the same scaled window, a window's opening zoom changes nothing.
inline void setXIn(engine::Node& node, const engine::Node* frame, float x) {
    engine::Node* parent = node.parent();
    const engine::Vec2 at = parent ? parent->convertToWorldSpace(node.position()) : node.position();
    const engine::Vec2 target =
        frame ? frame->convertToWorldSpace({x, frame->convertToNodeSpace(at).y}) : engine::Vec2{x, at.y};
    node.setPosition({parent ? parent->convertToNodeSpace(target).x : target.x, node.position().y});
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
inline float barScale(double part, double whole, float full = 1, bool fullWhenNone = false) {
    if (!(whole > 0)) return fullWhenNone ? full : 0.0f;
    const double fraction = std::clamp(part / whole, 0.0, 1.0);
    return static_cast<float>(fraction) * full;
}

// A floating prompt of the screens' kind.
inline void prompt(int id) {
    UIShowMsg message(id);
    message.type = 5;
    message << UIShowMsg::UISHOWMSG_SHOW;
}

}  // namespace Views
