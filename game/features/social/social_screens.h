// The older social screens: the paged mail window with its rows and its mail popup, and the friend window with its
// list and add tabs (the chat's are in chat_screens.h). Their controllers load, fill and answer them; the running
// game opens none of them.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/edit_box.h"

class UIMailLogic;
class UIFriendLogic;

// The paged mail window: five rows a page in its row node, the page buttons and the mail count.
class UIMail : public Screen<UIMail, UIMailLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Mail/UIMail.ccbi";

    Member<engine::ControlButton> closeButton{this, "UIMailCloseButton"};
    Member<CCSpriteButton> previousBtn{this, "UIMailPreviousBtn"};
    Member<CCSpriteButton> nextBtn{this, "UIMailNextBtn"};
    Member<engine::Label> title{this, "UIMailTitle"};
    Member<engine::Label> emptyTip{this, "UIMailEmptyTipLabel"};
    Member<engine::Label> descLabel01{this, "UIMailDescLabel01"};
    Member<engine::Label> count{this, "UIMailCount"};
    Member<engine::Node> rows{this, "UIMailNode"};
};

// One mail of a page: read or unread, who sent it, when, its title, and whether something came with it.
class UIMailBar : public Screen<UIMailBar, UIMailLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Mail/UIMailBar.ccbi";

    Member<engine::ControlButton> selectBtn{this, "UIMailBarSelectBtn"};
    Member<engine::ControlButton> deleteBtn{this, "UIMailBarDeleteBtn"};
    Member<engine::NineSliceSprite> unreadBack{this, "UIMailBarUnreadBack"};
    Member<engine::NineSliceSprite> readBack{this, "UIMailBarReadBack"};
    Member<engine::Label> name{this, "UIMailBarNameLabel"};
    Member<engine::Label> time{this, "UIMailBarTimeLabel"};
    Member<engine::Label> descLabel01{this, "UIMailBarDescLabel01"};
    Member<engine::Label> descLabel02{this, "UIMailBarDescLabel02"};
    Member<engine::Sprite> attachment{this, "UIMailBarAttachmentIcon"};
};

// A read mail: its title and text, up to five goods, and take, delete and close.
class UIMailPopup : public Screen<UIMailPopup, UIMailLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/Mail/UIMailPopup.ccbi";
    static constexpr int kIcons = 5;

    Member<engine::Label> title{this, "UIMailPopupTitle"};
    Member<engine::Label> name{this, "UIMailPopupNameLabel"};
    Member<engine::Label> desc{this, "UIMailPopupDescLabel"};
    Member<engine::ControlButton> closeButton{this, "UIMailPopupCloseButton"};
    Member<CCSpriteButton> getButton{this, "UIMailPopupGetButton"};
    Member<CCSpriteButton> deleteButton{this, "UIMailPopupDeleteButton"};
    Members<UIItemClick, kIcons> icons{this, "UIMailPopupRewardIcon{}"};
};

// The friend window: the friend list on tab 0, the search for friends to add on tab 1.
class UIFriend : public Screen<UIFriend, UIFriendLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Friend/UIFriend.ccbi";

    Member<engine::Label> title{this, "UIFriendTitle"};
    Member<engine::Label> num{this, "UIFriendNumLabel"};
    Member<engine::Label> countNum{this, "UIFriendCountNumLabel"};
    Member<engine::ControlButton> closeButton{this, "UIFriendCloseButton"};
    Member<CCSpriteButton> searchButton{this, "UIFriendSearchButton"};
    Member<CCSpriteButton> listButton{this, "UIFriendListButton"};
    Member<CCSpriteButton> addButton{this, "UIFriendAddButton"};
    Member<CustomScrollView> list{this, "UIFriendScrollView1"};
    Member<CustomScrollView> found{this, "UIFriendScrollView2"};
    Member<CustomEditBox> search{this, "UIFriendSearchEditBox"};
    Member<engine::Node> addTab{this, "UIFriendNode2"};
};

// A friend's row and a search result's row; they have no layout of their own and are made inside the window's.
class UIFriendBar1 : public Screen<UIFriendBar1, UIFriendLogic> {
public:
    Member<UIItemClick> icon{this, "UIFriendBar1Icon"};
    Member<engine::Label> name{this, "UIFriendBar1NameLabel"};
    Member<engine::Label> force{this, "UIFriendBar1ForceNumLabel"};
    Member<engine::Label> legion{this, "UIFriendBar1LegionLabel"};
    Member<CustomSpriteButton> giftButton{this, "UIFriendBar1GiftButton"};
};
class UIFriendBar2 : public Screen<UIFriendBar2, UIFriendLogic> {
public:
    Member<UIItemClick> icon{this, "UIFriendBar2Icon"};
    Member<engine::Label> name{this, "UIFriendBar2NameLabel"};
    Member<engine::Label> force{this, "UIFriendBar2ForceNumLabel"};
    Member<engine::Label> legion{this, "UIFriendBar2LegionLabel"};
    Member<CustomSpriteButton> addButton{this, "UIFriendBar2AddButton"};
};
