// The roster of heroes: the screen with its panel of the current hero, one row of seven hero icons, and the filter
// popup of ownership, occupation and quality.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// The three screens here only name the logic type as a template argument, so this declaration is
// enough for the header. Code that calls into the logic needs its full definition.
class UIMemberLogic;

// The class passes itself to its Screen base along with the logic type it shares with the row and
// the filter popup. Each control is a field that pairs this object with a node name, so adding one
// takes both a field here and a node of that name in the layout.
class UIMemberList : public Screen<UIMemberList, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    // The quoted names below belong to this layout. Renaming a node there means changing its
    // string here too, while the C++ field names are free to differ.
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberList.ccbi";
    static constexpr int kStars = 10;

    Member<UICharacterClick> icon{this, "UIMemberListIcon"};
    Member<engine::Label> name{this, "UIMemberListName"};
    Member<engine::Label> level{this, "UIMemberListLevel"};
    Member<engine::Sprite> occupation{this, "UIMemberListOccupation"};
    Member<CCSpriteButton> attributeDescBtn{this, "UIMemberListAttributeDescBtn"};
    // The prefix differs from the neighbouring names. The string is a key and not a caption, so it
    // has to stay spelled as the layout spells it.
    Member<engine::Sprite> attributeIcon{this, "UIMemberArributeAttributeIcon"};
    Member<engine::Label> force{this, "UIMemberListForce"};
    // The braces in the name take the element's number, so this one field binds ten separate
    // sprites. Raising kStars needs further numbered nodes in the layout.
    Members<engine::Sprite, kStars> stars{this, "UIMemberListStar{}"};
    Member<engine::Sprite> hunshiBar{this, "UIMemberListHunshiBar"};
    Member<engine::Label> hunshiNum{this, "UIMemberListHunshiNum"};
    Member<CustomTableView> skillTable{this, "UIMemberListSkillScrollView2"};
    Member<CCSpriteButton> infoBtn{this, "UIMemberListInfoBtn"};
    Member<CCSpriteButton> toBattleBtn{this, "UIMemberListToBattleBtn"};
    Member<CCSpriteButton> requireBtn{this, "UIMemberListRequireBtn"};
    Member<engine::ControlButton> allBtn{this, "UIMemberListFilterAllBtn"};
    Member<engine::ControlButton> attackBtn{this, "UIMemberListFilterAttackBtn"};
    Member<engine::ControlButton> healBtn{this, "UIMemberListFilterHealBtn"};
    // Third of the four occupation buttons; the matching count below and the filter popup use the
    // word assistant instead.
    Member<engine::ControlButton> summonBtn{this, "UIMemberListFilterSummonBtn"};
    Member<engine::ControlButton> defenceBtn{this, "UIMemberListFilterDefenceBtn"};
    Member<engine::Label> attackerNum{this, "UIMemberListAttackerNum"};
    Member<engine::Label> healerNum{this, "UIMemberListHealerNum"};
    Member<engine::Label> assistantNum{this, "UIMemberListAssistantNum"};
    Member<engine::Label> defenceNum{this, "UIMemberListDefenceNum"};
    Member<engine::Label> totalNum{this, "UIMemberListTotalNum"};
    Member<CustomTableView> table{this, "UIMemberListFollowerScrollView"};
    Member<engine::ControlButton> filterBtn{this, "UIMemberListFilterBtn"};
    // The field and its node are named differently, so search the layout for the string and not
    // for the field name.
    Member<engine::ControlButton> sortBtn{this, "UIMemberListFilterOtherBtn"};
    Member<engine::ControlButton> closeBtn{this, "UIMemberListCloseBtn"};
    Member<CCSpriteButton> myMemberBtn{this, "UIMemberListMyMemberBtn"};
    Member<CCSpriteButton> prisonerBtn{this, "UIMemberListPrisonerBtn"};
    Member<engine::NineSliceSprite> track{this, "UIMemberListProgressBarBack"};
    // A nine-slice sprite keeps its corners undistorted when resized, so the thumb can change
    // length against the track without spoiling its ends.
    Member<engine::NineSliceSprite> thumb{this, "UIMemberListProgressBar"};

    // The attribute button shares the detail screen's handler.
    void bind(Binder& layout);
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Sprite> fixedPlayerLevel{this, "UIMemberListPlayerLevel"};
    Member<engine::Sprite> fixedPlayerForce{this, "UIMemberListPlayerForce"};
    Member<engine::Sprite> fixedUIMemberArributeHunshi{this, "UIMemberArributeHunshi"};
    Member<engine::Label> fixedDescLabel03{this, "UIMemberListDescLabel03"};
    Member<engine::Label> fixedDescLabel04{this, "UIMemberListDescLabel04"};
    // This and the next field are buttons by type, although they are grouped with the fixed
    // members.
    Member<CCSpriteButton> fixedFilterOccupationBtn{this, "UIMemberListFilterOccupationBtn"};
    Member<CCSpriteButton> fixedFilterActiveBtn{this, "UIMemberListFilterActiveBtn"};
    Member<engine::Label> fixedTitle{this, "UIMemberListTitle"};
};

// One roster row: seven hero icons.
class UIMemberListScrollView : public Screen<UIMemberListScrollView, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberListScrollView.ccbi";
    // Sets how heroes divide into rows: 15 heroes need three rows, and counting from 0 with rows
    // filled in order, hero 9 falls in row 1, slot 2 (9 / 7 and 9 % 7).
    static constexpr unsigned kIcons = 7;

    // A row has seven icons however many heroes are left for it. With 15 heroes the third row
    // holds one and has six spare slots, which the code filling the row has to allow for.
    Members<UICharacterClickSliderList, kIcons> icons{this, "UIMemberListScrollViewIcon{}"};
};

// Holds three independent groups of choices and a confirm button. The accessors at the end turn a
// filter value into its button, so callers need not know the field names.
class UIMemberFilter : public Screen<UIMemberFilter, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberFilter.ccbi";

    // Activation radio buttons for 0 all, 1 owned, 2 not owned.
    Member<CCSpriteButton> activityAllBtn{this, "UIMemberFilterActivityAllBtn"};
    Member<CCSpriteButton> activityBtn{this, "UIMemberFilterActivityBtn"};
    Member<CCSpriteButton> notActivityBtn{this, "UIMemberFilterNotActivityBtn"};
    // Occupation toggles 0 (all) ... 4; the layout keeps the odd spelling of the assistant's.
    Member<CCSpriteButton> occupationAllBtn{this, "UIMemberFilterOccupationAllBtn"};
    Member<CCSpriteButton> occupationAttackBtn{this, "UIMemberFilterOccupationAttackBtn"};
    Member<CCSpriteButton> occupationHealBtn{this, "UIMemberFilterOccupationHealBtn"};
    Member<CCSpriteButton> occupationAssitantBtn{this, "UIMemberFilterOccupationAssitantBtn"};
    Member<CCSpriteButton> occupationDefenceBtn{this, "UIMemberFilterOccupationDefenceBtn"};
    Member<CCSpriteButton> qualityAllBtn{this, "UIMemberFilterQualityAllBtn"};
    // The button for all qualities is a separate field, so index 0 here is already a single
    // quality and the last valid index is 5.
    Members<CCSpriteButton, 6> qualityBtns{this, "UIMemberFilterQuality{}Btn"};
    Member<CCSpriteButton> confirmBtn{this, "UIMemberFilterConfirmBtn"};

    // Takes the values listed beside the buttons, so 2 means notActivityBtn. The method is const
    // but the pointer is not, so a caller can change the button through a const popup.
    CCSpriteButton* activationButton(int value) const;
    // Values follow the order of the fields: 0 is the all button, 1 attack, 2 heal, 3 assistant
    // and 4 defence. Reordering the values means changing this mapping too.
    CCSpriteButton* occupationButton(int value) const;
    CCSpriteButton* qualityButton(int value) const;
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedDescLabel01{this, "UIMemberFilterDescLabel01"};
    Member<engine::Label> fixedDescLabel02{this, "UIMemberFilterDescLabel02"};
    Member<engine::Label> fixedDescLabel03{this, "UIMemberFilterDescLabel03"};
    Member<engine::Label> fixedTitle{this, "UIMemberFilterTitle"};
};
