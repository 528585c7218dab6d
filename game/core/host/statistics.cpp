#include "game/core/host/statistics.h"

#include <string>

#include "game/core/diagnostics/assert.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"

namespace {

using namespace Events;

const std::string* textObject(engine::Object* object) {
    return engine::unbox<std::string>(object);
}

std::string text(const char* characters) {
    return characters ? characters : "";
}

}  // namespace

bool Statistics::init() {
    const EVENTPARAM zero;
    for (CallbackEventID id :
         {CE_STAT_SET_USER, CE_STAT_SET_LEVEL, CE_STAT_REWARD, CE_STAT_PURCHASE, CE_STAT_USE, CE_STAT_MISSION_BEGIN,
          CE_STAT_MISSION_COMPLETED, CE_STAT_MISSION_FAILED, CE_STAT_TRACK_EVENT, CE_STAT_STEP}) {
        EventInterface::PushCallbackEvent(id, this, &Statistics::onEvent, &zero);
    }
    return true;
}

Statistics::~Statistics() {
    EventInterface::DelCallbackEventByObject(this);
}

EVENT_EXE Statistics::onEvent(EventInfo& info) {
    const EVENTPARAM* p = info.param;
    if (!p) {
        if (info.id == CE_STAT_TRACK_EVENT || info.id == CE_STAT_STEP) MY_ASSERT("pParam", "event %d", info.id);
        return EVENT_EXE_DONE;
    }
    const std::string* object = textObject(p->obj180);
    switch (info.id) {
        case CE_STAT_SET_USER: UtilJNI::setUserId(p->i0, p->i4, p->i8, text(p->text192)); break;
        case CE_STAT_SET_LEVEL: UtilJNI::setLevel(p->i0); break;
        case CE_STAT_REWARD:
            if (const std::string* reward = textObject(p->obj184)) UtilJNI::onReward(p->i0, *reward);
            break;
        case CE_STAT_PURCHASE:
            if (object) UtilJNI::onPurchase(*object, p->i4, static_cast<double>(p->i8));
            break;
        case CE_STAT_USE:
            if (object) UtilJNI::onUse(*object, p->i4);
            break;
        case CE_STAT_MISSION_BEGIN:
            if (object) UtilJNI::onBegin(*object);
            break;
        case CE_STAT_MISSION_COMPLETED:
            if (object) UtilJNI::onCompleted(*object);
            break;
        case CE_STAT_MISSION_FAILED:
            if (object && p->i4 >= 0 && p->i4 <= 2) UtilJNI::onFailed(*object, Language::GetText(900531 + p->i4));
            break;
        case CE_STAT_TRACK_EVENT: UtilJNI::setAppsFlyer(p->i0, p->i4, p->i8, text(p->text196), p->i12); break;
        case CE_STAT_STEP: UtilJNI::setAppTalkingData(text(p->text180)); break;
        default: break;
    }
    return EVENT_EXE_DONE;
}
