// Handlers of the tower: its floors, entering a floor's battle, the verdict and the tower ranking.
#include <fmt/format.h>

#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/chapter.h"
#include "game/protocol/tower.h"

namespace Packets {
namespace {

using namespace Handlers;

// Builds a new tower object for each answer and hands it over in the event. It is not stored in
// the shared data here, so the event is how a listener gets it.
template <>
struct Handler<GCBabel> {
    static int ExecuteHandler(GCBabel* m) {
        BabelData* babel = BabelData::create();
        babel->clearData();
        babel->setNextUpdateTime(m->nextUpdateTime);
        // Both amounts come from the lengths of the floor lists copied below, so count and content
        // match.
        babel->setAmountComm(static_cast<int>(m->normalFloors.size()));
        babel->setAmountDiff(static_cast<int>(m->hardFloors.size()));
        babel->setSpDiscount(m->spDiscount);
        for (const auto& f : m->normalFloors) babel->normalFloors.push_back({f.floor, f.stars, f.unused});
        for (const auto& f : m->hardFloors) babel->hardFloors.push_back({f.floor, f.stars, f.unused});
        raise(Events::BabelShow{.tower = babel});
        return 0;
    }
};

// Prepares the shared battle state before it announces anything: scene type, instance id and drops
// are all in place when the start event goes out, because that event carries no data of its own.
template <>
struct Handler<GCBabelBattle> {
    static int ExecuteHandler(GCBabelBattle* m) {
        data()->setKillMonsterNum(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_TOWER);
        data()->setInstanceId(m->instanceId);
        // Held in a named local because the event takes its address; the string has to outlive the
        // raise call.
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        storeDrops(m->drops);
        raise(Events::CE_BABEL_BATTLE_START);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        return 0;
    }
};

// Sorts the end of a battle into going home, refusal or victory. The tests run in that order and
// the first match wins; a verdict that fits none of them only ends the waiting.
template <>
struct Handler<GCBabelBattleEnd> {
    static int ExecuteHandler(GCBabelBattleEnd* m) {
        if (m->verdict == VERDICT_GO_HOME) {
            raise(Events::CE_GO_HOME);
        } else if (m->verdict >= VERDICT_REFUSED) {
            // The refusal verdict doubles as the number of the message to show.
            showMsg(m->verdict);
            // The tower reports the failed mission before the cheat, unlike the chapters.
            const std::string mission = missionName(m->instanceId);
            raise(Events::StatMissionFailed{.instanceId = m->instanceId, .reason = 2, .mission = {&mission}});
            raise(Events::StatCheat{.kind = 0});
            data()->setGameCheat(true);
            raise(Events::CE_GO_HOME);
        } else if (m->verdict == VERDICT_WON) {
            InstanceResultData* result = InstanceResultData::create();
            result->setStar(m->star);
            // Ids and counts are parallel lists: the same index in both describes one reward.
            for (const auto& r : m->rewards) {
                result->rewardIds.push_back(r.goodsId);
                result->rewardCounts.push_back(r.count);
            }
            result->setInstanceId(m->instanceId);
            result->setIsUse(true);
            result->setGold(m->gold);
            result->setExp(m->exp);
            result->setTime(m->time);
            result->setMinTime(m->minTime);
            raise(Events::InstanceResultShow{.kind = 1, .result = {result}});
            raise(Events::CE_TASK_TRACK_FIGHT);
        }
        // Shared by all the branches, so no verdict can leave the player waiting.
        hideWaiting();
        return 0;
    }
};

// Copies the entries in the order received, without sorting, and passes the ranking on through the
// event together with its kind.
template <>
struct Handler<GCBabelRanking> {
    static int ExecuteHandler(GCBabelRanking* m) {
        BabelRankingData* ranking = BabelRankingData::create();
        ranking->setType(m->kind);
        for (const auto& e : m->entries) ranking->entries.push_back({e.roleId, e.name, e.topFloor, e.headId, e.level});
        raise(Events::BabelRankingReceived{.ranking = ranking});
        return 0;
    }
};

}  // namespace

void registerTowerHandlers() {
    installHandlers<TowerMessages>();
}

}  // namespace Packets
