// What the hero controller's source files share: the model, texts, and writing into members that may be unbound.
#pragma once

#include <string>

#include "game/data/tables/db_manager.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/buttons.h"

namespace Heroes {

constexpr int kUniversalSoulStone = 340001;  // stands in for one missing soul stone of any hero
constexpr int kStarUpSound = 1004;
constexpr int kCloseSound = 1005;
constexpr int kTopStar = 7;  // an owned hero climbs to this star and no further
constexpr int kCappedByPlayerText = 947401;  // no hero rises above the player's own level, which it takes

using namespace Views;

// The amount of a goods that the bag holds, 0 without a stack.
int held(int goodsId);

inline void placeX(engine::Node* node, float x) {
    if (node) node->setPosition(x, node->position().y);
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

// A treasure entry's value: a percentage (ten-thousandths) with two decimals and "%", a fixed amount as it is.
std::string treasureValue(int kind, int value);

}  // namespace Heroes
