#include "game/features/instances/instance_bar.h"

#include "game/features/instances/instance_logic.h"

void UIInstanceBar::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UIInstanceBarTitle", title);
    layout.member("UIInstanceBarDesc", desc);
    layout.member("UIInstanceBarForce", force);
    layout.member("UIInstanceBarDescLabel01", forceLabel);
    layout.member("UIInstanceBarRewardGoldLabel", gold);
    layout.member("UIInstanceBarRewardEXPLabel", exp);
    layout.member("UIInstanceBarDescLabel02", countLabel);
    layout.member("UIInstanceBarCount", count);
    layout.member("UIInstanceBarPayInTip", payInTip);
    layout.member("UIInstanceBarCloseBtn", closeBtn);
    layout.member("UIInstanceBarNormalBtn", normalBtn);
    layout.member("UIInstanceBarHardBtn", hardBtn);
    layout.member("UIInstanceBarBattleBtn", battleBtn);
    layout.member("UIInstanceBarAutoBtn", autoBtn);
    layout.member("UIInstanceBarPreviousBtn", previousBtn);
    layout.member("UIInstanceBarNextBtn", nextBtn);
    layout.member("UIInstanceBarScrollView3", list);
    layout.member("UIInstanceBarProgressBarBack", barTrack);
    layout.member("UIInstanceBarProgressBar", barThumb);
    layout.button("onClickUIInstanceBarCloseBtn:", &L::onClickButtonCallBack_UIInstanceBarCloseBtn);
    layout.button("onClickUIInstanceBarNormalBtn:", &L::onClickButtonCallBack_UIInstanceBarNormalBtn);
    layout.button("onClickUIInstanceBarHardBtn:", &L::onClickButtonCallBack_UIInstanceBarHardBtn);
    layout.button("onClickUIInstanceBarBattleBtn:", &L::onClickButtonCallBack_UIInstanceBarBattleBtn);
    layout.button("onClickUIInstanceBarAutoBtn:", &L::onClickButtonCallBack_UIInstanceBarAutoBtn);
    layout.button("onClickUIInstanceBarPreviousBtn:", &L::onClickButtonCallBack_UIInstanceBarPreviousBtn);
    layout.button("onClickUIInstanceBarNextBtn:", &L::onClickButtonCallBack_UIInstanceBarNextBtn);
}

void UIInstanceBarScrollView::bind(Binder& layout) {
    layout.member("UIInstanceBarScrollViewNumber", number);
    layout.member("UIInstanceBarScrollViewName", name);
    layout.member("UIInstanceBarScrollViewDifficult", difficult);
    layout.member("UIInstanceBarScrollViewSPCount", spCount);
    layout.members("UIInstanceBarScrollViewStar{}", stars);
    layout.member("UIInstanceBarScrollViewSelect", select);
    layout.member("UIInstanceBarScrollViewSelect2", select2);
    layout.member("UIInstanceBarScrollViewBtn", button);
    layout.member("UIInstanceBarScrollEnterLevelNode", enterLevelNode);
    layout.button("onClickUIInstanceBarScrollViewBtn:",
                  &UIInstanceLogic::onClickButtonCallBack_UIInstanceBarScrollViewBtn);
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
    if (enterLevelNode) enterLevelNode->setVisible(shown);
}
