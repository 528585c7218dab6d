// Levelling a whole line-up with the bag's experience potions, and the result of a hero's rise.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Binds the three level-up screens to named layout nodes: a popup for one hero, a popup for a
// line-up and the result shown after a rise. The classes hold no levels or potion counts;
// UIMemberLogic keeps the plan and the queue of results in its LevelUpState. Input goes the other
// way, from the buttons and the edit box to the controller. prepareInput has to wait for the
// loaded layout, since it works on the edit box found there.
class UIMemberLogic;

// Level-up of one hero: a target level, the potions that reach it and the level they do reach.
class UIMemberLevelUp : public Screen<UIMemberLevelUp, UIMemberLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberLevelUp.ccbi";
    static constexpr int kItems = 5;
    // With eight characters a typed number is at most 99999999, which still fits a 32-bit int.
    static constexpr int kMaxCharacters = 8;

    Member<engine::Label> descLabel01{this, "UIMemberLevelUpDescLabel01"};
    Member<engine::NineSliceSprite> bar{this, "UIMemberLevelUpBar"};
    Member<engine::Label> num{this, "UIMemberLevelUpNum"};
    Member<engine::Label> targetLevel{this, "UIMemberLevelUpTargetLevel"};
    Member<engine::ControlButton> minusBtn{this, "UIMemberLevelUpMinusBtn"};
    // The screen is the EditBoxDelegate itself, so the box reports to this object through
    // editBoxReturn and must not outlive it.
    Member<engine::EditBox> inputBox{this, "UIMemberLevelUpInputBox"};
    Member<engine::ControlButton> plusBtn{this, "UIMemberLevelUpPlusBtn"};
    Member<engine::Label> cost{this, "UIMemberLevelUpCost"};
    // The {} stands for the place's number without padding; the rows of UIMemberLevelUpAll use
    // {:02} instead, which turns 3 into 03.
    Members<UIItemClick, kItems> items{this, "UIMemberLevelUpItem{}"};
    Member<engine::ControlButton> cancelBtn{this, "UIMemberLevelUpCancelBtn"};
    Member<engine::ControlButton> confirmBtn{this, "UIMemberLevelUpConfirmBtn"};
    Member<engine::Label> descLabel02{this, "UIMemberLevelUpDescLabel02"};
    Member<engine::Label> nowLevel{this, "UIMemberLevelUpNowLevel"};
    Member<engine::Label> willLevel{this, "UIMemberLevelUpWillLevel"};
    Member<engine::Label> descLabel03{this, "UIMemberLevelUpDescLabel03"};
    Member<engine::ControlButton> closeBtn{this, "UIMemberLevelUpCloseBtn"};
    Member<engine::Label> descLabel04{this, "UIMemberLevelUpDescLabel04"};

    // Sets the box up once the layout has loaded: any text, at most kMaxCharacters.
    void prepareInput();
    // A typed target level, read as a whole number (0 when it is none).
    void editBoxReturn(engine::EditBox& box) override;
};

class UIMemberLevelUpAll : public Screen<UIMemberLevelUpAll, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberLevelUpAll.ccbi";
    // Row i of the screen is spread over icons, nowLevels, nextLevels and rows, so the four arrays
    // share this size and one index.
    static constexpr int kRows = 10;
    static constexpr int kItems = 5;

    Member<engine::Label> title{this, "UIMemberLevelUpAllTitle"};
    Members<UIItemClick, kItems> items{this, "UIMemberLevelUpAllItem{}"};
    Member<engine::ControlButton> cancelBtn{this, "UIMemberLevelUpAllCancelBtn"};
    Member<engine::ControlButton> confirmBtn{this, "UIMemberLevelUpAllConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UIMemberLevelUpAllCloseBtn"};
    Member<engine::Label> descLabel01{this, "UIMemberLevelUpAllDescLabel01"};
    Members<UICharacterClick, kRows> icons{this, "UIMemberLevelUpAllNode{:02}Icon"};
    Members<engine::Label, kRows> nowLevels{this, "UIMemberLevelUpAllNode{:02}NowLevel"};
    Members<engine::Label, kRows> nextLevels{this, "UIMemberLevelUpAllNode{:02}NextLevel"};
    // The row's own node, whose name is the stem of the row's other names: number 3 gives Node03,
    // and from it Node03Icon, Node03NowLevel and Node03NextLevel.
    Members<engine::Node, kRows> rows{this, "UIMemberLevelUpAllNode{:02}"};
    Member<engine::Label> capTip{this, "UIMemberLevelUpAllCapTip"};  // why some members stay where they are
};

// Shows the rise of one hero; when several heroes rise, the controller queues their results and
// shows them one after another.
class UIMemberLevelUpResultNew : public Screen<UIMemberLevelUpResultNew, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberLevelUpResultNew.ccbi";
    static constexpr int kAttributes = 4;

    Member<engine::ControlButton> closeBtn{this, "UIMemberLevelUpResultNewCloseBtn"};
    Member<engine::Node> ani1{this, "UIMemberLevelUpResultNewAni1"};
    Member<engine::Label> previousLevel{this, "UIMemberLevelUpResultNewPreviousLevel"};
    Member<engine::Label> nowLevel{this, "UIMemberLevelUpResultNewNowLevel"};
    Member<UICharacterClick> icon{this, "UIMemberLevelUpResultNewIcon"};
    // The label, the old number and the new number of one attribute sit at the same index of these
    // three arrays.
    Members<engine::Label, kAttributes> attributes{this, "UIMemberLevelUpResultNewAttribute{}"};
    Members<engine::Label, kAttributes> previousNums{this, "UIMemberLevelUpResultNewAttribute{}PreviousNum"};
    Members<engine::Label, kAttributes> nowNums{this, "UIMemberLevelUpResultNewAttribute{}NowNum"};
    Member<engine::Node> ani2{this, "UIMemberLevelUpResultNewAni2"};
};
