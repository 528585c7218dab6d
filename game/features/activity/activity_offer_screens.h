// The popups that sell recharge products outside the activity window: the first-recharge offer, the second offer
// with its six tiers, and the month card.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// Ties three popup layouts to typed members, each built with its popup and the name of a layout
// node. All three name UIActivityLogic as their handler and declare no behaviour of their own. The
// tiers and rewards are fixed-size groups whose names come from a pattern with the index put in,
// so a group's size and pattern have to agree with the layout file.
class UIActivityLogic;

class UIFirstRecharge : public Screen<UIFirstRecharge, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIFirstRecharge.ccbi";

    Member<engine::Sprite> image{this, "UIFirstRechargeImage"};
    Member<engine::ControlButton> closeBtn{this, "UIFirstRechargeCloseBtn"};
    Member<CCSpriteButton> rechargeBtn{this, "UIFirstRechargeBtn"};
    Member<CCSpriteButton> getBtn{this, "UIFirstRechargeGetBtn"};
    Member<engine::Label> title{this, "UIFirstRechargeTitle"};
};

class UIFirstRecharge2 : public Screen<UIFirstRecharge2, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIFirstRecharge2.ccbi";
    // Sizes all five groups below, so one index stands for the same tier in its flag, texts and
    // button.
    static constexpr int kTiers = 6;

    Member<engine::ControlButton> closeBtn{this, "UIFirstRecharge2CloseBtn"};
    Members<engine::Sprite, kTiers> flags{this, "UIFirstRecharge2Flag{}"};
    Members<engine::Label, kTiers> descs{this, "UIFirstRecharge2Desc{}"};
    Members<engine::Label, kTiers> numbers{this, "UIFirstRecharge2Number{}"};
    // This pattern pads the index to two digits, so 3 gives UIFirstRecharge2DescLabel03, while the
    // other four groups would give a plain 3.
    Members<engine::Label, kTiers> descLabels{this, "UIFirstRecharge2DescLabel{:02}"};
    Members<engine::ControlButton, kTiers> buttons{this, "UIFirstRecharge2Btn{}"};

};

class UIMonthPay : public Screen<UIMonthPay, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIMonthPay.ccbi";
    static constexpr int kRewards = 6;

    Member<engine::Label> title1{this, "UIMonthPayTitle1"};
    Member<engine::Label> title2{this, "UIMonthPayTitle2"};
    Member<engine::Label> desc{this, "UIMonthPayDesc"};
    Member<engine::Label> countLabel{this, "UIMonthPayCountLabel"};
    Member<engine::Label> countNum{this, "UIMonthPayCountNum"};
    Member<engine::Label> unable{this, "UIMonthPayUnable"};
    Member<engine::ControlButton> closeBtn{this, "UIMonthPayCloseBtn"};
    Member<CCSpriteButton> buyBtn{this, "UIMonthPayBuyBtn"};
    Member<CCSpriteButton> getBtn{this, "UIMonthPayGetBtn"};
    // The index falls inside the name here: 3 gives UIMonthPayRewardNode3Icon.
    Members<UIItemClick, kRewards> rewards{this, "UIMonthPayRewardNode{}Icon"};
    Member<engine::Sprite> alreadyGet{this, "UIMonthPayAlreadyGet"};
};
