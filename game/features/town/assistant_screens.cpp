#include "game/features/town/assistant_screens.h"

#include "game/features/town/town_helpers.h"
#include "game/ui/screen/ccb_loader.h"

using namespace Town;
using L = UIMainLogic;

void UIAssistant::bind(Binder& layout) {
    layout.member("UIManagerCloseBtn", UIManagerCloseBtn);
    layout.member("UIManagerTitle", UIManagerTitle);
    layout.member("UIManagerTipLabel", UIManagerTipLabel);
    layout.member("UIAssistantStopBtn", UIAssistantStopBtn);
    layout.member("UIManagerGetRewardBtn", UIManagerGetRewardBtn);
    layout.member("UIAssistantAutoBuyBtn", UIAssistantAutoBuyBtn);
    layout.member("UIAssistantAutoBuyTick", UIAssistantAutoBuyTick);
    layout.member("UIManagerDescLabel07", UIManagerDescLabel07);
    layout.member("UIAssistantAutoNode", UIAssistantAutoNode);
    layout.member("UIManagerDescLabel01", UIManagerDescLabel01);
    layout.member("UIManagerChapterName", UIManagerChapterName);
    layout.member("UIManagerChapterDesc", UIManagerChapterDesc);
    layout.member("UIManagerDescLabel02", UIManagerDescLabel02);
    layout.member("UIManagerEXPNum", UIManagerEXPNum);
    layout.member("UIManagerGoldNum", UIManagerGoldNum);
    layout.member("UIManagerStartBtn1", UIManagerStartBtn1);
    layout.member("UIManagerDescLabel03", UIManagerDescLabel03);
    layout.member("UIManagerInstanceName", UIManagerInstanceName);
    layout.member("UIManagerInstanceDesc", UIManagerInstanceDesc);
    layout.member("UIManagerDescLabel04", UIManagerDescLabel04);
    layout.member("UIManagerInstanceReward", UIManagerInstanceReward);
    layout.member("UIManagerChooseInstanceBtn", UIManagerChooseInstanceBtn);
    layout.member("UIManagerStartBtn2", UIManagerStartBtn2);
    layout.member("UIManagerActiveNode", UIManagerActiveNode);
    layout.member("UIManagerHireBtn", UIManagerHireBtn);
    layout.member("UIManagerMask1", UIManagerMask1);
    layout.member("UIManagerMask2", UIManagerMask2);
    layout.member("UIManagerDescLabel05", UIManagerDescLabel05);
    layout.member("UIManagerDescLabel06", UIManagerDescLabel06);
    layout.member("UIManagerNotActiveNode", UIManagerNotActiveNode);
    layout.button("onClickUIManagerHireBtn:", &L::onClickButtonCallBack_UIManagerHireBtn);
    layout.button("onClickUIManagerStartBtn1:", &L::onClickButtonCallBack_UIManagerStartBtn1);
    layout.button("onClickUIManagerStartBtn2:", &L::onClickButtonCallBack_UIManagerStartBtn2);
    layout.button("onClickUIManagerChooseInstanceBtn:", &L::onClickButtonCallBack_UIManagerChooseInstanceBtn);
    layout.button("onClickUIAssistantAutoBuyBtn:", &L::onClickButtonCallBack_UIAssistantAutoBuyBtn);
    layout.button("onClickUIManagerGetRewardBtn:", &L::onClickButtonCallBack_UIManagerGetRewardBtn);
    layout.button("onClickUIAssistantStopBtn:", &L::onClickButtonCallBack_UIAssistantStopBtn);
    layout.button("onClickUIManagerCloseBtn:", &L::onClickButtonCallBack_UIManagerCloseBtn);
}

void UIAssistant::onEnter() {
    Screen::onEnter();
    caption(UIManagerTitle, 910787);
    caption(UIManagerTipLabel, 910788);
    caption(UIAssistantStopBtn, 910789);
    caption(UIManagerGetRewardBtn, 910790);
    caption(UIManagerDescLabel01, 910792);
    caption(UIManagerDescLabel02, 910793);
    caption(UIManagerDescLabel03, 910795);
    caption(UIManagerDescLabel04, 910796);
    caption(UIManagerDescLabel05, 910799);
    caption(UIManagerDescLabel06, 910800);
    caption(UIManagerDescLabel07, 910791);
    caption(UIManagerStartBtn1, 910794);
    caption(UIManagerStartBtn2, 910798);
    caption(UIManagerChooseInstanceBtn, 910797);
    caption(UIManagerHireBtn, 911067);
}

void UIAssistantScrollView::bind(Binder& layout) {
    layout.member("UIAssistantScrollViewBtn", UIAssistantScrollViewBtn);
    layout.member("UIAssistantScrollViewBack", UIAssistantScrollViewBack);
    layout.member("UIAssistantScrollViewSelect", UIAssistantScrollViewSelect);
    layout.member("UIAssistantScrollViewNumber", UIAssistantScrollViewNumber);
    layout.member("UIAssistantScrollViewDifficult", UIAssistantScrollViewDifficult);
    layout.member("UIAssistantScrollViewName", UIAssistantScrollViewName);
    layout.member("UIAssistantScrollViewCount", UIAssistantScrollViewCount);
    layout.members("UIAssistantScrollViewStarBack{}", starBacks);
    layout.members("UIAssistantScrollViewStar{}", stars);
    layout.member("UIAssistantScrollViewSPCount", UIAssistantScrollViewSPCount);
    layout.button("onClickUIAssistantScrollViewBtn:", &L::onClickButtonCallBack_UIAssistantScrollViewBtn);
}

void UIManagerChooseInstance::bind(Binder& layout) {
    layout.member("UIManagerChooseInstanceName", UIManagerChooseInstanceName);
    layout.member("UIManagerChooseInstanceCloseBtn", UIManagerChooseInstanceCloseBtn);
    layout.member("UIManagerChooseInstanceScrollView", UIManagerChooseInstanceScrollView);
    layout.member("UIManagerChooseInstanceProgressBarBack", UIManagerChooseInstanceProgressBarBack);
    layout.member("UIManagerChooseInstanceProgressBar", UIManagerChooseInstanceProgressBar);
    layout.member("UIManagerChooseInstanceBtn", UIManagerChooseInstanceBtn);
    layout.button("onClickUIManagerChooseInstanceBtn:", &L::onClickButtonCallBack_UIManagerChooseInstanceBtn_);
    layout.button("onClickUIManagerChooseInstanceCloseBtn:", &L::onClickButtonCallBack_UIManagerChooseInstanceCloseBtn);
}

void UIManagerChooseInstance::onEnter() {
    Screen::onEnter();
    caption(UIManagerChooseInstanceName, 910801);
    caption(UIManagerChooseInstanceBtn, 910802);
}

void UIManagerResultNew::bind(Binder& layout) {
    layout.member("UIManagerResultNewBackBtn", UIManagerResultNewBackBtn);
    layout.member("UIManagerResultNewAni1", UIManagerResultNewAni1);
    layout.member("UIManagerResultNewAni2", UIManagerResultNewAni2);
    layout.members("UIManagerResultNewIcon{}", icons);
    layout.members("UIManagerResultNewIcon{}Name", iconNames);
    layout.member("UIManagerResultNewEXPNum2", UIManagerResultNewEXPNum2);
    layout.member("UIManagerResultNewGoldNum2", UIManagerResultNewGoldNum2);
    layout.member("UIManagerResultNewItemNode", UIManagerResultNewItemNode);
    layout.member("UIManagerResultNewEXPNum", UIManagerResultNewEXPNum);
    layout.member("UIManagerResultNewGoldNum", UIManagerResultNewGoldNum);
    layout.member("UIManagerResultNewEXPNode", UIManagerResultNewEXPNode);
    layout.button("onClickUIManagerResultNewBackBtn:", &L::onClickButtonCallBack_UIManagerResultNewBackBtn);
}

void registerAssistantClasses(CCBLoader& classes) {
    classes.add<UIAssistant>("UIAssistant");
    classes.add<UIAssistantScrollView>("UIAssistantScrollView");
    classes.add<UIManagerChooseInstance>("UIManagerChooseInstance");
    classes.add<UIManagerResultNew>("UIManagerResultNew");
}
