/*
 * Forwards analytics events to the host bridge. init subscribes one handler, onEvent, to ten event
 * ids; onEvent unpacks the payload that belongs to the id and passes its values to the matching
 * UtilJNI function. An event whose payload cannot be unpacked is dropped without a report. The
 * object keeps no data of its own, but its subscriptions must not outlive it.
 */
#include "game/core/host/statistics.h"

#include <string>

#include "game/core/events/event_payloads.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"

namespace {

using namespace Events;

// A std::string must not be built from a null pointer, so a missing name is sent as empty text.
std::string text(const char* characters) {
    return characters ? characters : "";
}

}  // namespace

bool Statistics::init() {
    const EVENTPARAM zero;
    // An id added here also needs a case in onEvent, or it falls to the default branch and reports
    // nothing.
    for (CallbackEventID id :
         {CE_STAT_SET_USER, CE_STAT_SET_LEVEL, CE_STAT_REWARD, CE_STAT_PURCHASE, CE_STAT_USE, CE_STAT_MISSION_BEGIN,
          CE_STAT_MISSION_COMPLETED, CE_STAT_MISSION_FAILED, CE_STAT_TRACK_EVENT, CE_STAT_STEP}) {
        EventInterface::PushCallbackEvent(id, this, &Statistics::onEvent, &zero);
    }
    return true;
}

Statistics::~Statistics() {
    // The subscriptions were made with this object's address; one left behind would call into a
    // destroyed object.
    EventInterface::DelCallbackEventByObject(this);
}

EVENT_EXE Statistics::onEvent(EventInfo& info) {
    switch (info.id) {
        case CE_STAT_SET_USER:
            if (const auto user = unpack<StatSetUser>(info.param))
                UtilJNI::setUserId(user->accountId, user->serverId, user->level, text(user->name));
            break;
        case CE_STAT_SET_LEVEL:
            if (const auto level = unpack<StatSetLevel>(info.param)) UtilJNI::setLevel(level->level);
            break;
        case CE_STAT_REWARD:
            // Unlike the user's name, a missing name here drops the whole report, because the
            // object behind it is dereferenced.
            if (const auto reward = unpack<StatReward>(info.param); reward && reward->name)
                UtilJNI::onReward(reward->amount, *reward->name.object);
            break;
        case CE_STAT_PURCHASE:
            if (const auto purchase = unpack<StatPurchase>(info.param); purchase && purchase->item)
                UtilJNI::onPurchase(*purchase->item.object, purchase->count, static_cast<double>(purchase->price));
            break;
        case CE_STAT_USE:
            if (const auto use = unpack<StatUse>(info.param); use && use->item)
                UtilJNI::onUse(*use->item.object, use->count);
            break;
        case CE_STAT_MISSION_BEGIN:
            if (const auto begun = unpack<StatMissionBegin>(info.param); begun && begun->mission)
                UtilJNI::onBegin(*begun->mission.object);
            break;
        case CE_STAT_MISSION_COMPLETED:
            if (const auto done = unpack<StatMissionCompleted>(info.param); done && done->mission)
                UtilJNI::onCompleted(*done->mission.object);
            break;
        case CE_STAT_MISSION_FAILED:
            // The range check keeps the text id within 900531 to 900533: reason 2 asks for 900531
            // + 2 = 900533, while reason 3 is not reported at all.
            if (const auto failed = unpack<StatMissionFailed>(info.param);
                failed && failed->mission && failed->reason >= 0 && failed->reason <= 2)
                UtilJNI::onFailed(*failed->mission.object, Language::GetText(900531 + failed->reason));
            break;
        case CE_STAT_TRACK_EVENT:
            if (const auto tracked = payloadOf<StatTrackEvent>(info))
                UtilJNI::setAppsFlyer(tracked->kind, tracked->accountId, tracked->characterId, text(tracked->name),
                                      tracked->serverId);
            break;
        case CE_STAT_STEP:
            // A missing step is still reported, as an empty text.
            if (const auto step = payloadOf<StatStep>(info))
                UtilJNI::setAppTalkingData(step->step ? *step->step.object : std::string());
            break;
        default: break;
    }
    return EVENT_EXE_DONE;
}
