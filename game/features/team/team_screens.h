// The screens of team rooms: the room list with its type and room rows, the create screen with its type and instance
// rows, the player's own room, and two bar layers that no screen loads. The team controller loads and fills them.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/player_heads.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"

class UITeamLogic;

// The open rooms of one instance type, the types down the left.
class UITeam : public Screen<UITeam, UITeamLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Team/UITeam.ccbi";

    Member<engine::Label> title{this, "UITeamTitle"};
    Member<engine::ControlButton> closeBtn{this, "UITeamCloseBtn"};
    Member<CCSpriteButton> createBtn{this, "UITeamCreateBtn"};
    Member<CCSpriteButton> freshBtn{this, "UITeamFreshBtn"};
    Member<CustomTableView> types{this, "UITeamScroll1"};
    Member<CustomTableView> rooms{this, "UITeamScroll2"};
    Member<engine::NineSliceSprite> track{this, "UITeamProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UITeamProgressBar"};
};

// A type of the room list; a disabled button marks the chosen one.
class UITeamButton : public Screen<UITeamButton, UITeamLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Team/UITeamButton.ccbi";

    Member<CustomControlButton> button{this, "UITeamButtonBtn"};
};

// One open room: its first member, its instance, its waiting time and up to three heads.
class UITeamScroll : public Screen<UITeamScroll, UITeamLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Team/UITeamScroll.ccbi";
    static constexpr int kTimeTag = 999;  // the running count-down in place of the count-down label

    Member<engine::Label> playerName{this, "UITeamScrollPlayerName"};
    Member<engine::Label> playerLevel{this, "UITeamScrollPlayerLevel"};
    Member<engine::Label> countDown{this, "UITeamScrollCountDown"};
    Members<UIPlayerActionClick, 3> icons{this, "UITeamScrollPlayerIcon{}"};
    Member<CCSpriteButton> joinBtn{this, "UITeamScrollJoinBtn"};
};

// A new room: an instance type, one of its instances, and the level the room asks of its members.
class UITeamCreate : public Screen<UITeamCreate, UITeamLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Team/UITeamCreate.ccbi";
    static constexpr int kInputLength = 64;
    static constexpr int kInputCharacters = 40;

    Member<engine::Label> title{this, "UITeamCreateTitle"};
    Members<engine::Label, 3> descLabels{this, "UITeamCreateDescLabel{:02}"};
    Member<engine::ControlButton> closeBtn{this, "UITeamCreateCloseBtn"};
    Member<CCSpriteButton> createBtn{this, "UITeamCreateCreateBtn"};
    Member<CustomTableView> types{this, "UITeamCreateScroll1"};
    Member<CustomTableView> instances{this, "UITeamCreateScroll2"};
    Member<CustomEditBox> inputBox{this, "UITeamCreateInputBox"};
};

// A type or an instance of the create screen; its own tag names its table (kTypeRow, kInstanceRow).
class UITeamCreateBtn : public Screen<UITeamCreateBtn, UITeamLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Team/UITeamCreateBtn.ccbi";
    static constexpr int kTypeRow = 1;
    static constexpr int kInstanceRow = 2;

    Member<CustomControlButton> button{this, "UITeamCreateBtn"};
    Member<engine::NineSliceSprite> selected{this, "UITeamCreateBtnSelected"};
};

// The room the player is in: its instance, three member slots and the time left.
class UITeamMine : public Screen<UITeamMine, UITeamLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Team/UITeamMine.ccbi";
    static constexpr int kSlots = 3;

    Member<engine::Label> title{this, "UITeamMineTitle"};
    Member<engine::Label> descLabel01{this, "UITeamMineDescLabel01"};
    Member<engine::Label> target{this, "UITeamMineTargetLabel"};
    Member<engine::Label> tips{this, "UITeamMineTipsLabel"};
    Member<engine::ControlButton> closeBtn{this, "UITeamMineCloseBtn"};
    Member<engine::ControlButton> leaveBtn{this, "UITeamMineLeaveBtn"};
    Members<engine::Label, kSlots> slotTips{this, "UITeamMineNode{}Tips"};
    Members<engine::Label, kSlots> slotLevels{this, "UITeamMineNode{}Level"};
    Members<engine::Label, kSlots> slotPowers{this, "UITeamMineNode{}Power"};
    Members<UIPlayerActionClick, kSlots> slotIcons{this, "UITeamMineNode{}Icon"};
    Members<engine::Node, kSlots> slotPlayers{this, "UITeamMineNode{}PlayerNode"};
    Members<engine::Node, kSlots> slots{this, "UITeamMineNode{}"};
};

// A bar of rooms, registered for layouts that hold one; no screen of the game loads it.
class UITeamBar : public Screen<UITeamBar, UITeamLogic> {
public:
    Member<CustomTableView> scroll{this, "UITeamBarScroll"};
};

// A button of that bar. Nothing gives it a controller, so its tap reaches nobody.
class UITeamBarButton : public Screen<UITeamBarButton, UITeamLogic> {
public:
    Member<CustomControlButton> button{this, "UITeamBarButtonBtn"};
};
