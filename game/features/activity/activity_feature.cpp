#include "game/features/activity/activity_feature.h"

#include "game/features/activity/activity_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerActivityFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIActivity>("UIActivity");
        classes.add<UIActivityButton>("UIActivityButton");
        // The item slots and badges the pages hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIActivityLogic>("UIActivityLogic");
}
