/*
 * Hands CCBLoader a callback that ties class names to the team screens and their rows, and adds
 * the one controller that serves them all to UIManager.
 */
#include "game/features/team/team_feature.h"

#include "game/features/team/team_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerTeamFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        classes.add<UITeam>("UITeam");
        classes.add<UITeamButton>("UITeamButton");
        classes.add<UITeamScroll>("UITeamScroll");
        classes.add<UITeamCreate>("UITeamCreate");
        classes.add<UITeamCreateBtn>("UITeamCreateBtn");
        classes.add<UITeamMine>("UITeamMine");
        classes.add<UITeamBar>("UITeamBar");
        classes.add<UITeamBarButton>("UITeamBarButton");
        // Another feature may have added the shared icon classes already; UIPlayerActionClick
        // stands for the whole set.
        if (!classes.find("UIPlayerActionClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UITeamLogic>("UITeamLogic");
}
