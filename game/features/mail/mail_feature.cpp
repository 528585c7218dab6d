/*
 * Makes the mailbox known to the UI: a loader callback adds its screen classes, and the icon
 * classes if UIItemClick is not yet registered, while the UI manager gets the controller.
 */
#include "game/features/mail/mail_feature.h"

#include "game/features/mail/mail_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerMailFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIMailNew>("UIMailNew");
        classes.add<UIMailNewScrollView>("UIMailNewScrollView");
        classes.add<UIMailBarNew>("UIMailBarNew");
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIMailNewLogic>("UIMailNewLogic");
}
