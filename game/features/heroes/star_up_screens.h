// The star-up page of the detail screen and the layer that compares a hero before and after a new star.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/screen/screen.h"

// Binds the star-up page and the before-and-after layer to their layouts. Both screens name
// UIMemberLogic as their logic class, and their members pair a typed control with the name of a
// layout node. Apart from one button handler, the classes hold no behaviour, so the values shown
// must be filled in from outside. The name strings are the link to the layout and must match it
// exactly.
class UIMemberLogic;

class UIMemberStarUp : public Screen<UIMemberStarUp, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberStarUp.ccbi";
    static constexpr float kFullBar = 0.4f;

    // Strength, intelligence, agility, stamina, HP, MP and their treasure bonuses.
    Member<engine::Label> num1{this, "UIMemberStarUpNum1"}, num2{this, "UIMemberStarUpNum2"},
        num3{this, "UIMemberStarUpNum3"}, num4{this, "UIMemberStarUpNum4"}, num15{this, "UIMemberStarUpNum15"},
        num16{this, "UIMemberStarUpNum16"};
    // The bonuses run in the same order as the values above, so bonus17 belongs to num1, bonus20
    // to num4, bonus21 to num15 and bonus22 to num16.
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

    // This handler is declared on the screen itself rather than on UIMemberLogic. Its suffix
    // repeats the node name of fixedHunShiBtn below.
    void onClickButtonCallBack_UIMemberStarUpHunShiBtn(engine::Object* sender, engine::ControlEvent event);
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedDescLabel01{this, "UIMemberStarUpDescLabel01"};
    Member<engine::Label> fixedName1{this, "UIMemberStarUpName1"};
    Member<engine::Label> fixedName2{this, "UIMemberStarUpName2"};
    Member<engine::Label> fixedName4{this, "UIMemberStarUpName4"};
    Member<engine::Label> fixedName3{this, "UIMemberStarUpName3"};
    Member<engine::Label> fixedName15{this, "UIMemberStarUpName15"};
    Member<engine::Label> fixedName16{this, "UIMemberStarUpName16"};
    Member<engine::Node> fixedHunshiNode{this, "UIMemberStarUpHunshiNode"};
    Member<engine::Sprite> fixedHunshiIcon{this, "UIMemberStarUpHunshiIcon"};
    Member<engine::Node> fixedGoldNode{this, "UIMemberStarUpGoldNode"};
    Member<engine::Sprite> fixedGoldIcon{this, "UIMemberStarUpGoldIcon"};
    // The node name has a capital S in HunShi, unlike the Hunshi of the bar, number, node and
    // icon. Keep both spellings, because the strings are lookup names.
    Member<engine::ControlButton> fixedHunShiBtn{this, "UIMemberStarUpHunShiBtn"};
};

// Shows one hero with the star before and after, and four attribute rows. A row is spread over
// three parallel groups, so the same index must be used in attributes, previousNums and nowNums.
class UIMemberStarUpResultNew : public Screen<UIMemberStarUpResultNew, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberStarUpResultNew.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIMemberStarUpResultNewCloseBtn"};
    Member<engine::Label> previousStar{this, "UIMemberStarUpResultNewPreviousStar"};
    Member<engine::Label> nowStar{this, "UIMemberStarUpResultNewNowStar"};
    Member<UICharacterClick> icon{this, "UIMemberStarUpResultNewIcon"};
    // The braces in the name are the place of the row's number, which gives each of the four
    // labels its own node name.
    Members<engine::Label, 4> attributes{this, "UIMemberStarUpResultNewAttribute{}"};
    Members<engine::Label, 4> previousNums{this, "UIMemberStarUpResultNewAttribute{}PreviousNum"};
    Members<engine::Label, 4> nowNums{this, "UIMemberStarUpResultNewAttribute{}NowNum"};
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Node> fixedAni1{this, "UIMemberStarUpResultNewAni1"};
    Member<engine::Node> fixedAni2{this, "UIMemberStarUpResultNewAni2"};
};
