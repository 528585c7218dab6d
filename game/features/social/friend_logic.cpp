// The friend window: opened and closed by its events, two tabs and their buttons. A search is only noted in the
// log, since the server keeps no friends; the rows' gift and add buttons have no layout that would ask for them.
#include "game/features/social/friend_logic.h"

#include "engine/base/log.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/view_helpers.h"

using Views::setVisible;

Events::EVENT_EXE UIFriendLogic::onShow(Events::EventInfo&) {
    showUIFriend();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIFriendLogic::onHide(Events::EventInfo&) {
    hideUIFriend();
    return Events::EVENT_EXE_DONE;
}

void UIFriendLogic::showUIFriend() {
    if (!openScreen(window_)) return;
    window_->centerToParentWindow();
    showLeftItem(UI_FRIEND_LIST);
}

void UIFriendLogic::hideUIFriend() {
    closeScreen(window_);
}

void UIFriendLogic::showLeftItem(UI_TYPE_FRIEND tab) {
    tab_ = tab;
    if (!window_) return;
    if (window_->listButton) window_->listButton->setEnabled(tab != UI_FRIEND_LIST);
    if (window_->addButton) window_->addButton->setEnabled(tab != UI_FRIEND_ADD);
    setVisible(window_->list, tab == UI_FRIEND_LIST);
    setVisible(window_->addTab, tab == UI_FRIEND_ADD);
    if (tab == UI_FRIEND_LIST) {
        showFriendAll();
    } else {
        showFriendAdd();
    }
}

ON_CLICK(UIFriendLogic, UIFriendCloseButton) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kCloseSound);
    hideUIFriend();
}

ON_CLICK(UIFriendLogic, UIFriendListButton) {
    showLeftItem(UI_FRIEND_LIST);
}

ON_CLICK(UIFriendLogic, UIFriendAddButton) {
    showLeftItem(UI_FRIEND_ADD);
}

ON_CLICK(UIFriendLogic, UIFriendSearchButton) {
    engine::Log::info("friend search");
}
