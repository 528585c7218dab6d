/*
 * Registers the town's layout classes with the loader and its two controllers with the UI manager,
 * so that layouts can create the town's views and events reach the code behind them.
 */
#include "game/features/town/assistant_screens.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/player_screens.h"
#include "game/features/town/popups.h"
#include "game/features/town/settings.h"
#include "game/features/town/town_scroll.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerTownFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIMain>("UIMain");
        registerTownScrollClasses(classes);
        registerSettingsClasses(classes);
        registerPlayerScreenClasses(classes);
        registerAssistantClasses(classes);
        registerTownPopupClasses(classes);
    });
    // Once: a second controller would answer every event again, and build a second town over the first.
    if (UIManager::hasLogic("UIMainLogic")) return;
    UIManager::addLogic<UIMainLogic>("UIMainLogic");
    // Falls under the same check: it is added only when UIMainLogic was not yet registered.
    UIManager::addLogic<UISettingLogic>("UISettingLogic");
}
