#include "game/features/instances/instance_results.h"

#include <fmt/format.h>

#include "game/features/instances/instance_logic.h"

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UIInstanceVictoryNew::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.members("UIInstanceVictoryNewStar{}", stars);
    layout.member("UIInstanceVictoryNewTimeNode", timeNode);
    layout.member("UIInstanceVictoryNewNormalNode", normalNode);
    layout.member("UIInstanceVictoryNewArenaNode", arenaNode);
    layout.member("UIInstanceVictoryNewNowTime", nowTime);
    layout.member("UIInstanceVictoryNewBestTime", bestTime);
    layout.member("UIInstanceVictoryNewGetGoldNum", gold);
    layout.member("UIInstanceVictoryNewGetEXPNum", exp);
    layout.member("UIInstanceVictoryNewTime", countdown);
    layout.members("UIInstanceVictoryNewItemIcon{}", icons);
    layout.member("UIInstanceVictoryNewBtn", closeBtn);
    layout.member("UIInstanceVictoryNewNextBtn", nextBtn);
    layout.member("UIInstanceVictoryNewBackBtn", backBtn);
    layout.member("UIInstanceVictoryNewReportBtn", reportBtn);
    layout.button("onClickUIInstanceVictoryNewBtn:", &L::onClickButtonCallBack_UIInstanceVictoryNewBtn);
    layout.button("onClickUIInstanceVictoryNewNextBtn:", &L::onClickButtonCallBack_UIInstanceVictoryNewNextBtn);
    layout.button("onClickUIInstanceVictoryNewBackBtn:", &L::onClickButtonCallBack_UIInstanceVictoryNewBackBtn);
    layout.button("onClickUIInstanceVictoryNewReportBtn:", &L::onClickButtonCallBack_UIInstanceVictoryNewReportBtn);
}

void UIInstanceLoseNew::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UIInstanceLoseBtnNode", btnNode);
    layout.member("UIInstanceLoseArenaNode", arenaNode);
    layout.member("UIInstanceLoseNewBtn", townBtn);
    layout.member("UIInstanceLoseNewReportBtn", reportBtn);
    layout.members("UIInstanceLoseTips{}Btn", tips);
    layout.button("onClickUIInstanceLoseNewBtn:", &L::onClickButtonCallBack_UIInstanceLoseNewBtn);
    // The layout's selector says New twice; it is matched as it stands.
    layout.button("onClickUIInstanceLoseNewNewReportBtn:", &L::onClickButtonCallBack_UIInstanceLoseNewReportBtn);
    layout.button("onClickUIInstanceLoseTips1Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips1Btn);
    layout.button("onClickUIInstanceLoseTips2Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips2Btn);
    layout.button("onClickUIInstanceLoseTips3Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips3Btn);
    layout.button("onClickUIInstanceLoseTips4Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips4Btn);
}
