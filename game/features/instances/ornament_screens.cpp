#include "game/features/instances/ornament_screens.h"

#include "game/core/text/language.h"
#include "game/features/instances/ornament_logic.h"
#include "game/ui/screen/button_title.h"

namespace {

enum : LanguageID {
    TEXT_TITLE = 910708,
    TEXT_BAR_TITLE = 910709,
    TEXT_ENEMIES = 910710,
    TEXT_REWARDS = 910711,
    TEXT_POWER = 910712,
    TEXT_BATTLE = 910713,
    TEXT_RANKING = 910714,
    TEXT_LOCKED = 910715,
    TEXT_NEEDS_POWER = 910716,
};

void setText(engine::Label* label, LanguageID id) {
    if (label) label->setString(Language::GetText(id));
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

void UIOrnament::bind(Binder& layout) {
    using L = UIOrnamentBarLogic;
    layout.member("UIOrnamentName", name);
    layout.member("UIOrnamentCloseBtn", closeBtn);
    layout.member("UIOrnamentPreviousBtn", previousBtn);
    layout.member("UIOrnamentNextBtn", nextBtn);
    layout.member("UIOrnamentScrollView", list);
    layout.member("UIOrnamentProgressBarBack", track);
    layout.member("UIOrnamentProgressBar", thumb);
    layout.button("onClickUIOrnamentCloseBtn:", &L::onClickButtonCallBack_UIOrnamentCloseBtn);
    layout.button("onClickUIOrnamentPreviousBtn:", &L::onClickButtonCallBack_UIOrnamentPreviousBtn);
    layout.button("onClickUIOrnamentNextBtn:", &L::onClickButtonCallBack_UIOrnamentNextBtn);
}

void UIOrnament::onEnter() {
    Screen::onEnter();
    setText(name, TEXT_TITLE);
}

void UIOrnamentSelect::bind(Binder& layout) {
    bindCard(layout, {"UIOrnamentSelect", "UIOrnamentSelectButton", "UIOrnamentSelectName", "UIOrnamentSelectIcon"});
    layout.button("onClickUIOrnamentSelectButton:", &UIOrnamentBarLogic::onClickButtonCallBack_UIOrnamentSelectButton);
}

void UIOrnamentBar::bind(Binder& layout) {
    using L = UIOrnamentBarLogic;
    layout.member("UIOrnamentBarCloseBtn", closeBtn);
    layout.member("UIOrnamentBarScrollView3", instances);
    layout.member("UIOrnamentBarProgressBarBack", track);
    layout.member("UIOrnamentBarProgressBar", thumb);
    layout.member("UIOrnamentBarTitle", title);
    layout.member("UIOrnamentBarDesc", desc);
    layout.member("UIOrnamentBarDescLabel06", descLabel06);
    layout.member("UIOrnamentBarScrollView1", enemies);
    layout.member("UIOrnamentBarDescLabel05", descLabel05);
    layout.member("UIOrnamentBarScrollView2", rewards);
    layout.member("UIOrnamentBarDescLabel03", descLabel03);
    layout.member("UIOrnamentBarRewardEXPLabel", exp);
    layout.member("UIOrnamentBarDescLabel04", descLabel04);
    layout.member("UIOrnamentBarRewardGoldLabel", gold);
    layout.member("UIOrnamentBarDescLabel01", descLabel01);
    layout.member("UIOrnamentBarForce", force);
    layout.member("UIOrnamentBarBattleBtn", battleBtn);
    layout.member("UIOrnamentBarRankingBtn", rankingBtn);
    layout.button("onClickUIOrnamentBarCloseBtn:", &L::onClickButtonCallBack_UIOrnamentBarCloseBtn);
    layout.button("onClickUIOrnamentBarBattleBtn:", &L::onClickButtonCallBack_UIOrnamentBarBattleBtn);
    layout.button("onClickUIOrnamentBarRankingBtn:", &L::onClickButtonCallBack_UIOrnamentBarRankingBtn);
}

void UIOrnamentBar::onEnter() {
    Screen::onEnter();
    setText(title, TEXT_BAR_TITLE);
    setText(descLabel06, TEXT_ENEMIES);
    setText(descLabel05, TEXT_REWARDS);
    setText(descLabel01, TEXT_POWER);
    setTitleForAllStates(battleBtn, Language::GetText(TEXT_BATTLE));
    setTitleForAllStates(rankingBtn, Language::GetText(TEXT_RANKING));
}

void UIOrnamentBarScrollView::bind(Binder& layout) {
    layout.member("UIOrnamentBarScrollViewBtn", button);
    layout.members("UIOrnamentBarScrollViewBack{}", backs);
    layout.member("UIOrnamentBarScrollViewName", name);
    layout.members("UIOrnamentBarScrollViewStarBack{}", starBacks);
    layout.members("UIOrnamentBarScrollViewStar{}", stars);
    layout.member("UIOrnamentBarScrollViewCount", count);
    layout.member("UIOrnamentBarScrollViewSPCount", spCount);
    layout.member("UIOrnamentBarScrollViewMask", mask);
    layout.member("UIOrnamentBarScrollEnterTip", enterTip);
    layout.member("UIOrnamentBarScrollEnterDescLabel01", enterDesc);
    layout.member("UIOrnamentBarScrollEnterPower", enterPower);
    layout.member("UIOrnamentBarScrollEnterNode", enterNode);
    layout.member("UIOrnamentBarScrollViewSelect", select);
    layout.member("UIOrnamentBarScrollViewSelect2", select2);
    layout.button("onClickUIOrnamentBarScrollViewBtn:",
                  &UIOrnamentBarLogic::onClickButtonCallBack_UIOrnamentBarScrollViewBtn);
}

void UIOrnamentBarScrollView::onEnter() {
    Screen::onEnter();
    setText(enterTip, TEXT_LOCKED);
    setText(enterDesc, TEXT_NEEDS_POWER);
}

void UIOrnamentBarScrollView::setSelect(bool selected) {
    show(select, selected);
    show(select2, selected);
}
