// The screens that are full-screen popups and get the dark backdrop: a layer of one of these classes, or of a
// subclass of one, is a cover; every other layer is not.
#pragma once

#include <string_view>

// Holds class names as compile-time text that code can compare a layer's class with, without
// building strings. A subclass of a listed class counts as a cover too, so a name is needed here
// just for a class that no listed base already covers. The array's length comes from the
// initializer, so adding a name needs no other edit in this header. Mind the commas: C++ joins
// neighbouring literals, so "UIMail" "UIMailPopup" without one between them would compile as the
// single name "UIMailUIMailPopup", and both popups would drop out of the list. The views point at
// literals, which live as long as the program.
inline constexpr std::string_view kCoverClasses[] = {
    "UIHang", "UIHangGetReward", "UIArenaNew", "UIArenaNewRole", "UIInstance", "UIInstanceDialog", "UIInstanceBar",
    "UITower", "UITowerRanking", "UITowerBar", "UITowerReward", "UIArenaNewCombatLog", "UIPlayerInfo", "UIMemberList",
    "UIMemberGroup", "UIMemberMain", "UIMemberMainAttributeDesc", "UIShare", "UIAssistant", "UIManagerChooseInstance",
    "UIManagerResultNew", "UIMemberFilter", "UIMemberGroupFilter", "UIMemberTreasureFilter", "UIMemberGroupUse",
    "UIServerList", "UIBoxContent", "UICombineSkillList", "UIUse", "UIPackage", "UITreasureSellAll",
    "UIPackageTreasureFilter", "UIItemTrade", "UIGetMember", "UIGetMemberResult", "UIMemberLevelUp",
    "UIMemberLevelUpAll", "UIMemberGroupMemberClick", "UILegionApproval", "UILegion", "UILegionCreate",
    "UILegionPlayerInfo", "UILegionList", "UILegionMessageInput", "UILegionDonationResult", "UILegionModify",
    "UILegionMemberSetting", "UILegionRewardRole", "UILegionChooseFlag", "UILegionDevoteItem", "UILegionDevoteGold",
    "UILegionUpgrade", "UILegionUpgradeResult", "UIInstanceLoseNew", "UIInstanceVictoryNew", "UIComment",
    "UICommentInput", "UIShop", "UIChapter", "UIRecharge", "UITips1", "UITips2", "UITips3", "UITips4",
    "UITipsWaiting", "UIMail", "UIMailPopup", "UIMailNew", "UIRankingList", "UIGetItemNew", "UIBuffInfo",
    "UIMonsterInfo", "UITask", "UITaskRewardNew", "UITaskTest", "UIInputKey", "UIFirstRecharge", "UIFirstRecharge2",
    "UIAffiche", "UIActivity", "UIMonthPay", "UIActivityShop", "UISystemOpen", "UIActivityCountdown",
    "UICountdownLookup", "UISettingMain", "UISettingBattle", "UIEquipment", "UIEquipmentPart", "UIEquipmentNew",
    "UIEquipmentList", "UIAgreementKR", "UIPlayerInputName", "UIPlayerChooseIcon", "UICreateRole",
    "UIPlayerInfoResult", "UIPlayerInfoModifyName", "UIMemberLevelUpResultNew", "UIMemberStarUpResultNew",
    "UIPlayerLevelUpResultNew", "UIMemberActiveNew", "UIPlayerInfoBindAccount", "UIRewardTaskRelease",
    "UIRewardTaskMain", "UIRewardTaskLookup", "EFFNB01", "EFFNB02", "EFFNB03", "UIChapterGameStart",
    "UIFactionBattleResult", "UIFactionBattleEnroll", "UIFactionBattlePlayerReport",
    "UIFactionBattlePlayerReportContent", "UIRankingPlayerInfo", "UIRankingTreasureLookup", "UIAnswerBook",
    "UISkillInfo", "UIOrnamentBar", "UIOrnament", "UIMemberTreasureClick", "UIAchievement", "UIAchievementRewardNew",
    "UITeam", "UITeamCreate", "UITeamMine", "UIInstanceResult", "UIInstanceResultReport", "UIInstanceDialogGuide",
    "UISynthsis", "UIEquipMemberList",
};
