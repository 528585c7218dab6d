// The result of an idle chapter run, won or lost, and its report comparing both sides' power, damage and fallen.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"

class UIInstanceLogic;

// The result screen for both outcomes: UIInstanceLogic shows either victoryNode or loseNode and
// fills in the values. Each member is tied to a layout node by its name string, so renaming a node
// means changing the string here. The logic tests members for null before using them.
class UIInstanceResult : public Screen<UIInstanceResult, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceResult.ccbi";
    // Bounds the rewards shown as well as the icons bound; further rewards of a run are left out.
    static constexpr int kIcons = 5;

    Member<engine::ControlButton> closeBtn{this, "UIInstanceResultCloseBtn"};
    Member<engine::Label> title{this, "UIInstanceResultTitle"};
    Member<engine::Label> victoryDesc{this, "UIInstanceResultVictoryDescLabel01"};
    Member<engine::Label> exp{this, "UIInstanceResultVictoryGetEXPNum"};
    Member<engine::Label> gold{this, "UIInstanceResultVictoryGetGoldNum"};
    // The countdown text, visible only while a next run is due to start by itself.
    Member<engine::Label> time{this, "UIInstanceResultVictoryTime"};
    Member<engine::Label> loseDesc{this, "UIInstanceResultLoseDescLabel01"};
    Member<engine::Label> desc{this, "UIInstanceResultDescLabel01"};
    Member<engine::Node> victoryEffect{this, "UIInstanceResultVictoryEFF"};
    Member<engine::Node> victoryNode{this, "UIInstanceResultVictoryNode"};
    Member<engine::Node> loseNode{this, "UIInstanceResultLoseNode"};
    Members<UIItemClick, kIcons> icons{this, "UIInstanceResultVictoryItemIcon{}"};
    Member<engine::Sprite> expIcon{this, "UIInstanceResultVictoryGetEXP"};
    Member<engine::Sprite> goldIcon{this, "UIInstanceResultVictoryGetGold"};
    // Hidden when there is no next chapter, yet its position is still needed to place
    // victoryReportBtn.
    Member<engine::ControlButton> victoryNextBtn{this, "UIInstanceResultVictoryNextBtn"};
    Member<engine::ControlButton> loseNextBtn{this, "UIInstanceResultLoseNextBtn"};
    // Moved halfway towards the next button's place when that button is hidden.
    Member<engine::ControlButton> victoryReportBtn{this, "UIInstanceResultVictoryReportBtn"};
    Member<engine::ControlButton> loseReportBtn{this, "UIInstanceResultLoseReportBtn"};
    Members<engine::ControlButton, 4> tips{this, "UIInstanceResultLoseTips{}Btn"};
    Member<engine::NineSliceSprite> barTrack{this, "UIInstanceResultProgressBarBack"};
    Member<engine::NineSliceSprite> bar{this, "UIInstanceResultProgressBar"};
};

// Compares the two sides of the run held by UIInstanceLogic: power and damage as numbers, and up
// to ten fighters a side with the fallen marked.
class UIInstanceResultReport : public Screen<UIInstanceResultReport, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Instance/UIInstanceResultReport.ccbi";
    // The search for fallen fighters in idle_result.cpp stops at ten ids as well, through a number
    // of its own, so a change here must be made there too.
    static constexpr int kSlots = 10;

    Member<engine::ControlButton> closeBtn{this, "UIInstanceResultReportCloseBtn"};
    Member<engine::Label> title{this, "UIInstanceResultReportTitle"};
    Member<engine::Label> desc01{this, "UIInstanceResultReportDescLabel01"};
    Member<engine::Label> myPower{this, "UIInstanceResultReportMyPower"};
    Member<engine::Label> desc02{this, "UIInstanceResultReportDescLabel02"};
    Member<engine::Label> myHurt{this, "UIInstanceResultReportMyHurt"};
    Member<engine::Label> desc03{this, "UIInstanceResultReportDescLabel03"};
    Member<engine::Label> enemyPower{this, "UIInstanceResultReportEnemyPower"};
    Member<engine::Label> desc04{this, "UIInstanceResultReportDescLabel04"};
    Member<engine::Label> enemyHurt{this, "UIInstanceResultReportEnemyHurt"};
    // The pattern pads to two digits, so number 3 is looked up as
    // UIInstanceResultReportMyMember03. Slots without a hero are hidden.
    Members<UICharacterClickSliderInstance, kSlots> mine{this, "UIInstanceResultReportMyMember{:02}"};
    // Filled from the chapter's monster team in the database, not from the result, which adds only
    // who fell.
    Members<UICharacterClickSliderInstance, kSlots> enemies{this, "UIInstanceResultReportEnemyMember{:02}"};
};
