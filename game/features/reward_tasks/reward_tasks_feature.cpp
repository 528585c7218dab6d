/*
 * Makes the reward-task screens loadable from their layouts and adds their controller to the UI
 * manager. The callback given to the layout loader ties each class name to its C++ type. The icon
 * classes are needed by other features too, so they are added only if the loader doesn't know
 * "UIItemClick" yet, which stands for the whole set.
 */
#include "game/features/reward_tasks/reward_tasks_feature.h"

#include "game/features/reward_tasks/reward_task_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerRewardTaskFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIRewardTaskMain>("UIRewardTaskMain");
        classes.add<UIRewardTask>("UIRewardTask");
        classes.add<UIRewardTaskBar>("UIRewardTaskBar");
        classes.add<UIRewardTaskLookup>("UIRewardTaskLookup");
        classes.add<UIRewardTaskPublish>("UIRewardTaskPublish");
        classes.add<UIRewardTaskRelease>("UIRewardTaskRelease");
        classes.add<UIRewardTaskReleaseBtn>("UIRewardTaskReleaseBtn");
        classes.add<UIRewardTaskAccept>("UIRewardTaskAccept");
        classes.add<UIRewardTaskInstruction>("UIRewardTaskInstruction");
        classes.add<UIRewardTaskInstructionScroll>("UIRewardTaskInstructionScroll");
        // The heads and hero cards the task screens hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIRewardTaskLogic>("UIRewardTaskLogic");
}
