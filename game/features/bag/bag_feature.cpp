/*
 * Gives the layout loader a callback that registers the bag's screen classes by name, and adds the
 * bag's controller to the screen manager.
 */
#include "game/features/bag/bag_feature.h"

#include "game/features/bag/bag_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerBagFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIPackage>("UIPackage");
        classes.add<UIPackageScrollView>("UIPackageScrollView");
        classes.add<UIItemInfo>("UIItemInfo");
        classes.add<UIItemTrade>("UIItemTrade");
        classes.add<UIUse>("UIUse");
        classes.add<UIGetItemNew>("UIGetItemNew");
        classes.add<UIPackageTreasureFilter>("UIPackageTreasureFilter");
        classes.add<UITreasureSellAll>("UITreasureSellAll");
        // The icon classes are shared, so they are registered only if UIItemClick is not known
        // yet.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIPackageLogic>("UIPackageLogic");
}
