// The friend controller: the friend window with its two tabs, the friend list and the search for friends to add.
// The window asks the server nothing.
#pragma once

#include "game/core/events/event_ids.h"
#include "game/features/social/social_screens.h"
#include "game/ui/screen/base_logic.h"

enum UI_TYPE_FRIEND { UI_FRIEND_LIST = 0, UI_FRIEND_ADD = 1 };

class UIFriendLogic : public Controller<UIFriendLogic> {
public:
    static constexpr int kCloseSound = 1005;

    static constexpr auto events() {
        using L = UIFriendLogic;
        return eventTable(onEvent(Events::CE_UI_DELETE_ALL, &L::onHide), onEvent(Events::CE_FRIEND_SHOW, &L::onShow),
                          onEvent(Events::CE_FRIEND_HIDE, &L::onHide));
    }
    Events::EVENT_EXE onShow(Events::EventInfo&);
    Events::EVENT_EXE onHide(Events::EventInfo&);

    void showUIFriend();
    void hideUIFriend();
    void deleteUI() { hideUIFriend(); }
    void showLeftItem(UI_TYPE_FRIEND tab);
    // The fills of the two tabs: the server sends no friends, so neither adds a row.
    void showFriendAll() {}
    void showFriendAdd() {}

    void onClickButtonCallBack_UIFriendCloseButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFriendSearchButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFriendListButton(engine::Object*, engine::ControlEvent);
    void onClickButtonCallBack_UIFriendAddButton(engine::Object*, engine::ControlEvent);

    UIFriend* window() const { return window_; }
    UI_TYPE_FRIEND tab() const { return tab_; }

private:
    engine::Ref<UIFriend> window_;
    UI_TYPE_FRIEND tab_ = UI_FRIEND_LIST;
};
