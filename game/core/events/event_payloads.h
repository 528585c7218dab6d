// What the events that carry something carry: one payload for each, beside its id, with its fields named and bound to
// the slots of the parameter block that the driver's `raise` fills (see event_payload.h).
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_payload.h"

class BabelData;
class BabelRankingData;
class InstanceDataTypeItem;
class InstanceResultData;
class InstanceResultData_GuaJi;
class InstanceSpeedData;
class NetPathStructure;
class OrnamentItemData;

namespace Events {

template <class T>
using Objects = std::vector<engine::Ref<T>>;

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

// Opened from the town

struct ItemInfoShow {
    static constexpr CallbackEventID id = CE_ITEM_INFO_SHOW;
    int kind = 0;  // which panel shows the item
    int goodsId = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.kind, b.i0, p.goodsId, b.i4); }
};

struct MonsterInfoShow {
    static constexpr CallbackEventID id = CE_MONSTER_INFO_SHOW;
    int monsterTeam = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.monsterTeam, b.i0); }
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

struct LegionFlagChosen {
    static constexpr CallbackEventID id = CE_LEGION_FLAG_CHOSEN;
    int flag = 0;
    static auto slots(auto& p, auto& b) { return std::tie(p.flag, b.i0); }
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

}  // namespace Events
