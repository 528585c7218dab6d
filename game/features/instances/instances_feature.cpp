#include "game/features/instances/instances_feature.h"

#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerInstanceFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIInstanceBar>("UIInstanceBar");
        classes.add<UIInstanceBarScrollView>("UIInstanceBarScrollView");
    });
    UIManager::addLogic<UIInstanceLogic>("UIInstanceLogic");
}
