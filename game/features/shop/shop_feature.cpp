#include "game/features/shop/shop_feature.h"

#include "game/features/shop/shop_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerShopFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIShop>("UIShop");
        classes.add<UIShopBar>("UIShopBar");
        // The offers' icons, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIShopLogic>("UIShopLogic");
}
