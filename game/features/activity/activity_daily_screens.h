// The daily pages of the activity centre: the monthly sign-in calendar, six days a row; the seven-day gifts, a row a
// day; and the newcomer carnival, seven day tabs of reward entries with their own claim buttons.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIActivityLogic;

class UIActivitySignIn : public Screen<UIActivitySignIn, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivitySignIn.ccbi";

    Member<CustomTableView> list{this, "UISignInScrollView"};
    Member<engine::NineSliceSprite> track{this, "UISignInNodeProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UISignInNodeProgressBar"};
    Member<engine::Label> title{this, "UISignInNodeTitle"};
    Member<engine::Label> descLabel01{this, "UIActivityDescLabel01"};
    Member<engine::Label> count{this, "UISignInNodeCount"};
    Member<engine::Label> vipTips{this, "UISignInNodeVIPTips"};
};

// Six days of the calendar; the seventh slot is the layout's own.
class UISignInScrollView : public Screen<UISignInScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UISignInScrollView.ccbi";
    static constexpr int kDaysARow = 6;

    Members<UIItemClickSliderSignIn, 7> icons{this, "UISignInScrollViewIcon{}"};
};

class UIActivity7Day : public Screen<UIActivity7Day, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivity7Day.ccbi";

    Member<CustomTableView> list{this, "UI7DayScrollView"};
    Member<engine::NineSliceSprite> track{this, "UI7DayProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UI7DayProgressBar"};
    Member<engine::Label> descLabel01{this, "UIActivity7DayDescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivity7DayTimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivity7DayDescLabel02"};
    Member<engine::Label> desc{this, "UIActivity7DayDesc"};
};

// One day of the seven: its caption, its gifts, the mark of a day taken and the button of the day to take.
class UI7DayScrollView : public Screen<UI7DayScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UI7DayScrollView.ccbi";

    Member<engine::Label> day{this, "UI7DayScrollViewDay"};
    Members<UIItemClickSlider, 5> icons{this, "UI7DayScrollViewIcon{}"};
    Member<engine::Node> flag{this, "UI7DayScrollViewFlag"};
    Member<CCSpriteButton> getBtn{this, "UI7DayScrollViewGetBtn"};
};

class UIActivity7Day2 : public Screen<UIActivity7Day2, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivity7Day2.ccbi";

    Member<engine::Label> desc2{this, "UIActivity7Day2Desc2"};
    Member<engine::Label> descLabel01{this, "UIActivity7Day2DescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivity7Day2TimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivity7Day2DescLabel02"};
    Member<engine::Label> desc{this, "UIActivity7Day2Desc"};
    Member<CustomTableView> list{this, "UIActivity7Day2ScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIActivity7Day2ProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIActivity7Day2ProgressBar"};
    Member<CCSpriteButton> previousBtn{this, "UIActivity7Day2VIPPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIActivity7Day2NextBtn"};

    // The layout's selectors do not follow the buttons' names.
    void bind(Binder& layout);
};

class UI7DayScrollView2 : public Screen<UI7DayScrollView2, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UI7DayScrollView2.ccbi";

    Member<engine::Label> desc{this, "UI7DayScrollView2Desc"};
    Members<UIItemClickSlider, 5> icons{this, "UI7DayScrollView2Icon{}"};
    Member<engine::Node> flag{this, "UI7DayScrollView2Flag"};
    Member<CCSpriteButton> getBtn{this, "UI7DayScrollView2GetBtn"};
};
