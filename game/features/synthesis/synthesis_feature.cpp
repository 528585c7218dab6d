/*
 * Hands the layout loader a callback that adds the synthesis screens under fixed names, with the
 * icon classes only when the loader does not know them yet, and registers the controller with the
 * UI manager.
 */
#include "game/features/synthesis/synthesis_feature.h"

#include "game/features/synthesis/synthesis_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerSynthesisFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UISynthsis>("UISynthsis");
        classes.add<UISynthsisScrollView>("UISynthsisScrollView");
        classes.add<UISynthsisEffect>("UISynthsisEffect");
        // The slots' icons, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UISynthsisLogic>("UISynthsisLogic");
}
