// The star-up page of the detail screen and the layer that compares a hero before and after a new star.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/screen/screen.h"

class UIMemberLogic;

class UIMemberStarUp : public Screen<UIMemberStarUp, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberStarUp.ccbi";
    static constexpr float kFullBar = 0.4f;

    // Strength, intelligence, agility, stamina, HP, MP and their treasure bonuses.
    Member<engine::Label> num1{this, "UIMemberStarUpNum1"}, num2{this, "UIMemberStarUpNum2"},
        num3{this, "UIMemberStarUpNum3"}, num4{this, "UIMemberStarUpNum4"}, num15{this, "UIMemberStarUpNum15"},
        num16{this, "UIMemberStarUpNum16"};
    Member<engine::Label> bonus17{this, "UIMemberStarUpNum17"}, bonus18{this, "UIMemberStarUpNum18"},
        bonus19{this, "UIMemberStarUpNum19"}, bonus20{this, "UIMemberStarUpNum20"},
        bonus21{this, "UIMemberStarUpNum21"}, bonus22{this, "UIMemberStarUpNum22"};
    Member<engine::ControlButton> button{this, "UIMemberStarUpBtn"};
    Member<engine::Sprite> hunshiBar{this, "UIMemberStarUpHunshiBar"};
    Member<engine::Label> hunshiNum{this, "UIMemberStarUpHunshiNum"};
    Member<engine::Label> goldNum{this, "UIMemberStarUpGoldNum"};
    Member<engine::Sprite> goldBar{this, "UIMemberStarUpGoldBar"};
    Member<engine::Sprite> itemIcon{this, "UIMemberStarUpItemIcon"};
    Member<engine::Label> itemNum{this, "UIMemberStarUpItemNum"};
    Member<engine::Sprite> itemBar{this, "UIMemberStarUpItemBar"};
    Member<engine::Node> itemNode{this, "UIMemberStarUpItemNode"};

    void onClickButtonCallBack_UIMemberStarUpHunShiBtn(engine::Object*, engine::ControlEvent) {}
};

class UIMemberStarUpResultNew : public Screen<UIMemberStarUpResultNew, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberStarUpResultNew.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIMemberStarUpResultNewCloseBtn"};
    Member<engine::Label> previousStar{this, "UIMemberStarUpResultNewPreviousStar"};
    Member<engine::Label> nowStar{this, "UIMemberStarUpResultNewNowStar"};
    Member<UICharacterClick> icon{this, "UIMemberStarUpResultNewIcon"};
    Members<engine::Label, 4> attributes{this, "UIMemberStarUpResultNewAttribute{}"};
    Members<engine::Label, 4> previousNums{this, "UIMemberStarUpResultNewAttribute{}PreviousNum"};
    Members<engine::Label, 4> nowNums{this, "UIMemberStarUpResultNewAttribute{}NowNum"};
};
