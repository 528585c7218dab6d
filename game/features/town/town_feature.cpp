#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/settings.h"
#include "game/features/town/town_scroll.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerTownFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The HUD's badges and heads are icons; until the framework registers them itself, the town does.
        if (!classes.find("UINumTip")) registerIconClasses(classes);
        classes.add<UIMain>("UIMain");
        registerTownScrollClasses(classes);
        registerSettingsClasses(classes);
    });
    UIManager::addLogic<UIMainLogic>("UIMainLogic");
    UIManager::addLogic<UISettingLogic>("UISettingLogic");
}
