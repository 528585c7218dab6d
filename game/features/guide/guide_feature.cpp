/*
 * Registers the nine tutorial step layers with the layout loader, each under the string of its own
 * class name, and then the controller that opens those layers with the UI manager, so one call
 * sets up both.
 */
#include "game/features/guide/guide_feature.h"

#include "game/features/guide/guide_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerGuideFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIGuide001>("UIGuide001");
        classes.add<UIGuide003>("UIGuide003");
        classes.add<UIGuide004>("UIGuide004");
        classes.add<UIGuide005>("UIGuide005");
        classes.add<UIGuide006>("UIGuide006");
        classes.add<UIGuide010>("UIGuide010");
        classes.add<UIGuide011>("UIGuide011");
        classes.add<UIGuide028>("UIGuide028");
        classes.add<UIGuide029>("UIGuide029");
    });
    UIManager::addLogic<UIGuideLogic>("UIGuideLogic");
}
