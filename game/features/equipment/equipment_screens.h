// The screens of equipment and compose: the equipment screen with its hero list and item grid, the part screen with
// its part grid and compose panel, and their rows.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/hero_icons.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Ties the nodes of two full screens and three kinds of list row to typed members, for one
// controller that is only declared here and named as a template argument. The filter menus are
// written once as a macro, and both full screens expand it with their own name stem. Their filter
// members therefore have the same C++ names but different layout names, and one piece of template
// code can serve either screen. The rows have layout files of their own and are made apart from
// the screens that list them.
class UIEquipmentLogic;

// The three filter menus that both screens have, each under its own screen's names.
#define EQUIPMENT_FILTER_MEMBERS(Stem)                                                               \
    Member<engine::ControlButton> occupationAttackerBtn{this, Stem "FilterOccupationAttackerBtn"};   \
    Member<engine::ControlButton> occupationHealerBtn{this, Stem "FilterOccupationHealerBtn"};       \
    Member<engine::ControlButton> occupationAssitantBtn{this, Stem "FilterOccupationAssitantBtn"};   \
    Member<engine::ControlButton> occupationDenfencerBtn{this, Stem "FilterOccupationDenfencerBtn"}; \
    Member<engine::Node> occupationNode{this, Stem "FilterOccupationNode"};                          \
    Member<CCSpriteButton> occupationBtn{this, Stem "FilterOccupationBtn"};                          \
    Members<engine::ControlButton, 4> levelBtns{this, Stem "FilterLevelBtn{}"};                      \
    Member<engine::Node> levelNode{this, Stem "FilterLevelNode"};                                    \
    Member<CCSpriteButton> levelBtn{this, Stem "FilterLevelBtn"};                                    \
    Members<engine::ControlButton, 4> qualityBtns{this, Stem "FilterQualityBtn{}"};                  \
    Member<engine::Node> qualityNode{this, Stem "FilterQualityNode"};                                \
    Member<CCSpriteButton> qualityBtn{this, Stem "FilterQualityBtn"};                                \
    Member<CCSpriteButton> resetBtn {                                                                \
        this, Stem "FilterResetBtn"                                                                  \
    }

class UIEquipment : public Screen<UIEquipment, UIEquipmentLogic> {
public:
    // Set on the two full screens and left out of the three rows.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Equipment/UIEquipment.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIEquipmentCloseBtn"};
    // This screen has two lists, each with its own track and thumb: ProgressBar1 goes with the
    // heroes and ProgressBar2 with the items. Crossing the pairs would make one list move the
    // other's bar.
    Member<CustomTableView> heroList{this, "UIEquipmentMemberScrollView"};
    Member<engine::NineSliceSprite> heroTrack{this, "UIEquipmentProgressBar1Back"};
    Member<engine::NineSliceSprite> heroThumb{this, "UIEquipmentProgressBar1"};
    // The stem must be a string literal, because the macro relies on adjacent literals being
    // joined: "UIEquipment" and "FilterLevelBtn" become UIEquipmentFilterLevelBtn. The macro's
    // last member has no semicolon, so the one written here closes it.
    EQUIPMENT_FILTER_MEMBERS("UIEquipment");
    Member<engine::NineSliceSprite> itemTrack{this, "UIEquipmentProgressBar2Back"};
    Member<engine::NineSliceSprite> itemThumb{this, "UIEquipmentProgressBar2"};
    Member<CustomTableView> itemList{this, "UIEquipmentEquipScrollView"};
    Member<CCSpriteButton> pageBtn1{this, "UIEquipmentPageBtn1"};
    Member<CCSpriteButton> pageBtn2{this, "UIEquipmentPageBtn2"};
    Member<CCSpriteButton> infoBtn{this, "UIEquipmentInfoBtn"};
    // Putting on, taking off and composing are separate buttons rather than one with a changing
    // caption, so each has to be shown or hidden by itself.
    Member<CCSpriteButton> onBtn{this, "UIEquipmentOnBtn"};
    Member<CCSpriteButton> composeBtn{this, "UIEquipmentComposeBtn"};
    Member<CCSpriteButton> offBtn{this, "UIEquipmentOffBtn"};
};

class UIEquipmentPart : public Screen<UIEquipmentPart, UIEquipmentLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Equipment/UIEquipmentPart.ccbi";
    // Counts the part icons of the compose panel. UIEquipmentPartScrollView::kSlots is also six
    // but counts the places in a grid row, so changing one is no reason to change the other.
    static constexpr int kParts = 6;

    Member<engine::ControlButton> closeBtn{this, "UIEquipmentPartCloseBtn"};
    // The same members as in UIEquipment under a longer stem, for example
    // UIEquipmentPartFilterResetBtn. A member added to the macro appears in both screens, so both
    // layouts need a node for it.
    EQUIPMENT_FILTER_MEMBERS("UIEquipmentPart");
    Member<engine::NineSliceSprite> track{this, "UIEquipmentPartProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIEquipmentPartProgressBar"};
    Member<CustomTableView> partList{this, "UIEquipmentPartEquipPartScrollView"};
    // The parts are numbered from 1 in the layout and from 0 in the array, so partIcons index 0 is
    // UIEquipmentPartIcon1.
    Members<UIEquipmentClick, kParts> partIcons{this, "UIEquipmentPartIcon{}"};
    // Kept apart from the six part icons and under a name without a number, so a loop over
    // partIcons does not touch it.
    Member<UIEquipmentClick> suitIcon{this, "UIEquipmentPartEquipIcon"};
    Member<CCSpriteButton> composeBtn{this, "UIEquipmentPartComposeBtn"};
    Member<CCSpriteButton> pageBtn1{this, "UIEquipmentPartPageBtn1"};
    Member<CCSpriteButton> pageBtn2{this, "UIEquipmentPartPageBtn2"};
    Member<CCSpriteButton> infoBtn{this, "UIEquipmentPartInfoBtn"};
};

class UIEquipmentScrollView : public Screen<UIEquipmentScrollView, UIEquipmentLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Equipment/UIEquipmentScrollView.ccbi";
    // The number of items in one grid row. Item 9, counted from 0, falls in row 9 / 7 = 1 at place
    // 9 % 7 = 2.
    static constexpr int kSlots = 7;

    Members<UIItemClickSlider, kSlots> icons{this, "UIEquipmentScrollViewIcon{}"};
};

class UIEquipmentPartScrollView : public Screen<UIEquipmentPartScrollView, UIEquipmentLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Equipment/UIEquipmentPartScrollView.ccbi";
    // One fewer than in the item grid, so the two grids cannot share their index arithmetic: entry
    // 9 is at place 3 of row 1 here, but at place 2 there.
    static constexpr int kSlots = 6;

    // The number is not padded, so the names run from Icon1 to Icon6. The rows of equipment by
    // occupation use two digits instead.
    Members<UIItemClickSlider, kSlots> icons{this, "UIEquipmentPartScrollViewIcon{}"};
};

// One hero of the hero list. Unlike the grid rows, which hold several entries, a bar stands for a
// single hero, so the row's index is also the hero's index.
class UIEquipmentMemberBar : public Screen<UIEquipmentMemberBar, UIEquipmentLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Equipment/UIEquipmentMemberBar.ccbi";

    Member<engine::ControlButton> btn{this, "UIEquipmentMemberBarBtn"};
    Member<UICharacterClickSlider> heroIcon{this, "UIEquipmentMemberBarIcon1"};
    Member<engine::Label> name{this, "UIEquipmentMemberBarName"};
    Member<UIEquipmentClickSlider> equipIcon{this, "UIEquipmentMemberBarEquipIcon"};
    Member<engine::Label> power{this, "UIEquipmentMemberBarPower"};
    // A picture and not a label, so the occupation is shown by changing the sprite's image rather
    // than by setting text.
    Member<engine::Sprite> occupation{this, "UIEquipmentMemberBarOccupation"};

    // Screen receives this class as its first template argument, so the base can reach this
    // function by static type, with no virtual call.
    void bind(Binder& layout);
};
