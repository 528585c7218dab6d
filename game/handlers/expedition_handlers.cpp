// Handlers of the treasure expedition and of reward tasks: their lists, the battle and its result.
#include <cstdint>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/expedition.h"
#include "game/protocol/reward_task.h"

namespace Packets {
namespace {

using namespace Handlers;

// Applies the messages of the expedition and of reward tasks to the data model and tells the
// screens by events. Both features enter a battle alike: counters are reset and key and drops
// stored before InstanceJoined is raised. Both end it through battleEnd, and raiseVictory follows
// only on a win. Reward-task lists are replaced whole when a list message arrives, while the
// answers to accepting or giving up a task remove a single entry once refuse has let them pass. A
// task must be in the accepted list before its battle can be entered, and the reward-task scene
// mark stays set from then until the completion message.
template <>
struct Handler<GCOrnament> {
    static int ExecuteHandler(GCOrnament* m) {
        store()->setOrnamentType(m->ornamentType);
        store()->setOpenLevel(m->openLevel);
        // The amount is the common length of the two lists below, which are cleared and refilled
        // together so that position and stars at one index belong to the same entry.
        store()->setAmount(static_cast<int>(m->entries.size()));
        store()->instanceValues.clear();
        store()->instanceStars.clear();
        for (const auto& entry : m->entries) {
            store()->instanceValues.push_back(entry.position);
            store()->instanceStars.push_back(entry.stars);
        }
        raise(Events::CE_ORNAMENT_BAR_SHOW);
        return 0;
    }
};

// Hides the function of the same name in Handlers, so unqualified calls in this file take
// DropRecord lists. Each record becomes one DropData stored under its monster team id. A record
// with two entries and three goods gives an amount of 2 and a goods amount of 3, with ids beside
// flags and goods ids beside numbers.
void storeDrops(const std::vector<DropRecord>& drops) {
    // Cleared even when the new list is empty, so no drops of an earlier battle remain.
    data()->clearMonsterDeathDropGoods();
    for (const auto& record : drops) {
        DropData* drop = DropData::create();
        drop->setMonsterTeamId(record.monsterTeamId);
        drop->setAmount(static_cast<int>(record.entries.size()));
        drop->setGoodsAmount(static_cast<int>(record.goods.size()));
        for (const auto& entry : record.entries) {
            drop->ids.push_back(entry.id);
            drop->flags.push_back(entry.flag);
        }
        for (const auto& goods : record.goods) {
            drop->goodsIds.push_back(goods.goodsId);
            drop->goodsNumbers.push_back(goods.count);
        }
        data()->addMonsterDeathDropGoods(drop, record.monsterTeamId);
    }
}

template <>
struct Handler<GCOrnamentInto> {
    static int ExecuteHandler(GCOrnamentInto* m) {
        // Kill count and revival time belong to a single battle and are reset on each entry.
        data()->setKillMonsterNum(0);
        data()->setResurrectionLastTime(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_TREASURE);
        raise(Events::CE_ORNAMENT_BAR_HIDE);
        raise(Events::CE_TASK_TRACK_TREASURE);
        storeDrops(m->drops);
        const T_ORNAMENTINSTANCE* row = ornamentInstanceRow(m->ornamentType, m->key);
        // Without a static row there is no instance id to announce, so the joined event is left
        // out; the scene, key and drops set above stay.
        if (!row) return 0;
        raise(Events::InstanceJoined{.instanceId = row->instanceId});
        data()->setInstanceId(row->instanceId);
        return 0;
    }
};

// The victory panel of an expedition or a reward-task battle.
void raiseVictory(int star, int exp, int gold, int time, int best, int fromExpedition,
                  const std::vector<OrnamentBrief>& ornaments, const std::vector<GoodsCount>& goods) {
    // These three lists live on the stack and are handed to the event by address, so they must
    // outlast the raise below.
    RefList<OrnamentItemData> treasures;
    for (const auto& record : ornaments) treasures.push_back(makeOrnament(record));
    std::vector<int> ids;
    std::vector<int> amounts;
    for (const auto& g : goods) {
        ids.push_back(g.goodsId);
        amounts.push_back(g.count);
    }
    raise(Events::OrnamentVictoryShow{.stars = star,
                                      .exp = exp,
                                      .gold = gold,
                                      .time = time,
                                      .bestTime = best,
                                      .completes = fromExpedition,
                                      .treasures = {&treasures},
                                      .goodsIds = {&ids},
                                      .goodsCounts = {&amounts}});
    // Zero stars still shows the panel but does not count as a fight for task tracking.
    if (star != 0) raise(Events::CE_TASK_TRACK_FIGHT);
}

// Result 0 won, 1 go home, 2 nothing more; any other value is a refusal. Says whether it was won.
bool battleEnd(int result) {
    // Hidden first, so that it goes away for each result, a refusal included.
    hideWaiting();
    if (result == 1) raise(Events::CE_GO_HOME);
    // The refusing value is also the id of the message, negative values included.
    if (result != 0 && result != 1 && result != 2) showMsg(result);
    return result == 0;
}

template <>
struct Handler<GCOrnamentExit> {
    static int ExecuteHandler(GCOrnamentExit* m) {
        if (battleEnd(m->result))
            raiseVictory(m->star, m->exp, m->gold, m->time, m->minTime, 1, m->ornaments, m->goods);
        // Reported whatever the battle's result was; reportGuideStep itself drops it once the step
        // is done.
        reportGuideStep(207, 3);
        return 0;
    }
};

template <>
struct Handler<GCOrnamentType> {
    static int ExecuteHandler(GCOrnamentType* m) {
        // Open kinds first, then closed ones, each in arrival order.
        auto* kinds = box(RefList<InstanceDataTypeItem>{});
        // Closed kinds wait here until the loop ends. If A is open, B closed and C open, the first
        // list gets A and C, this one gets B, and the joined list reads A, C, B.
        RefList<InstanceDataTypeItem> closed;
        for (const auto& e : m->types) {
            Ref<InstanceDataTypeItem> item = makeInstanceType(e);
            (item->getIsOpen() ? kinds->value : closed).push_back(item);
        }
        kinds->value.insert(kinds->value.end(), closed.begin(), closed.end());
        raise(Events::OrnamentShow{.types = &kinds->value});
        return 0;
    }
};

Ref<RewardTaskItemData> makeRewardTask(const RewardTaskRecord& record) {
    Ref<RewardTaskItemData> task = RewardTaskItemData::create();
    task->setTaskId(record.taskId);
    task->setState(record.state);
    task->setTaskTypeId(record.taskTypeId);
    task->setSchedule(record.schedule);
    task->setReleaseCharacterId(record.releaseCharacterId);
    task->setReleaseCharacterName(record.releaseCharacterName);
    task->setTime(record.time);
    task->setHeadId(record.headId);
    task->setGrade(record.grade);
    task->setSP(record.sp);
    // The follower amount is the length of each of the four lists filled below, which are read
    // together by index.
    task->setFollowerAmount(static_cast<int>(record.heroes.size()));
    for (const auto& hero : record.heroes) {
        task->followerCharacterIds.push_back(hero.characterSetupId);
        // The names change on the way: the wire's level becomes the follower's grade, and its star
        // grade becomes the rank.
        task->followerGrades.push_back(hero.level);
        task->followerRanks.push_back(hero.starGrade);
        task->followerPowers.push_back(hero.power);
    }
    return task;
}

// The list kinds of the reward-task record.
enum RewardTaskList : int { ACCEPTED = 0, PUBLISHED = 1, BOARD = 2 };

// The list is emptied and refilled in place, so a message without tasks leaves an empty list and
// the order is that of the message.
void replaceTasks(int kind, const std::vector<RewardTaskRecord>& records) {
    RefList<RewardTaskItemData>* list = data()->getRewardTaskData()->getDataList(kind);
    list->clear();
    for (const auto& record : records) list->push_back(makeRewardTask(record));
}

template <>
struct Handler<GCRewardTaskPublishList> {
    static int ExecuteHandler(GCRewardTaskPublishList* m) {
        replaceTasks(PUBLISHED, m->tasks);
        raise(Events::CE_REWARD_TASK_PUBLISH_LIST_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskList> {
    static int ExecuteHandler(GCRewardTaskList* m) {
        replaceTasks(BOARD, m->tasks);
        raise(Events::CE_REWARD_TASK_LIST_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskAcceptList> {
    static int ExecuteHandler(GCRewardTaskAcceptList* m) {
        replaceTasks(ACCEPTED, m->tasks);
        // The count travels with this event, unlike the events of the other two lists.
        raise(Events::RewardTaskAcceptListReceived{.count = static_cast<int>(m->tasks.size())});
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskAccept> {
    static int ExecuteHandler(GCRewardTaskAccept* m) {
        // Only values of 1 and above refuse; zero or a negative value goes on to the removal.
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        // The accepted task is removed here but not added to the accepted list, which this file
        // refills when GCRewardTaskAcceptList arrives.
        data()->getRewardTaskData()->deleteRewardTaskList(m->taskId);
        raise(Events::CE_REWARD_TASK_ACCEPT_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskAcceptForgo> {
    static int ExecuteHandler(GCRewardTaskAcceptForgo* m) {
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        // Giving up an accepted task and withdrawing a published one use different delete calls,
        // so the task id is removed from the list it belongs to.
        data()->getRewardTaskData()->deleteRewardTaskAcceptList(m->taskId);
        raise(Events::CE_REWARD_TASK_ACCEPT_FORGO_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskPublishForgo> {
    static int ExecuteHandler(GCRewardTaskPublishForgo* m) {
        if (refuse(m->result, Refusal::AtLeastOne)) return 0;
        data()->getRewardTaskData()->deleteRewardTaskPublishList(m->taskId);
        raise(Events::CE_REWARD_TASK_PUBLISH_FORGO_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskRelease> {
    static int ExecuteHandler(GCRewardTaskRelease* m) {
        // The answer is ignored because success changes nothing here; a refusal has already shown
        // its message.
        refuse(m->result, Refusal::AboveZero);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskTypeContent> {
    static int ExecuteHandler(GCRewardTaskTypeContent* m) {
        // Ids and states are built side by side, one pair for each content. The ids are moved into
        // the call below and must not be used after it.
        std::vector<int> ids;
        std::vector<std::uint8_t> states;
        for (const auto& content : m->contents) {
            ids.push_back(content.contentId);
            states.push_back(content.state);
        }
        data()->getRewardTaskData()->setRewardTaskContent(std::move(ids), states);
        raise(Events::CE_REWARD_TASK_RELEASE_TYPE_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskGo> {
    static int ExecuteHandler(GCRewardTaskGo* m) {
        // The strictest of the rules: a negative result refuses as well. This and the lookup of
        // the task come before any change, so a failed entry leaves the model untouched.
        if (refuse(m->result, Refusal::NonZero)) return 0;
        RewardTaskData* tasks = data()->getRewardTaskData();
        RewardTaskItemData* task = tasks->getRewardTaskAcceptData(m->taskId);
        if (!task) return 0;
        data()->setKillMonsterNum(0);
        data()->setResurrectionLastTime(0);
        data()->setPublicKey(m->publicKey);
        // Stays set for the whole battle; the handler of GCRewardTaskComplete clears it.
        data()->setIsRewardTaskScene(true);
        tasks->getPlayerData()->setCharacterId(task->getReleaseCharacterId());
        tasks->getPlayerData()->setName(task->getReleaseCharacterName());
        RankData* opponents = tasks->getRankData();
        // Opponents of an earlier task would otherwise fight beside the new ones.
        opponents->Followers.clear();
        const auto& heroes = m->dropsAndHeroes.second;
        for (std::size_t index = 0; index < heroes.size(); ++index) {
            // The place in the message is a screen slot and is turned into a formation index:
            // slots 0, 1, 2 and 3 give 0, 5, 1 and 6. A hero unknown to the static database comes
            // back null and is left out without shifting the places of the others.
            Ref<FollowerData> hero =
                opponentHero("GCRewardTaskGoHandler_11114", heroes[index], UIPotionToIndex(static_cast<int>(index)));
            if (hero) opponents->Followers.push_back(hero);
        }
        // Called once after the loop, when the followers are complete.
        opponents->refreshData();
        storeDrops(m->dropsAndHeroes.first);
        T_RTASK kind;
        kind.id = task->getTaskTypeId();
        // The scene type changes only for a task of the treasure kind. For another kind, or while
        // the database is not open, it keeps its present value.
        if (fillRow(kind) && kind.kind == SCENE_TREASURE) data()->setSceneType(SCENE_TREASURE);
        raise(Events::CE_REWARD_TASK_MAIN_HIDE);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        data()->setInstanceId(m->instanceId);
        raisePowerGain();
        return 0;
    }
};

template <>
struct Handler<GCRewardTaskComplete> {
    static int ExecuteHandler(GCRewardTaskComplete* m) {
        // The message has one time, which serves as both the time and the best time; the 0 after
        // it says that the battle was not an expedition.
        if (battleEnd(m->result)) raiseVictory(m->star, m->exp, m->gold, m->time, m->time, 0, m->ornaments, m->goods);
        // Cleared for every result, a refusal included, so that the mark does not reach into the
        // next scene.
        data()->setIsRewardTaskScene(false);
        return 0;
    }
};

}  // namespace

// One call covers both message lists, and it must come before their messages are dispatched.
void registerExpeditionHandlers() {
    installHandlers<ExpeditionMessages, RewardTaskMessages>();
}

}  // namespace Packets
