// What the events that carry something carry: one payload for each, beside its id, with its fields named and bound to
// the slots of the parameter block that the driver's `raise` fills (see event_payload.h).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_payload.h"

class AssistantResultData;
class BabelData;
class DropData;
class FollowerData;
class PvpBuffInfo;
class PvpUseSkillData;
class BabelRankingData;
class InstanceDataTypeItem;
class InstanceResultData;
class InstanceResultData_GuaJi;
class InstanceSpeedData;
class NetPathStructure;
class OrnamentItemData;
class PlayerMessageData;
class RankingPlayerData;

namespace Events {

template <class T>
using Objects = std::vector<engine::Ref<T>>;

// Queries: the raiser asks, and the one who knows writes the answer into the same payload (Events::ask).

struct QueryTargetItemNum {
    static constexpr CallbackEventID id = CE_QUERY_TARGET_ITEM_NUM;
    int itemId = 0;
    int count = 0;  // the answer
    static auto slots(auto& p, auto& b) { return std::tie(p.itemId, b.i0, p.count, b.i4); }
};

struct QueryEnergyForCharge {
    static constexpr CallbackEventID id = CE_QUERY_ENERGY_FOR_CHARGE;
    int charged = 0;  // the answer: 1 when the charge is full enough to slide
    static auto slots(auto& p, auto& b) { return std::tie(p.charged, b.i0); }
};

struct QueryBattleTimeLeft {
    static constexpr CallbackEventID id = CE_QUERY_BATTLE_TIME_LEFT;
    int seconds = 0;  // the answer
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.i0); }
};

// The chapter map

struct ChapterRequest {
    static constexpr CallbackEventID id = CE_CHAPTER_REQUEST;
    int plot = 0;  // the storyline the map opens on
    static auto slots(auto& p, auto& b) { return std::tie(p.plot, b.i0); }
};

struct ChapterShow {
    static constexpr CallbackEventID id = CE_CHAPTER_SHOW;
    int plot = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.plot, b.i0); }
};

struct ChapterShowAt {
    static constexpr CallbackEventID id = CE_CHAPTER_SHOW_AT;
    int plot = 0;
    int chapterId = 0;  // the chapter the map centres on
    static auto slots(auto& p, auto& b) { return std::tie(p.plot, b.i0, p.chapterId, b.i4); }
};

struct ChapterDialogShow {
    static constexpr CallbackEventID id = CE_CHAPTER_DIALOG_SHOW;
    int sectionId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.sectionId, b.i0); }
};

struct LoginFirstGameFlag {
    static constexpr CallbackEventID id = CE_LOGIN_FIRST_GAME_FLAG;
    int firstGame = 0;  // non-zero: the intro plays before the first chapter
    static auto slots(auto& p, auto& b) { return std::tie(p.firstGame, b.i0); }
};

// Instances, their bar, dialogs and results

struct InstanceTypeOpenReceived {
    static constexpr CallbackEventID id = CE_INSTANCE_TYPE_OPEN_RECEIVED;
    const std::map<int, Objects<InstanceDataTypeItem>>* lists = nullptr;  // the open types by tab
    static auto slots(auto& p, auto& b) { return std::tie(p.lists, b.obj180); }
};

struct InstanceBarShow {
    static constexpr CallbackEventID id = CE_INSTANCE_BAR_SHOW;
    int sectionId = 0;
    int difficulty = 0;
    int plot = 0;
    int chapterId = 0;  // the chapter the bar opens at
    static auto slots(auto& p, auto& b) {
        return std::tie(p.sectionId, b.i0, p.difficulty, b.i4, p.plot, b.i8, p.chapterId, b.i12);
    }
};

struct InstanceBarShowPart {
    static constexpr CallbackEventID id = CE_INSTANCE_BAR_SHOW_PART;
    int part = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.part, b.i0); }
};

struct InstanceSectionShow {
    static constexpr CallbackEventID id = CE_INSTANCE_SECTION_SHOW;
    int sectionId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.sectionId, b.i0); }
};

struct InstanceJoined {
    static constexpr CallbackEventID id = CE_INSTANCE_JOINED;
    int instanceId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.instanceId, b.i0); }
};

struct InstanceDialog {
    static constexpr CallbackEventID id = CE_INSTANCE_DIALOG;
    int instanceId = 0;
    int type = 0;  // which of the instance's dialogs
    int mode = 0;  // 0 show, 1 skip, 2 battle end, 3 prologue
    static auto slots(auto& p, auto& b) { return std::tie(p.instanceId, b.i0, p.type, b.i4, p.mode, b.i8); }
};

struct InstanceStartDialogShow {
    static constexpr CallbackEventID id = CE_INSTANCE_START_DIALOG_SHOW;
    int type = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.type, b.i0); }
};

struct InstanceResultShow {
    static constexpr CallbackEventID id = CE_INSTANCE_RESULT_SHOW;
    int kind = 0;                         // 0 lost, 1 won
    bool sweep = false;                   // the result of a sweep, shown over the bar
    Optional<InstanceResultData> result;  // a win's result
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.sweep, b.i8, p.result, b.obj184); }
};

struct GuajiResultShow {
    static constexpr CallbackEventID id = CE_GUAJI_RESULT_SHOW;
    int kind = 0;  // 0 lost, 1 won
    InstanceResultData_GuaJi* result = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.result, b.obj184); }
};

struct VictoryFollowerUpgrade {
    static constexpr CallbackEventID id = CE_VICTORY_FOLLOWER_UPGRADE;
    int heroId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.heroId, b.i0); }
};

// An arena match's end: a win when `outcome` is above zero. The points are the total less the win's and the
// streak's shares; a loss shows the points lost as `-winPoints`.
struct ArenaBattleEnd {
    static constexpr CallbackEventID id = CE_ARENA_BATTLE_END;
    int outcome = 0;
    int winPoints = 0;
    int streak = 0;
    int medals = 0;
    int points = 0;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.outcome, b.i0, p.winPoints, b.i4, p.streak, b.i8, p.medals, b.i12, p.points, b.i16);
    }
};

struct InstanceSpeedRankingRequest {
    static constexpr CallbackEventID id = CE_INSTANCE_SPEED_RANKING_REQUEST;
    int sceneType = 0;
    int instanceId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.sceneType, b.i0, p.instanceId, b.i4); }
};

struct InstanceSpeedRankingReceived {
    static constexpr CallbackEventID id = CE_INSTANCE_SPEED_RANKING_RECEIVED;
    InstanceSpeedData* ranking = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.ranking, b.obj180); }
};

// The tower

struct BabelShow {
    static constexpr CallbackEventID id = CE_BABEL_SHOW;
    BabelData* tower = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.tower, b.obj180); }
};

struct BabelRankingReceived {
    static constexpr CallbackEventID id = CE_BABEL_RANKING_RECEIVED;
    BabelRankingData* ranking = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.ranking, b.obj180); }
};

// Treasure rooms

struct OrnamentShow {
    static constexpr CallbackEventID id = CE_ORNAMENT_SHOW;
    const Objects<InstanceDataTypeItem>* types = nullptr;  // the vaults, in order
    static auto slots(auto& p, auto& b) { return std::tie(p.types, b.obj180); }
};

struct OrnamentRequest {
    static constexpr CallbackEventID id = CE_ORNAMENT_REQUEST;
    int type = 0;  // the vault
    static auto slots(auto& p, auto& b) { return std::tie(p.type, b.i0); }
};

struct OrnamentIntoRequest {
    static constexpr CallbackEventID id = CE_ORNAMENT_INTO_REQUEST;
    int position = 0;  // the room within its vault
    int type = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.position, b.i0, p.type, b.i4); }
};

struct OrnamentExitSend {
    static constexpr CallbackEventID id = CE_ORNAMENT_EXIT_SEND;
    int result = 0;  // the battle's verdict
    int seconds = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.i0, p.seconds, b.i4); }
};

// A reward task fought in a treasure room ends through the reward tasks instead of the room's own exit.
struct RewardTaskCompleteSend {
    static constexpr CallbackEventID id = CE_REWARD_TASK_COMPLETE_SEND;
    int seconds = 0;
    int result = 0;  // the battle's verdict
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.i0, p.result, b.i4); }
};

// A treasure among a victory's rewards, tapped for its details.
struct TreasureClickShow {
    static constexpr CallbackEventID id = CE_TREASURE_CLICK_SHOW;
    OrnamentItemData* treasure = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.treasure, b.obj180); }
};

// The victory of a treasure room or an expedition. `completes` is 1 when the room was the vault's last.
struct OrnamentVictoryShow {
    static constexpr CallbackEventID id = CE_ORNAMENT_VICTORY_SHOW;
    int stars = 0;
    int exp = 0;
    int gold = 0;
    int time = 0;  // seconds
    int bestTime = 0;
    int completes = 0;
    Optional<const Objects<OrnamentItemData>> treasures;
    Optional<const std::vector<int>> goodsIds;
    Optional<const std::vector<int>> goodsCounts;  // beside goodsIds
    static auto slots(auto& p, auto& b) {
        return std::tie(p.stars, b.i0, p.exp, b.i4, p.gold, b.i8, p.time, b.i24, p.bestTime, b.i28, p.completes, b.i32,
                        p.treasures, b.obj192, p.goodsIds, b.obj196, p.goodsCounts, b.obj200);
    }
};

// The town's HUD, the battle and the tutorial

struct SkillCdStop {
    static constexpr CallbackEventID id = CE_SKILL_CD_STOP;
    int stop = 0;  // 1 stops the skills' cooldowns, 0 runs them again
    static auto slots(auto& p, auto& b) { return std::tie(p.stop, b.i0); }
};

struct AfficheRequest {
    static constexpr CallbackEventID id = CE_AFFICHE_REQUEST;
    int kind = 0;  // which notices the server sends
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

// A mail's attachments taken, as the server confirms it: the id of that mail.
struct MailAttachmentReceived {
    static constexpr CallbackEventID id = CE_MAIL_ATTACHMENT_RECEIVED;
    int mailId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.mailId, b.i0); }
};

// A notice to show: its title and its text.
struct AfficheShow {
    static constexpr CallbackEventID id = CE_AFFICHE_SHOW;
    const std::string* title = nullptr;
    const std::string* content = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.title, b.obj180, p.content, b.obj184); }
};

// A notice the server pushed: its title and its text.
struct NoticeReceived {
    static constexpr CallbackEventID id = CE_NOTICE_RECEIVED;
    const std::string* title = nullptr;
    const std::string* content = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.title, b.obj180, p.content, b.obj184); }
};

struct GuideShow {
    static constexpr CallbackEventID id = CE_GUIDE_SHOW;
    int guide = 0;  // the tutorial step
    int part = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.guide, b.i0, p.part, b.i4); }
};

struct GuideStateSend {
    static constexpr CallbackEventID id = CE_GUIDE_STATE_SEND;
    int guide = 0;  // the tutorial step done
    static auto slots(auto& p, auto& b) { return std::tie(p.guide, b.i0); }
};

// The login and the link

struct LoginSucceeded {
    static constexpr CallbackEventID id = CE_LOGIN_SUCCEEDED;
    int firstGame = 0;  // 1 for a new player, who names a role next
    static auto slots(auto& p, auto& b) { return std::tie(p.firstGame, b.i0); }
};

struct CheckNameResult {
    static constexpr CallbackEventID id = CE_CHECK_NAME_RESULT;
    int result = 0;  // below 1 the name is taken or refused
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.i0); }
};

struct RandomNameReceived {
    static constexpr CallbackEventID id = CE_RANDOM_NAME_RECEIVED;
    const std::string* name = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.name, b.obj180); }
};

struct NetReconnectResult {
    static constexpr CallbackEventID id = CE_NET_RECONNECT_RESULT;
    int result = 0;  // 1: the server no longer knows the session
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.i0); }
};

// A publisher's login answer, by the code the host gave.
struct PlatformRegionLogin {
    static constexpr CallbackEventID id = CE_PLATFORM_REGION_LOGIN;
    int code = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.code, b.i0); }
};

struct PlatformSdkLogin {
    static constexpr CallbackEventID id = CE_PLATFORM_SDK_LOGIN;
    int code = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.code, b.i0); }
};

// A channel's login; without a name the stored login parameter is used.
struct ChannelLogin {
    static constexpr CallbackEventID id = CE_CHANNEL_LOGIN;
    Optional<const std::string> name;
    static auto slots(auto& p, auto& b) { return std::tie(p.name, b.obj180); }
};

// A publisher's payment to settle: its order, or "0" for the payments still open at the first entry.
struct PlatformRechargeSend {
    static constexpr CallbackEventID id = CE_PLATFORM_RECHARGE_SEND;
    const std::string* order = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.order, b.obj180); }
};

// Every hero icon flips between its two marks: 1 and 2 in turn.
struct CharacterClickRefresh {
    static constexpr CallbackEventID id = CE_CHARACTER_CLICK_REFRESH;
    int phase = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.phase, b.i0); }
};

// The town's HUD and the player

struct MainUiOpen {
    static constexpr CallbackEventID id = CE_MAIN_UI_OPEN;
    int mode = 0;  // 0 the first town, -1 the opening's scene, 1 any other town
    static auto slots(auto& p, auto& b) { return std::tie(p.mode, b.i0); }
};

struct SceneEntered {
    static constexpr CallbackEventID id = CE_SCENE_ENTERED;
    int entries = 0;  // the scenes entered before this one
    static auto slots(auto& p, auto& b) { return std::tie(p.entries, b.i0); }
};

struct PlayerDataChanged {
    static constexpr CallbackEventID id = CE_PLAYER_DATA_CHANGED;
    int kind = 0;  // which part of the HUD refreshes
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct MainTreasuresRefresh {
    static constexpr CallbackEventID id = CE_MAIN_TREASURES_REFRESH;
    int readyBoxes = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.readyBoxes, b.i0); }
};

struct PowerChanged {
    static constexpr CallbackEventID id = CE_POWER_CHANGED;
    int gain = 0;  // of the main line-up's power
    static auto slots(auto& p, auto& b) { return std::tie(p.gain, b.i0); }
};

struct PlayerLevelUp {
    static constexpr CallbackEventID id = CE_PLAYER_LEVEL_UP;
    int oldLevel = 0;
    int level = 0;
    int oldMaxStamina = 0;
    int maxStamina = 0;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.oldLevel, b.i0, p.level, b.i4, p.oldMaxStamina, b.i8, p.maxStamina, b.i12);
    }
};

// The server's offer of stamina: its price in gold and the stamina it gives, after the message's first value.
struct EnergyRechargeDataReceived {
    static constexpr CallbackEventID id = CE_ENERGY_RECHARGE_DATA_RECEIVED;
    int first = 0;
    int price = 0;
    int stamina = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.first, b.i0, p.price, b.i4, p.stamina, b.i8); }
};

struct AddSucceedTip {
    static constexpr CallbackEventID id = CE_ADD_SUCCEED_TIP;
    const std::string* name = nullptr;  // the player who joined
    static auto slots(auto& p, auto& b) { return std::tie(p.name, b.obj180); }
};

struct AdTrackingReport {
    static constexpr CallbackEventID id = CE_AD_TRACKING_REPORT;
    int kind = 0;  // 0 a login began, 1 a role was made, 2 a recharge failed, 3 a recharge went through
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

// Opened from the town

// What a draw of the recruit boxes gave: goods ids beside their amounts.
struct GetMemberResult {
    static constexpr CallbackEventID id = CE_GET_MEMBER_RESULT;
    int lotteryType = 0;
    const std::vector<int>* goodsIds = nullptr;
    const std::vector<int>* amounts = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.lotteryType, b.i8, p.goodsIds, b.obj180, p.amounts, b.obj184);
    }
};

// The item detail: kind is its mode (0 a look, 1 a shop row, 2 a bag stack, 4 equipping, 5 a part, 6 a treasure),
// goodsId the goods id, the shop row's index or the treasure's own id; heroId is read in mode 4 only.
struct ItemInfoShow {
    static constexpr CallbackEventID id = CE_ITEM_INFO_SHOW;
    int kind = 0;
    int goodsId = 0;
    int heroId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.goodsId, b.i4, p.heroId, b.i8); }
};

struct MonsterInfoShow {
    static constexpr CallbackEventID id = CE_MONSTER_INFO_SHOW;
    int monsterTeam = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.monsterTeam, b.i0); }
};

struct SkillInfoShow {
    static constexpr CallbackEventID id = CE_SKILL_INFO_SHOW;
    int skillId = 0;
    int level = 0;
    int kind = 0;  // 0 a skill of a hero not yet owned
    static auto slots(auto& p, auto& b) { return std::tie(p.skillId, b.i0, p.level, b.i4, p.kind, b.i8); }
};

struct ShopRequest {
    static constexpr CallbackEventID id = CE_SHOP_REQUEST;
    int shop = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.shop, b.i0); }
};

struct PackageShow {
    static constexpr CallbackEventID id = CE_PACKAGE_SHOW;
    int page = 0;
    int part = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.page, b.i0, p.part, b.i4); }
};

struct SystemOpenShow {
    static constexpr CallbackEventID id = CE_SYSTEM_OPEN_SHOW;
    int type = 0;  // the feature that opens
    static auto slots(auto& p, auto& b) { return std::tie(p.type, b.i0); }
};

// The head chooser answers the role creation (town 0) or the town's own player panel (town 1).
struct PlayerHeadChooseShow {
    static constexpr CallbackEventID id = CE_PLAYER_HEAD_CHOOSE_SHOW;
    int headId = 0;
    int town = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.headId, b.i0, p.town, b.i4); }
};

struct LoginHeadSelected {
    static constexpr CallbackEventID id = CE_LOGIN_HEAD_SELECTED;
    int headId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.headId, b.i0); }
};

// The server's answer to a change of head.
struct PlayerHeadChosen {
    static constexpr CallbackEventID id = CE_PLAYER_HEAD_CHOSEN;
    int headId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.headId, b.i0); }
};

struct LegionFlagChosen {
    static constexpr CallbackEventID id = CE_LEGION_FLAG_CHOSEN;
    int flag = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.flag, b.i0); }
};

// The fight

// A figure that died: its id and its sprite type (monster team, player team or member).
struct SpriteDeath {
    static constexpr CallbackEventID id = CE_SPRITE_DEATH;
    int spriteId = 0;
    int spriteType = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.spriteId, b.i0, p.spriteType, b.i4); }
};

struct FollowerDeath {
    static constexpr CallbackEventID id = CE_FOLLOWER_DEATH;
    int spriteId = 0;
    int spriteType = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.spriteId, b.i0, p.spriteType, b.i4); }
};

struct EnemyDeath {
    static constexpr CallbackEventID id = CE_ENEMY_DEATH;
    int spriteId = 0;
    int spriteType = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.spriteId, b.i0, p.spriteType, b.i4); }
};

struct AttackTargetChanged {
    static constexpr CallbackEventID id = CE_ATTACK_TARGET_CHANGED;
    int targetId = 0;
    int targetType = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.targetId, b.i0, p.targetType, b.i4); }
};

// A step of the fight, in seconds.
struct MainWarDataRefresh {
    static constexpr CallbackEventID id = CE_MAIN_WAR_DATA_REFRESH;
    float seconds = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.f120); }
};

struct EnergyRefresh {
    static constexpr CallbackEventID id = CE_ENERGY_REFRESH;
    float seconds = 0;  // the charge grows by as much
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.f120); }
};

struct FactionBattleUpdate {
    static constexpr CallbackEventID id = CE_FACTION_BATTLE_UPDATE;
    float seconds = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.f120); }
};

struct DropGoods {
    static constexpr CallbackEventID id = CE_DROP_GOODS;
    DropData* drop = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.drop, b.obj180); }
};

// A walking figure reached the end of its path.
struct NpcEndPoint {
    static constexpr CallbackEventID id = CE_NPC_END_POINT;
    int npcId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.npcId, b.i0); }
};

struct ReSkillUpdateParam {
    static constexpr CallbackEventID id = CE_RE_SKILL_UPDATE_PARAM;
    int heroId = 0;  // whose skill is ready again
    static auto slots(auto& p, auto& b) { return std::tie(p.heroId, b.i0); }
};

// The skill id travels as a float.
struct PvpSkillUpdate {
    static constexpr CallbackEventID id = CE_PVP_SKILL_UPDATE;
    float skillId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.skillId, b.f120); }
};

// The battle's goal between players: the seconds left and the normal and boss enemies left.
struct PvpTargetRefresh {
    static constexpr CallbackEventID id = CE_PVP_TARGET_REFRESH;
    int timeLeft = 0;
    int normalLeft = 0;
    int bossLeft = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.timeLeft, b.i0, p.normalLeft, b.i4, p.bossLeft, b.i8); }
};

struct PvpDeath {
    static constexpr CallbackEventID id = CE_PVP_DEATH;
    int memberId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.memberId, b.i8); }
};

struct PvpAddBuff {
    static constexpr CallbackEventID id = CE_PVP_ADD_BUFF;
    const Objects<PvpBuffInfo>* buffs = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.buffs, b.obj180); }
};

// A floating prompt over the scene: its text, kind and colour.
struct ShowPrompt {
    static constexpr CallbackEventID id = CE_SHOW_PROMPT;
    int kind = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    const std::string* text = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.kind, b.i0, p.red, b.i8, p.green, b.i12, p.blue, b.i16, p.text, b.obj184);
    }
};

// The line that tells the main line-up's power gain, in its colour.
struct ShowMessagePower {
    static constexpr CallbackEventID id = CE_SHOW_MESSAGE_POWER;
    int red = 0;
    int green = 0;
    int blue = 0;
    const std::string* text = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.red, b.i8, p.green, b.i12, p.blue, b.i16, p.text, b.obj184);
    }
};

// A member's summons: the teams, as the skill effect lists them, for `seconds`.
struct MonsterCalledOut {
    static constexpr CallbackEventID id = CE_MONSTER_CALLED_OUT;
    int seconds = 0;
    int summonerId = 0;
    int summonerType = 0;
    const std::string* teams = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.seconds, b.i0, p.summonerId, b.i8, p.summonerType, b.i12, p.teams, b.obj184);
    }
};

// A monster whose death brings another team, at the point it names (in map coordinates).
struct MonsterTrigger {
    static constexpr CallbackEventID id = CE_MONSTER_TRIGGER;
    int monsterId = 0;
    float x = 0;
    float y = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.monsterId, b.i0, p.x, b.f124, p.y, b.f128); }
};

struct GonggaoReceived {
    static constexpr CallbackEventID id = CE_GONGGAO_RECEIVED;
    const std::string* text = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.text, b.obj180); }
};

struct PvpUseSkill {
    static constexpr CallbackEventID id = CE_PVP_USE_SKILL;
    PvpUseSkillData* use = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.use, b.obj180); }
};

struct FirstInstanceNewFollower {
    static constexpr CallbackEventID id = CE_FIRST_INSTANCE_NEW_FOLLOWER;
    int facing = 0;  // where the player's hero looks as it first stands on the field
    static auto slots(auto& p, auto& b) { return std::tie(p.facing, b.i0); }
};

struct OrnamentResurrection {
    static constexpr CallbackEventID id = CE_ORNAMENT_RESURRECTION;
    int result = 0;  // 0: the server revives the line-up
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.i0); }
};

struct AssistantUseResult {
    static constexpr CallbackEventID id = CE_ASSISTANT_USE_RESULT;
    AssistantResultData* result = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.obj180); }
};

// Other players on the map

struct PvpLeaveView {
    static constexpr CallbackEventID id = CE_PVP_LEAVE_VIEW;
    const std::vector<int>* types = nullptr;  // the figures' kinds, beside their ids
    const std::vector<int>* ids = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.types, b.obj180, p.ids, b.obj184); }
};

struct PvpWalk {
    static constexpr CallbackEventID id = CE_PVP_WALK;
    NetPathStructure* path = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.path, b.obj180); }
};

// The link

// The server's time in milliseconds travels in two halves, the high one at byte 8.
struct HeartbeatReceived {
    static constexpr CallbackEventID id = CE_HEARTBEAT_RECEIVED;
    int seconds = 0;  // until the next heartbeat
    std::int32_t timeHigh = 0;
    std::int32_t timeLow = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.seconds, b.i0, p.timeHigh, b.i8, p.timeLow, b.i64); }
};

// An answer of the web gateway: the request it answers, by its tag, and its body.
struct HttpResponse {
    static constexpr CallbackEventID id = CE_HTTP_RESPONSE;
    int tag = 0;
    const std::string* body = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.tag, b.i0, p.body, b.obj184); }
};

// Analytics, passed on to the host. A name that is missing leaves its report out.

struct StatSetUser {
    static constexpr CallbackEventID id = CE_STAT_SET_USER;
    int accountId = 0;
    int serverId = 0;
    int level = 0;
    const char* name = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.accountId, b.i0, p.serverId, b.i4, p.level, b.i8, p.name, b.text192);
    }
};

struct StatSetLevel {
    static constexpr CallbackEventID id = CE_STAT_SET_LEVEL;
    int level = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.level, b.i0); }
};

struct StatReward {
    static constexpr CallbackEventID id = CE_STAT_REWARD;
    int amount = 0;
    Optional<const std::string> name;
    static auto slots(auto& p, auto& b) { return std::tie(p.amount, b.i0, p.name, b.obj184); }
};

struct StatPurchase {
    static constexpr CallbackEventID id = CE_STAT_PURCHASE;
    Optional<const std::string> item;
    int count = 0;
    int price = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.item, b.obj180, p.count, b.i4, p.price, b.i8); }
};

struct StatUse {
    static constexpr CallbackEventID id = CE_STAT_USE;
    Optional<const std::string> item;
    int count = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.item, b.obj180, p.count, b.i4); }
};

struct StatMissionBegin {
    static constexpr CallbackEventID id = CE_STAT_MISSION_BEGIN;
    Optional<const std::string> mission;  // "instance id(name)"
    static auto slots(auto& p, auto& b) { return std::tie(p.mission, b.obj180); }
};

struct StatMissionCompleted {
    static constexpr CallbackEventID id = CE_STAT_MISSION_COMPLETED;
    Optional<const std::string> mission;
    static auto slots(auto& p, auto& b) { return std::tie(p.mission, b.obj180); }
};

struct StatMissionFailed {
    static constexpr CallbackEventID id = CE_STAT_MISSION_FAILED;
    int instanceId = 0;
    int reason = 0;  // 0 lost, 1 quit, 2 a cheat; texts 900531 on
    Optional<const std::string> mission;
    static auto slots(auto& p, auto& b) { return std::tie(p.instanceId, b.i0, p.reason, b.i4, p.mission, b.obj180); }
};

struct StatCheat {
    static constexpr CallbackEventID id = CE_STAT_CHEAT;
    int kind = 0;  // 0 an instance's, 1 a chapter's, 2 the copy of the game
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct StatTrackEvent {
    static constexpr CallbackEventID id = CE_STAT_TRACK_EVENT;
    int kind = 0;
    int accountId = 0;
    int characterId = 0;
    int serverId = 0;
    const char* name = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.kind, b.i0, p.accountId, b.i4, p.characterId, b.i8, p.serverId, b.i12, p.name, b.text196);
    }
};

struct StatStep {
    static constexpr CallbackEventID id = CE_STAT_STEP;
    Optional<const std::string> step;  // the tutorial's or the start's step, by name
    static auto slots(auto& p, auto& b) { return std::tie(p.step, b.obj180); }
};

// Task tracking: what the player did, for the tasks that count it

struct TaskRewardClaim {
    static constexpr CallbackEventID id = CE_TASK_REWARD_CLAIM;
    int taskId = 0;  // a growth task just done, whose reward is claimed at once
    static auto slots(auto& p, auto& b) { return std::tie(p.taskId, b.i0); }
};

struct AchievementRewardReceived {
    static constexpr CallbackEventID id = CE_ACHIEVEMENT_REWARD_RECEIVED;
    const std::vector<int>* goodsIds = nullptr;
    const std::vector<int>* counts = nullptr;  // beside the ids
    static auto slots(auto& p, auto& b) { return std::tie(p.goodsIds, b.obj180, p.counts, b.obj184); }
};

struct TaskTrackRole {
    static constexpr CallbackEventID id = CE_TASK_TRACK_ROLE;
    int followerId = 0;  // the hero who joined
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0); }
};

struct TaskTrackGold {
    static constexpr CallbackEventID id = CE_TASK_TRACK_GOLD;
    int gold = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.gold, b.i0); }
};

struct TaskTrackChapter {
    static constexpr CallbackEventID id = CE_TASK_TRACK_CHAPTER;
    int chapterId = 0;  // the chapter won
    static auto slots(auto& p, auto& b) { return std::tie(p.chapterId, b.i0); }
};

struct TaskTrackMonster {
    static constexpr CallbackEventID id = CE_TASK_TRACK_MONSTER;
    int chapterId = 0;  // the chapter fought in, or the instance when it has none
    int monsterId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.chapterId, b.i0, p.monsterId, b.i4); }
};

struct TaskTrackGoodDraw {
    static constexpr CallbackEventID id = CE_TASK_TRACK_GOOD_DRAW;
    int draws = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.draws, b.i0); }
};

struct TaskTrackGoods {
    static constexpr CallbackEventID id = CE_TASK_TRACK_GOODS;
    int goodsId = 0;
    int amount = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.goodsId, b.i0, p.amount, b.i4); }
};

struct TaskTrackUpRole {
    static constexpr CallbackEventID id = CE_TASK_TRACK_UP_ROLE;
    int followerId = 0;
    int grade = 0;  // the grade reached
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0, p.grade, b.i4); }
};

struct TaskTrackUpRoleStar {
    static constexpr CallbackEventID id = CE_TASK_TRACK_UP_ROLE_STAR;
    int followerId = 0;
    int starLevel = 0;  // the star level reached
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0, p.starLevel, b.i4); }
};

struct TaskTrackUpSkill {
    static constexpr CallbackEventID id = CE_TASK_TRACK_UP_SKILL;
    int followerId = 0;
    int skillId = 0;
    int level = 0;  // the level reached
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0, p.skillId, b.i4, p.level, b.i8); }
};

// Tasks and achievements

// Heroes and the line-up

struct FollowerDataChanged {
    static constexpr CallbackEventID id = CE_FOLLOWER_DATA_CHANGED;
    int kind = 0;  // what changed: 1 a hero's values, 3 an item taken from a hero, 5 the line-ups
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct FollowerActivated {
    static constexpr CallbackEventID id = CE_FOLLOWER_ACTIVATED;
    int kind = 6;
    int value = 0;
    int followerId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.value, b.i4, p.followerId, b.i8); }
};

struct FollowerMessageRequest {
    static constexpr CallbackEventID id = CE_FOLLOWER_MESSAGE_REQUEST;
    int followerId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0); }
};

struct FollowerStarUpItemsReceived {
    static constexpr CallbackEventID id = CE_FOLLOWER_STAR_UP_ITEMS_RECEIVED;
    int followerId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0); }
};

// The heroes a list activation answered for, with each one's result (1 done) and value.
struct MemberActiveShow {
    static constexpr CallbackEventID id = CE_MEMBER_ACTIVE_SHOW;
    const std::vector<int>* followerIds = nullptr;
    const std::vector<int>* results = nullptr;
    const std::vector<int>* values = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.followerIds, b.obj180, p.results, b.obj184, p.values, b.obj188);
    }
};

// Asks for a hero's detail screen, on the attribute page.
struct FollowerInfoRequest {
    static constexpr CallbackEventID id = CE_FOLLOWER_INFO_REQUEST;
    int followerId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0); }
};

// Asks to activate a hero from its soul stones; the id is the hero's character id.
struct FollowerActivationRequest {
    static constexpr CallbackEventID id = CE_FOLLOWER_ACTIVATION_REQUEST;
    int characterId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.characterId, b.i0); }
};

struct OrnamentSellRequest {
    static constexpr CallbackEventID id = CE_ORNAMENT_SELL_REQUEST;
    int ornamentId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.ornamentId, b.i0); }
};

struct LineupAdjustResult {
    static constexpr CallbackEventID id = CE_LINEUP_ADJUST_RESULT;
    int teamId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.teamId, b.i0); }
};

struct LineupDefaultResult {
    static constexpr CallbackEventID id = CE_LINEUP_DEFAULT_RESULT;
    int teamId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.teamId, b.i0); }
};

struct ReincarnationResult {
    static constexpr CallbackEventID id = CE_REINCARNATION_RESULT;
    int result = 0;  // 1 the old hero leaves the roster, otherwise it goes back to not owned
    int oldFollowerId = 0;
    int newFollowerId = 0;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.result, b.i0, p.oldFollowerId, b.i4, p.newFollowerId, b.i8);
    }
};

struct SynthesisSuccess {
    static constexpr CallbackEventID id = CE_SYNTHESIS_SUCCESS;
    int kind = 0;  // 0 stones, 1 treasures
    int result = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.result, b.i4); }
};

// A hero before and after a rise, for the screen that shows the difference.
struct MemberLevelUpResult {
    static constexpr CallbackEventID id = CE_MEMBER_LEVEL_UP_RESULT;
    FollowerData* before = nullptr;
    FollowerData* after = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.before, b.obj180, p.after, b.obj184); }
};

struct MemberStarUpResult {
    static constexpr CallbackEventID id = CE_MEMBER_STAR_UP_RESULT;
    FollowerData* before = nullptr;
    FollowerData* after = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.before, b.obj180, p.after, b.obj184); }
};

struct SkillDataChanged {
    static constexpr CallbackEventID id = CE_SKILL_DATA_CHANGED;
    int followerId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.followerId, b.i0); }
};

// The pack

// A change of the pack: kind 1 goods updated (item the last goods), 5 treasures sold (sold) or locked or unlocked (item
// the treasure's own id, lockChanged 1).
struct PackageItemsChanged {
    static constexpr CallbackEventID id = CE_PACKAGE_ITEMS_CHANGED;
    int kind = 0;
    int item = 0;
    int lockChanged = 0;
    Optional<const std::vector<int>> sold;  // the own ids of the treasures sold
    static auto slots(auto& p, auto& b) {
        return std::tie(p.kind, b.i0, p.item, b.i4, p.lockChanged, b.i8, p.sold, b.obj184);
    }
};

// What a reward gave: goods with their amounts, experience, gold and treasures.
struct ItemsRewardShow {
    static constexpr CallbackEventID id = CE_ITEMS_REWARD_SHOW;
    int exp = 0;
    int gold = 0;
    const std::vector<int>* goodsIds = nullptr;
    const std::vector<int>* amounts = nullptr;
    const std::vector<int>* ornamentIds = nullptr;
    static auto slots(auto& p, auto& b) {
        return std::tie(p.exp, b.i8, p.gold, b.i12, p.goodsIds, b.obj180, p.amounts, b.obj184, p.ornamentIds,
                        b.obj196);
    }
};

// The bag's sale dialog for a goods stack (mode 2 sells).
struct ItemTradeShow {
    static constexpr CallbackEventID id = CE_ITEM_TRADE_SHOW;
    int mode = 0;
    int goodsId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.mode, b.i0, p.goodsId, b.i4); }
};

// The bag opened for a hero's equipment slot: only goods that fit the slot are listed.
struct PackageShowForEquipment {
    static constexpr CallbackEventID id = CE_PACKAGE_SHOW_FOR_EQUIPMENT;
    int slotKind = 0;
    int heroId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.slotKind, b.i0, p.heroId, b.i4); }
};

// The sale dialog for one treasure.
struct TreasureTradeShow {
    static constexpr CallbackEventID id = CE_TREASURE_TRADE_SHOW;
    int onlyId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.onlyId, b.i0); }
};

// The heroes who may wear a piece of equipment.
struct EquipmentNewShow {
    static constexpr CallbackEventID id = CE_EQUIPMENT_NEW_SHOW;
    int occupation = 0;  // the page, 1-4
    int heroId = 0;      // 0 opens the overview, a hero that hero's list of items
    static auto slots(auto& p, auto& b) { return std::tie(p.occupation, b.i0, p.heroId, b.i4); }
};

struct EquipmentShow {
    static constexpr CallbackEventID id = CE_EQUIPMENT_SHOW;
    int heroId = 0;  // the hero to select, 0 none
    static auto slots(auto& p, auto& b) { return std::tie(p.heroId, b.i0); }
};

struct EquipmentPartShow {
    static constexpr CallbackEventID id = CE_EQUIPMENT_PART_SHOW;
    int goodsId = 0;  // the item whose suit the compose panel shows, 0 none
    static auto slots(auto& p, auto& b) { return std::tie(p.goodsId, b.i0); }
};

struct EquipMemberListShow {
    static constexpr CallbackEventID id = CE_EQUIP_MEMBER_LIST_SHOW;
    int goodsId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.goodsId, b.i0); }
};

struct EquipmentUpResult {
    static constexpr CallbackEventID id = CE_EQUIPMENT_UP_RESULT;
    int result = 0;  // 0 done
    static auto slots(auto& p, auto& b) { return std::tie(p.result, b.i0); }
};

struct EquipmentNewHide {
    static constexpr CallbackEventID id = CE_EQUIPMENT_NEW_HIDE;
    int kind = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

// The legion

struct LegionSearchReceived {
    static constexpr CallbackEventID id = CE_LEGION_SEARCH_RECEIVED;
    int listValue = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.listValue, b.i0); }
};

struct LegionRankingReceived {
    static constexpr CallbackEventID id = CE_LEGION_RANKING_RECEIVED;
    int kind = 0;  // the ranking's kind, as asked
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct LegionUpgradeResult {
    static constexpr CallbackEventID id = CE_LEGION_UPGRADE_RESULT;
    int oldGrade = 0;
    int grade = 0;
    int oldMaxAmount = 0;
    int maxAmount = 0;  // the members it may hold
    static auto slots(auto& p, auto& b) {
        return std::tie(p.oldGrade, b.i0, p.grade, b.i4, p.oldMaxAmount, b.i8, p.maxAmount, b.i12);
    }
};

struct LegionCreated {
    static constexpr CallbackEventID id = CE_LEGION_CREATED;
    const std::string* name = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.name, b.obj180); }
};

struct LegionSeatResult {
    static constexpr CallbackEventID id = CE_LEGION_SEAT_RESULT;
    int characterId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.characterId, b.i0); }
};

struct LegionDisbanded {
    static constexpr CallbackEventID id = CE_LEGION_DISBANDED;
    int characterId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.characterId, b.i0); }
};

struct LegionSpeakResult {
    static constexpr CallbackEventID id = CE_LEGION_SPEAK_RESULT;
    const std::string* text = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.text, b.obj180); }
};

// Another player's card, asked from the legion's list.
struct PlayerMessageReceived {
    static constexpr CallbackEventID id = CE_PLAYER_MESSAGE_RECEIVED;
    PlayerMessageData* card = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.card, b.obj180); }
};

// Another player's card, asked for from outside the legion (the arena's combat log, a figure in the town).
struct PlayerMessageRequest {
    static constexpr CallbackEventID id = CE_PLAYER_MESSAGE_REQUEST;
    int characterId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.characterId, b.i0); }
};

// The flag chooser opened for a legion's notice dialog, on the legion's current flag.
struct LegionFlagChooseShow {
    static constexpr CallbackEventID id = CE_LEGION_FLAG_CHOOSE_SHOW;
    int flag = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.flag, b.i0); }
};

// The shop, recharges, the arena and activities

struct ShopReceived {
    static constexpr CallbackEventID id = CE_SHOP_RECEIVED;
    int kind = 0;  // 0 the shop's offers came, 1 an offer was bought
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct RechargeReceived {
    static constexpr CallbackEventID id = CE_RECHARGE_RECEIVED;
    int kind = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct ArenaInfoReceived {
    static constexpr CallbackEventID id = CE_ARENA_INFO_RECEIVED;
    int kind = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct ArenaRankRefresh {
    static constexpr CallbackEventID id = CE_ARENA_RANK_REFRESH;
    int count = 0;  // the entries received
    static auto slots(auto& p, auto& b) { return std::tie(p.count, b.i0); }
};

// A ranked player's card, and the treasures they wear.
struct RankingPlayerInfoReceived {
    static constexpr CallbackEventID id = CE_RANKING_PLAYER_INFO_RECEIVED;
    RankingPlayerData* card = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.card, b.obj180); }
};

struct RankingOrnamentReceived {
    static constexpr CallbackEventID id = CE_RANKING_ORNAMENT_RECEIVED;
    const Objects<OrnamentItemData>* treasures = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.treasures, b.obj180); }
};

struct FactionBattleEnrollDataReceived {
    static constexpr CallbackEventID id = CE_FACTION_BATTLE_ENROLL_DATA_RECEIVED;
    int kind = 0;  // 1 the enrolment, 2 the history
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0); }
};

struct ActivityDetailReceived {
    static constexpr CallbackEventID id = CE_ACTIVITY_DETAIL_RECEIVED;
    int activityId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.activityId, b.i0); }
};

struct RewardTaskAcceptListReceived {
    static constexpr CallbackEventID id = CE_REWARD_TASK_ACCEPT_LIST_RECEIVED;
    int count = 0;  // the tasks received
    static auto slots(auto& p, auto& b) { return std::tie(p.count, b.i0); }
};

// Recharge

// A real-money product to buy, by its index in the recharge catalogue (0 the month card).
struct RechargeBuy {
    static constexpr CallbackEventID id = CE_RECHARGE_BUY;
    int index = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.index, b.i0); }
};

// A payment of another publisher to settle: its kind and its order.
struct OsRechargeSend {
    static constexpr CallbackEventID id = CE_OS_RECHARGE_SEND;
    int kind = 0;
    const std::string* order = nullptr;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.order, b.obj180); }
};

}  // namespace Events
