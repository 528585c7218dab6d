/*
 * Hands the class loader one callback that registers the mail, friend and chat screen classes
 * under their own names; no controller is added here.
 */
#include "game/features/social/social_feature.h"

#include "game/features/social/chat_logic.h"
#include "game/features/social/friend_logic.h"
#include "game/features/social/paged_mail_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"

void registerSocialFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIMail>("UIMail");
        classes.add<UIMailBar>("UIMailBar");
        classes.add<UIMailPopup>("UIMailPopup");
        classes.add<UIFriend>("UIFriend");
        classes.add<UIFriendBar1>("UIFriendBar1");
        classes.add<UIFriendBar2>("UIFriendBar2");
        classes.add<UIChat>("UIChat");
        classes.add<UIChatBar1>("UIChatBar1");
        classes.add<UIChatBar2>("UIChatBar2");
        classes.add<UIChatInsert>("UIChatInsert");
        classes.add<UIChatInsertScrollView2>("UIChatInsertScrollView2");
        classes.add<UIChatInsertScrollView2EmotionBar>("UIChatInsertScrollView2EmotionBar");
        // The mail popup, the chat rows and the friend rows have UIItemClick members, so the icon
        // classes must be known too; the check avoids adding them twice.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
}
