// The recharge window (the VIP header, the VIP privileges of one grade, and the product pages of diamonds, silver and
// gold keys), one product of its table, and one line of the VIP privilege text.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

// Declares the node bindings of the recharge window and of two smaller screens, one for a product
// and one for a line of privilege text. The classes hold no behaviour of their own: they pair a
// layout path with typed fields, and the first two name UIRechargeLogic as their controller, which
// a forward declaration is enough for here. The window keeps its product table and its VIP part
// under separate nodes, so the two can be switched as wholes. Product and text line have layouts
// of their own because their number varies with the data.
class UIRechargeLogic;

class UIRecharge : public Screen<UIRecharge, UIRechargeLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Recharge/UIRecharge.ccbi";

    // The string is the node's name in the layout and the template argument its expected type, so
    // a change to either has to be made in the layout as well, while the field name is free.
    Member<engine::Label> title{this, "UIRechargeTitle"};
    Member<CCSpriteButton> rechargeBtn{this, "UIRechargeRechargeBtn"};
    // The field says silver but the layout name says Gold; the gold keys have their own button,
    // goldKeyBtn, further down.
    Member<CCSpriteButton> silverBtn{this, "UIRechargeRechargeGoldBtn"};
    Member<CCSpriteButton> privilegeBtn{this, "UIRechargePrivilegeBtn"};
    Member<UIPlayerActionClick> playerIcon{this, "UIRechargePlayerIcon"};
    Member<engine::Sprite> progressBar{this, "UIRechargeProgressBar"};
    Member<engine::Sprite> vipCrown{this, "UIRechargeVIPCrown"};
    Member<engine::Sprite> vipWord1{this, "UIRechargeVIPWord1"};
    Member<engine::Sprite> vipFlag1{this, "UIRechargeVIPFlag1"};
    Member<engine::Sprite> vipWord2{this, "UIRechargeVIPWord2"};
    Member<engine::Sprite> vipFlag2{this, "UIRechargeVIPFlag2"};
    Member<engine::Label> vipDesc{this, "UIRechargeVIPDesc"};
    Member<CCSpriteButton> previousBtn{this, "UIRechargePreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIRechargeNextBtn"};
    Member<engine::ControlButton> closeBtn{this, "UIRechargeCloseBtn"};
    Member<CustomTableView> table{this, "UIRechargeTableView"};
    // Counterpart of vipNode, which is the layout's UIRechargeNode2.
    Member<engine::Node> productNode{this, "UIRechargeNode1"};
    Member<engine::Label> vipLabel{this, "UIRechargeVIPLabel"};
    Member<CustomScrollView> vipScrollView{this, "UIRechargeVIPScrollView"};
    Member<engine::Sprite> vipGiftIcon{this, "UIRechargeVIPGiftIcon"};
    Member<engine::Label> vipGiftName{this, "UIRechargeVIPGiftName"};
    Member<engine::Label> vipGiftDesc{this, "UIRechargeVIPGiftDesc"};
    Member<engine::Label> descLabel01{this, "UIRechargeDescLabel01"};
    Member<CCSpriteButton> vipGiftBtn{this, "UIRechargeVIPGiftBtn"};
    // Track and thumb are the back and front of the second progress bar, separate from progressBar
    // above; both are nine-slice sprites, which can change length without stretching their ends.
    Member<engine::NineSliceSprite> vipTrack{this, "UIRechargeProgressBar2Back"};
    Member<engine::NineSliceSprite> vipThumb{this, "UIRechargeProgressBar2"};
    Member<engine::Node> vipNode{this, "UIRechargeNode2"};
    Member<CCSpriteButton> goldKeyBtn{this, "UIRechargeGoldKeyBtn"};
    Member<engine::Label> coinNum{this, "UIRechargeCoinNodeNum"};
    Member<engine::Label> coinDesc{this, "UIRechargeCoinNodeDescLabel01"};
};

// One product of the table; its buy button's tag is the product's index in its list.
class UIRechargeBar : public Screen<UIRechargeBar, UIRechargeLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Recharge/UIRechargeBar.ccbi";

    Member<engine::Sprite> icon{this, "UIRechargeBarIcon"};
    Member<engine::Label> title{this, "UIRechargeBarTitle"};
    Member<engine::Sprite> titleIcon{this, "UIRechargeBarTitleIcon01"};
    Member<engine::Label> desc{this, "UIRechargeBarDesc"};
    Member<CCSpriteButton> buyBtn{this, "UIRechargeBarBuyBtn"};
    // Three coloured backs stand behind a single tip label, so the colour is chosen by which back
    // is visible, not by tinting one sprite.
    Member<engine::Sprite> tipBackRed{this, "UIRechargeBarTipBackRed"};
    Member<engine::Sprite> tipBackGreen{this, "UIRechargeBarTipBackGreen"};
    Member<engine::Sprite> tipBackYellow{this, "UIRechargeBarTipBackYellow"};
    Member<engine::Label> tip{this, "UIRechargeBarTip"};
    Member<UIItemClickSlider> giftIcon{this, "UIRechargeBarGiftIcon"};
};

// One line of a VIP grade's privileges.
class UIRechargeScrollView : public Screen<UIRechargeScrollView> {
public:
    static constexpr const char* kLayout = "20130603/Files/Recharge/UIRechargeScrollView.ccbi";

    Member<engine::Label> label{this, "UIRechargeScrollViewLabel"};
    Member<engine::Sprite> line{this, "UIRechargeScrollViewLine"};
};
