// The prompt ids that the server's refusals carry, with the text each stands for. The client shows the text of the
// game database's t_language row of the id; these texts are what those rows are to say.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace server::Prompt {

// Pairs a prompt id with its English text. The view owns nothing; the entries of kTexts point it
// at string literals, which live as long as the program.
struct Entry {
    std::int32_t id;
    // The marks $1 and $2 stand where a value goes that differs from one sending to the next. With
    // 7 for $1 and 70 for $2, kStewardHired reads "The steward is hired for 7 days, for 70
    // diamonds."
    std::string_view text;
};

// The number ties a prompt to its language row, so changing it here means changing the row too. No
// two constants may share a number, and the compiler does not notice a repeat. The texts of this
// id and the next state the same rule from its two sides: five letters are too short, seven too
// long.
inline constexpr std::int32_t kNameTooShort = 2101;
inline constexpr std::int32_t kNameTooLong = 2102;
inline constexpr std::int32_t kNameTaken = 2103;
// Covers spaces as well as control characters; the text of kLegionControlCharacters rules out
// control characters alone.
inline constexpr std::int32_t kNameBadCharacters = 2104;
inline constexpr std::int32_t kRoleExists = 2105;
// The text counts four heroes, as kStartingHeroes in player.cpp does. The count is written out, so
// it does not follow a change of that array.
inline constexpr std::int32_t kNoSuchHero = 2106;
// For a chapter that does not exist. kChapterLocked is for one that does, while an earlier chapter
// is still to be won.
inline constexpr std::int32_t kNoSuchChapter = 2110;
inline constexpr std::int32_t kChapterLocked = 2111;
// Fits the false of Player::spendStamina, which takes nothing when it refuses: 5 points do not pay
// a cost of 6, but they do pay a cost of 5.
inline constexpr std::int32_t kNotEnoughStamina = 2112;
// About the outcome of a battle; kTaskProgressRejected says the same of a task's progress.
inline constexpr std::int32_t kResultRejected = 2113;
inline constexpr std::int32_t kLineUpRefused = 2120;
inline constexpr std::int32_t kNoSuchFloor = 2130;
inline constexpr std::int32_t kFloorLocked = 2131;
// Names no level, so it can serve gates of different heights. kCampWarLevel gives the level as $1,
// and kLegionGradeTooLow speaks of founding a legion.
inline constexpr std::int32_t kLevelTooLow = 2132;
// Asks for a better win, while kNoSweepTicket asks for a ticket: a sweep has both conditions, and
// the player must learn which one failed.
inline constexpr std::int32_t kSweepNeedsStars = 2133;
inline constexpr std::int32_t kNoEntriesLeft = 2134;
// Gold in the code is what the player knows as diamonds, so the constant says gold and its text
// says diamonds. Silver is a separate currency with its own id, kNotEnoughSilver.
inline constexpr std::int32_t kNotEnoughGold = 2135;
inline constexpr std::int32_t kNoSuchInstance = 2136;
// The numbers do not run in step with the lines: 2142 stands between 2136 and 2138. Search the
// whole list before giving a new constant a number.
inline constexpr std::int32_t kInstanceClosed = 2142;
// About the number of revivals in one battle, not their price; a player who cannot pay
// kResurrectionPrice is short of gold, which is another prompt.
inline constexpr std::int32_t kNoRevivalLeft = 2138;
inline constexpr std::int32_t kHeadNotOwned = 2139;
inline constexpr std::int32_t kStewardNotHired = 2140;
inline constexpr std::int32_t kStewardNoTarget = 2141;
// The steward is hired but its first hour is not over. By the text, gains come by the hour:
// nothing after 50 minutes, three fights' worth after three hours.
inline constexpr std::int32_t kStewardNothingYet = 2161;
// Reports a success, as kSilverBought, kDiamondsCredited and kShopBought do, so a prompt in an
// answer is not by itself a sign of refusal.
inline constexpr std::int32_t kStewardHired = 2162;
// $1 is the silver gained and $2 the diamonds paid. Values given in the other order would still
// make a readable sentence, but a false one.
inline constexpr std::int32_t kSilverBought = 2163;
inline constexpr std::int32_t kDiamondsCredited = 2164;
inline constexpr std::int32_t kDiamondsAndFirstGift = 2165;
inline constexpr std::int32_t kShopBought = 2166;
inline constexpr std::int32_t kNoStaminaPurchaseLeft = 2143;
// Worded for an instance in general, where kInstanceClosed speaks of a treasure instance.
inline constexpr std::int32_t kTypeClosed = 2144;
// The starting kit hands out ten sweep tickets, so a new role does not begin in this state.
inline constexpr std::int32_t kNoSweepTicket = 2152;
// The reward task prompts speak to two sides. This one, kRewardTaskOwn and kRewardTaskHeld answer
// a player who wants to take a task; kRewardTaskLimit, kRewardTaskPublished and kRewardTaskTaken
// answer the one who published it.
inline constexpr std::int32_t kNoSuchRewardTask = 923101;
inline constexpr std::int32_t kRewardTaskOwn = 923102;
inline constexpr std::int32_t kRewardTaskHeld = 923103;
// Counts all the tasks a player has out at once, while kRewardTaskPublished is about the same task
// put out twice, which can happen below the limit.
inline constexpr std::int32_t kRewardTaskLimit = 923104;
inline constexpr std::int32_t kRewardTaskPublished = 923105;
inline constexpr std::int32_t kRewardTaskNoTeam = 923106;
inline constexpr std::int32_t kRewardTaskTaken = 923107;
// The opposite of kHeroOwned: this one is for acts that need the hero, the other for gaining a
// hero already held.
inline constexpr std::int32_t kHeroNotOwned = 926100;
inline constexpr std::int32_t kTopStar = 926101;
inline constexpr std::int32_t kNotEnoughSoulStones = 926102;
inline constexpr std::int32_t kNotEnoughSilver = 926103;
inline constexpr std::int32_t kHeroOwned = 926104;
// Both ends of the range share this id: one character is too few and forty-one are too many, while
// two and forty are allowed.
inline constexpr std::int32_t kCommentLength = 926105;
inline constexpr std::int32_t kNoSuchComment = 926106;
// The player asking is in no legion. Its opposite is kLegionAlreadyIn, and kLegionNotMember is
// about some other player.
inline constexpr std::int32_t kNoLegion = 926107;
// Tells of many comments within a short time, so by its text a single earlier comment is not the
// reason.
inline constexpr std::int32_t kCommentTooSoon = 926108;
inline constexpr std::int32_t kTaskNotDone = 922900;
inline constexpr std::int32_t kTaskNotYours = 922901;
inline constexpr std::int32_t kTaskProgressRejected = 922902;
inline constexpr std::int32_t kAchievementNotReady = 922903;
inline constexpr std::int32_t kCannotUse = 929001;
// The thing itself has no use, however many are held; kNotHeld is about asking for more than the
// bag has, such as 4 out of 3.
inline constexpr std::int32_t kNotHeld = 929002;
inline constexpr std::int32_t kCannotSell = 929003;
// A treasure has two bars to its sale, this lock and being worn, which is kTreasureWorn. The
// treasure of the starting kit is stored with locked at 0, so the lock does not bar its sale at
// first.
inline constexpr std::int32_t kTreasureLocked = 929004;
inline constexpr std::int32_t kNoSuchTreasure = 929005;
inline constexpr std::int32_t kPowerTooLow = 932001;
// The two ends of the same store: here there is nothing to take yet, and at kHangFull nothing more
// fits until the rewards are taken. kHangMostExpanded concerns the size of the store, not what is
// in it.
inline constexpr std::int32_t kHangNothingStored = 930010;
inline constexpr std::int32_t kHangMostExpanded = 930011;
inline constexpr std::int32_t kHangFull = 930012;
inline constexpr std::int32_t kNoSuchStore = 931001;
inline constexpr std::int32_t kNoSuchOffer = 931002;
inline constexpr std::int32_t kSoldOut = 931003;
// For a choice made from an older view of the shop. The player is told to look again, since the
// goods seen may no longer be those on offer; kSoldOut and kNoSuchOffer speak of the offer itself.
inline constexpr std::int32_t kShopChanged = 931004;
inline constexpr std::int32_t kNotEnoughMedals = 931005;
inline constexpr std::int32_t kLineUpCannotLead = 927100;
inline constexpr std::int32_t kLevelUpRefused = 927101;
inline constexpr std::int32_t kNotEnoughKeys = 2691;
// Says nearly the same as kNotEnoughGold but has its own number, so the two language rows can be
// worded apart.
inline constexpr std::int32_t kRecruitNoGold = 2433;
// One text for two mistakes, a wrong number of draws and an unknown chest. Both numbers are
// spelled out, so another chest or draw size needs new words.
inline constexpr std::int32_t kNoSuchDraw = 928900;
inline constexpr std::int32_t kNoQualityUp = 928901;
inline constexpr std::int32_t kQualityUpNeeds = 928902;
inline constexpr std::int32_t kNotThisEquipment = 933001;
inline constexpr std::int32_t kEquipmentAtTop = 933002;
// Tempering comes before the upgrade: both bonuses must reach their caps. kBonusAtCap answers from
// the other direction, when a bonus already there is to be tempered again.
inline constexpr std::int32_t kBonusesNotFull = 933003;
inline constexpr std::int32_t kNotEnoughUpgradeGoods = 933004;
inline constexpr std::int32_t kHeroGradeTooLow = 933005;
// An outcome rather than a refusal: the attempt took place and its goods are gone. In
// kNotEnoughUpgradeGoods the attempt does not start. Despite the shared prefix, this is about
// equipment, while kUpgradePost, kUpgradeGold, kUpgradeProsperity and kUpgradeTop are about the
// legion.
inline constexpr std::int32_t kUpgradeFailed = 933006;
inline constexpr std::int32_t kCannotTemper = 933007;
inline constexpr std::int32_t kBonusAtCap = 933008;
// Stands by the treasure prompts but is numbered with the draws and quality. It bars a sale;
// kTreasureWornAlready bars putting the same treasure on again.
inline constexpr std::int32_t kTreasureWorn = 928905;
inline constexpr std::int32_t kTreasureWornAlready = 935001;
inline constexpr std::int32_t kTreasureNotForHero = 935002;
// Six are allowed, so the seventh is refused. The limit is part of the sentence and does not
// follow a constant.
inline constexpr std::int32_t kTreasureSlotsFull = 935003;
inline constexpr std::int32_t kTreasureNotWorn = 935004;
// The text says that nothing was made but not what became of the materials, unlike kUpgradeFailed,
// which says its goods are spent.
inline constexpr std::int32_t kSynthesisFailed = 2702;
// The four skill prompts name different remedies: none at the top, a higher hero level, more
// materials, or another choice of skill.
inline constexpr std::int32_t kSkillAtTop = 934001;
inline constexpr std::int32_t kSkillNeedsHeroLevel = 934002;
inline constexpr std::int32_t kSkillNeedsMaterials = 934003;
inline constexpr std::int32_t kNoSuchSkill = 934004;
inline constexpr std::int32_t kRoomFull = 946100;
inline constexpr std::int32_t kRoomGone = 946101;
inline constexpr std::int32_t kInRoomAlready = 946102;
// The level that a room asks of those who join. kRoomLevelOutOfRange is about choosing that level,
// which must lie within the battle's own range.
inline constexpr std::int32_t kBelowRoomLevel = 946103;
inline constexpr std::int32_t kRoomLevelOutOfRange = 946104;
inline constexpr std::int32_t kNotTeamBattle = 946105;
inline constexpr std::int32_t kNoSuchMail = 946110;
inline constexpr std::int32_t kAttachmentsTaken = 946111;
inline constexpr std::int32_t kNoAttachments = 946112;
// Guards a deletion that would lose goods: the attachments are to be taken first. A second try at
// taking them meets kAttachmentsTaken.
inline constexpr std::int32_t kAttachmentsNotTaken = 946113;
inline constexpr std::int32_t kCampWarUnderWay = 945001;
// Each camp has its own id because the text names the camp. This one names the Order of the Moor,
// and kCampKeptDemons names the Free Marches, so a mix-up tells players that they belong to the
// other side.
inline constexpr std::int32_t kCampKeptAngels = 945002;
inline constexpr std::int32_t kCampWarEnrolled = 945003;
// $1 is the level needed, so the text stays true when that level changes.
inline constexpr std::int32_t kCampWarLevel = 945004;
// Nobody has fought a war yet, whereas kNoCampWarYet is about the player's own record and can hold
// after wars that others fought.
inline constexpr std::int32_t kNoWarFought = 945005;
inline constexpr std::int32_t kNoCampWarYet = 945006;
inline constexpr std::int32_t kNotInRecord = 945007;
inline constexpr std::int32_t kNoSuchCamp = 945008;
inline constexpr std::int32_t kCampKeptDemons = 945009;

// Serves both a wrong length and a space at either end. One letter or seventeen are refused; the
// text says nothing against a space inside the name.
inline constexpr std::int32_t kLegionNameLength = 942100;
inline constexpr std::int32_t kLegionNameTaken = 942101;
inline constexpr std::int32_t kLegionAlreadyIn = 942102;
// Gives no number, so the text holds whatever Legions::kCreateGrade is; gameOpen tells the client
// that grade as legionCreateGrade.
inline constexpr std::int32_t kLegionGradeTooLow = 942103;
inline constexpr std::int32_t kNoSuchLegion = 942104;
inline constexpr std::int32_t kLegionFull = 942105;
inline constexpr std::int32_t kLegionApplied = 942106;
// The general answer to a post without the right. kUpgradePost is narrower and names the president
// as the one who may upgrade.
inline constexpr std::int32_t kLegionNoRight = 942107;
inline constexpr std::int32_t kLegionPresidentLeavesLast = 942108;
inline constexpr std::int32_t kLegionNotMember = 942109;
inline constexpr std::int32_t kLegionNoSuchApplication = 942110;
// An empty message is too short, while kLegionNoticeLength sets no lower bound, so by the texts a
// notice may be left empty.
inline constexpr std::int32_t kLegionMessageLength = 942111;
inline constexpr std::int32_t kLegionNoticeLength = 942112;
inline constexpr std::int32_t kLegionBadFlag = 942113;
inline constexpr std::int32_t kLegionJoinWait = 942114;
inline constexpr std::int32_t kLegionNotYourself = 942115;
inline constexpr std::int32_t kLegionNoSuchPlayer = 942116;
// Two are allowed, so naming a third is refused.
inline constexpr std::int32_t kLegionViceLimit = 942117;
inline constexpr std::int32_t kLegionControlCharacters = 942118;
// The step and the daily limit fit together: ten steps of 10,000 make the 100,000 of
// kDevoteSilverDaily. An amount such as 25,000 is no whole number of steps.
inline constexpr std::int32_t kDevoteSteps = 943101;
inline constexpr std::int32_t kDevoteSilverDaily = 943102;
inline constexpr std::int32_t kDevoteSealsDaily = 943103;
inline constexpr std::int32_t kDevoteOnlySeals = 943104;
// The player holds too few seals, which is apart from kDevoteSealsDaily, where the day's 20 are
// used up whatever the bag holds.
inline constexpr std::int32_t kDevoteSealsShort = 943105;
// About the player's own request, still waiting; kDonationClosed is about a request that can no
// longer be given to.
inline constexpr std::int32_t kDonationOpen = 943201;
inline constexpr std::int32_t kDonationNotYourHero = 943202;
inline constexpr std::int32_t kDonationClosed = 943203;
inline constexpr std::int32_t kDonationOwn = 943204;
// Bars a second gift to the same request. kDonationDaily counts the day's stones, so it can refuse
// a request not yet given to.
inline constexpr std::int32_t kDonationGiven = 943205;
inline constexpr std::int32_t kDonationNoStones = 943206;
inline constexpr std::int32_t kDonationDaily = 943207;
inline constexpr std::int32_t kUpgradePost = 943311;
// The money here is the legion's funds, not the gold of the player who asks, so kNotEnoughGold
// would mislead.
inline constexpr std::int32_t kUpgradeGold = 943312;
inline constexpr std::int32_t kUpgradeProsperity = 943313;
inline constexpr std::int32_t kUpgradeTop = 943314;
inline constexpr std::int32_t kArenaNoFightsLeft = 944001;
// $1 is a number of seconds: with 45 the text ends "Try again in 45 s." Waiting is enough here,
// while kArenaNoFightsLeft calls for buying more challenges.
inline constexpr std::int32_t kArenaResting = 944002;
inline constexpr std::int32_t kArenaNoPurchaseLeft = 944003;
inline constexpr std::int32_t kArenaNoOpponent = 944004;
// Same words as kLegionNoSuchPlayer under another number, so a new wording must be made in both
// entries and both rows.
inline constexpr std::int32_t kNoSuchPlayer = 944005;
inline constexpr std::int32_t kNoSuchActivity = 947001;
inline constexpr std::int32_t kActivityClaimed = 947002;
inline constexpr std::int32_t kActivityNotReached = 947003;
inline constexpr std::int32_t kSignedToday = 947004;
// The day's sign-in is done and another is possible with a card, where kSignedToday offers no such
// way on.
inline constexpr std::int32_t kNoMakeUpCard = 947005;
inline constexpr std::int32_t kSevenDaysDone = 947006;
inline constexpr std::int32_t kSevenDayTaken = 947007;
inline constexpr std::int32_t kOnlineGiftNotReady = 947008;
inline constexpr std::int32_t kGiftCodeUnknown = 947009;
inline constexpr std::int32_t kGiftCodeUsed = 947010;
inline constexpr std::int32_t kNoAsksLeft = 947011;
// Asks are still left but the wait is not over. kNoAsksLeft means that the day's number is used
// up, which waiting a little does not mend.
inline constexpr std::int32_t kAskTooSoon = 947012;

inline constexpr std::int32_t kUnknownPayment = 948001;
// Answers a payment that comes up again after it was credited, so the player knows the diamonds
// were given once. With kUnknownPayment nothing was credited at all.
inline constexpr std::int32_t kPaymentSettled = 948002;
inline constexpr std::int32_t kNoSuchRechargeOffer = 948003;
// The player has no card, while kMonthCardTaken means that the card's gift for today is gone. The
// player record shows the same two states as monthPayActive and monthPayRewardGet.
inline constexpr std::int32_t kNoMonthCard = 948005;
inline constexpr std::int32_t kMonthCardTaken = 948006;
inline constexpr std::int32_t kFirstRechargeNotReady = 948007;
inline constexpr std::int32_t kGiftPackBought = 948008;

// The array takes its size from the entries, so a new text needs no count changed, but each
// element must be written as Entry for the type to be deduced. The entries are not sorted by id:
// 927100 stands between 2120 and 2130. A search must therefore compare ids one by one, not halve
// the range or use the id as an index. Limits in the texts, such as 120 letters, are plain words
// that a changed rule leaves as they are.
inline constexpr std::array kTexts = {
    Entry{kNameTooShort, "Too short: a name has exactly six letters, or two to six wide characters."},
    Entry{kNameTooLong, "Too long: a name has exactly six letters, or two to six wide characters."},
    Entry{kNameTaken, "That name is taken."},
    Entry{kNameBadCharacters, "A name cannot hold spaces or control characters."},
    Entry{kRoleExists, "This account has a role on this server already."},
    Entry{kNoSuchHero, "Choose one of the four heroes."},
    Entry{kNoSuchChapter, "There is no such chapter."},
    Entry{kChapterLocked, "Win the chapters before this one first."},
    Entry{kNotEnoughStamina, "Not enough stamina."},
    Entry{kResultRejected, "The battle's result could not be confirmed."},
    Entry{kLineUpRefused, "That line-up cannot be set."},
    Entry{kLineUpCannotLead, "Only a line-up with heroes can lead."},
    Entry{kLevelUpRefused, "Those potions cannot raise that hero."},
    Entry{kNoSuchFloor, "The tower has no such floor."},
    Entry{kFloorLocked, "Clear the floors below this one first."},
    Entry{kLevelTooLow, "Your level is too low for this yet."},
    Entry{kSweepNeedsStars, "Win this with three stars to sweep it."},
    Entry{kNoEntriesLeft, "No entries are left today."},
    Entry{kNotEnoughGold, "Not enough diamonds."},
    Entry{kNoSuchInstance, "There is no such instance."},
    Entry{kInstanceClosed, "This treasure instance is closed now."},
    Entry{kNoRevivalLeft, "No revivals are left in this battle."},
    Entry{kHeadNotOwned, "Only the head of a hero you have can be worn."},
    Entry{kStewardNotHired, "Hire the steward first."},
    Entry{kStewardNoTarget, "The steward can fight only chapters you have won."},
    Entry{kStewardNothingYet, "The steward has earned nothing yet: each hour it fights brings back one fight's gains."},
    Entry{kStewardHired, "The steward is hired for $1 days, for $2 diamonds."},
    Entry{kSilverBought, "You bought $1 silver for $2 diamonds."},
    Entry{kDiamondsCredited, "$1 diamonds are yours."},
    Entry{kShopBought, "Bought: it is in your bag."},
    Entry{kNoStaminaPurchaseLeft, "No more stamina can be bought today."},
    Entry{kTypeClosed, "This instance is not open now."},
    Entry{kNoSweepTicket, "A sweep takes a sweep ticket, and you hold none."},
    Entry{kNoSuchRewardTask, "That task is no longer open."},
    Entry{kRewardTaskOwn, "You cannot take a task you published."},
    Entry{kRewardTaskHeld, "You hold a task already: fight it or give it up first."},
    Entry{kRewardTaskLimit, "You have published as many tasks as you may at once."},
    Entry{kRewardTaskPublished, "You have published that task already."},
    Entry{kRewardTaskNoTeam, "Set up your main team first."},
    Entry{kRewardTaskTaken, "That task has been taken, so it can no longer be recalled."},
    Entry{kHeroNotOwned, "You do not have that hero."},
    Entry{kTopStar, "This hero has every star already."},
    Entry{kNotEnoughSoulStones, "Not enough soul stones."},
    Entry{kNotEnoughSilver, "Not enough silver."},
    Entry{kHeroOwned, "You have this hero already."},
    Entry{kCommentLength, "A comment has two to forty characters."},
    Entry{kNoSuchComment, "There is no such comment."},
    Entry{kNoLegion, "Join a legion first."},
    Entry{kCommentTooSoon, "You have posted many comments just now; wait a little."},
    Entry{kTaskNotDone, "That task is not done yet."},
    Entry{kTaskNotYours, "That task is not yours to claim."},
    Entry{kTaskProgressRejected, "The task's progress could not be confirmed."},
    Entry{kAchievementNotReady, "That feat has no reward ready."},
    Entry{kCannotUse, "This cannot be used."},
    Entry{kNotHeld, "You do not hold that many."},
    Entry{kCannotSell, "This cannot be sold."},
    Entry{kTreasureLocked, "A locked treasure cannot be sold."},
    Entry{kNoSuchTreasure, "There is no such treasure."},
    Entry{kPowerTooLow, "Your heroes are not strong enough for this part yet."},
    Entry{kHangNothingStored, "No reward is stored yet."},
    Entry{kHangMostExpanded, "The rewards cannot be stored beyond this."},
    Entry{kHangFull, "The stored rewards are full: take them first."},
    Entry{kNoSuchStore, "There is no such shop."},
    Entry{kNoSuchOffer, "That offer is no longer on sale."},
    Entry{kSoldOut, "That offer is sold out."},
    Entry{kNotEnoughMedals, "You have too few arena medals."},
    Entry{kShopChanged, "The shop's goods have changed since you looked. Look again."},
    Entry{kNotEnoughKeys, "You have too few keys."},
    Entry{kRecruitNoGold, "You have too few diamonds."},
    Entry{kNoSuchDraw, "Draw one or ten from one of the three chests."},
    Entry{kNoQualityUp, "This hero has no higher quality."},
    Entry{kNotThisEquipment, "That is not this hero's equipment."},
    Entry{kEquipmentAtTop, "This equipment is at its highest grade."},
    Entry{kBonusesNotFull, "Temper both bonuses to their caps first."},
    Entry{kNotEnoughUpgradeGoods, "Not enough goods for the upgrade."},
    Entry{kHeroGradeTooLow, "The hero's level is too low for this upgrade."},
    Entry{kUpgradeFailed, "The upgrade failed; its goods are spent."},
    Entry{kCannotTemper, "Those goods do not temper this piece."},
    Entry{kBonusAtCap, "That bonus is at its cap already."},
    Entry{kQualityUpNeeds, "The hero needs a higher grade and more stars first."},
    Entry{kTreasureWorn, "Take the treasure off its hero before selling it."},
    Entry{kTreasureWornAlready, "A hero wears that treasure already."},
    Entry{kTreasureNotForHero, "That treasure belongs to another hero."},
    Entry{kTreasureSlotsFull, "A hero wears six treasures at most."},
    Entry{kTreasureNotWorn, "That hero does not wear that treasure."},
    Entry{kSynthesisFailed, "The synthesis failed: nothing was made."},
    Entry{kSkillAtTop, "That skill cannot rise any higher."},
    Entry{kSkillNeedsHeroLevel, "The hero's level is too low for that skill level."},
    Entry{kSkillNeedsMaterials, "Not enough materials for that skill."},
    Entry{kNoSuchSkill, "That hero has no such skill."},
    Entry{kRoomFull, "That room is full."},
    Entry{kRoomGone, "That room is no longer open."},
    Entry{kInRoomAlready, "You are in a room already: leave it first."},
    Entry{kBelowRoomLevel, "Your level is below the one this room asks."},
    Entry{kRoomLevelOutOfRange, "That level is outside the battle's range."},
    Entry{kNotTeamBattle, "That battle is not fought in teams."},
    Entry{kNoSuchMail, "That mail is no longer here."},
    Entry{kAttachmentsTaken, "You took what came with that mail already."},
    Entry{kNoAttachments, "Nothing came with that mail."},
    Entry{kAttachmentsNotTaken, "Take what came with that mail before deleting it."},
    Entry{kCampWarUnderWay, "The war is being fought: enrolment opens again for the next one."},
    Entry{kCampKeptAngels, "You fight for the Order of the Moor: a camp once joined is kept."},
    Entry{kCampWarEnrolled, "You are enrolled for the coming war already."},
    Entry{kCampWarLevel, "Reach level $1 to join the camp war."},
    Entry{kNoWarFought, "No war has been fought yet."},
    Entry{kNoCampWarYet, "You have fought in no camp war yet."},
    Entry{kNotInRecord, "That hero did not fight in that record."},
    Entry{kNoSuchCamp, "There is no such camp."},
    Entry{kCampKeptDemons, "You fight for the Free Marches: a camp once joined is kept."},
    Entry{kLegionNameLength, "A legion's name has 2 to 16 letters, with no spaces at its ends."},
    Entry{kLegionNameTaken, "Another legion has that name."},
    Entry{kLegionAlreadyIn, "You are in a legion already."},
    Entry{kLegionGradeTooLow, "Your level is too low to found a legion."},
    Entry{kNoSuchLegion, "That legion no longer exists."},
    Entry{kLegionFull, "That legion is full."},
    Entry{kLegionApplied, "You have applied to that legion already."},
    Entry{kLegionNoRight, "Your post does not allow that."},
    Entry{kLegionPresidentLeavesLast, "The president leaves last: hand the legion on first."},
    Entry{kLegionNotMember, "That player is not in your legion."},
    Entry{kLegionNoSuchApplication, "That application is no longer waiting."},
    Entry{kLegionMessageLength, "A message has 1 to 120 letters."},
    Entry{kLegionNoticeLength, "A notice has at most 150 letters."},
    Entry{kLegionBadFlag, "Choose one of the legion flags."},
    Entry{kLegionJoinWait, "You left a legion lately and must wait before applying again."},
    Entry{kLegionNotYourself, "You cannot do that to yourself."},
    Entry{kLegionNoSuchPlayer, "There is no such player."},
    Entry{kLegionViceLimit, "A legion has two vice-presidents at most."},
    Entry{kLegionControlCharacters, "A notice or a message cannot hold control characters."},
    Entry{kDevoteSteps, "Devote silver in steps of 10,000."},
    Entry{kDevoteSilverDaily, "You have devoted 100,000 silver today already."},
    Entry{kDevoteSealsDaily, "You have devoted 20 seals today already."},
    Entry{kDevoteOnlySeals, "Only legion seals can be devoted."},
    Entry{kDevoteSealsShort, "You do not hold that many seals."},
    Entry{kDonationOpen, "You have a request open already."},
    Entry{kDonationNotYourHero, "Ask for the soul stones of a hero you have."},
    Entry{kDonationClosed, "That request is no longer open."},
    Entry{kDonationOwn, "You cannot give to your own request."},
    Entry{kDonationGiven, "You have given to this request already."},
    Entry{kDonationNoStones, "You hold none of those soul stones."},
    Entry{kDonationDaily, "You have given 5 soul stones today already."},
    Entry{kUpgradePost, "Only the president can upgrade the legion."},
    Entry{kUpgradeGold, "The legion has too few funds for the next level."},
    Entry{kUpgradeProsperity, "The legion has too little prosperity for the next level."},
    Entry{kUpgradeTop, "The legion is at its highest level."},
    Entry{kArenaNoFightsLeft, "No challenges are left today. Buy more to fight again."},
    Entry{kArenaResting, "Your heroes are resting after the last challenge. Try again in $1 s."},
    Entry{kArenaNoPurchaseLeft, "No more challenges can be bought today."},
    Entry{kArenaNoOpponent, "There is nobody to challenge yet."},
    Entry{kNoSuchPlayer, "There is no such player."},
    Entry{kNoSuchActivity, "That activity is not open."},
    Entry{kActivityClaimed, "That reward has been claimed already."},
    Entry{kActivityNotReached, "That reward is not reached yet."},
    Entry{kSignedToday, "You have signed in today already."},
    Entry{kNoMakeUpCard, "A second sign-in today takes a make-up card."},
    Entry{kSevenDaysDone, "Every seven-day gift has been taken."},
    Entry{kSevenDayTaken, "Today's gift is taken; come back tomorrow for the next."},
    Entry{kOnlineGiftNotReady, "No online gift is ready yet."},
    Entry{kGiftCodeUnknown, "That gift code is not known."},
    Entry{kGiftCodeUsed, "You have used that gift code already."},
    Entry{kNoAsksLeft, "The book has answered enough for today."},
    Entry{kAskTooSoon, "The book is still silent; ask again when the time is up."},
    Entry{kUnknownPayment, "That payment is unknown, so nothing was credited."},
    Entry{kPaymentSettled, "That payment has been credited already."},
    Entry{kNoSuchRechargeOffer, "There is no such offer."},
    Entry{kNoMonthCard, "Buy the month card first."},
    Entry{kMonthCardTaken, "Today's month card gift has been taken already."},
    Entry{kFirstRechargeNotReady, "Make a first recharge to take its gift."},
    Entry{kGiftPackBought, "You have bought that gift already."},
};

}  // namespace server::Prompt
