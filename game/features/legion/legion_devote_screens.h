// The legion's contribution page with its rows, and the two dialogs that devote silver and seals to the legion.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

// Declares the contribution page, its row and the two devotion dialogs, with their controls bound
// by layout name. The dialogs are also the delegates of their own edit boxes: onEnter prepares the
// box, and editBoxReturn hands the typed number to UILegionLogic. The amount itself lives in the
// logic, and the box is redrawn from there after each change, so a dialog object holds no amount
// of its own.
class UILegionLogic;

// Tab 5 of the legion frame: every member's devoted gold and prosperity, in the server's order.
class UILegionDevote : public Screen<UILegionDevote, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDevote.ccbi";

    Member<engine::Label> title{this, "UILegionDevoteTitle"};
    // The pattern puts a two-digit number in each name, such as 01, so the layout's names need the
    // leading zero.
    Members<engine::Label, 4> descLabels{this, "UILegionDevoteDescLabel{:02}"};
    Member<CustomTableView> list{this, "UILegionDevoteScrollView"};
    Member<engine::NineSliceSprite> track{this, "UILegionDevoteProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionDevoteProgressBar"};
    Member<engine::ControlButton> goldBtn{this, "UILegionDevoteGoldBtn"};
    Member<engine::ControlButton> itemBtn{this, "UILegionDevoteItemBtn"};
};

// One member of the contribution list: place, name, gold devoted, prosperity.
class UILegionDevoteScroll : public Screen<UILegionDevoteScroll> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDevoteScroll.ccbi";

    // setUILegionDevoteScrollCellInfo fills these by position: 0 the place, 1 the name, 2 the
    // gold, 3 the prosperity. Reordering them means changing it too.
    Members<engine::Label, 4> labels{this, "UILegionDevoteScrollLabel{:02}"};
};

// The silver dialog: an amount in steps of 10,000 between 10,000 and the silver held.
class UILegionDevoteGold : public Screen<UILegionDevoteGold, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDevoteGold.ccbi";
    // Longer than the ten digits of the greatest int, so typing can overflow; typedAmount turns
    // that into -1.
    static constexpr int kInputLength = 15;

    Member<engine::Label> title{this, "UILegionDevoteGoldTitle"};
    Member<engine::ControlButton> minusBtn{this, "UILegionDevoteGoldMinusBtn"};
    Member<engine::ControlButton> plusBtn{this, "UILegionDevoteGoldPlusBtn"};
    // Shows the amount in force, in red when it exceeds the silver held.
    Member<CustomEditBox> input{this, "UILegionDevoteGoldInputBox"};
    Member<engine::ControlButton> allBtn{this, "UILegionDevoteGoldAllBtn"};
    Member<engine::Label> descLabel01{this, "UILegionDevoteGoldDescLabel01"};
    // The silver held, written when the dialog opens.
    Member<engine::Label> nowNum{this, "UILegionDevoteGoldNowNum"};
    Member<engine::ControlButton> cancelBtn{this, "UILegionDevoteGoldCancelBtn"};
    // Enabled at opening only if one full step of silver is held.
    Member<engine::ControlButton> confirmBtn{this, "UILegionDevoteGoldConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionDevoteGoldCloseBtn"};
    Member<engine::Label> descLabel02{this, "UILegionDevoteGoldDescLabel02"};
    Member<engine::Label> descLabel03{this, "UILegionDevoteGoldDescLabel03"};

    void onEnter() override;
    void editBoxReturn(engine::EditBox& box) override;
};

// The seal dialog: a count of legion seals between 1 and the bag's amount.
class UILegionDevoteItem : public Screen<UILegionDevoteItem, UILegionLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDevoteItem.ccbi";
    // Eight digits reach 99,999,999, which an int holds.
    static constexpr int kInputLength = 8;

    Member<engine::Label> title{this, "UILegionDevoteItemTitle"};
    Member<engine::ControlButton> minusBtn{this, "UILegionDevoteItemMinusBtn"};
    Member<engine::ControlButton> plusBtn{this, "UILegionDevoteItemPlusBtn"};
    Member<CustomEditBox> input{this, "UILegionDevoteItemInputBox"};
    Member<engine::ControlButton> allBtn{this, "UILegionDevoteItemAllBtn"};
    Member<engine::ControlButton> cancelBtn{this, "UILegionDevoteItemCancelBtn"};
    // Enabled at opening only if the bag holds at least one seal.
    Member<engine::ControlButton> confirmBtn{this, "UILegionDevoteItemConfirmBtn"};
    Member<engine::ControlButton> closeBtn{this, "UILegionDevoteItemCloseBtn"};
    Member<engine::Label> descLabel02{this, "UILegionDevoteItemDescLabel02"};
    Member<engine::Label> descLabel01{this, "UILegionDevoteItemDescLabel01"};
    // Shows the seal together with the number in the bag at opening.
    Member<UIItemClick> icon{this, "UILegionDevoteItemIcon"};
    Member<engine::Label> descLabel03{this, "UILegionDevoteItemDescLabel03"};

    void onEnter() override;
    void editBoxReturn(engine::EditBox& box) override;
};
