// Small helpers of the instance screens: the text and visibility of nodes that a layout may lack, and the inks of
// stamina costs.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace InstancePanels {

inline void setText(engine::Label* label, std::string_view text) {
    if (label) label->setString(text);
}
inline void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Full price in the panels' dark ink, as a light colour would not read on their parchment; a discount in green.
inline const engine::Color kFullPrice{120, 60, 20, 255};
inline const engine::Color kDiscounted{62, 232, 25, 255};

}  // namespace InstancePanels
