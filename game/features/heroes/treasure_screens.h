// The treasure page of the detail screen (the six worn slots, the selected treasure, the bonus totals and the list
// of unworn treasures), its list row, the popup of one treasure and the treasure filter.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Gives typed handles to the labels, buttons and icons of four .ccbi layouts, each class naming
// UIMemberLogic as its controller type. Every field passes its owner and a name string to Member
// or Members, and those strings tie the field to the layout; they are not shown text. The classes
// declare widgets only: which treasure is selected and which filter options are on are not fields
// here. Small helpers turn a number into a widget, a line index into its name and value labels or
// an option number into its toggle, so that a caller can loop instead of spelling out field names.
class UIMemberLogic;

class UIMemberTreasure : public Screen<UIMemberTreasure, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberTreasure.ccbi";
    static constexpr int kSlots = 6;
    // Sizes both arrays returned by lineNames() and lineValues(). Raising it without adding a
    // label to each list still compiles, because std::array fills the missing entries with null
    // pointers; lowering it does not compile.
    static constexpr int kLines = 6;

    // The bonus totals: strength, intelligence, agility, stamina, maximum HP and MP.
    Member<engine::Label> num1{this, "UIMemberTreasureNum1"}, num2{this, "UIMemberTreasureNum2"},
        num3{this, "UIMemberTreasureNum3"}, num4{this, "UIMemberTreasureNum4"}, num9{this, "UIMemberTreasureNum9"},
        num10{this, "UIMemberTreasureNum10"};
    // The template argument is the number of icons and {} in the name stands for the icon's
    // number, so one field covers all six worn slots.
    Members<UIItemClick, kSlots> icons{this, "UIMemberTreasureIcon{}"};
    Member<engine::Label> name{this, "UIMemberTreasureName"};
    Member<engine::Label> desc{this, "UIMemberTreasureDesc"};
    // The attribute lines, in the order they fill.
    Member<engine::Label> desc5{this, "UIMemberTreasureDesc5"}, desc6{this, "UIMemberTreasureDesc6"},
        desc11{this, "UIMemberTreasureDesc11"}, desc7{this, "UIMemberTreasureDesc7"},
        desc8{this, "UIMemberTreasureDesc8"}, desc12{this, "UIMemberTreasureDesc12"};
    // Values belonging to the attribute lines above, declared in the same order. Their layout
    // names share one Num series with the bonus totals: 1 to 4, 9 and 10 are totals, while 5 to 8,
    // 11 and 12 are line values. The number in a name therefore says nothing about a line's
    // position.
    Member<engine::Label> lineNum5{this, "UIMemberTreasureNum5"}, lineNum6{this, "UIMemberTreasureNum6"},
        lineNum11{this, "UIMemberTreasureNum11"}, lineNum7{this, "UIMemberTreasureNum7"},
        lineNum8{this, "UIMemberTreasureNum8"}, lineNum12{this, "UIMemberTreasureNum12"};
    // Exclusive caption and owner's name, and the caption of a treasure bound to nobody.
    Member<engine::Label> label01{this, "UIMemberTreasureLabel01"}, label02{this, "UIMemberTreasureLabel02"},
        label03{this, "UIMemberTreasureLabel03"};
    // The string is a lookup key and has to match the layout letter for letter, whatever the C++
    // field is called. Changing its spelling here means changing the layout as well.
    Member<engine::Label> score{this, "UIMemberTreasureScroe"};
    Member<engine::Node> infoNode{this, "UIMemberTreasureInfoNode"};
    Member<engine::ControlButton> removeBtn{this, "UIMemberTreasureRemoveBtn"};
    Member<CustomTableView> table{this, "UIMemberTreasureTableView"};
    // Track and thumb of the list's scroll bar. Their keys carry a skill prefix instead of the
    // treasure one, so a search for the treasure prefix does not find them.
    Member<engine::NineSliceSprite> track{this, "UIMemberSkillProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIMemberSkillProgressBar"};
    Member<CCSpriteButton> filterBtn{this, "UIMemberTreasureFilterBtn"};
    Member<engine::ControlButton> closeListBtn{this, "UIMemberTreasureTableViewCloseBtn"};
    Member<engine::Node> listNode{this, "UIMemberTreasureListNode"};
    Member<engine::Node> noneNode{this, "UIMemberTreasureNoneNode"};
    Member<engine::Label> noneTip{this, "UIMemberTreasureNoneTip"};
    Member<engine::ControlButton> gotoBtn{this, "UIMemberTreasureGotoBtn"};
    // Fixed captions.
    Member<engine::Label> descLabel01{this, "UIMemberTreasureDescLabel01"},
        descLabel02{this, "UIMemberTreasureDescLabel02"}, descLabel03{this, "UIMemberTreasureDescLabel03"},
        descLabel04{this, "UIMemberTreasureDescLabel04"}, descLabel05{this, "UIMemberTreasureDescLabel05"},
        descLabel06{this, "UIMemberTreasureDescLabel06"}, descLabel07{this, "UIMemberTreasureDescLabel07"},
        descLabel08{this, "UIMemberTreasureDescLabel08"}, desc9{this, "UIMemberTreasureDesc9"},
        desc10{this, "UIMemberTreasureDesc10"};

    // Puts the labels in filling order, which is not numeric order: index 2 is desc11 and index 3
    // is desc7. Code that fills lines should go through this array, not through the numbers in the
    // names.
    std::array<engine::Label*, kLines> lineNames() const { return {desc5, desc6, desc11, desc7, desc8, desc12}; }
    // Runs parallel to lineNames(): the same index gives the two halves of one line, for example
    // index 2 gives desc11 and lineNum11. A reordering in one list must be repeated in the other,
    // or values appear beside the wrong attribute.
    std::array<engine::Label*, kLines> lineValues() const {
        return {lineNum5, lineNum6, lineNum11, lineNum7, lineNum8, lineNum12};
    }

    void bind(Binder& layout);
};

// One row of the treasure list: four treasures.
class UIMemberTreasureTableView : public Screen<UIMemberTreasureTableView, UIMemberLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberTreasureTableView.ccbi";
    // Treasures in one row, and the size of the icon array. The number of rows has to be rounded
    // up: 10 treasures take 3 rows, the last with two icons in use.
    static constexpr int kPerRow = 4;
    Members<UIItemClickSlider, kPerRow> icons{this, "UIMemberTreasureTableViewIcon{}"};
};

class UIMemberTreasureClick : public Screen<UIMemberTreasureClick, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberTreasureClick.ccbi";
    static constexpr int kLines = 6;

    Member<CCSpriteButton> closeBtn{this, "UIMemberTreasureClickCloseBtn"};
    Member<UIItemClick> icon{this, "UIMemberTreasureClickIcon"};
    Member<engine::Label> name{this, "UIMemberTreasureClickName"};
    Member<engine::Label> desc{this, "UIMemberTreasureClickDesc"};
    // Names and values are two arrays of equal length, paired by index. Unlike the page, the popup
    // numbers its lines without gaps, so it needs no ordering helper.
    Members<engine::Label, kLines> lineNames{this, "UIMemberTreasureClickDesc{}"};
    Members<engine::Label, kLines> lineValues{this, "UIMemberTreasureClickNum{}"};
    Member<engine::ControlButton> saleBtn{this, "UIMemberTreasureClickSaleBtn"};
    Member<engine::ControlButton> equipBtn{this, "UIMemberTreasureClickEquiptBtn"};
    Member<engine::Label> label01{this, "UIMemberTreasureClickLabel01"}, label02{this, "UIMemberTreasureClickLabel02"},
        label03{this, "UIMemberTreasureClickLabel03"};
    Member<CCSpriteButton> previousBtn{this, "UIMemberTreasureClickPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIMemberTreasureClickNextBtn"};
    Member<engine::Label> score{this, "UIMemberTreasureClickScore"};
    // Fixed captions, and a value the popup binds and never writes.
    Member<engine::Label> title{this, "UIMemberTreasureClickTitle"},
        descLabel01{this, "UIMemberTreasureClickDescLabel01"}, descLabel02{this, "UIMemberTreasureClickDescLabel02"},
        num7{this, "UIMemberTreasureClickNum7"};

    void bind(Binder& layout);
};

// The treasure filter: attribute places 0 (all) to 6, qualities 0 (all) to 6, value kinds 0 (both), 1 fixed and
// 2 percentage, each a group of toggles; ownership all, mine or other as one choice.
class UIMemberTreasureFilter : public Screen<UIMemberTreasureFilter, UIMemberLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Member/UIMemberTreasureFilter.ccbi";

    Member<CCSpriteButton> numAllBtn{this, "UIMemberTreasureFilterNumAllBtn"};
    // Holds options 1 to 6 only; option 0 is the separate "all" button. The bound 6 is written
    // again in attributeButton(), so the two have to change together. The quality group below is
    // built the same way.
    Members<CCSpriteButton, 6> numBtns{this, "UIMemberTreasureFilterNum{}Btn"};
    Member<CCSpriteButton> qualityAllBtn{this, "UIMemberTreasureFilterQualityAllBtn"};
    Members<CCSpriteButton, 6> qualityBtns{this, "UIMemberTreasureFilterQuality{}Btn"};
    Member<CCSpriteButton> percentAllBtn{this, "UIMemberTreasureFilterisPercentAllBtn"};
    Member<CCSpriteButton> numberBtn{this, "UIMemberTreasureFilterNumberBtn"};
    Member<CCSpriteButton> percentBtn{this, "UIMemberTreasureFilterPercentBtn"};
    Member<CCSpriteButton> typeAllBtn{this, "UIMemberTreasureFilterTypeAllBtn"};
    Member<CCSpriteButton> typeMineBtn{this, "UIMemberTreasureFilterTypeMineBtn"};
    Member<CCSpriteButton> typeOtherBtn{this, "UIMemberTreasureFilterTypeOtherBtn"};
    Member<CCSpriteButton> confirmBtn{this, "UIMemberTreasureFilterConfirmBtn"};
    Member<engine::Label> title{this, "UIMemberTreasureFilterTitle"};
    Member<engine::Label> descLabel01{this, "UIMemberTreasureFilterDescLabel01"},
        descLabel02{this, "UIMemberTreasureFilterDescLabel02"}, descLabel03{this, "UIMemberTreasureFilterDescLabel03"},
        descLabel04{this, "UIMemberTreasureFilterDescLabel04"};

    // The button of option k of a group, null outside it.
    CCSpriteButton* attributeButton(int k) const {
        // Option k sits at array index k - 1 because "all" takes option 0: k = 3 gives numBtns[2].
        // The range test comes before the indexing, so -1 or 7 gives null and never reads outside
        // the array.
        return k == 0 ? numAllBtn : k <= 6 && k > 0 ? numBtns[k - 1] : nullptr;
    }
    CCSpriteButton* qualityButton(int k) const {
        // Same mapping as attributeButton(): 0 is the "all" button, 6 gives qualityBtns[5], and
        // anything else outside 1 to 6 gives null.
        return k == 0 ? qualityAllBtn : k <= 6 && k > 0 ? qualityBtns[k - 1] : nullptr;
    }
    CCSpriteButton* kindButton(int k) const {
        // These three buttons have unrelated layout names and cannot form a numbered array, hence
        // a switch. A loop that asks for one option after another can stop at the first null, here
        // at k = 3.
        switch (k) {
            case 0: return percentAllBtn;
            case 1: return numberBtn;
            case 2: return percentBtn;
            default: return nullptr;
        }
    }
    CCSpriteButton* ownershipButton(int k) const {
        // Options are 0 all, 1 mine and 2 other. Only one of them applies at a time, so whoever
        // marks one button as chosen has to unmark the other two.
        switch (k) {
            case 0: return typeAllBtn;
            case 1: return typeMineBtn;
            case 2: return typeOtherBtn;
            default: return nullptr;
        }
    }

    void bind(Binder& layout);
};
