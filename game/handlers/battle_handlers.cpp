// Handlers of scene entry, entering chapter, instance, tower and player-versus-player battles, the arena's outcome,
// the idle battle's reward, notices and settings pushed by the server.
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/core/host/util_jni.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/arena.h"
#include "game/protocol/chapter.h"
#include "game/protocol/hang.h"
#include "game/protocol/instance.h"
#include "game/protocol/pvp.h"
#include "game/protocol/scene.h"
#include "game/protocol/tower.h"

namespace Packets {
namespace {

using namespace Handlers;

// DB_SCENE_TYPE values that entering a battle sets.
enum SceneType : int { SCENE_INSTANCE = 1, SCENE_CHAPTER = 2, SCENE_TREASURE = 5, SCENE_TOWER = 6, SCENE_PVP = 7 };
// Instance kinds of the battle the player is in after login.
enum GameSceneKind : std::uint8_t { KIND_TREASURE = 1, KIND_INSTANCE = 2, KIND_CHAPTER = 3 };

// "id(name)" of an instance, for the analytics of a mission.
std::string missionName(int instanceId) {
    T_INSTANCE row;
    row.id = instanceId;
    fillRow(row);
    return fmt::format("{}({})", instanceId, row.name);
}

void storeDrops(const std::vector<MonsterDrop>& drops) {
    data()->clearMonsterDeathDropGoods();
    for (const auto& drop : drops) data()->addMonsterDeathDropGoods(drop.goodsId, drop.monsterKey);
}

struct GCGameSceneHandler_20408 : Handles<GCGameScene> {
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

struct GCGoHomeHandler_10116 : Handles<GCGoHome> {
    static int ExecuteHandler(GCGoHome* m) {
        if (m->showMsgId != 0) showMsg(m->showMsgId);
        return 0;
    }
};

struct GCNoticeHandler_10924 : Handles<GCNotice> {
    static int ExecuteHandler(GCNotice* m) {
        EVENTPARAM param(engine::box(m->title));
        param.obj184 = engine::box(m->content);
        raise(Events::CE_NOTICE_RECEIVED, param);
        return 0;
    }
};

struct GCTalkingDataHandler_20618 : Handles<GCTalkingData> {
    static int ExecuteHandler(GCTalkingData* m) {
        UtilJNI::talkingData(m->value1, m->value2, m->value3, m->value4, m->text1, m->text2);
        return 0;
    }
};

struct GCVitalityRecoveryTimerOpenHandler_20118 : Handles<GCVitalityRecoveryTimerOpen> {
    static int ExecuteHandler(GCVitalityRecoveryTimerOpen* m) {
        data()->setVitalityRecoveryNextTime(m->nextTime / 1000);
        raise(Events::CE_VITALITY_RECOVERY_TIMER_OPEN);
        return 0;
    }
};

struct GCChapterJoinHandler_10210 : Handles<GCChapterJoin> {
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

struct GCInstanceJoinHandler_10230 : Handles<GCInstanceJoin> {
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

struct GCBabelBattleHandler_10934 : Handles<GCBabelBattle> {
    static int ExecuteHandler(GCBabelBattle* m) {
        data()->setKillMonsterNum(0);
        data()->setPublicKey(m->publicKey);
        data()->setSceneType(SCENE_TOWER);
        data()->setInstanceId(m->instanceId);
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        storeDrops(m->drops);
        raise(Events::CE_BABEL_BATTLE_START);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        return 0;
    }
};

struct GCPVPInstanceIntoHandler_21004 : Handles<GCPVPInstanceInto> {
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
struct GCPVPIntoViewHandler_21006 : Handles<GCPVPIntoView> {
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

struct GCPVPLeaveViewHandler_21008 : Handles<GCPVPLeaveView> {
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

struct GCPvpDeathHandler_21014 : Handles<GCPvpDeath> {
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

struct GCArenaBattleEndHandler_10238 : Handles<GCArenaBattleEnd> {
    static int ExecuteHandler(GCArenaBattleEnd* m) {
        if (!refuse(m->code, Refusal::NonZero)) {
            raise(Events::ArenaBattleEnd{.outcome = m->value1,
                                         .winPoints = m->value2,
                                         .streak = m->value3,
                                         .medals = m->value4,
                                         .points = m->value5});
            raise(Events::CE_TASK_TRACK_ARENA);
            raise(Events::CE_TASK_TRACK_FIGHT);
            reportGuideStep(206, 2);
        }
        hideWaiting();
        return 0;
    }
};

struct GCHangGetRewardInfoHandler_10454 : Handles<GCHangGetReward> {
    static int ExecuteHandler(GCHangGetReward* m) {
        if (!refuse(m->result, Refusal::NonZero)) raise(Events::CE_HANG_REWARD_RECEIVED);
        reportGuideStep(209, 5);
        return 0;
    }
};

// A setting is on only when its byte is 1.
struct GCGameSetHandler_20114 : Handles<GCGameSet> {
    static int ExecuteHandler(GCGameSet* m) {
        if (worldHooks().applySettings) worldHooks().applySettings(m->music == 1, m->effects == 1, m->skillNames == 1);
        return 0;
    }
};

// Units that are not on the map are skipped.
struct GCPVPReviveHandler_21016 : Handles<GCPVPRevive> {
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
    install<GCGameSceneHandler_20408, GCGoHomeHandler_10116, GCNoticeHandler_10924, GCTalkingDataHandler_20618,
            GCVitalityRecoveryTimerOpenHandler_20118, GCChapterJoinHandler_10210, GCInstanceJoinHandler_10230,
            GCBabelBattleHandler_10934, GCPVPInstanceIntoHandler_21004, GCPVPIntoViewHandler_21006,
            GCPVPLeaveViewHandler_21008, GCPvpDeathHandler_21014, GCArenaBattleEndHandler_10238,
            GCHangGetRewardInfoHandler_10454, GCGameSetHandler_20114, GCPVPReviveHandler_21016>();
}

}  // namespace Packets
