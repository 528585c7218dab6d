/*
 * Ties the named nodes and click callbacks of a map page's layout to the gates and drawings that
 * fillTowerPage later fills. Layout names count from 1 and the arrays from 0, so Node2Btn10 lands
 * in gates[1][9].
 */
#include "game/features/instances/tower_screens.h"

#include <fmt/format.h>

#include "game/core/text/language.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/button_title.h"

void UITowerScrollView::bind(Binder& layout) {
    for (int n = 1; n <= 3; ++n) {
        for (int k = 1; k <= kGates; ++k) {
            layout.member(fmt::format("UITowerScrollViewNode{}Btn{}", n, k), gates[n - 1][k - 1].button);
            layout.member(fmt::format("UITowerScrollViewNode{}Num{}", n, k), gates[n - 1][k - 1].picture);
        }
        layout.member(fmt::format("UITowerScrollViewNode{}", n), nodes[n - 1]);
    }
    // The summit drawing binds just its tenth gate, which matches the gate index fillTowerPage
    // passes for it.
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

ON_CLICK(UIInstanceLogic, UITowerBarPreviousBtn) {}

ON_CLICK(UIInstanceLogic, UITowerBarNextBtn) {}
