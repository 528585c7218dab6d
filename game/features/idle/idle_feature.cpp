#include "game/features/idle/idle_feature.h"

#include "game/features/idle/idle_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerIdleFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIHang>("UIHang");
        classes.add<UIHangGetReward>("UIHangGetReward");
        classes.add<UIHangGetRewardScrollView>("UIHangGetRewardTableView");
        classes.add<UIHangAni01>("UIHangAni01");
        // The goods icons of the reward rows, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIHangLogic>("UIHangLogic");
}
