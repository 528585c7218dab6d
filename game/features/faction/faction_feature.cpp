/*
 * Makes the camp war's screens and their controller known to the UI by name. The loader gets a
 * function that adds the window and row classes, each under a string equal to its class name,
 * while the controller goes to UIManager. registerFactionFeature() has to run before anything
 * looks these names up.
 */
#include "game/features/faction/faction_feature.h"

#include "game/features/faction/faction_battle_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerFactionFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIFactionBattleEnroll>("UIFactionBattleEnroll");
        classes.add<UIFactionBattleEnrollScrollView>("UIFactionBattleEnrollScrollView");
        classes.add<UIFactionBattleEnrollTableView>("UIFactionBattleEnrollTableView");
        classes.add<UIFactionBattle>("UIFactionBattle");
        classes.add<UIFactionBattleTableView>("UIFactionBattleTableView");
        classes.add<UIFactionBattleResult>("UIFactionBattleResult");
        classes.add<UIFactionBattlePlayerReport>("UIFactionBattlePlayerReport");
        classes.add<UIFactionBattlePlayerReportScrollView>("UIFactionBattlePlayerReportScrollView");
        classes.add<UIFactionBattlePlayerReportScrollView2>("UIFactionBattlePlayerReportScrollView2");
        classes.add<UIFactionBattlePlayerReportContent>("UIFactionBattlePlayerReportContent");
        classes.add<UIFactionBattlePlayerReportContentScrollView>("UIFactionBattlePlayerReportContentScrollView");
        // The heads and hero cards the reports hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    // The controller is no layout class, so it is registered here directly and not inside the
    // function handed to the loader.
    UIManager::addLogic<UIFactionBattleLogic>("UIFactionBattleLogic");
}
