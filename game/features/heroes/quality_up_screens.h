// The quality-up page of the detail screen, and the card that presents a newly obtained hero.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Declares the controls of two screens, each field tied by name to a node of the screen's layout.
// The classes hold no game state: UIMemberLogic, given as the second template argument, fills the
// controls and handles the taps. A name here has to match its node in the layout, and the click
// handlers written with ON_CLICK use these names too. The card's close and share buttons are
// instead connected in bind.
class UIMemberLogic;

// Sets the current form beside the next one. It is opened over the detail screen and, unlike the
// card below, declares no kCover.
class UIMemberQualityUp : public Screen<UIMemberQualityUp, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberQualityUp.ccbi";
    // Sizes the array that valuesAt returns. The fill loop runs to this size over two label arrays
    // of six, so a larger number needs more labels in both.
    static constexpr int kValues = 6;

    // The first icon shows the current form and the second the next one.
    Member<UICharacterClick> icon1{this, "UIMemberQualityUpIcon1"}, icon2{this, "UIMemberQualityUpIcon2"};
    // Each tick belongs to the condition of the same number: 1 is the required grade, 2 the
    // required stars.
    Member<engine::Sprite> tick1{this, "UIMemberQualityUpTick1"}, tick2{this, "UIMemberQualityUpTick2"};
    Member<engine::Label> condition1{this, "UIMemberQualityUpCondition1"},
        condition2{this, "UIMemberQualityUpCondition2"};
    Member<engine::Label> fixedDesc{this, "UIMemberQualityUpDesc"}, fixedDescLabel01{this, "UIMemberQualityUpDescLabel01"},
        fixedDescLabel02{this, "UIMemberQualityUpDescLabel02"};
    // Enabled only while both conditions are met.
    Member<engine::ControlButton> starupBtn{this, "UIMemberQualityUpStarupBtn"};
    // The values now and after, in the order agility, stamina, HP, MP and their two regenerations.
    Member<engine::Label> num1{this, "UIMemberQualityUpNum1"}, num2{this, "UIMemberQualityUpNum2"},
        num3{this, "UIMemberQualityUpNum3"}, num4{this, "UIMemberQualityUpNum4"}, num15{this, "UIMemberQualityUpNum15"},
        num16{this, "UIMemberQualityUpNum16"};
    // The suffix b marks the next form; num3b has to hold the same kind of value as num3, as the
    // two are read as a pair.
    Member<engine::Label> num1b{this, "UIMemberQualityUpNum1b"}, num2b{this, "UIMemberQualityUpNum2b"},
        num3b{this, "UIMemberQualityUpNum3b"}, num4b{this, "UIMemberQualityUpNum4b"},
        num15b{this, "UIMemberQualityUpNum15b"}, num16b{this, "UIMemberQualityUpNum16b"};
    Member<engine::Label> name1{this, "UIMemberQualityUpName1"}, name2{this, "UIMemberQualityUpName2"},
        name3{this, "UIMemberQualityUpName3"}, name4{this, "UIMemberQualityUpName4"},
        name15{this, "UIMemberQualityUpName15"}, name16{this, "UIMemberQualityUpName16"};
    Member<engine::Label> name1b{this, "UIMemberQualityUpName1b"}, name2b{this, "UIMemberQualityUpName2b"},
        name3b{this, "UIMemberQualityUpName3b"}, name4b{this, "UIMemberQualityUpName4b"},
        name15b{this, "UIMemberQualityUpName15b"}, name16b{this, "UIMemberQualityUpName16b"};
};

// One card is reused for a whole list of heroes, so whatever one fill shows, the next has to set
// or hide again.
class UIMemberActiveNew : public Screen<UIMemberActiveNew, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberActiveNew.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIMemberActiveNewCloseBtn"};
    Member<engine::Node> ani1{this, "UIMemberActiveNewAni1"};
    // Its frame follows the hero's quality, from 1 to 6.
    Member<engine::NineSliceSprite> back01{this, "UIMemberActiveNewBack01"};
    // At most one of these is visible at a time: quality 5 shows ani3 and quality 6 shows ani4.
    Member<engine::Node> ani3{this, "UIMemberActiveNewAni3"}, ani4{this, "UIMemberActiveNewAni4"},
        ani5{this, "UIMemberActiveNewAni5"};
    // Stand for occupations 1 to 4 in this order; a hero with any other value shows none of them.
    Member<engine::Sprite> occupationAttack{this, "UIMemberActiveNewOccupationAttack"},
        occupationHeal{this, "UIMemberActiveNewOccupationHeal"},
        occupationAssist{this, "UIMemberActiveNewOccupationAssist"},
        occupationDefence{this, "UIMemberActiveNewOccupationDefence"};
    Member<engine::Label> name{this, "UIMemberActiveNewName"}, title{this, "UIMemberActiveNewTitle"},
        faction{this, "UIMemberActiveNewFaction"}, race{this, "UIMemberActiveNewRace"};
    Member<engine::Sprite> quality{this, "UIMemberActiveNewQuality"}, avatar{this, "UIMemberActiveNewAvatar"};
    // descLabel02 appears only for a hero whose flag is 0, with the accompanying value in its
    // text.
    Member<engine::Label> desc{this, "UIMemberActiveNewDesc"}, descLabel02{this, "UIMemberActiveNewDescLabel02"};
    Member<engine::ControlButton> shareButton{this, "UIMemberActiveNewShareButton"};
    // A different button type from closeBtn, yet with the same handler, so both step through the
    // cards alike.
    Member<CCSpriteButton> closeBtn2{this, "UIMemberActiveNewCloseBtn2"};
    Member<engine::Node> ani2{this, "UIMemberActiveNewAni2"};
    // Its tag holds the id of the hero on the card, set on each fill and read back on a tap.
    Member<engine::ControlButton> characterBtn{this, "UIMemberActiveNewCharacterBtn"};
    Member<engine::Sprite> dark{this, "UIMemberActiveNewDark"}, light{this, "UIMemberActiveNewLight"},
        fire{this, "UIMemberActiveNewFire"}, tree{this, "UIMemberActiveNewTree"}, water{this, "UIMemberActiveNewWater"};

    // Both close buttons and the share button carry selectors of another name than their handlers.
    void bind(Binder& layout);
};
