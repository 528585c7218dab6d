/*
 * Adds the recharge window's screen classes to the layout loader and its controller to the UI
 * manager.
 */
#include "game/features/recharge/recharge_feature.h"

#include "game/features/recharge/recharge_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerRechargeFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The names are lookup keys for the loader, so they must stay as the layouts spell them.
        classes.add<UIRecharge>("UIRecharge");
        classes.add<UIRechargeBar>("UIRechargeBar");
        classes.add<UIRechargeScrollView>("UIRechargeScrollView");
        // The products' gift icons, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIRechargeLogic>("UIRechargeLogic");
}
