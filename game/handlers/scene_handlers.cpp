// Handlers of entering a scene, going home, notices, analytics and settings pushed by the server.
#include "engine/base/object.h"
#include "game/core/host/util_jni.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/scene.h"

namespace Packets {
namespace {

using namespace Handlers;

// Stores the key, the instance id and the instance type for any scene, then prepares the counters
// and the scene type for the three kinds it knows. The handler raises no event itself.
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
                // Handed over as an action for the opening of the UI instead of being raised here.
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
            // For another instance type the scene type and the kill count keep the values they
            // had.
            default: break;
        }
        return 0;
    }
};

template <>
struct Handler<GCGoHome> {
    static int ExecuteHandler(GCGoHome* m) {
        // An id of 0 means that there is nothing to tell the player.
        if (m->showMsgId != 0) showMsg(m->showMsgId);
        return 0;
    }
};

template <>
struct Handler<GCNotice> {
    static int ExecuteHandler(GCNotice* m) {
        // Title and content are addresses inside the message, so a listener that shows them later
        // needs copies.
        raise(Events::NoticeReceived{.title = &m->title, .content = &m->content});
        return 0;
    }
};

template <>
struct Handler<GCTalkingData> {
    static int ExecuteHandler(GCTalkingData* m) {
        UtilJNI::talkingData(m->firstValue, m->secondValue, m->thirdValue, m->fourthValue, m->firstText, m->secondText);
        return 0;
    }
};

// Brings the server's time down by a factor of 1000 with integer division, so 90500 is stored as
// 90. It is stored before the event so that a listener reads the new value.
template <>
struct Handler<GCVitalityRecoveryTimerOpen> {
    static int ExecuteHandler(GCVitalityRecoveryTimerOpen* m) {
        data()->setVitalityRecoveryNextTime(m->nextTime / 1000);
        raise(Events::CE_VITALITY_RECOVERY_TIMER_OPEN);
        return 0;
    }
};

// A setting is on only when its byte is 1.
template <>
struct Handler<GCGameSet> {
    static int ExecuteHandler(GCGameSet* m) {
        // Without the hook the settings are dropped: nothing keeps them for later.
        if (worldHooks().applySettings) worldHooks().applySettings(m->music == 1, m->effects == 1, m->skillNames == 1);
        return 0;
    }
};

}  // namespace

void registerSceneHandlers() {
    installHandlers<SceneMessages>();
}

}  // namespace Packets
