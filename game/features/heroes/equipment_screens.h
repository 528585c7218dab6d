// The equipment page of the hero detail screen, and a row of its goods list.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Binds the widgets of the equipment page and of one row of its goods list for UIMemberLogic.
// refreshUIEquipmentData fills the page, while the table asks for rows through the callbacks bound
// in createAndInitScrollBarWithUIMemberEquipment. The page must be open before the list is bound,
// because the binding takes the table, track and thumb from it.
class UIMemberLogic;

class UIMemberEquipment : public Screen<UIMemberEquipment, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberEquipment.ccbi";
    // Handed to barScale as the scale of a full bar, and the result becomes the X scale of bar1
    // and bar2.
    static constexpr float kFullBar = 0.146f;

    Member<UIEquipmentClick> icon{this, "UIMemberEquipmentIcon1"};
    Member<UIItemClick> costIcon{this, "UIMemberEquipmentItemIcon"};
    Member<engine::Label> name{this, "UIMemberEquipmentName"};
    // Receives the piece's quality, not its grade; the grade is used only to work out the upgrade
    // requirement.
    Member<engine::Label> levelNum{this, "UIMemberEquipmentLevelNum"};
    Member<engine::Label> desc{this, "UIMemberEquipmentDesc"};
    Member<engine::Label> base1{this, "UIMemberEquipmentAttributeBase1"};
    Member<engine::Label> base1Num{this, "UIMemberEquipmentAttributeBase1Num"};
    Member<engine::Label> base2{this, "UIMemberEquipmentAttributeBase2"};
    Member<engine::Label> base2Num{this, "UIMemberEquipmentAttributeBase2Num"};
    Member<engine::Label> costNum{this, "UIMemberEquipmentCostItemNum"};
    Member<engine::Label> odds{this, "UIMemberEquipmentOdds"};
    Member<engine::Label> requireLevel{this, "UIMemberEquipmentRequireLevel"};
    Member<engine::Label> upGrade1{this, "UIMemberEquipmentAttributeUpGrade1"};
    Member<engine::Label> upGrade2{this, "UIMemberEquipmentAttributeUpGrade2"};
    Member<engine::Label> upGrade1Num{this, "UIMemberEquipmentAttributeUpGrade1Num"};
    Member<engine::Label> upGrade2Num{this, "UIMemberEquipmentAttributeUpGrade2Num"};
    // Shown exactly when node is hidden: the tip stands in for the bonus and upgrade part while
    // the hero has no equipment data.
    Member<engine::Label> notActivityTip{this, "UIMemberEquipmentNotActivityTip"};
    Member<engine::Sprite> bar1{this, "UIMemberEquipmentBar1"};
    Member<engine::Sprite> bar2{this, "UIMemberEquipmentBar2"};
    // The tag of each add button holds the attribute kind of its bonus, so it is not free for
    // other uses.
    Member<engine::ControlButton> addBtn1{this, "UIMemberEquipmentAddBtn1"};
    Member<engine::ControlButton> addBtn2{this, "UIMemberEquipmentAddBtn2"};
    Member<engine::ControlButton> upGradeBtn{this, "UIMemberEquipmentUpGradeBtn"};
    Member<CCSpriteButton> listCloseBtn{this, "UIMemberEquipmentTableViewCloseBtn"};
    Member<engine::Node> node{this, "UIMemberEquipmentNode"};
    // Hidden whenever the page is shown anew, and made visible by showEquipmentLeft, which then
    // reloads the table.
    Member<engine::Node> listNode{this, "UIMemberEquipmentListNode"};
    Member<CustomTableView> table{this, "UIMemberEquipmentTableView"};
    // The scroll bar's two sprites carry names with a skill prefix. The strings are lookup keys
    // and must stay as they are.
    Member<engine::NineSliceSprite> track{this, "UIMemberSkillProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIMemberSkillProgressBar"};
    // Fixed captions: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedLevel{this, "UIMemberEquipmentLevel"};
    Members<engine::Label, 8> fixedDescLabels{this, "UIMemberEquipmentDescLabel{:02}"};
};

// Two goods of the list side by side.
class UIMemberEquiptmentTableView : public Screen<UIMemberEquiptmentTableView, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberEquiptmentTableView.ccbi";

    // The same index addresses one of the two goods in all five arrays: 0 for the even list
    // position, 1 for the odd one after it. The unusual spelling of the names is part of the keys.
    Members<UIItemClickSlider, 2> icons{this, "UIMemberEquipmentTabaleViewIcon{}"};
    Members<engine::Label, 2> names{this, "UIMemberEquipmentTabaleViewName{}"};
    Members<engine::Label, 2> labels{this, "UIMemberEquipmentTabaleViewLabel{}"};
    Members<engine::Label, 2> values{this, "UIMemberEquipmentTabaleViewValue{}"};
    // Each node is switched off when its half has no goods, as on the last row of an odd list. The
    // fill then skips that half's other widgets, which may keep earlier contents.
    Members<engine::Node, 2> nodes{this, "UIMemberEquipmentTabaleViewNode{}"};
};
