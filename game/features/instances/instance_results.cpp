/*
 * Formats battle times and lays out the reward icons of the result screens, and binds the parts of
 * those screens that their headers cannot declare as named members.
 */
#include "game/features/instances/instance_results.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/screen/button_title.h"

std::string clockText(int seconds) {
    // The minutes are never folded into hours and two digits is only the minimum width: 65 gives
    // 01:05, 3725 gives 62:05.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void placeRewardIcons(std::span<const engine::Ref<UIItemClick>> icons, std::size_t count) {
    engine::Node* row = !icons.empty() && icons[0] ? icons[0]->parent() : nullptr;
    // The first icon supplies both the row and the step, so without it nothing is moved.
    if (!row || count == 0) return;
    const float width = icons[0]->contentSize().width;
    // Three icons in a row 640 wide start at 320 - 100 - 50 = 170; icons 100 wide then stand at
    // 170, 270 and 370.
    const float first = row->contentSize().width / 2 - (50.0f * float(count) - 50.0f) - 50.0f;
    for (std::size_t i = 0; i < count && i < icons.size(); ++i) {
        UIItemClick* icon = icons[i];
        if (!icon) continue;
        // The same height on screen whatever anchor the layout gave the icon.
        const float middleY = icon->position().y - icon->anchorPointInPoints().y + icon->contentSize().height / 2;
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(first + width * float(i), middleY);
    }
}

void UIInstanceVictoryNew::bind(Binder& layout) {
    layout.members("UIInstanceVictoryNewAvatar{}", avatars);
}

void UIInstanceLoseNew::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.members("UIInstanceLoseNewAvatar{}", avatars);
    // The layout's selector says New twice; it is matched as it stands.
    layout.button("onClickUIInstanceLoseNewNewReportBtn:", &L::onClickButtonCallBack_UIInstanceLoseNewReportBtn);
}

ON_CLICK(UIInstanceLogic, UIInstanceVictoryBtn) {
    onClickButtonCallBack_UIInstanceVictoryNewBtn(sender, event);
}

ON_CLICK(UIInstanceLogic, UIInstanceLoseBtn) {}
