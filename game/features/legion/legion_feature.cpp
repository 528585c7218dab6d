/*
 * Makes the legion's screens and their controller known to the UI framework. The single function
 * gives CCBLoader a callback that ties class names to C++ screen types, then adds UILegionLogic to
 * UIManager under its own name. The callback also brings in the shared icon classes when
 * UIItemClick is not yet known, taking that one name as the sign for the whole set.
 */
#include "game/features/legion/legion_feature.h"

#include "game/features/legion/legion_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerLegionFeature() {
    // The lambda captures nothing and works only on the loader passed to it, so it holds no state
    // that could expire before it is called.
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The string is the key a class is found by, as the find call below shows. Renaming a C++
        // type therefore does not rename its key, and a new legion screen needs its own entry in
        // this list.
        classes.add<UILegion>("UILegion");
        classes.add<UILegionList>("UILegionList");
        classes.add<UILegionListScrollView>("UILegionListScrollView");
        classes.add<UILegionCreate>("UILegionCreate");
        classes.add<UILegionChooseFlag>("UILegionChooseFlag");
        classes.add<UILegionChooseFlagScrollView>("UILegionChooseFlagScrollView");
        classes.add<UILegionModify>("UILegionModify");
        classes.add<UILegionMine>("UILegionMine");
        classes.add<UILegionMemberScrollView>("UILegionMemberScrollView");
        classes.add<UILegionMemberSetting>("UILegionMemberSetting");
        classes.add<UILegionApproval>("UILegionApproval");
        classes.add<UILegionApprovalScrollView>("UILegionApprovalScrollView");
        classes.add<UILegionPlayerInfo>("UILegionPlayerInfo");
        classes.add<UILegionMessage>("UILegionMessage");
        classes.add<UILegionMessageScrollView>("UILegionMessageScrollView");
        classes.add<UILegionMessageInput>("UILegionMessageInput");
        classes.add<UILegionDevote>("UILegionDevote");
        classes.add<UILegionDevoteScroll>("UILegionDevoteScroll");
        classes.add<UILegionDevoteGold>("UILegionDevoteGold");
        classes.add<UILegionDevoteItem>("UILegionDevoteItem");
        classes.add<UILegionRanking>("UILegionRanking");
        classes.add<UILegionRankingScrollView>("UILegionRankingScrollView");
        classes.add<UILegionRewardRole>("UILegionRewardRole");
        classes.add<UILegionRankingScrollView2>("UILegionRankingScrollView2");
        classes.add<UILegionDonation>("UILegionDonation");
        classes.add<UILegionDonationScrollView>("UILegionDonationScrollView");
        classes.add<UILegionDonationResult>("UILegionDonationResult");
        classes.add<UILegionUpgrade>("UILegionUpgrade");
        classes.add<UILegionUpgradeResult>("UILegionUpgradeResult");
        // The heads, hero cards and flags the legion screens hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    UIManager::addLogic<UILegionLogic>("UILegionLogic");
}
