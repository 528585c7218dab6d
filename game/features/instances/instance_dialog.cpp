#include "game/features/instances/instance_dialog.h"

#include <algorithm>

#include "game/features/instances/instance_logic.h"

void UIInstanceDialog::bind(Binder& layout) {
    layout.member("UIInstanceDialogScrollView", list);
    layout.member("UIInstanceDialogNextBtn", nextBtn);
    layout.member("UIInstanceDialogSkipBtn", skipBtn);
    layout.button("onClickUIInstanceDialogNextBtn:", &UIInstanceLogic::onClickButtonCallBack_UIInstanceDialogNextBtn);
    layout.button("onClickUIInstanceDialogSkipBtn:", &UIInstanceLogic::onClickButtonCallBack_UIInstanceDialogSkipBtn);
}

const char* UIInstanceDialogBubble::layoutFor(int side) {
    switch (side) {
        case 1: return "20130603/Files/Instance/UIInstanceDialogScrollView1.ccbi";
        case 2: return "20130603/Files/Instance/UIInstanceDialogScrollView2.ccbi";
        default: return "20130603/Files/Instance/UIInstanceDialogScrollView3.ccbi";
    }
}

float UIInstanceDialogBubble::bubbleWidth(float textWidth) {
    return std::clamp(textWidth + 20, kMinWidth, kMaxWidth);
}

void UIInstanceDialogBubble::fill(const std::string& speaker, const std::string& line) {
    if (name) name->setString(speaker);
    if (!text) return;
    text->setString(line);
    if (back && back->contentSize().width > 0) {
        back->setScaleX(bubbleWidth(text->contentSize().width) / kBackWidth);
    }
}
