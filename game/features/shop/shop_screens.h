// The shop's window (the trader, the row of offers, the currencies held, refreshing and the stores either side) and
// one offer of its row.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"

// Lays out two screens as data: fields built with their owner and a layout name, beside the path
// of the layout they belong to. UIShopLogic drives both, holding one UIShop as its window and a
// vector of UIShopBar as its slots. The logic's header includes this one, so the controller is
// only declared here, which is enough for a template argument.
class UIShopLogic;

class UIShop : public Screen<UIShop, UIShopLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Shop/UIShop.ccbi";

    // One currency's number, icon and enclosing node, grouped so that the three can be handled by
    // index.
    struct Coin {
        Member<engine::Label> num;
        Member<engine::Sprite> icon;
        Member<engine::Node> node;
    };

    // The button's layout name is also the tail of its handler in the controller,
    // onClickButtonCallBack_UIShopCloseBtn; the other shop buttons pair up the same way, so the
    // two sides must be renamed together.
    Member<engine::ControlButton> closeBtn{this, "UIShopCloseBtn"};
    Member<engine::Label> title{this, "UIShopTitle"};
    Member<engine::Label> name{this, "UIShopName"};
    Member<engine::Sprite> traderHead{this, "UIShopTraderHeadIcon"};
    Member<engine::Label> talk{this, "UIShopTalk"};
    Member<engine::ControlButton> changeBtn{this, "UIShopChangeBtn"};
    Member<engine::Label> tipLabel{this, "UIShopTipLabel"};
    Member<CustomScrollView> scrollView{this, "UIShopScrollView"};
    Member<engine::ControlButton> previousBtn{this, "UIShopPreviousBtn"};
    Member<engine::ControlButton> nextBtn{this, "UIShopNextBtn"};
    // Index and layout number differ by one: coins[0] carries the UIShopCoin1 names and coins[2]
    // the UIShopCoin3 names.
    std::array<Coin, 3> coins{Coin{{this, "UIShopCoin1Num"}, {this, "UIShopCoin1Icon"}, {this, "UIShopCoinNode1"}},
                              Coin{{this, "UIShopCoin2Num"}, {this, "UIShopCoin2Icon"}, {this, "UIShopCoinNode2"}},
                              Coin{{this, "UIShopCoin3Num"}, {this, "UIShopCoin3Icon"}, {this, "UIShopCoinNode3"}}};
    Member<engine::Label> emptyFlag{this, "UIShopEmptyFlag"};
    Member<engine::Label> refreshTimeTip{this, "UIShopRefreshTimeTip"};
    Member<engine::NineSliceSprite> track{this, "UIShopProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIShopProgressBar"};
    Member<engine::Node> progressBarNode{this, "UIShopProgressBarNode"};
    Member<engine::Label> freeTip{this, "UIShopFreeTip"};
    Member<engine::Label> freeTip2{this, "UIShopFreeTip2"};

    void onEnter() override;
};

class UIShopBar : public Screen<UIShopBar, UIShopLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Shop/UIShopBar.ccbi";

    // Every slot uses this one name, so the controller's handler must tell the slots apart by its
    // sender.
    Member<CustomControlButton> btn{this, "UIShopBarBtn"};
    Member<UIItemClickSlider> icon{this, "UIShopBarIcon"};
    Member<engine::Label> name{this, "UIShopBarName"};
    Member<engine::Sprite> priceIcon{this, "UIShopBarPriceIcon"};
    Member<engine::Label> price{this, "UIShopBarPrice"};
    Member<engine::Node> sellNode{this, "UIShopBarSellNode"};
    Member<engine::Label> sellOutLabel{this, "UIShopBarSellOutLabel"};

    void onEnter() override;
};
