// The screens of the idle battle: its window with the round's count-down and the skirmish, the popup of the stored
// rewards and its two-goods row, and the skirmish layer itself. The idle-battle controller fills and answers them.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/custom_table_view.h"

class UIHangLogic;

class UIHang : public Screen<UIHang, UIHangLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Hang/UIHang.ccbi";

    Member<engine::Label> descLabel01{this, "UIHangDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UIHangCloseBtn"};
    Member<engine::Node> ani{this, "UIHangAni"};
    Member<engine::Label> descLabel02{this, "UIHangDescLabel02"};
    Member<engine::Label> time{this, "UIHangTime"};
    Member<engine::ControlButton> endTimeBtn{this, "UIHangEndTimeBtn"};
    Member<engine::ControlButton> getRewardBtn{this, "UIHangGetRewardBtn"};
};

class UIHangGetReward : public Screen<UIHangGetReward, UIHangLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Hang/UIHangGetReward.ccbi";

    Member<engine::Label> descLabel01{this, "UIHangGetRewardDescLabel01"};
    Member<engine::ControlButton> closeBtn{this, "UIHangGetRewardCloseBtn"};
    Member<engine::ControlButton> getBtn{this, "UIHangGetRewardGetBtn"};
    Member<engine::Label> descLabel02{this, "UIHangGetRewardDescLabel02"};
    Member<engine::Label> count{this, "UIHangGetRewardCount"};
    Member<engine::ControlButton> addBtn{this, "UIHangGetRewardAddBtn"};
    Member<CustomTableView> list{this, "UIHangGetRewardTableView"};
    Member<engine::NineSliceSprite> track{this, "UIHangGetRewardProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIHangGetRewardProgressBar"};
    Member<engine::Label> empty{this, "UIHangGetRewardDescLabel03"};
};

// One row of the reward table: goods 2i on the left, 2i + 1 on the right.
class UIHangGetRewardScrollView : public Screen<UIHangGetRewardScrollView, UIHangLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Hang/UIHangGetRewardTableView.ccbi";

    Member<UIItemClick> icon1{this, "UIHangGetRewardScrollViewIcon1"};
    Member<UIItemClick> icon2{this, "UIHangGetRewardScrollViewIcon2"};
    Member<engine::Label> name1{this, "UIHangGetRewardScrollViewIconName1"};
    Member<engine::Label> name2{this, "UIHangGetRewardScrollViewIconName2"};
    Member<engine::NineSliceSprite> back1{this, "UIHangGetRewardScrollViewbcak1"};
    Member<engine::NineSliceSprite> back2{this, "UIHangGetRewardScrollViewbcak2"};
};

// The skirmish: the main team's ten slots, the ten enemy slots and the drifting ground.
class UIHangAni01 : public Screen<UIHangAni01> {
public:
    static constexpr const char* kLayout = "20130603/Files/Hang/UIHangAni01.ccbi";
    static constexpr int kSlots = 10;

    Member<engine::NineSliceSprite> back{this, "UIHangAni01Back"};
    Members<engine::Node, kSlots> myTeamIcons{this, "UIHangAni01MyTeamIcon{:02}"};
    Member<engine::Node> myTeam{this, "UIHangAni01MyTeam"};
    Members<engine::Node, kSlots> enemyTeamIcons{this, "UIHangAni01EnemyTeamIcon{:02}"};
    Member<engine::Node> enemyTeam{this, "UIHangAni01EnemyTeam"};
    Member<engine::Node> animation{this, "UIHangAni01Animation"};
};
