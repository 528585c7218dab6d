/*
 * Adds the leaderboard's screen classes to the layout loader under the names its layouts use, and
 * its controller to the UI manager.
 */
#include "game/features/rankings/rankings_feature.h"

#include "game/features/rankings/ranking_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerRankingsFeature() {
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The string is the key the loader looks a class up by, as find does below, so it must
        // match the name in the layout.
        classes.add<UIRankingList>("UIRankingList");
        classes.add<UIRankingListBar>("UIRankingListBar");
        classes.add<UIRankingListButton>("UIRankingListButton");
        classes.add<UIRankingPlayerInfo>("UIRankingPlayerInfo");
        classes.add<UIRankingTreasureBar>("UIRankingTreasureBar");
        classes.add<UIRankingTreasureLookup>("UIRankingTreasureLookup");
        classes.add<UIRankingTreasureScroll>("UIRankingTreasureScroll");
        // The heads, hero cards and treasure slots the screens hold, while the framework does not name them itself.
        if (!classes.find("UIPlayerActionClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UIRankingListLogic>("UIRankingListLogic");
}
