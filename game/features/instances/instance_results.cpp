#include "game/features/instances/instance_results.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/icons/icon_look.h"
#include "game/ui/screen/button_title.h"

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
}

ON_CLICK(UIInstanceLogic, UIInstanceVictoryBtn) {
    onClickButtonCallBack_UIInstanceVictoryNewBtn(sender, event);
}

ON_CLICK(UIInstanceLogic, UIInstanceLoseBtn) {}
