// Handlers of the instances: their progress, entering and sweeping one, the open instance types and the speed ranking.
#include <map>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/instance.h"

namespace Packets {
namespace {

using namespace Handlers;

template <>
struct Handler<GCInstanceJoin> {
    // Sets up the state of the new run and stores its drops before InstanceJoined is raised, so
    // that listeners start from the new instance and not from the previous one.
    static int ExecuteHandler(GCInstanceJoin* m) {
        // Without this reset the kills of the last run would carry over into this one.
        data()->setKillMonsterNum(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_INSTANCE);
        // Held in a named local because the event takes its address; the pointer is good only
        // until this handler returns.
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        storeDrops(m->drops);
        raise(Events::CE_INSTANCE_HIDE);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        return 0;
    }
};

template <>
struct Handler<GCInstanceInfo> {
    // Merges by id: a known instance is overwritten in place and a new one is created and added.
    // Instances the message does not mention keep their stored values.
    static int ExecuteHandler(GCInstanceInfo* m) {
        InstanceData* instances = data()->getInstanceData();
        for (const auto& e : m->instances) {
            InstanceDataItem* item = instances->getInstanceDataItem(e.id);
            if (!item) {
                item = InstanceDataItem::create();
                item->setInstanceId(e.id);
                instances->addInstanceDataItem(item);
            }
            item->setInstanceId(e.id);
            item->setScore(e.score);
            item->setFreeNum(e.freeNum);
            item->setType(e.type);
            item->setPrice(e.price);
            // Stored strictly as 0 or 1, so a received 2 becomes 0.
            item->setIsCanEnter(e.isCanEnter == 1 ? 1 : 0);
        }
        return 0;
    }
};

template <>
struct Handler<GCInstanceSweep> {
    // Serves two kinds of sweep. With a nonzero chapterLine the id is a chapter's, otherwise it is
    // an instance's. Either way the stored entry is updated if there is one, and the result is
    // shown even if there is none.
    static int ExecuteHandler(GCInstanceSweep* m) {
        int resultId = m->id;
        if (m->chapterLine != 0) {
            if (ChapterDataItem* item = data()->getChapterData()->getChapterDataItem(m->id)) {
                item->setFreeNum(m->freeNum);
                item->setType(m->type);
                item->setPrice(m->price);
                item->setIsCanEnter(m->isCanEnter == 1 ? 1 : 0);
            }
            const ChapterFacts facts = chapterFacts(m->id);
            // The result has to name an instance, not a chapter. If chapter 12 belongs to instance
            // 340, resultId changes from 12 to 340 here.
            resultId = facts.instanceId;
            trackChapterKind(facts, true);
            raise(Events::ChapterRequest{.plot = kDemonLine});
        } else {
            InstanceData* instances = data()->getInstanceData();
            if (InstanceDataItem* item = instances->getInstanceDataItem(m->id)) {
                item->setFreeNum(m->freeNum);
                item->setType(m->type);
                item->setPrice(m->price);
                item->setIsCanEnter(m->isCanEnter == 1 ? 1 : 0);
            }
            // The further instances take the same free count, type and price as the swept one, but
            // keep their own entry flag.
            for (int further : m->furtherIds) {
                if (InstanceDataItem* item = instances->getInstanceDataItem(further)) {
                    item->setFreeNum(m->freeNum);
                    item->setType(m->type);
                    item->setPrice(m->price);
                }
            }
            raise(Events::CE_TASK_TRACK_INSTANCE);
        }
        raise(Events::CE_INSTANCE_SWEEP_BAR_REFRESH);
        raise(Events::CE_CHAPTER_SP_REFRESH);
        InstanceResultData* result = InstanceResultData::create();
        result->setIsChapterOk(false);
        // Fixed for every sweep; the message carries no star count that is read here.
        result->setStar(3);
        result->setInstanceId(resultId);
        // The two lists run in parallel, so entry i of rewardCounts belongs to entry i of
        // rewardIds and both must grow together.
        for (const auto& r : m->rewards) {
            result->rewardIds.push_back(r.goodsId);
            result->rewardCounts.push_back(r.count);
        }
        raise(Events::InstanceResultShow{.kind = 1, .sweep = true, .result = {result}});
        raise(Events::CE_TASK_TRACK_FIGHT);
        return 0;
    }
};

// Types by their screen group (the instance type's style), open ones first, each in arrival order.
template <>
struct Handler<GCInstanceTypeOpen> {
    static int ExecuteHandler(GCInstanceTypeOpen* m) {
        // All three groups exist from the start, so listeners find keys 1 to 3 even when a group
        // stays empty.
        auto* groups = box(std::map<int, RefList<InstanceDataTypeItem>>{{1, {}}, {2, {}}, {3, {}}});
        std::map<int, RefList<InstanceDataTypeItem>> closed;
        for (const auto& e : m->types) {
            Ref<InstanceDataTypeItem> item = makeInstanceType(e);
            T_INSTANCETYPE row;
            row.instanceTypeId = e.instanceTypeId;
            // The row goes in with only its id set and comes back filled. A type without a table
            // row is left out.
            if (!fillRow(row)) continue;
            const int group = row.style;
            // Has to come before the indexing below, which would create a further group for any
            // other style.
            if (group < 1 || group > 3) continue;
            (item->getIsOpen() ? groups->value[group] : closed[group]).push_back(item);
        }
        // Appending the closed types after the main loop puts them last. If 7 is closed and 8 and
        // 9 are open, arriving in that order in one group, the group ends as 8, 9, 7.
        for (auto& [group, items] : closed)
            groups->value[group].insert(groups->value[group].end(), items.begin(), items.end());
        raise(Events::InstanceTypeOpenReceived{.lists = &groups->value});
        return 0;
    }
};

template <>
struct Handler<GCInstanceCompeteSpeed> {
    static int ExecuteHandler(GCInstanceCompeteSpeed* m) {
        InstanceSpeedData* speed = InstanceSpeedData::create();
        speed->clearData();
        speed->setType(m->type);
        speed->setTime(m->time);
        // Keeps the order of the message; the rank comes from each entry and nothing is sorted
        // here.
        for (const auto& e : m->entries) speed->entries.push_back({e.unused, e.name, e.time, e.rank});
        raise(Events::InstanceSpeedRankingReceived{.ranking = speed});
        return 0;
    }
};

}  // namespace

void registerInstanceHandlers() {
    installHandlers<InstanceMessages>();
}

}  // namespace Packets
