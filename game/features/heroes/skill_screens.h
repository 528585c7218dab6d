// The skill page of the detail screen, the skill popup and the list of combination skills. The page and both popups
// share one detail pane: a layer authored 1280 points high whose stacked nodes the controller places from the top
// and then moves up to the content's real height.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

class UIMemberLogic;

// The members both detail panes have: the head of facts, the combination's heroes, and the status effects of this
// level (rows 1-5) and of the next (rows 6-10).
class SkillPane : public UIBaseLayer {
public:
    static constexpr float kAuthoredHeight = 1280.0f;
    static constexpr float kBottomMargin = 205.0f;
    static constexpr int kEffectRows = 5;
    static constexpr int kPaneHeroes = 9;

    Member<engine::Label> descLabel12{this, "UIMemberSkillScrollViewDescLabel12"};
    Member<engine::Label> triggerMode{this, "UIMemberSkillScrollViewTriggerMode"};
    Member<engine::Label> descLabel02{this, "UIMemberSkillScrollViewDescLabel02"};
    Member<engine::Label> memberCount{this, "UIMemberSkillScrollViewMemberCount"};
    Member<engine::Label> descLabel03{this, "UIMemberSkillScrollViewDescLabel03"};
    Member<engine::Label> direction{this, "UIMemberSkillScrollViewDirection"};
    Member<engine::Label> descLabel04{this, "UIMemberSkillScrollViewDescLabel04"};
    Member<engine::Label> effectLabel{this, "UIMemberSkillScrollViewEffectLabel"};
    Member<engine::Label> cdTimeLabel{this, "UIMemberSkillScrollViewCDTimeLabel"};
    Member<engine::Label> cdTime{this, "UIMemberSkillScrollViewCDTime"};
    Member<engine::Label> mpCostLabel{this, "UIMemberSkillScrollViewMPCostLabel"};
    Member<engine::Label> mpCost{this, "UIMemberSkillScrollViewMPCost"};
    Member<engine::Node> skillInfoNode{this, "UIMemberSkillScrollViewSkillInfoNode"};
    Member<engine::Label> descLabel11{this, "UIMemberSkillScrollViewDescLabel11"};
    Members<UICharacterClickSlider, kPaneHeroes> heroIcons{this, "UIMemberSkillScrollViewCharacterIcon{:02}"};
    Members<engine::Label, kPaneHeroes> heroNotOwned{this, "UIMemberSkillScrollViewCharacterIsActive{:02}"};
    Member<engine::Node> combineNode{this, "UIMemberSkillScrollViewCombineNode"};
    Member<engine::Label> descLabel05{this, "UIMemberSkillScrollViewDescLabel05"};
    Members<engine::Sprite, 2 * kEffectRows> buffBacksB{this, "UIMemberSkillScrollViewBuffBack{:02}b"};
    Members<engine::Sprite, 2 * kEffectRows> buffIcons{this, "UIMemberSkillScrollViewBuffIcon{:02}"};
    // Over each icon, tagged with the row's effect id: a tap opens that effect's popup.
    Members<engine::ControlButton, 2 * kEffectRows> buffIconBtns{this, "UIMemberSkillScrollViewBuffIcon{:02}Btn"};
    Members<engine::Sprite, 2 * kEffectRows> buffBacks{this, "UIMemberSkillScrollViewBuffBack{:02}"};
    Members<engine::Label, 2 * kEffectRows> buffNames{this, "UIMemberSkillScrollViewBuffName{:02}"};
    Members<engine::Label, 2 * kEffectRows> buffDescs{this, "UIMemberSkillScrollViewBuffDesc{:02}"};
    Members<engine::Node, 2 * kEffectRows> buffNodes{this, "UIMemberSkillScrollViewBuffNode{:02}"};
    Member<engine::Label> descLabel06{this, "UIMemberSkillScrollViewDescLabel06"};
    Member<engine::Label> descLabel07{this, "UIMemberSkillScrollViewDescLabel07"};
    Member<engine::Label> nextLevelDesc{this, "UIMemberSkillScrollViewNextLevelDesc"};
    Member<engine::Node> nextLevelNode{this, "UIMemberSkillScrollViewNextLevelNode"};
    Member<engine::Label> descLabel08{this, "UIMemberSkillScrollViewDescLabel08"};

    // Hero slot i (0 on) of the combination, icon and not-owned mark; null past the pane's slots.
    virtual UICharacterClickSlider* heroIcon(int i) const {
        return i >= 0 && i < kPaneHeroes ? heroIcons[static_cast<std::size_t>(i)].get() : nullptr;
    }
    virtual engine::Label* heroMark(int i) const {
        return i >= 0 && i < kPaneHeroes ? heroNotOwned[static_cast<std::size_t>(i)].get() : nullptr;
    }
};

// The skill page's pane: the head adds the description, and the upgrade section its materials, silver, level and
// button; its combination has a tenth hero.
class UIMemberSkillScrollView : public Screen<UIMemberSkillScrollView, UIMemberLogic, SkillPane> {
public:
    static constexpr int kMaterials = 3;

    Member<engine::Label> descLabel01{this, "UIMemberSkillScrollViewDescLabel01"};
    Member<engine::Label> desc{this, "UIMemberSkillScrollViewDesc"};
    Member<engine::Sprite> goldIcon{this, "UIMemberSkillScrollViewGoldIcon"};
    Member<engine::Label> needMoney{this, "UIMemberSkillScrollViewNeedMoney"};
    Member<engine::Label> descLabel10{this, "UIMemberSkillScrollViewDescLabel10"};
    Member<engine::Label> needGrade{this, "UIMemberSkillScrollViewNeedGrade"};
    Members<UIItemClickSlider, kMaterials> items{this, "UIMemberSkillScrollViewItem{}"};
    Members<engine::Label, kMaterials> itemNums{this, "UIMemberSkillScrollViewItemNum{}"};
    Member<CustomControlButton> upBtn{this, "UIMemberSkillScrollViewUpBtn"};
    Member<engine::Node> upGradeNode{this, "UIMemberSkillScrollViewUpGradeNode"};
    Member<UICharacterClickSlider> heroIcon10{this, "UIMemberSkillScrollViewCharacterIcon10"};
    Member<engine::Label> heroNotOwned10{this, "UIMemberSkillScrollViewCharacterIsActive10"};

    UICharacterClickSlider* heroIcon(int i) const override {
        return i == kPaneHeroes ? heroIcon10.get() : SkillPane::heroIcon(i);
    }
    engine::Label* heroMark(int i) const override {
        return i == kPaneHeroes ? heroNotOwned10.get() : SkillPane::heroMark(i);
    }
};

// The skill page: the strip of the hero's skills and the pane of the one selected.
class UIMemberSkill : public Screen<UIMemberSkill, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberSkill.ccbi";
    static constexpr int kSkillsInView = 5;

    Member<engine::Label> title{this, "UIMemberSkillTitle"};
    Members<engine::Sprite, 4> arrows{this, "UIMemberSkillArrow{}"};
    Member<CustomTableView> strip{this, "UIMemberSkillScrollView2"};
    Member<engine::Label> name{this, "UIMemberSkillName"};
    Member<engine::Label> level{this, "UIMemberSkillLevel"};
    Member<engine::Label> levelNum{this, "UIMemberSkillLevelNum"};
    Member<CustomScrollView> scroll{this, "UIMemberSkillScrollView"};
    Member<engine::NineSliceSprite> barBack{this, "UIMemberSkillProgressBarBack"};
    Member<engine::NineSliceSprite> bar{this, "UIMemberSkillProgressBar"};

    // The pane: the layer the layout places in the scroll view's container, at its bottom left.
    UIMemberSkillScrollView* pane() const;
};

// The popups' pane: for a combination, whether each hero is in the line-up and a button that puts it there.
class UISkillInfoScroll : public Screen<UISkillInfoScroll, UIMemberLogic, SkillPane> {
public:
    Member<engine::Label> teamFullTip{this, "UISkillInfoTeamFullTip"};
    Members<engine::Label, kPaneHeroes> heroIn{this, "UISkillInfoCharacterIsIn{:02}"};
    Members<CustomControlButton, kPaneHeroes> joinBtns{this, "UISkillInfoJoinTeamBtn{}"};
};

// One skill told outside the skill page: its icon, name, level and description over the pane.
class UISkillInfo : public Screen<UISkillInfo, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UISkillInfo.ccbi";

    Member<engine::Label> title{this, "UISkillInfoTitle"};
    Member<engine::ControlButton> closeBtn{this, "UISkillInfoCloseBtn"};
    Member<UISkillClickWar> icon{this, "UISkillInfoIcon"};
    Member<engine::Label> name{this, "UISkillInfoName"};
    Member<engine::Label> level{this, "UISkillInfoLevel"};
    Member<engine::Label> levelNum{this, "UISkillInfoLevelNum"};
    Member<engine::Label> desc{this, "UISkillInfoDesc"};
    Member<CustomScrollView> scroll{this, "UISkillInfoScroll"};

    UISkillInfoScroll* pane() const;
};

// One row of the combination list: the skill's icon, its name and the frame of the selected row.
class UICombineSkillListScroll : public Screen<UICombineSkillListScroll, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UICombineSkillListScroll.ccbi";

    Member<CustomControlButton> button{this, "UICombineSkillListScrollBtn"};
    Member<UISkillClickSlider> icon{this, "UICombineSkillListScrollIcon"};
    Member<engine::Label> name{this, "UICombineSkillListScrollName"};
    Member<engine::NineSliceSprite> selected{this, "UICombineSkillListScrollSelected"};
};

// Every combination skill of the game, those whose heroes are all owned first, beside the pane of the one chosen.
class UICombineSkillList : public Screen<UICombineSkillList, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UICombineSkillList.ccbi";
    static constexpr int kRowsInView = 5;

    Member<engine::Label> title{this, "UICombineSkillListTitle"};
    Member<engine::ControlButton> closeBtn{this, "UICombineSkillListCloseBtn"};
    Member<CustomTableView> table{this, "UICombineSkillListScrollView1"};
    Member<CustomScrollView> scroll{this, "UICombineSkillListScrollView2"};
    Member<engine::NineSliceSprite> barBack{this, "UICombineSkillListProgressBarBack"};
    Member<engine::NineSliceSprite> bar{this, "UICombineSkillListProgressBar"};

    UISkillInfoScroll* pane() const;
};
