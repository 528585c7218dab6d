// The screens of the mailbox: the mail window with its list and the open mail's text and attachments, and a mail
// row. The mail controller loads, fills and answers them.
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

class UIMailNewLogic;

class UIMailNew : public Screen<UIMailNew, UIMailNewLogic> {
public:
    static constexpr bool kCover = true;
    static constexpr const char* kLayout = "20130603/Files/MailNew/UIMailNew.ccbi";
    static constexpr int kAttachments = 12;

    Member<engine::ControlButton> closeBtn{this, "UIMailNewCloseBtn"};
    Member<CCSpriteButton> deleteButton{this, "UIMailNewDeleteButton"};
    Member<CCSpriteButton> getButton{this, "UIMailNewGetButton"};
    Member<engine::Label> title{this, "UIMailNewTitle"};
    Member<engine::Label> desc{this, "UIMailNewDesc"};
    Member<engine::Label> descLabel01{this, "UIMailNewDescLabel01"};
    Member<engine::Label> clickTip{this, "UIMailNewClickTip"};
    Member<engine::Label> emptyTip{this, "UIMailNewEmptyTip"};
    Member<engine::Label> expNum{this, "UIMailNewEXPNum"};
    Member<engine::Label> goldNum{this, "UIMailNewGoldNum"};
    Member<CustomTableView> list{this, "UIMailNewScrollView"};
    Member<CustomScrollView> text{this, "UIMailNewScrollView2"};
    Member<engine::Label> content{this, "UIMailNewScrollViewContent"};
    Member<engine::NineSliceSprite> track{this, "UIMailNewProgressBarBack"};
    Member<engine::NineSliceSprite> thumb{this, "UIMailNewProgressBar"};
    Member<engine::NineSliceSprite> patternLine{this, "UIMailNewPatternLine"};
    Members<UIItemClick, kAttachments> icons{this, "UIMailNewRewardIcon{}"};
    Members<engine::Sprite, kAttachments> flags{this, "UIMailNewRewardIcon{}Flag"};
    Member<engine::Sprite> expIcon{this, "UIMailNewEXPIcon"};
    Member<engine::Sprite> goldIcon{this, "UIMailNewGoldIcon"};
    Member<engine::Node> rewardNode{this, "UIMailNewRewardNode"};
};

// The content layer of the mail's text view; its label binds to the window, the root of their file.
class UIMailNewScrollView : public Screen<UIMailNewScrollView> {};

// One mail of the list: who sent it and when, whether it is unread or chosen, and whether something came with it.
class UIMailBarNew : public Screen<UIMailBarNew, UIMailNewLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/MailNew/UIMailBarNew.ccbi";

    Member<CustomControlButton> button{this, "UIMailBarNewBtn"};
    Member<engine::NineSliceSprite> back{this, "UIMailBarNewBack"};
    Member<engine::NineSliceSprite> select{this, "UIMailBarNewSelect"};
    Member<engine::NineSliceSprite> select2{this, "UIMailBarNewSelect2"};
    Member<engine::Label> time{this, "UIMailBarNewTime"};
    Member<engine::Label> name{this, "UIMailBarNewName"};
    Member<engine::Sprite> unread{this, "UIMailBarNewUnRead"};
    Member<engine::Sprite> attachment{this, "UIMailBarNewAttachmentIcon"};
};
