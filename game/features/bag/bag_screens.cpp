/*
 * Prepares the bag's screens as they enter, ties the extra close buttons to handlers the
 * controller already has, and passes typed sale counts on to it.
 */
#include "game/features/bag/bag_screens.h"

#include <cstdlib>

#include "game/features/bag/bag_logic.h"

void UIPackage::onEnter() {
    UIBaseLayer::onEnter();
    for (UINumTip* badge : {hunshiBadge.get(), goodsBadge.get(), allBadge.get()}) {
        // A badge shown before the screen enters is hidden again here.
        if (badge) badge->setVisible(false);
    }
}

void UIItemTrade::bind(Binder& layout) {
    // Close and cancel do the same.
    layout.button("onClickUIItemTradeCloseBtn:", &UIPackageLogic::onClickButtonCallBack_UIItemTradeCancelBtn);
}

void UIItemTrade::onEnter() {
    UIBaseLayer::onEnter();
    if (!input) return;
    input->setLabelDirection(engine::LabelAlignment::Center);
    input->setDelegate(this);
    input->setMaxLength(kInputLength);
}

void UIItemTrade::editBoxReturn(engine::EditBox& box) {
    // atoi turns empty text into 0 and "12x" into 12, and the count goes on without a range check.
    if (UIPackageLogic* owner = logic()) owner->changeUIItemTrade(std::atoi(box.text().c_str()));
}

void UIGetItemNew::bind(Binder& layout) {
    // Both buttons close the popup.
    layout.button("onClickUIGetItemNewCloseBtn:", &UIPackageLogic::onClickButtonCallBack_UIGetItemNewBtn);
}
