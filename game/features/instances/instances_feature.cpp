#include "game/features/instances/instances_feature.h"

#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerInstanceFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIInstanceBar>("UIInstanceBar");
        classes.add<UIInstanceBarScrollView>("UIInstanceBarScrollView");
        classes.add<UIInstanceDialog>("UIInstanceDialog");
        classes.add<UIInstanceDialogScrollView<1>>("UIInstanceDialogScrollView1");
        classes.add<UIInstanceDialogScrollView<2>>("UIInstanceDialogScrollView2");
        classes.add<UIInstanceDialogScrollView<3>>("UIInstanceDialogScrollView3");
    });
    UIManager::addLogic<UIInstanceLogic>("UIInstanceLogic");
}
