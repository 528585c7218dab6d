// Messages of reward tasks: the three lists, publishing, accepting and giving up, the battle and its signed result.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"
#include "game/protocol/records.h"

namespace Packets {

// Declares ten request and answer pairs, numbered so that each answer is its request's id plus
// one, from 11101 and 11102 up to 11119 and 11120. Shapes that recur, such as a task list, a lone
// task id, or a result with a task id, live in class templates between Message and the concrete
// struct; the rest spell out their own fields() tuple. The messages only carry result codes and
// never judge them. The meaning of a code differs from one answer to another, so each handler has
// to apply its own message's rule.
enum RewardTaskIds : PacketID {
    ID_CG_REWARD_TASK_PUBLISH_LIST = 11101,
    ID_GC_REWARD_TASK_PUBLISH_LIST = 11102,
    ID_CG_REWARD_TASK_ACCEPT_LIST = 11103,
    ID_GC_REWARD_TASK_ACCEPT_LIST = 11104,
    ID_CG_REWARD_TASK_LIST = 11105,
    ID_GC_REWARD_TASK_LIST = 11106,
    ID_CG_REWARD_TASK_RELEASE = 11107,
    ID_GC_REWARD_TASK_RELEASE = 11108,
    ID_CG_REWARD_TASK_ACCEPT = 11109,
    ID_GC_REWARD_TASK_ACCEPT = 11110,
    ID_CG_REWARD_TASK_ACCEPT_FORGO = 11111,
    ID_GC_REWARD_TASK_ACCEPT_FORGO = 11112,
    ID_CG_REWARD_TASK_GO = 11113,
    ID_GC_REWARD_TASK_GO = 11114,
    ID_CG_REWARD_TASK_COMPLETE = 11115,
    ID_GC_REWARD_TASK_COMPLETE = 11116,
    ID_CG_REWARD_TASK_PUBLISH_FORGO = 11117,
    ID_GC_REWARD_TASK_PUBLISH_FORGO = 11118,
    ID_CG_REWARD_TASK_TYPE_CONTENT = 11119,
    ID_GC_REWARD_TASK_TYPE_CONTENT = 11120,
};

struct RewardTaskHero {
    std::int32_t characterSetupId = 0;
    std::int16_t level = 0;
    std::uint8_t starGrade = 0;
    std::int32_t power = 0;
    static auto fields(auto& m) { return std::tie(m.characterSetupId, m.level, m.starGrade, m.power); }
};

struct RewardTaskRecord {
    std::int32_t taskId = 0;
    std::uint8_t state = 0;
    // The key of the T_RTASK row.
    std::int32_t taskTypeId = 0;
    std::string schedule;
    std::int32_t releaseCharacterId = 0;
    std::string releaseCharacterName;
    std::int32_t time = 0;
    std::int32_t headId = 0;
    std::int16_t grade = 0;
    std::int16_t sp = 0;
    Wire::List<std::int32_t, RewardTaskHero> heroes;
    static auto fields(auto& m) {
        return std::tie(m.taskId, m.state, m.taskTypeId, m.schedule, m.releaseCharacterId, m.releaseCharacterName,
                        m.time, m.headId, m.grade, m.sp, m.heroes);
    }
};

// T has to be the concrete struct, because Message casts itself to T to reach the fields. The
// fields() below hides the empty one of Message and is inherited by T, so a derived struct with
// empty braces still has a full body.
template <class T, PacketID Id>
struct RewardTaskListMessage : Message<T, Id> {
    // Has to stay in fields() although its name says otherwise: it comes before the list, and
    // without it the reader would take its value as the number of tasks.
    std::int32_t unused = 0;
    Wire::List<std::int32_t, RewardTaskRecord> tasks;
    static auto fields(auto& m) { return std::tie(m.unused, m.tasks); }
};

// A task id alone, or a result and a task id; success is a result below 1.
template <class T, PacketID Id>
struct TaskIdMessage : Message<T, Id> {
    std::int32_t taskId = 0;
    static auto fields(auto& m) { return std::tie(m.taskId); }
};

// With success below 1, results 0 and -1 both succeed and 1 fails. Do not share this test with
// GCRewardTaskGo, where -1 is a refusal.
template <class T, PacketID Id>
struct TaskResultMessage : Message<T, Id> {
    std::int32_t result = 0;
    std::int32_t taskId = 0;
    static auto fields(auto& m) { return std::tie(m.result, m.taskId); }
};

// Truly empty, as it derives from Message directly; the answer below looks just as empty but
// inherits a number and a task list from its template.
struct CGRewardTaskPublishList : Message<CGRewardTaskPublishList, ID_CG_REWARD_TASK_PUBLISH_LIST> {};
struct GCRewardTaskPublishList : RewardTaskListMessage<GCRewardTaskPublishList, ID_GC_REWARD_TASK_PUBLISH_LIST> {};
struct CGRewardTaskAcceptList : Message<CGRewardTaskAcceptList, ID_CG_REWARD_TASK_ACCEPT_LIST> {};
struct GCRewardTaskAcceptList : RewardTaskListMessage<GCRewardTaskAcceptList, ID_GC_REWARD_TASK_ACCEPT_LIST> {};

struct CGRewardTaskList : Message<CGRewardTaskList, ID_CG_REWARD_TASK_LIST> {
    std::string text;
    static auto fields(auto& m) { return std::tie(m.text); }
};

struct GCRewardTaskList : RewardTaskListMessage<GCRewardTaskList, ID_GC_REWARD_TASK_LIST> {};

// The answer to this request holds only a result and no task id, so the new task cannot be
// identified from it.
struct CGRewardTaskRelease : Message<CGRewardTaskRelease, ID_CG_REWARD_TASK_RELEASE> {
    std::int32_t contentId = 0;
    std::int32_t teamId = 0;
    static auto fields(auto& m) { return std::tie(m.contentId, m.teamId); }
};

// Refused only by a result above 0.
struct GCRewardTaskRelease : Message<GCRewardTaskRelease, ID_GC_REWARD_TASK_RELEASE> {
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.result); }
};

struct CGRewardTaskAccept : TaskIdMessage<CGRewardTaskAccept, ID_CG_REWARD_TASK_ACCEPT> {};
struct GCRewardTaskAccept : TaskResultMessage<GCRewardTaskAccept, ID_GC_REWARD_TASK_ACCEPT> {};
struct CGRewardTaskAcceptForgo : TaskIdMessage<CGRewardTaskAcceptForgo, ID_CG_REWARD_TASK_ACCEPT_FORGO> {};
struct GCRewardTaskAcceptForgo : TaskResultMessage<GCRewardTaskAcceptForgo, ID_GC_REWARD_TASK_ACCEPT_FORGO> {};
struct CGRewardTaskGo : TaskIdMessage<CGRewardTaskGo, ID_CG_REWARD_TASK_GO> {};

// The order is strength, intelligence, agility, stamina, unlike PvpMember, which puts stamina
// second. There are no current health or mana values here, only the maxima.
struct OpponentHero {
    std::int32_t characterSetupId = 0;
    std::int16_t grade = 0;
    std::uint8_t starLevel = 0;
    std::int32_t strength = 0, intelligence = 0, agility = 0, stamina = 0, maxHp = 0, maxMp = 0, moveSpeed = 0,
                 attackSpeed = 0;
    std::string skills;
    static auto fields(auto& m) {
        return std::tie(m.characterSetupId, m.grade, m.starLevel, m.strength, m.intelligence, m.agility, m.stamina,
                        m.maxHp, m.maxMp, m.moveSpeed, m.attackSpeed, m.skills);
    }
};

// Both counts come before both lists. Refused by any non-zero result.
struct GCRewardTaskGo : Message<GCRewardTaskGo, ID_GC_REWARD_TASK_GO> {
    std::int32_t result = 0;
    std::int32_t taskId = 0;
    std::int32_t instanceId = 0;
    std::string publicKey;
    // A ListPair and not two lists, because of the order on the wire: two drops and three heroes
    // arrive as 2, 3, drop, drop, hero, hero, hero. Two separate lists would expect 2, drop, drop,
    // 3 and would take the hero count for the start of the first drop.
    Wire::ListPair<std::int32_t, DropRecord, OpponentHero> dropsAndHeroes;
    static auto fields(auto& m) { return std::tie(m.result, m.taskId, m.instanceId, m.publicKey, m.dropsAndHeroes); }
};

// Does not reuse BattleReport: the hero count comes before the result here, and there are no
// fields for killed monsters. Its result also runs opposite to that of the answer: a win is sent
// as 1 and confirmed by GCRewardTaskComplete as 0, so never compare the two directly.
struct CGRewardTaskComplete : Message<CGRewardTaskComplete, ID_CG_REWARD_TASK_COMPLETE> {
    std::string digest;
    std::int32_t secondsUsed = 0;
    std::uint8_t heroes = 0;
    // 1 won, 0 lost.
    std::uint8_t result = 0;
    static auto fields(auto& m) { return std::tie(m.digest, m.secondsUsed, m.heroes, m.result); }
};

// Result 0 won, 1 go home, 2 nothing; anything else is a ShowMsg id.
struct GCRewardTaskComplete : Message<GCRewardTaskComplete, ID_GC_REWARD_TASK_COMPLETE> {
    std::int32_t result = 0;
    // Read and then ignored by name only; dropping it from the tuple would shift star and every
    // later field.
    std::int32_t unused = 0;
    std::uint8_t star = 0;
    std::int32_t exp = 0;
    std::int32_t gold = 0;
    // Seconds.
    std::int32_t time = 0;
    Wire::List<std::int32_t, OrnamentBrief> ornaments;
    Wire::List<std::int32_t, GoodsCount> goods;
    static auto fields(auto& m) {
        return std::tie(m.result, m.unused, m.star, m.exp, m.gold, m.time, m.ornaments, m.goods);
    }
};

struct CGRewardTaskPublishForgo : TaskIdMessage<CGRewardTaskPublishForgo, ID_CG_REWARD_TASK_PUBLISH_FORGO> {};
struct GCRewardTaskPublishForgo : TaskResultMessage<GCRewardTaskPublishForgo, ID_GC_REWARD_TASK_PUBLISH_FORGO> {};

struct CGRewardTaskTypeContent : Message<CGRewardTaskTypeContent, ID_CG_REWARD_TASK_TYPE_CONTENT> {
    // Inside this struct the name hides the function template typeName<T>(). Message is
    // unaffected, since it calls the template from its own scope, but code added here would have
    // to write Packets::typeName.
    std::string typeName;
    static auto fields(auto& m) { return std::tie(m.typeName); }
};

struct RewardTaskContent {
    std::int32_t contentId = 0;
    std::uint8_t state = 0;
    static auto fields(auto& m) { return std::tie(m.contentId, m.state); }
};

// Does not repeat the typeName of the request, so a handler has to remember which type it asked
// for. An empty list is a valid body.
struct GCRewardTaskTypeContent : Message<GCRewardTaskTypeContent, ID_GC_REWARD_TASK_TYPE_CONTENT> {
    Wire::List<std::int32_t, RewardTaskContent> contents;
    static auto fields(auto& m) { return std::tie(m.contents); }
};

using RewardTaskMessages =
    MessageList<CGRewardTaskPublishList, GCRewardTaskPublishList, CGRewardTaskAcceptList, GCRewardTaskAcceptList,
                CGRewardTaskList, GCRewardTaskList, CGRewardTaskRelease, GCRewardTaskRelease, CGRewardTaskAccept,
                GCRewardTaskAccept, CGRewardTaskAcceptForgo, GCRewardTaskAcceptForgo, CGRewardTaskGo, GCRewardTaskGo,
                CGRewardTaskComplete, GCRewardTaskComplete, CGRewardTaskPublishForgo, GCRewardTaskPublishForgo,
                CGRewardTaskTypeContent, GCRewardTaskTypeContent>;

}  // namespace Packets
