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

void UIStartDialog::bind(Binder& layout) {
    using L = UIInstanceLogic;
    layout.member("UIStartDialogName1", name1);
    layout.member("UIStartDialogNPC1Shadow", npc1Shadow);
    layout.member("UIStartDialogNPC1Icon", npc1Icon);
    layout.member("UIStartDialogNPC1Selected", npc1Selected);
    layout.member("UIStartDialogName2", name2);
    layout.member("UIStartDialogNPC2Shadow", npc2Shadow);
    layout.member("UIStartDialogNPC2Icon", npc2Icon);
    layout.member("UIStartDialogNPC2Selected", npc2Selected);
    layout.member("UIStartDialogText", text);
    layout.member("UIStartDialogNextBtn", nextBtn);
    layout.member("UIStartDialogSkipBtn", skipBtn);
    layout.member("UIStartDialogNode", node);
    layout.button("onClickUIStartDialogNextBtn:", &L::onClickButtonCallBack_UIStartDialogNextBtn);
    layout.button("onClickUIStartDialogSkipBtn:", &L::onClickButtonCallBack_UIStartDialogSkipBtn);
}

void UIInstanceDialogGuide::bind(Binder& layout) {
    layout.members("UIInstanceDialogGuideDescLabel{:02}", descs);
    layout.member("UIInstanceDialogGuideLeaderDefence", leaderDefence);
    layout.member("UIInstanceDialogGuideLeaderAssitant", leaderAssitant);
    layout.member("UIInstanceDialogGuideLeaderAttack", leaderAttack);
    layout.member("UIInstanceDialogGuideLeaderHeal", leaderHeal);
    layout.member("UIInstanceDialogGuideCloseBtn", closeBtn);
    layout.button("onClickUIInstanceDialogGuideCloseBtn:",
                  &UIInstanceLogic::onClickButtonCallBack_UIInstanceDialogGuideCloseBtn);
}
