#include "game/features/instances/tower_screens.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID {
    TEXT_TOWER = 910923,
    TEXT_RESETS_IN = 910924,
    TEXT_NORMAL = 910925,
    TEXT_HARD = 910926,
    TEXT_RANKING = 910927,
    TEXT_REWARDS = 910928,
    TEXT_ENEMIES = 910929,
    TEXT_FLOOR_REWARDS = 910930,
    TEXT_POWER = 910931,
    TEXT_STAMINA = 910932,
    TEXT_BATTLE = 910933,
    TEXT_FASTEST = 910934,
    TEXT_YOUR_BEST = 910935,
    TEXT_RANKING_TITLE = 910936,
    TEXT_RANKING_NORMAL = 910937,
    TEXT_RANKING_HARD = 910938,
    TEXT_FLOOR = 910939,
    TEXT_REWARD_TITLE = 910940,
    TEXT_REWARD_NORMAL = 910941,
    TEXT_REWARD_HARD = 910942,
};

void setText(engine::Label* label, LanguageID id) {
    if (label) label->setString(Language::GetText(id));
}
void setTitle(engine::ControlButton* button, LanguageID id) {
    setTitleForAllStates(button, Language::GetText(id));
}

}  // namespace

void UITower::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_TOWER);
    setText(descLabel01, TEXT_RESETS_IN);
    setTitle(normalBtn, TEXT_NORMAL);
    setTitle(hardBtn, TEXT_HARD);
    setTitle(rankingBtn, TEXT_RANKING);
    setTitle(rewardBtn, TEXT_REWARDS);
}

void UITowerScrollView::bind(Binder& layout) {
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= kGates; ++k) {
            layout.member(fmt::format("UITowerScrollViewNode{}Btn{}", n, k), gates[n - 1][k - 1].button);
            layout.member(fmt::format("UITowerScrollViewNode{}Num{}", n, k), gates[n - 1][k - 1].picture);
        }
        layout.member(fmt::format("UITowerScrollViewNode{}", n), nodes[n - 1]);
    }
    layout.member("UITowerScrollViewNode4Btn10", summit.button);
    layout.member("UITowerScrollViewNode4Num10", summit.picture);
    layout.member("UITowerScrollViewNode4", nodes[3]);
    // Every gate of every drawing answers through the one handler, which reads the floor from the sender's tag.
    for (int n = 1; n <= 4; ++n) {
        for (int k = 1; k <= kGates; ++k) {
            layout.button(fmt::format("onClickUITowerScrollViewNode{}Btn{}:", n, k), &UIInstanceLogic::onClickButtonCallBack_UITowerScrollViewNode1Btn1);
        }
    }
}

ON_CLICK(UIInstanceLogic, UITowerBarPreviousBtn) {}

ON_CLICK(UIInstanceLogic, UITowerBarNextBtn) {}

void UITowerBar::onEnter() {
    Screen::onEnter();
    setText(descLabel01, TEXT_ENEMIES);
    setText(descLabel02, TEXT_FLOOR_REWARDS);
    setText(descLabel03, TEXT_POWER);
    setText(descLabel04, TEXT_STAMINA);
    setTitle(battleBtn, TEXT_BATTLE);
    setText(rankingTitle, TEXT_FASTEST);
    setText(rankingDesc, TEXT_YOUR_BEST);
}

void UITowerRanking::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_RANKING_TITLE);
    setTitle(normalBtn, TEXT_RANKING_NORMAL);
    setTitle(hardBtn, TEXT_RANKING_HARD);
}

void UITowerRankingScrollView::onEnter() {
    Screen::onEnter();
    setText(descLabel01, TEXT_FLOOR);
}

void UITowerReward::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_REWARD_TITLE);
    setTitle(normalBtn, TEXT_REWARD_NORMAL);
    setTitle(hardBtn, TEXT_REWARD_HARD);
}

