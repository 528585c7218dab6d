// The older chat screens: the chat window with its channels, message list and input, the rows of another player's
// line and of one's own, and the insert panel with its item and emotion lists.
#pragma once

#include "engine/controls/control_button.h"
#include "engine/text/label.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/custom_scroll_view.h"
#include "game/ui/widgets/custom_table_view.h"
#include "game/ui/widgets/edit_box.h"
#include "game/ui/widgets/rich_text.h"

class UIChatLogic;

class UIChat : public Screen<UIChat, UIChatLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chat/UIChat.ccbi";

    Member<CCSpriteButton> worldButton{this, "UIChatWorldButton"};
    Member<CCSpriteButton> privateButton{this, "UIChatPrivateButton"};
    Member<CCSpriteButton> legionButton{this, "UIChatLegionButton"};
    Member<CCSpriteButton> sendButton{this, "UIChatSendButton"};
    Member<CCSpriteButton> insertButton{this, "UIChatInsertButton"};
    Member<engine::ControlButton> closeButton{this, "UIChatCloseButton"};
    Member<engine::Label> privateName{this, "UIChatPrivatePlayerNameLabel"};
    Member<engine::Label> title{this, "UIChatTitle"};
    // The message input, under the name its layout gives it.
    Member<CustomEditBox> input{this, "UIMemberListSelectAllButton"};
    Member<CustomTableView> messages{this, "UIChatTableView"};
};

// Another player's line: head, name, time and text.
class UIChatBar1 : public Screen<UIChatBar1, UIChatLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chat/UIChatBar1.ccbi";

    Member<CustomControlButton> button{this, "UIChatBar1Button"};
    Member<UIItemClick> icon{this, "UIChatBar1PlayerIcon"};
    Member<engine::Label> name{this, "UIChatBar1PlayerNameLabel"};
    Member<engine::Label> time{this, "UIChatBar1TalkTimeLabel"};
    Member<engine::Label> talk{this, "UIChatBar1PlayerTalkLabel"};
};

// One's own line, whose text shows its links and faces: the controller puts a link label in the text label's place.
class UIChatBar2 : public Screen<UIChatBar2, UIChatLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chat/UIChatBar2.ccbi";

    Member<CustomControlButton> button{this, "UIChatBar2Button"};
    Member<UIItemClick> icon{this, "UIChatBar2PlayerIcon"};
    Member<engine::Label> name{this, "UIChatBar2PlayerNameLabel"};
    Member<engine::Label> time{this, "UIChatBar2TalkTimeLabel"};
    Member<engine::Label> talk{this, "UIChatBar2PlayerTalkLabel"};
};

// The panel that puts an item link or an emotion into the input.
class UIChatInsert : public Screen<UIChatInsert, UIChatLogic> {
public:
    static constexpr const char* kLayout = "20130603/Files/Chat/UIChatInsert.ccbi";

    Member<engine::Label> title{this, "UIChatInsertTitle"};
    Member<engine::ControlButton> closeButton{this, "UIChatInsertCloseButton"};
    Member<CCSpriteButton> itemButton{this, "UIChatInsertItemButton"};
    Member<CCSpriteButton> emotionButton{this, "UIChatInsertCountenanceButton"};
    Member<CustomScrollView> items{this, "UIChatInsertCountenanceScrollView1"};
    Member<CustomScrollView> emotions{this, "UIChatInsertCountenanceScrollView2"};
};

// Layers of the emotion list that no layout file of their own describes.
class UIChatInsertScrollView2 : public Screen<UIChatInsertScrollView2, UIChatLogic> {
public:
    Member<engine::ControlButton> emotion{this, "EmotionButton"};
};
class UIChatInsertScrollView2EmotionBar : public Screen<UIChatInsertScrollView2EmotionBar, UIChatLogic> {
public:
    Member<engine::ControlButton> emotion{this, "EmotionButton"};
    Member<engine::Sprite> image{this, "EmotionImage"};
};
