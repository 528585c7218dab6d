/*
 * Makes the activity centre known to the two registries that build it. The screen classes, popups
 * and list rows go to the layout loader through a callback that receives the loader's class table,
 * while the controller goes to the UI manager under its own name. The screens are registered by
 * name and found by name, so a new page or row needs its entry here before a layout can produce it
 * as its own type.
 */
#include "game/features/activity/activity_feature.h"

#include "game/features/activity/activity_logic.h"
#include "game/ui/icons/icon_classes.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"

void registerActivityFeature() {
    // The callback captures nothing and works on the loader it is handed, so it does not depend on
    // this call still being in progress when it runs.
    CCBLoader::addFeature([](CCBLoader& classes) {
        // The string is the key by which the loader finds the class, as the find call below does,
        // so it has to match the name used in the layout exactly.
        classes.add<UIActivity>("UIActivity");
        classes.add<UIActivityButton>("UIActivityButton");
        classes.add<UIActivityGrade>("UIActivityGrade");
        classes.add<UIGradeScrollView>("UIGradeScrollView");
        classes.add<UIActivityForce>("UIActivityForce");
        classes.add<UIForceScrollView>("UIForceScrollView");
        classes.add<UIActivityArenaLevel>("UIActivityArenaLevel");
        classes.add<UIArenaLevelScrollView>("UIArenaLevelScrollView");
        classes.add<UIActivityCumulativeRecharge>("UIActivityCumulativeRecharge");
        classes.add<UICumulativeRechargeScrollView>("UICumulativeRechargeScrollView");
        classes.add<UIActivityLotteryCount>("UIActivityLotteryCount");
        classes.add<UILotteryCountScrollView>("UILotteryCountScrollView");
        classes.add<UIActivityRechargeOne>("UIActivityRechargeOne");
        classes.add<UIRechargeOneScrollView>("UIRechargeOneScrollView");
        classes.add<UIActivityServer>("UIActivityServer");
        classes.add<UIServerScrollView>("UIServerScrollView");
        classes.add<UIActivitySignIn>("UIActivitySignIn");
        classes.add<UISignInScrollView>("UISignInScrollView");
        classes.add<UIActivity7Day>("UIActivity7Day");
        classes.add<UI7DayScrollView>("UI7DayScrollView");
        classes.add<UIActivity7Day2>("UIActivity7Day2");
        classes.add<UI7DayScrollView2>("UI7DayScrollView2");
        classes.add<UIActivityCountdown>("UIActivityCountdown");
        classes.add<UICountdownLookup>("UICountdownLookup");
        classes.add<UICountdownScrollView>("UICountdownScrollView");
        classes.add<UIActivityAnnouncement>("UIActivityAnnouncement");
        classes.add<UIAnnouncementScrollView>("UIAnnouncementScrollView");
        classes.add<UIAffiche>("UIAffiche");
        // Rows are registered like pages because they are loaded from layouts of their own:
        // showUIAffiche asks the loader for this one and casts the node to its class.
        classes.add<UIAfficheScrollView>("UIAfficheScrollView");
        classes.add<UIActivityZBGroup>("UIActivityZBGroup");
        classes.add<UIZBGroupScrollView>("UIZBGroupScrollView");
        classes.add<UIActivityInputKey>("UIActivityInputKey");
        classes.add<UIInputKey>("UIInputKey");
        classes.add<UIAnswerBook>("UIAnswerBook");
        classes.add<UIShare>("UIShare");
        classes.add<UIActivityGiftPack1>("UIActivityGiftPack1");
        classes.add<UIActivityGiftPack2>("UIActivityGiftPack2");
        classes.add<UIActivityShop>("UIActivityShop");
        classes.add<UIActivityShopBar>("UIActivityShopBar");
        classes.add<UIActivityVIP>("UIActivityVIP");
        classes.add<UIActivityDayRecharge>("UIActivityDayRecharge");
        classes.add<UIActivityArenaTimeLimited>("UIActivityArenaTimeLimited");
        classes.add<UIActivityHero>("UIActivityHero");
        classes.add<UIHeroScrollView>("UIHeroScrollView");
        classes.add<UIFirstRecharge>("UIFirstRecharge");
        classes.add<UIFirstRecharge2>("UIFirstRecharge2");
        classes.add<UIMonthPay>("UIMonthPay");
        // The item slots and badges the pages hold, while the framework does not name them itself.
        if (!classes.find("UIItemClick")) registerIconClasses(classes);
    });
    // The controller is no layout class, so it is added to the UI manager directly, outside the
    // loader's callback.
    UIManager::addLogic<UIActivityLogic>("UIActivityLogic");
}
