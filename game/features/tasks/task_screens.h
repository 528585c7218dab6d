// The task window with its tabs and section page, one task row, and the popup that shows a claimed reward.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// The screens below name their controller only as a template argument, so this declaration is
// enough and the header needn't include task_logic.h.
class UITaskLogic;

// Each Member pairs a field with a node name from the layout, so the string has to follow the
// layout while the field name is free to differ. There is one title, one section page and one
// table for all four tabs, so a change of tab has to refill these same nodes.
class UITask : public Screen<UITask, UITaskLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Task/UITask.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITaskCloseBtn"};  // the window's own
    Member<CCSpriteButton> dailyBtn{this, "UITaskDailyBtn"};
    Member<UINumTip> dailyCount{this, "UITaskDailyCount"};
    Member<CCSpriteButton> demonBtn{this, "UITaskDemonBtn"};
    Member<UINumTip> demonCount{this, "UITaskDemonCount"};
    // The node name reads Angle here and Angel on the counter below. Both strings stand for names
    // in the layout, so neither can be changed here alone.
    Member<CCSpriteButton> angelBtn{this, "UITaskAngleBtn"};
    Member<UINumTip> angelCount{this, "UITaskAngelCount"};
    Member<CCSpriteButton> hardBtn{this, "UITaskHardBtn"};
    Member<UINumTip> hardCount{this, "UITaskHardCount"};
    Member<engine::Label> title{this, "UITaskTitle"};
    Member<engine::Label> sectionName{this, "UITaskMainNodeName"};
    // Field and node names cross over here: the grade goes to the node called Desc, and the
    // description to the one called Count. Go by the field in code and by the string in the
    // layout.
    Member<engine::Label> sectionGrade{this, "UITaskMainNodeDesc"};
    Member<engine::Label> sectionDesc{this, "UITaskMainNodeCount"};
    Member<CustomTableView> table{this, "UITaskMainNodeScroll"};
    // Track and thumb belong together: they are the kind of pair that a list binding takes as its
    // `bar`, as the room list does.
    Member<engine::NineSliceSprite> barTrack{this, "UITaskProgressBarBack"};
    Member<engine::NineSliceSprite> barThumb{this, "UITaskProgressBar"};
    Member<engine::Node> mainNode{this, "UITaskMainNode"};
    Member<CCSpriteButton> nextBtn{this, "UITaskNextBtn"};
    Member<CCSpriteButton> previousBtn{this, "UITaskPreviousBtn"};
};

// One task: name, description, progress, reward and either the go-to or the claim button, or the claimed mask.
class UITaskBar : public Screen<UITaskBar, UITaskLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Task/UITaskBar.ccbi";
    static constexpr std::size_t kIcons = 5;

    Member<engine::Label> name{this, "UITaskBarName"};
    Member<engine::Label> desc{this, "UITaskBarDesc"};
    Member<engine::Label> reward{this, "UITaskBarReward"};
    Member<engine::Label> count{this, "UITaskBarCount"};
    Member<CustomSpriteButton> gotoBtn{this, "UITaskBarGotoBtn"};
    Member<CustomSpriteButton> getBtn{this, "UITaskBarGetBtn"};
    Member<engine::NineSliceSprite> mask{this, "UITaskBarMask"};
    // The placeholder pads the index to two digits, so index 3 gives UITaskBarItemIcon03. kIcons
    // sets how many such names are bound.
    Members<UIItemClickSlider, kIcons> icons{this, "UITaskBarItemIcon{:02}"};
    Member<engine::Label> expLabel{this, "UITaskBarRewardEXPLabel"};
    Member<engine::Label> goldLabel{this, "UITaskBarRewardGoldLabel"};
    Member<engine::Label> goldCaption{this, "UITaskBarRewardGoldCaption"};
};

class UITaskRewardNew : public Screen<UITaskRewardNew, UITaskLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Task/UITaskRewardNew.ccbi";
    static constexpr std::size_t kIcons = 7;

    Member<engine::ControlButton> okBtn{this, "UITaskRewardNewBtn"};
    Member<engine::ControlButton> closeBtn{this, "UITaskRewardNewCloseBtn"};
    Member<engine::Node> ani1{this, "UITaskRewardAni1"};
    // Unlike the row's icons, these names take the index without padding: index 3 gives
    // UITaskRewardNewIcon3.
    Members<UIItemClick, kIcons> icons{this, "UITaskRewardNewIcon{}"};
    Member<engine::Sprite> expMark{this, "UITaskRewardNewGetEXP"};
    Member<engine::Label> expNum{this, "UITaskRewardNewGetEXPNum"};
    Member<engine::Sprite> goldMark{this, "UITaskRewardNewGetGold"};
    Member<engine::Label> goldNum{this, "UITaskRewardNewGetGoldNum"};
    Member<engine::Node> ani2{this, "UITaskRewardAni2"};

    // Both buttons confirm.
    void bind(Binder& layout);
};
