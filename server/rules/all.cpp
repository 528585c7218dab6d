// The list of every feature's rules.
#include "server/rules/features.h"

namespace server {

// Passes one Rules object through the features' add functions, where the features shown register
// their tables, message handlers and enter hooks. The calls run one after the other, so
// registrations reach the object in the order of this list. A new feature needs its call here as
// well as its declaration in features.h.
void installRules(Rules& rules) {
    addLinkRules(rules);
    addRoleRules(rules);
    addHeroRules(rules);
    addHeroGrowthRules(rules);
    addHeroCommentRules(rules);
    addLineUpRules(rules);
    addHeroLevelRules(rules);
    addHeroSkillRules(rules);
    addRecruitRules(rules);
    addQualityUpRules(rules);
    addHeroEquipmentRules(rules);
    addWornTreasureRules(rules);
    addPlayerRules(rules);
    addGuideRules(rules);
    addChapterRules(rules);
    addTowerRules(rules);
    addInstanceRules(rules);
    addTreasureInstanceRules(rules);
    addTreasureRules(rules);
    addRewardTaskRules(rules);
    addBagRules(rules);
    addTownRules(rules);
    addHeadRules(rules);
    addNameRules(rules);
    addAssistantRules(rules);
    addIdleRules(rules);
    addRevivalRules(rules);
    addEnergyRules(rules);
    addNoticeRules(rules);
    addSettingsRules(rules);
    addTaskRules(rules);
    addAchievementRules(rules);
    addShopRules(rules);
    addSynthesisRules(rules);
    addTeamRules(rules);
    addMailRules(rules);
    addFactionRules(rules);
    addLegionRules(rules);
    addLegionBoardRules(rules);
    addLegionDevoteRules(rules);
    addLegionRankingRules(rules);
    addLegionDonationRules(rules);
    addLegionUpgradeRules(rules);
    addArenaRules(rules);
    addRankingRules(rules);
    addActivityRules(rules);
    addActivityDailyRules(rules);
    addActivityCountdownRules(rules);
    addActivityInfoRules(rules);
    addRechargeRules(rules);
    addRechargeOfferRules(rules);
    // This registers its enter hook under the same number, 88, as addActivityDailyRules, whose
    // hook is registered earlier because its call stands higher in the list.
    addActivityPurchaseRules(rules);
}

}  // namespace server
