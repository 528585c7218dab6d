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
    layout.button("onClickUIOrnamentCloseBtn:", &L::onClickButtonCallBack_UIOrnamentCloseBtn);
}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentPreviousBtn) {}

ON_CLICK(UIOrnamentBarLogic, UIOrnamentNextBtn) {}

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
    layout.member("UIOrnamentBarTitle", title);
    layout.member("UIOrnamentBarDesc", desc);
    layout.member("UIOrnamentBarDescLabel06", descLabel06);
    layout.member("UIOrnamentBarDescLabel05", descLabel05);
    layout.member("UIOrnamentBarDescLabel03", descLabel03);
    layout.member("UIOrnamentBarRewardEXPLabel", exp);
    layout.member("UIOrnamentBarDescLabel04", descLabel04);
    layout.member("UIOrnamentBarRewardGoldLabel", gold);
    layout.member("UIOrnamentBarDescLabel01", descLabel01);
    layout.member("UIOrnamentBarForce", force);
    layout.button("onClickUIOrnamentBarCloseBtn:", &L::onClickButtonCallBack_UIOrnamentBarCloseBtn);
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
    layout.members("UIOrnamentBarScrollViewStarBack{}", starBacks);
    layout.members("UIOrnamentBarScrollViewStar{}", stars);
    layout.button("onClickUIOrnamentBarScrollViewBtn:", &UIOrnamentBarLogic::onClickButtonCallBack_UIOrnamentBarScrollViewBtn);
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
