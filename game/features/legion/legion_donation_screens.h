// The legion's soul-stone donation page with its rows, and the popup of who gave to the player's own request.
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

class UILegionLogic;

// Tab 4 of the legion frame: the members' open requests, those the player can give to first.
class UILegionDonation : public Screen<UILegionDonation, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDonation.ccbi";

    Member<engine::Label> descLabel01{this, "UILegionDonationDescLabel01"};
    Member<CustomTableView> list{this, "UILegionDonationScrollView"};
    Member<engine::NineSliceSprite> track{this, "UILegionDonationProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UILegionDonationProgressBar"};
    Member<engine::ControlButton> askBtn{this, "UILegionDonationAskBtn"};
    Member<engine::ControlButton> recordBtn{this, "UILegionDonationRecordBtn"};
};

// One request; its give button's tag is its row.
class UILegionDonationScrollView : public Screen<UILegionDonationScrollView, UILegionLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDonationScrollView.ccbi";
    // The bar's scale across for a whole request: its fill is drawn 500 points wide within a 128-point track.
    static constexpr float kBarFull = 0.246F;

    Member<UIPlayerActionClick> playerIcon{this, "UILegionDonationScrollViewPlayerIcon"};
    Member<engine::Label> playerName{this, "UILegionDonationScrollViewPlayerName"};
    Member<UIItemClickSlider> icon{this, "UILegionDonationScrollViewIcon"};
    Member<engine::Label> cardName{this, "UILegionDonationScrollViewCardName"};
    Member<engine::Node> bar{this, "UILegionDonationScrollViewBar"};
    Member<engine::Label> num{this, "UILegionDonationScrollViewNum"};
    Member<CustomControlButton> giveBtn{this, "UILegionDonationScrollViewBtn"};
    Member<engine::Label> descLabel01{this, "UILegionDonationScrollViewDescLabel01"};
    Member<engine::Label> count{this, "UILegionDonationScrollViewCount"};
};

// Who gave to the player's request: the stone with the count so far and up to five donors.
class UILegionDonationResult : public Screen<UILegionDonationResult, UILegionLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Legion/UILegionDonationResult.ccbi";
    static constexpr int kDonors = 5;

    Member<engine::Label> descLabel01{this, "UILegionDonationResultDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UILegionDonationResultCloseBtn"};
    Member<engine::Label> descLabel02{this, "UILegionDonationResultDescLabel02"};
    Member<UIItemClick> itemIcon{this, "UILegionDonationResultItemIcon"};
    Member<engine::Label> descLabel03{this, "UILegionDonationResultDescLabel03"};
    Members<UICharacterActionClick1, kDonors> donors{this, "UILegionDonationResultPlayerIcon{:02}"};
    Member<engine::ControlButton> confirmBtn{this, "UILegionDonationResultConfirmBtn"};
};
