#include "game/features/instances/instance_bar.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID {
    TEXT_ENEMIES = 910220,
    TEXT_REWARDS = 910221,
    TEXT_POWER = 910222,
    TEXT_ENTRIES = 910223,
    TEXT_TICKET = 910224,
    TEXT_STOCK = 910225,
    TEXT_SWEEP = 910226,
    TEXT_ENTER = 910227,
    TEXT_NORMAL = 910228,
    TEXT_HARD = 910229,
    TEXT_GOAL = 910230,
    TEXT_NOTE = 910231,
    TEXT_FASTEST = 910232,
    TEXT_LOCKED = 910233,
    TEXT_HERO_EXP = 911144,
};
constexpr float kFollowerExpShift = 15;  // points right of its layout place

void setText(engine::Label* label, LanguageID id) {
    if (label) label->setString(Language::GetText(id));
}

}  // namespace

void UIInstanceBar::bind(Binder& layout) {
    layout.member("UIInstanceBarGoodOrEvilValueTip", goodOrEvilTip);
    layout.member("UIInstanceBarDescLabel06", enemiesLabel);
    layout.member("UIInstanceBarDescLabel07", rewardsLabel);
    layout.member("UIInstanceBarGoodOrEvilLabel", goodOrEvilLabel);
    layout.member("UIInstanceBarGoodOrEvilNum", goodOrEvilNum);
    layout.member("UIInstanceBarDescLabel03", ticketLabel);
    layout.member("UIInstanceBarItemNum", itemNum);
    layout.member("UIInstanceBarDescLabel08", stockLabel);
    layout.member("UIInstanceBarItemCount", itemCount);
    layout.member("UIInstanceBarDescLabel09", followerExpLabel);
    layout.member("UIInstanceBarFollowerExp", followerExp);
}

void UIInstanceBar::onEnter() {
    Screen::onEnter();
    setText(enemiesLabel, TEXT_ENEMIES);
    setText(rewardsLabel, TEXT_REWARDS);
    setText(forceLabel, TEXT_POWER);
    setText(countLabel, TEXT_ENTRIES);
    setText(ticketLabel, TEXT_TICKET);
    setText(stockLabel, TEXT_STOCK);
    setText(followerExpLabel, TEXT_HERO_EXP);
    setText(battle[0], TEXT_GOAL);
    setText(battle[2], TEXT_NOTE);
    setTitleForAllStates(autoBtn, Language::GetText(TEXT_SWEEP));
    setTitleForAllStates(battleBtn, Language::GetText(TEXT_ENTER));
    setTitleForAllStates(normalBtn, Language::GetText(TEXT_NORMAL));
    setTitleForAllStates(hardBtn, Language::GetText(TEXT_HARD));
    setTitleForAllStates(rankingBtn, Language::GetText(TEXT_FASTEST));
    if (followerExp) followerExp->setPosition(followerExp->position().x + kFollowerExpShift, followerExp->position().y);
}

void UIInstanceBarScrollView::bind(Binder& layout) {
    layout.members("UIInstanceBarScrollViewStar{}", stars);
    layout.members("UIInstanceBarScrollViewStarBack{}", starBacks);
}

void UIInstanceBarScrollView::onEnter() {
    Screen::onEnter();
    setText(enterLevelWord, TEXT_LOCKED);
}

void UIInstanceBarScrollView::setStars(int score) {
    for (int i = 0; i < 3; ++i) {
        if (stars[i]) stars[i]->setVisible(score > i);
    }
}

void UIInstanceBarScrollView::setSelected(bool shown) {
    if (select) select->setVisible(shown);
    if (select2) select2->setVisible(shown);
}

void UIInstanceBarScrollView::setMaskVisible(bool shown) {
    if (mask) mask->setVisible(shown);
}

void UIInstanceDifficulty::bind(Binder& layout) {
    for (std::size_t n = 1; n <= levels.size(); ++n) {
        Level& level = levels[n - 1];
        const std::string node = fmt::format("UIInstanceDifficultyNode{}", n);
        layout.member(node + "Btn", level.button);
        layout.member(node + "Lock", level.lock);
        layout.members(node + "Star{}", level.stars);
        layout.member(node + "Label", level.label);
        layout.member(node + "Selected", level.selected);
        layout.member(node, level.node);
        layout.button(fmt::format("onClick{}Btn:", node), &UIInstanceDifficulty::onClickButtonCallBack_UIInstanceDifficultyNodeBtn);
    }
}

ON_CLICK(UIInstanceDifficulty, UIInstanceDifficultyCloseBtn) {}
