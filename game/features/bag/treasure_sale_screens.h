// The bag's treasure filter (attribute numbers, qualities, value kinds and whose treasures) and the panel that sells
// every listed treasure of one quality. Both only show: the marks, the filter and the sale lists are the bag
// controller's.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

class UIPackageLogic;

// Each widget is bound by the string beside it, which has to match a node name in the layout at
// kLayout. The button groups are arrays whose index carries the choice, so the order of the
// entries matters as much as their names.
class UIPackageTreasureFilter : public Screen<UIPackageTreasureFilter, UIPackageLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Package/UIPackageTreasureFilter.ccbi";

    Member<engine::Label> title{this, "UIPackageTreasureFilterTitle"};
    // The {:02} pads the number to two digits, so a node named with a plain 1 would not match.
    Members<engine::Label, 4> captions{this, "UIPackageTreasureFilterDescLabel{:02}"};
    // Index 0 is the group's "any" button.
    std::array<Member<CCSpriteButton>, 7> numBtns{
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNumAllBtn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum1Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum2Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum3Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum4Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum5Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterNum6Btn"}};
    // Index 0 is again the "any" button, so quality 3 is qualityBtns[3] here, while the sell panel
    // below keeps it at index 2.
    std::array<Member<CCSpriteButton>, 7> qualityBtns{
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQualityAllBtn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality1Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality2Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality3Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality4Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality5Btn"},
        Member<CCSpriteButton>{this, "UIPackageTreasureFilterQuality6Btn"}};
    // Index 0 is "any", 1 plain numbers and 2 percentages. The names carry no digits, so only this
    // order tells the kinds apart.
    std::array<Member<CCSpriteButton>, 3> kindBtns{Member<CCSpriteButton>{this, "UIPackageTreasureFilterPercentAllBtn"},
                                                   Member<CCSpriteButton>{this, "UIPackageTreasureFilterNumberBtn"},
                                                   Member<CCSpriteButton>{this, "UIPackageTreasureFilterPercentBtn"}};
    // Index 0 is "any", 1 the player's own and 2 the others'. These names start with UIMember,
    // unlike the rest of the screen, so a search by the UIPackage prefix misses them.
    std::array<Member<CCSpriteButton>, 3> typeBtns{Member<CCSpriteButton>{this, "UIMemberTreasureFilterTypeAllBtn"},
                                                   Member<CCSpriteButton>{this, "UIMemberTreasureFilterTypeMineBtn"},
                                                   Member<CCSpriteButton>{this, "UIMemberTreasureFilterTypeOtherBtn"}};
    Member<CCSpriteButton> confirmBtn{this, "UIPackageTreasureFilterConfirmBtn"};
};

// A row of the panel is one index across three arrays: quality 4 has its name in qualities[3], its
// count in nums[3] and its button in sellBtns[3].
class UITreasureSellAll : public Screen<UITreasureSellAll, UIPackageLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Package/UITreasureSellAll.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITreasureSellAllCloseBtn"};
    Member<engine::Label> title{this, "UITreasureSellAllTitle"};
    // Index q - 1 is quality q.
    Members<engine::Label, 6> qualities{this, "UITreasureSellAllQuality{}"};
    Members<engine::Label, 6> nums{this, "UITreasureSellAllNum{}"};
    // The index has to be raised by one to get the quality to sell.
    Members<engine::ControlButton, 6> sellBtns{this, "UITreasureSellAllSellBtn{}"};
};
