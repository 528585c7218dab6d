// The synthesis window (its two tabs, six input slots, the result slot, the synthesise button and the list of
// candidates), one row of six candidates, and the effect layer the window's layout holds.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UISynthsisLogic;

class UISynthsis : public Screen<UISynthsis, UISynthsisLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Synthsis/UISynthsis.ccbi";
    static constexpr int kSlots = 6;

    Member<engine::Label> title{this, "UISynthsisTitle"};
    Member<engine::ControlButton> closeBtn{this, "UISynthsisCloseBtn"};
    Member<CCSpriteButton> baoZangBtn{this, "UISynthsisBaoZangBtn"};
    Member<CCSpriteButton> hunShiBtn{this, "UISynthsisHunShiBtn"};
    Member<engine::Node> effect{this, "UISynthsisEffect"};
    Member<engine::Node> doneEffect{this, "UISynthsisDoneEffect"};
    Members<engine::Sprite, kSlots> lines{this, "UISynthsisLine{}"};
    Members<engine::Sprite, kSlots> backLights{this, "UISynthsisItemBackLight{}"};
    Members<engine::Sprite, kSlots> backDarks{this, "UISynthsisItemBackDark{}"};
    Members<CCSpriteButton, kSlots> itemBtns{this, "UISynthsisItemBtn{}"};
    Members<UIItemClick, kSlots> itemIcons{this, "UISynthsisItemIcon{}"};
    Member<engine::Sprite> bigBackLight{this, "UISynthsisItemBigBackLight"};
    Member<engine::Sprite> bigBackDark{this, "UISynthsisItemBigBackDark"};
    Member<UIItemClick> bigIcon{this, "UISynthsisItemBigIcon"};
    Member<engine::ControlButton> toDoBtn{this, "UISynthsisToDoBtn"};
    Member<CCSpriteButton> filterBtn{this, "UISynthsisFilterBtn"};
    Member<engine::Label> baoZangTip{this, "UISynthsisBaoZangTip"};
    Member<engine::Label> hunShiTip{this, "UISynthsisHunShiTip"};
    Member<CustomTableView> list{this, "UISynthsisScrollView"};
    Member<engine::NineSliceSprite> track{this, "UISynthsisProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UISynthsisProgressBar"};

    void onEnter() override;
};

// A row of the candidate list: candidates 6r to 6r + 5, left to right.
class UISynthsisScrollView : public Screen<UISynthsisScrollView, UISynthsisLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Synthsis/UISynthsisScrollView.ccbi";
    static constexpr int kIcons = 6;

    Members<UIItemClickSlider, kIcons> items{this, "UISynthsisScrollViewItem{}"};
};

// Only lets the window's layout hold an effect node of its own class.
class UISynthsisEffect : public Screen<UISynthsisEffect> {};
