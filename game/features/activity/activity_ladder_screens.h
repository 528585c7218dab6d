// The reward-ladder pages of the activity centre and their rows: one row a tier, with its text, up to five reward
// items, a claim button and the mark of a tier claimed. The ladders differ only in their names, so each page and row
// takes its members' names from a list beside it.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

class UIActivityLogic;

// A ladder page: the activity's time and text over the list of its tiers.
template <class Self, class Names>
class UIActivityLadderPage : public Screen<Self, UIActivityLogic> {
public:
    Member<CustomTableView> list{this, Names::kList};
    Member<engine::NineSliceSprite> track{this, Names::kTrack};
    Member<engine::NineSliceSprite> thumb{this, Names::kThumb};
    Member<engine::Label> descLabel01{this, Names::kDescLabel01};
    Member<engine::Label> timeDesc{this, Names::kTimeDesc};
    Member<engine::Label> descLabel02{this, Names::kDescLabel02};
    Member<engine::Label> desc{this, Names::kDesc};
};

// A tier's row: its text, its reward items, the claimed mark and its button (a claim, or a way to the recharge).
template <class Self, class Names>
class UIActivityLadderRow : public Screen<Self, UIActivityLogic> {
public:
    Member<engine::Label> desc{this, Names::kDesc};
    Members<UIItemClickSlider, 5> icons{this, Names::kIcons};
    Member<engine::Node> flag{this, Names::kFlag};
    Member<CCSpriteButton> button{this, Names::kButton};
};

#define ACTIVITY_LADDER_PAGE_NAMES(Page)                                             \
    static constexpr const char* kList = #Page "ScrollView";                         \
    static constexpr const char* kTrack = #Page "ProgressBarBack";                   \
    static constexpr const char* kThumb = #Page "ProgressBar";                       \
    static constexpr const char* kDescLabel01 = #Page "DescLabel01";                 \
    static constexpr const char* kTimeDesc = #Page "TimeDesc";                       \
    static constexpr const char* kDescLabel02 = #Page "DescLabel02";                 \
    static constexpr const char* kDesc = #Page "Desc";
#define ACTIVITY_LADDER_ROW_NAMES(Row, Button)                                       \
    static constexpr const char* kDesc = #Row "Desc";                                \
    static constexpr const char* kIcons = #Row "Icon{}";                             \
    static constexpr const char* kFlag = #Row "Flag";                                \
    static constexpr const char* kButton = #Row #Button;

// Declares a ladder page and its row, each with its layout.
#define ACTIVITY_LADDER(Page, Row, Button)                                                                   \
    struct Page##Names {                                                                                     \
        ACTIVITY_LADDER_PAGE_NAMES(Page)                                                                     \
    };                                                                                                       \
    class Page : public UIActivityLadderPage<Page, Page##Names> {                                            \
    public:                                                                                                  \
        static constexpr const char* kLayout = "20130603/Files/Activity/" #Page ".ccbi";                     \
    };                                                                                                       \
    struct Row##Names {                                                                                      \
        ACTIVITY_LADDER_ROW_NAMES(Row, Button)                                                               \
    };                                                                                                       \
    class Row : public UIActivityLadderRow<Row, Row##Names> {                                                \
    public:                                                                                                  \
        static constexpr const char* kLayout = "20130603/Files/Activity/" #Row ".ccbi";                      \
    };

ACTIVITY_LADDER(UIActivityGrade, UIGradeScrollView, GetBtn)
ACTIVITY_LADDER(UIActivityForce, UIForceScrollView, GetBtn)
ACTIVITY_LADDER(UIActivityArenaLevel, UIArenaLevelScrollView, GetBtn)
ACTIVITY_LADDER(UIActivityCumulativeRecharge, UICumulativeRechargeScrollView, GetBtn)
ACTIVITY_LADDER(UIActivityLotteryCount, UILotteryCountScrollView, GetBtn)
ACTIVITY_LADDER(UIActivityRechargeOne, UIRechargeOneScrollView, GotoBtn)

#undef ACTIVITY_LADDER
#undef ACTIVITY_LADDER_ROW_NAMES
#undef ACTIVITY_LADDER_PAGE_NAMES

// The server-wide ladder: every player's count toward one target, with a bar, over tiers that are only shown.
class UIActivityServer : public Screen<UIActivityServer, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIActivityServer.ccbi";
    static constexpr float kFullBar = 0.56f;  // the bar's scale at the target

    Member<CustomTableView> list{this, "UIActivityServerScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIActivityServerProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIActivityServerProgressBar"};
    Member<engine::NineSliceSprite> barBack{this, "UIActivityServerProgressBarBack2"};
    Member<engine::Node> bar{this, "UIActivityServerProgressBar2"};
    Member<CCSpriteButton> rechargeBtn{this, "UIActivityServerRechargeBtn"};
    Member<engine::Label> descLabel03{this, "UIActivityServerDescLabel03"};
    Member<engine::Label> num{this, "UIActivityServerNum"};
    Member<engine::Label> descLabel01{this, "UIActivityServerDescLabel01"};
    Member<engine::Label> timeDesc{this, "UIActivityServerTimeDesc"};
    Member<engine::Label> descLabel02{this, "UIActivityServerDescLabel02"};
    Member<engine::Label> desc{this, "UIActivityServerDesc"};
};

class UIServerScrollView : public Screen<UIServerScrollView, UIActivityLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Activity/UIServerScrollView.ccbi";

    Member<engine::Label> desc{this, "UIServerScrollViewDesc"};
    Members<UIItemClickSlider, 5> icons{this, "UIServerScrollViewIcon{}"};
    Member<engine::Node> flag{this, "UIServerScrollViewFlag"};
};
