// The formation: ten lattice slots of one line-up over a pool of owned heroes, and the small popup of a tapped slot.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/lineup_icons.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Describes the formation's screens as sets of typed members, each tied by a string to a named
// node of a .ccbi layout. The main screen holds the slots, their locks and two tables; the rows of
// those tables are screen classes of their own with their own layouts. A popup for a tapped slot,
// a line-up choice and a filter popup complete the set. All of them name UIMemberLogic as their
// logic type, so one controller serves them and these classes keep no game state. That controller
// is used here just as a template argument, so a forward declaration is enough.
class UIMemberLogic;

// The strings are the link to the layout, so a C++ member can be renamed freely while its string
// must stay as the layout spells it. sortBtn, for instance, is bound to
// UIMemberGroupFilterOtherBtn. A member may be unbound, so test its pointer or write through the
// view helpers.
class UIMemberGroup : public Screen<UIMemberGroup, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroup.ccbi";
    // Sizes the slot array and, with one added, the backgrounds. The row class for combination
    // skills has its own count of ten, which must stay equal to this one for its columns to match
    // the slots.
    static constexpr int kSlots = 10;
    static constexpr int kLocks = 8;  // slots 3-10; slots 1 and 2 are always open

    Member<engine::ControlButton> closeBtn{this, "UIMemberGroupCloseBtn"};
    Member<CCSpriteButton> defaultBtn{this, "UIMemberGroupDefaultBtn"};
    Member<CCSpriteButton> attackBtn{this, "UIMemberGroupFilterAttackBtn"};
    Member<CCSpriteButton> healBtn{this, "UIMemberGroupFilterHealBtn"};
    Member<CCSpriteButton> summonBtn{this, "UIMemberGroupFilterSummonBtn"};
    Member<CCSpriteButton> defenceBtn{this, "UIMemberGroupFilterDefenceBtn"};
    Member<CCSpriteButton> levelUpBtn{this, "UIMemberGroupLevelUpBtn"};
    Member<CCSpriteButton> filterBtn{this, "UIMemberGroupFilterBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIMemberGroupPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIMemberGroupNextBtn"};
    Member<CCSpriteButton> sortBtn{this, "UIMemberGroupFilterOtherBtn"};
    Member<engine::Sprite> teamFlag{this, "UIMemberGroupTeamFlag"};
    Member<engine::Sprite> powerIcon{this, "UIMemberGroupPower01"};
    Member<engine::Sprite> defaultSprite{this, "UIMemberGroupDefaultSprite"};
    Member<engine::Sprite> inBattleSprite{this, "UIMemberGroupChuZhanZhongSprite"};
    Member<engine::Sprite> attackerFlag{this, "UIMemberGroupAttackerFlag"};
    Member<engine::Sprite> healerFlag{this, "UIMemberGroupHealerFlag"};
    Member<engine::Sprite> assistantFlag{this, "UIMemberGroupAssistantFlag"};
    Member<engine::Sprite> defencerFlag{this, "UIMemberGroupDefencerFlag"};
    // One more element than there are slots, so a loop over the slots and a loop over these
    // backgrounds need different bounds.
    Members<engine::Sprite, kSlots + 1> itemBgs{this, "UIMemberGroupItemBg{}"};
    Member<engine::Label> teamName{this, "UIMemberGroupTeamName"};
    Member<engine::Label> teamPower{this, "UIMemberGroupTeamPower"};
    Member<engine::Label> defaultFlag{this, "UIMemberGroupDefaultFlag"};
    Member<engine::Label> attackerNum{this, "UIMemberGroupAttackerNum"};
    Member<engine::Label> healerNum{this, "UIMemberGroupHealerNum"};
    Member<engine::Label> assistantNum{this, "UIMemberGroupAssistantNum"};
    Member<engine::Label> defencerNum{this, "UIMemberGroupDefencerNum"};
    Member<engine::Label> descLabel01{this, "UIMemberGroupDescLabel01"};
    Member<engine::Label> descLabel04{this, "UIMemberGroupDescLabel04"};
    Member<engine::Label> title{this, "UIMemberGroupTitle"};
    // The pattern pads the number to two digits, so number 5 gives UIMemberGroupCharacterIcon05.
    // The locks and backgrounds use a plain {} and get no leading zero; mixing the two styles up
    // would look for names of the wrong form.
    Members<UICharacterClickGroup, kSlots> slots{this, "UIMemberGroupCharacterIcon{:02}"};
    // Fewer locks than slots, so the two arrays cannot share an index: the array ends at index 7
    // while the slots run to index 9.
    Members<UILockClickGroup, kLocks> locks{this, "UIMemberGroupLock{}"};
    // The table of owned heroes; a row is a UIMemberGroupScrollView.
    Member<CustomTableView> pool{this, "UIMemberGroupScrollView"};
    // The table of combination skills; a row is a UIMemberGroupScrollView2, whose columns stand
    // under the slots.
    Member<CustomTableView> combinations{this, "UIMemberGroupScrollView2"};
    Member<engine::NineSliceSprite> track{this, "UIMemberGroupProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIMemberGroupProgressBar"};
};

// One row of the pool: eleven heroes.
class UIMemberGroupScrollView : public Screen<UIMemberGroupScrollView, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroupScrollView.ccbi";
    // Heroes in one row. With rows filled in order, the hero at index 25 sits in row 2, column 3
    // (25 / 11 and 25 % 11, both counted from 0), and 25 heroes need three rows, the last one
    // partly empty.
    static constexpr unsigned kIcons = 11;

    Members<UICharacterClickGroupScroll, kIcons> icons{this, "UIMemberGroupScrollViewIcon{:02}"};
};

// One row of the formation's combination skills: under each of the ten slots, that slot hero's skill of the row.
class UIMemberGroupScrollView2 : public Screen<UIMemberGroupScrollView2, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroupScrollView2.ccbi";
    // Must equal UIMemberGroup::kSlots, because a column belongs to the slot above it.
    static constexpr unsigned kSkills = 10;

    Members<UISkillClickWarSlider, kSkills> skills{this, "UIMemberGroupScrollView2Skill{}"};
};

// The popup of a tapped slot: the hero's detail or taking the hero out.
class UIMemberGroupMemberClick : public Screen<UIMemberGroupMemberClick, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroupMemberClick.ccbi";

    Member<CCSpriteButton> infoBtn{this, "UIMemberGroupMemberClickInfoBtn"};
    Member<CCSpriteButton> leaveBtn{this, "UIMemberGroupMemberClickLeaveBtn"};
    Member<engine::Node> node{this, "UIMemberGroupMemberClickNode"};
};

// The line-up choice: two choices and Cancel, none of which chooses anything; nothing in the game opens it.
class UIMemberGroupUse : public Screen<UIMemberGroupUse, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroupUse.ccbi";

    Member<CCSpriteButton> btn1{this, "UIMemberGroupUseBtn1"};
    Member<CCSpriteButton> btn2{this, "UIMemberGroupUseBtn2"};
    Member<engine::ControlButton> cancelBtn{this, "UIMemberGroupUseCancelBtn"};
};

// The formation's filter: which owned heroes the pool lists, by occupation (0 all, 1-4) and quality (0 all, 1-6).
class UIMemberGroupFilter : public Screen<UIMemberGroupFilter, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberGroupFilter.ccbi";

    Member<engine::Label> descLabel01{this, "UIMemberGroupFilterDescLabel01"};
    Member<engine::Label> descLabel02{this, "UIMemberGroupFilterDescLabel02"};
    Member<engine::Label> title{this, "UIMemberGroupFilterTitle"};
    // The layout keeps the odd spelling of the assistant's button.
    Member<CCSpriteButton> occupationAllBtn{this, "UIMemberGroupFilterOccupationAllBtn"};
    // Occupation values 1 to 4 stand for attack, heal, assistant and defence, in the order of
    // these members. occupationToggleOf in hero_helpers.h reads the members by these exact names,
    // so a rename here has to be made there too.
    Member<CCSpriteButton> occupationAttackBtn{this, "UIMemberGroupFilterOccupationAttackBtn"};
    Member<CCSpriteButton> occupationHealBtn{this, "UIMemberGroupFilterOccupationHealBtn"};
    Member<CCSpriteButton> occupationAssitantBtn{this, "UIMemberGroupFilterOccupationAssitantBtn"};
    Member<CCSpriteButton> occupationDefenceBtn{this, "UIMemberGroupFilterOccupationDefenceBtn"};
    Member<CCSpriteButton> qualityAllBtn{this, "UIMemberGroupFilterQualityAllBtn"};
    // Value 0 has a button of its own, so this array starts at quality 1: quality 3 is element 2.
    // qualityToggleOf does that subtraction after checking the range 1 to 6.
    Members<CCSpriteButton, 6> qualityBtns{this, "UIMemberGroupFilterQuality{}Btn"};
    Member<CCSpriteButton> confirmBtn{this, "UIMemberGroupFilterConfirmBtn"};

    // Turns a filter value into its toggle. The shared lookup occupationToggleOf yields null for a
    // value outside 0 to 4, so check the result before using it.
    CCSpriteButton* occupationButton(int value) const;
    CCSpriteButton* qualityButton(int value) const;
};
