// The activity centre's screens outside its window: the online gifts' countdown popup and its look-up of the whole
// chain, the notice popup, the share popup, the answer book and the gift-code popup; and the information pages the
// window shows (the town crier's announcement, the messengers' circle, the gift-code page).
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

class UIActivityLogic;

// The next gift of the online chain, the time to it, and the ways to claim it and to look at the whole chain.
class UIActivityCountdown : public Screen<UIActivityCountdown, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityCountdown.ccbi";
    static constexpr float kItemsCentre = 190, kItemStep = 120;  // the middle of the items' row, and their spacing

    Member<engine::ControlButton> closeBtn{this, "UIActivityCountdownCloseBtn"};
    Member<engine::Label> title{this, "UIActivityCountdownTitle"};
    Member<engine::Label> descLabel01{this, "UIActivityCountdownDescLabel01"};
    Member<CCSpriteButton> getBtn{this, "UIActivityCountdownGetBtn"};
    Member<CCSpriteButton> lookupBtn{this, "UIActivityCountdownLookupBtn"};
    Member<engine::Label> count{this, "UIActivityCountdownCount"};
    Members<UIItemClick, 3> items{this, "UIActivityCountdownItem{}"};
};

class UICountdownLookup : public Screen<UICountdownLookup, UIActivityLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Activity/UICountdownLookup.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UICountdownLookupCloseBtn"};
    Member<engine::Label> title{this, "UICountdownLookupTitle"};
    Member<CustomTableView> list{this, "UICountdownLookupScrollView"};
    Member<engine::NineSliceSprite> track{this, "UICountdownLookupProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UICountdownLookupProgressBar"};
    Member<engine::Label> descLabel01{this, "UICountdownLookupDescLabel01"};
    Member<engine::Label> count{this, "UICountdownLookupCount"};
};

// One gift of the chain: its text, its items and the mark of a gift taken.
class UICountdownScrollView : public Screen<UICountdownScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UICountdownScrollView.ccbi";

    Member<engine::Label> desc{this, "UICountdownScrollViewDesc"};
    Members<UIItemClickSlider, 5> icons{this, "UICountdownScrollViewIcon{}"};
    Member<engine::Node> flag{this, "UICountdownScrollViewFlag"};
};
