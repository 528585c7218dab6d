// One function for each feature's rules; installRules calls them all.
#pragma once

#include "server/core/roles.h"
#include "server/core/rules.h"

namespace server {

// Heartbeats, the connection check, login and reconnection.
void addLinkRules(Rules& rules);
// Puts the role on the link and runs the pushes that bring the client from the login into the town.
void enterWorld(Context& context, const Role& role);
// The player record, the starting kit, and the pushes into the town.
void addPlayerRules(Rules& rules);
// The hero list and the line-ups.
void addHeroRules(Rules& rules);
// A hero's values on request, its star-up and activation, and its new mark.
void addHeroGrowthRules(Rules& rules);
// Comments on heroes and their likes.
void addHeroCommentRules(Rules& rules);
// Saving line-ups and choosing the main one.
void addLineUpRules(Rules& rules);
// Hero levels bought with experience potions.
void addHeroLevelRules(Rules& rules);
// A hero's skill levels, and raising a skill.
void addHeroSkillRules(Rules& rules);
// The recruit boxes, their draws and what each box can give.
void addRecruitRules(Rules& rules);
// Raising a hero to the character of its next quality.
void addQualityUpRules(Rules& rules);
// A hero's equipment: its inquiry, tempering and upgrade.
void addHeroEquipmentRules(Rules& rules);
// The table of worn treasures, which the bag's sale reads.
void addWornTreasureRules(Rules& rules);
// Chapter progress and chapter battles.
void addChapterRules(Rules& rules);
// The tower's floors, battles and ranking.
void addTowerRules(Rules& rules);
// The timed treasure instances.
void addTreasureInstanceRules(Rules& rules);
// Reward tasks: publishing, the hall, taking, giving up and fighting a task.
void addRewardTaskRules(Rules& rules);
// The treasures a role has won.
void addTreasureRules(Rules& rules);
// Using and selling goods, locking and selling treasures.
void addBagRules(Rules& rules);
// Daily entries, sweeps and speed rankings.
void addInstanceRules(Rules& rules);
// The players walking the town.
void addTownRules(Rules& rules);
// Stamina bought with gold.
void addEnergyRules(Rules& rules);
// The announcement the town asks for.
void addNoticeRules(Rules& rules);
// The idle battle of the town: its rounds, finishing one now, storing more rewards and taking them.
void addIdleRules(Rules& rules);
// The steward that fights while the player is away.
void addAssistantRules(Rules& rules);
// Revival during a battle the server keeps open (treasure, chapter, tower).
void addRevivalRules(Rules& rules);
// Daily and growth tasks: their lists, progress reports and claims.
void addTaskRules(Rules& rules);
// Achievements counted by the server, and their claims.
void addAchievementRules(Rules& rules);
// The tutorial steps a role has done, and those new roles start with.
void addGuideRules(Rules& rules);
// Music, sound effects and skill names.
void addSettingsRules(Rules& rules);
// The head a player wears.
void addHeadRules(Rules& rules);
// Renaming a role.
void addNameRules(Rules& rules);
// The shop: a store's offers, buying one and refreshing them.
void addShopRules(Rules& rules);
// Synthesis of six soul stones, or six treasures, of one quality into one of the next.
void addSynthesisRules(Rules& rules);
// Team rooms: the rooms of team battles, making, joining and leaving one, and the start of a full one.
void addTeamRules(Rules& rules);
// The mailbox: a role's mails, reading one, taking what came with it and deleting it.
void addMailRules(Rules& rules);
// The camp war: enrolment, the wars' course and history, watching a war, and the personal reports.
void addFactionRules(Rules& rules);
// The arena: its ladder with the stand-ins, challenges and their purchase, matches, results and the combat log.
void addArenaRules(Rules& rules);
// The leaderboards, and a ranked player's card and treasures.
void addRankingRules(Rules& rules);
// The activity centre: its list, each activity's tiers and their claims.
void addActivityRules(Rules& rules);
// The daily sign-in calendar and the seven-day gifts.
void addActivityDailyRules(Rules& rules);
// The online gifts, met after a time in the realm each day.
void addActivityCountdownRules(Rules& rules);
// The town crier's notice, gift codes and the answer book.
void addActivityInfoRules(Rules& rules);
// The recharge catalogue, settling paid orders, and silver and gold keys bought with diamonds.
void addRechargeRules(Rules& rules);
// The first-recharge gift and the month card's daily gift.
void addRechargeOfferRules(Rules& rules);
// The activity centre's gift packs and their shop.
void addActivityPurchaseRules(Rules& rules);
// Role names and role creation.
void addRoleRules(Rules& rules);
// The prompt id that refuses this role name, or 0 when it may be taken.
std::int32_t nameRefusal(Storage::Transaction& db, std::string_view name);
// Legions: the directory, founding, applications and approvals, posts, removal, leaving and another player's card.
void addLegionRules(Rules& rules);
// The legion's message board.
void addLegionBoardRules(Rules& rules);

// Devotion of silver and seals to a legion, and the members' contribution list.
void addLegionDevoteRules(Rules& rules);
// The rankings of every legion.
void addLegionRankingRules(Rules& rules);
// Soul-stone requests inside a legion, the gifts to them and their givers.
void addLegionDonationRules(Rules& rules);
// Raising a legion's level.
void addLegionUpgradeRules(Rules& rules);

}  // namespace server
