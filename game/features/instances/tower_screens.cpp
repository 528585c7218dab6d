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

void UITower::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UITowerCloseBtn", closeBtn);
    layout.member("UITowerTitle", title);
    layout.member("UITowerScrollView", map);
    layout.member("UITowerDescLabel01", descLabel01);
    layout.member("UITowerTime", time);
    layout.member("UITowerNormalBtn", normalBtn);
    layout.member("UITowerHardBtn", hardBtn);
    layout.member("UITowerRankingButton", rankingBtn);
    layout.member("UITowerRewardButton", rewardBtn);
    layout.button("onClickUITowerCloseBtn:", &L::onClickButtonCallBack_UITowerCloseBtn);
    layout.button("onClickUITowerNormalBtn:", &L::onClickButtonCallBack_UITowerNormalBtn);
    layout.button("onClickUITowerHardBtn:", &L::onClickButtonCallBack_UITowerHardBtn);
    layout.button("onClickUITowerRankingButton:", &L::onClickButtonCallBack_UITowerRankingButton);
    layout.button("onClickUITowerRewardButton:", &L::onClickButtonCallBack_UITowerRewardButton);
}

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
            layout.button(fmt::format("onClickUITowerScrollViewNode{}Btn{}:", n, k),
                          &UIInstanceLogic::onClickButtonCallBack_UITowerScrollViewNode1Btn1);
        }
    }
}

void UITowerBar::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UITowerBarCloseBtn", closeBtn);
    layout.member("UITowerBarTitle", title);
    layout.member("UITowerBarDescLabel01", descLabel01);
    layout.member("UITowerBarScrollView1", enemies);
    layout.member("UITowerBarDescLabel02", descLabel02);
    layout.member("UITowerBarScrollView2", rewards);
    layout.member("UITowerBarExpIcon", expIcon);
    layout.member("UITowerBarRewardEXPLabel", exp);
    layout.member("UITowerBarGoldIcon", goldIcon);
    layout.member("UITowerBarRewardGoldLabel", gold);
    layout.member("UITowerBarDescLabel03", descLabel03);
    layout.member("UITowerBarForce", force);
    layout.member("UITowerBarBattleBtn", battleBtn);
    layout.member("UITowerBarPreviousBtn", previousBtn);
    layout.member("UITowerBarNextBtn", nextBtn);
    layout.member("UIInstanceRankingTitle", rankingTitle);
    layout.member("UIInstanceRankingDescLabel01", rankingDesc);
    layout.member("UIInstanceRankingMyTime", myTime);
    layout.member("UIInstanceRankingScrollView", ranking);
    layout.member("UIInstanceRankingProgressBarBack", rankingTrack);
    layout.member("UIInstanceRankingProgressBar", rankingThumb);
    layout.member("UITowerBarNode", node);
    layout.member("UITowerBarDescLabel04", descLabel04);
    layout.member("UITowerBarCostSP", costSp);
    layout.member("UITowerBarLeftIcon", leftIcon);
    layout.member("UITowerBarRightIcon", rightIcon);
    layout.button("onClickUITowerBarCloseBtn:", &L::onClickButtonCallBack_UITowerBarCloseBtn);
    layout.button("onClickUITowerBarBattleBtn:", &L::onClickButtonCallBack_UITowerBarBattleBtn);
    layout.button("onClickUITowerBarPreviousBtn:", &L::onClickButtonCallBack_UITowerBarPreviousBtn);
    layout.button("onClickUITowerBarNextBtn:", &L::onClickButtonCallBack_UITowerBarNextBtn);
}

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

void UITowerRanking::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UITowerRankingCloseBtn", closeBtn);
    layout.member("UITowerRankingTitle", title);
    layout.member("UITowerRankingScrollView", list);
    layout.member("UITowerRankingProgressBarBack", track);
    layout.member("UITowerRankingProgressBar", thumb);
    layout.member("UITowerRankingNormalBtn", normalBtn);
    layout.member("UITowerRankingHardBtn", hardBtn);
    layout.button("onClickUITowerRankingCloseBtn:", &L::onClickButtonCallBack_UITowerRankingCloseBtn);
    layout.button("onClickUITowerRankingNormalBtn:", &L::onClickButtonCallBack_UITowerRankingNormalBtn);
    layout.button("onClickUITowerRankingHardBtn:", &L::onClickButtonCallBack_UITowerRankingHardBtn);
}

void UITowerRanking::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_RANKING_TITLE);
    setTitle(normalBtn, TEXT_RANKING_NORMAL);
    setTitle(hardBtn, TEXT_RANKING_HARD);
}

void UITowerRankingScrollView::bind(Binder& layout) {
    layout.member("UITowerRankingScrollViewCup", cup);
    layout.member("UITowerRankingScrollViewNum", num);
    layout.member("UITowerRankingScrollViewIcon", icon);
    layout.member("UITowerRankingScrollViewName", name);
    layout.member("UITowerRankingScrollViewDescLabel01", descLabel01);
    layout.member("UITowerRankingScrollViewFloor", floor);
}

void UITowerRankingScrollView::onEnter() {
    Screen::onEnter();
    setText(descLabel01, TEXT_FLOOR);
}

void UITowerReward::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UITowerRewardCloseBtn", closeBtn);
    layout.member("UITowerRewardTitle", title);
    layout.member("UITowerRewardScrollView", list);
    layout.member("UITowerRewardProgressBarBack", track);
    layout.member("UITowerRewardProgressBar", thumb);
    layout.member("UITowerRewardNormalBtn", normalBtn);
    layout.member("UITowerRewardHardBtn", hardBtn);
    layout.button("onClickUITowerRewardCloseBtn:", &L::onClickButtonCallBack_UITowerRewardCloseBtn);
    layout.button("onClickUITowerRewardNormalBtn:", &L::onClickButtonCallBack_UITowerRewardNormalBtn);
    layout.button("onClickUITowerRewardHardBtn:", &L::onClickButtonCallBack_UITowerRewardHardBtn);
}

void UITowerReward::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_REWARD_TITLE);
    setTitle(normalBtn, TEXT_REWARD_NORMAL);
    setTitle(hardBtn, TEXT_REWARD_HARD);
}

void UITowerRewardScrollView::bind(Binder& layout) {
    layout.member("UITowerRewardScrollViewDesc", desc);
    layout.members("UITowerRewardScrollViewItem{}", items);
}
