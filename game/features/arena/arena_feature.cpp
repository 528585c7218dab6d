/*
 * Makes the arena known to the UI framework: a callback given to the layout loader adds its screen
 * classes by name, and its controller is registered with the UI manager.
 */
#include "game/features/arena/arena_feature.h"

#include "game/features/arena/arena_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerArenaFeature() {
    // The callback captures nothing and works on the loader passed to it, so it does not depend on
    // when it is run.
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UIArenaNew>("UIArenaNew");
        classes.add<UIArenaNewBar>("UIArenaNewBar");
        classes.add<UIArenaNewRole>("UIArenaNewRole");
        classes.add<UIArenaNewRoleBar>("UIArenaNewRoleBar");
        classes.add<UIArenaNewRank>("UIArenaNewRank");
        classes.add<UIArenaNewRankTableView>("UIArenaNewRankTableView");
        classes.add<UIArenaNewCombatLog>("UIArenaNewCombatLog");
        classes.add<UIArenaNewCombatLogBar>("UIArenaNewCombatLogBar");
        // The heads the combat log holds, while the framework does not name them itself.
        if (!classes.find("UIPlayerActionClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIArenaLogic>("UIArenaLogic");
}
