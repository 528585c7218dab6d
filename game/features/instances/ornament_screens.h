// The timed treasure instances' screens: the list of instance types as cards, one type's panel with its instances,
// enemies and reward treasures, and one instance row of that panel.
#pragma once

#include <array>

#include "engine/controls/control_button.h"
#include "engine/controls/table_view.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/features/instances/type_card.h"
#include "game/ui/icons/small_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"

class UIOrnamentBarLogic;

// The close, previous and next buttons carry the same names as the ON_CLICK handlers in the .cpp,
// so a button renamed in the layout has to be renamed here and there together. The list is a
// scroll view rather than a table view, and track and thumb are the two parts of its scroll bar.
class UIOrnament : public Screen<UIOrnament, UIOrnamentBarLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnament.ccbi";

    Member<engine::Label> name{this, "UIOrnamentName"};
    Member<engine::ControlButton> closeBtn{this, "UIOrnamentCloseBtn"};
    Member<engine::ControlButton> previousBtn{this, "UIOrnamentPreviousBtn"};
    Member<engine::ControlButton> nextBtn{this, "UIOrnamentNextBtn"};
    Member<CustomScrollView> list{this, "UIOrnamentScrollView"};
    Member<engine::NineSliceSprite> track{this, "UIOrnamentProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIOrnamentProgressBar"};
};

// Unlike the other screens here it has no Member fields of its own; its nodes are found by the
// names that bind hands to bindCard.
class UIOrnamentSelect : public TypeCard<UIOrnamentSelect, UIOrnamentBarLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentSelect.ccbi";

    // The names go to bindCard by position, so their order in the .cpp matters as much as their
    // spelling.
    void bind(Binder& layout);
};

class UIOrnamentBar : public Screen<UIOrnamentBar, UIOrnamentBarLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentBar.ccbi";

    Member<engine::ControlButton> closeBtn{this, "UIOrnamentBarCloseBtn"};
    // The layout's numbers do not follow this order: the instances sit in ScrollView3, the enemies
    // in ScrollView1 and the rewards in ScrollView2. Exchanging two names would put one list's
    // rows in another's place.
    Member<CustomTableView> instances{this, "UIOrnamentBarScrollView3"};
    Member<CustomTableView> enemies{this, "UIOrnamentBarScrollView1"};
    Member<CustomTableView> rewards{this, "UIOrnamentBarScrollView2"};
    Member<engine::NineSliceSprite> track{this, "UIOrnamentBarProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIOrnamentBarProgressBar"};
    Member<engine::Label> title{this, "UIOrnamentBarTitle"};
    Member<engine::Label> desc{this, "UIOrnamentBarDesc"};
    // The descLabel fields keep the layout's own numbers, which run 06, 05, 03, 04, 01 here with
    // no 02, so go by the name and not by the place in the class.
    Member<engine::Label> descLabel06{this, "UIOrnamentBarDescLabel06"};
    Member<engine::Label> descLabel05{this, "UIOrnamentBarDescLabel05"};
    Member<engine::Label> descLabel03{this, "UIOrnamentBarDescLabel03"};
    Member<engine::Label> exp{this, "UIOrnamentBarRewardEXPLabel"};
    Member<engine::Label> descLabel04{this, "UIOrnamentBarDescLabel04"};
    Member<engine::Label> gold{this, "UIOrnamentBarRewardGoldLabel"};
    Member<engine::Label> descLabel01{this, "UIOrnamentBarDescLabel01"};
    Member<engine::Label> force{this, "UIOrnamentBarForce"};
    Member<engine::ControlButton> battleBtn{this, "UIOrnamentBarBattleBtn"};
    Member<engine::ControlButton> rankingBtn{this, "UIOrnamentBarRankingBtn"};
};

// One row, not a scroll view as the name suggests: it holds a single instance's button, name,
// counts and stars, with the selection frames that setSelect drives.
class UIOrnamentBarScrollView : public Screen<UIOrnamentBarScrollView, UIOrnamentBarLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Ornament/UIOrnamentBarScrollView.ccbi";

    Member<CustomControlButton> button{this, "UIOrnamentBarScrollViewBtn"};
    Members<engine::NineSliceSprite, 3> backs{this, "UIOrnamentBarScrollViewBack{}"};
    Member<engine::Label> name{this, "UIOrnamentBarScrollViewName"};
    Member<engine::Label> count{this, "UIOrnamentBarScrollViewCount"};
    Member<engine::Label> spCount{this, "UIOrnamentBarScrollViewSPCount"};
    Member<engine::Label> enterTip{this, "UIOrnamentBarScrollEnterTip"};
    Member<engine::Label> enterDesc{this, "UIOrnamentBarScrollEnterDescLabel01"};
    Member<engine::Label> enterPower{this, "UIOrnamentBarScrollEnterPower"};
    // Each star is two sprites, a back and the star itself, in arrays of equal length, so the same
    // index in both means the same star.
    Members<engine::Sprite, 3> starBacks{this, "UIOrnamentBarScrollViewStarBack{}"};
    Members<engine::Sprite, 3> stars{this, "UIOrnamentBarScrollViewStar{}"};
    Member<engine::NineSliceSprite> mask{this, "UIOrnamentBarScrollViewMask"};
    Member<engine::NineSliceSprite> select{this, "UIOrnamentBarScrollViewSelect"};
    Member<engine::NineSliceSprite> select2{this, "UIOrnamentBarScrollViewSelect2"};
    Member<engine::Node> enterNode{this, "UIOrnamentBarScrollEnterNode"};

    // Changes this row alone, so a caller that moves the selection also has to clear the row that
    // had it. A frame that the layout lacks is skipped.
    void setSelect(bool selected);
};
