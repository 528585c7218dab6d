// Handlers of scene entry, entering chapter, instance and player-versus-player battles, notices and settings pushed
// by the server.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/core/host/util_jni.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/chapter.h"
#include "game/protocol/instance.h"
#include "game/protocol/pvp.h"
#include "game/protocol/scene.h"

namespace Packets {
namespace {

using namespace Handlers;

template <>
struct Handler<GCGameScene> {
    static int ExecuteHandler(GCGameScene* m) {
        data()->setPublicKey(m->publicKey);
        data()->setGameSceneForInstanceId(m->instanceId);
        data()->setGameSceneForInstanceType(m->instanceType);
        switch (m->instanceType) {
            case KIND_TREASURE:
                data()->setKillMonsterNum(0);
                data()->setResurrectionLastTime(0);
                data()->setSceneType(SCENE_TREASURE);
                data()->addUIOpenAction(Events::CE_GAME_SCENE_INSTANCE_INIT);
                break;
            case KIND_INSTANCE:
                data()->setKillMonsterNum(0);
                data()->setSceneType(SCENE_INSTANCE);
                break;
            case KIND_CHAPTER:
                data()->setSceneType(SCENE_CHAPTER);
                data()->setKillMonsterNum(0);
                break;
            default: break;
        }
        return 0;
    }
};

template <>
struct Handler<GCGoHome> {
    static int ExecuteHandler(GCGoHome* m) {
        if (m->showMsgId != 0) showMsg(m->showMsgId);
        return 0;
    }
};

template <>
struct Handler<GCNotice> {
    static int ExecuteHandler(GCNotice* m) {
        raise(Events::NoticeReceived{.title = &m->title, .content = &m->content});
        return 0;
    }
};

template <>
struct Handler<GCTalkingData> {
    static int ExecuteHandler(GCTalkingData* m) {
        UtilJNI::talkingData(m->value1, m->value2, m->value3, m->value4, m->text1, m->text2);
        return 0;
    }
};

template <>
struct Handler<GCVitalityRecoveryTimerOpen> {
    static int ExecuteHandler(GCVitalityRecoveryTimerOpen* m) {
        data()->setVitalityRecoveryNextTime(m->nextTime / 1000);
        raise(Events::CE_VITALITY_RECOVERY_TIMER_OPEN);
        return 0;
    }
};

template <>
struct Handler<GCChapterJoin> {
    static int ExecuteHandler(GCChapterJoin* m) {
        hideWaiting();
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_CHAPTER);
        data()->setKillMonsterNum(0);
        storeDrops(m->drops);
        raise(Events::CE_CHAPTER_HIDE);
        raise(Events::CE_INSTANCE_HIDE);
        T_CHAPTER chapter;
        chapter.id = m->chapterId;
        fillRow(chapter);
        data()->setInstanceId(chapter.instanceId);
        const std::string mission = fmt::format("{}({})", chapter.instanceId, chapter.chapterText);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        raise(Events::InstanceJoined{.instanceId = chapter.instanceId});
        return 0;
    }
};

template <>
struct Handler<GCInstanceJoin> {
    static int ExecuteHandler(GCInstanceJoin* m) {
        data()->setKillMonsterNum(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_INSTANCE);
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        storeDrops(m->drops);
        raise(Events::CE_INSTANCE_HIDE);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        return 0;
    }
};

template <>
struct Handler<GCPVPInstanceInto> {
    static int ExecuteHandler(GCPVPInstanceInto* m) {
        data()->setIsPVP(true);
        data()->setPVPMyRankPoint(Vec2(static_cast<float>(m->x), static_cast<float>(m->y)));
        engine::Log::info("{}", m->value4);
        data()->setKillMonsterNum(0);
        data()->setSceneType(SCENE_PVP);
        data()->clearMonsterDeathDropGoods();
        raise(Events::CE_PVP_INSTANCE_ENTERED);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        return 0;
    }
};

// The units stay in the scene's list until the scene is left; the game scene adds them to the map from there.
template <>
struct Handler<GCPVPIntoView> {
    static int ExecuteHandler(GCPVPIntoView* m) {
        for (const auto& u : m->units) {
            Ref<PvpRankData> unit = PvpRankData::create();
            unit->setType(u.type);
            unit->setId(u.id);
            unit->setOwnerId(u.ownerId);
            unit->setOwnerType(u.ownerType);
            unit->setTeamId(u.teamId);
            unit->setPointX(u.x);
            unit->setPointY(u.y);
            unit->setName(u.name);
            unit->setLen(static_cast<int>(u.members.size()));
            for (const auto& w : u.members) {
                unit->members.push_back({w.followerId, w.characterId, w.grade, w.strength, w.stamina, w.intelligence,
                                         w.agility, w.maxHp, w.maxMp, w.nowHp, w.nowMp, w.moveSpeed, w.attackSpeed,
                                         w.starLevel, w.skillIds});
            }
            data()->sceneObjects.push_back(unit);
        }
        raise(Events::CE_PVP_INTO_VIEW);
        return 0;
    }
};

template <>
struct Handler<GCPVPLeaveView> {
    static int ExecuteHandler(GCPVPLeaveView* m) {
        std::vector<int> types;
        std::vector<int> ids;
        for (const auto& unit : m->units) {
            types.push_back(unit.type);
            ids.push_back(unit.id);
        }
        raise(Events::PvpLeaveView{.types = &types, .ids = &ids});
        return 0;
    }
};

template <>
struct Handler<GCPvpDeath> {
    static int ExecuteHandler(GCPvpDeath* m) {
        // The dead unit's id travels at byte 8.
        if (m->deadId > 0) {
            raise(Events::PvpDeath{.memberId = m->deadId});
        }
        raise(Events::PvpTargetRefresh{.timeLeft = m->target1, .normalLeft = m->target2, .bossLeft = m->target3});
        if (!m->drops.empty()) {
            Ref<DropData> drop = DropData::create();
            for (const auto& goods : m->drops) {
                drop->setGoodId(goods.goodsId);
                drop->setGoodsAmount(goods.count);
                raise(Events::DropGoods{.drop = drop.get()});
            }
        }
        if (!m->items.empty()) {
            Ref<DropData> drop = DropData::create();
            for (const auto& item : m->items) {
                drop->ids.push_back(item.value);
                drop->flags.push_back(item.flag);
            }
            raise(Events::DropGoods{.drop = drop.get()});
        }
        return 0;
    }
};

// A setting is on only when its byte is 1.
template <>
struct Handler<GCGameSet> {
    static int ExecuteHandler(GCGameSet* m) {
        if (worldHooks().applySettings) worldHooks().applySettings(m->music == 1, m->effects == 1, m->skillNames == 1);
        return 0;
    }
};

// Units that are not on the map are skipped.
template <>
struct Handler<GCPVPRevive> {
    static int ExecuteHandler(GCPVPRevive* m) {
        if (!worldHooks().reviveFollower) return 0;
        for (const auto& unit : m->units)
            for (const auto& member : unit.members)
                if (!worldHooks().reviveFollower(unit.id, unit.type, member.followerId, member.nowHp, member.nowMp))
                    break;
        return 0;
    }
};

}  // namespace

void registerBattleHandlers() {
    installHandlers<SceneMessages, ChapterMessages, InstanceMessages, PvpMessages>();
}

}  // namespace Packets
