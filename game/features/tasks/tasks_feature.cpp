/*
 * Hands CCBLoader a callback that ties class names to the task and achievement screen types, and
 * adds both controllers to UIManager by name.
 */
#include "game/features/tasks/tasks_feature.h"

#include "game/features/tasks/achievement_logic.h"
#include "game/features/tasks/task_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerTasksFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UITask>("UITask");
        classes.add<UITaskBar>("UITaskBar");
        classes.add<UITaskRewardNew>("UITaskRewardNew");
        classes.add<UIAchievement>("UIAchievement");
        classes.add<UIAchievementButton>("UIAchievementButton");
        classes.add<UIAchievementBar>("UIAchievementBar");
        classes.add<UIAchievementRewardNew>("UIAchievementRewardNew");
        // The icon classes are shared with other features, so they are added only if no one has
        // done so yet; UIItemClick stands for the whole set.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UITaskLogic>("UITaskLogic");
    UIManager::addLogic<UIAchievementLogic>("UIAchievementLogic");
}
