// The chat controller: the chat window with its world, legion and private channels, the rows of each channel's
// history, sending with item links and emotions from the insert panel, and lines received into the history. The
// protocol carries no chat, so a sent line is only shown here.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/controls/edit_box.h"
#include "game/core/events/event_ids.h"
#include "game/data/model/chat_data.h"
#include "game/features/social/chat_screens.h"
#include "game/ui/screen/base_logic.h"

// Keeps the state of the chat window between its openings: which channel is shown, which one is
// sent to, the rows built for each, and the links behind the tokens in the input. Events and
// button handlers change that state through a few public methods, which then redraw the list from
// the history in the data model. The window must be open before the insert panel can be shown, and
// closing the window closes the panel too. Channel numbers also index the redraw flags, so a
// larger number needs a larger array.
enum ChatChannel { CHAT_WORLD = 0, CHAT_LEGION = 4, CHAT_PRIVATE = 6 };

// It is also the input's delegate: ShowUIChat hands the edit box a pointer to this object.
class UIChatLogic : public Controller<UIChatLogic>, public engine::EditBoxDelegate {
public:
    // Three bytes for each of the 25 input characters, so a full input of three-byte UTF-8
    // characters just fits.
    static constexpr int kMaxSendBytes = 75;
    static constexpr int kMaxInputCharacters = 25;
    // Applied when updateChatInfoInViewNoRepeat adds a single row to the rows already built.
    static constexpr std::size_t kMaxRows = 50;
    static constexpr int kMaxItemLinks = 2;  // more may not be in the input when another is added
    // 20 faces in rows of 5 make 4 rows a page; the grid code divides one by the other, so the
    // page count should stay a multiple of the row count.
    static constexpr int kFacesPerPage = 20, kFacesPerRow = 5;
    static constexpr float kPageWidth = 300;
    // The own role's lines carry this id.
    static constexpr int kOwnRoleId = 1;

    static constexpr auto events() {
        using L = UIChatLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onDeleteAll), onEvent(Events::CE_CHAT_SHOW, &L::onShow),
                          onEvent(Events::CE_CHAT_HIDE, &L::onHide),
                          onEvent(Events::CE_CHAT_CHANNEL_RESET, &L::onChannelReset),
                          onEvent(Events::CE_CHAT_RESERVED_54, &L::onReserved),
                          onEvent(Events::CE_CHAT_VIEW_UPDATE, &L::onViewUpdate),
                          onEvent(Events::CE_CHAT_ITEM_SELECT, &L::onItemSelect));
    }
    Events::EVENT_EXE onDeleteAll(Events::EventInfo&);
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onChannelReset(Events::EventInfo&);
    // Answers the event as done without doing anything.
    Events::EVENT_EXE onReserved(Events::EventInfo&) { return Events::EVENT_EXE_DONE; }
    Events::EVENT_EXE onViewUpdate(Events::EventInfo&);
    Events::EVENT_EXE onItemSelect(Events::EventInfo&);

    bool init() override;
    // Ending the edit sends nothing; a line goes out through the send button's handler.
    void editBoxReturn(engine::EditBox&) override {}

    void ShowUIChat();
    void hideUIChat();
    void deleteUI();
    void selectChannel(ChatChannel channel);
    void sendChatInfo();
    // Entry point for a line from anyone, the player's own included; roleId decides which of the
    // two row layouts it gets.
    void receiveChatInfo(int vipLevel, int channel, int roleId, const std::string& name, const std::string& text);
    // Full rebuild, whether or not the channel is marked.
    void updateChatInfoInView(int channel);
    // Does nothing unless the channel is marked, so it may be called after every received line.
    void updateChatInfoInViewNoRepeat(int channel);
    void ShowUIChatInsert();
    void hideUIChatInsert();
    void selectInsertTab(bool emotions);
    void selectEmotion(int face);
    void selectChatItem(int goodsId, int a, int b, int c, int quality);

    const std::string& getPrivateRoleName() const { return privateName_; }
    void setPrivateRoleName(std::string name) { privateName_ = std::move(name); }
    int getPrivateRoleID() const { return privateId_; }
    void setPrivateRoleID(int id) { privateId_ = id; }

    void onClickButtonCallBack_UIChatWorldButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatPrivateButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatLegionButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatSendButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatInsertButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatCloseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatBar1Button(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatBar2Button(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatInsertCloseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatInsertItemButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIChatInsertCountenanceButton(engine::Object*, engine::ControlEvent);

    // Null while the window is not loaded, as is insertPanel() without its panel.
    UIChat* window() const { return window_; }
    UIChatInsert* insertPanel() const { return insert_; }
    int shownChannel() const { return shown_; }
    int sendChannel() const { return sending_; }
    // The rows the list shows of a channel, newest first.
    const std::vector<engine::Ref<UIBaseLayer>>& rowsOf(int channel) { return rows_[channel]; }
    const std::map<std::string, std::string>& links() const { return links_; }
    int emotionPages() const { return emotionPages_; }
    int selectedEmotionPage() const { return emotionPage_; }

private:
    UIBaseLayer* createChatItem(const ChatInfo& line);
    void stackRows(int channel);
    void emptyRows(int channel);
    void buildEmotions();
    void buildItems();
    void takePanelPriority(engine::ControlButton* button) const;
    void markChosen(ChatChannel channel);
    // Appends to the input when the whole stays within its characters; false otherwise.
    bool appendToInput(const std::string& addition);
    int itemLinksInInput() const;
    // Notes that the channel has lines not yet drawn. There is no range check, so the channel must
    // be 0 to 6.
    void markChannel(int channel) { redraw_[static_cast<std::size_t>(channel)] = true; }

    engine::Ref<UIChat> window_;
    engine::Ref<UIChatInsert> insert_;
    // Outlives closing the window; it is emptied by sending a line and by deleteUI.
    std::map<std::string, std::string> links_;  // display token -> link text
    // Newest first. The references keep rows alive while they are detached from the list, which
    // restacking relies on.
    std::map<int, std::vector<engine::Ref<UIBaseLayer>>> rows_;
    // Seven flags because the highest channel number is 6; numbers between the named channels
    // simply go unused. All start set, so each channel counts as not yet drawn.
    std::array<bool, 7> redraw_{true, true, true, true, true, true, true};
    // The channel whose rows are in the list; sendChatInfo sets it to sending_, so a sent line is
    // in view.
    int shown_ = CHAT_WORLD;
    int sending_ = CHAT_WORLD;
    std::string privateName_;
    int privateId_ = 0;
    // 0 until the emotion list is first built, and at least 1 from then on.
    int emotionPages_ = 0;
    int emotionPage_ = 0;
};
