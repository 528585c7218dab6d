#include "game/features/instances/instance_results.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/screen/button_title.h"

namespace {

// Both defeat screens, the older and the one in use, send their four tips to the same handlers.
void bindLoseTips(Binder& layout) {
    using L = UIInstanceLogic;
    layout.button("onClickUIInstanceLoseTips1Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips1Btn);
    layout.button("onClickUIInstanceLoseTips2Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips2Btn);
    layout.button("onClickUIInstanceLoseTips3Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips3Btn);
    layout.button("onClickUIInstanceLoseTips4Btn:", &L::onClickButtonCallBack_UIInstanceLoseTips4Btn);
}

}  // namespace

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UIInstanceVictoryNew::bind(Binder& layout) {
    layout.members("UIInstanceVictoryNewAvatar{}", avatars);
}

void UIInstanceLoseNew::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.members("UIInstanceLoseNewAvatar{}", avatars);
    // The layout's selector says New twice; it is matched as it stands.
    layout.button("onClickUIInstanceLoseNewNewReportBtn:", &L::onClickButtonCallBack_UIInstanceLoseNewReportBtn);
    bindLoseTips(layout);
}

void UIInstanceVictory::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.button("onClickUIInstanceVictoryBtn:", &L::onClickButtonCallBack_UIInstanceVictoryBtn);
}

void UIInstanceLose::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.button("onClickUIInstanceLoseBtn:", &L::onClickButtonCallBack_UIInstanceLoseBtn);
    bindLoseTips(layout);
}
