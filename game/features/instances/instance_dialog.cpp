#include "game/features/instances/instance_dialog.h"

#include <algorithm>

#include "game/features/instances/instance_logic.h"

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
    if (!back1 || !back2 || !back3) return;
    const float width = bubbleWidth(text->contentSize().width);
    back2->setScaleX(width / kBackWidth);
    if (side_ == 1) {
        back3->setPosition(back2->position().x + width, back3->position().y);
        return;
    }
    back2->setPosition(back3->position().x - width - back3->contentSize().width, back2->position().y);
    back1->setPosition(back2->position().x, back1->position().y);
    text->setPosition(back2->position().x + kTextInset, text->position().y);
}
