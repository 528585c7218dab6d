// The tower's screens: the floor map with its pages of gates, a floor's panel, the climbers' ranking and the rewards
// of every tenth floor. The instance controller fills them all.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"

// Declares the tower's windows and the parts their lists are built from, as sets of controls bound
// to .ccbi layouts. A Member pairs a typed control with the name it carries in the layout; the
// gate page, whose controls sit in nested arrays, declares a bind method for that instead. Four
// classes are covering windows with a close button: the map, the floor panel, the ranking and the
// rewards. The other three are a map page and two list rows, which have neither. No game state is
// kept here, and UIInstanceLogic is named only as a template argument, for which a forward
// declaration is enough.
class UIInstanceLogic;

// The entry window: two mode buttons, a table that holds the map pages, and buttons for the
// ranking and the rewards. The normal and hard buttons occur again in those two windows under
// their own prefixes, so a button name belongs to one window.
class UITower : public Screen<UITower, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITower.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITowerCloseBtn"};
    Member<engine::ControlButton> normalBtn{this, "UITowerNormalBtn"};
    Member<engine::ControlButton> hardBtn{this, "UITowerHardBtn"};
    Member<engine::Label> title{this, "UITowerTitle"};
    Member<engine::Label> descLabel01{this, "UITowerDescLabel01"};
    Member<engine::Label> time{this, "UITowerTime"};
    // A table rather than a fixed picture: its cells are UITowerScrollView pages.
    Member<CustomTableView> map{this, "UITowerScrollView"};
    Member<engine::ControlButton> rankingBtn{this, "UITowerRankingButton"};
    Member<engine::ControlButton> rewardBtn{this, "UITowerRewardButton"};
};

// One page of the floor map. Node 1 is the lowest page, 2 and 3 the middle pages in turn, 4 the summit with its one
// gate (its tenth).
class UITowerScrollView : public Screen<UITowerScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerScrollView.ccbi";
    // Gates on a full page. It sizes the inner arrays of gates, so it has to agree with the
    // buttons drawn in the layout.
    static constexpr int kGates = 10;

    // The two controls of one gate, kept together so that code which changes a gate's button finds
    // its picture under the same index.
    struct Gate {
        engine::Ref<engine::ControlButton> button;
        engine::Ref<engine::Sprite> picture;
    };
    // Indices start at 0 while the node numbers start at 1: node 1 is nodes[0] with gates[0], node
    // 3 is nodes[2] with gates[2], and node 4 is nodes[3], which has no row in gates.
    std::array<engine::Ref<engine::Node>, 4> nodes;
    std::array<std::array<Gate, kGates>, 3> gates;  // nodes 1-3
    // Held apart because its page has one gate, not ten; with the three full pages this makes 3 *
    // 10 + 1 = 31 gates to bind.
    Gate summit;                                    // node 4, gate 10

    // These fields are plain Refs that carry no layout name, so they have to be tied to the layout
    // here; a gate added above needs its binding added too.
    void bind(Binder& layout);
};

// Holds three tables at once: the enemies, the rewards and the floor's ranking. Only the ranking
// has a scroll bar, made of a track and a thumb.
class UITowerBar : public Screen<UITowerBar, UIInstanceLogic> {
public:
    // Opened over the tower, which it dims.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerBar.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITowerBarCloseBtn"};
    Member<engine::Label> title{this, "UITowerBarTitle"};
    Member<engine::Label> descLabel01{this, "UITowerBarDescLabel01"};
    Member<engine::Label> descLabel02{this, "UITowerBarDescLabel02"};
    Member<engine::Label> descLabel03{this, "UITowerBarDescLabel03"};
    Member<engine::Label> descLabel04{this, "UITowerBarDescLabel04"};
    Member<CustomTableView> enemies{this, "UITowerBarScrollView1"};
    Member<CustomTableView> rewards{this, "UITowerBarScrollView2"};
    Member<engine::Sprite> expIcon{this, "UITowerBarExpIcon"};
    Member<engine::Sprite> goldIcon{this, "UITowerBarGoldIcon"};
    Member<engine::Sprite> leftIcon{this, "UITowerBarLeftIcon"};
    Member<engine::Sprite> rightIcon{this, "UITowerBarRightIcon"};
    Member<engine::Label> exp{this, "UITowerBarRewardEXPLabel"};
    Member<engine::Label> gold{this, "UITowerBarRewardGoldLabel"};
    Member<engine::Label> force{this, "UITowerBarForce"};
    Member<engine::Label> costSp{this, "UITowerBarCostSP"};
    Member<CustomControlButton> battleBtn{this, "UITowerBarBattleBtn"};
    Member<engine::ControlButton> previousBtn{this, "UITowerBarPreviousBtn"};
    Member<engine::ControlButton> nextBtn{this, "UITowerBarNextBtn"};
    // From here to the thumb the names begin with UIInstanceRanking, not UITowerBar. They must
    // match the layout as they stand, so a rename by this window's prefix would miss them.
    Member<engine::Label> rankingTitle{this, "UIInstanceRankingTitle"};
    Member<engine::Label> rankingDesc{this, "UIInstanceRankingDescLabel01"};
    Member<engine::Label> myTime{this, "UIInstanceRankingMyTime"};
    Member<CustomTableView> ranking{this, "UIInstanceRankingScrollView"};
    Member<engine::NineSliceSprite> rankingTrack{this, "UIInstanceRankingProgressBarBack"};
    Member<engine::NineSliceSprite> rankingThumb{this, "UIInstanceRankingProgressBar"};
    Member<engine::Node> node{this, "UITowerBarNode"};
};

// The climbers' ranking and the tenth floors' rewards share their shape: two tabs over a list with its scroll bar.
class UITowerRanking : public Screen<UITowerRanking, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRanking.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITowerRankingCloseBtn"};
    Member<engine::ControlButton> normalBtn{this, "UITowerRankingNormalBtn"};
    Member<engine::ControlButton> hardBtn{this, "UITowerRankingHardBtn"};
    Member<engine::Label> title{this, "UITowerRankingTitle"};
    // The list's rows are UITowerRankingScrollView; track and thumb below are its scroll bar.
    Member<CustomTableView> list{this, "UITowerRankingScrollView"};
    Member<engine::NineSliceSprite> track{this, "UITowerRankingProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UITowerRankingProgressBar"};
};

// One row of the ranking list, with the climber's head as a clickable icon.
class UITowerRankingScrollView : public Screen<UITowerRankingScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRankingScrollView.ccbi";

    Member<engine::Sprite> cup{this, "UITowerRankingScrollViewCup"};
    Member<engine::Label> num{this, "UITowerRankingScrollViewNum"};
    Member<engine::Label> name{this, "UITowerRankingScrollViewName"};
    Member<engine::Label> descLabel01{this, "UITowerRankingScrollViewDescLabel01"};
    Member<engine::Label> floor{this, "UITowerRankingScrollViewFloor"};
    Member<UICharacterActionClick> icon{this, "UITowerRankingScrollViewIcon"};
};

// Same build as UITowerRanking, but a separate class because its layout and control names differ;
// a change to the shared shape has to be made in both.
class UITowerReward : public Screen<UITowerReward, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerReward.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UITowerRewardCloseBtn"};
    Member<engine::ControlButton> normalBtn{this, "UITowerRewardNormalBtn"};
    Member<engine::ControlButton> hardBtn{this, "UITowerRewardHardBtn"};
    Member<engine::Label> title{this, "UITowerRewardTitle"};
    Member<CustomTableView> list{this, "UITowerRewardScrollView"};
    Member<engine::NineSliceSprite> track{this, "UITowerRewardProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UITowerRewardProgressBar"};
};

// One row of the reward list: a description and up to three items.
class UITowerRewardScrollView : public Screen<UITowerRewardScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRewardScrollView.ccbi";

    Member<engine::Label> desc{this, "UITowerRewardScrollViewDesc"};
    // One pattern names the three item slots; the braces are replaced by the slot's number.
    Members<UIItemClickSlider, 3> items{this, "UITowerRewardScrollViewItem{}"};
};
