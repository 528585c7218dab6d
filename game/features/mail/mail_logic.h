// The mail controller: the mail window opened by the first page of the list, reading a mail, taking what came with
// it and deleting it. The server keeps the mails and their texts; the window shows what it sends.
#pragma once

#include <vector>

#include "game/core/events/event_ids.h"
#include "game/features/mail/mail_screens.h"
#include "game/protocol/mail.h"
#include "game/ui/screen/base_logic.h"

class UIMailNewLogic : public Controller<UIMailNewLogic> {
public:
    static constexpr int kRowsInView = 6;
    static constexpr int kCloseSound = 1005;

    static constexpr auto events() {
        using L = UIMailNewLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onHide),
                          onEvent(Events::CE_MAIL_LIST_RECEIVED, &L::onListReceived),
                          onEvent(Events::CE_MAIL_HIDE, &L::onHide),
                          onEvent(Events::CE_MAIL_LIST_REFRESH, &L::onListRefresh),
                          onEvent(Events::CE_MAIL_CONTENT_RECEIVED, &L::onContentReceived),
                          onEvent(Events::CE_MAIL_ATTACHMENT_RECEIVED, &L::onAttachmentReceived),
                          onEvent(Events::CE_MAIL_DELETED, &L::onDeleted));
    }

    Events::EVENT_EXE onHide(Events::EventInfo&);
    Events::EVENT_EXE onListReceived(Events::EventInfo&);
    Events::EVENT_EXE onListRefresh(Events::EventInfo&);
    Events::EVENT_EXE onContentReceived(Events::EventInfo&);
    Events::EVENT_EXE onAttachmentReceived(Events::EventInfo&);
    Events::EVENT_EXE onDeleted(Events::EventInfo&);

    void showUIMail();
    void hideUIMail();
    void deleteUI() { hideUIMail(); }
    void initUIMail();
    void refreshEmailList();
    void setEmailBarInfo(UIMailBarNew& row, unsigned index);
    void setEmailInfo();
    void sendGetMail();
    void callBackEmailItem(engine::Object* userObject);

    void onClickButtonCallBack_UIMailBarNewBtn(engine::Object* sender, engine::ControlEvent);
    void onClickButtonCallBack_UIMailNewGetButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailNewDeleteButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIMailNewCloseBtn(engine::Object*, engine::ControlEvent);

    UIMailNew* window() const { return window_; }
    int selectedRow() const { return selected_; }
    const std::vector<Packets::CEamilList::CEamilBar>& shownList() const { return shown_; }

private:
    // Fills every row the table has in use again, with its own index.
    void refillRows();
    void setGoods();

    engine::Ref<UIMailNew> window_;
    std::vector<Packets::CEamilList::CEamilBar> shown_;
    Packets::CEamil mail_;
    int selected_ = -1;
};
