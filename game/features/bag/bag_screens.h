// The bag's screens: the bag with its two grids and one row of seven slots, the item detail that every screen's item
// icons open, the sale and use dialogs, and the popup of rewards won.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// A forward declaration is all that is possible here, because bag_logic.h includes this header.
// Code that calls the controller therefore belongs in bag_screens.cpp, where the full class is
// known.
class UIPackageLogic;

// Each Member ties a field to a node of the layout by its name string, so the string must match
// the layout letter for letter; the field name is free. A field can be empty, which is why
// onEnter() tests the badges before using them.
class UIPackage : public Screen<UIPackage, UIPackageLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Package/UIPackage.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIPackageCloseBtn"};
    Member<CCSpriteButton> hunshiBtn{this, "UIPackageHunshiBtn"};
    Member<CCSpriteButton> goodsBtn{this, "UIPackageGoodsBtn"};
    Member<CCSpriteButton> allBtn{this, "UIPackageAllBtn"};
    Member<engine::Label> title{this, "UIPackageTitle"};
    Member<CCSpriteButton> previousBtn{this, "UIPackagePreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIPackageNextBtn"};
    Member<engine::Label> pageCount{this, "UIPackagePageCount"};
    Member<engine::Label> emptyTip{this, "UIPackageEmptyTip"};
    // The layout spells these four without the e of Package.
    Member<CustomTableView> goodsList{this, "UIPackagScrollView"};
    // The track and thumb of this grid do have the e, unlike those of the treasure grid, so
    // neither pair should be "corrected" to look like the other.
    Member<engine::NineSliceSprite> goodsTrack{this, "UIPackageProgressBarBack"};
    Member<engine::NineSliceSprite> goodsThumb{this, "UIPackageProgressBar"};
    Member<engine::Node> normalNode{this, "UIPackageNormalNode"};
    Member<CustomTableView> treasureList{this, "UIPackagTreasureScrollView"};
    Member<engine::NineSliceSprite> treasureTrack{this, "UIPackagTreasureProgressBarBack"};
    Member<engine::NineSliceSprite> treasureThumb{this, "UIPackagTreasureProgressBar"};
    Member<CCSpriteButton> sellAllBtn{this, "UIPackageTreasureSellAllBtn"};
    Member<CCSpriteButton> filterBtn{this, "UIPackageTreasureFilterBtn"};
    Member<engine::Node> treasureNode{this, "UIPackageTreasureNode"};
    Member<engine::Label> treasureTip{this, "UIPackageTreasureNodeTipLabel"};
    Member<UINumTip> hunshiBadge{this, "UIPackageHunshiSubscript"};
    Member<UINumTip> goodsBadge{this, "UIPackageGoodsSubscript"};
    Member<UINumTip> allBadge{this, "UIPackageAllSubscript"};

    void onEnter() override;
};

// One row of a bag grid: seven slots, left to right.
class UIPackageScrollView : public Screen<UIPackageScrollView, UIPackageLogic> {
public:
    // Sets the size of icons and is also the number of entries each row takes up, so row
    // arithmetic should use this constant and not a literal 7.
    static constexpr int kSlots = 7;
    static constexpr const char* kLayout = "20130603/Files/Package/UIPackageScrollView.ccbi";

    // One pattern names all the slots: the braces are replaced by the slot's number, so number 3
    // gives UIPackageScrollViewIcon3.
    Members<UIItemClickSlider, kSlots> icons{this, "UIPackageScrollViewIcon{}"};
};

// Goods and treasures have separate icons, names, attribute labels and sale buttons under separate
// nodes. Filling one part leaves the other as it was, so whoever fills a part also has to see to
// which node is visible.
class UIItemInfo : public Screen<UIItemInfo, UIPackageLogic> {
public:
    // Sizes the labels and the numbers alike, so that one index means the same row in both.
    // Treasures have six rows and not seven, so a loop over one set must not borrow the other's
    // bound.
    static constexpr int kAttributeRows = 7;
    static constexpr int kTreasureRows = 6;
    static constexpr const char* kLayout = "20130603/Files/Package/UIItemInfo.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIItemInfoCloseBtn"};
    Member<engine::Node> backNode{this, "UIItemInfoBackNode"};
    // The 02 in the braces pads the number to two digits: 3 gives UIItemInfoDescLabel03, not
    // UIItemInfoDescLabel3.
    Members<engine::Label, 5> captions{this, "UIItemInfoDescLabel{:02}"};
    Member<engine::Label> buyPriceCaption{this, "UIItemInfoBuyPriceLabel"};
    Member<engine::Label> scoreCaption{this, "UIItemInfoTreasureNodeDescLabel01"};
    Member<UIItemClick> icon{this, "UIItemInfoIcon"};
    Member<engine::Label> name{this, "UIItemInfoName"};
    Member<engine::Label> goodsCount{this, "UIItemInfoGoodsCount"};
    Member<engine::Label> goodsLevel{this, "UIItemInfoGoodsLevel"};
    Member<engine::Label> goodsType{this, "UIItemInfoGoodsType"};
    Member<engine::Label> goodsBind{this, "UIItemInfoGoodsBind"};
    Member<engine::Label> goodsDesc{this, "UIItemInfoGoodsDesc"};
    Member<engine::Node> goodsNode{this, "UIItemInfoGoodsNode"};
    Members<engine::Label, kAttributeRows> attributes{this, "UIItemInfoAttribute{}"};
    // The number sits inside the name here: row 4 pairs UIItemInfoAttribute4 with
    // UIItemInfoAttribute4Num.
    Members<engine::Label, kAttributeRows> attributeNums{this, "UIItemInfoAttribute{}Num"};
    Member<engine::Node> attributeNode{this, "UIItemInfoAttributeNode"};
    Member<engine::Label> buyPriceNum{this, "UIItemInfoBuyPriceNum"};
    Member<engine::Sprite> buyPriceIcon{this, "UIItemInfoBuyPriceIcon"};
    Member<engine::ControlButton> buyBtn{this, "UIItemInfoBuyBtn"};
    Member<engine::Node> buyNode{this, "UIItemInfoBuyNode"};
    Member<engine::ControlButton> saleBtn{this, "UIItemInfoSaleBtn"};
    Member<engine::ControlButton> useBtn{this, "UIItemInfoUseBtn"};
    Member<engine::ControlButton> equipBtn{this, "UIItemInfoEquipBtn"};
    Member<engine::ControlButton> locationBtn{this, "UIItemInfoLocationBtn"};
    Member<engine::Node> saleNode{this, "UIItemInfoSaleNode"};
    Member<UIItemClick> treasureIcon{this, "UIItemInfoTreasureClickIcon"};
    Member<engine::Label> treasureName{this, "UIItemInfoTreasureClickName"};
    // The layout tells these three labels apart only by number, so two swapped strings would still
    // bind and merely show text in the wrong place.
    Member<engine::Label> exclusiveCaption{this, "UIItemInfoTreasureClickLabel01"};
    Member<engine::Label> exclusiveHero{this, "UIItemInfoTreasureClickLabel02"};
    Member<engine::Label> everyHero{this, "UIItemInfoTreasureClickLabel03"};
    Member<engine::Label> treasureDesc{this, "UIItemInfoTreasureClickDesc"};
    // The same stem without a number is a different label, treasureDesc above.
    Members<engine::Label, kTreasureRows> treasureAttributes{this, "UIItemInfoTreasureClickDesc{}"};
    Members<engine::Label, kTreasureRows> treasureNums{this, "UIItemInfoTreasureClickNum{}"};
    Member<engine::ControlButton> treasureSaleBtn{this, "UIItemInfoTreasureClickSaleBtn"};
    Member<engine::ControlButton> treasureGetBtn{this, "UIItemInfoTreasureClickGetBtn"};
    Member<engine::Label> treasureScore{this, "UIItemInfoTreasureNodeScore"};
    Member<engine::ControlButton> lockBtn{this, "UIItemInfoTreasureClickLockBtn"};
    Member<engine::Node> treasureNode{this, "UIItemInfoTreasureNode"};
    Member<engine::Label> stoneCount{this, "UIItemInfoSaleNodeNumLabel"};
    Member<engine::Label> stoneCaption{this, "UIItemInfoSaleNodeDescLabel01"};
};

// The dialog is the delegate of its own edit box: onEnter() registers it and editBoxReturn() hands
// the typed number to the controller. It stores no count itself; the count being traded lives in
// the controller's TradeState.
class UIItemTrade : public Screen<UIItemTrade, UIPackageLogic>, public engine::EditBoxDelegate {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Package/UIItemTrade.ccbi";
    // Eight characters allow at most 99999999, which fits a 32-bit int, so the atoi in
    // editBoxReturn() cannot overflow. Ten digits could.
    static constexpr int kInputLength = 8;

    Member<engine::Label> saleTitle{this, "UIItemTradeTitleSale"};
    Member<engine::ControlButton> minusBtn{this, "UIItemTradeMinusBtn"};
    Member<engine::ControlButton> plusBtn{this, "UIItemTradePlusBtn"};
    Member<engine::EditBox> input{this, "UIItemTradeInputBox"};
    Member<engine::ControlButton> allBtn{this, "UIItemTradeAllBtn"};
    Members<engine::Label, 2> captions{this, "UIItemTradeDescLabel{:02}"};
    Member<engine::Label> price{this, "UIItemTradePrice"};
    Member<engine::Sprite> priceIcon{this, "UIItemTradePriceIcon"};
    Member<engine::Label> totalPrice{this, "UIItemTradeTotalPrice"};
    Member<engine::Sprite> totalPriceIcon{this, "UIItemTradeTotalPriceIcon"};
    Member<engine::ControlButton> cancelBtn{this, "UIItemTradeCancelBtn"};
    Member<engine::ControlButton> confirmBtn{this, "UIItemTradeConfirmBtn"};
    // The controller has no handler named after this button, so bind() has to supply one.
    Member<engine::ControlButton> closeBtn{this, "UIItemTradeCloseBtn"};

    // Carries no override, unlike the two functions below, so the compiler would not report a
    // changed name or signature here.
    void bind(Binder& layout);
    void onEnter() override;
    void editBoxReturn(engine::EditBox& box) override;
};

// Offers only fixed choices and has no field for a count. The stack it acts on is kept by the
// controller in useId_, and kUseAtOnce limits what one press uses.
class UIUse : public Screen<UIUse, UIPackageLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Package/UIUse.ccbi";

    Member<engine::ControlButton> oneBtn{this, "UIUseOneBtn"};
    Member<engine::ControlButton> allBtn{this, "UIUseAllBtn"};
    Member<engine::ControlButton> cancelBtn{this, "UIUseCancelBtn"};
};

class UIGetItemNew : public Screen<UIGetItemNew, UIPackageLogic> {
public:
    static constexpr bool kCover = true;
    // Shared by icons and names, so that a slot's icon and its name have the same index. Goods and
    // treasures draw on the same ten slots.
    static constexpr int kSlots = 10;
    static constexpr const char* kLayout = "20130603/Files/Package/UIGetItemNew.ccbi";

    Member<engine::ControlButton> okBtn{this, "UIGetItemNewBtn"};
    // Gets its handler from bind(), as the controller declares none under this button's name.
    Member<engine::ControlButton> closeBtn{this, "UIGetItemNewCloseBtn"};
    Member<engine::Node> ani1{this, "UIGetItemNewAni1"};
    Members<UIItemClick, kSlots> icons{this, "UIGetItemNewIcon{}"};
    // Slot 2 pairs UIGetItemNewIcon2 with UIGetItemNewIcon2Name.
    Members<engine::Label, kSlots> names{this, "UIGetItemNewIcon{}Name"};
    // Experience and gold have marks and numbers of their own, so they take up none of the ten
    // slots.
    Member<engine::Sprite> expMark{this, "UIGetItemNewGetEXP"};
    Member<engine::Label> expNum{this, "UIGetItemNewGetEXPNum"};
    Member<engine::Sprite> goldMark{this, "UIGetItemNewGetGold"};
    Member<engine::Label> goldNum{this, "UIGetItemNewGetGoldNum"};
    Member<engine::Node> ani2{this, "UIGetItemNewAni2"};

    void bind(Binder& layout);
};
