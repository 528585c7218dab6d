// The activity pages of one reward each (the day's recharge and the time-limited arena) and the recharge-rewards page
// with its product rows.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"

class UIActivityLogic;

// Kind 15: the reward of the day's recharge, and the button that recharges or claims it.
class UIActivityDayRecharge : public Screen<UIActivityDayRecharge, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityDayRecharge.ccbi";
    static constexpr int kItems = 5;

    Members<UIItemClick, kItems> items{this, "UIActivityDayRechargeItem{}"};
    Member<CCSpriteButton> getBtn{this, "UIActivityDayRechargeGetBtn"};
    Member<engine::Label> descLabel01{this, "UIActivityDayRechargeDescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivityDayRechargeTimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivityDayRechargeDescLabel02"};
    Member<engine::Label> desc{this, "UIActivityDayRechargeDesc"};
};

// Kind 11: fights in the arena within the activity's time, counted against the need, for one reward.
class UIActivityArenaTimeLimited : public Screen<UIActivityArenaTimeLimited, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityArenaTimeLimited.ccbi";
    static constexpr int kItems = 5;

    Member<engine::Label> descLabel03{this, "UIActivityArenaTimeLimitedDescLabel03"};
    Member<engine::Label> count{this, "UIActivityArenaTimeLimitedCount"};
    Members<UIItemClick, kItems> items{this, "UIActivityArenaTimeLimitedItem{}"};
    Member<CCSpriteButton> getBtn{this, "UIActivityArenaTimeLimitedGetBtn"};
    Member<engine::Label> descLabel01{this, "UIActivityArenaTimeLimitedDescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivityArenaTimeLimitedTimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivityArenaTimeLimitedDescLabel02"};
    Member<engine::Label> desc{this, "UIActivityArenaTimeLimitedDesc"};
};

// Kind 4: every recharge product with the goods that come with it.
class UIActivityHero : public Screen<UIActivityHero, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityHero.ccbi";

    Member<engine::NineSliceSprite> track{this, "UIActivityHeroProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIActivityHeroProgressBar"};
    Member<engine::Label> label{this, "UIActivityHeroLabel"};
    Member<CustomScrollView> scrollView{this, "UIActivityHeroScrollView"};
};

// One product of the recharge-rewards page: its price, its goods, and the way to the recharge window.
class UIHeroScrollView : public Screen<UIHeroScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIHeroScrollView.ccbi";
    static constexpr int kIcons = 9;

    Member<engine::Label> label{this, "UIHeroScrollViewLabel"};
    Member<CCSpriteButton> gotoBtn{this, "UIHeroScrollViewGotoBtn"};
    Members<UIItemClickSlider, kIcons> icons{this, "UIHeroScrollViewIcon{}"};
};
