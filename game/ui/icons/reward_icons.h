// A row of reward icons filled from a reward's goods text: entries separated by ",", each an item id and a count
// separated by "#". Pages of several features show their rewards this way.
#pragma once

#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "game/ui/widgets/selector.h"

struct RewardGoods {
    int itemId = 0;
    int count = 0;
};

// Each entry of the text, empty pieces dropped; an entry with fewer than two numbers is nothing. Numbers are read as
// plain decimals: leading digits, 0 without any.
std::vector<std::optional<RewardGoods>> rewardGoods(std::string_view text);

// Icon k shows entry k with the item id as its user object; an icon past the entries, or whose entry is nothing, is
// hidden. Answers how many icons show.
// `icons` is a row of engine::Ref<Icon>.
template <class Icons>
int fillRewardIcons(Icons& icons, std::string_view text, engine::Object* target, Selector selector) {
    const std::vector<std::optional<RewardGoods>> goods = rewardGoods(text);
    int shown = 0;
    for (std::size_t k = 0; k < std::size(icons); ++k) {
        auto* icon = icons[k].get();
        if (!icon) continue;
        const bool show = k < goods.size() && goods[k].has_value();
        icon->setVisible(show);
        if (!show) continue;
        icon->initView(goods[k]->itemId, goods[k]->count, target, selector, engine::box(goods[k]->itemId));
        ++shown;
    }
    return shown;
}

// The shown icons of a row side by side, `step` apart, their centres about x = `centre` of their parent (halving the
// row's width in whole points); hidden icons keep their places. `icons` is a row of engine::Ref<Icon>.
template <class Icons>
void centreShownIcons(Icons& icons, float centre, int step) {
    std::vector<decltype(icons[0].get())> shown;
    for (const auto& icon : icons)
        if (icon && icon->isVisible()) shown.push_back(icon.get());
    if (shown.empty()) return;
    const float first = centre - static_cast<float>((static_cast<int>(shown.size()) - 1) * step / 2);
    for (std::size_t j = 0; j < shown.size(); ++j) {
        auto* icon = shown[j];
        // The centres line up, whatever the icon's anchor.
        const float offCentre = icon->contentSize().width * (0.5f - icon->anchorPoint().x) * icon->scaleX();
        icon->setPosition({first + static_cast<float>(j) * static_cast<float>(step) - offCentre, icon->position().y});
    }
}
