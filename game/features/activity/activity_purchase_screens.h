// The activity centre's purchase pages (two gift packs and the VIP page), the gift shop window with its goods row.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIActivityLogic;

// One gift of a gift pack: its goods, what it holds and its buy button.
struct GiftPackGift {
    // The count is shared by both pack pages, so changing it asks both layouts for a different
    // number of item nodes per gift.
    static constexpr int kContents = 4;
    // These three have no initialisers here because the struct is not a screen. The page that owns
    // the gift supplies itself and the node names.
    Member<UIItemClick> icon;
    Members<UIItemClick, kContents> contents;
    Member<CCSpriteButton> buyBtn;
};

// Kind 16: two gifts bought with money.
class UIActivityGiftPack1 : public Screen<UIActivityGiftPack1, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityGiftPack1.ccbi";

    Member<engine::Label> name1{this, "UIActivityGiftPack1Name1"};
    Member<engine::Label> name2{this, "UIActivityGiftPack1Name2"};
    // The braces are a format pattern that gives each label its number padded to two digits, so 1
    // becomes 01.
    Members<engine::Label, 4> descLabels{this, "UIActivityGiftPack1DescLabel{:02}"};
    Member<engine::Label> timeDesc{this, "UIActivityGiftPack1TimeDesc"};
    Member<engine::Label> desc{this, "UIActivityGiftPack1Desc"};
    // Every member gets the page as its owner, not the struct, so all nodes are looked up in the
    // page's layout. The Gift1 and Gift2 prefixes keep the two gifts apart, and the item pattern
    // here is not zero-padded, unlike that of descLabels.
    GiftPackGift gifts[2] = {
        {{this, "UIActivityGiftPack1Gift1"}, {this, "UIActivityGiftPack1Gift1Item{}"}, {this, "UIActivityGiftPack1Gift1BuyBtn"}},
        {{this, "UIActivityGiftPack1Gift2"}, {this, "UIActivityGiftPack1Gift2Item{}"}, {this, "UIActivityGiftPack1Gift2BuyBtn"}}};
};

// Kind 21: two gifts bought with diamonds, each with its price.
class UIActivityGiftPack2 : public Screen<UIActivityGiftPack2, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityGiftPack2.ccbi";

    Members<engine::Label, 6> descLabels{this, "UIActivityGiftPack2DescLabel{:02}"};
    // Prices and their icons are fields of the page, not of GiftPackGift, because the first pack
    // uses the same struct and has no price nodes. The number in the name pairs them with the
    // gifts: price1 belongs to gifts[0], price2 to gifts[1].
    Member<engine::Label> price1{this, "UIActivityGiftPack2Price1"};
    Member<engine::Label> price2{this, "UIActivityGiftPack2Price2"};
    Member<engine::Label> timeDesc{this, "UIActivityGiftPack2TimeDesc"};
    Member<engine::Label> desc{this, "UIActivityGiftPack2Desc"};
    Member<engine::Sprite> price1Icon{this, "UIActivityGiftPack2Price1Icon"};
    Member<engine::Sprite> price2Icon{this, "UIActivityGiftPack2Price2Icon"};
    GiftPackGift gifts[2] = {
        {{this, "UIActivityGiftPack2Gift1"}, {this, "UIActivityGiftPack2Gift1Item{}"}, {this, "UIActivityGiftPack2Gift1BuyBtn"}},
        {{this, "UIActivityGiftPack2Gift2"}, {this, "UIActivityGiftPack2Gift2Item{}"}, {this, "UIActivityGiftPack2Gift2BuyBtn"}}};
};

// The gift shop: its two kinds of goods in one table, and the diamonds held beside the second.
class UIActivityShop : public Screen<UIActivityShop, UIActivityLogic> {
public:
    // Among the screens here only the shop sets this flag, as it is a window with its own close
    // button and not a page inside the activity window.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityShop.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIActivityShopCloseBtn"};
    Member<CCSpriteButton> gift1Btn{this, "UIActivityShopGift1Btn"};
    Member<CCSpriteButton> gift2Btn{this, "UIActivityShopGift2Btn"};
    Member<engine::Label> title{this, "UIActivityShopTitle"};
    Member<CustomTableView> table{this, "UIActivityShopScrollView"};
    Member<engine::Label> coinNum{this, "UIActivityShopCoinNum"};
    Member<engine::Sprite> coinIcon{this, "UIActivityShopCoinIcon"};
    Member<engine::Node> node{this, "UIActivityShopNode"};
    // Track and thumb are nine-slice sprites, so they can be stretched to the length needed
    // without distorting their ends.
    Member<engine::NineSliceSprite> track{this, "UIActivityShopProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIActivityShopProgressBar"};
    Member<engine::Node> barNode{this, "UIActivityShopProgressBarNode"};
};

// One row of the shop's table. It is a screen with a layout of its own, so every row has its own
// set of handles and its own buy button.
class UIActivityShopBar : public Screen<UIActivityShopBar, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityShopBar.ccbi";

    // The row uses the slider variant of the item icon, where the fixed pages above use plain
    // UIItemClick.
    Member<UIItemClickSlider> icon{this, "UIActivityShopBarIcon"};
    Member<engine::Label> name{this, "UIActivityShopBarName"};
    Member<engine::Sprite> priceIcon{this, "UIActivityShopBarPriceIcon"};
    Member<engine::Label> price{this, "UIActivityShopBarPrice"};
    Member<engine::Node> sellNode{this, "UIActivityShopBarSellNode"};
    Member<CCSpriteButton> buyBtn{this, "UIActivityShopBarBuyBtn"};
};

// Kind 3: the player's VIP grade and progress, and the gift of any grade.
class UIActivityVIP : public Screen<UIActivityVIP, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityVIP.ccbi";
    // Past nine items the two-digit pattern of the item names matters: 9 is looked up as 09 and 10
    // as 10.
    static constexpr int kGiftItems = 12;

    Member<engine::Sprite> progressBar{this, "UIActivityVIPProgressBar"};
    Member<engine::Sprite> crown{this, "UIActivityVIPCrown"};
    Member<engine::Sprite> word1{this, "UIActivityVIPWord1"};
    Member<engine::Sprite> flag1{this, "UIActivityVIPFlag1"};
    Member<engine::Sprite> word2{this, "UIActivityVIPWord2"};
    Member<engine::Sprite> flag2{this, "UIActivityVIPFlag2"};
    // Nodes named UIVIPNode3 belong to the gift part of the page (grade number, description and
    // items), so the prefix differs from the page's own UIActivityVIP names.
    Member<engine::Sprite> gradeNumber{this, "UIVIPNode3Number"};
    Member<UIPlayerActionClick> playerIcon{this, "UIActivityVIPPlayerIcon"};
    Member<engine::Label> vipDesc{this, "UIActivityVIPDesc"};
    Member<engine::Label> giftDesc{this, "UIVIPNode3DescLabel"};
    Member<CCSpriteButton> rechargeBtn{this, "UIActivityVIPRechargeBtn"};
    Member<CCSpriteButton> previousBtn{this, "UIActivityVIPPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIActivityVIPNextBtn"};
    Member<engine::Node> node1{this, "UIVIPNode1"};
    Member<engine::Node> node3{this, "UIVIPNode3"};
    Members<UIItemClick, kGiftItems> items{this, "UIVIPNode3Item{:02}"};

    // The VIP page is the one screen here that declares a binding step of its own; the others rely
    // on their field initialisers.
    void bind(Binder& layout);
};
