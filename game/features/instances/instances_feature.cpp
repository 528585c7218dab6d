/*
 * Gives the layout loader a callback that ties the names of the instance, tower and ornament
 * screens and their rows to C++ types, and gives the UI manager the two controllers under their
 * names.
 */
#include "game/features/instances/instances_feature.h"

#include "game/features/instances/battle_dialogs.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/ornament_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerInstanceFeature() {
    // The callback captures nothing and works on the loader it is handed, so it may run after this
    // function has returned.
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The icons of the bar and the result screens, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
        // The string is the key, and it is separate from the type's name: renaming a type does not
        // change the name it is registered under.
        classes.add<UIInstance>("UIInstance");
        classes.add<UIInstanceSelect>("UIInstanceSelect");
        classes.add<UIInstanceBar>("UIInstanceBar");
        classes.add<UIInstanceBarScrollView>("UIInstanceBarScrollView");
        classes.add<UIInstanceDifficulty>("UIInstanceDifficulty");
        classes.add<UIInstanceDialog>("UIInstanceDialog");
        classes.add<UIStartDialog>("UIStartDialog");
        classes.add<UIInstanceDialogGuide>("UIInstanceDialogGuide");
        classes.add<UIInstanceVictoryNew>("UIInstanceVictoryNew");
        classes.add<UIInstanceLoseNew>("UIInstanceLoseNew");
        classes.add<UIInstanceVictory>("UIInstanceVictory");
        classes.add<UIInstanceLose>("UIInstanceLose");
        // Each template argument makes a type of its own, so the three lists need three entries,
        // with the number in the name equal to the argument.
        classes.add<UIInstanceDialogScrollView<1>>("UIInstanceDialogScrollView1");
        classes.add<UIInstanceDialogScrollView<2>>("UIInstanceDialogScrollView2");
        classes.add<UIInstanceDialogScrollView<3>>("UIInstanceDialogScrollView3");
        classes.add<UIInstanceRanking>("UIInstanceRanking");
        classes.add<UIInstanceRankingScrollView>("UIInstanceRankingScrollView");
        classes.add<UITower>("UITower");
        classes.add<UITowerScrollView>("UITowerScrollView");
        classes.add<UITowerBar>("UITowerBar");
        classes.add<UITowerRanking>("UITowerRanking");
        classes.add<UITowerRankingScrollView>("UITowerRankingScrollView");
        classes.add<UITowerReward>("UITowerReward");
        classes.add<UITowerRewardScrollView>("UITowerRewardScrollView");
        classes.add<UIInstanceReport>("UIInstanceReport");
        classes.add<UIInstanceResult>("UIInstanceResult");
        classes.add<UIInstanceResultReport>("UIInstanceResultReport");
        classes.add<UIInstanceReportScrollView>("UIInstanceReportScrollView");
        classes.add<UIOrnament>("UIOrnament");
        classes.add<UIOrnamentSelect>("UIOrnamentSelect");
        classes.add<UIOrnamentBar>("UIOrnamentBar");
        classes.add<UIOrnamentBarScrollView>("UIOrnamentBarScrollView");
        // The battle dialogs add their classes to the same loader within the same callback.
        registerBattleDialogClasses(classes);
    });
    // The controllers are added outside the callback, as soon as this function runs.
    UIManager::addLogic<UIInstanceLogic>("UIInstanceLogic");
    UIManager::addLogic<UIOrnamentBarLogic>("UIOrnamentBarLogic");
}
