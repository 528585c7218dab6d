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
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

class UIInstanceLogic;

class UITower : public Screen<UITower, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITower.ccbi";

    engine::Ref<engine::ControlButton> closeBtn, normalBtn, hardBtn;
    engine::Ref<engine::Label> title, descLabel01, time;
    engine::Ref<CustomTableView> map;
    engine::Ref<engine::ControlButton> rankingBtn, rewardBtn;

    void bind(Binder& layout);
    void onEnter() override;
};

// One page of the floor map. Node 1 is the lowest page, 2 and 3 the middle pages in turn, 4 the summit with its one
// gate (its tenth).
class UITowerScrollView : public Screen<UITowerScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerScrollView.ccbi";
    static constexpr int kGates = 10;

    struct Gate {
        engine::Ref<engine::ControlButton> button;
        engine::Ref<engine::Sprite> picture;
    };
    std::array<engine::Ref<engine::Node>, 4> nodes;
    std::array<std::array<Gate, kGates>, 3> gates;  // nodes 1-3
    Gate summit;                                    // node 4, gate 10

    void bind(Binder& layout);
};

class UITowerBar : public Screen<UITowerBar, UIInstanceLogic> {
public:
    // Opened over the tower, which it dims.
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerBar.ccbi";

    engine::Ref<engine::ControlButton> closeBtn;
    engine::Ref<engine::Label> title, descLabel01, descLabel02, descLabel03, descLabel04;
    engine::Ref<CustomTableView> enemies, rewards;
    engine::Ref<engine::Sprite> expIcon, goldIcon, leftIcon, rightIcon;
    engine::Ref<engine::Label> exp, gold, force, costSp;
    engine::Ref<CustomControlButton> battleBtn;
    engine::Ref<engine::ControlButton> previousBtn, nextBtn;
    engine::Ref<engine::Label> rankingTitle, rankingDesc, myTime;
    engine::Ref<CustomScrollView> ranking;
    engine::Ref<engine::NineSliceSprite> rankingTrack, rankingThumb;
    engine::Ref<engine::Node> node;

    void bind(Binder& layout);
    void onEnter() override;
};

// The climbers' ranking and the tenth floors' rewards share their shape: two tabs over a list with its scroll bar.
class UITowerRanking : public Screen<UITowerRanking, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRanking.ccbi";

    engine::Ref<engine::ControlButton> closeBtn, normalBtn, hardBtn;
    engine::Ref<engine::Label> title;
    engine::Ref<CustomTableView> list;
    engine::Ref<engine::NineSliceSprite> track, thumb;

    void bind(Binder& layout);
    void onEnter() override;
};

class UITowerRankingScrollView : public Screen<UITowerRankingScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRankingScrollView.ccbi";

    engine::Ref<engine::Sprite> cup;
    engine::Ref<engine::Label> num, name, descLabel01, floor;
    engine::Ref<UICharacterActionClick> icon;

    void bind(Binder& layout);
    void onEnter() override;
};

class UITowerReward : public Screen<UITowerReward, UIInstanceLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerReward.ccbi";

    engine::Ref<engine::ControlButton> closeBtn, normalBtn, hardBtn;
    engine::Ref<engine::Label> title;
    engine::Ref<CustomTableView> list;
    engine::Ref<engine::NineSliceSprite> track, thumb;

    void bind(Binder& layout);
    void onEnter() override;
};

class UITowerRewardScrollView : public Screen<UITowerRewardScrollView, UIInstanceLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Tower/UITowerRewardScrollView.ccbi";

    engine::Ref<engine::Label> desc;
    std::array<engine::Ref<UIItemClickSlider>, 3> items;

    void bind(Binder& layout);
};

// A table cell around one row layer of the tower's lists.
template <class Row>
class UITowerRowCell : public engine::TableViewCell {
public:
    static UITowerRowCell* create() { return engine::create<UITowerRowCell>(); }
    engine::Ref<Row> row;
};
