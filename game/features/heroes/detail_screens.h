// The hero detail screen with its left-hand panel and tab row, its attribute page, and the popup that explains how
// the attribute kinds weaken each other.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Binds the named nodes of three layouts to typed members, which UIMemberLogic, named as the
// second template argument of each screen, fills and listens to. The classes hold no game state:
// hero data is read elsewhere and written into the labels, sprites and icons here. Each binding
// pairs a C++ type with a name string, so a rename has to be made in the layout and here together.
// The equipment code reaches the detail screen through detail_.screen and tests that pointer, and
// often the member too, before calling through it.
class UIMemberLogic;

// The equipment page is opened with this screen as its companion, and only while this screen is
// visible. The equipment icon and the force label here are repainted separately from that page, so
// they stay current when the page is closed.
class UIMemberMain : public Screen<UIMemberMain, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberMain.ccbi";
    // Sets the length of the stars array below. The placeholder in its name pattern is replaced by
    // a number for each entry, so the layout needs a matching star node for every one counted
    // here.
    static constexpr int kStars = 10;

    Member<engine::Sprite> occupationAttack{this, "UIMemberMainPlayerOccupationAttack"};
    Member<engine::Sprite> occupationHeal{this, "UIMemberMainPlayerOccupationHeal"};
    Member<engine::Sprite> occupationAssist{this, "UIMemberMainPlayerOccupationAssist"};
    Member<engine::Sprite> occupationDefence{this, "UIMemberMainPlayerOccupationDefence"};
    Member<engine::Label> name{this, "UIMemberMainPlayerName"};
    Members<engine::Sprite, kStars> stars{this, "UIMemberMainPlayerStar{}"};
    // Filled by showUIEquipmentItem. It is initialised even for a hero without a piece, because
    // initView also attaches the tap handler that leads to the equipment tab.
    Member<UIEquipmentClick> equipment{this, "UIMemberMainPlayerEquipment"};
    Member<engine::Label> levelNum{this, "UIMemberMainPlayerLevelNum"};
    // Shows the same figure as the roster's force label. refreshEquipment writes both, so the two
    // screens do not disagree after a piece is taken off.
    Member<engine::Label> forceNum{this, "UIMemberMainPlayerForceNum"};
    Member<engine::Sprite> quality{this, "UIMemberMainPlayerQuality"};
    Member<engine::Sprite> avatar{this, "UIMemberMainPlayerAvatar"};
    Member<engine::Sprite> newIcon{this, "UIMemberMainPlayerNewIcon"};
    Member<CCSpriteButton> commentBtn{this, "UIMemberMainCommentBtn"};
    Member<CCSpriteButton> useItemBtn{this, "UIMemberMainUseItemBtn"};
    Member<engine::Node> otherPlayerBtnNode{this, "UIMemberMainOtherPlayerBtnNode"};
    Member<engine::Label> title{this, "UIMemberMainPlayerTitle"};
    Member<engine::Label> faction{this, "UIMemberMainPlayerFaction"};
    Member<engine::Label> race{this, "UIMemberMainPlayerRace"};
    Member<engine::Sprite> sexMale{this, "UIMemberMainPlayerSexMale"};
    Member<engine::Sprite> sexFemale{this, "UIMemberMainPlayerSexFemale"};
    Member<engine::Sprite> sexUnknown{this, "UIMemberMainPlayerSexUnknown"};
    Member<engine::Label> talk{this, "UIMemberMainPlayerTalk"};
    Members<UIItemClick, 6> treasures{this, "UIMemberMainTreasure{}"};
    Member<engine::Sprite> dark{this, "UIMemberMainDark"};
    Member<engine::Sprite> light{this, "UIMemberMainLight"};
    Member<engine::Sprite> fire{this, "UIMemberMainFire"};
    Member<engine::Sprite> tree{this, "UIMemberMainTree"};
    Member<engine::Sprite> water{this, "UIMemberMainWater"};
    Member<CCSpriteButton> attributeBtn{this, "UIMemberMainAttributeBtn"};
    Member<CCSpriteButton> starUpBtn{this, "UIMemberMainStarUpBtn"};
    Member<CCSpriteButton> skillBtn{this, "UIMemberMainSkillBtn"};
    // The click handler of this tab is also called by the equipment icon and by
    // onMainEquipmentClick, both with a null sender. It must therefore not rely on the sender
    // being this button.
    Member<CCSpriteButton> equipmentBtn{this, "UIMemberMainEquipmentBtn"};
    Member<CCSpriteButton> treasureBtn{this, "UIMemberMainTreasureBtn"};
    Member<CCSpriteButton> qualityUpBtn{this, "UIMemberMainQualityUpBtn"};
    Member<engine::ControlButton> closeBtn{this, "UIMemberMainCloseBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIMemberMainPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIMemberMainNextBtn"};

    // The tab of a page, null for a page without one.
    CCSpriteButton* tabOf(int page) const;
    // Fixed captions, decoration and buttons without an action of their own.
    Member<engine::Sprite> fixedPlayerLevel{this, "UIMemberMainPlayerLevel"};
    Member<engine::Sprite> fixedPlayerForce{this, "UIMemberMainPlayerForce"};
    Member<engine::ControlButton> fixedMemberAttributeDescBtn{this, "UIMemberMainMemberAttributeDescBtn"};
    Member<engine::ControlButton> fixedMemberTalkBtn{this, "UIMemberMainMemberTalkBtn"};
    Member<CCSpriteButton> fixedOtherPlayerAddBtn{this, "UIMemberMainOtherPlayerAddBtn"};
    Member<CCSpriteButton> fixedOtherPlayerDeleteBtn{this, "UIMemberMainOtherPlayerDeleteBtn"};
    Member<engine::Label> fixedTitle{this, "UIMemberMainTitle"};
};

// The attribute page: six values with their treasure bonuses, the description and the experience of the level.
class UIMemberArribute : public Screen<UIMemberArribute, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberArribute.ccbi";
    // The horizontal scale that stands for a full experience bar. It belongs to this layout's
    // sprite: the equipment page has its own value, 0.146, for its bars, so the two constants
    // cannot be merged.
    static constexpr float kFullBar = 0.276f;

    // The name carries the detail screen's prefix although the node is bound in this page's
    // layout. It is a lookup key, so it has to stay as spelled.
    Member<engine::Label> desc{this, "UIMemberMainPlayerDesc"};
    // Strength, intelligence, stamina, agility, HP, MP, by the layout's own numbering.
    Member<engine::Label> num1{this, "UIMemberArributeNum1"}, num2{this, "UIMemberArributeNum2"},
        num4{this, "UIMemberArributeNum4"}, num3{this, "UIMemberArributeNum3"}, num15{this, "UIMemberArributeNum15"},
        num16{this, "UIMemberArributeNum16"};
    // The bonuses follow the same attribute order as the values above, which is why 20 comes
    // before 19. Stamina pairs num4 with bonus20, and agility pairs num3 with bonus19. Sorting
    // either group by number would make it easy to pair a bonus with the wrong attribute.
    Member<engine::Label> bonus17{this, "UIMemberArributeNum17"}, bonus18{this, "UIMemberArributeNum18"},
        bonus20{this, "UIMemberArributeNum20"}, bonus19{this, "UIMemberArributeNum19"},
        bonus21{this, "UIMemberArributeNum21"}, bonus22{this, "UIMemberArributeNum22"};
    Member<engine::Sprite> expBar{this, "UIMemberArributeEXPBar"};
    Member<engine::Label> expNum{this, "UIMemberArributeEXPNum"};
    Member<engine::ControlButton> levelUpBtn{this, "UIMemberArributeLevelupBtn"};
    Member<engine::Label> levelUpTip{this, "UIMemberArributeLevelupTip"};  // why the level-up is not offered
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Label> fixedDescLabel01{this, "UIMemberArributeDescLabel01"};
    Member<engine::Label> fixedDescLabel02{this, "UIMemberArributeDescLabel02"};
    Member<engine::Label> fixedTitle{this, "UIMemberArributeTitle"};
    Member<engine::Label> fixedName1{this, "UIMemberArributeName1"};
    Member<engine::Label> fixedName1Desc{this, "UIMemberArributeName1Desc"};
    Member<engine::Label> fixedName2{this, "UIMemberArributeName2"};
    Member<engine::Label> fixedName2Desc{this, "UIMemberArributeName2Desc"};
    // Caption 4 stands before caption 3 to keep the attribute order of the value labels, so this
    // caption goes with num4.
    Member<engine::Label> fixedName4{this, "UIMemberArributeName4"};
    Member<engine::Label> fixedName4Desc{this, "UIMemberArributeName4Desc"};
    Member<engine::Label> fixedName3{this, "UIMemberArributeName3"};
    Member<engine::Label> fixedName3Desc{this, "UIMemberArributeName3Desc"};
    Member<engine::Label> fixedName15{this, "UIMemberArributeName15"};
    Member<engine::Label> fixedName15Desc{this, "UIMemberArributeName15Desc"};
    Member<engine::Label> fixedName16{this, "UIMemberArributeName16"};
    Member<engine::Label> fixedName16Desc{this, "UIMemberArributeName16Desc"};
};

// The popup has a layout of its own and shares no members with the detail screen, so its close
// button is bound under a separate name and needs a separate click handler.
class UIMemberMainAttributeDesc : public Screen<UIMemberMainAttributeDesc, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberMainAttributeDesc.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIMemberMainAttributeDescCloseBtn"};
    // The pattern pads the number to two digits: entry 3 is looked up with the suffix 03, not 3.
    // The stars and treasures of the detail screen use unpadded numbers, so the patterns are not
    // interchangeable.
    Members<engine::Label, 4> labels{this, "UIMemberMainAttributeDescLabel{:02}"};
    // Fixed captions and decoration: bound so that the layout and the class name the same members.
    Member<engine::Sprite> fixedImage{this, "UIMemberMainAttributeDescImage"};
    Member<engine::Label> fixedTitle{this, "UIMemberMainAttributeDescTitle"};
};
